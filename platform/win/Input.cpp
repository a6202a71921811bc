// Focus, activation, capture and keyboard state, with the messages Windows
// sends when they change (WM_KILLFOCUS before WM_SETFOCUS, WM_NCACTIVATE and
// WM_ACTIVATE, WM_ACTIVATEAPP, WM_CAPTURECHANGED), the CBT hook's
// HCBT_SETFOCUS and HCBT_ACTIVATE, the keyboard and mouse hooks as input is
// read from a queue, the caret, and the input simulation tests drive.
#include <algorithm>

#include "platform/base/Sync.h"
#include "platform/win/Headless.h"
#include "platform/win/WinInternal.h"

using namespace tqx::win::detail;

namespace {
BYTE g_async[256] = {};
POINT g_cursorPos{0, 0};
HWND g_foreground = nullptr;

// The window SLOT names, forgotten once it has been destroyed.
HWND Live(HWND& slot)
{
    Lock lock(UserLock());
    if (slot && !Find(slot))
        slot = nullptr;
    return slot;
}
} // namespace

DWORD tqx::win::detail::CurrentMessagePos()
{
    Lock lock(UserLock());
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(g_cursorPos.x), static_cast<WORD>(g_cursorPos.y)));
}

// ---- Focus -----------------------------------------------------------------------------------

HWND GetFocus() { return Live(CurrentQueue().focus); }

HWND SetFocus(HWND hWnd)
{
    ThreadQueue& q = CurrentQueue();
    HWND old = GetFocus();
    if (hWnd) {
        WindowPtr w = FindOwnOrFail(hWnd);
        if (!w)
            return nullptr;
        // A window inside a minimised or disabled top-level window cannot take the focus.
        {
            Lock lock(UserLock());
            for (WindowPtr cur = w; cur; cur = cur->parent ? Find(cur->parent) : nullptr) {
                if (cur->style & WS_MINIMIZE)
                    return nullptr;
                if (!cur->parent && (cur->style & WS_DISABLED))
                    return nullptr;
            }
        }
        if (HasHooks(WH_CBT) &&
            CallHooks(WH_CBT, HCBT_SETFOCUS, reinterpret_cast<WPARAM>(hWnd), reinterpret_cast<LPARAM>(old)))
            return nullptr;
        HWND top = TopLevelOf(hWnd);
        if (top && top != GetActiveWindow()) {
            SetActiveInternal(top, false);
            if (!Find(hWnd))
                return nullptr;
            old = GetFocus();
        }
        if (old == hWnd)
            return old;
    } else {
        if (!old)
            return nullptr;
        if (HasHooks(WH_CBT) && CallHooks(WH_CBT, HCBT_SETFOCUS, 0, reinterpret_cast<LPARAM>(old)))
            return nullptr;
    }
    {
        Lock lock(UserLock());
        q.focus = hWnd;
    }
    if (old && Find(old)) {
        SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
        if (GetFocus() != hWnd)
            return old; // the message moved the focus elsewhere
    }
    if (hWnd && Find(hWnd))
        SendMessageW(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

// ---- Activation ---------------------------------------------------------------------------------

HWND GetActiveWindow() { return Live(CurrentQueue().active); }

void tqx::win::detail::SetActiveInternal(HWND hwnd, bool mouse)
{
    ThreadQueue& q = CurrentQueue();
    HWND old = GetActiveWindow();
    if (old == hwnd)
        return;
    if (HasHooks(WH_CBT) && hwnd) {
        CBTACTIVATESTRUCT cbt{mouse ? TRUE : FALSE, old};
        if (CallHooks(WH_CBT, HCBT_ACTIVATE, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt)))
            return;
    }
    {
        Lock lock(UserLock());
        q.active = hwnd;
        if (hwnd)
            g_foreground = hwnd;
    }
    if (old && Find(old)) {
        SendMessageW(old, WM_NCACTIVATE, FALSE, 0);
        SendMessageW(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1 : 0), reinterpret_cast<LPARAM>(hwnd));
    }
    if (!old || !hwnd) {
        // The thread's application gains or loses activation.
        for (HWND t : tqx::win::ThreadTopLevelWindows())
            SendMessageW(t, WM_ACTIVATEAPP, hwnd ? TRUE : FALSE, 0);
    }
    HWND focus = GetFocus();
    if (focus && old && (focus == old || IsDescendant(old, focus)) && GetActiveWindow() == hwnd) {
        {
            Lock lock(UserLock());
            q.focus = nullptr;
        }
        if (Find(focus))
            SendMessageW(focus, WM_KILLFOCUS, 0, 0);
    }
    if (!hwnd || !Find(hwnd) || GetActiveWindow() != hwnd)
        return;
    {
        // The active window comes to the top of the z-order.
        WindowPtr w = Find(hwnd);
        Lock lock(UserLock());
        auto& order = TopLevelOrder();
        if (std::find(order.begin(), order.end(), hwnd) != order.end() && !(w->exStyle & WS_EX_TOPMOST)) {
            std::erase(order, hwnd);
            order.insert(BelowTopmost(order), hwnd);
        }
    }
    SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0);
    SendMessageW(hwnd, WM_ACTIVATE, MAKEWPARAM(mouse ? WA_CLICKACTIVE : WA_ACTIVE, IsIconic(hwnd) ? 1 : 0),
                 reinterpret_cast<LPARAM>(old));
}

