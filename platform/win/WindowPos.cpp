// Window geometry and state: SetWindowPos and the messages it sends
// (WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED and, through
// DefWindowProc, WM_SIZE and WM_MOVE), z-order, ShowWindow with
// WM_SHOWWINDOW, EnableWindow with WM_ENABLE, coordinate mapping and the
// rectangle helpers.
#include <algorithm>

#include "platform/base/Sync.h"
#include "platform/win/WinInternal.h"

using namespace tqx::win::detail;

// Private flags of WINDOWPOS that tell DefWindowProc the client area did not
// move or change size, so that it sends no WM_MOVE / WM_SIZE.
#define SWP_NOCLIENTSIZE 0x0800
#define SWP_NOCLIENTMOVE 0x1000

static void ReorderSibling(const WindowPtr& w, HWND after)
{
    std::vector<HWND>* sib = nullptr;
    if (w->parent) {
        WindowPtr p = Find(w->parent);
        if (!p)
            return;
        sib = &p->children;
    } else {
        sib = &TopLevelOrder();
        if (std::find(sib->begin(), sib->end(), w->hwnd) == sib->end())
            return; // message-only window
    }
    std::erase(*sib, w->hwnd);
    auto firstNonTopmost = [&]() { return w->parent ? sib->begin() : BelowTopmost(*sib); };
    if (after == HWND_TOPMOST) {
        if (!w->parent)
            w->exStyle |= WS_EX_TOPMOST;
        sib->insert(sib->begin(), w->hwnd);
    } else if (after == HWND_NOTOPMOST) {
        w->exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
        sib->insert(firstNonTopmost(), w->hwnd);
    } else if (after == HWND_TOP) {
        if (w->exStyle & WS_EX_TOPMOST || w->parent)
            sib->insert(sib->begin(), w->hwnd);
        else
            sib->insert(firstNonTopmost(), w->hwnd);
    } else if (after == HWND_BOTTOM) {
        sib->push_back(w->hwnd);
    } else {
        auto it = std::find(sib->begin(), sib->end(), after);
        if (it == sib->end())
            sib->insert(sib->begin(), w->hwnd);
        else
            sib->insert(it + 1, w->hwnd);
    }
}

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT flags)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    if (hWndInsertAfter && hWndInsertAfter != HWND_BOTTOM && hWndInsertAfter != HWND_TOPMOST &&
        hWndInsertAfter != HWND_NOTOPMOST && !(flags & SWP_NOZORDER) && !Find(hWndInsertAfter)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    RECT oldRect, oldClient;
    bool wasVisible;
    {
        Lock lock(UserLock());
        oldRect = w->rect;
        oldClient = w->client;
        wasVisible = (w->style & WS_VISIBLE) != 0;
    }
    WINDOWPOS wp{hWnd, hWndInsertAfter, x, y, cx, cy, flags};
    if (flags & SWP_NOMOVE) {
        wp.x = oldRect.left;
        wp.y = oldRect.top;
    }
    if (flags & SWP_NOSIZE) {
        wp.cx = oldRect.right - oldRect.left;
        wp.cy = oldRect.bottom - oldRect.top;
    }
    if (wp.cx < 0)
        wp.cx = 0;
    if (wp.cy < 0)
        wp.cy = 0;
    if (wasVisible && (flags & SWP_SHOWWINDOW))
        wp.flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
    if (!wasVisible && (flags & SWP_HIDEWINDOW))
        wp.flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);

    if (!(flags & SWP_NOSENDCHANGING)) {
        SendMessageW(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        if (!Find(hWnd))
            return FALSE;
    }
    RECT newRect{wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
    bool sized = (newRect.right - newRect.left) != (oldRect.right - oldRect.left) ||
                 (newRect.bottom - newRect.top) != (oldRect.bottom - oldRect.top);
    bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
    {
        Lock lock(UserLock());
        w->rect = newRect;
        OffsetRect(&w->client, newRect.left - oldRect.left, newRect.top - oldRect.top);
        if (!(wp.flags & SWP_NOZORDER))
            ReorderSibling(w, wp.hwndInsertAfter);
        if (wp.flags & SWP_SHOWWINDOW)
            w->style |= WS_VISIBLE;
        if (wp.flags & SWP_HIDEWINDOW)
            w->style &= ~static_cast<DWORD>(WS_VISIBLE);
        if (w->showState == SW_SHOWNORMAL)
            w->normalRect = newRect;
    }
    if (sized || (wp.flags & SWP_FRAMECHANGED)) {
        NCCALCSIZE_PARAMS p{};
        p.rgrc[0] = newRect;
        p.rgrc[1] = oldRect;
        p.rgrc[2] = oldClient;
        p.lppos = &wp;
        SendMessageW(hWnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&p));
        if (!Find(hWnd))
            return FALSE;
        Lock lock(UserLock());
        RECT c = p.rgrc[0];
        if (c.right < c.left)
            c.right = c.left;
        if (c.bottom < c.top)
            c.bottom = c.top;
        w->client = c;
    }
    RECT newClient;
    {
        Lock lock(UserLock());
        newClient = w->client;
    }
    if (newClient.right - newClient.left == oldClient.right - oldClient.left &&
        newClient.bottom - newClient.top == oldClient.bottom - oldClient.top)
        wp.flags |= SWP_NOCLIENTSIZE;
    if (newClient.left == oldClient.left && newClient.top == oldClient.top)
        wp.flags |= SWP_NOCLIENTMOVE;

    if (wp.flags & SWP_HIDEWINDOW) {
        if (GetCapture() == hWnd)
            ReleaseCapture();
        if (w->parent)
            Invalidate(w->parent, &oldRect, true, false);
    }
    if (!(w->style & WS_CHILD) && !(wp.flags & SWP_NOACTIVATE) && (w->style & WS_VISIBLE) &&
        ((wp.flags & SWP_SHOWWINDOW) || !(wp.flags & SWP_NOZORDER)))
        SetActiveInternal(hWnd, false);

    if (!(wp.flags & SWP_NOREDRAW) && (w->style & WS_VISIBLE) &&
        ((wp.flags & SWP_SHOWWINDOW) || sized || (wp.flags & SWP_FRAMECHANGED))) {
        {
            Lock lock(UserLock());
            w->ncPending = true;
        }
        Invalidate(hWnd, nullptr, true, true);
    }
    if (!(wp.flags & SWP_NOREDRAW) && w->parent && (moved || sized) && (w->style & WS_VISIBLE))
        Invalidate(w->parent, &oldRect, true, false);

    SendMessageW(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));

    // A hidden window gives up the focus and the activation once it has heard
    // of its new state, as on Windows.
    if ((wp.flags & SWP_HIDEWINDOW) && Find(hWnd)) {
        HWND focus = GetFocus();
        if (focus && (focus == hWnd || IsDescendant(hWnd, focus))) {
            if (w->style & WS_CHILD)
                SetFocus(w->parent);
        }
        if (!(w->style & WS_CHILD) && GetActiveWindow() == hWnd)
            ActivateOther(hWnd);
    }
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hWnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hWnd) { return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

struct DeferredPositions {
    std::vector<WINDOWPOS> items;
};

HDWP BeginDeferWindowPos(int numWindows)
{
    if (numWindows < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return reinterpret_cast<HDWP>(new DeferredPositions());
}

HDWP DeferWindowPos(HDWP info, HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!info) {
        SetLastError(ERROR_INVALID_DWP_HANDLE);
        return nullptr;
    }
    if (!FindOrFail(hWnd)) {
        delete reinterpret_cast<DeferredPositions*>(info);
        return nullptr;
    }
    reinterpret_cast<DeferredPositions*>(info)->items.push_back(WINDOWPOS{hWnd, hWndInsertAfter, x, y, cx, cy, flags});
    return info;
}

BOOL EndDeferWindowPos(HDWP info)
{
    if (!info) {
        SetLastError(ERROR_INVALID_DWP_HANDLE);
        return FALSE;
    }
    auto* d = reinterpret_cast<DeferredPositions*>(info);
    BOOL ok = TRUE;
    for (auto& p : d->items)
        if (Find(p.hwnd) && !SetWindowPos(p.hwnd, p.hwndInsertAfter, p.x, p.y, p.cx, p.cy, p.flags))
            ok = FALSE;
    delete d;
    return ok;
}

// ---- Show, minimise, maximise ----------------------------------------------------------

BOOL ShowWindow(HWND hWnd, int cmdShow)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    if (cmdShow < 0 || cmdShow > SW_MAX) {
        SetLastError(ERROR_INVALID_SHOWWIN_COMMAND);
        return FALSE;
    }
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    bool child = (w->style & WS_CHILD) != 0;
    UINT noActivate = child ? SWP_NOACTIVATE : 0;
    switch (cmdShow) {
    case SW_HIDE:
        if (!wasVisible)
            return FALSE;
        SendMessageW(hWnd, WM_SHOWWINDOW, FALSE, 0);
        if (!Find(hWnd))
            return TRUE;
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
    case SW_MAXIMIZE:
    case SW_RESTORE: {
        bool toMin = cmdShow != SW_MAXIMIZE && cmdShow != SW_RESTORE;
        bool toMax = cmdShow == SW_MAXIMIZE;
        if (HasHooks(WH_CBT) &&
            CallHooks(WH_CBT, HCBT_MINMAX, reinterpret_cast<WPARAM>(hWnd), cmdShow))
            return wasVisible;
        RECT target;
        {
            Lock lock(UserLock());
            if (w->showState == SW_SHOWNORMAL)
                w->normalRect = w->rect;
            w->style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
            if (toMin) {
                w->style |= WS_MINIMIZE;
                w->showState = SW_SHOWMINIMIZED;
                target = RECT{-32000, -32000, -32000 + GetSystemMetrics(SM_CXMINIMIZED),
                              -32000 + GetSystemMetrics(SM_CYMINIMIZED)};
            } else if (toMax) {
                w->style |= WS_MAXIMIZE;
                w->showState = SW_SHOWMAXIMIZED;
                if (child) {
                    RECT pc{};
                    if (WindowPtr p = Find(w->parent))
                        pc = RECT{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
                    target = pc;
                } else {
                    SystemParametersInfoW(SPI_GETWORKAREA, 0, &target, 0);
                }
            } else {
                w->showState = SW_SHOWNORMAL;
                target = w->normalRect;
            }
        }
        if (!wasVisible) {
            SendMessageW(hWnd, WM_SHOWWINDOW, TRUE, 0);
            if (!Find(hWnd))
                return FALSE;
        }
        UINT act = (cmdShow == SW_SHOWMINNOACTIVE || cmdShow == SW_FORCEMINIMIZE || cmdShow == SW_MINIMIZE) ? SWP_NOACTIVATE : noActivate;
        SetWindowPos(hWnd, nullptr, target.left, target.top, target.right - target.left, target.bottom - target.top,
                     SWP_SHOWWINDOW | SWP_FRAMECHANGED | act | (toMin ? SWP_NOZORDER : 0));
        SendPendingSizeAndMove(hWnd);
        return wasVisible;
    }
    default: {
        // SW_SHOWNORMAL, SW_SHOW, SW_SHOWNOACTIVATE, SW_SHOWNA, SW_SHOWDEFAULT, SW_SHOWMAXIMIZED handled above
        if (cmdShow == SW_SHOWMAXIMIZED)
            return ShowWindow(hWnd, SW_MAXIMIZE);
        bool activate = cmdShow != SW_SHOWNA && cmdShow != SW_SHOWNOACTIVATE && !child;
        if ((cmdShow == SW_SHOWNORMAL || cmdShow == SW_SHOWDEFAULT) && (w->style & (WS_MINIMIZE | WS_MAXIMIZE)))
            return ShowWindow(hWnd, SW_RESTORE);
        if (!wasVisible) {
            SendMessageW(hWnd, WM_SHOWWINDOW, TRUE, 0);
            if (!Find(hWnd))
                return FALSE;
            SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                         SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | (activate ? 0 : SWP_NOACTIVATE) |
                             (activate ? 0 : SWP_NOZORDER));
        } else if (activate) {
            SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        }
        SendPendingSizeAndMove(hWnd);
        return wasVisible;
    }
    }
}

