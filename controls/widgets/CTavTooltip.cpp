#include "controls/widgets/CTavTooltip.h"

#include <string>

#include "controls/base/CRtInstance.h"
#include "controls/dialogs/CHookSupp.h"
#include "controls/drawing/VnxLibrary.h"
#include "controls/tools/VnxState.h"
#include "platform/afx/CWnd.h"
#include "platform/base/CodePage.h"
#include "platform/com/ComError.h"
#include "platform/win/CommCtrl.h"
#include "platform/win/Resource.h"

namespace {

TTTOOLINFOW Info(HWND hWnd, UINT_PTR id, UINT flags)
{
    TTTOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V1_SIZE;
    ti.uFlags = flags;
    ti.hwnd = hWnd;
    ti.uId = id;
    return ti;
}

LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam)
{
    HWND hTip = CTavTooltip::GetToolTip();
    return hTip ? SendMessageW(hTip, msg, wParam, lParam) : 0;
}

// Tools go only on windows inside the program's frame; without a program
// every window may have them.
bool MayAddTool(HWND hWnd)
{
    IFlgInstancePtr spInstance = CRtInstance::GetInstanceNoAssert();
    if (!spInstance)
        return true;
    IFlgFrame* pFrame = nullptr;
    if (FAILED(spInstance->GetFrame(&pFrame)))
        return false;
    if (!pFrame)
        _com_issue_error(E_POINTER);
    IFlgFramePtr spFrame(pFrame, false);
    HWND hFrame = nullptr;
    if (FAILED(spFrame->GetWindow(&hFrame)) || !hWnd)
        return false;
    for (HWND h = hWnd; h; h = GetParent(h))
        if (h == hFrame)
            return true;
    return false;
}

HWND ThreadMainWindow()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain ? pMain->GetSafeHwnd() : nullptr;
}

// The owner given to CreateToolTip, which string-resource tools name as their window.
HWND TooltipOwner()
{
    HWND hTip = CTavTooltip::GetToolTip();
    return hTip ? GetWindow(hTip, GW_OWNER) : nullptr;
}

BOOL Add(HWND hWnd, TTTOOLINFOW& ti)
{
    if (!MayAddTool(hWnd))
        return FALSE;
    CTavTooltip::CreateToolTip(ThreadMainWindow());
    if (!ti.hwnd)
        ti.hwnd = TooltipOwner();
    const BOOL added = static_cast<BOOL>(Send(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)));
    CTavTooltip::MakeTopmost();
    return added;
}

// The module that holds the string, the current resource module first.
HINSTANCE StringModule(UINT nId)
{
    wchar_t* p = nullptr;
    HINSTANCE current = AfxGetResourceHandle();
    if (LoadStringW(current, nId, reinterpret_cast<LPWSTR>(&p), 0) > 0)
        return current;
    if (LoadStringW(varnex::LibraryInstance(), nId, reinterpret_cast<LPWSTR>(&p), 0) > 0)
        return varnex::LibraryInstance();
    return current;
}

} // namespace

HWND CTavTooltip::GetToolTip()
{
    VNX_THREAD_STATE* state = VnxGetThreadState();
    return state && state->m_hToolTipWnd && IsWindow(state->m_hToolTipWnd) ? state->m_hToolTipWnd : nullptr;
}

void CTavTooltip::CreateToolTip(HWND hOwner)
{
    VNX_THREAD_STATE* state = VnxGetThreadState();
    if (CHookSupp::m_nHookGuard > 0 || !state || GetToolTip())
        return;
    state->m_hToolTipWnd = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hOwner, nullptr,
                                           varnex::LibraryInstance(), nullptr);
    if (!state->m_hToolTipWnd)
        return;
    SetWindowPos(state->m_hToolTipWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(state->m_hToolTipWnd, TTM_SETMAXTIPWIDTH, 0, 300);
    SendMessageW(state->m_hToolTipWnd, TTM_SETDELAYTIME, TTDT_AUTOPOP, 10000);
}

BOOL CTavTooltip::AddTool(HWND hCtrl, UINT nFlags) { return AddTool(hCtrl, static_cast<UINT>(GetDlgCtrlID(hCtrl)), nFlags); }

BOOL CTavTooltip::AddTool(HWND hCtrl, UINT nStringId, UINT nFlags)
{
    TTTOOLINFOW ti = Info(nullptr, reinterpret_cast<UINT_PTR>(hCtrl), nFlags | TTF_IDISHWND | TTF_SUBCLASS);
    ti.hinst = StringModule(nStringId);
    ti.lpszText = MAKEINTRESOURCEW(nStringId);
    return Add(hCtrl, ti);
}

BOOL CTavTooltip::AddTool(HWND hCtrl, const char* pszText, UINT nFlags)
{
    std::wstring text = tqx::Utf8ToWide(pszText ? pszText : "");
    TTTOOLINFOW ti = Info(hCtrl, reinterpret_cast<UINT_PTR>(hCtrl), nFlags | TTF_IDISHWND | TTF_SUBCLASS);
    ti.lpszText = text.data();
    return Add(hCtrl, ti);
}

BOOL CTavTooltip::AddTool(HWND hWnd, const RECT& rect, UINT nToolId, const char* pszText, UINT nFlags)
{
    std::wstring text = tqx::Utf8ToWide(pszText ? pszText : "");
    TTTOOLINFOW ti = Info(hWnd, nToolId, nFlags | TTF_SUBCLASS);
    ti.rect = rect;
    ti.lpszText = text.data();
    return Add(hWnd, ti);
}

void CTavTooltip::NewToolRect(HWND hWnd, UINT nToolId, const RECT& rect)
{
    TTTOOLINFOW ti = Info(hWnd, nToolId, 0);
    ti.rect = rect;
    Send(TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CTavTooltip::DelTool(HWND hCtrl)
{
    TTTOOLINFOW ti = Info(TooltipOwner(), reinterpret_cast<UINT_PTR>(hCtrl), 0);
    Send(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CTavTooltip::DelTool(HWND hWnd, UINT nToolId)
{
    TTTOOLINFOW ti = Info(hWnd, nToolId, 0);
    Send(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CTavTooltip::UpdateTipText(HWND hWnd, UINT nToolId, const char* pszText)
{
    std::wstring text = tqx::Utf8ToWide(pszText ? pszText : "");
    TTTOOLINFOW ti = Info(hWnd, nToolId, 0);
    ti.hinst = varnex::LibraryInstance();
    ti.lpszText = text.data();
    Send(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CTavTooltip::Activate(BOOL bActivate) { Send(TTM_ACTIVATE, static_cast<WPARAM>(bActivate), 0); }
void CTavTooltip::Pop() { Send(TTM_POP, 0, 0); }

void CTavTooltip::Update()
{
    HWND hTip = GetToolTip();
    if (hTip && IsWindowVisible(hTip))
        SendMessageW(hTip, TTM_UPDATE, 0, 0);
}

void CTavTooltip::TrackActivate(HWND hWnd, UINT nToolId, BOOL bActivate)
{
    TTTOOLINFOW ti = Info(hWnd, nToolId, 0);
    Send(TTM_TRACKACTIVATE, static_cast<WPARAM>(bActivate), reinterpret_cast<LPARAM>(&ti));
}

void CTavTooltip::TrackPosition(int x, int y) { Send(TTM_TRACKPOSITION, 0, MAKELPARAM(x, y)); }

void CTavTooltip::MakeTopmost()
{
    if (HWND hTip = GetToolTip())
        SetWindowPos(hTip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