void tqx::win::detail::ActivateOther(HWND hwnd)
{
    HWND next = nullptr;
    {
        Lock lock(UserLock());
        WindowPtr w = Find(hwnd);
        DWORD tid = GetCurrentThreadId();
        auto usable = [&](HWND h) {
            WindowPtr o = Find(h);
            return o && h != hwnd && o->threadId == tid && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED) &&
                   !o->destroying && !IsDescendant(hwnd, h);
        };
        if (w && w->owner && usable(w->owner))
            next = w->owner;
        if (!next)
            for (HWND h : TopLevelOrder())
                if (usable(h)) {
                    WindowPtr o = Find(h);
                    if (o->owner == hwnd)
                        continue;
                    next = h;
                    break;
                }
    }
    SetActiveInternal(next, false);
}

HWND SetActiveWindow(HWND hWnd)
{
    HWND old = GetActiveWindow();
    if (hWnd) {
        if (!FindOwnOrFail(hWnd))
            return nullptr;
        hWnd = TopLevelOf(hWnd);
    }
    SetActiveInternal(hWnd, false);
    return old;
}

BOOL SetForegroundWindow(HWND hWnd)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    if (w->threadId == GetCurrentThreadId())
        SetActiveInternal(TopLevelOf(hWnd), false);
    Lock lock(UserLock());
    g_foreground = TopLevelOf(hWnd);
    return TRUE;
}

HWND GetForegroundWindow() { return Live(g_foreground); }

// ---- Capture ---------------------------------------------------------------------------------------

HWND GetCapture() { return Live(CurrentQueue().capture); }

HWND SetCapture(HWND hWnd)
{
    ThreadQueue& q = CurrentQueue();
    HWND old = GetCapture();
    if (hWnd && !FindOrFail(hWnd))
        return nullptr;
    {
        Lock lock(UserLock());
        q.capture = hWnd;
    }
    if (old && old != hWnd && Find(old))
        SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return old;
}

BOOL ReleaseCapture()
{
    ThreadQueue& q = CurrentQueue();
    HWND old = GetCapture();
    {
        Lock lock(UserLock());
        q.capture = nullptr;
    }
    if (old && Find(old))
        SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

namespace {
// The window asking for WM_MOUSELEAVE (TrackMouseEvent with TME_LEAVE).
HWND g_leaveTracked = nullptr;
} // namespace

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track)
{
    if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Lock lock(UserLock());
    if (track->dwFlags & TME_QUERY) {
        track->dwFlags = g_leaveTracked ? TME_LEAVE : 0;
        track->hwndTrack = g_leaveTracked;
        track->dwHoverTime = 0;
        return TRUE;
    }
    if (!FindOrFail(track->hwndTrack))
        return FALSE;
    if (track->dwFlags & TME_LEAVE) {
        if (track->dwFlags & TME_CANCEL) {
            if (g_leaveTracked == track->hwndTrack)
                g_leaveTracked = nullptr;
        } else {
            g_leaveTracked = track->hwndTrack;
        }
    }
    return TRUE;
}

