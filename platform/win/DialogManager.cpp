// The dialog manager's keyboard and the dialog-item functions: IsDialogMessage
// (Tab and Shift+Tab through WS_TABSTOP controls in z-order, arrow keys inside
// WS_GROUP groups, Enter for the focused push button, the default button or
// IDOK, Esc for IDCANCEL, mnemonics with and without Alt, all subject to the
// controls' WM_GETDLGCODE answers), GetNextDlgTabItem/GetNextDlgGroupItem,
// the GetDlgItem... family, and the registration of the standard classes.
#include <cwchar>
#include <mutex>

#include "platform/win/ControlsInternal.h"

namespace tqx::ctl {
namespace {

bool Usable(HWND hwnd, HWND dlg)
{
    for (HWND w = hwnd; w && w != dlg; w = GetParent(w))
        if (!(Style(w) & WS_VISIBLE) || (Style(w) & WS_DISABLED))
            return false;
    return true;
}

bool IsControlParent(HWND hwnd)
{
    return (static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)) & WS_EX_CONTROLPARENT) != 0;
}

// The dialog's controls in z-order, with the controls of WS_EX_CONTROLPARENT
// children (property pages, child dialogs) in place of the child itself.
void Flatten(HWND parent, std::vector<HWND>& out, int depth = 0)
{
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (IsControlParent(c) && depth < 16) {
            if ((Style(c) & WS_VISIBLE) && !(Style(c) & WS_DISABLED))
                Flatten(c, out, depth + 1);
        } else {
            out.push_back(c);
        }
    }
}

// The entry of LIST that is HWND or holds it (the edit field of a combo box
// stands for its combo box).
int IndexOf(const std::vector<HWND>& list, HWND hwnd)
{
    for (HWND w = hwnd; w; w = GetParent(w)) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == w)
                return static_cast<int>(i);
    }
    return -1;
}

UINT DlgCode(HWND hwnd, MSG* msg = nullptr)
{
    return hwnd ? static_cast<UINT>(SendMessageW(hwnd, WM_GETDLGCODE, msg ? msg->wParam : 0,
                                                 reinterpret_cast<LPARAM>(msg)))
                : 0;
}

bool IsPush(UINT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

// The checked radio button of TARGET's group, when TARGET is an unchecked one.
HWND CheckedRadioOfGroup(HWND dlg, HWND target)
{
    if (!(DlgCode(target) & DLGC_RADIOBUTTON) || SendMessageW(target, BM_GETCHECK, 0, 0) == BST_CHECKED)
        return target;
    HWND w = target;
    for (int guard = 0; guard < 1024; ++guard) {
        w = GetNextDlgGroupItem(dlg, w, FALSE);
        if (!w || w == target)
            break;
        if ((DlgCode(w) & DLGC_RADIOBUTTON) && SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED)
            return w;
    }
    return target;
}

wchar_t Upper(wchar_t c) { return tqx::ToUpperChar(c); }

// Alt+letter or a plain letter: the control whose text has that mnemonic.
bool Mnemonic(HWND dlg, HWND focus, wchar_t ch)
{
    if (ch < 0x20)
        return false;
    wchar_t wanted = Upper(ch);
    std::vector<HWND> list;
    Flatten(dlg, list);
    if (list.empty())
        return false;
    int start = focus ? IndexOf(list, focus) : -1;
    int n = static_cast<int>(list.size());
    for (int k = 1; k <= n; ++k) {
        HWND c = list[static_cast<size_t>((start + k + n) % n)];
        if (!Usable(c, dlg))
            continue;
        UINT code = DlgCode(c);
        if (!(code & (DLGC_BUTTON | DLGC_STATIC)))
            continue;
        WCHAR cls[16] = {};
        GetClassNameW(c, cls, 16);
        if (tqx::CompareNoCase(cls, L"Static") == 0 && (Style(c) & SS_NOPREFIX))
            continue;
        if (tqx::ctl::Mnemonic(WindowText(c)) != wanted)
            continue;
        if (code & DLGC_BUTTON) {
            if (!IsPush(code))
                SetDialogFocus(dlg, c, false);
            SendMessageW(c, BM_CLICK, 0, 0);
        } else {
            HWND next = GetNextDlgTabItem(dlg, c, FALSE);
            if (next)
                SetDialogFocus(dlg, next);
        }
        return true;
    }
    return false;
}

void PressEnter(HWND dlg, HWND focus, UINT code)
{
    if (IsPush(code) && focus && IsWindowEnabled(focus)) {
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED), reinterpret_cast<LPARAM>(focus));
        return;
    }
    auto def = static_cast<DWORD>(SendMessageW(dlg, DM_GETDEFID, 0, 0));
    if (HIWORD(def) == DC_HASDEFID) {
        HWND button = GetDlgItem(dlg, LOWORD(def));
        if (!button || IsWindowEnabled(button))
            SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(LOWORD(def), BN_CLICKED), reinterpret_cast<LPARAM>(button));
        else
            MessageBeep(0);
        return;
    }
    HWND ok = GetDlgItem(dlg, IDOK);
    if (ok && !IsWindowEnabled(ok)) {
        MessageBeep(0);
        return;
    }
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
}

} // namespace

