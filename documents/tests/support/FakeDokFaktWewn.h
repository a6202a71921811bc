// Fakes of the internal-invoice engine's seams: a document object whose three
// data sets are fabricated client-side recordsets with the columns of
// dfw__FakturyWewnetrzne, dfw_Pozycja and dfw_Vat, and database queries
// answered from tables the test fills. Amounts are written as decimal texts
// ("12.30") and kept exact.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "documents/internalinvoices/CCoDokFaktWewn.h"
#include "documents/internalinvoices/CFaktWewnQueries.h"

namespace fwtest {

// A currency VARIANT of a decimal text ("-12.3456").
_variant_t Cy(const char* text);
// The amount of a VARIANT as a decimal text with four places ("12.3000"),
// "NULL" or "EMPTY"; what tests compare.
std::string Kw(const VARIANT& v);
_variant_t Null();
// The text of a VARIANT (L"NULL" for NULL).
std::wstring Tekst(const VARIANT& v);

// Field values of a new position: name and value, the rest default (ids and
// links NULL, amounts 0, rate 1 per 1 unit, unit "szt.").
using Pola = std::vector<std::pair<const wchar_t*, _variant_t>>;

class FakeQueries : public CFaktWewnQueries {
public:
    struct StawkaVat {
        std::wstring nazwa;
        std::wstring symbol;
        _variant_t stawka;
        LONG pozycja;
    };

    _RecordsetPtr Open(const wchar_t* pszSql) override;
    _variant_t OutputValue(const wchar_t* pszSql, DataTypeEnum eType, LONG nSize) override;
    _variant_t TowPodajJmPrzelicznik(const _variant_t& vTowId, const _variant_t& vJm) override;
    void TowPodajIlosc(const _variant_t& vTowId, const _variant_t& vMagId, const _variant_t& vPozId,
                       const _variant_t& vData, _variant_t& vIlosc, _variant_t& vIloscRez,
                       _variant_t& vIloscDysp) override;
    _variant_t Promocja3(const _variant_t& vTowId, const _variant_t& vKhId, const _variant_t& vCenyPoziom,
                         const _variant_t& vData) override;

    // sl_StawkaVat by vat_Id.
    std::map<LONG, StawkaVat> stawki;
    // Unit factors by goods id and unit; a pair not listed answers 1.
    std::map<std::pair<LONG, std::wstring>, _variant_t> przeliczniki;
    // The stock answer; failing makes the procedure raise E_FAIL.
    _variant_t ilosc, iloscRez, iloscDysp;
    bool stanZawodzi = false;
    _variant_t outputValue;
    _variant_t rabatPromocyjny;

    // Every text and call, in order ("Open: ...", "TowPodajIlosc: 7, 3, -1").
    std::vector<std::wstring> log;
    int CountOf(const wchar_t* prefix) const;
};

class FakeDokFaktWewn : public CCoDokFaktWewn {
public:
    // A header (fwn_Id 1) of type 57, subtype 1, VAT way and an automatic VAT table.
    explicit FakeDokFaktWewn(LONG nVatTyp = 0, bool bVatAuto = true);

    _RecordsetPtr GetRecordsetPtr(LONG nDataSet) override;
    HRESULT AddDataSetRow(LONG nDataSet) override;
    _ConnectionPtr GetConnection() override;
    _variant_t GetParamValue(DWORD nType, const wchar_t* pszColumn) override;
    HRESULT GetTypPodtyp(LONG* pnTyp, LONG* pnPodtyp) override;
    CFaktWewnQueries& Queries() override;

    // Appends a position and leaves it current.
    void AddPosition(const Pola& pola);
    // Appends a VAT row (fwv_VatId, net, VAT, gross) and leaves it current.
    void AddVatRow(LONG nVatId, const char* netto, const char* vat, const char* brutto);
    // Moves the positions to the one with the fwp_Id.
    void GoToPosition(LONG nId);

    _variant_t Naglowek(const wchar_t* pszName);
    void UstawNaglowek(const wchar_t* pszName, const _variant_t& v);
    _variant_t Pozycja(const wchar_t* pszName);
    // The values of a position field from the first row to the last (the
    // cursor ends past the last row), as Kw texts.
    std::vector<std::string> Kolumna(LONG nDataSet, const wchar_t* pszName);
    // The Sort text of a data set.
    std::wstring Sort(LONG nDataSet);

    FakeQueries queries;
    // Parameter values by type and column.
    std::map<std::pair<DWORD, std::wstring>, _variant_t> params;
    // Answered by GetTypPodtyp when set.
    HRESULT typPodtypHr = S_OK;
    // The connection GetConnection hands out (none: E_FAIL); a set connection
    // also makes Queries use the document's ADO queries.
    _ConnectionPtr connection;

private:
    _RecordsetPtr m_rs[3];
};

// The HRESULT a throwing call raised (S_OK when it did not throw).
HRESULT ErrorOf(const std::function<void()>& call);

} // namespace fwtest