BOOL LockWindowUpdate(HWND hWnd)
{
    if (hWnd && !FindOrFail(hWnd))
        return FALSE;
    return TRUE;
}

// ---- Destruction --------------------------------------------------------------------------------------

void tqx::win::detail::OnWindowDestroying(HWND hwnd)
{
    ThreadQueue& q = CurrentQueue();
    HWND capture = GetCapture();
    if (capture && (capture == hwnd || IsDescendant(hwnd, capture)))
        ReleaseCapture();
    WindowPtr w = Find(hwnd);
    bool child = w && (w->style & WS_CHILD);
    if (!child && GetActiveWindow() == hwnd)
        ActivateOther(hwnd);
    HWND focus = GetFocus();
    if (focus && (focus == hwnd || IsDescendant(hwnd, focus))) {
        if (child && w->parent && Find(w->parent))
            SetFocus(w->parent);
        else
            SetFocus(nullptr);
        focus = GetFocus();
        if (focus && (focus == hwnd || IsDescendant(hwnd, focus))) {
            Lock lock(UserLock());
            q.focus = nullptr;
        }
    }
    Lock lock(UserLock());
    if (q.caretWnd && (q.caretWnd == hwnd || IsDescendant(hwnd, q.caretWnd)))
        q.caretWnd = nullptr;
    if (q.active == hwnd)
        q.active = nullptr;
}

// ---- Keyboard state -----------------------------------------------------------------------------------

static void SetKeyDown(BYTE* keys, UINT vk, bool down)
{
    vk &= 0xFF;
    if (down) {
        if (!(keys[vk] & 0x80))
            keys[vk] ^= 0x01;
        keys[vk] |= 0x80;
    } else {
        keys[vk] &= static_cast<BYTE>(~0x80);
    }
    UINT generic = 0, left = 0;
    if (vk == VK_SHIFT || vk == VK_LSHIFT || vk == VK_RSHIFT)
        generic = VK_SHIFT, left = VK_LSHIFT;
    else if (vk == VK_CONTROL || vk == VK_LCONTROL || vk == VK_RCONTROL)
        generic = VK_CONTROL, left = VK_LCONTROL;
    else if (vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU)
        generic = VK_MENU, left = VK_LMENU;
    if (generic) {
        UINT other = vk == generic ? left : generic;
        if (down)
            keys[other] |= 0x80;
        else
            keys[other] &= static_cast<BYTE>(~0x80);
    }
}

