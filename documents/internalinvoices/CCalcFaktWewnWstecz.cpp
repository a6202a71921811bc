// Working an edited field of the current position back into what the position
// is computed from: its master price (the net price or the price in currency,
// by the VAT way), its discount or its quantity (see CCalcFaktWewn.h). Each
// operation writes only that field, and for prices the other master price
// where the VAT way needs it; every other field follows at the next
// recalculation. Divisions never fail: a zero quantity selects the stored
// price, a zero price leaves the quantity or sets it to 0, and a zero
// divisor of a scaled quotient gives 0.
#include "documents/caches/CyPercentage.h"
#include "documents/foundation/CyVariant.h"
#include "documents/internalinvoices/CCalcFaktWewn.h"
#include "documents/internalinvoices/FaktWewnPola.h"

using namespace faktwewn;

namespace {

// x x rate / units (to home) or x x units / rate (to currency), rounding
// scaled quotients to 2 places with the position's own rate.
_variant_t Przelicz(const _RecordsetPtr& spPoz, const _variant_t& x, bool bNaZlote)
{
    const _variant_t vKurs = Pole(spPoz, L"fwp_WalutaKurs");
    const _variant_t vJedn = CyVariant(CyValue(Pole(spPoz, L"fwp_WalutaLiczbaJednostek")));
    return bNaZlote ? CyVariantMulRoundDiv(x, vKurs, vJedn, 2) : CyVariantMulRoundDiv(x, vJedn, vKurs, 2);
}

// The price with the position's discount undone: x x 100 / (100 - discount)
// to 4 places, when the discount differs from currency zero.
_variant_t BezRabatu(const _RecordsetPtr& spPoz, const _variant_t& x)
{
    const _variant_t vRabat = Pole(spPoz, L"fwp_Rabat");
    if (vRabat == CyZero())
        return x;
    return CyVariantMulRoundDiv(x, CyHundred(), CyVariantVur(CyHundred(), vRabat), 4);
}

// The price with the position's discount applied, when the discount is not zero.
_variant_t ZRabatem(const _RecordsetPtr& spPoz, const _variant_t& x)
{
    const _variant_t vRabat = Pole(spPoz, L"fwp_Rabat");
    return CyVariantIsZero(vRabat) ? x : CyApplyDiscountRate(x, vRabat, 2);
}

// The unit price a value stands for: the stored price when the quantity is
// zero, else the magnitude of value / quantity to 4 places.
_variant_t CenaZWartosci(const _RecordsetPtr& spPoz, const wchar_t* pszWartosc, const wchar_t* pszCena)
{
    const _variant_t vIlosc = Pole(spPoz, L"fwp_Ilosc");
    if (CyVariantIsZero(vIlosc))
        return Pole(spPoz, pszCena);
    return CyVariantAbs(CyVariantDivRound(Pole(spPoz, pszWartosc), vIlosc, 4));
}

// The net price after discount that a value implies, the sign kept: the stored
// price when the quantity is zero, else value / quantity to 4 places.
_variant_t CenaZWartosciZeZnakiem(const _RecordsetPtr& spPoz, const wchar_t* pszWartosc, const wchar_t* pszCena)
{
    const _variant_t vIlosc = Pole(spPoz, L"fwp_Ilosc");
    if (CyVariantIsZero(vIlosc))
        return Pole(spPoz, pszCena);
    return CyVariantDivRound(Pole(spPoz, pszWartosc), vIlosc, 4);
}

// fwp_Rabat := 100 x (list price - implied net price after discount) / list
// price as a scaled quotient. Implied by a value: to 2 places, a zero list
// price divides by 1; implied by a price after discount: to 4 places, a zero
// list price gives 0.
void ZapiszRabat(const _RecordsetPtr& spPoz, const _variant_t& vImplied, bool bZWartosci)
{
    const _variant_t vCenaNetto = Pole(spPoz, L"fwp_CenaNetto");
    const _variant_t vRoznica = CyVariantVur(vCenaNetto, vImplied);
    _variant_t vRabat;
    if (bZWartosci)
        vRabat = CyVariantMulRoundDiv(CyHundred(), vRoznica, CyVariantIsZero(vCenaNetto) ? CyOne() : vCenaNetto, 2);
    else if (CyVariantIsZero(vCenaNetto))
        vRabat = CyZero();
    else
        vRabat = CyVariantMulRoundDiv(CyHundred(), vRoznica, vCenaNetto, 4);
    UstawPole(spPoz, L"fwp_Rabat", vRabat);
}

// The quantity a value stands for at a price, to 3 places; 0 at a zero price.
_variant_t IloscZWartosci(const _variant_t& vWartosc, const _variant_t& vCena)
{
    return CyVariantIsZero(vCena) ? CyZero() : CyVariantDivRound(vWartosc, vCena, 3);
}

} // namespace

