// CWnd: handle maps, creation with the subclassing hook, message dispatch,
// reflection and the common members.
#include "platform/afx/CWnd.h"

#include "platform/afx/AfxHandleMap.h"
#include "platform/afx/AfxModuleState.h"
#include "platform/afx/CCmdUI.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CDataExchange.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/CGdiObject.h"
#include "platform/afx/CMenu.h"
#include "platform/afx/CWinApp.h"
#include "platform/base/Sync.h"
#include "platform/win/Headless.h"
#include "platform/win/WinControls.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace tqx::afx {

ThreadState& GetThreadState()
{
    // Temporary objects of the thread die with it; permanent ones belong to their owners.
    struct Holder {
        ThreadState state;
        ~Holder()
        {
            state.windows.DeleteTemp([](CWnd* p) { p->m_hWnd = nullptr; });
        }
    };
    thread_local Holder holder;
    return holder.state;
}

} // namespace tqx::afx

using tqx::afx::GetThreadState;

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr), m_hWndOwner(nullptr), m_nModalResult(0), m_nFlags(0) {}

CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd), m_pfnSuper(nullptr), m_hWndOwner(nullptr), m_nModalResult(0), m_nFlags(0) {}

CWnd::~CWnd()
{
    // A window still attached goes with its object, as in MFC.
    if ((m_nFlags & WF_ATTACHED) && m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        if (::IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        if (m_hWnd)
            Detach();
    }
}

// ---- handle maps -------------------------------------------------------------------

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return GetThreadState().windows.FromHandle(hWnd, [](HWND h) {
        CWnd* p = new CWnd;
        p->m_hWnd = h;
        p->m_nFlags |= WF_TEMPORARY;
        return p;
    });
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return hWnd ? GetThreadState().windows.LookupPermanent(hWnd) : nullptr; }

void CWnd::DeleteTempMap()
{
    GetThreadState().windows.DeleteTemp([](CWnd* p) { p->m_hWnd = nullptr; });
}

BOOL CWnd::Attach(HWND hWndNew)
{
    // Only a live window can be attached; anything else is refused, not trusted.
    if (!hWndNew || m_hWnd || !::IsWindow(hWndNew))
        return FALSE;
    if (FromHandlePermanent(hWndNew))
        return FALSE;
    GetThreadState().windows.SetPermanent(hWndNew, this);
    m_hWnd = hWndNew;
    m_nFlags |= WF_ATTACHED;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    if (h && (m_nFlags & WF_ATTACHED) && FromHandlePermanent(h) == this)
        GetThreadState().windows.RemoveHandle(h);
    m_nFlags &= ~WF_ATTACHED;
    m_hWnd = nullptr;
    return h;
}

CWnd* AfxMsgWndFromHandle(HWND hWnd) { return CWnd::FromHandle(hWnd); }

// ---- the window procedure -------------------------------------------------------------

WNDPROC AfxGetAfxWndProc() { return &AfxWndProc; }

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    auto& ts = GetThreadState();
    MSG saved = ts.lastSentMsg;
    ts.lastSentMsg.hwnd = hWnd;
    ts.lastSentMsg.message = nMsg;
    ts.lastSentMsg.wParam = wParam;
    ts.lastSentMsg.lParam = lParam;
    LRESULT result = 0;
    try {
        result = pWnd->WindowProc(nMsg, wParam, lParam);
    } catch (CException* e) {
        // An exception must not cross the window manager: report it and go on,
        // refusing a window whose creation failed.
        e->ReportError();
        e->Delete();
        result = (nMsg == WM_CREATE) ? -1 : 0;
    }
    ts.lastSentMsg = saved;
    return result;
}

LRESULT AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd)
        return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

namespace {

LRESULT AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    auto& ts = GetThreadState();
    if (code == HCBT_CREATEWND && ts.pWndInit) {
        CWnd* pWndInit = ts.pWndInit;
        ts.pWndInit = nullptr;
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        if (pWndInit->Attach(hWnd)) {
            pWndInit->PreSubclassWindow();
            WNDPROC* pOld = pWndInit->GetSuperWndProcAddr();
            auto old = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
            if (old != &AfxWndProc)
                *pOld = old;
        }
    }
    return ::CallNextHookEx(ts.hHookCbt, code, wParam, lParam);
}

} // namespace

