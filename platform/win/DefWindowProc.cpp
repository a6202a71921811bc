// DefWindowProc: the default handling of the messages the system's windows
// leave to Windows (text, non-client size and hit testing, closing, cursor,
// control colours, erasing, painting, size and move after a position change,
// system commands, context menus and mouse wheel passed up to the parent).
#include <algorithm>

#include "platform/win/WinInternal.h"

using namespace tqx::win::detail;

RECT tqx::win::detail::NonClientInsets(DWORD style, DWORD exStyle, bool menu)
{
    RECT r{0, 0, 0, 0};
    auto all = [&](int n) {
        r.left += n;
        r.top += n;
        r.right += n;
        r.bottom += n;
    };
    if (style & WS_THICKFRAME)
        all(GetSystemMetrics(SM_CXFRAME));
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        all(GetSystemMetrics(SM_CXDLGFRAME));
    else if (style & WS_BORDER)
        all(GetSystemMetrics(SM_CXBORDER));
    if ((style & WS_CAPTION) == WS_CAPTION)
        r.top += (exStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
    if (menu)
        r.top += GetSystemMetrics(SM_CYMENU);
    if (exStyle & WS_EX_CLIENTEDGE)
        all(GetSystemMetrics(SM_CXEDGE));
    if (exStyle & WS_EX_STATICEDGE)
        all(GetSystemMetrics(SM_CXBORDER));
    if (style & WS_VSCROLL)
        r.right += GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL)
        r.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return r;
}

static void Deflate(RECT& rc, const RECT& in)
{
    rc.left += in.left;
    rc.top += in.top;
    rc.right -= in.right;
    rc.bottom -= in.bottom;
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
}

static HBRUSH ClassBrush(HBRUSH b)
{
    ULONG_PTR v = reinterpret_cast<ULONG_PTR>(b);
    if (v > 0 && v <= COLOR_MENUBAR + 1)
        return GetSysColorBrush(static_cast<int>(v - 1)); // (HBRUSH)(COLOR_xxx + 1)
    return b;
}

static LRESULT HitTest(const WindowPtr& w, POINT screen)
{
    RECT wr, cr;
    GetWindowRect(w->hwnd, &wr);
    POINT co{0, 0};
    ClientToScreen(w->hwnd, &co);
    GetClientRect(w->hwnd, &cr);
    OffsetRect(&cr, co.x, co.y);
    if (!PtInRect(&wr, screen))
        return HTNOWHERE;
    if (PtInRect(&cr, screen))
        return HTCLIENT;
    DWORD style = w->style;
    if (style & WS_THICKFRAME) {
        int f = GetSystemMetrics(SM_CXFRAME);
        bool left = screen.x < wr.left + f, right = screen.x >= wr.right - f;
        bool top = screen.y < wr.top + f, bottom = screen.y >= wr.bottom - f;
        if (top && left) return HTTOPLEFT;
        if (top && right) return HTTOPRIGHT;
        if (bottom && left) return HTBOTTOMLEFT;
        if (bottom && right) return HTBOTTOMRIGHT;
        if (left) return HTLEFT;
        if (right) return HTRIGHT;
        if (top) return HTTOP;
        if (bottom) return HTBOTTOM;
    }
    if ((style & WS_CAPTION) == WS_CAPTION && screen.y < cr.top) {
        if ((style & WS_VSCROLL) == 0 && (style & WS_SYSMENU) && screen.x >= wr.right - GetSystemMetrics(SM_CXSIZE) - 4)
            return HTCLOSE;
        return HTCAPTION;
    }
    if ((style & WS_VSCROLL) && screen.x >= cr.right && screen.y >= cr.top && screen.y < cr.bottom)
        return HTVSCROLL;
    if ((style & WS_HSCROLL) && screen.y >= cr.bottom && screen.x >= cr.left && screen.x < cr.right)
        return HTHSCROLL;
    return HTBORDER;
}