wchar_t Mnemonic(const std::wstring& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&')
            continue;
        if (text[i + 1] == L'&') {
            ++i;
            continue;
        }
        return Upper(text[i + 1]);
    }
    return 0;
}

UINT DefaultId(HWND dlg)
{
    auto def = static_cast<DWORD>(SendMessageW(dlg, DM_GETDEFID, 0, 0));
    return HIWORD(def) == DC_HASDEFID ? LOWORD(def) : 0;
}

void SetDialogFocus(HWND dlg, HWND target, bool selectText)
{
    if (!target)
        return;
    UINT code = DlgCode(target);
    // The default-button look: a focused push button shows it, otherwise
    // the default button does.
    UINT defId = DefaultId(dlg);
    HWND looked = IsPush(code) ? target : (defId ? GetDlgItem(dlg, static_cast<int>(defId)) : nullptr);
    std::vector<HWND> list;
    Flatten(dlg, list);
    for (HWND c : list) {
        UINT cc = DlgCode(c);
        if (!IsPush(cc))
            continue;
        bool isDef = (cc & DLGC_DEFPUSHBUTTON) != 0;
        if (c == looked && !isDef)
            SendMessageW(c, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        else if (c != looked && isDef)
            SendMessageW(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    SetFocus(target);
    if (selectText && (code & DLGC_HASSETSEL))
        SendMessageW(target, EM_SETSEL, 0, -1);
    RememberDialogFocus(dlg, target);
}

int FontHeight(HWND hwnd, HFONT font, int fallback)
{
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICW tm{};
    bool measured = GetTextMetricsW(dc, &tm) && tm.tmHeight > 0;
    if (old)
        SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return measured ? tm.tmHeight : fallback;
}

void RegisterControlClass(LPCWSTR name, WNDPROC proc, UINT style, int extra)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = extra;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

} // namespace tqx::ctl

using namespace tqx::ctl;

namespace tqx {

void RegisterStandardControls()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterStatic();
        RegisterButton();
        RegisterEdit();
        RegisterListBox();
        RegisterComboBox();
        RegisterScrollBar();
        RegisterDialogClass();
        RegisterTabControl();
        RegisterUpDown();
        RegisterProgress();
        RegisterToolTip();
        RegisterToolBar();
        RegisterStatusBar();
    });
}

} // namespace tqx

void InitCommonControls() { tqx::RegisterStandardControls(); }

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* icc)
{
    if (!icc || icc->dwSize != sizeof(INITCOMMONCONTROLSEX))
        return FALSE;
    tqx::RegisterStandardControls();
    return TRUE;
}

namespace {
// The standard classes exist from the start, as on Windows.
struct StandardClasses {
    StandardClasses() { tqx::RegisterStandardControls(); }
} g_standardClasses;
} // namespace

