#include "controls/widgets/CTavDropWnd.h"

#include <algorithm>

#include "controls/drawing/BlendColors.h"
#include "controls/tools/DrawHelpers.h"
#include "platform/afx/CDC.h"
#include "platform/base/Sync.h"

IMPLEMENT_DYNAMIC(CTavDropWnd, CWnd)

BEGIN_MESSAGE_MAP(CTavDropWnd, CWnd)
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SIZE()
    ON_WM_DELETEITEM()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_COMPAREITEM()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_WM_SIZING()
    ON_WM_PAINT()
END_MESSAGE_MAP()

HHOOK CTavDropWnd::m_hOldKeyboardHook = nullptr;
HHOOK CTavDropWnd::m_hOldMouseHook = nullptr;
HHOOK CTavDropWnd::m_hOldCallWndHook = nullptr;
CTavDropWnd* CTavDropWnd::m_pLBox = nullptr;

CTavDropWnd::CTavDropWnd()
{
    NONCLIENTMETRICSW ncm{};
    ncm.cbSize = sizeof ncm;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
    m_nGripWidth = ncm.iScrollWidth;
    m_nGripHeight = ncm.iScrollHeight;
}

CTavDropWnd::~CTavDropWnd()
{
    if (m_pLBox == this)
        Unhook();
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

DWORD CTavDropWnd::GetDefaultStyle() { return WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER; }

BOOL CTavDropWnd::Create(HWND hOwner, DWORD, UINT nId)
{
    m_hOwnerWnd = hOwner;
    const CRect empty(0, 0, 0, 0);
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, AfxRegisterWndClass(CS_SAVEBITS), nullptr, GetDefaultStyle(),
                    empty, CWnd::GetDesktopWindow(), nId);
}

void CTavDropWnd::CalcControlRect(CRect& rect)
{
    HWND anchor = m_hPosWnd ? m_hPosWnd : m_hOwnerWnd;
    CRect a;
    ::GetWindowRect(anchor, &a);
    SIZE size = {m_nWidth ? m_nWidth : a.Width(), m_nHeight};
    rect = GetDropDownRect(anchor, a, size, true);
}

void CTavDropWnd::OnUpdateSize()
{
    CRect r;
    CalcControlRect(r);
    SetWindowPos(&wndTopMost, r.left, r.top, r.Width(), r.Height(), SWP_NOACTIVATE);
}

void CTavDropWnd::Show()
{
    OnUpdateSize();
    ShowWindow(SW_SHOW);
    FireEvent(CTavDropWndEventHandler::kShown);
}

void CTavDropWnd::Hide()
{
    if (m_hWnd)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    FireEvent(CTavDropWndEventHandler::kHidden);
}

void CTavDropWnd::OnOk() { Hide(); }
void CTavDropWnd::OnCancel() { Hide(); }

void CTavDropWnd::AddEventHandler(CTavDropWndEventHandler* pHandler)
{
    if (pHandler && std::find(m_handlers.begin(), m_handlers.end(), pHandler) == m_handlers.end())
        m_handlers.push_back(pHandler);
}

void CTavDropWnd::RemoveEventHandler(CTavDropWndEventHandler* pHandler)
{
    auto it = std::find(m_handlers.begin(), m_handlers.end(), pHandler);
    if (it != m_handlers.end())
        m_handlers.erase(it);
}

void CTavDropWnd::FireEvent(CTavDropWndEventHandler::Event nEvent)
{
    // A handler may remove itself during the call.
    const std::vector<CTavDropWndEventHandler*> handlers = m_handlers;
    for (CTavDropWndEventHandler* h : handlers)
        if (std::find(m_handlers.begin(), m_handlers.end(), h) != m_handlers.end())
            h->OnEvent(this, nEvent);
}

void CTavDropWnd::SendNotification(int nCode)
{
    if (m_hOwnerWnd)
        ::SendMessageW(m_hOwnerWnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), nCode), reinterpret_cast<LPARAM>(m_hWnd));
}

// ---- hooks