SHORT GetKeyState(int virtKey)
{
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    BYTE k = q.keys[virtKey & 0xFF];
    return static_cast<SHORT>(((k & 0x80) ? 0xFF80 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int virtKey)
{
    Lock lock(UserLock());
    return static_cast<SHORT>((g_async[virtKey & 0xFF] & 0x80) ? 0x8000 : 0);
}

BOOL GetKeyboardState(PBYTE keyState)
{
    if (!keyState)
        return FALSE;
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    std::copy_n(q.keys, 256, keyState);
    return TRUE;
}

BOOL SetKeyboardState(PBYTE keyState)
{
    if (!keyState)
        return FALSE;
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    std::copy_n(keyState, 256, q.keys);
    return TRUE;
}

// US key positions of the scan codes, enough for MapVirtualKey round trips.
static const BYTE kScan[256] = {
    0,    0,    0,    0x46, 0,    0,    0,    0,    0x0E, 0x0F, 0,    0,    0x4C, 0x1C, 0,    0,    // 00
    0x2A, 0x1D, 0x38, 0,    0x3A, 0,    0,    0,    0,    0,    0,    0x01, 0,    0,    0,    0,    // 10
    0x39, 0x49, 0x51, 0x4F, 0x47, 0x4B, 0x48, 0x4D, 0x50, 0,    0,    0,    0x54, 0x52, 0x53, 0,    // 20
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0,    0,    0,    0,    0,    0,    // 30
    0,    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18, // 40
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x5B, 0x5C, 0x5D, 0,    0x5F, // 50
    0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49, 0x37, 0x4E, 0,    0x4A, 0x53, 0x35, // 60
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x57, 0x58, 0,    0,    0,    0,    // 70
};

UINT MapVirtualKeyW(UINT code, UINT mapType)
{
    switch (mapType) {
    case MAPVK_VK_TO_VSC: return code < 256 ? kScan[code] : 0;
    case MAPVK_VSC_TO_VK:
    case MAPVK_VSC_TO_VK_EX:
        for (UINT vk = 1; vk < 256; ++vk)
            if (kScan[vk] == code && code)
                return vk;
        return 0;
    case MAPVK_VK_TO_CHAR: {
        BYTE none[256] = {};
        wchar_t c = CharFromKey(code, none);
        return c >= L'a' && c <= L'z' ? static_cast<UINT>(c - 32) : static_cast<UINT>(c);
    }
    default: return 0;
    }
}

UINT MapVirtualKeyA(UINT code, UINT mapType) { return MapVirtualKeyW(code, mapType); }

// The character a key gives on the Polish (programmer's) layout: the US
// characters, and the Polish letters with AltGr (right Alt, or Ctrl+Alt).
wchar_t tqx::win::detail::CharFromKey(UINT vk, const BYTE* keys)
{
    bool shift = keys[VK_SHIFT] & 0x80;
    bool ctrl = keys[VK_CONTROL] & 0x80;
    bool alt = keys[VK_MENU] & 0x80;
    bool caps = keys[VK_CAPITAL] & 0x01;
    if (vk >= 'A' && vk <= 'Z') {
        bool upper = shift != caps;
        if (ctrl && alt) {
            static const struct {
                UINT vk;
                wchar_t lower, upper;
            } polish[] = {{'A', L'ą', L'Ą'}, {'C', L'ć', L'Ć'}, {'E', L'ę', L'Ę'}, {'L', L'ł', L'Ł'},
                          {'N', L'ń', L'Ń'}, {'O', L'ó', L'Ó'}, {'S', L'ś', L'Ś'}, {'X', L'ź', L'Ź'},
                          {'Z', L'ż', L'Ż'}};
            for (auto& p : polish)
                if (p.vk == vk)
                    return upper ? p.upper : p.lower;
            return 0;
        }
        if (ctrl)
            return static_cast<wchar_t>(vk - 'A' + 1);
        return static_cast<wchar_t>(upper ? vk : vk + 32);
    }
    if (ctrl && !alt) {
        if (vk == VK_RETURN)
            return 0x0A;
        if (vk == VK_BACK)
            return 0x7F;
        if (vk == VK_OEM_4) return 0x1B;
        if (vk == VK_OEM_6) return 0x1D;
        if (vk == VK_OEM_5) return 0x1C;
        if (vk != VK_ESCAPE && vk != VK_SPACE)
            return 0;
    }
    if (vk >= '0' && vk <= '9') {
        static const wchar_t shifted[] = L")!@#$%^&*(";
        return shift ? shifted[vk - '0'] : static_cast<wchar_t>(vk);
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return static_cast<wchar_t>(L'0' + (vk - VK_NUMPAD0));
    switch (vk) {
    case VK_SPACE: return L' ';
    case VK_RETURN: return L'\r';
    case VK_TAB: return L'\t';
    case VK_BACK: return 0x08;
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return L'*';
    case VK_ADD: return L'+';
    case VK_SUBTRACT: return L'-';
    case VK_DECIMAL: return L',';
    case VK_DIVIDE: return L'/';
    case VK_OEM_1: return shift ? L':' : L';';
    case VK_OEM_PLUS: return shift ? L'+' : L'=';
    case VK_OEM_COMMA: return shift ? L'<' : L',';
    case VK_OEM_MINUS: return shift ? L'_' : L'-';
    case VK_OEM_PERIOD: return shift ? L'>' : L'.';
    case VK_OEM_2: return shift ? L'?' : L'/';
    case VK_OEM_3: return shift ? L'~' : L'`';
    case VK_OEM_4: return shift ? L'{' : L'[';
    case VK_OEM_5: return shift ? L'|' : L'\\';
    case VK_OEM_6: return shift ? L'}' : L']';
    case VK_OEM_7: return shift ? L'"' : L'\'';
    default: return 0;
    }
}

SHORT VkKeyScanW(WCHAR ch)
{
    BYTE keys[256] = {};
    for (int shift = 0; shift < 2; ++shift) {
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        for (UINT vk = 1; vk < 256; ++vk)
            if (CharFromKey(vk, keys) == ch)
                return static_cast<SHORT>(vk | (shift ? 0x100 : 0));
    }
    return -1;
}

int ToUnicode(UINT virtKey, UINT, const BYTE* keyState, LPWSTR buff, int cchBuff, UINT)
{
    if (!keyState || !buff || cchBuff <= 0)
        return 0;
    wchar_t c = CharFromKey(virtKey, keyState);
    if (!c)
        return 0;
    buff[0] = c;
    if (cchBuff > 1)
        buff[1] = 0;
    return 1;
}

int GetKeyNameTextW(LONG lParam, LPWSTR buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    UINT vk = MapVirtualKeyW((static_cast<DWORD>(lParam) >> 16) & 0xFF, MAPVK_VSC_TO_VK);
    std::wstring name;
    switch (vk) {
    case VK_RETURN: name = L"Enter"; break;
    case VK_ESCAPE: name = L"Esc"; break;
    case VK_TAB: name = L"Tab"; break;
    case VK_SPACE: name = L"Space"; break;
    case VK_SHIFT: name = L"Shift"; break;
    case VK_CONTROL: name = L"Ctrl"; break;
    case VK_MENU: name = L"Alt"; break;
    case VK_BACK: name = L"Backspace"; break;
    default:
        if (vk >= VK_F1 && vk <= VK_F12)
            name = L"F" + std::to_wstring(vk - VK_F1 + 1);
        else if (vk)
            name = std::wstring(1, static_cast<wchar_t>(MapVirtualKeyW(vk, MAPVK_VK_TO_CHAR)));
    }
    int n = std::min<int>(static_cast<int>(name.size()), size - 1);
    std::copy_n(name.data(), n, buffer);
    buffer[n] = 0;
    return n;
}

HKL GetKeyboardLayout(DWORD) { return reinterpret_cast<HKL>(static_cast<ULONG_PTR>(0x04150415)); }

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    Lock lock(UserLock());
    *point = g_cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    Lock lock(UserLock());
    g_cursorPos = POINT{x, y};
    return TRUE;
}

UINT GetDoubleClickTime() { return 500; }
BOOL SwapMouseButton(BOOL) { return FALSE; }
BOOL DragDetect(HWND, POINT) { return FALSE; }

void keybd_event(BYTE vk, BYTE, DWORD flags, ULONG_PTR)
{
    if (flags & KEYEVENTF_KEYUP)
        tqx::win::SimulateKeyUp(nullptr, vk);
    else
        tqx::win::SimulateKeyDown(nullptr, vk);
}

BOOL MessageBeep(UINT) { return TRUE; }
BOOL Beep(DWORD, DWORD) { return TRUE; }

// ---- Reading input from the queue -------------------------------------------------------------------

void tqx::win::detail::OnInputMessageRead(MSG& m, bool remove, bool* discard)
{
    *discard = false;
    ThreadQueue& q = CurrentQueue();
    UINT msg = m.message;
    if (msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP) {
        if (HasHooks(WH_KEYBOARD) &&
            CallHooks(WH_KEYBOARD, remove ? HC_ACTION : HC_NOREMOVE, m.wParam, m.lParam)) {
            *discard = true;
            return;
        }
        if (remove) {
            Lock lock(UserLock());
            SetKeyDown(q.keys, static_cast<UINT>(m.wParam), msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN);
        }
        return;
    }
    if (msg < WM_MOUSEFIRST || msg > WM_MOUSELAST)
        return;
    if (HasHooks(WH_MOUSE)) {
        MOUSEHOOKSTRUCT mh{m.pt, m.hwnd, HTCLIENT, 0};
        if (CallHooks(WH_MOUSE, remove ? HC_ACTION : HC_NOREMOVE, msg, reinterpret_cast<LPARAM>(&mh))) {
            *discard = true;
            return;
        }
    }
    if (!remove)
        return;
    {
        Lock lock(UserLock());
        switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: SetKeyDown(q.keys, VK_LBUTTON, true); break;
        case WM_LBUTTONUP: SetKeyDown(q.keys, VK_LBUTTON, false); break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: SetKeyDown(q.keys, VK_RBUTTON, true); break;
        case WM_RBUTTONUP: SetKeyDown(q.keys, VK_RBUTTON, false); break;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: SetKeyDown(q.keys, VK_MBUTTON, true); break;
        case WM_MBUTTONUP: SetKeyDown(q.keys, VK_MBUTTON, false); break;
        default: break;
        }
    }
    if (!m.hwnd || !Find(m.hwnd))
        return;
    bool buttonDown = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN ||
                      msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
    if (buttonDown) {
        HWND top = TopLevelOf(m.hwnd);
        // A child of the desktop is never activated by a click.
        const bool desktopChild = top && (GetWindowLongW(top, GWL_STYLE) & WS_CHILD);
        if (top && !desktopChild && top != GetActiveWindow() && GetCapture() == nullptr) {
            LRESULT r = SendMessageW(m.hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(HTCLIENT, msg));
            if (r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT || r == 0)
                SetActiveInternal(top, true);
            if (r == MA_ACTIVATEANDEAT || r == MA_NOACTIVATEANDEAT) {
                *discard = true;
                return;
            }
        }
    }
    if (Find(m.hwnd) && GetCapture() == nullptr)
        SendMessageW(m.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(m.hwnd), MAKELPARAM(HTCLIENT, msg));
}

// ---- Caret ---------------------------------------------------------------------------------------------

BOOL CreateCaret(HWND hWnd, HBITMAP, int width, int height)
{
    if (!FindOrFail(hWnd))
        return FALSE;
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    q.caretWnd = hWnd;
    q.caretSize = SIZE{width ? width : 1, height};
    q.caretPos = POINT{0, 0};
    q.caretHide = 1;
    return TRUE;
}

BOOL DestroyCaret()
{
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    if (!q.caretWnd)
        return FALSE;
    q.caretWnd = nullptr;
    return TRUE;
}

BOOL ShowCaret(HWND hWnd)
{
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    if (!q.caretWnd || (hWnd && hWnd != q.caretWnd))
        return FALSE;
    if (q.caretHide > 0)
        q.caretHide--;
    return TRUE;
}

BOOL HideCaret(HWND hWnd)
{
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    if (!q.caretWnd || (hWnd && hWnd != q.caretWnd))
        return FALSE;
    q.caretHide++;
    return TRUE;
}

BOOL SetCaretPos(int x, int y)
{
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    if (!q.caretWnd)
        return FALSE;
    q.caretPos = POINT{x, y};
    return TRUE;
}

bool tqx::win::GetCaretInfo(HWND* hwnd, RECT* rect, bool* shown)
{
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    if (!q.caretWnd)
        return false;
    if (hwnd)
        *hwnd = q.caretWnd;
    if (rect)
        *rect = RECT{q.caretPos.x, q.caretPos.y, q.caretPos.x + q.caretSize.cx, q.caretPos.y + q.caretSize.cy};
    if (shown)
        *shown = q.caretHide <= 0;
    return true;
}

BOOL GetCaretPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    *point = q.caretPos;
    return TRUE;
}