HWND GetNextDlgTabItem(HWND hDlg, HWND ctl, BOOL previous)
{
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    std::vector<HWND> list;
    Flatten(hDlg, list);
    int n = static_cast<int>(list.size());
    if (n == 0)
        return ctl;
    int at = ctl ? IndexOf(list, ctl) : -1;
    if (at < 0)
        at = previous ? 0 : n - 1; // so that the first step lands on the first (last) control
    for (int k = 1; k <= n; ++k) {
        int i = previous ? (at - k + 2 * n) % n : (at + k) % n;
        HWND c = list[static_cast<size_t>(i)];
        if ((Style(c) & WS_TABSTOP) && Usable(c, hDlg))
            return c;
    }
    return ctl;
}

HWND GetNextDlgGroupItem(HWND hDlg, HWND ctl, BOOL previous)
{
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (!ctl)
        ctl = GetWindow(hDlg, GW_CHILD);
    if (!ctl)
        return nullptr;
    HWND parent = GetParent(ctl);
    if (!parent)
        return nullptr;
    std::vector<HWND> siblings;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        siblings.push_back(c);
    int at = -1;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == ctl)
            at = static_cast<int>(i);
    if (at < 0)
        return nullptr;
    int first = at;
    while (first > 0 && !(Style(siblings[static_cast<size_t>(first)]) & WS_GROUP))
        --first;
    int last = at + 1;
    while (last < static_cast<int>(siblings.size()) && !(Style(siblings[static_cast<size_t>(last)]) & WS_GROUP))
        ++last;
    int count = last - first;
    for (int k = 1; k < count; ++k) {
        int i = previous ? first + ((at - first - k) % count + count) % count : first + (at - first + k) % count;
        HWND c = siblings[static_cast<size_t>(i)];
        if (Usable(c, hDlg))
            return c;
    }
    return ctl;
}

BOOL IsDialogMessageW(HWND hDlg, LPMSG msg)
{
    if (!hDlg || !msg || !IsWindow(hDlg))
        return FALSE;
    if (msg->hwnd != hDlg && !IsChild(hDlg, msg->hwnd))
        return FALSE;
    if (CallMsgFilterW(msg, MSGF_DIALOGBOX))
        return TRUE;
    HWND focus = msg->hwnd;
    UINT code = 0;
    if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR || msg->message == WM_SYSCHAR)
        code = DlgCode(focus, msg);
    if (!(code & DLGC_WANTMESSAGE)) {
        switch (msg->message) {
        case WM_KEYDOWN:
            switch (msg->wParam) {
            case VK_TAB:
                if (code & DLGC_WANTTAB)
                    break;
                if (HWND next = GetNextDlgTabItem(hDlg, focus == hDlg ? nullptr : focus, GetKeyState(VK_SHIFT) < 0)) {
                    if (next != focus)
                        SetDialogFocus(hDlg, CheckedRadioOfGroup(hDlg, next));
                }
                return TRUE;
            case VK_LEFT:
            case VK_UP:
            case VK_RIGHT:
            case VK_DOWN: {
                if (code & DLGC_WANTARROWS)
                    break;
                if (focus == hDlg)
                    return TRUE;
                bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
                HWND next = GetNextDlgGroupItem(hDlg, focus, back);
                if (next && next != focus) {
                    SetDialogFocus(hDlg, next);
                    if ((DlgCode(next) & DLGC_RADIOBUTTON) && SendMessageW(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
                        SendMessageW(next, BM_CLICK, 0, 0);
                }
                return TRUE;
            }
            case VK_ESCAPE:
            case VK_CANCEL:
                SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDCANCEL)));
                return TRUE;
            case VK_RETURN:
            case VK_EXECUTE:
                PressEnter(hDlg, focus == hDlg ? nullptr : focus, code);
                return TRUE;
            default:
                break;
            }
            break;
        case WM_CHAR:
            if (code & DLGC_WANTCHARS)
                break;
            if (msg->wParam == L'\t' && !(code & DLGC_WANTTAB))
                return TRUE;
            if (Mnemonic(hDlg, focus == hDlg ? nullptr : focus, static_cast<wchar_t>(msg->wParam)))
                return TRUE;
            break;
        case WM_SYSCHAR:
            if (Mnemonic(hDlg, focus == hDlg ? nullptr : focus, static_cast<wchar_t>(msg->wParam)))
                return TRUE;
            break;
        default:
            break;
        }
    }
    TranslateMessage(msg);
    DispatchMessageW(msg);
    return TRUE;
}

