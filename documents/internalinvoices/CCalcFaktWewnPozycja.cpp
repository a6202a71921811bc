// Recomputing the current position of an internal invoice from its master
// price, one operation per VAT way (see CCalcFaktWewn.h). VAT is always
// derived from the net value: the gross value is the net value with the rate
// added and rounded, the VAT value is the difference, so net + VAT = gross
// holds exactly on every position. The results stay in the engine's working
// values, from which the document totals are built.
#include "documents/caches/CyPercentage.h"
#include "documents/foundation/CyVariant.h"
#include "documents/internalinvoices/CCalcFaktWewn.h"
#include "documents/internalinvoices/FaktWewnPola.h"

using namespace faktwewn;

namespace {

// The position's rate and unit count; the unit count column is an integer,
// taken as currency.
struct KursPozycji {
    _variant_t vKurs;
    _variant_t vLiczbaJednostek;
};

KursPozycji CzytajKurs(const _RecordsetPtr& spPoz)
{
    KursPozycji k;
    k.vKurs = Pole(spPoz, L"fwp_WalutaKurs");
    k.vLiczbaJednostek = CyVariant(CyValue(Pole(spPoz, L"fwp_WalutaLiczbaJednostek")));
    return k;
}

// Currency to home: x x rate / units, to 2 places.
_variant_t NaZlote(const _variant_t& x, const KursPozycji& k)
{
    return CyVariantMulRoundDiv(x, k.vKurs, k.vLiczbaJednostek, 2);
}

} // namespace

void CCalcFaktWewn::DeriveGrossAndVat()
{
    m_vCenaBrutto = CyApplyRate(m_vCenaNetto, m_vVatProc, 2);
    m_vWartBrutto = CyApplyRate(m_vWartNetto, m_vVatProc, 2);
    m_vWartVat = CyVariantVur(m_vWartBrutto, m_vWartNetto);
}

void CCalcFaktWewn::WriteAfterDiscount(const _RecordsetPtr& spPoz)
{
    UstawPole(spPoz, L"poz_CenaNettoPoRabacie", m_vCenaNetto);
    UstawPole(spPoz, L"poz_CenaBruttoPoRabacie", m_vCenaBrutto);
    UstawPole(spPoz, L"fwp_WartNetto", m_vWartNetto);
    UstawPole(spPoz, L"fwp_WartBrutto", m_vWartBrutto);
    UstawPole(spPoz, L"fwp_WartVat", m_vWartVat);
}

void CCalcFaktWewn::PositionFromNetPrice()
{
    if (!m_pDok)
        return;
    _RecordsetPtr spPoz = m_pDok->GetRecordsetPtr(kPozycje);
    m_vVatProc = Pole(spPoz, L"fwp_VatProc");
    m_vIlosc = Pole(spPoz, L"fwp_Ilosc");
    m_vRabat = Pole(spPoz, L"fwp_Rabat");
    m_vCenaNetto = Pole(spPoz, L"fwp_CenaNetto");

    m_vWartNetto = CyVariantMulRound(m_vIlosc, m_vCenaNetto, 2);
    DeriveGrossAndVat();
    UstawPole(spPoz, L"fwp_CenaBrutto", m_vCenaBrutto);

    if (m_vRabat != CyZero()) {
        m_vCenaNetto = CyApplyDiscountRate(m_vCenaNetto, m_vRabat, 2);
        m_vWartNetto = CyVariantMulRound(m_vIlosc, m_vCenaNetto, 2);
        DeriveGrossAndVat();
    }

    // Home to currency here cuts the product and the quotient at the fourth
    // place before rounding.
    const KursPozycji k = CzytajKurs(spPoz);
    m_vCenaWaluta = CyVariantMulDiv(m_vCenaNetto, k.vLiczbaJednostek, k.vKurs, 2);
    m_vWartWaluta = CyVariantMulRound(m_vIlosc, m_vCenaWaluta, 2);

    WriteAfterDiscount(spPoz);
    UstawPole(spPoz, L"fwp_CenaWaluta", m_vCenaWaluta);
    UstawPole(spPoz, L"fwp_WartWaluta", m_vWartWaluta);
}

void CCalcFaktWewn::PositionFromCurrencyValue()
{
    PositionFromCurrency(true);
}

void CCalcFaktWewn::PositionFromCurrencyPrice()
{
    PositionFromCurrency(false);
}

// Ways 1 and 2 differ in the net value, converted from the value in currency
// or computed from the converted price, and in what the discount reduces, the
// price in currency or the net price.
void CCalcFaktWewn::PositionFromCurrency(bool bOdWartosci)
{
    if (!m_pDok)
        return;
    _RecordsetPtr spPoz = m_pDok->GetRecordsetPtr(kPozycje);
    const KursPozycji k = CzytajKurs(spPoz);
    m_vVatProc = Pole(spPoz, L"fwp_VatProc");
    m_vIlosc = Pole(spPoz, L"fwp_Ilosc");
    m_vRabat = Pole(spPoz, L"fwp_Rabat");
    m_vCenaWaluta = Pole(spPoz, L"fwp_CenaWaluta");

    m_vWartWaluta = CyVariantMulRound(m_vCenaWaluta, m_vIlosc, 2);
    UstawPole(spPoz, L"fwp_WartWaluta", m_vWartWaluta);
    m_vCenaNetto = NaZlote(m_vCenaWaluta, k);
    m_vWartNetto = bOdWartosci ? NaZlote(m_vWartWaluta, k) : CyVariantMulRound(m_vIlosc, m_vCenaNetto, 2);
    DeriveGrossAndVat();
    UstawPole(spPoz, L"fwp_CenaNetto", m_vCenaNetto);
    UstawPole(spPoz, L"fwp_CenaBrutto", m_vCenaBrutto);

    if (m_vRabat != CyZero()) {
        if (bOdWartosci) {
            m_vCenaWaluta = CyApplyDiscountRate(m_vCenaWaluta, m_vRabat, 2);
            m_vWartWaluta = CyVariantMulRound(m_vCenaWaluta, m_vIlosc, 2);
            m_vCenaNetto = NaZlote(m_vCenaWaluta, k);
            m_vWartNetto = NaZlote(m_vWartWaluta, k);
        } else {
            m_vCenaNetto = CyApplyDiscountRate(m_vCenaNetto, m_vRabat, 2);
            m_vWartNetto = CyVariantMulRound(m_vIlosc, m_vCenaNetto, 2);
        }
        DeriveGrossAndVat();
    }

    WriteAfterDiscount(spPoz);
}
