// The arithmetic of an internal VAT invoice: prices into values, values back
// into prices, quantities or discounts, the VAT table grouped by rate and the
// header totals. The engine owns no business data: every operation works on
// the current rows of the data sets of the document it is bound to
// (CCoDokFaktWewn) and never moves a cursor unless it says so.
//
// One engine serves every document of the process (GetInstance binds it to
// the caller); its working values and totals survive from call to call until
// ResetAccumulators or BeginTotals clears them. Only the UI thread calls it,
// and one document's calculation ends before another's begins.
//
// The header's VAT way fwn_VatTyp decides a position's master price: 0 the net
// price fwp_CenaNetto, 1 the price in currency with the net value converted
// from the value in currency, 2 the price in currency with the net value from
// the converted price. Amounts are currency VARIANTs; prices and values end
// at 2 places, quantities found by division at 3, prices found back from
// values pass through 4. Rounding is half away from zero; a quotient by zero
// gives 0. ADO failures propagate as COM errors.
//
// Source files: CCalcFaktWewn.cpp (instance, binding, small operations),
// CCalcFaktWewnPozycja.cpp (recomputing a position), CCalcFaktWewnWstecz.cpp
// (working edited fields back), CCalcFaktWewnSumy.cpp (document totals and
// VAT table), CCalcFaktWewnTowar.cpp (units, stock, packaging, numbering).
#pragma once

#include "documents/DokumentApi.h"
#include "documents/internalinvoices/CCoDokFaktWewn.h"

class DOKUMENT_API CCalcFaktWewn {
public:
    CCalcFaktWewn();
    virtual ~CCalcFaktWewn();
    CCalcFaktWewn(const CCalcFaktWewn&) = delete;
    CCalcFaktWewn& operator=(const CCalcFaktWewn&) = delete;

    // The process-wide engine, made on first use, bound to the document.
    static CCalcFaktWewn* GetInstance(CCoDokFaktWewn* pDok);
    void Bind(CCoDokFaktWewn* pDok) { m_pDok = pDok; }
    CCoDokFaktWewn* GetBound() const { return m_pDok; }
    // Binds, then sets the quantity of the current position (SetQuantity).
    void BindAndSetQuantity(CCoDokFaktWewn* pDok, const _variant_t& vIlosc);

    // ---- virtual operations

    // Stock of the current position's goods in the invoice's warehouse on the
    // issue date; outputs keep their values when the stock cannot be read.
    virtual void GetStock(_variant_t& vIlosc, _variant_t& vIloscRez, _variant_t& vIloscDysp);
    // Sets fwp_Ilosc of the current position and hands the quantity in base
    // units to its linked packaging position.
    virtual void SetQuantity(const _variant_t& vIlosc);
    // Binds and changes the unit of the current position (ChangeUnit).
    virtual void SetUnit(CCoDokFaktWewn* pDok, const _variant_t& vJm, const _variant_t& vPrzelicznik);
    // Sets the quantity of the current position to the available stock.
    virtual void SetQuantityToAvailable();
    // Copies vat_Stawka, vat_Nazwa, vat_Symbol, vat_Pozycja of the current row
    // of a VAT-rate dictionary recordset into the current VAT row.
    virtual void CopyVatRate(_Recordset* pStawka);
    // Numbers fwp_Lp 1..n in the order of fwp_Lp; with skip set only binds.
    virtual void RenumberPositions(CCoDokFaktWewn* pDok, LONG nSkip);
    // 1 when the current position must stay untouched (an invoice of type 57,
    // subtype 0, no current position, or any error while asking), else 0.
    virtual int IsPositionFixed(CCoDokFaktWewn* pDok);
    // Deletes the current position and moves to the first one.
    virtual void DeletePosition(CCoDokFaktWewn* pDok);
    // Writes the warehouse into fwn_MagId.
    virtual void SetWarehouse(CCoDokFaktWewn* pDok, const _variant_t& vMagId);
    // Binds, takes the document's rate and unit count, reads fwn_JestVatAuto
    // and zeroes the nine header totals.
    virtual void BeginTotals(CCoDokFaktWewn* pDok);
    // Recompute the current position of the bound document from its master
    // price, for VAT ways 0, 1 and 2.
    virtual void PositionFromNetPrice();
    virtual void PositionFromCurrencyValue();
    virtual void PositionFromCurrencyPrice();
    // Binds, reads fwn_JestVatAuto and writes the header totals from the VAT rows.
    virtual void RefreshVatTotals(CCoDokFaktWewn* pDok);
    // Recomputes every position by the VAT way, builds the VAT table and
    // writes the header totals.
    virtual void RecalcPositionsAndTotals();
    // Full recalculation of the document.
    virtual void Recalculate(CCoDokFaktWewn* pDok);
    // Work an edited field of the current position back into what the
    // position is computed from.
    virtual void DiscountFromGrossValue(CCoDokFaktWewn* pDok);
    virtual void DiscountFromNetValue(CCoDokFaktWewn* pDok);
    virtual void DiscountFromGrossPriceAfterDiscount(CCoDokFaktWewn* pDok);
    virtual void DiscountFromNetPriceAfterDiscount(CCoDokFaktWewn* pDok);
    virtual void PriceFromGrossPrice(CCoDokFaktWewn* pDok);
    virtual void CurrencyPriceFromNetPrice(CCoDokFaktWewn* pDok);
    virtual void PriceFromGrossValue(CCoDokFaktWewn* pDok);
    virtual void PriceFromNetValue(CCoDokFaktWewn* pDok);
    virtual void QuantityFromGrossValue(CCoDokFaktWewn* pDok);
    virtual void QuantityFromNetValue(CCoDokFaktWewn* pDok);
    virtual void NetPriceFromCurrencyPrice(CCoDokFaktWewn* pDok);
    virtual void PriceFromCurrencyValue(CCoDokFaktWewn* pDok);
    virtual void QuantityFromCurrencyValue(CCoDokFaktWewn* pDok);

