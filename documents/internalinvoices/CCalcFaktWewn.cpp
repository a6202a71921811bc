// The internal-invoice engine: its one instance, binding, and the small
// operations on a document (see CCalcFaktWewn.h).
#include "documents/internalinvoices/CCalcFaktWewn.h"

#include "documents/internalinvoices/FaktWewnPola.h"

using namespace faktwewn;

CCalcFaktWewn::CCalcFaktWewn() : m_bVatAuto(FALSE), m_pDok(nullptr), m_nKursStatus(0) {}

CCalcFaktWewn::~CCalcFaktWewn() = default;

CCalcFaktWewn* CCalcFaktWewn::GetInstance(CCoDokFaktWewn* pDok)
{
    static CCalcFaktWewn s_engine;
    s_engine.Bind(pDok);
    return &s_engine;
}

void CCalcFaktWewn::BindAndSetQuantity(CCoDokFaktWewn* pDok, const _variant_t& vIlosc)
{
    Bind(pDok);
    SetQuantity(vIlosc);
}

int CCalcFaktWewn::IsPositionFixed(CCoDokFaktWewn* pDok)
{
    try {
        if (!pDok)
            return 1;
        LONG nTyp = 0, nPodtyp = 0;
        HRESULT hr = pDok->GetTypPodtyp(&nTyp, &nPodtyp);
        if (FAILED(hr))
            return 1;
        if (nTyp == 57 && nPodtyp == 0)
            return 1;
        _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
        return (spPoz->GetadoEOF() || spPoz->GetBOF()) ? 1 : 0;
    } catch (const _com_error&) {
        return 1;
    }
}

void CCalcFaktWewn::DeletePosition(CCoDokFaktWewn* pDok)
{
    _RecordsetPtr spPoz = pDok->GetRecordsetPtr(kPozycje);
    spPoz->Delete(adAffectCurrent);
    // The last position gone leaves nothing to move to.
    if (!Pusty(spPoz) && spPoz->GetRecordCount() != 0)
        spPoz->MoveFirst();
}

void CCalcFaktWewn::SetWarehouse(CCoDokFaktWewn* pDok, const _variant_t& vMagId)
{
    UstawPole(pDok->GetRecordsetPtr(kNaglowek), L"fwn_MagId", vMagId);
}

LONG CCalcFaktWewn::GetVatTyp(CCoDokFaktWewn* pDok)
{
    // A header without a VAT way (NULL) matches none of the three ways.
    const _variant_t vTyp = Pole(pDok->GetRecordsetPtr(kNaglowek), L"fwn_VatTyp");
    if (vTyp.vt == VT_NULL || vTyp.vt == VT_EMPTY)
        return -1;
    return JakoLong(vTyp);
}
