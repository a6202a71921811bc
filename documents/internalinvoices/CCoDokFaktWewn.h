// The internal-invoice document object as its calculation engine sees it.
// The business object itself (its data sets, loading, saving, interfaces)
// derives from this class and answers the pure virtual calls; the engine
// (CCalcFaktWewn) reads and writes the current rows of the three data sets
// through them:
//
//   0  header     dfw__FakturyWewnetrzne  fwn_
//   1  positions  dfw_Pozycja             fwp_, client-side poz_
//   2  VAT rows   dfw_Vat                 fwv_, client-side vat_
//
// Each data set is one client-side ADO recordset that stays open while the
// document is edited; every call hands out a new reference to the same
// recordset, so a move, filter or sort made through it acts on the document's
// own data set. The class also keeps the document state the engine reads
// (currency, rate, unit count, the accumulated message, the kind's parameter
// codes) and the three document methods that belong with the engine.
#pragma once

#include <memory>

#include "documents/DokumentApi.h"
#include "documents/internalinvoices/CFaktWewnQueries.h"
#include "platform/base/CString.h"

class DOKUMENT_API CCoDokFaktWewn {
public:
    CCoDokFaktWewn();
    virtual ~CCoDokFaktWewn();
    CCoDokFaktWewn(const CCoDokFaktWewn&) = delete;
    CCoDokFaktWewn& operator=(const CCoDokFaktWewn&) = delete;

    // Data set n as its ADO recordset; a COM error when the object has none.
    virtual _RecordsetPtr GetRecordsetPtr(LONG nDataSet) = 0;
    // Adds a record to data set n, linked to the header's key; the new record
    // becomes current and is stored by the caller's Update. E_INVALIDARG for a
    // number outside the object's data sets, E_FAIL when it has none.
    virtual HRESULT AddDataSetRow(LONG nDataSet) = 0;
    // The work connection of the object's data factory; a COM error on failure.
    virtual _ConnectionPtr GetConnection() = 0;
    // The value of a column of the company parameter object of the type.
    virtual _variant_t GetParamValue(DWORD nType, const wchar_t* pszColumn) = 0;
    // fwn_Typ and fwn_Podtyp of the header, through the document's own
    // interface.
    virtual HRESULT GetTypPodtyp(LONG* pnTyp, LONG* pnPodtyp) = 0;
    // The engine's database side on the document's work connection. The
    // document hands out ADO queries over GetConnection, made anew for each
    // call so that they follow the connection the object holds.
    virtual CFaktWewnQueries& Queries();

    // The document-kind parameter (a dkp_ column) of internal invoices: the
    // column of the parameter object whose type has the first code in its
    // high and the second in its low 16 bits. Answers vOut.
    _variant_t& GetKindParam(_variant_t& vOut, const wchar_t* pszColumn);
    // True when the accumulated message text is not empty.
    bool HasMessage() const;
    // Writes the value into fwp_Lp of the current position.
    void SetPositionLp(const _variant_t& vLp);

    // The document's currency: symbol, rate (home-currency amount of the unit
    // count) and unit count. The rate starts as currency 1, the unit count as
    // the integer 1; a change of price level or currency stores new ones.
    void SetCurrency(const _variant_t& vWaluta, const _variant_t& vKurs, const _variant_t& vLiczbaJednostek);
    const _variant_t& GetWaluta() const { return m_vWaluta; }
    const _variant_t& GetKurs() const { return m_vKurs; }
    const _variant_t& GetLiczbaJednostek() const { return m_vLiczbaJednostek; }

    // The accumulated message: a title and a text, lines joined by line breaks.
    void SetMessage(const CStringW& strTitle, const CStringW& strText);
    const CStringW& GetMessageTitle() const { return m_strMessageTitle; }
    const CStringW& GetMessageText() const { return m_strMessageText; }

    // The two 16-bit codes of the kind's parameter object.
    void SetKindParamCodes(WORD nHigh, WORD nLow);

private:
    _variant_t m_vWaluta;
    _variant_t m_vKurs;
    _variant_t m_vLiczbaJednostek;
    CStringW m_strMessageTitle;
    CStringW m_strMessageText;
    WORD m_nKindHigh = 0;
    WORD m_nKindLow = 0;
    std::unique_ptr<CFaktWewnQueries> m_spQueries;
};