void CTavDropWnd::Hook(CTavDropWnd* pWnd)
{
    if (m_pLBox && m_pLBox != pWnd)
        m_pLBox->Hide();
    m_pLBox = pWnd;
    const DWORD thread = GetCurrentThreadId();
    if (!m_hOldMouseHook)
        m_hOldMouseHook = SetWindowsHookExW(WH_MOUSE, &MouseProc, nullptr, thread);
    if (!m_hOldKeyboardHook)
        m_hOldKeyboardHook = SetWindowsHookExW(WH_KEYBOARD, &KeyboardProc, nullptr, thread);
    if (!m_hOldCallWndHook)
        m_hOldCallWndHook = SetWindowsHookExW(WH_CALLWNDPROC, &CallWndProc, nullptr, thread);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

void CTavDropWnd::Unhook()
{
    if (m_hOldMouseHook)
        UnhookWindowsHookEx(m_hOldMouseHook);
    if (m_hOldKeyboardHook)
        UnhookWindowsHookEx(m_hOldKeyboardHook);
    if (m_hOldCallWndHook)
        UnhookWindowsHookEx(m_hOldCallWndHook);
    m_hOldMouseHook = m_hOldKeyboardHook = m_hOldCallWndHook = nullptr;
    m_pLBox = nullptr;
}

bool CTavDropWnd::OpenWindowAlive()
{
    if (m_pLBox && m_pLBox->m_hWnd && ::IsWindow(m_pLBox->m_hWnd))
        return true;
    Unhook();
    return false;
}

LRESULT CTavDropWnd::KeyboardProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    HHOOK next = m_hOldKeyboardHook;
    if (nCode == HC_ACTION && OpenWindowAlive())
        return m_pLBox->OnKeyboardProc(static_cast<UINT>(wParam), lParam);
    return CallNextHookEx(next, nCode, wParam, lParam);
}

LRESULT CTavDropWnd::MouseProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    HHOOK next = m_hOldMouseHook;
    if (nCode == HC_ACTION && OpenWindowAlive()) {
        const LRESULT r = m_pLBox->OnMouseProc(static_cast<UINT>(wParam), reinterpret_cast<MOUSEHOOKSTRUCT*>(lParam));
        if (r)
            return r;
    }
    return CallNextHookEx(next, nCode, wParam, lParam);
}

LRESULT CTavDropWnd::CallWndProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    HHOOK next = m_hOldCallWndHook;
    if (nCode == HC_ACTION && OpenWindowAlive()) {
        const auto* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if ((cwp->message == WM_KILLFOCUS && cwp->hwnd == m_pLBox->m_hOwnerWnd) || cwp->message == WM_ACTIVATEAPP)
            m_pLBox->Hide();
    }
    return CallNextHookEx(next, nCode, wParam, lParam);
}

LRESULT CTavDropWnd::OnKeyboardProc(UINT nKey, LPARAM lFlags)
{
    if (nKey == VK_ESCAPE) {
        OnCancel();
        return 1;
    }
    const bool keyDown = (lFlags & (1u << 31)) == 0;
    if (nKey == VK_RETURN && (lFlags & (1 << 30)) == 0) {
        OnOk();
        return 1;
    }
    CWnd& child = GetChildWnd();
    if (keyDown && child.GetSafeHwnd())
        ::SendMessageW(child.GetSafeHwnd(), WM_KEYDOWN, nKey, lFlags);
    return 0;
}

LRESULT CTavDropWnd::OnMouseProc(UINT nMessage, MOUSEHOOKSTRUCT* pInfo)
{
    HWND target = pInfo ? pInfo->hwnd : nullptr;
    if (target == m_hWnd || target == GetChildWnd().GetSafeHwnd())
        return 0;
    if (nMessage == WM_MOUSEMOVE || nMessage == WM_NCMOUSEMOVE || nMessage == WM_MOUSEWHEEL)
        return 0;
    OnCancel();
    return 1;
}

// ---- messages

void CTavDropWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CWnd::OnWindowPosChanged(lpwndpos);
    if (!IsWindowVisible()) {
        if (m_pLBox == this)
            Unhook();
    } else if (m_pLBox != this) {
        Hook(this);
    }
}

void CTavDropWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    CWnd& child = GetChildWnd();
    if (child.GetSafeHwnd())
        child.MoveWindow(0, 0, cx, std::max(0, cy - m_nGripHeight));
}

void CTavDropWnd::OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT p)
{
    ::SendMessageW(m_hOwnerWnd, WM_DELETEITEM, static_cast<WPARAM>(nIDCtl), reinterpret_cast<LPARAM>(p));
}

void CTavDropWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT p)
{
    ::SendMessageW(m_hOwnerWnd, WM_DRAWITEM, static_cast<WPARAM>(nIDCtl), reinterpret_cast<LPARAM>(p));
}

void CTavDropWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT p)
{
    ::SendMessageW(m_hOwnerWnd, WM_MEASUREITEM, static_cast<WPARAM>(nIDCtl), reinterpret_cast<LPARAM>(p));
}

int CTavDropWnd::OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT p)
{
    return static_cast<int>(
        ::SendMessageW(m_hOwnerWnd, WM_COMPAREITEM, static_cast<WPARAM>(nIDCtl), reinterpret_cast<LPARAM>(p)));
}

BOOL CTavDropWnd::OnEraseBkgnd(CDC* pDC)
{
    CWnd& child = GetChildWnd();
    if (child.GetSafeHwnd()) {
        CRect r;
        child.GetWindowRect(&r);
        ScreenToClient(&r);
        pDC->ExcludeClipRect(&r);
    }
    return TRUE;
}

LRESULT CTavDropWnd::OnNcHitTest(CPoint point)
{
    CRect w;
    GetWindowRect(&w);
    CRect grip(w.right - m_nGripWidth, w.bottom - m_nGripHeight, w.right, w.bottom);
    if (grip.PtInRect(point))
        return HTBOTTOMRIGHT;
    return CWnd::OnNcHitTest(point);
}

void CTavDropWnd::OnSizing(UINT fwSide, LPRECT pRect)
{
    CWnd::OnSizing(fwSide, pRect);
    if (pRect->right - pRect->left < m_nGripWidth)
        pRect->right = pRect->left + m_nGripWidth;
    if (pRect->bottom - pRect->top < m_nGripHeight)
        pRect->bottom = pRect->top + m_nGripHeight;
}

void CTavDropWnd::OnPaint()
{
    ValidateRect(nullptr);
    CClientDC dc(this);
    CRect client;
    GetClientRect(&client);
    CWnd& child = GetChildWnd();
    HDC hdc = dc.GetSafeHdc();
    HFONT font = nullptr;
    if (child.GetSafeHwnd()) {
        CRect r;
        child.GetWindowRect(&r);
        ScreenToClient(&r);
        dc.ExcludeClipRect(&r);
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_STATIC;
        dis.CtlID = static_cast<UINT>(child.GetDlgCtrlID());
        dis.itemID = static_cast<UINT>(-2);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = 0;
        dis.hwndItem = m_hWnd;
        dis.hDC = hdc;
        dis.rcItem = client;
        dis.rcItem.top = client.bottom - m_nGripHeight;
        ::SendMessageW(m_hOwnerWnd, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        font = reinterpret_cast<HFONT>(child.SendMessage(WM_GETFONT));
    }
    HGDIOBJ oldFont = SelectObject(hdc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(ANSI_VAR_FONT));
    SetBkColor(hdc, BlendColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOW), 20));
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    int x = client.right - m_nGripWidth, y = client.bottom - m_nGripHeight;
    while (x < client.right && y < client.bottom) {
        MoveToEx(hdc, x, client.bottom, nullptr);
        LineTo(hdc, client.right, y);
        x += 4;
        y += 4;
    }
    SelectObject(hdc, oldPen);
    DeleteObject(pen);
    SelectObject(hdc, oldFont);
}