void AfxHookWindowCreate(CWnd* pWnd)
{
    auto& ts = GetThreadState();
    if (!ts.hHookCbt)
        ts.hHookCbt = ::SetWindowsHookExW(WH_CBT, &AfxCbtFilterHook, nullptr, ::GetCurrentThreadId());
    ts.pWndInit = pWnd;
}

BOOL AfxUnhookWindowCreate()
{
    auto& ts = GetThreadState();
    if (ts.pWndInit) {
        ts.pWndInit = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL AfxRegisterClass(WNDCLASSW* lpWndClass)
{
    WNDCLASSW existing{};
    if (::GetClassInfoW(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing))
        return TRUE;
    return ::RegisterClassW(lpWndClass) != 0;
}

LPCWSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // One name per combination, kept for the life of the process.
    static thread_local std::vector<std::unique_ptr<std::wstring>> names;
    wchar_t buf[128];
    swprintf(buf, 128, L"Afx:%x:%llx:%llx:%llx", nClassStyle, (unsigned long long)(uintptr_t)hCursor,
             (unsigned long long)(uintptr_t)hbrBackground, (unsigned long long)(uintptr_t)hIcon);
    for (auto& n : names)
        if (*n == buf)
            return n->c_str();
    WNDCLASSW wc{};
    wc.style = nClassStyle;
    wc.lpfnWndProc = &::DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    names.push_back(std::make_unique<std::wstring>(buf));
    wc.lpszClassName = names.back()->c_str();
    if (!AfxRegisterClass(&wc)) {
        names.pop_back();
        return nullptr;
    }
    return names.back()->c_str();
}

// ---- creation ----------------------------------------------------------------------

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass) {
        static const wchar_t* const cls = AfxRegisterWndClass(CS_DBLCLKS);
        cs.lpszClass = cls;
    }
    return TRUE;
}

BOOL CWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext*)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, nullptr);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    AfxUnhookWindowCreate();
    if (!hWnd) {
        // A refused creation (OnCreate returned -1) has already detached us through WM_NCDESTROY.
        if (m_hWnd && !::IsWindow(m_hWnd))
            Detach();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    HWND h = m_hWnd;
    // A permanent object is detached by WM_NCDESTROY and may even be deleted
    // by PostNcDestroy: it must not be touched after the call.
    bool permanent = FromHandlePermanent(h) == this;
    BOOL result = ::DestroyWindow(h);
    if (!permanent && m_hWnd == h && !::IsWindow(h))
        m_hWnd = nullptr;
    return result;
}

void CWnd::PostNcDestroy() {}

// ---- subclassing ------------------------------------------------------------------

void CWnd::PreSubclassWindow() {}

WNDPROC* CWnd::GetSuperWndProcAddr() { return &m_pfnSuper; }

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!hWnd || !::IsWindow(hWnd) || !Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    auto old = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (old != &AfxWndProc)
        *lplpfn = old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!pParent)
        return FALSE;
    HWND hWndControl = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    if (!hWndControl)
        return FALSE;
    return SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd)
        return nullptr;
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    if (*lplpfn) {
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*lplpfn));
        *lplpfn = nullptr;
    }
    return Detach();
}

// ---- message processing -------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_COMPAREITEM()
    ON_WM_DELETEITEM()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    if (lplpfn && *lplpfn)
        return ::CallWindowProcW(*lplpfn, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& m = GetThreadState().lastSentMsg;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

const MSG* CWnd::GetCurrentMessage() { return &GetThreadState().lastSentMsg; }

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        if (pResult)
            *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        if (pNMHDR && pNMHDR->hwndFrom && OnNotify(wParam, lParam, &lResult)) {
            if (pResult)
                *pResult = lResult;
            return TRUE;
        }
        return FALSE;
    }

    // Every WM_CTLCOLOR* message goes to the one entry ON_WM_CTLCOLOR makes.
    UINT key = message;
    UINT nCtlColor = 0;
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        key = WM_CTLCOLORMSGBOX;
        nCtlColor = message - WM_CTLCOLORMSGBOX;
    } else if (message >= WM_REFLECT_BASE + WM_CTLCOLORMSGBOX && message <= WM_REFLECT_BASE + WM_CTLCOLORSTATIC) {
        key = WM_REFLECT_BASE + WM_CTLCOLORMSGBOX;
        nCtlColor = message - WM_REFLECT_BASE - WM_CTLCOLORMSGBOX;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), key);
    if (!e)
        return FALSE;
    AFX_MSGCALL call{message, wParam, lParam, nCtlColor, 0, nullptr, &lResult};
    if (!e->pfn(this, call))
        return FALSE;
    if (pResult)
        *pResult = lResult;
    return TRUE;
}

