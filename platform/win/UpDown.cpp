// The up-down control ("msctls_updown32"): a range (16- and 32-bit), a
// position, a buddy window (UDS_AUTOBUDDY takes the previous sibling) whose
// text follows the position with UDS_SETBUDDYINT, UDN_DELTAPOS before every
// step (a non-zero answer refuses it) and WM_VSCROLL/WM_HSCROLL after it, and
// the arrow keys of the buddy with UDS_ARROWKEYS. The default range is
// Windows' own: 100 (lower) to 0 (upper).
#include <cwchar>

#include "platform/win/ControlsInternal.h"

namespace tqx::ctl {
namespace {

struct UpDownState {
    int lower = 100;
    int upper = 0;
    int pos = 0;
    HWND buddy = nullptr;
    int base = 10;
    std::vector<UDACCEL> accels{{0, 1}};
};

int Clamp(const UpDownState* s, int v)
{
    return std::clamp(v, std::min(s->lower, s->upper), std::max(s->lower, s->upper));
}

std::wstring Format(HWND hwnd, const UpDownState* s, int v)
{
    if (s->base == 16) {
        wchar_t buf[16];
        std::swprintf(buf, 16, L"0x%04X", static_cast<unsigned>(v));
        return buf;
    }
    std::wstring digits = std::to_wstring(v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v));
    if (!(Style(hwnd) & UDS_NOTHOUSANDS))
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(static_cast<size_t>(i), 1, L'\u00A0');
    return v < 0 ? L"-" + digits : digits;
}

// The buddy's text as a number; false when it is none.
bool Parse(const UpDownState* s, const std::wstring& text, int& out)
{
    std::wstring t;
    for (wchar_t c : text)
        if (c != L' ' && c != L'\u00A0' && c != L'\u202F' && c != L'.')
            t.push_back(c);
    if (t.empty())
        return false;
    wchar_t* end = nullptr;
    long long v = s->base == 16 ? std::wcstoll(t.c_str(), &end, 16) : std::wcstoll(t.c_str(), &end, 10);
    if (!end || *end != 0 || v < INT32_MIN || v > INT32_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

bool IsBuddyInt(HWND hwnd, const UpDownState* s) { return s->buddy && (Style(hwnd) & UDS_SETBUDDYINT); }

void UpdateBuddy(HWND hwnd, UpDownState* s)
{
    if (IsBuddyInt(hwnd, s))
        SetWindowTextW(s->buddy, Format(hwnd, s, s->pos).c_str());
}

// Reads the buddy's number into the position; false when it is not one.
bool SyncFromBuddy(HWND hwnd, UpDownState* s)
{
    if (!IsBuddyInt(hwnd, s))
        return true;
    int v;
    if (!Parse(s, WindowText(s->buddy), v))
        return false;
    s->pos = Clamp(s, v);
    return true;
}

LRESULT BuddySubclass(HWND buddy, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref);

void Step(HWND hwnd, UpDownState* s, int direction)
{
    SyncFromBuddy(hwnd, s);
    int delta = direction * static_cast<int>(s->accels.empty() ? 1 : s->accels.front().nInc);
    // Up means towards the upper end of the range, whichever way round it is.
    if (s->upper < s->lower)
        delta = -delta;
    NMUPDOWN nm{};
    nm.iPos = s->pos;
    nm.iDelta = delta;
    if (NotifyHeader(hwnd, &nm.hdr, UDN_DELTAPOS))
        return;
    delta = nm.iDelta;
    int lo = std::min(s->lower, s->upper), hi = std::max(s->lower, s->upper);
    int64_t next = static_cast<int64_t>(s->pos) + delta;
    if (next > hi)
        next = (Style(hwnd) & UDS_WRAP) ? lo : hi;
    else if (next < lo)
        next = (Style(hwnd) & UDS_WRAP) ? hi : lo;
    bool changed = next != s->pos;
    s->pos = static_cast<int>(next);
    if (changed)
        UpdateBuddy(hwnd, s);
    if (HWND parent = GetParent(hwnd)) {
        UINT msg = (Style(hwnd) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
        SendMessageW(parent, msg, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(s->pos)), reinterpret_cast<LPARAM>(hwnd));
        SendMessageW(parent, msg, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(s->pos)), reinterpret_cast<LPARAM>(hwnd));
    }
}

// With UDS_ALIGNRIGHT (UDS_ALIGNLEFT) the control moves to the right (left)
// edge of its buddy, which gives up that much of its width.
void Align(HWND hwnd, HWND buddy)
{
    DWORD style = Style(hwnd);
    HWND parent = GetParent(hwnd);
    if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) || !parent || GetParent(buddy) != parent)
        return;
    RECT b, own;
    GetWindowRect(buddy, &b);
    GetWindowRect(hwnd, &own);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&b), 2);
    int width = own.right - own.left;
    if (width <= 0 || width >= b.right - b.left)
        return;
    int height = b.bottom - b.top;
    if (style & UDS_ALIGNRIGHT) {
        SetWindowPos(buddy, nullptr, b.left, b.top, b.right - b.left - width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(hwnd, nullptr, b.right - width, b.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(buddy, nullptr, b.left + width, b.top, b.right - b.left - width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(hwnd, nullptr, b.left, b.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void SetBuddy(HWND hwnd, UpDownState* s, HWND buddy)
{
    if (s->buddy)
        RemoveWindowSubclass(s->buddy, BuddySubclass, reinterpret_cast<UINT_PTR>(hwnd));
    s->buddy = IsWindow(buddy) ? buddy : nullptr;
    if (!s->buddy)
        return;
    if (Style(hwnd) & UDS_ARROWKEYS)
        SetWindowSubclass(s->buddy, BuddySubclass, reinterpret_cast<UINT_PTR>(hwnd), reinterpret_cast<DWORD_PTR>(hwnd));
    Align(hwnd, s->buddy);
}

LRESULT BuddySubclass(HWND buddy, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref)
{
    auto updown = reinterpret_cast<HWND>(ref);
    if (msg == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && IsWindowEnabled(updown)) {
        if (auto* s = GetState<UpDownState>(updown)) {
            Step(updown, s, wParam == VK_UP ? 1 : -1);
            return 0;
        }
    }
    if (msg == WM_GETDLGCODE)
        return DefSubclassProc(buddy, msg, wParam, lParam) | DLGC_WANTARROWS;
    return DefSubclassProc(buddy, msg, wParam, lParam);
}

LRESULT UpDownProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    UpDownState* s = StateFor<UpDownState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CREATE:
        if (Style(hwnd) & UDS_AUTOBUDDY)
            SetBuddy(hwnd, s, GetWindow(hwnd, GW_HWNDPREV));
        UpdateBuddy(hwnd, s);
        return 0;
    case WM_DESTROY:
        if (s->buddy)
            RemoveWindowSubclass(s->buddy, BuddySubclass, reinterpret_cast<UINT_PTR>(hwnd));
        s->buddy = nullptr;
        return 0;
    case WM_NCDESTROY:
        FreeState<UpDownState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case UDM_SETRANGE:
        s->upper = static_cast<short>(LOWORD(lParam));
        s->lower = static_cast<short>(HIWORD(lParam));
        s->pos = Clamp(s, s->pos);
        return 0;
    case UDM_GETRANGE:
        return MAKELRESULT(static_cast<WORD>(s->upper), static_cast<WORD>(s->lower));
    case UDM_SETRANGE32:
        s->lower = static_cast<int>(wParam);
        s->upper = static_cast<int>(lParam);
        s->pos = Clamp(s, s->pos);
        return 0;
    case UDM_GETRANGE32:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = s->lower;
        if (lParam)
            *reinterpret_cast<int*>(lParam) = s->upper;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        SyncFromBuddy(hwnd, s);
        int old = s->pos;
        int wanted = msg == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam);
        s->pos = Clamp(s, wanted);
        UpdateBuddy(hwnd, s);
        return msg == UDM_SETPOS ? static_cast<LRESULT>(static_cast<WORD>(old)) : old;
    }
    case UDM_GETPOS: {
        bool ok = SyncFromBuddy(hwnd, s);
        return MAKELRESULT(static_cast<WORD>(s->pos), ok ? 0 : 1);
    }
    case UDM_GETPOS32: {
        bool ok = SyncFromBuddy(hwnd, s);
        if (lParam)
            *reinterpret_cast<BOOL*>(lParam) = ok ? FALSE : TRUE;
        return s->pos;
    }
    case UDM_SETBUDDY: {
        HWND old = s->buddy;
        SetBuddy(hwnd, s, reinterpret_cast<HWND>(wParam));
        UpdateBuddy(hwnd, s);
        return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(s->buddy);
    case UDM_SETBASE: {
        if (wParam != 10 && wParam != 16)
            return 0;
        int old = s->base;
        s->base = static_cast<int>(wParam);
        UpdateBuddy(hwnd, s);
        return old;
    }
    case UDM_GETBASE:
        return s->base;
    case UDM_SETACCEL: {
        auto* a = reinterpret_cast<const UDACCEL*>(lParam);
        if (!a || wParam == 0)
            return FALSE;
        s->accels.assign(a, a + wParam);
        return TRUE;
    }
    case UDM_GETACCEL: {
        auto* a = reinterpret_cast<UDACCEL*>(lParam);
        size_t n = std::min(static_cast<size_t>(wParam), s->accels.size());
        for (size_t i = 0; a && i < n; ++i)
            a[i] = s->accels[i];
        return static_cast<LRESULT>(s->accels.size());
    }
    case WM_LBUTTONDOWN: {
        if (!IsWindowEnabled(hwnd))
            return 0;
        RECT rc;
        GetClientRect(hwnd, &rc);
        int direction;
        if (Style(hwnd) & UDS_HORZ)
            direction = GET_X_LPARAM(lParam) >= (rc.right - rc.left) / 2 ? 1 : -1;
        else
            direction = GET_Y_LPARAM(lParam) < (rc.bottom - rc.top) / 2 ? 1 : -1;
        Step(hwnd, s, direction);
        return 0;
    }
    case WM_KEYDOWN:
        if ((Style(hwnd) & UDS_ARROWKEYS) && (wParam == VK_UP || wParam == VK_DOWN)) {
            Step(hwnd, s, wParam == VK_UP ? 1 : -1);
            return 0;
        }
        break;
    case WM_PAINT:
        return PaintClient(hwnd, [hwnd](HDC dc, const RECT& rc) {
            RECT up = rc, down = rc;
            up.bottom = down.top = (rc.top + rc.bottom) / 2;
            UINT dis = IsWindowEnabled(hwnd) ? 0 : DFCS_INACTIVE;
            DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP | dis);
            DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN | dis);
        });
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

} // namespace

void RegisterUpDown() { RegisterControlClass(UPDOWN_CLASSW, UpDownProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW); }

} // namespace tqx::ctl

HWND CreateUpDownControl(DWORD style, int x, int y, int cx, int cy, HWND parent, int id, HINSTANCE inst, HWND buddy,
                         int upper, int lower, int pos)
{
    tqx::RegisterStandardControls();
    HWND hwnd = CreateWindowExW(0, UPDOWN_CLASSW, L"", style, x, y, cx, cy, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), inst, nullptr);
    if (!hwnd)
        return nullptr;
    SendMessageW(hwnd, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
    SendMessageW(hwnd, UDM_SETRANGE, 0, MAKELPARAM(upper, lower));
    SendMessageW(hwnd, UDM_SETPOS, 0, MAKELPARAM(pos, 0));
    return hwnd;
}