LRESULT DefWindowProcW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowPtr w = Find(hWnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (msg) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
            Lock lock(UserLock());
            w->text = cs->lpszName;
        }
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        RECT in;
        {
            Lock lock(UserLock());
            in = NonClientInsets(w->style, w->exStyle, !(w->style & WS_CHILD) && w->id != 0);
        }
        if (wParam) {
            auto* p = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
            if (p)
                Deflate(p->rgrc[0], in);
        } else if (lParam) {
            Deflate(*reinterpret_cast<RECT*>(lParam), in);
        }
        return 0;
    }
    case WM_NCHITTEST: {
        POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        return HitTest(w, pt);
    }
    case WM_SETTEXT: {
        Lock lock(UserLock());
        w->text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        return TRUE;
    }
    case WM_GETTEXT: {
        auto* buf = reinterpret_cast<LPWSTR>(lParam);
        if (!buf || wParam == 0)
            return 0;
        Lock lock(UserLock());
        size_t n = std::min(static_cast<size_t>(wParam) - 1, w->text.size());
        std::copy_n(w->text.data(), n, buf);
        buf[n] = 0;
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: {
        Lock lock(UserLock());
        return static_cast<LRESULT>(w->text.size());
    }
    case WM_CLOSE: DestroyWindow(hWnd); return 0;
    case WM_SETCURSOR: {
        if ((w->style & WS_CHILD) && w->parent) {
            if (SendMessageW(w->parent, WM_SETCURSOR, wParam, lParam))
                return TRUE;
        }
        if (LOWORD(lParam) == HTCLIENT) {
            HCURSOR c = w->cls->cursor;
            SetCursor(c);
            return c != nullptr;
        }
        if (LOWORD(lParam) == static_cast<WORD>(HTERROR) &&
            (HIWORD(lParam) == WM_LBUTTONDOWN || HIWORD(lParam) == WM_RBUTTONDOWN))
            MessageBeep(0);
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        return FALSE;
    }
    case WM_MOUSEACTIVATE:
        if ((w->style & WS_CHILD) && w->parent) {
            LRESULT r = SendMessageW(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
            if (r)
                return r;
        }
        return MA_ACTIVATE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE))
            SetFocus(hWnd);
        return 0;
    case WM_NCACTIVATE: return TRUE;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR: {
        HDC hdc = reinterpret_cast<HDC>(wParam);
        if (msg == WM_CTLCOLORSCROLLBAR) {
            SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(hdc, GetSysColor(COLOR_SCROLLBAR));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_SCROLLBAR));
        }
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        if (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX) {
            SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        SetBkColor(hdc, GetSysColor(COLOR_3DFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
    }
    case WM_ERASEBKGND: {
        HBRUSH b = ClassBrush(w->cls->background);
        if (!b)
            return 0;
        RECT rc;
        GetClientRect(hWnd, &rc);
        FillRect(reinterpret_cast<HDC>(wParam), &rc, b);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (BeginPaint(hWnd, &ps))
            EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_PRINT: {
        HDC hdc = reinterpret_cast<HDC>(wParam);
        if ((lParam & PRF_CHECKVISIBLE) && !IsWindowVisible(hWnd))
            return 0;
        if (lParam & PRF_ERASEBKGND)
            SendMessageW(hWnd, WM_ERASEBKGND, wParam, 0);
        if (lParam & PRF_CLIENT)
            SendMessageW(hWnd, WM_PRINTCLIENT, wParam, lParam);
        if (lParam & PRF_CHILDREN) {
            std::vector<HWND> kids = ChildrenSnapshot(w);
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
                WindowPtr c = Find(*it);
                if (!c || !(c->style & WS_VISIBLE))
                    continue;
                int saved = SaveDC(hdc);
                OffsetViewportOrgEx(hdc, c->rect.left, c->rect.top, nullptr);
                SendMessageW(*it, WM_PRINT, wParam, lParam & ~static_cast<LPARAM>(PRF_CHECKVISIBLE));
                RestoreDC(hdc, saved);
            }
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGING: {
        // Sizable and overlapped windows keep to the track sizes their
        // WM_GETMINMAXINFO gives.
        auto* wp = reinterpret_cast<WINDOWPOS*>(lParam);
        DWORD style = w->style;
        if (!wp || (wp->flags & SWP_NOSIZE) || (style & WS_MAXIMIZE) || (style & WS_MINIMIZE) ||
            !((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD))))
            return 0;
        MINMAXINFO mmi{};
        mmi.ptMaxSize = POINT{GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)};
        mmi.ptMaxPosition = POINT{-GetSystemMetrics(SM_CXFRAME), -GetSystemMetrics(SM_CYFRAME)};
        mmi.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
        mmi.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
        SendMessageW(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
        wp->cx = std::clamp(wp->cx, static_cast<int>(mmi.ptMinTrackSize.x), std::max<int>(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
        wp->cy = std::clamp(wp->cy, static_cast<int>(mmi.ptMinTrackSize.y), std::max<int>(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
        return 0;
    }
    case WM_WINDOWPOSCHANGED: {
        auto* wp = reinterpret_cast<WINDOWPOS*>(lParam);
        if (wp && !(wp->flags & 0x1000)) { // client area moved
            RECT c;
            {
                Lock lock(UserLock());
                c = w->client;
            }
            SendMessageW(hWnd, WM_MOVE, 0, MAKELPARAM(c.left, c.top));
        }
        if (wp && !(wp->flags & 0x0800)) { // client area resized
            RECT c;
            int state;
            {
                Lock lock(UserLock());
                c = w->client;
                state = w->showState;
            }
            WPARAM kind = state == SW_SHOWMAXIMIZED   ? SIZE_MAXIMIZED
                          : state == SW_SHOWMINIMIZED ? SIZE_MINIMIZED
                                                      : SIZE_RESTORED;
            {
                Lock lock(UserLock());
                w->sizePending = false; // this WM_SIZE is the one ShowWindow would send
            }
            SendMessageW(hWnd, WM_SIZE, kind, MAKELPARAM(c.right - c.left, c.bottom - c.top));
        }
        return 0;
    }
    case WM_SYSCOMMAND: {
        if (HasHooks(WH_CBT) && CallHooks(WH_CBT, HCBT_SYSCOMMAND, wParam, lParam))
            return 0;
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessageW(hWnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hWnd, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(hWnd, SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(hWnd, SW_RESTORE); break;
        default: break;
        }
        return 0;
    }
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4 && (HIWORD(lParam) & KF_ALTDOWN)) {
            HWND top = GetAncestor(hWnd, GA_ROOT);
            PostMessageW(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    case WM_RBUTTONUP: {
        POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hWnd, &pt);
        SendMessageW(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(pt.x, pt.y));
        return 0;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_APPCOMMAND:
        if ((w->style & WS_CHILD) && w->parent)
            return SendMessageW(w->parent, msg, wParam, lParam);
        return 0;
    case WM_HELP:
        if ((w->style & WS_CHILD) && w->parent)
            return SendMessageW(w->parent, msg, wParam, lParam);
        return 0;
    case WM_NOTIFYFORMAT: return 2; // NFR_UNICODE
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    case WM_CANCELMODE:
        if (GetCapture() == hWnd)
            ReleaseCapture();
        return 0;
    case WM_SETREDRAW: {
        Lock lock(UserLock());
        w->redrawOff = !wParam;
        return 0;
    }
    case WM_SETICON: {
        Lock lock(UserLock());
        HICON old;
        if (wParam == ICON_BIG) {
            old = w->iconBig;
            w->iconBig = reinterpret_cast<HICON>(lParam);
        } else {
            old = w->iconSmall;
            w->iconSmall = reinterpret_cast<HICON>(lParam);
        }
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_GETICON: {
        Lock lock(UserLock());
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? w->iconBig : w->iconSmall);
    }
    default: return 0;
    }
}

LRESULT DefWindowProcA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}