BOOL IsDialogMessageA(HWND hDlg, LPMSG msg) { return IsDialogMessageW(hDlg, msg); }

BOOL SetDlgItemTextW(HWND hDlg, int id, LPCWSTR text)
{
    HWND c = GetDlgItem(hDlg, id);
    if (!c)
        return FALSE;
    return static_cast<BOOL>(SendMessageW(c, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")));
}

BOOL SetDlgItemTextA(HWND hDlg, int id, LPCSTR text)
{
    HWND c = GetDlgItem(hDlg, id);
    if (!c)
        return FALSE;
    return SetWindowTextA(c, text ? text : "");
}

UINT GetDlgItemTextW(HWND hDlg, int id, LPWSTR buffer, int maxCount)
{
    HWND c = GetDlgItem(hDlg, id);
    if (!c) {
        if (buffer && maxCount > 0)
            buffer[0] = 0;
        return 0;
    }
    return static_cast<UINT>(SendMessageW(c, WM_GETTEXT, static_cast<WPARAM>(std::max(maxCount, 0)),
                                          reinterpret_cast<LPARAM>(buffer)));
}

UINT GetDlgItemTextA(HWND hDlg, int id, LPSTR buffer, int maxCount)
{
    HWND c = GetDlgItem(hDlg, id);
    if (!c) {
        if (buffer && maxCount > 0)
            buffer[0] = 0;
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(c, buffer, maxCount));
}

BOOL SetDlgItemInt(HWND hDlg, int id, UINT value, BOOL isSigned)
{
    std::wstring text = isSigned ? std::to_wstring(static_cast<int>(value)) : std::to_wstring(value);
    return SetDlgItemTextW(hDlg, id, text.c_str());
}

UINT GetDlgItemInt(HWND hDlg, int id, BOOL* translated, BOOL isSigned)
{
    if (translated)
        *translated = FALSE;
    HWND c = GetDlgItem(hDlg, id);
    if (!c)
        return 0;
    std::wstring text = WindowText(c);
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) {
        if (text[i] == L'-' && !isSigned)
            return 0;
        negative = text[i] == L'-';
        ++i;
    }
    if (i >= text.size() || text[i] < L'0' || text[i] > L'9')
        return 0;
    uint64_t v = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        v = v * 10 + static_cast<uint64_t>(text[i] - L'0');
        if (v > 0xFFFFFFFFull)
            return 0;
    }
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t'))
        ++i;
    if (i != text.size())
        return 0;
    if (isSigned && (negative ? v > 0x80000000ull : v > 0x7FFFFFFFull))
        return 0;
    if (translated)
        *translated = TRUE;
    return negative ? static_cast<UINT>(-static_cast<int64_t>(v)) : static_cast<UINT>(v);
}

BOOL CheckDlgButton(HWND hDlg, int id, UINT check)
{
    HWND c = GetDlgItem(hDlg, id);
    if (!c)
        return FALSE;
    SendMessageW(c, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int id)
{
    HWND c = GetDlgItem(hDlg, id);
    return c ? static_cast<UINT>(SendMessageW(c, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND hDlg, int firstId, int lastId, int checkId)
{
    if (!IsWindow(hDlg))
        return FALSE;
    for (HWND c = GetWindow(hDlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        int id = GetDlgCtrlID(c);
        if (id >= firstId && id <= lastId)
            SendMessageW(c, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

LRESULT SendDlgItemMessageW(HWND hDlg, int id, UINT msg, WPARAM wParam, LPARAM lParam)
{
    HWND c = GetDlgItem(hDlg, id);
    return c ? SendMessageW(c, msg, wParam, lParam) : 0;
}

LRESULT SendDlgItemMessageA(HWND hDlg, int id, UINT msg, WPARAM wParam, LPARAM lParam)
{
    HWND c = GetDlgItem(hDlg, id);
    return c ? SendMessageA(c, msg, wParam, lParam) : 0;
}