namespace {

// Asks the update handlers whether a command from a menu or an accelerator is enabled.
class CTestCmdUI : public CCmdUI {
public:
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCWSTR) override {}
};

} // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);

    if (!hWndCtrl) {
        // From a menu or an accelerator: a command its update handler disables is dropped.
        if (nID == 0)
            return FALSE;
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else {
        // A control notification goes to the control's own object first.
        if (ReflectLastMsg(hWndCtrl))
            return TRUE;
        if (nID == 0)
            return FALSE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    HWND hWndCtrl = pNMHDR->hwndFrom;
    UINT nID = static_cast<UINT>(pNMHDR->idFrom);
    int nCode = static_cast<int>(pNMHDR->code);
    if (ReflectLastMsg(hWndCtrl, pResult))
        return TRUE;
    AFX_NOTIFY notify{pResult, pNMHDR};
    return OnCmdMsg(nID, MAKELONG(nCode, WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL tqx::afx::RouteCommandToOwner(CWnd* pWnd, UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if ((nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI) || !IS_COMMAND_ID(nID) || nID >= 0xF000)
        return FALSE;
    if (CWnd* pOwner = pWnd->GetParent())
        if (pOwner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    if (CWinApp* pApp = AfxGetApp())
        return pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return FALSE;
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* pWnd = FromHandlePermanent(hWndChild);
    if (!pWnd)
        return FALSE;
    return pWnd->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    const MSG& m = GetThreadState().lastSentMsg;
    return OnChildNotify(m.message, m.wParam, m.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_COMMAND: {
        int nCode = HIWORD(wParam);
        if (CWnd::OnCmdMsg(0, MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr)) {
            if (pResult)
                *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    case WM_NOTIFY: {
        auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        LRESULT dummy = 0;
        AFX_NOTIFY notify{pResult ? pResult : &dummy, pNMHDR};
        return CWnd::OnCmdMsg(0, MAKELONG(static_cast<int>(pNMHDR->code), WM_REFLECT_BASE + WM_NOTIFY), &notify, nullptr);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_PARENTNOTIFY:
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            LRESULT brush = 0;
            if (CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, &brush) && brush) {
                if (pResult)
                    *pResult = brush;
                return TRUE;
            }
        }
        return FALSE;
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        if (CWnd* pWnd = FromHandlePermanent(hWnd))
            if (pWnd->PreTranslateMessage(pMsg))
                return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (HWND h = ::GetTopWindow(m_hWnd); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (bOnlyPerm) {
            if (CWnd* p = FromHandlePermanent(h))
                AfxCallWndProc(p, h, message, wParam, lParam);
        } else {
            ::SendMessageW(h, message, wParam, lParam);
        }
        if (bDeep && ::GetTopWindow(h)) {
            CWnd tmp(h);
            tmp.SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
            tmp.m_hWnd = nullptr;
        }
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessageW(m_hWnd, nID, message, wParam, lParam);
}

// ---- modal loop ---------------------------------------------------------------------

namespace {

// While a CWnd modal loop runs, messages taken from the queue are offered to
// PreTranslateMessage (the window's chain up to the modal window) and, for
// dialogs, to the dialog manager, exactly as the program's own loop does.
thread_local std::vector<CWnd*> t_modalWindows;
thread_local HHOOK t_getMessageHook = nullptr;

LRESULT AfxGetMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0 && wParam == PM_REMOVE && !t_modalWindows.empty()) {
        MSG* pMsg = reinterpret_cast<MSG*>(lParam);
        CWnd* pModal = t_modalWindows.back();
        if (pMsg->message != WM_NULL && pMsg->hwnd && pModal->m_hWnd &&
            (pMsg->hwnd == pModal->m_hWnd || ::IsChild(pModal->m_hWnd, pMsg->hwnd))) {
            if (CWnd::WalkPreTranslateTree(pModal->m_hWnd, pMsg))
                pMsg->message = WM_NULL;
        }
    }
    return ::CallNextHookEx(t_getMessageHook, code, wParam, lParam);
}

} // namespace

void tqx::afx::PushModalWindow(CWnd* pWnd)
{
    if (!t_getMessageHook)
        t_getMessageHook = ::SetWindowsHookExW(WH_GETMESSAGE, &AfxGetMessageHook, nullptr, ::GetCurrentThreadId());
    t_modalWindows.push_back(pWnd);
}

void tqx::afx::PopModalWindow()
{
    if (!t_modalWindows.empty())
        t_modalWindows.pop_back();
    if (t_modalWindows.empty() && t_getMessageHook) {
        ::UnhookWindowsHookEx(t_getMessageHook);
        t_getMessageHook = nullptr;
    }
}

int CWnd::RunModalLoop(DWORD)
{
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    tqx::afx::PushModalWindow(this);
    if (!(GetStyle() & WS_VISIBLE))
        ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    HWND hWnd = m_hWnd;
    bool ended = tqx::win::RunModalLoop(hWnd, [this] { return !ContinueModal(); });
    tqx::afx::PopModalWindow();
    // A loop nobody answers (a non-interactive run) counts as cancelled.
    if (!ended && ContinueModal())
        m_nModalResult = IDCANCEL;
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    return m_nModalResult;
}

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    m_nFlags &= ~WF_CONTINUEMODAL;
}

// ---- data exchange ------------------------------------------------------------------

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        // The failing exchange has told the user and focused the field.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// ---- tree -------------------------------------------------------------------------------

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* pWndNewParent) { return FromHandle(::SetParent(m_hWnd, pWndNewParent->GetSafeHwnd())); }

CWnd* CWnd::GetOwner() const
{
    if (m_hWndOwner)
        return FromHandle(m_hWndOwner);
    return GetParent();
}

CWnd* CWnd::GetTopLevelParent() const
{
    if (!m_hWnd)
        return nullptr;
    HWND h = m_hWnd;
    HWND parent;
    while ((::GetWindowLongW(h, GWL_STYLE) & WS_CHILD) && (parent = ::GetParent(h)) != nullptr)
        h = parent;
    return FromHandle(h);
}

CWnd* CWnd::GetTopLevelOwner() const
{
    if (!m_hWnd)
        return nullptr;
    HWND h = m_hWnd, owner;
    while ((owner = ::GetParent(h)) != nullptr)
        h = owner;
    return FromHandle(h);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    if (!m_hWnd)
        return nullptr;
    for (CWnd* p = GetParent(); p; p = p->GetParent())
        if (p->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(p);
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if (!m_hWnd)
        return nullptr;
    CFrameWnd* pFrame = IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? const_cast<CFrameWnd*>(static_cast<const CFrameWnd*>(this))
                                                           : GetParentFrame();
    while (pFrame) {
        CFrameWnd* pNext = pFrame->GetParentFrame();
        if (!pNext)
            break;
        pFrame = pNext;
    }
    return pFrame;
}

CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
CWnd* CWnd::GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
void CWnd::GetDlgItem(int nID, HWND* phWnd) const { *phWnd = ::GetDlgItem(m_hWnd, nID); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
int CWnd::SetDlgCtrlID(int nID) { return ::SetDlgCtrlID(m_hWnd, nID); }
BOOL CWnd::IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, pWnd->GetSafeHwnd()); }
CWnd* CWnd::GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* CWnd::GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
}
CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
}
CWnd* CWnd::ChildWindowFromPoint(POINT point) const { return FromHandle(::ChildWindowFromPoint(m_hWnd, point)); }

// ---- state ---------------------------------------------------------------------------------

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE)); }

