// The goods side of an internal-invoice position (see CCalcFaktWewn.h): the
// factor of its unit of measure, the stock of its goods, its quantity and unit
// with the returnable packaging that goes with it, and the numbering of the
// positions. A position may name its packaging position by fwp_Id in
// poz_IdOpakowanie, and that one another: the chain takes the same quantity
// in base units of the goods, each position in its own unit.
#include <set>

#include "documents/foundation/CyVariant.h"
#include "documents/internalinvoices/CCalcFaktWewn.h"
#include "documents/internalinvoices/FaktWewnPola.h"
#include "platform/base/CString.h"

using namespace faktwewn;

_variant_t CCalcFaktWewn::GetUnitFactor()
{
    if (!m_pDok) {
        _variant_t vNull;
        vNull.vt = VT_NULL;
        return vNull;
    }
    _RecordsetPtr spPoz = m_pDok->GetRecordsetPtr(kPozycje);
    const _variant_t vTowId = Pole(spPoz, L"fwp_TowId");
    if (!JestLiczba(vTowId))
        return CyOne();
    return m_pDok->Queries().TowPodajJmPrzelicznik(vTowId, Pole(spPoz, L"fwp_Jm"));
}

void CCalcFaktWewn::GetStockOnIssueDate(const _variant_t& vMagId, const _variant_t& vTowId, const _variant_t& vPozId,
                                        _variant_t& vIlosc, _variant_t& vIloscRez, _variant_t& vIloscDysp)
{
    if (!m_pDok)
        return;
    // The stock that cannot be read counts as what the caller put in.
    try {
        const _variant_t vData = Pole(m_pDok->GetRecordsetPtr(kNaglowek), L"fwn_DataWyst");
        m_pDok->Queries().TowPodajIlosc(vTowId, vMagId, vPozId, vData, vIlosc, vIloscRez, vIloscDysp);
    } catch (const _com_error&) {
    }
}

void CCalcFaktWewn::GetStock(_variant_t& vIlosc, _variant_t& vIloscRez, _variant_t& vIloscDysp)
{
    if (!m_pDok)
        return;
    _variant_t vMagId = Pole(m_pDok->GetRecordsetPtr(kNaglowek), L"fwn_MagId");
    if (vMagId.vt != VT_NULL && vMagId.vt != VT_EMPTY)
        vMagId = _variant_t(static_cast<int>(JakoLong(vMagId)));
    const _variant_t vTowId = Pole(m_pDok->GetRecordsetPtr(kPozycje), L"fwp_TowId");
    GetStockOnIssueDate(vMagId, vTowId, _variant_t(-1), vIlosc, vIloscRez, vIloscDysp);
}

void CCalcFaktWewn::SetQuantityFromBase(const _variant_t& vIloscBazowa)
{
    if (!m_pDok)
        return;
    const _variant_t vPrzelicznik = GetUnitFactor();
    UstawPole(m_pDok->GetRecordsetPtr(kPozycje), L"fwp_Ilosc", CyVariantDivRound(vIloscBazowa, vPrzelicznik, 2));
}

void CCalcFaktWewn::SetPackagingQuantity(const _variant_t& vIdOpakowania, const _variant_t& vIloscBazowa)
{
    if (!m_pDok)
        return;
    _RecordsetPtr spPoz = m_pDok->GetRecordsetPtr(kPozycje);
    // A chain that comes back to a position it passed ends there.
    std::set<LONG> odwiedzone;
    _variant_t vId = vIdOpakowania;
    while (JestLiczba(vId) && odwiedzone.insert(JakoLong(vId)).second) {
        const _variant_t vZakladka = spPoz->GetBookmark();
        CStringW strFind;
        strFind.Format(L"fwp_Id=%ld", JakoLong(vId));
        spPoz->MoveFirst();
        spPoz->Find(static_cast<const wchar_t*>(strFind), 0, adSearchForward);
        if (spPoz->GetadoEOF()) {
            // The link names a position that no longer exists.
            spPoz->PutBookmark(vZakladka);
            _variant_t vNull;
            vNull.vt = VT_NULL;
            UstawPole(spPoz, L"poz_IdOpakowanie", vNull);
            return;
        }
        SetQuantityFromBase(vIloscBazowa);
        vId = Pole(spPoz, L"poz_IdOpakowanie");
    }
}