UINT GetCaretBlinkTime() { return 530; }

// ---- Input simulation --------------------------------------------------------------------------------

namespace {

HWND KeyTarget(HWND hwnd)
{
    if (hwnd)
        return hwnd;
    HWND f = GetFocus();
    return f ? f : GetActiveWindow();
}

LPARAM KeyLParam(UINT vk, bool up, bool wasDown, bool alt)
{
    DWORD l = 1 | (static_cast<DWORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16);
    if (vk == VK_INSERT || vk == VK_DELETE || vk == VK_HOME || vk == VK_END || vk == VK_PRIOR || vk == VK_NEXT ||
        (vk >= VK_LEFT && vk <= VK_DOWN) || vk == VK_RCONTROL || vk == VK_RMENU || vk == VK_DIVIDE)
        l |= 1u << 24;
    if (alt)
        l |= 1u << 29;
    if (wasDown || up)
        l |= 1u << 30;
    if (up)
        l |= 1u << 31;
    return static_cast<LPARAM>(static_cast<LONG>(l));
}

void PostKey(HWND hwnd, UINT vk, bool up, LPARAM mark = 0)
{
    HWND target = KeyTarget(hwnd);
    bool wasDown;
    bool alt, ctrl;
    {
        Lock lock(UserLock());
        wasDown = g_async[vk & 0xFF] & 0x80;
        SetKeyDown(g_async, vk, !up);
        alt = g_async[VK_MENU] & 0x80;
        ctrl = g_async[VK_CONTROL] & 0x80;
    }
    if (!target)
        return;
    // Alt alone (or F10) makes system keys; Ctrl+Alt is AltGr and stays a normal key.
    bool sys = (alt && !ctrl) || vk == VK_F10 || (vk == VK_MENU && !ctrl);
    if (up && vk == VK_MENU)
        sys = !ctrl;
    UINT msg = up ? (sys ? WM_SYSKEYUP : WM_KEYUP) : (sys ? WM_SYSKEYDOWN : WM_KEYDOWN);
    PostMessageW(target, msg, vk, KeyLParam(vk, up, wasDown, alt && vk != VK_MENU ? true : (vk == VK_MENU && !up)) | mark);
}

WPARAM MouseKeys()
{
    Lock lock(UserLock());
    WPARAM k = 0;
    if (g_async[VK_LBUTTON] & 0x80) k |= MK_LBUTTON;
    if (g_async[VK_RBUTTON] & 0x80) k |= MK_RBUTTON;
    if (g_async[VK_MBUTTON] & 0x80) k |= MK_MBUTTON;
    if (g_async[VK_SHIFT] & 0x80) k |= MK_SHIFT;
    if (g_async[VK_CONTROL] & 0x80) k |= MK_CONTROL;
    return k;
}

void PostMouse(HWND hwnd, UINT msg, int x, int y)
{
    // The mouse leaving a window that asked to know: one WM_MOUSELEAVE, and
    // the tracking ends, as on Windows.
    HWND leave = nullptr;
    {
        Lock lock(UserLock());
        if (g_leaveTracked && g_leaveTracked != hwnd) {
            leave = g_leaveTracked;
            g_leaveTracked = nullptr;
        }
    }
    if (leave && Find(leave))
        PostMessageW(leave, WM_MOUSELEAVE, 0, 0);
    // Mouse input goes to the capture window when there is one.
    HWND target = hwnd;
    POINT pt{x, y};
    ClientToScreen(hwnd, &pt);
    SetCursorPos(pt.x, pt.y);
    HWND cap = GetCapture();
    if (cap && cap != hwnd) {
        target = cap;
        ScreenToClient(cap, &pt);
        x = pt.x;
        y = pt.y;
    }
    PostMessageW(target, msg, MouseKeys(), MAKELPARAM(x, y));
}

} // namespace