namespace {
BOOL ModifyStyleImpl(HWND hWnd, int nStyleOffset, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(hWnd, nStyleOffset));
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongW(hWnd, nStyleOffset, static_cast<LONG>(dwNewStyle));
    if (nFlags != 0)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}
} // namespace

BOOL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleImpl(hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}
BOOL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleImpl(hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) { return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags); }
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }

// ---- text ------------------------------------------------------------------------------------

void CWnd::SetWindowText(LPCWSTR lpszString) { ::SetWindowTextW(m_hWnd, lpszString); }
int CWnd::GetWindowText(LPWSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowTextW(m_hWnd, lpszStringBuf, nMaxCount);
}
void CWnd::GetWindowText(CString& rString) const
{
    int n = ::GetWindowTextLengthW(m_hWnd);
    std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
    int got = ::GetWindowTextW(m_hWnd, buf.data(), n + 1);
    rString = CString(buf.c_str(), got > 0 ? got : 0);
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
void CWnd::SetDlgItemText(int nID, LPCWSTR lpszString) { ::SetDlgItemTextW(m_hWnd, nID, lpszString); }
int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    HWND h = ::GetDlgItem(m_hWnd, nID);
    if (!h)
        return 0;
    CWnd tmp(h);
    tmp.GetWindowText(rString);
    tmp.m_hWnd = nullptr;
    return rString.GetLength();
}
int CWnd::GetDlgItemText(int nID, LPWSTR lpStr, int nMaxCount) const
{
    return static_cast<int>(::GetDlgItemTextW(m_hWnd, nID, lpStr, nMaxCount));
}
void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}
void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id))
            return id;
    return 0;
}
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), bRedraw);
}
CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}

