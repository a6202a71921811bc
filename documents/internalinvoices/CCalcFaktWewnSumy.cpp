// Recalculating a whole internal invoice: the header totals zeroed, an
// automatic VAT table emptied, every position recomputed by the VAT way, the
// VAT table rebuilt by VAT rate and the totals written into the header (see
// CCalcFaktWewn.h).
//
// The VAT of an invoice is computed once per VAT rate from the sum of the
// positions' net values, never by adding the VAT of single positions: the
// positions are walked in the order of their VAT rate id, and each group
// closes into one VAT row whose net + VAT = gross holds exactly. The rate of a
// group is the fwp_VatProc of its first position; the rate stored in the VAT
// row comes from the VAT-rate dictionary.
#include <initializer_list>
#include <utility>

#include "documents/foundation/CyVariant.h"
#include "documents/internalinvoices/CCalcFaktWewn.h"
#include "documents/internalinvoices/FaktWewnPola.h"
#include "platform/base/CString.h"

using namespace faktwewn;

namespace {

// Writes the amounts into the named fields of the current row, in order.
void UstawPola(const _RecordsetPtr& spRs, std::initializer_list<std::pair<const wchar_t*, const _variant_t*>> pola)
{
    for (const auto& [pszName, pValue] : pola)
        UstawPole(spRs, pszName, *pValue);
}

} // namespace

void CCalcFaktWewn::Recalculate(CCoDokFaktWewn* pDok)
{
    BeginTotals(pDok);
    ClearVatTable();
    if (pDok->GetRecordsetPtr(kPozycje)->GetRecordCount() < 1)
        return;
    ResetAccumulators();
    RecalcPositionsAndTotals();
    RenumberPositions(pDok, 0);
}

void CCalcFaktWewn::BeginTotals(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    m_vKurs = pDok->GetKurs();
    m_vLiczbaJednostek = pDok->GetLiczbaJednostek();
    _RecordsetPtr spNag = pDok->GetRecordsetPtr(kNaglowek);
    m_bVatAuto = JestPrawda(Pole(spNag, L"fwn_JestVatAuto")) ? TRUE : FALSE;
    for (const wchar_t* pszName : {L"fwn_WartNetto", L"fwn_WartVat", L"fwn_WartBrutto", L"fwn_WartUsNetto",
                                   L"fwn_WartUsBrutto", L"fwn_WartTwNetto", L"fwn_WartTwBrutto", L"fwn_WartOpZwr",
                                   L"fwn_WartOpWyd"})
        UstawPole(spNag, pszName, CyZero());
}

void CCalcFaktWewn::ClearVatTable()
{
    if (!m_pDok || !m_bVatAuto)
        return;
    _RecordsetPtr spVat = m_pDok->GetRecordsetPtr(kVat);
    if (Pusty(spVat) || spVat->GetRecordCount() == 0)
        return;
    spVat->MoveFirst();
    while (!spVat->GetadoEOF()) {
        spVat->Delete(adAffectCurrent);
        spVat->MoveNext();
    }
}

void CCalcFaktWewn::ResetAccumulators()
{
    for (_variant_t* v : {&m_vRabat, &m_vIlosc, &m_vCenaNetto, &m_vVatProc, &m_vCenaBrutto, &m_vWartNetto,
                          &m_vWartVat, &m_vWartBrutto})
        *v = CyZero();
    m_vGrupaVatId = _variant_t(0);
    for (_variant_t* v : {&m_vGrupaVatProc, &m_vGrupaNetto, &m_vGrupaVat, &m_vGrupaBrutto, &m_vSumaNetto,
                          &m_vSumaVat, &m_vSumaBrutto, &m_vUsNetto, &m_vUsBrutto, &m_vTwNetto, &m_vTwBrutto,
                          &m_vOpZwr, &m_vOpWyd})
        *v = CyZero();
}

