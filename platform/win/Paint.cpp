// Painting on the window side: invalid areas (kept as the bounding rectangle
// of what was invalidated), WM_PAINT generated when a queue is read and
// nothing else waits, BeginPaint/EndPaint with WM_ERASEBKGND, window DCs
// (GetDC, GetWindowDC, ReleaseDC), UpdateWindow, RedrawWindow and scrolling.
#include <algorithm>

#include "platform/base/Sync.h"

#include "platform/win/GdiInternal.h"

using namespace tqx::win::detail;

void tqx::win::detail::Invalidate(HWND hwnd, const RECT* rect, bool erase, bool children)
{
    WindowPtr w = Find(hwnd);
    if (!w)
        return;
    std::vector<HWND> kids;
    {
        Lock lock(UserLock());
        RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
        RECT r = client;
        if (rect)
            IntersectRect(&r, rect, &client);
        if (!IsRectEmpty(&r)) {
            if (w->updatePending)
                UnionRect(&w->update, &w->update, &r);
            else
                w->update = r;
            w->updatePending = true;
            if (erase)
                w->erasePending = true;
        }
        if (children)
            kids = w->children;
    }
    if (w->threadId != GetCurrentThreadId())
        if (auto q = QueueOf(w->threadId))
            q->wake.notify_all(); // an owner waiting in GetMessage has a WM_PAINT to make
    for (HWND c : kids) {
        WindowPtr cw = Find(c);
        if (!cw)
            continue;
        if (rect) {
            RECT cr = cw->rect, i;
            if (!IntersectRect(&i, &cr, rect))
                continue;
            RECT local{i.left - cw->client.left, i.top - cw->client.top, i.right - cw->client.left, i.bottom - cw->client.top};
            Invalidate(c, &local, erase, true);
        } else {
            Invalidate(c, nullptr, erase, true);
        }
    }
}

// The first window of the thread that needs painting: parents before their
// children, top-level windows in z-order.
static HWND FindPaint(HWND hwnd, DWORD tid, HWND filter)
{
    WindowPtr w = Find(hwnd);
    if (!w || !(w->style & WS_VISIBLE))
        return nullptr;
    if (w->threadId == tid && (w->updatePending || w->internalPaint) && !w->redrawOff &&
        (!filter || filter == hwnd || IsDescendant(filter, hwnd)))
        return hwnd;
    for (HWND c : w->children)
        if (HWND h = FindPaint(c, tid, filter))
            return h;
    return nullptr;
}

void tqx::win::detail::PaintPendingForThread(DWORD threadId, HWND filter, HWND* hwndOut)
{
    *hwndOut = nullptr;
    if (filter == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)))
        return;
    Lock lock(UserLock());
    for (HWND t : TopLevelOrder())
        if (HWND h = FindPaint(t, threadId, filter)) {
            *hwndOut = h;
            return;
        }
}

BOOL InvalidateRect(HWND hWnd, const RECT* rect, BOOL erase)
{
    if (!hWnd) {
        std::vector<HWND> tops = TopLevelSnapshot();
        for (HWND t : tops)
            Invalidate(t, nullptr, erase, true);
        return TRUE;
    }
    if (!FindOrFail(hWnd))
        return FALSE;
    Invalidate(hWnd, rect, erase != 0, false);
    return TRUE;
}

BOOL InvalidateRgn(HWND hWnd, HRGN rgn, BOOL erase)
{
    if (!rgn)
        return InvalidateRect(hWnd, nullptr, erase);
    RECT box;
    if (GetRgnBox(rgn, &box) == ERROR)
        return FALSE;
    return InvalidateRect(hWnd, &box, erase);
}

BOOL ValidateRect(HWND hWnd, const RECT* rect)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    Lock lock(UserLock());
    if (!rect) {
        w->updatePending = false;
        w->erasePending = false;
        w->internalPaint = false;
        return TRUE;
    }
    RECT rest;
    if (!SubtractRect(&rest, &w->update, rect)) {
        w->updatePending = false;
        w->erasePending = false;
    } else {
        w->update = rest;
    }
    return TRUE;
}

