// Scroll bars: the "ScrollBar" control (SBM_* messages; clicks and arrow keys
// become WM_HSCROLL/WM_VSCROLL to the parent, which moves the thumb itself,
// as on Windows) and the standard scroll bars of windows with WS_HSCROLL or
// WS_VSCROLL, both reached through SetScrollInfo and its relatives.
#include <map>
#include <mutex>

#include "platform/win/ControlsInternal.h"

namespace tqx::ctl {
namespace {

struct ScrollData {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    UINT disabledArrows = ESB_ENABLE_BOTH;
};

int Clamp(const ScrollData& d, int pos)
{
    int top = d.max - std::max(static_cast<int>(d.page) - 1, 0);
    return std::clamp(pos, d.min, std::max(d.min, top));
}

// Returns the position after the change.
int Apply(ScrollData& d, const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        d.min = info.nMin;
        d.max = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE)
        d.page = std::min<UINT>(info.nPage, static_cast<UINT>(d.max - d.min + 1));
    else if (info.fMask & SIF_RANGE)
        d.page = std::min<UINT>(d.page, static_cast<UINT>(d.max - d.min + 1));
    if (info.fMask & SIF_POS)
        d.pos = info.nPos;
    d.pos = Clamp(d, d.pos);
    return d.pos;
}

void Fill(const ScrollData& d, SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        info.nMin = d.min;
        info.nMax = d.max;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = d.page;
    if (info.fMask & SIF_POS)
        info.nPos = d.pos;
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = d.trackPos;
}

std::mutex& BarsLock()
{
    static std::mutex m;
    return m;
}
std::map<std::pair<HWND, int>, ScrollData>& WindowBars()
{
    static std::map<std::pair<HWND, int>, ScrollData> bars;
    return bars;
}

bool ValidInfo(LPCSCROLLINFO info)
{
    return info && (info->cbSize == sizeof(SCROLLINFO) || info->cbSize == sizeof(SCROLLINFO) - sizeof(int));
}

struct ScrollBarState {
    ScrollData data;
    bool focused = false;
};

void SendScroll(HWND hwnd, UINT code, int pos = 0)
{
    HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    UINT msg = (Style(hwnd) & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    SendMessageW(parent, msg, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(hwnd));
}

LRESULT ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ScrollBarState* s = StateFor<ScrollBarState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    ScrollData& d = s->data;
    switch (msg) {
    case WM_NCDESTROY:
        FreeState<ScrollBarState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case SBM_SETPOS: {
        int old = d.pos;
        d.pos = Clamp(d, static_cast<int>(wParam));
        if (lParam)
            InvalidateRect(hwnd, nullptr, FALSE);
        return old;
    }
    case SBM_GETPOS:
        return d.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        int old = d.pos;
        d.min = static_cast<int>(wParam);
        d.max = std::max(d.min, static_cast<int>(lParam));
        d.pos = Clamp(d, d.pos);
        return old;
    }
    case SBM_GETRANGE:
        if (wParam)
            *reinterpret_cast<LPINT>(wParam) = d.min;
        if (lParam)
            *reinterpret_cast<LPINT>(lParam) = d.max;
        return 0;
    case SBM_ENABLE_ARROWS:
        d.disabledArrows = static_cast<UINT>(wParam);
        return TRUE;
    case SBM_SETSCROLLINFO: {
        auto* info = reinterpret_cast<LPCSCROLLINFO>(lParam);
        if (!ValidInfo(info))
            return 0;
        int pos = Apply(d, *info);
        if (wParam)
            InvalidateRect(hwnd, nullptr, FALSE);
        return pos;
    }
    case SBM_GETSCROLLINFO: {
        auto* info = reinterpret_cast<LPSCROLLINFO>(lParam);
        if (!ValidInfo(info))
            return FALSE;
        Fill(d, *info);
        return TRUE;
    }
    case WM_KEYDOWN: {
        bool vert = (Style(hwnd) & SBS_VERT) != 0;
        switch (wParam) {
        case VK_UP: if (vert) SendScroll(hwnd, SB_LINEUP); break;
        case VK_LEFT: if (!vert) SendScroll(hwnd, SB_LINELEFT); break;
        case VK_DOWN: if (vert) SendScroll(hwnd, SB_LINEDOWN); break;
        case VK_RIGHT: if (!vert) SendScroll(hwnd, SB_LINERIGHT); break;
        case VK_PRIOR: SendScroll(hwnd, SB_PAGEUP); break;
        case VK_NEXT: SendScroll(hwnd, SB_PAGEDOWN); break;
        case VK_HOME: SendScroll(hwnd, SB_TOP); break;
        case VK_END: SendScroll(hwnd, SB_BOTTOM); break;
        default: return 0;
        }
        SendScroll(hwnd, SB_ENDSCROLL);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        RECT rc;
        GetClientRect(hwnd, &rc);
        bool vert = (Style(hwnd) & SBS_VERT) != 0;
        int length = vert ? rc.bottom - rc.top : rc.right - rc.left;
        int at = vert ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
        int arrow = std::min(GetSystemMetrics(vert ? SM_CYVSCROLL : SM_CXHSCROLL), length / 2);
        if (arrow <= 0)
            arrow = 1;
        UINT code;
        if (at < arrow) {
            code = SB_LINEUP;
        } else if (at >= length - arrow) {
            code = SB_LINEDOWN;
        } else {
            int span = std::max(d.max - d.min, 1);
            int thumb = arrow + (length - 2 * arrow) * (d.pos - d.min) / span;
            code = at < thumb ? SB_PAGEUP : SB_PAGEDOWN;
        }
        SendScroll(hwnd, code);
        SendScroll(hwnd, SB_ENDSCROLL);
        return 0;
    }
    case WM_PAINT:
        return PaintClient(hwnd, [hwnd](HDC dc, const RECT& rc) {
            // Arrows at both ends, the track, and the thumb where the position is.
            bool vert = (Style(hwnd) & SBS_VERT) != 0;
            int length = vert ? rc.bottom - rc.top : rc.right - rc.left;
            int arrow = std::max(1, std::min(GetSystemMetrics(vert ? SM_CYVSCROLL : SM_CXHSCROLL), length / 2));
            SCROLLINFO si{sizeof si, SIF_ALL};
            SendMessageW(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&si));
            bool enabled = IsWindowEnabled(hwnd) && si.nMax > si.nMin;
            UINT inactive = enabled ? 0 : DFCS_INACTIVE;
            RECT a = rc, b = rc, track = rc;
            if (vert) {
                a.bottom = a.top + arrow;
                b.top = b.bottom - arrow;
                track.top = a.bottom;
                track.bottom = b.top;
            } else {
                a.right = a.left + arrow;
                b.left = b.right - arrow;
                track.left = a.right;
                track.right = b.left;
            }
            DrawFrameControl(dc, &a, DFC_SCROLL, (vert ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive);
            DrawFrameControl(dc, &b, DFC_SCROLL, (vert ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive);
            FillRect(dc, &track, GetSysColorBrush(COLOR_SCROLLBAR));
            int room = vert ? track.bottom - track.top : track.right - track.left;
            int range = si.nMax - si.nMin + 1;
            int thumb = si.nPage ? std::max(8, static_cast<int>(static_cast<long long>(room) * si.nPage / range)) : arrow;
            if (!enabled || thumb >= room)
                return;
            int span = range - static_cast<int>(std::max<UINT>(si.nPage, 1));
            int at = span > 0 ? static_cast<int>(static_cast<long long>(room - thumb) * (si.nPos - si.nMin) / span) : 0;
            RECT t = track;
            if (vert) {
                t.top += std::clamp(at, 0, room - thumb);
                t.bottom = t.top + thumb;
            } else {
                t.left += std::clamp(at, 0, room - thumb);
                t.right = t.left + thumb;
            }
            DrawEdge(dc, &t, EDGE_RAISED, BF_RECT | BF_MIDDLE);
        });
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

DWORD BarStyle(int bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

} // namespace

void RegisterScrollBar() { RegisterControlClass(L"ScrollBar", ScrollBarProc, CS_DBLCLKS | CS_PARENTDC); }

} // namespace tqx::ctl

using tqx::ctl::ScrollData;

int SetScrollInfo(HWND hWnd, int bar, LPCSCROLLINFO info, BOOL redraw)
{
    if (!IsWindow(hWnd) || !tqx::ctl::ValidInfo(info))
        return 0;
    if (bar == SB_CTL)
        return static_cast<int>(SendMessageW(hWnd, SBM_SETSCROLLINFO, static_cast<WPARAM>(redraw),
                                             reinterpret_cast<LPARAM>(info)));
    if (bar != SB_HORZ && bar != SB_VERT)
        return 0;
    int pos;
    bool show;
    {
        std::lock_guard<std::mutex> lock(tqx::ctl::BarsLock());
        ScrollData& d = tqx::ctl::WindowBars()[{hWnd, bar}];
        pos = tqx::ctl::Apply(d, *info);
        // A range that leaves nothing to scroll hides the bar unless asked not to.
        show = (d.max - d.min) >= static_cast<int>(std::max<UINT>(d.page, 1)) || (info->fMask & SIF_DISABLENOSCROLL);
    }
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
        DWORD style = tqx::ctl::Style(hWnd);
        DWORD wanted = show ? (style | tqx::ctl::BarStyle(bar)) : (style & ~tqx::ctl::BarStyle(bar));
        if (wanted != style)
            tqx::ctl::SetStyle(hWnd, wanted);
    }
    return pos;
}

BOOL GetScrollInfo(HWND hWnd, int bar, LPSCROLLINFO info)
{
    if (!IsWindow(hWnd) || !tqx::ctl::ValidInfo(info))
        return FALSE;
    if (bar == SB_CTL)
        return static_cast<BOOL>(SendMessageW(hWnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
    if (bar != SB_HORZ && bar != SB_VERT)
        return FALSE;
    std::lock_guard<std::mutex> lock(tqx::ctl::BarsLock());
    auto& bars = tqx::ctl::WindowBars();
    auto it = bars.find({hWnd, bar});
    if (it == bars.end()) {
        if (!(tqx::ctl::Style(hWnd) & tqx::ctl::BarStyle(bar)))
            return FALSE;
        tqx::ctl::Fill(ScrollData{0, 100, 0, 0, 0, 0}, *info);
        return TRUE;
    }
    tqx::ctl::Fill(it->second, *info);
    return TRUE;
}

int SetScrollPos(HWND hWnd, int bar, int pos, BOOL redraw)
{
    SCROLLINFO old{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(hWnd, bar, &old) && bar != SB_HORZ && bar != SB_VERT)
        return 0;
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(hWnd, bar, &info, redraw);
    return old.nPos;
}

int GetScrollPos(HWND hWnd, int bar)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(hWnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hWnd, int bar, int minPos, int maxPos, BOOL redraw)
{
    if (!IsWindow(hWnd) || static_cast<int64_t>(maxPos) - minPos > 0x7FFFFFFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
    SetScrollInfo(hWnd, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hWnd, int bar, LPINT minPos, LPINT maxPos)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
    BOOL ok = GetScrollInfo(hWnd, bar, &info);
    if (minPos)
        *minPos = ok ? info.nMin : 0;
    if (maxPos)
        *maxPos = ok ? info.nMax : 0;
    return TRUE;
}

BOOL ShowScrollBar(HWND hWnd, int bar, BOOL show)
{
    if (!IsWindow(hWnd))
        return FALSE;
    if (bar == SB_CTL) {
        ShowWindow(hWnd, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : bar == SB_BOTH ? (WS_HSCROLL | WS_VSCROLL) : 0;
    if (!bits)
        return FALSE;
    DWORD style = tqx::ctl::Style(hWnd);
    tqx::ctl::SetStyle(hWnd, show ? (style | bits) : (style & ~bits));
    return TRUE;
}

BOOL EnableScrollBar(HWND hWnd, UINT sbFlags, UINT arrows)
{
    if (!IsWindow(hWnd))
        return FALSE;
    if (sbFlags == SB_CTL)
        return static_cast<BOOL>(SendMessageW(hWnd, SBM_ENABLE_ARROWS, arrows, 0));
    std::lock_guard<std::mutex> lock(tqx::ctl::BarsLock());
    if (sbFlags == SB_HORZ || sbFlags == SB_BOTH)
        tqx::ctl::WindowBars()[{hWnd, SB_HORZ}].disabledArrows = arrows;
    if (sbFlags == SB_VERT || sbFlags == SB_BOTH)
        tqx::ctl::WindowBars()[{hWnd, SB_VERT}].disabledArrows = arrows;
    return TRUE;
}