BOOL ShowWindowAsync(HWND hWnd, int cmdShow)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    return ShowWindow(hWnd, cmdShow);
}

BOOL ShowOwnedPopups(HWND hWnd, BOOL show)
{
    if (!FindOrFail(hWnd))
        return FALSE;
    std::vector<HWND> owned;
    {
        Lock lock(UserLock());
        for (auto& o : AllWindows())
            if (o->owner == hWnd && (o->style & WS_POPUP))
                owned.push_back(o->hwnd);
    }
    for (HWND h : owned) {
        SendMessageW(h, WM_SHOWWINDOW, show, SW_PARENTOPENING);
        ShowWindow(h, show ? SW_SHOWNA : SW_HIDE);
    }
    return TRUE;
}

BOOL IsWindowVisible(HWND hWnd)
{
    WindowPtr w = Find(hWnd);
    if (!w)
        return FALSE;
    Lock lock(UserLock());
    return IsVisibleLocked(w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hWnd)
{
    WindowPtr w = Find(hWnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hWnd)
{
    WindowPtr w = Find(hWnd);
    return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL CloseWindow(HWND hWnd) { return FindOrFail(hWnd) ? (ShowWindow(hWnd, SW_MINIMIZE), TRUE) : FALSE; }
BOOL OpenIcon(HWND hWnd) { return FindOrFail(hWnd) ? (ShowWindow(hWnd, SW_RESTORE), TRUE) : FALSE; }

BOOL AnimateWindow(HWND hWnd, DWORD, DWORD flags)
{
    if (!FindOrFail(hWnd))
        return FALSE;
    // Headless, an animation ends at once in its final state.
    ShowWindow(hWnd, (flags & AW_HIDE) ? SW_HIDE : ((flags & AW_ACTIVATE) ? SW_SHOW : SW_SHOWNA));
    return TRUE;
}

BOOL SetLayeredWindowAttributes(HWND hWnd, COLORREF key, BYTE alpha, DWORD flags)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    Lock lock(UserLock());
    w->layeredKey = key;
    w->layeredAlpha = alpha;
    w->layeredFlags = flags;
    return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND hWnd, COLORREF* key, BYTE* alpha, DWORD* flags)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    Lock lock(UserLock());
    if (key)
        *key = w->layeredKey;
    if (alpha)
        *alpha = w->layeredAlpha;
    if (flags)
        *flags = w->layeredFlags;
    return TRUE;
}

BOOL FlashWindow(HWND hWnd, BOOL) { return FindOrFail(hWnd) ? (GetActiveWindow() == hWnd) : FALSE; }

BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* placement)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w || !placement)
        return FALSE;
    Lock lock(UserLock());
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags = 0;
    placement->showCmd = !(w->style & WS_VISIBLE) ? SW_HIDE : static_cast<UINT>(w->showState);
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    placement->rcNormalPosition = w->showState == SW_SHOWNORMAL ? w->rect : w->normalRect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* placement)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w || !placement) {
        if (w)
            SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const RECT& r = placement->rcNormalPosition;
    {
        Lock lock(UserLock());
        w->normalRect = r;
    }
    if (w->showState == SW_SHOWNORMAL)
        SetWindowPos(hWnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hWnd, static_cast<int>(placement->showCmd));
    return TRUE;
}