// ---- geometry ----------------------------------------------------------------------------------

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), lpPoint, nCount);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    // Over the owner (or the alternate owner), else over the work area; kept inside the work area.
    DWORD style = GetStyle();
    HWND hWndCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : nullptr;
    if (!hWndCenter)
        hWndCenter = (style & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    CRect rcDlg;
    GetWindowRect(&rcDlg);
    CRect rcArea;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcArea, 0);
    CRect rcCenter = rcArea;
    if (hWndCenter && ::IsWindowVisible(hWndCenter) && !::IsIconic(hWndCenter))
        ::GetWindowRect(hWndCenter, &rcCenter);
    if (style & WS_CHILD) {
        HWND hParent = ::GetParent(m_hWnd);
        ::GetClientRect(hParent, &rcArea);
        if (hWndCenter == hParent)
            rcCenter = rcArea;
        else
            ::MapWindowPoints(nullptr, hParent, reinterpret_cast<LPPOINT>(&rcCenter), 2);
    }
    int xLeft = (rcCenter.left + rcCenter.right) / 2 - rcDlg.Width() / 2;
    int yTop = (rcCenter.top + rcCenter.bottom) / 2 - rcDlg.Height() / 2;
    if (xLeft + rcDlg.Width() > rcArea.right)
        xLeft = rcArea.right - rcDlg.Width();
    if (xLeft < rcArea.left)
        xLeft = rcArea.left;
    if (yTop + rcDlg.Height() > rcArea.bottom)
        yTop = rcArea.bottom - rcDlg.Height();
    if (yTop < rcArea.top)
        yTop = rcArea.top;
    SetWindowPos(nullptr, xLeft, yTop, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::BringWindowToTop() { return ::BringWindowToTop(m_hWnd); }

// ---- focus, painting, timers ------------------------------------------------------------------

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hrgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags);
}
void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessageW(m_hWnd, WM_SETREDRAW, bRedraw, 0); }
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc()); }
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

// ---- menus, message boxes -------------------------------------------------------------------------

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu ? pMenu->GetSafeHmenu() : nullptr); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }

int CWnd::MessageBox(LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nType)
{
    if (!lpszCaption)
        lpszCaption = AfxGetAppName();
    if (!lpszCaption)
        lpszCaption = L"";
    return ::MessageBoxW(m_hWnd, lpszText, lpszCaption, nType);
}

CWnd* AfxGetMainWnd()
{
    if (CWinThread* pThread = AfxGetThread())
        if (pThread->m_pMainWnd)
            return pThread->m_pMainWnd;
    if (CWinApp* app = AfxGetApp())
        return app->m_pMainWnd;
    return nullptr;
}