BOOL ValidateRgn(HWND hWnd, HRGN rgn)
{
    if (!rgn)
        return ValidateRect(hWnd, nullptr);
    RECT box;
    if (GetRgnBox(rgn, &box) == ERROR)
        return FALSE;
    return ValidateRect(hWnd, &box);
}

BOOL GetUpdateRect(HWND hWnd, LPRECT rect, BOOL erase)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    bool pending, doErase;
    RECT r;
    {
        Lock lock(UserLock());
        pending = w->updatePending;
        r = w->update;
        doErase = erase && w->erasePending;
    }
    if (rect)
        *rect = pending ? r : RECT{0, 0, 0, 0};
    if (pending && doErase) {
        HDC hdc = GetDC(hWnd);
        if (SendMessageW(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0)) {
            Lock lock(UserLock());
            w->erasePending = false;
        }
        ReleaseDC(hWnd, hdc);
    }
    return pending;
}

int GetUpdateRgn(HWND hWnd, HRGN rgn, BOOL erase)
{
    RECT r;
    BOOL pending = GetUpdateRect(hWnd, &r, erase);
    if (!FindOrFail(hWnd) || !rgn)
        return ERROR;
    SetRectRgn(rgn, r.left, r.top, r.right, r.bottom);
    return pending ? SIMPLEREGION : NULLREGION;
}

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT paint)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w || !paint) {
        if (w)
            SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HideCaret(hWnd);
    RECT update;
    bool erase, frame;
    {
        Lock lock(UserLock());
        RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
        update = w->updatePending ? w->update : RECT{0, 0, 0, 0};
        if (w->internalPaint && !w->updatePending)
            update = RECT{0, 0, 0, 0};
        IntersectRect(&update, &update, &client);
        erase = w->erasePending;
        frame = w->ncPending;
        w->ncPending = false;
        w->updatePending = false;
        w->erasePending = false;
        w->internalPaint = false;
    }
    if (frame)
        SendMessageW(hWnd, WM_NCPAINT, 1, 0); // 1: the whole frame
    Region clip = RectRegion(update);
    HDC hdc = NewDC(hWnd, false, &clip);
    *paint = PAINTSTRUCT{};
    paint->hdc = hdc;
    paint->rcPaint = update;
    paint->fErase = FALSE;
    if (erase)
        paint->fErase = SendMessageW(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
    return hdc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* paint)
{
    if (!paint)
        return FALSE;
    DeleteDCInternal(paint->hdc);
    if (Find(hWnd))
        ShowCaret(hWnd);
    return TRUE;
}

HDC GetDCEx(HWND hWnd, HRGN clip, DWORD flags)
{
    if (hWnd && !FindOrFail(hWnd))
        return nullptr;
    Region r;
    bool hasClip = false;
    if (clip && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
        if (auto o = GdiFind(clip); o && o->type == OBJ_REGION) {
            RECT c{0, 0, 0, 0};
            if (hWnd)
                GetClientRect(hWnd, &c);
            r = CombineRegions(RectRegion(c), o->region, (flags & DCX_INTERSECTRGN) ? RGN_AND : RGN_DIFF);
            hasClip = true;
        }
    }
    return NewDC(hWnd, (flags & DCX_WINDOW) != 0, hasClip ? &r : nullptr);
}

HDC GetDC(HWND hWnd) { return GetDCEx(hWnd, nullptr, 0); }
HDC GetWindowDC(HWND hWnd) { return GetDCEx(hWnd, nullptr, DCX_WINDOW); }

int ReleaseDC(HWND, HDC hdc)
{
    auto dc = DcFind(hdc);
    if (!dc || dc->memory)
        return 0;
    DeleteDCInternal(hdc);
    return 1;
}

static void PaintNow(HWND hwnd, bool children)
{
    WindowPtr w = Find(hwnd);
    if (!w || !(w->style & WS_VISIBLE))
        return;
    bool pending;
    std::vector<HWND> kids;
    {
        Lock lock(UserLock());
        pending = w->updatePending || w->internalPaint;
        kids = w->children;
    }
    if (pending) {
        SendMessageW(hwnd, WM_PAINT, 0, 0);
        if (WindowPtr still = Find(hwnd)) {
            Lock lock(UserLock());
            still->updatePending = false;
            still->erasePending = false;
            still->internalPaint = false;
        }
    }
    if (children)
        for (HWND c : kids)
            PaintNow(c, true);
}

BOOL UpdateWindow(HWND hWnd)
{
    if (!FindOrFail(hWnd))
        return FALSE;
    PaintNow(hWnd, false);
    return TRUE;
}

BOOL RedrawWindow(HWND hWnd, const RECT* update, HRGN rgnUpdate, UINT flags)
{
    if (hWnd && !FindOrFail(hWnd))
        return FALSE;
    if (!hWnd) {
        std::vector<HWND> tops = TopLevelSnapshot();
        for (HWND t : tops)
            RedrawWindow(t, update, rgnUpdate, flags);
        return TRUE;
    }
    RECT box;
    const RECT* area = update;
    if (!area && rgnUpdate && GetRgnBox(rgnUpdate, &box) != ERROR)
        area = &box;
    bool all = (flags & RDW_ALLCHILDREN) != 0;
    if ((flags & RDW_INVALIDATE) && (flags & RDW_FRAME)) {
        WindowPtr w = Find(hWnd);
        Lock lock(UserLock());
        w->ncPending = true;
    }
    if (flags & RDW_INVALIDATE)
        Invalidate(hWnd, area, (flags & RDW_ERASE) != 0, all);
    if (flags & RDW_INTERNALPAINT) {
        WindowPtr w = Find(hWnd);
        Lock lock(UserLock());
        w->internalPaint = true;
    }
    if (flags & RDW_VALIDATE) {
        ValidateRect(hWnd, area);
        if (all) {
            std::vector<HWND> kids;
            {
                Lock lock(UserLock());
                if (WindowPtr w = Find(hWnd))
                    kids = w->children;
            }
            for (HWND c : kids)
                RedrawWindow(c, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
        }
    }
    if (flags & RDW_NOERASE) {
        WindowPtr w = Find(hWnd);
        Lock lock(UserLock());
        w->erasePending = false;
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW))
        PaintNow(hWnd, !(flags & RDW_NOCHILDREN));
    return TRUE;
}

int ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN rgnUpdate, LPRECT update, UINT flags)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return ERROR;
    RECT client;
    GetClientRect(hWnd, &client);
    RECT area = scroll ? *scroll : client;
    if (clip)
        IntersectRect(&area, &area, clip);
    // What scrolls in needs painting: headless, the whole area is invalidated.
    if (update)
        *update = area;
    if (rgnUpdate)
        SetRectRgn(rgnUpdate, area.left, area.top, area.right, area.bottom);
    if (flags & SW_SCROLLCHILDREN) {
        std::vector<HWND> kids = ChildrenSnapshot(w);
        for (HWND c : kids) {
            WindowPtr cw = Find(c);
            if (!cw)
                continue;
            RECT r = cw->rect;
            SetWindowPos(c, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (flags & SW_INVALIDATE)
        Invalidate(hWnd, &area, (flags & SW_ERASE) != 0, false);
    HDC hdc = GetDC(hWnd);
    if (auto dc = DcFind(hdc)) {
        DrawCall c;
        c.op = "ScrollWindow";
        c.args = {dx, dy, area.left, area.top, area.right, area.bottom};
        c.rect = area;
        Record(*dc, c);
    }
    ReleaseDC(hWnd, hdc);
    return COMPLEXREGION;
}

BOOL ScrollWindow(HWND hWnd, int dx, int dy, const RECT* scroll, const RECT* clip)
{
    return ScrollWindowEx(hWnd, dx, dy, scroll, clip, nullptr, nullptr,
                          SW_INVALIDATE | SW_ERASE | (scroll ? 0 : SW_SCROLLCHILDREN)) != ERROR;
}
