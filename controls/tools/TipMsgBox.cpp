#include "controls/tools/TipMsgBox.h"

#include <string>
#include <utility>
#include <vector>

#include "controls/base/CGetErrorInfo.h"
#include "controls/base/CRtInstance.h"
#include "controls/exchange/ListFill.h"
#include "controls/widgets/CBalloonHelp.h"
#include "controls/widgets/CInfoBtnImpl.h"
#include "platform/afx/AfxModuleState.h"
#include "platform/afx/CWnd.h"
#include "platform/win/Resource.h"

namespace {

// The interface of the host that lets the user switch navigation tips off.
const GUID kNavigationHost = {0xED22CEFF, 0xC8F2, 0x4714, {0x9A, 0xB0, 0x21, 0xB8, 0xBC, 0x1A, 0x39, 0x7A}};

struct NavigationTip {
    HRESULT code;
    const wchar_t* column;
};
const NavigationTip kNavigationTips[] = {
    {static_cast<HRESULT>(0x80041427), L"drp_DymekDodaj"}, {static_cast<HRESULT>(0x80041428), L"drp_DymekWczytaj"},
    {static_cast<HRESULT>(0x80041429), L"drp_DymekZapisz"}, {static_cast<HRESULT>(0x8004142A), L"drp_DymekUsun"},
    {static_cast<HRESULT>(0x8004142B), L"drp_DymekDrukuj"},
};

// The five navigation texts and their columns, made once.
const std::vector<std::pair<std::string, const wchar_t*>>& NavigationTexts()
{
    static const std::vector<std::pair<std::string, const wchar_t*>> texts = [] {
        std::vector<std::pair<std::string, const wchar_t*>> t;
        for (const NavigationTip& tip : kNavigationTips) {
            CGetErrorInfo info(tip.code, nullptr, GUID_NULL);
            const char* text = info;
            t.emplace_back(text ? text : "", tip.column);
        }
        return t;
    }();
    return texts;
}

// False when the program lets the user switch this tip off and the user did.
bool TipAllowed(const char* pszText)
{
    try {
        IFlgInstancePtr spInstance = CRtInstance::GetInstanceNoAssert();
        if (!spInstance || !pszText)
            return true;
        IUnknown* pHost = nullptr;
        if (FAILED(spInstance->QueryInterface(kNavigationHost, reinterpret_cast<void**>(&pHost))) || !pHost)
            return true;
        pHost->Release();
        for (const auto& [text, column] : NavigationTexts()) {
            if (text.empty() || text != pszText)
                continue;
            _ConnectionPtr conn = CRtInstance::GetConnection();
            _RecordsetPtr rs;
            if (FAILED(OpenRS(conn, rs, L"SELECT * FROM darn_Parametry", adOpenStatic, adLockReadOnly)))
                return true;
            if (rs->GetBOF() && rs->GetadoEOF())
                return true;
            const _variant_t v = rs->GetFields()->GetItem(_variant_t(column))->GetValue();
            return !(v.vt == VT_BOOL && v.boolVal == VARIANT_FALSE);
        }
    } catch (const _com_error&) {
        // A failing check lets the tip be shown.
    }
    return true;
}

HWND MainWindow()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain ? pMain->GetSafeHwnd() : nullptr;
}

CStringA ResourceText(UINT nId)
{
    char buffer[1024] = {};
    LoadStringA(AfxGetResourceHandle(), nId, buffer, sizeof buffer);
    return CStringA(buffer);
}

} // namespace

UINT TipIconForType(UINT nType)
{
    if ((nType & 0x30) == 0x30)
        return 32515;
    if (nType & 0x10)
        return 32513;
    return 32516;
}

void TipMsgBox(HWND hCtrl, const char* pszTitle, const char* pszText, UINT nType, const char* pszDetails)
{
    if (!TipAllowed(pszText))
        return;
    const UINT icon = TipIconForType(nType);
    if (!hCtrl || !IsWindow(hCtrl)) {
        HWND hMain = MainWindow();
        if (!hMain)
            return;
        hCtrl = GetDlgItem(hMain, 0xE900);
        if (!hCtrl)
            return;
    }
    CRect r;
    GetWindowRect(hCtrl, &r);
    r.DeflateRect(5, 5);
    const bool details = pszDetails && *pszDetails;
    CBalloonHelp::LaunchBalloon(CStringA(pszTitle ? pszTitle : ""), CStringA(pszText ? pszText : ""), r.TopLeft(),
                                nullptr, icon, details ? 776u : 3851u, hCtrl, CStringA(), 10000, 1, BQ_BOTTOMLEFT,
                                CStringA(details ? pszDetails : ""));
}

void TipMsgBox(HWND hCtrl, const char* pszTitle, UINT nTextId, UINT nType)
{
    TipMsgBox(hCtrl, pszTitle, ResourceText(nTextId).GetString(), nType, nullptr);
}

void TipMsgBox(POINT pt, const char* pszTitle, const char* pszText, UINT nType)
{
    if (!TipAllowed(pszText))
        return;
    HWND hMain = MainWindow();
    if (!hMain)
        return;
    CBalloonHelp::LaunchBalloon(CStringA(pszTitle ? pszTitle : ""), CStringA(pszText ? pszText : ""), CPoint(pt),
                                nullptr, TipIconForType(nType), 3851u, hMain, CStringA(), 10000, 1, BQ_BOTTOMLEFT,
                                CStringA());
}

void TipMsgBox(POINT pt, const char* pszTitle, UINT nTextId, UINT nType)
{
    TipMsgBox(pt, pszTitle, ResourceText(nTextId).GetString(), nType);
}

void ShowInfoIcon(HWND hCtrl, const char* pszTitle, const char* pszText, UINT nIconId, DWORD nKind, int bShowOnFocus,
                  int bHideOnKillFocus, int bBalloonNow)
{
    VNX_INFO_DATA data = {pszTitle, pszText, static_cast<WORD>(nIconId)};
    SendMessageW(hCtrl, VNX_WM_INFO_SETDATA, 0, reinterpret_cast<LPARAM>(&data));
    SendMessageW(hCtrl, VNX_WM_INFO_SETKIND, nKind, 0);
    SendMessageW(hCtrl, VNX_WM_INFO_SHOW, 1, static_cast<LPARAM>(bBalloonNow));
    SendMessageW(hCtrl, VNX_WM_INFO_FOCUSFLAGS, reinterpret_cast<WPARAM>(&bShowOnFocus),
                 reinterpret_cast<LPARAM>(&bHideOnKillFocus));
}

void HideInfoIcon(HWND hCtrl) { SendMessageW(hCtrl, VNX_WM_INFO_SHOW, 0, 0); }