void tqx::win::SimulateKeyDown(HWND hwnd, UINT vk) { PostKey(hwnd, vk, false); }
void tqx::win::SimulateKeyUp(HWND hwnd, UINT vk) { PostKey(hwnd, vk, true); }

void tqx::win::SimulateKey(HWND hwnd, UINT vk, UINT modifiers)
{
    HWND target = KeyTarget(hwnd);
    if (modifiers & TQX_MOD_CONTROL)
        PostKey(target, VK_CONTROL, false);
    if (modifiers & TQX_MOD_ALT)
        PostKey(target, VK_MENU, false);
    if (modifiers & TQX_MOD_SHIFT)
        PostKey(target, VK_SHIFT, false);
    PostKey(target, vk, false);
    PostKey(target, vk, true);
    if (modifiers & TQX_MOD_SHIFT)
        PostKey(target, VK_SHIFT, true);
    if (modifiers & TQX_MOD_ALT)
        PostKey(target, VK_MENU, true);
    if (modifiers & TQX_MOD_CONTROL)
        PostKey(target, VK_CONTROL, true);
}

void tqx::win::SimulateChar(HWND hwnd, wchar_t ch)
{
    HWND target = KeyTarget(hwnd);
    if (target)
        PostMessageW(target, WM_CHAR, ch, 1);
}

