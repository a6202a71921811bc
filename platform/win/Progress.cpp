// The progress bar ("msctls_progress32"): a range (16- and 32-bit), a
// position kept inside it, a step that PBM_STEPIT adds (starting over from
// the low end when it passes the high end, as Windows does), colours and the
// state of the bar.
#include <utility>

#include "platform/win/ControlsInternal.h"

namespace tqx::ctl {
namespace {

struct ProgressState {
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;
    COLORREF bar = CLR_DEFAULT;
    COLORREF bk = CLR_DEFAULT;
    UINT state = PBST_NORMAL;
    bool marquee = false;
};

int Clamp(const ProgressState* s, int v) { return std::clamp(v, s->low, std::max(s->low, s->high)); }

LRESULT SetPos(HWND hwnd, ProgressState* s, int v)
{
    int old = s->pos;
    s->pos = Clamp(s, v);
    if (s->pos != old)
        InvalidateRect(hwnd, nullptr, FALSE);
    return old;
}

LRESULT ProgressProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ProgressState* s = StateFor<ProgressState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NCDESTROY:
        FreeState<ProgressState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
        LRESULT old = MAKELRESULT(static_cast<WORD>(s->low), static_cast<WORD>(s->high));
        int low = msg == PBM_SETRANGE ? static_cast<int>(LOWORD(lParam)) : static_cast<int>(wParam);
        int high = msg == PBM_SETRANGE ? static_cast<int>(HIWORD(lParam)) : static_cast<int>(lParam);
        s->low = low;
        s->high = high;
        s->pos = Clamp(s, s->pos);
        InvalidateRect(hwnd, nullptr, FALSE);
        return old;
    }
    case PBM_GETRANGE:
        if (auto* r = reinterpret_cast<PBRANGE*>(lParam)) {
            r->iLow = s->low;
            r->iHigh = s->high;
        }
        return wParam ? s->low : s->high;
    case PBM_SETPOS:
        return SetPos(hwnd, s, static_cast<int>(wParam));
    case PBM_GETPOS:
        return s->pos;
    case PBM_DELTAPOS:
        return SetPos(hwnd, s, s->pos + static_cast<int>(wParam));
    case PBM_SETSTEP:
        return std::exchange(s->step, static_cast<int>(wParam));
    case PBM_GETSTEP:
        return s->step;
    case PBM_STEPIT: {
        int old = s->pos;
        int64_t next = static_cast<int64_t>(s->pos) + s->step;
        int span = s->high - s->low;
        if (span > 0 && next > s->high)
            next = s->low + (next - s->low) % span;
        else if (span > 0 && next < s->low)
            next = s->high - (s->low - next) % span;
        s->pos = Clamp(s, static_cast<int>(next));
        InvalidateRect(hwnd, nullptr, FALSE);
        return old;
    }
    case PBM_SETBARCOLOR:
        return std::exchange(s->bar, static_cast<COLORREF>(lParam));
    case PBM_GETBARCOLOR:
        return s->bar;
    case PBM_SETBKCOLOR:
        return std::exchange(s->bk, static_cast<COLORREF>(lParam));
    case PBM_GETBKCOLOR:
        return s->bk;
    case PBM_SETSTATE: {
        UINT old = s->state;
        if (wParam >= PBST_NORMAL && wParam <= PBST_PAUSED)
            s->state = static_cast<UINT>(wParam);
        return old;
    }
    case PBM_GETSTATE:
        return s->state;
    case PBM_SETMARQUEE:
        s->marquee = wParam != 0;
        return TRUE;
    case WM_PAINT:
        return PaintClient(hwnd, [&](HDC dc, const RECT& rc) {
            FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
            int span = std::max(s->high - s->low, 1);
            RECT filled = rc;
            if (Style(hwnd) & PBS_VERTICAL)
                filled.top = rc.bottom - MulDiv(rc.bottom - rc.top, s->pos - s->low, span);
            else
                filled.right = rc.left + MulDiv(rc.right - rc.left, s->pos - s->low, span);
            HBRUSH brush = s->bar == CLR_DEFAULT ? GetSysColorBrush(COLOR_HIGHLIGHT) : CreateSolidBrush(s->bar);
            FillRect(dc, &filled, brush);
            if (s->bar != CLR_DEFAULT)
                DeleteObject(brush);
        });
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

} // namespace

void RegisterProgress() { RegisterControlClass(PROGRESS_CLASSW, ProgressProc, CS_HREDRAW | CS_VREDRAW); }

} // namespace tqx::ctl