int AfxMessageBox(LPCWSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(lpszText, nType, nIDHelp);
    CWnd* pMain = AfxGetMainWnd();
    HWND owner = pMain ? pMain->GetSafeHwnd() : nullptr;
    return ::MessageBoxW(owner, lpszText, AfxGetAppName() ? AfxGetAppName() : L"", nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    if (!text.LoadString(nIDPrompt))
        text.Format(L"%u", nIDPrompt);
    if (nIDHelp == static_cast<UINT>(-1))
        nIDHelp = nIDPrompt;
    return AfxMessageBox(text, nType, nIDHelp);
}

// ---- default handlers --------------------------------------------------------------------------------

#define TQX_DEFAULT_V(name, params) \
    void CWnd::name params { Default(); }
#define TQX_DEFAULT_R(type, name, params) \
    type CWnd::name params { return static_cast<type>(Default()); }

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
TQX_DEFAULT_V(OnDestroy, ())
TQX_DEFAULT_V(OnClose, ())
TQX_DEFAULT_V(OnPaint, ())
TQX_DEFAULT_V(OnNcPaint, ())
TQX_DEFAULT_V(OnSysColorChange, ())
TQX_DEFAULT_V(OnCancelMode, ())
TQX_DEFAULT_V(OnMouseLeave, ())
TQX_DEFAULT_R(UINT, OnGetDlgCode, ())
TQX_DEFAULT_R(BOOL, OnQueryEndSession, ())
TQX_DEFAULT_V(OnSize, (UINT, int, int))
TQX_DEFAULT_V(OnMove, (int, int))
TQX_DEFAULT_V(OnTimer, (UINT_PTR))
TQX_DEFAULT_V(OnEnable, (BOOL))
TQX_DEFAULT_V(OnSetFocus, (CWnd*))
TQX_DEFAULT_V(OnKillFocus, (CWnd*))
TQX_DEFAULT_V(OnKeyDown, (UINT, UINT, UINT))
TQX_DEFAULT_V(OnKeyUp, (UINT, UINT, UINT))
TQX_DEFAULT_V(OnChar, (UINT, UINT, UINT))
TQX_DEFAULT_V(OnSysKeyDown, (UINT, UINT, UINT))
TQX_DEFAULT_V(OnSysKeyUp, (UINT, UINT, UINT))
TQX_DEFAULT_V(OnSysChar, (UINT, UINT, UINT))
TQX_DEFAULT_V(OnLButtonDown, (UINT, CPoint))
TQX_DEFAULT_V(OnLButtonUp, (UINT, CPoint))
TQX_DEFAULT_V(OnLButtonDblClk, (UINT, CPoint))
TQX_DEFAULT_V(OnRButtonDown, (UINT, CPoint))
TQX_DEFAULT_V(OnRButtonUp, (UINT, CPoint))
TQX_DEFAULT_V(OnMouseMove, (UINT, CPoint))
TQX_DEFAULT_V(OnNcLButtonDown, (UINT, CPoint))
TQX_DEFAULT_V(OnNcLButtonUp, (UINT, CPoint))
TQX_DEFAULT_V(OnNcMouseMove, (UINT, CPoint))
TQX_DEFAULT_R(BOOL, OnMouseWheel, (UINT, short, CPoint))
TQX_DEFAULT_R(LRESULT, OnNcHitTest, (CPoint))
TQX_DEFAULT_R(BOOL, OnEraseBkgnd, (CDC*))
TQX_DEFAULT_V(OnShowWindow, (BOOL, UINT))
TQX_DEFAULT_V(OnSysCommand, (UINT, LPARAM))
TQX_DEFAULT_V(OnActivateApp, (BOOL, DWORD))
TQX_DEFAULT_V(OnNcCalcSize, (BOOL, NCCALCSIZE_PARAMS*))
TQX_DEFAULT_V(OnSizing, (UINT, LPRECT))
TQX_DEFAULT_V(OnGetMinMaxInfo, (MINMAXINFO*))
TQX_DEFAULT_V(OnWindowPosChanged, (WINDOWPOS*))
TQX_DEFAULT_V(OnWindowPosChanging, (WINDOWPOS*))
TQX_DEFAULT_R(BOOL, OnHelpInfo, (HELPINFO*))
TQX_DEFAULT_R(BOOL, OnSetCursor, (CWnd*, UINT, UINT))
TQX_DEFAULT_R(int, OnMouseActivate, (CWnd*, UINT, UINT))
TQX_DEFAULT_V(OnHScroll, (UINT, UINT, CScrollBar*))
TQX_DEFAULT_V(OnVScroll, (UINT, UINT, CScrollBar*))
TQX_DEFAULT_V(OnInitMenuPopup, (CMenu*, UINT, BOOL))
TQX_DEFAULT_R(LRESULT, OnMenuChar, (UINT, UINT, CMenu*))
TQX_DEFAULT_V(OnActivate, (UINT, CWnd*, BOOL))
TQX_DEFAULT_R(BOOL, OnCopyData, (CWnd*, COPYDATASTRUCT*))
TQX_DEFAULT_V(OnContextMenu, (CWnd*, CPoint))

void CWnd::OnNcDestroy()
{
    // Last message of the window: let the window procedure finish, then
    // detach the object and give it its last call.
    HWND h = m_hWnd;
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    Default();
    if (m_hWnd == h) {
        if (lplpfn && *lplpfn) {
            auto cur = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(h, GWLP_WNDPROC));
            if (cur == &AfxWndProc)
                ::SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*lplpfn));
        }
        Detach();
    }
    PostNcDestroy();
}

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (nIDCtl != 0 && lpDrawItemStruct && ReflectLastMsg(lpDrawItemStruct->hwndItem))
        return;
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (nIDCtl != 0 && lpMeasureItemStruct) {
        HWND hCtl = ::GetDlgItem(m_hWnd, nIDCtl);
        if (hCtl && ReflectLastMsg(hCtl))
            return;
    }
    Default();
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    LRESULT result = 0;
    if (lpCompareItemStruct && ReflectLastMsg(lpCompareItemStruct->hwndItem, &result))
        return static_cast<int>(result);
    return static_cast<int>(Default());
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    if (lpDeleteItemStruct && ReflectLastMsg(lpDeleteItemStruct->hwndItem))
        return;
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT result = 0;
    if (pWnd && pWnd->m_hWnd && ReflectLastMsg(pWnd->m_hWnd, &result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    CWnd wndTemp;
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        wndTemp.m_hWnd = hWndChild;
        state.m_nID = static_cast<UINT>(::GetDlgCtrlID(hWndChild));
        state.m_pOther = &wndTemp;
        // Plain push buttons without a handler stay as they are; the rest follow their handlers.
        BOOL disable = bDisableIfNoHndler;
        if (disable) {
            UINT code = static_cast<UINT>(::SendMessageW(hWndChild, WM_GETDLGCODE, 0, 0));
            if (code & DLGC_BUTTON) {
                DWORD type = static_cast<DWORD>(::GetWindowLongW(hWndChild, GWL_STYLE)) & 0x0F;
                if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON)
                    disable = FALSE;
            } else {
                disable = FALSE;
            }
        }
        state.DoUpdate(pTarget, disable);
    }
    wndTemp.m_hWnd = nullptr;
}

