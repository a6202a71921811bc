// One fiscal receipt line (see CPozycjaRejFisk.h).
#include "documents/caches/CPozycjaRejFisk.h"

#include "documents/foundation/CyVariant.h"

namespace {

// One grosz, 0.01.
const _variant_t& Grosz()
{
    static const _variant_t grosz = CyVariant(100);
    return grosz;
}

// The value, but at least one grosz.
_variant_t AtLeastGrosz(const _variant_t& v)
{
    return CyVariantCompare(v, Grosz()) >= 0 ? CyVariant(CyValue(v)) : Grosz();
}

} // namespace

CPozycjaRejFisk::CPozycjaRejFisk()
    : m_nKlucz(0), m_vIlosc(CyZero()), m_vCena(Grosz()), m_vCenaMax(Grosz()), m_bZmieniona(true)
{
}

CPozycjaRejFisk::CPozycjaRejFisk(LONG nKlucz, const _variant_t& vIlosc, const _variant_t& vCena,
                                 const _variant_t& vCenaMax)
    : m_nKlucz(nKlucz), m_vIlosc(vIlosc), m_bZmieniona(false)
{
    SetPrice(vCena);
    SetMaxPrice(vCenaMax);
}

void CPozycjaRejFisk::SetPrice(const _variant_t& vCena)
{
    m_vCena = AtLeastGrosz(vCena);
    m_bZmieniona = true;
}

void CPozycjaRejFisk::SetMaxPrice(const _variant_t& vCenaMax)
{
    m_vCenaMax = AtLeastGrosz(vCenaMax);
}

_variant_t CPozycjaRejFisk::GetValue() const
{
    return CyVariantMulRound(m_vIlosc, m_vCena, 2);
}

_variant_t CPozycjaRejFisk::GetPriceStep() const
{
    _variant_t step = CyVariantDivRound(Grosz(), m_vIlosc, 4);
    CyVariantRound(step, 2);
    return AtLeastGrosz(step);
}

_variant_t CPozycjaRejFisk::GetValueStep() const
{
    return AtLeastGrosz(CyVariantMulRound(m_vIlosc, GetPriceStep(), 2));
}

bool CPozycjaRejFisk::AcceptPrice(const _variant_t& p, _variant_t& vWartosc) const
{
    if (CyVariantCompare(p, Grosz()) < 0)
        return false;
    vWartosc = CyVariantMulRound(m_vIlosc, p, 2);
    return CyVariantCompare(vWartosc, Grosz()) >= 0 && CyVariantCompare(p, m_vCenaMax) <= 0;
}

CWartosciRejFisk CPozycjaRejFisk::GetCandidateValues()
{
    if (!m_bZmieniona && m_wartosci.GetCount() > 0)
        return m_wartosci;
    m_wartosci.Clear();
    m_wartosci.Add(GetValue());
    // Each step tries one grosz further up and down. It ends when neither way
    // gives a price; the upward way ends at the ceiling and the downward at
    // 0.01, so the walk is bounded even when the values repeat.
    _variant_t d = CyZero();
    while (m_wartosci.GetCount() < 6) {
        d = CyVariantAdd(d, Grosz());
        bool accepted = false;
        for (const _variant_t& p : {CyVariantAdd(m_vCena, d), CyVariantVur(m_vCena, d)}) {
            _variant_t wartosc;
            if (!AcceptPrice(p, wartosc))
                continue;
            accepted = true;
            if (!m_wartosci.Contains(wartosc))
                m_wartosci.Add(wartosc);
        }
        if (!accepted)
            break;
    }
    m_bZmieniona = false;
    return m_wartosci;
}