void CCalcFaktWewn::AddPositionByKind()
{
    if (!m_pDok)
        return;
    _RecordsetPtr spPoz = m_pDok->GetRecordsetPtr(kPozycje);
    const _variant_t vRodzaj = Pole(spPoz, L"fwp_TowRodzaj");
    const LONG nRodzaj = JestLiczba(vRodzaj) ? JakoLong(vRodzaj) : -1;
    if (nRodzaj == 4) {
        // Returnable packaging counts only in the packaging totals, by the
        // magnitude of its net value: returned when its quantity is negative.
        const _variant_t vWartosc = CyVariantAbs(Pole(spPoz, L"fwp_WartNetto"));
        _variant_t& vSuma = CyValue(Pole(spPoz, L"fwp_Ilosc")) < 0 ? m_vOpZwr : m_vOpWyd;
        vSuma = CyVariantAdd(vSuma, vWartosc);
    } else if (nRodzaj == 2) {
        m_vUsNetto = CyVariantAdd(m_vUsNetto, m_vWartNetto);
        m_vUsBrutto = CyVariantAdd(m_vUsBrutto, m_vWartBrutto);
    } else {
        m_vTwNetto = CyVariantAdd(m_vTwNetto, m_vWartNetto);
        m_vTwBrutto = CyVariantAdd(m_vTwBrutto, m_vWartBrutto);
    }
}

void CCalcFaktWewn::SumVatTable()
{
    if (!m_pDok)
        return;
    m_vSumaNetto = m_vSumaVat = m_vSumaBrutto = CyZero();
    _RecordsetPtr spVat = m_pDok->GetRecordsetPtr(kVat);
    if (!Pusty(spVat) && spVat->GetRecordCount() != 0) {
        spVat->MoveFirst();
        while (!spVat->GetadoEOF()) {
            m_vSumaNetto = CyVariantAdd(m_vSumaNetto, Pole(spVat, L"fwv_WartNetto"));
            m_vSumaVat = CyVariantAdd(m_vSumaVat, Pole(spVat, L"fwv_WartVat"));
            m_vSumaBrutto = CyVariantAdd(m_vSumaBrutto, Pole(spVat, L"fwv_WartBrutto"));
            spVat->MoveNext();
        }
    }
    UstawPola(m_pDok->GetRecordsetPtr(kNaglowek), {{L"fwn_WartNetto", &m_vSumaNetto},
                                                    {L"fwn_WartVat", &m_vSumaVat},
                                                    {L"fwn_WartBrutto", &m_vSumaBrutto}});
}

void CCalcFaktWewn::RefreshVatTotals(CCoDokFaktWewn* pDok)
{
    Bind(pDok);
    m_bVatAuto = JestPrawda(Pole(pDok->GetRecordsetPtr(kNaglowek), L"fwn_JestVatAuto")) ? TRUE : FALSE;
    SumVatTable();
}

void CCalcFaktWewn::CopyVatRate(_Recordset* pStawka)
{
    if (!m_pDok)
        return;
    if (!pStawka)
        _com_issue_error(E_POINTER);
    _RecordsetPtr spStawka(pStawka);
    _RecordsetPtr spVat = m_pDok->GetRecordsetPtr(kVat);
    UstawPole(spVat, L"fwv_VatProc", Pole(spStawka, L"vat_Stawka"));
    UstawPole(spVat, L"vat_Nazwa", Pole(spStawka, L"vat_Nazwa"));
    UstawPole(spVat, L"vat_Symbol", Pole(spStawka, L"vat_Symbol"));
    UstawPole(spVat, L"vat_Pozycja", Pole(spStawka, L"vat_Pozycja"));
}

void CCalcFaktWewn::SetVatRate(const _variant_t& vVatId)
{
    if (!m_pDok)
        return;
    CStringW strSql;
    strSql.Format(L"SELECT vat_Nazwa, vat_Symbol, vat_Stawka, vat_Pozycja FROM sl_StawkaVat WHERE vat_id = %ld",
                  JakoLong(vVatId));
    _RecordsetPtr spStawka = m_pDok->Queries().Open(strSql);
    if (Pusty(spStawka))
        _com_issue_error(E_FAIL);
    UstawPole(m_pDok->GetRecordsetPtr(kVat), L"fwv_VatId", vVatId);
    CopyVatRate(spStawka);
}

// ---- the pass over the positions

void CCalcFaktWewn::RecalcPositionsAndTotals()
{
    if (!m_pDok)
        return;
    switch (GetVatTyp(m_pDok)) {
    case 0:
        RecalcFromNetPrice();
        break;
    case 1:
        RecalcFromCurrencyValue();
        break;
    case 2:
        RecalcFromCurrencyPrice();
        break;
    default:
        break;
    }
}

void CCalcFaktWewn::RecalcFromNetPrice()
{
    RecalcWith(&CCalcFaktWewn::PositionFromNetPrice);
}

void CCalcFaktWewn::RecalcFromCurrencyValue()
{
    RecalcWith(&CCalcFaktWewn::PositionFromCurrencyValue);
}