// ---- icons, bars, input ------------------------------------------------------------------------

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(::SendMessageW(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL,
                                                  reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return reinterpret_cast<HICON>(::SendMessageW(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0));
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL)
{
    CRect rest;
    if (lpRectClient)
        rest = *lpRectClient;
    else
        GetClientRect(&rest);
    if ((nFlag & ~reposNoPosLeftOver) == reposExtra && lpRectParam)
        rest.DeflateRect(lpRectParam);
    HWND hLeftOver = nullptr;
    for (HWND h = ::GetTopWindow(m_hWnd); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        UINT id = static_cast<UINT>(::GetDlgCtrlID(h));
        if (id == nIDLeftOver)
            hLeftOver = h;
        if (id < nIDFirst || id > nIDLast || !::IsWindowVisible(h))
            continue;
        CRect r;
        ::GetWindowRect(h, &r);
        wchar_t cls[64] = {};
        ::GetClassNameW(h, cls, 64);
        bool bottom = wcscmp(cls, L"msctls_statusbar32") == 0 || (::GetWindowLongW(h, GWL_STYLE) & 0x0003) == 0x0003;
        CRect place = bottom ? CRect(rest.left, rest.bottom - r.Height(), rest.right, rest.bottom)
                             : CRect(rest.left, rest.top, rest.right, rest.top + r.Height());
        if (bottom)
            rest.bottom -= r.Height();
        else
            rest.top += r.Height();
        if ((nFlag & ~reposNoPosLeftOver) != reposQuery)
            ::MoveWindow(h, place.left, place.top, place.Width(), place.Height(), TRUE);
    }
    if ((nFlag & ~reposNoPosLeftOver) == reposQuery) {
        if (lpRectParam)
            *lpRectParam = rest;
        return;
    }
    if (hLeftOver && !(nFlag & reposNoPosLeftOver))
        ::MoveWindow(hLeftOver, rest.left, rest.top, rest.Width(), rest.Height(), TRUE);
}

BOOL CWnd::PreTranslateInput(LPMSG lpMsg)
{
    bool input = (lpMsg->message >= WM_KEYFIRST && lpMsg->message <= WM_KEYLAST) ||
                 (lpMsg->message >= WM_MOUSEFIRST && lpMsg->message <= WM_MOUSELAST);
    if (!input || !m_hWnd)
        return FALSE;
    if (lpMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, lpMsg->hwnd))
        return FALSE;
    return ::IsDialogMessageW(m_hWnd, lpMsg);
}
