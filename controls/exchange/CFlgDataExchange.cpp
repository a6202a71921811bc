#include "controls/exchange/CFlgDataExchange.h"

#include "platform/base/CodePage.h"
#include "platform/afx/AfxModuleState.h"
#include "platform/win/Resource.h"

namespace {

CString Widen(const char* text) { return CString(tqx::Utf8ToWide(text ? text : "").c_str()); }

CStringA ResourceText(UINT nStringId)
{
    char buffer[1024] = {};
    if (LoadStringA(AfxGetResourceHandle(), nStringId, buffer, sizeof buffer) <= 0)
        return CStringA();
    return CStringA(buffer);
}

} // namespace

CFlgDataExchange::CFlgDataExchange(CObjErrorInfoArray* pErrors, HWND hDlg, const char* pszOwner, bool bFlag)
    : m_pErrors(pErrors), m_bFlag(bFlag), m_hDlg(hDlg), m_pszOwner(pszOwner)
{
}

int CFlgDataExchange::GetCount() const { return m_pErrors ? static_cast<int>(m_pErrors->GetSize()) : 0; }

HWND CFlgDataExchange::GetCtrl(int nId) const { return m_hDlg ? GetDlgItem(m_hDlg, nId) : nullptr; }

void CFlgDataExchange::AddError(UINT nId, const char* pszMessage, const char* pszCaption, UINT nIcon)
{
    if (!m_pErrors)
        return;
    FLG_OBJECT_ERROR_INFO info(static_cast<int>(nId), reinterpret_cast<UINT_PTR>(m_pszOwner),
                               Widen(pszMessage).GetString(), m_hDlg);
    if (pszCaption)
        info.strTitle = Widen(pszCaption);
    if (nIcon)
        info.nIcon = nIcon;
    m_pErrors->AddMerged(info);
}

void CFlgDataExchange::AddError(UINT nId, const char* pszMessage) { AddError(nId, pszMessage, nullptr, 0); }

void CFlgDataExchange::AddError(UINT nId, UINT nStringId) { AddError(nId, ResourceText(nStringId).GetString()); }

void CFlgDataExchange::AddError(HWND hCtrl, const char* pszMessage)
{
    AddError(static_cast<UINT>(GetWindowLongW(hCtrl, GWL_ID)), pszMessage);
}

void CFlgDataExchange::AddError(HWND hCtrl, const char* pszMessage, const char* pszCaption, UINT nIcon)
{
    AddError(static_cast<UINT>(GetWindowLongW(hCtrl, GWL_ID)), pszMessage, pszCaption, nIcon);
}

void CFlgDataExchange::AddError(HWND hCtrl, UINT nStringId)
{
    AddError(static_cast<UINT>(GetWindowLongW(hCtrl, GWL_ID)), nStringId);
}