void CCalcFaktWewn::RecalcFromCurrencyPrice()
{
    RecalcWith(&CCalcFaktWewn::PositionFromCurrencyPrice);
}

void CCalcFaktWewn::RecalcWith(void (CCalcFaktWewn::*pfnPozycja)())
{
    if (!m_pDok)
        return;
    _RecordsetPtr spPoz = m_pDok->GetRecordsetPtr(kPozycje);
    const _bstr_t bstrSort = spPoz->GetSort();
    spPoz->PutSort(L"fwp_VatId");
    // A group opens at the first position whatever its rate id, and no group
    // is closed when there was no position.
    bool bPierwsza = true;
    if (!Pusty(spPoz)) {
        spPoz->MoveFirst();
        while (!spPoz->GetadoEOF()) {
            (this->*pfnPozycja)();
            AddPositionByKind();
            const _variant_t vVatId = Pole(spPoz, L"fwp_VatId");
            if (bPierwsza || vVatId != m_vGrupaVatId) {
                if (!bPierwsza)
                    CloseVatGroup();
                bPierwsza = false;
                m_vGrupaVatId = vVatId;
                m_vGrupaNetto = CyZero();
                m_vGrupaVatProc = m_vVatProc;
            }
            m_vGrupaNetto = CyVariantAdd(m_vGrupaNetto, m_vWartNetto);
            spPoz->MoveNext();
        }
    }
    spPoz->PutSort(bstrSort);
    if (!bPierwsza)
        CloseVatGroup();

    UstawPola(m_pDok->GetRecordsetPtr(kNaglowek), {{L"fwn_WartUsNetto", &m_vUsNetto},
                                                    {L"fwn_WartUsBrutto", &m_vUsBrutto},
                                                    {L"fwn_WartTwNetto", &m_vTwNetto},
                                                    {L"fwn_WartTwBrutto", &m_vTwBrutto},
                                                    {L"fwn_WartOpZwr", &m_vOpZwr},
                                                    {L"fwn_WartOpWyd", &m_vOpWyd}});
    if (m_bVatAuto)
        UstawPola(m_pDok->GetRecordsetPtr(kNaglowek), {{L"fwn_WartNetto", &m_vSumaNetto},
                                                        {L"fwn_WartVat", &m_vSumaVat},
                                                        {L"fwn_WartBrutto", &m_vSumaBrutto}});
    else
        SumVatTable();
}

void CCalcFaktWewn::CloseVatGroup()
{
    if (m_vGrupaVatId.vt == VT_NULL || m_vGrupaVatId.vt == VT_EMPTY)
        return;
    const _variant_t vVat = CyVariantMulRoundDiv(m_vGrupaNetto, m_vGrupaVatProc, CyHundred(), 2);
    m_vGrupaBrutto = CyVariantAdd(m_vGrupaNetto, vVat);
    CyVariantRound(m_vGrupaNetto, 2);
    m_vGrupaVat = CyVariantVur(m_vGrupaBrutto, m_vGrupaNetto);
    if (m_bVatAuto) {
        AddVatRow(m_vGrupaVatId);
        _RecordsetPtr spVat = m_pDok->GetRecordsetPtr(kVat);
        UstawPola(spVat, {{L"fwv_WartNetto", &m_vGrupaNetto},
                          {L"fwv_WartVat", &m_vGrupaVat},
                          {L"fwv_WartBrutto", &m_vGrupaBrutto}});
        spVat->Update();
    }
    m_vSumaNetto = CyVariantAdd(m_vSumaNetto, m_vGrupaNetto);
    m_vSumaVat = CyVariantAdd(m_vSumaVat, m_vGrupaVat);
    m_vSumaBrutto = CyVariantAdd(m_vSumaBrutto, m_vGrupaBrutto);
}

void CCalcFaktWewn::AddVatRow(const _variant_t& vVatId)
{
    HRESULT hr = m_pDok->AddDataSetRow(kVat);
    if (FAILED(hr))
        _com_issue_error(hr);
    _RecordsetPtr spVat = m_pDok->GetRecordsetPtr(kVat);
    try {
        SetVatRate(vVatId);
        spVat->Update();
    } catch (const _com_error&) {
        // The pending row goes; the error that stopped it is the one reported.
        try {
            spVat->CancelUpdate();
        } catch (const _com_error&) {
        }
        throw;
    }
}