    // ---- members used by the operations above

    void ResetAccumulators();
    // Empties an automatic VAT table of the bound document.
    void ClearVatTable();
    // Header totals fwn_WartNetto, fwn_WartVat, fwn_WartBrutto from the VAT rows.
    void SumVatTable();
    // Adds the working values of the position just recomputed to the totals
    // of its goods kind (services, goods, packaging returned or issued).
    void AddPositionByKind();
    // The passes of RecalcPositionsAndTotals for VAT ways 0, 1 and 2.
    void RecalcFromNetPrice();
    void RecalcFromCurrencyValue();
    void RecalcFromCurrencyPrice();
    // Turns the summed VAT group into a VAT row and adds it to the totals.
    void CloseVatGroup();
    // Adds a VAT row for the rate, filled from the VAT-rate dictionary, and stores it.
    void AddVatRow(const _variant_t& vVatId);
    // Fills the current VAT row from the VAT-rate dictionary; E_FAIL for a
    // rate the dictionary does not hold.
    void SetVatRate(const _variant_t& vVatId);
    // The factor of the current position's unit (1 without goods; NULL
    // without a bound document).
    _variant_t GetUnitFactor();
    void GetStockOnIssueDate(const _variant_t& vMagId, const _variant_t& vTowId, const _variant_t& vPozId,
                             _variant_t& vIlosc, _variant_t& vIloscRez, _variant_t& vIloscDysp);
    // fwp_Ilosc := base quantity / unit factor, to 2 places.
    void SetQuantityFromBase(const _variant_t& vIloscBazowa);
    // Carries the base quantity to the packaging position and down its chain.
    void SetPackagingQuantity(const _variant_t& vIdOpakowania, const _variant_t& vIloscBazowa);
    // Changes the unit of the current position and rescales its prices.
    void ChangeUnit(const _variant_t& vJm, const _variant_t& vPrzelicznik);

    // ---- working values, read by the document and the tests

    BOOL IsVatAuto() const { return m_bVatAuto; }
    const _variant_t& GetSumaNetto() const { return m_vSumaNetto; }
    const _variant_t& GetSumaVat() const { return m_vSumaVat; }
    const _variant_t& GetSumaBrutto() const { return m_vSumaBrutto; }
    const _variant_t& GetWartNetto() const { return m_vWartNetto; }
    const _variant_t& GetWartVat() const { return m_vWartVat; }
    const _variant_t& GetWartBrutto() const { return m_vWartBrutto; }
    LONG GetKursStatus() const { return m_nKursStatus; }

protected:
    // One recalculation pass with the given position recomputation.
    void RecalcWith(void (CCalcFaktWewn::*pfnPozycja)());
    // PositionFromCurrencyValue (true) and PositionFromCurrencyPrice (false).
    void PositionFromCurrency(bool bOdWartosci);
    // Gross price and gross value from the working net price and net value,
    // the VAT value as their difference.
    void DeriveGrossAndVat();
    // Writes the prices after discount and the three values of the position.
    void WriteAfterDiscount(const _RecordsetPtr& spPoz);
    // Writes the net price found back and, in the currency ways, the price in
    // currency converted from it.
    void WriteNetPrice(CCoDokFaktWewn* pDok, const _RecordsetPtr& spPoz, const _variant_t& vNetto);
    // Hands the base quantity to the current position's packaging, when it has one.
    void CarryToPackaging(const _RecordsetPtr& spPoz, const _variant_t& vIloscBazowa);
    // The VAT way fwn_VatTyp of the document's header; -1 when it holds none.
    LONG GetVatTyp(CCoDokFaktWewn* pDok);

    BOOL m_bVatAuto;
    CCoDokFaktWewn* m_pDok;
    _variant_t m_vKurs;
    _variant_t m_vLiczbaJednostek;
    _variant_t m_vRabat;
    _variant_t m_vIlosc;
    _variant_t m_vCenaNetto;
    _variant_t m_vVatProc;
    _variant_t m_vCenaBrutto;
    _variant_t m_vWartNetto;
    _variant_t m_vWartVat;
    _variant_t m_vWartBrutto;
    _variant_t m_vCenaWaluta;
    _variant_t m_vWartWaluta;
    _variant_t m_vPomocnicza;
    _variant_t m_vGrupaVatId;
    _variant_t m_vGrupaVatProc;
    _variant_t m_vGrupaNetto;
    _variant_t m_vGrupaVat;
    _variant_t m_vGrupaBrutto;
    _variant_t m_vSumaNetto;
    _variant_t m_vSumaVat;
    _variant_t m_vSumaBrutto;
    _variant_t m_vUsNetto;
    _variant_t m_vUsBrutto;
    _variant_t m_vTwNetto;
    _variant_t m_vTwBrutto;
    _variant_t m_vOpZwr;
    _variant_t m_vOpWyd;
    LONG m_nKursStatus;
};