void tqx::win::SimulateText(HWND hwnd, const std::wstring& text)
{
    for (wchar_t c : text)
        SimulateChar(hwnd, c);
}

void tqx::win::SimulateKeyEvent(HWND hwnd, UINT vk, bool up, const std::wstring* chars)
{
    HWND target = KeyTarget(hwnd);
    if (up || !chars) {
        PostKey(target, vk, up);
        return;
    }
    PostKey(target, vk, false, TQX_KEY_TRANSLATED);
    bool sys = (GetAsyncKeyState(VK_MENU) & 0x8000) && !(GetAsyncKeyState(VK_CONTROL) & 0x8000);
    if (target)
        for (wchar_t c : *chars)
            PostMessageW(target, sys ? WM_SYSCHAR : WM_CHAR, c, 1);
}

void tqx::win::SimulateMouseButton(HWND hwnd, int x, int y, UINT button, bool up, bool doubleClick)
{
    WindowPtr w = FindOrFail(hwnd);
    if (!w)
        return;
    UINT msg = button == VK_RBUTTON ? WM_RBUTTONDOWN : button == VK_MBUTTON ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
    if (up)
        msg += 1; // WM_xBUTTONUP
    else if (doubleClick && (w->cls->style & CS_DBLCLKS))
        msg += 2; // WM_xBUTTONDBLCLK
    {
        Lock lock(UserLock());
        SetKeyDown(g_async, button, !up);
    }
    PostMouse(hwnd, msg, x, y);
}