void CCalcFaktWewn::CarryToPackaging(const _RecordsetPtr& spPoz, const _variant_t& vIloscBazowa)
{
    const _variant_t vIdOpakowania = Pole(spPoz, L"poz_IdOpakowanie");
    if (JestLiczba(vIdOpakowania))
        SetPackagingQuantity(vIdOpakowania, vIloscBazowa);
}

void CCalcFaktWewn::SetQuantityToAvailable()
{
    if (!m_pDok)
        return;
    _variant_t vIlosc = CyZero(), vIloscRez = CyZero(), vIloscDysp = CyZero();
    GetStock(vIlosc, vIloscRez, vIloscDysp);
    _variant_t vDostepne = CyVariantVur(vIlosc, vIloscRez);
    if (CyValue(vDostepne) < 0)
        vDostepne = CyZero();
    const _variant_t vPrzelicznik = GetUnitFactor();
    const _variant_t vNowa = CyVariantDivRound(vDostepne, vPrzelicznik, 3);
    _RecordsetPtr spPoz = m_pDok->GetRecordsetPtr(kPozycje);
    UstawPole(spPoz, L"fwp_Ilosc", vNowa);
    // The packaging takes the quantity in base units, as SetQuantity gives it.
    CarryToPackaging(spPoz, CyVariantMulRound(vNowa, vPrzelicznik, 3));
}

void CCalcFaktWewn::SetQuantity(const _variant_t& vIlosc)
{
    if (!m_pDok)
        return;
    const _variant_t vPrzelicznik = GetUnitFactor();
    const _variant_t vIloscBazowa = CyVariantMulRound(vIlosc, vPrzelicznik, 3);
    _RecordsetPtr spPoz = m_pDok->GetRecordsetPtr(kPozycje);
    UstawPole(spPoz, L"fwp_Ilosc", vIlosc);
    CarryToPackaging(spPoz, vIloscBazowa);
}

void CCalcFaktWewn::SetUnit(CCoDokFaktWewn* pDok, const _variant_t& vJm, const _variant_t& vPrzelicznik)
{
    Bind(pDok);
    ChangeUnit(vJm, vPrzelicznik);
}

void CCalcFaktWewn::ChangeUnit(const _variant_t& vJm, const _variant_t& vPrzelicznik)
{
    if (!m_pDok)
        return;
    _RecordsetPtr spPoz = m_pDok->GetRecordsetPtr(kPozycje);
    if (Pole(spPoz, L"fwp_Jm") == vJm)
        return;
    const _variant_t vStary = GetUnitFactor();
    if (CyVariantCompare(vStary, vPrzelicznik) == 0) {
        UstawPole(spPoz, L"fwp_Jm", vJm);
        return;
    }
    // The quantity keeps its number (5 boxes become 5 of the new unit); the
    // prices per unit follow the factor.
    const _variant_t vIloscBazowa = CyVariantMulRound(Pole(spPoz, L"fwp_Ilosc"), vPrzelicznik, 3);
    UstawPole(spPoz, L"fwp_CenaNetto", CyVariantMulRoundDiv(Pole(spPoz, L"fwp_CenaNetto"), vPrzelicznik, vStary, 2));
    UstawPole(spPoz, L"fwp_CenaWaluta",
              CyVariantMulRoundDiv(Pole(spPoz, L"fwp_CenaWaluta"), vPrzelicznik, vStary, 2));
    UstawPole(spPoz, L"fwp_Jm", vJm);
    CarryToPackaging(spPoz, vIloscBazowa);
}

void CCalcFaktWewn::RenumberPositions(CCoDokFaktWewn* pDok, LONG nSkip)
{
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    if (Pusty(spPoz) || spPoz->GetRecordCount() == 0)
        return;
    Bind(pDok);
    if (nSkip != 0)
        return;
    const _bstr_t bstrSort = spPoz->GetSort();
    // fwp_Lp is the fourth column of the positions.
    spPoz->PutSort(spPoz->GetFields()->GetItem(_variant_t(3))->GetName());
    spPoz->MoveFirst();
    for (int nLp = 1; !spPoz->GetadoEOF(); ++nLp) {
        pDok->SetPositionLp(_variant_t(nLp));
        spPoz->MoveNext();
    }
    spPoz->PutSort(bstrSort);
}
