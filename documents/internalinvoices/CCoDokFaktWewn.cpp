// The internal-invoice document object as its engine sees it (see
// CCoDokFaktWewn.h).
#include "documents/internalinvoices/CCoDokFaktWewn.h"

#include "documents/foundation/CyVariant.h"
#include "documents/internalinvoices/CFaktWewnQueriesAdo.h"

CCoDokFaktWewn::CCoDokFaktWewn() : m_vKurs(CyOne()), m_vLiczbaJednostek(1) {}

CCoDokFaktWewn::~CCoDokFaktWewn() = default;

CFaktWewnQueries& CCoDokFaktWewn::Queries()
{
    m_spQueries = std::make_unique<CFaktWewnQueriesAdo>(GetConnection());
    return *m_spQueries;
}

_variant_t& CCoDokFaktWewn::GetKindParam(_variant_t& vOut, const wchar_t* pszColumn)
{
    const DWORD nType = (static_cast<DWORD>(m_nKindHigh) << 16) | m_nKindLow;
    vOut = GetParamValue(nType, pszColumn);
    return vOut;
}

bool CCoDokFaktWewn::HasMessage() const
{
    return !m_strMessageText.IsEmpty();
}

void CCoDokFaktWewn::SetPositionLp(const _variant_t& vLp)
{
    GetRecordsetPtr(1)->GetFields()->GetItem(L"fwp_Lp")->PutValue(vLp);
}

void CCoDokFaktWewn::SetCurrency(const _variant_t& vWaluta, const _variant_t& vKurs,
                                 const _variant_t& vLiczbaJednostek)
{
    m_vWaluta = vWaluta;
    m_vKurs = vKurs;
    m_vLiczbaJednostek = vLiczbaJednostek;
}

void CCoDokFaktWewn::SetMessage(const CStringW& strTitle, const CStringW& strText)
{
    m_strMessageTitle = strTitle;
    m_strMessageText = strText;
}

void CCoDokFaktWewn::SetKindParamCodes(WORD nHigh, WORD nLow)
{
    m_nKindHigh = nHigh;
    m_nKindLow = nLow;
}