void tqx::win::SimulateMouseMove(HWND hwnd, int x, int y)
{
    if (!FindOrFail(hwnd))
        return;
    PostMouse(hwnd, WM_MOUSEMOVE, x, y);
}

void tqx::win::SimulateClick(HWND hwnd, int x, int y, UINT button)
{
    if (!FindOrFail(hwnd))
        return;
    UINT down = WM_LBUTTONDOWN, up = WM_LBUTTONUP;
    if (button == VK_RBUTTON)
        down = WM_RBUTTONDOWN, up = WM_RBUTTONUP;
    else if (button == VK_MBUTTON)
        down = WM_MBUTTONDOWN, up = WM_MBUTTONUP;
    PostMouse(hwnd, WM_MOUSEMOVE, x, y);
    {
        Lock lock(UserLock());
        SetKeyDown(g_async, button, true);
    }
    PostMouse(hwnd, down, x, y);
    {
        Lock lock(UserLock());
        SetKeyDown(g_async, button, false);
    }
    PostMouse(hwnd, up, x, y);
}

void tqx::win::SimulateDoubleClick(HWND hwnd, int x, int y)
{
    WindowPtr w = FindOrFail(hwnd);
    if (!w)
        return;
    SimulateClick(hwnd, x, y);
    bool dbl = (w->cls->style & CS_DBLCLKS) != 0;
    {
        Lock lock(UserLock());
        SetKeyDown(g_async, VK_LBUTTON, true);
    }
    PostMouse(hwnd, dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, x, y);
    {
        Lock lock(UserLock());
        SetKeyDown(g_async, VK_LBUTTON, false);
    }
    PostMouse(hwnd, WM_LBUTTONUP, x, y);
}

void tqx::win::SimulateWheel(HWND hwnd, int delta)
{
    HWND target = KeyTarget(hwnd);
    if (!target)
        return;
    POINT pt;
    GetCursorPos(&pt);
    PostMessageW(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(MouseKeys()), static_cast<WORD>(static_cast<SHORT>(delta))),
                 MAKELPARAM(pt.x, pt.y));
}

void tqx::win::ResetInputState()
{
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    std::fill(std::begin(q.keys), std::end(q.keys), 0);
    std::fill(std::begin(g_async), std::end(g_async), 0);
    g_leaveTracked = nullptr;
}