int SetWindowRgn(HWND hWnd, HRGN rgn, BOOL)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    HRGN old;
    {
        Lock lock(UserLock());
        old = w->windowRgn;
        w->windowRgn = rgn;
    }
    if (old && old != rgn)
        DeleteObject(old);
    return 1;
}

int GetWindowRgn(HWND hWnd, HRGN rgn)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w || !w->windowRgn || !rgn)
        return ERROR;
    return CombineRgn(rgn, w->windowRgn, nullptr, RGN_COPY);
}

// ---- Enabled state -------------------------------------------------------------------------------

BOOL EnableWindow(HWND hWnd, BOOL enable)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable && wasDisabled) {
        {
            Lock lock(UserLock());
            w->style &= ~static_cast<DWORD>(WS_DISABLED);
        }
        SendMessageW(hWnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        SendMessageW(hWnd, WM_CANCELMODE, 0, 0);
        if (!Find(hWnd))
            return FALSE;
        {
            Lock lock(UserLock());
            w->style |= WS_DISABLED;
        }
        HWND focus = GetFocus();
        if (focus && (focus == hWnd || IsDescendant(hWnd, focus)))
            SetFocus(nullptr);
        if (GetCapture() == hWnd)
            ReleaseCapture();
        SendMessageW(hWnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    WindowPtr w = Find(hWnd);
    if (!w)
        return FALSE;
    return (w->style & WS_DISABLED) ? FALSE : TRUE;
}

// ---- Coordinates --------------------------------------------------------------------------------

// The window of a call that fills RECT; null, with the error set, for a bad
// handle or a missing RECT.
static WindowPtr FindForRect(HWND hWnd, const RECT* rect)
{
    WindowPtr w = FindOrFail(hWnd);
    if (w && !rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return w;
}

// The desktop's rectangles are the primary screen's.
static bool DesktopRect(HWND hWnd, LPRECT rect)
{
    if (hWnd != GetDesktopWindow() || !rect)
        return false;
    *rect = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return true;
}

BOOL GetWindowRect(HWND hWnd, LPRECT rect)
{
    if (DesktopRect(hWnd, rect))
        return TRUE;
    WindowPtr w = FindForRect(hWnd, rect);
    if (!w)
        return FALSE;
    Lock lock(UserLock());
    POINT o = WindowOrigin(w);
    *rect = RECT{o.x, o.y, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT rect)
{
    if (DesktopRect(hWnd, rect))
        return TRUE;
    WindowPtr w = FindForRect(hWnd, rect);
    if (!w)
        return FALSE;
    Lock lock(UserLock());
    *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    return TRUE;
}

static bool Origin(HWND hwnd, POINT& o)
{
    if (!hwnd || hwnd == GetDesktopWindow()) {
        o = POINT{0, 0};
        return true;
    }
    WindowPtr w = Find(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    Lock lock(UserLock());
    o = ClientOrigin(w);
    return true;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT point)
{
    POINT o;
    if (!FindOrFail(hWnd) || !Origin(hWnd, o) || !point)
        return FALSE;
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, LPPOINT point)
{
    POINT o;
    if (!FindOrFail(hWnd) || !Origin(hWnd, o) || !point)
        return FALSE;
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

int MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT points, UINT count)
{
    POINT from, to;
    if (!Origin(hWndFrom, from) || !Origin(hWndTo, to))
        return 0;
    SetLastError(0);
    int dx = from.x - to.x, dy = from.y - to.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle)
{
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!(style & (WS_CHILD | WS_POPUP)))
        style |= WS_CAPTION;
    RECT in = NonClientInsets(style, exStyle, menu != 0);
    rect->left -= in.left;
    rect->top -= in.top;
    rect->right += in.right;
    rect->bottom += in.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

static HWND ChildAt(HWND parent, POINT pt, UINT flags, bool recurse)
{
    WindowPtr p = Find(parent);
    if (!p)
        return nullptr;
    std::vector<HWND> kids = ChildrenSnapshot(p);
    for (HWND c : kids) {
        WindowPtr w = Find(c);
        if (!w)
            continue;
        if ((flags & CWP_SKIPINVISIBLE) && !(w->style & WS_VISIBLE))
            continue;
        if ((flags & CWP_SKIPDISABLED) && (w->style & WS_DISABLED))
            continue;
        if ((flags & CWP_SKIPTRANSPARENT) && (w->exStyle & WS_EX_TRANSPARENT))
            continue;
        if (PtInRect(&w->rect, pt)) {
            if (recurse) {
                POINT inner{pt.x - w->client.left, pt.y - w->client.top};
                HWND deeper = ChildAt(c, inner, flags, true);
                return deeper ? deeper : c;
            }
            return c;
        }
    }
    return nullptr;
}

HWND ChildWindowFromPointEx(HWND parent, POINT pt, UINT flags)
{
    WindowPtr p = FindOrFail(parent);
    if (!p)
        return nullptr;
    RECT c;
    GetClientRect(parent, &c);
    if (!PtInRect(&c, pt))
        return nullptr;
    HWND h = ChildAt(parent, pt, flags, false);
    return h ? h : parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT pt) { return ChildWindowFromPointEx(parent, pt, CWP_ALL); }
HWND RealChildWindowFromPoint(HWND parent, POINT pt) { return ChildWindowFromPointEx(parent, pt, CWP_SKIPINVISIBLE); }

HWND WindowFromPoint(POINT pt)
{
    std::vector<HWND> tops = TopLevelSnapshot();
    for (HWND t : tops) {
        WindowPtr w = Find(t);
        if (!w || !(w->style & WS_VISIBLE) || !PtInRect(&w->rect, pt))
            continue;
        POINT inner{pt.x - w->client.left, pt.y - w->client.top};
        HWND c = ChildAt(t, inner, CWP_SKIPINVISIBLE, true);
        return c ? c : t;
    }
    return nullptr;
}

// ---- Monitors: one screen ----------------------------------------------------------------------

static HMONITOR PrimaryMonitor() { return reinterpret_cast<HMONITOR>(static_cast<ULONG_PTR>(0x00010001)); }

HMONITOR MonitorFromWindow(HWND, DWORD) { return PrimaryMonitor(); }
HMONITOR MonitorFromPoint(POINT, DWORD) { return PrimaryMonitor(); }
HMONITOR MonitorFromRect(LPCRECT, DWORD) { return PrimaryMonitor(); }

BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info)
{
    if (monitor != PrimaryMonitor() || !info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info->rcMonitor = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &info->rcWork, 0);
    info->dwFlags = MONITORINFOF_PRIMARY;
    return TRUE;
}

BOOL GetMonitorInfoA(HMONITOR monitor, LPMONITORINFO info) { return GetMonitorInfoW(monitor, info); }

// ---- Rectangles ----------------------------------------------------------------------------------

BOOL SetRect(LPRECT r, int left, int top, int right, int bottom)
{
    if (!r)
        return FALSE;
    *r = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT r)
{
    if (!r)
        return FALSE;
    *r = RECT{0, 0, 0, 0};
    return TRUE;
}

BOOL CopyRect(LPRECT dst, const RECT* src)
{
    if (!dst || !src)
        return FALSE;
    *dst = *src;
    return TRUE;
}

BOOL InflateRect(LPRECT r, int dx, int dy)
{
    if (!r)
        return FALSE;
    r->left -= dx;
    r->top -= dy;
    r->right += dx;
    r->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(LPRECT r, int dx, int dy)
{
    if (!r)
        return FALSE;
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

BOOL EqualRect(const RECT* a, const RECT* b)
{
    if (!a || !b)
        return FALSE;
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b)
{
    if (!dst || !a || !b)
        return FALSE;
    if (IsRectEmpty(a) || IsRectEmpty(b) || a->left >= b->right || b->left >= a->right || a->top >= b->bottom ||
        b->top >= a->bottom) {
        SetRectEmpty(dst);
        return FALSE;
    }
    *dst = RECT{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                std::min(a->bottom, b->bottom)};
    return TRUE;
}

BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b)
{
    if (!dst || !a || !b)
        return FALSE;
    if (IsRectEmpty(a)) {
        if (IsRectEmpty(b)) {
            SetRectEmpty(dst);
            return FALSE;
        }
        *dst = *b;
        return TRUE;
    }
    if (IsRectEmpty(b)) {
        *dst = *a;
        return TRUE;
    }
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
    return TRUE;
}

BOOL SubtractRect(LPRECT dst, const RECT* a, const RECT* b)
{
    if (!dst || !a || !b)
        return FALSE;
    RECT r = *a;
    RECT i;
    if (IntersectRect(&i, a, b)) {
        if (i.top == r.top && i.bottom == r.bottom) {
            if (i.left == r.left)
                r.left = i.right;
            else if (i.right == r.right)
                r.right = i.left;
        } else if (i.left == r.left && i.right == r.right) {
            if (i.top == r.top)
                r.top = i.bottom;
            else if (i.bottom == r.bottom)
                r.bottom = i.top;
        }
    }
    *dst = r;
    if (IsRectEmpty(&r)) {
        SetRectEmpty(dst);
        return FALSE;
    }
    return TRUE;
}

BOOL PtInRect(const RECT* r, POINT pt)
{
    return r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    int64_t p = static_cast<int64_t>(number) * numerator;
    int64_t d = denominator;
    // Rounded half away from zero, as Windows does.
    int64_t ap = p < 0 ? -p : p, ad = d < 0 ? -d : d;
    int64_t r = (ap + ad / 2) / ad;
    if ((p < 0) != (d < 0))
        r = -r;
    if (r > INT32_MAX || r < INT32_MIN)
        return -1;
    return static_cast<int>(r);
}