void CCalcFaktWewn::WriteNetPrice(CCoDokFaktWewn* pDok, const _RecordsetPtr& spPoz, const _variant_t& vNetto)
{
    UstawPole(spPoz, L"fwp_CenaNetto", vNetto);
    const LONG nVatTyp = GetVatTyp(pDok);
    if (nVatTyp == 1 || nVatTyp == 2)
        UstawPole(spPoz, L"fwp_CenaWaluta", Przelicz(spPoz, vNetto, false));
}

// ---- prices

void CCalcFaktWewn::PriceFromGrossPrice(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    const _variant_t vNetto = CyRemoveRate(Pole(spPoz, L"fwp_CenaBrutto"), Pole(spPoz, L"fwp_VatProc"), 2);
    WriteNetPrice(pDok, spPoz, vNetto);
}

void CCalcFaktWewn::CurrencyPriceFromNetPrice(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    const LONG nVatTyp = GetVatTyp(pDok);
    if (nVatTyp == 1 || nVatTyp == 2)
        UstawPole(spPoz, L"fwp_CenaWaluta", Przelicz(spPoz, Pole(spPoz, L"fwp_CenaNetto"), false));
}

void CCalcFaktWewn::PriceFromGrossValue(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    const _variant_t vBrutto = BezRabatu(spPoz, CenaZWartosci(spPoz, L"fwp_WartBrutto", L"fwp_CenaBrutto"));
    const _variant_t vNetto = CyRemoveRate(vBrutto, Pole(spPoz, L"fwp_VatProc"), 2);
    WriteNetPrice(pDok, spPoz, vNetto);
}

void CCalcFaktWewn::PriceFromNetValue(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    _variant_t vNetto = BezRabatu(spPoz, CenaZWartosci(spPoz, L"fwp_WartNetto", L"fwp_CenaNetto"));
    CyVariantRound(vNetto, 2);
    WriteNetPrice(pDok, spPoz, vNetto);
}

void CCalcFaktWewn::NetPriceFromCurrencyPrice(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    if (GetVatTyp(pDok) == 0)
        UstawPole(spPoz, L"fwp_CenaNetto", Przelicz(spPoz, Pole(spPoz, L"fwp_CenaWaluta"), true));
}

void CCalcFaktWewn::PriceFromCurrencyValue(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    _variant_t vWaluta = CenaZWartosci(spPoz, L"fwp_WartWaluta", L"fwp_CenaWaluta");
    CyVariantRound(vWaluta, 2);
    UstawPole(spPoz, L"fwp_CenaWaluta", vWaluta);
    if (GetVatTyp(pDok) == 0)
        UstawPole(spPoz, L"fwp_CenaNetto", Przelicz(spPoz, vWaluta, true));
}

// ---- quantities of goods sold by value

void CCalcFaktWewn::QuantityFromGrossValue(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    const _variant_t vWartNetto = CyRemoveRate(Pole(spPoz, L"fwp_WartBrutto"), Pole(spPoz, L"fwp_VatProc"), 2);
    const _variant_t vCena = ZRabatem(spPoz, Pole(spPoz, L"fwp_CenaNetto"));
    if (!CyVariantIsZero(vCena))
        BindAndSetQuantity(pDok, IloscZWartosci(vWartNetto, vCena));
}

void CCalcFaktWewn::QuantityFromNetValue(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    const _variant_t vCena = ZRabatem(spPoz, Pole(spPoz, L"fwp_CenaNetto"));
    BindAndSetQuantity(pDok, IloscZWartosci(Pole(spPoz, L"fwp_WartNetto"), vCena));
}

void CCalcFaktWewn::QuantityFromCurrencyValue(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    BindAndSetQuantity(pDok, IloscZWartosci(Pole(spPoz, L"fwp_WartWaluta"), Pole(spPoz, L"fwp_CenaWaluta")));
}

// ---- discounts (the list net price fwp_CenaNetto stays)

void CCalcFaktWewn::DiscountFromGrossValue(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    const _variant_t vBrutto = CenaZWartosciZeZnakiem(spPoz, L"fwp_WartBrutto", L"fwp_CenaBrutto");
    ZapiszRabat(spPoz, CyRemoveRate(vBrutto, Pole(spPoz, L"fwp_VatProc"), 2), true);
}

void CCalcFaktWewn::DiscountFromNetValue(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    ZapiszRabat(spPoz, CenaZWartosciZeZnakiem(spPoz, L"fwp_WartNetto", L"fwp_CenaNetto"), true);
}

void CCalcFaktWewn::DiscountFromGrossPriceAfterDiscount(CCoDokFaktWewn* pDok)
{
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    ZapiszRabat(spPoz, CyRemoveRate(Pole(spPoz, L"poz_CenaBruttoPoRabacie"), Pole(spPoz, L"fwp_VatProc"), 4), false);
}

void CCalcFaktWewn::DiscountFromNetPriceAfterDiscount(CCoDokFaktWewn* pDok)
{
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    ZapiszRabat(spPoz, Pole(spPoz, L"poz_CenaNettoPoRabacie"), false);
}
