// Helpers shared by the standard controls and the dialog manager, never
// exported: per-window state kept in the control's window extra bytes, the
// notifications to the parent, text copies with WM_GETTEXT's rules, and the
// registration of the standard classes.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/PolishText.h"
#include "platform/win/CommCtrl.h"
#include "platform/win/WinControls.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinUser.h"

namespace tqx::ctl {

// Each standard control keeps a pointer to its state at offset 0 of its
// window extra bytes.
constexpr int kStateExtra = static_cast<int>(sizeof(void*));

template <class T>
T* GetState(HWND hwnd)
{
    return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, 0));
}

template <class T>
void SetState(HWND hwnd, T* state)
{
    SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(state));
}

// The usual life cycle: state created on WM_NCCREATE, deleted on WM_NCDESTROY.
template <class T>
T* StateFor(HWND hwnd, UINT msg)
{
    if (msg == WM_NCCREATE) {
        T* s = new T;
        SetState(hwnd, s);
        return s;
    }
    return GetState<T>(hwnd);
}

template <class T>
void FreeState(HWND hwnd)
{
    delete GetState<T>(hwnd);
    SetState<T>(hwnd, nullptr);
}

inline DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

inline void SetStyle(HWND hwnd, DWORD style) { SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(style)); }

// WM_COMMAND with a notification code to the parent.
inline void Notify(HWND hwnd, UINT code)
{
    HWND parent = GetParent(hwnd);
    if (parent)
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
}

// WM_NOTIFY to the parent (or to TARGET); the header is filled in here.
inline LRESULT NotifyHeader(HWND hwnd, NMHDR* nm, UINT code, HWND target = nullptr)
{
    nm->hwndFrom = hwnd;
    nm->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
    nm->code = code;
    HWND to = target ? target : GetParent(hwnd);
    if (!to)
        return 0;
    return SendMessageW(to, WM_NOTIFY, nm->idFrom, reinterpret_cast<LPARAM>(nm));
}

// WM_GETTEXT's copy: at most cch - 1 characters and a terminator; returns
// the number copied.
inline LRESULT CopyText(const std::wstring& text, WPARAM cch, LPARAM buffer)
{
    auto* out = reinterpret_cast<wchar_t*>(buffer);
    if (!out || cch == 0)
        return 0;
    size_t n = std::min(text.size(), static_cast<size_t>(cch) - 1);
    text.copy(out, n);
    out[n] = 0;
    return static_cast<LRESULT>(n);
}

// Keeps the window manager's copy of the text (GetWindowText, captions of
// tests' descriptions) in step with a control that holds its own.
inline void SyncWindowText(HWND hwnd, const std::wstring& text)
{
    DefWindowProcW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

inline std::wstring WindowText(HWND hwnd)
{
    int n = GetWindowTextLengthW(hwnd);
    std::wstring s(static_cast<size_t>(std::max(n, 0)) + 1, L'\0');
    int got = GetWindowTextW(hwnd, s.data(), n + 1);
    s.resize(static_cast<size_t>(std::max(got, 0)));
    return s;
}

// WM_PAINT of a control: DRAW(dc, client rectangle) between BeginPaint and
// EndPaint; nothing to draw when there is no DC.
template <class Draw>
LRESULT PaintClient(HWND hwnd, Draw draw)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!dc)
        return 0;
    RECT rc;
    GetClientRect(hwnd, &rc);
    draw(dc, rc);
    EndPaint(hwnd, &ps);
    return 0;
}

// The end of a standard control's window procedure, for the messages the
// controls answer alike: WM_SETFONT keeps the font in the state (repainting
// when lParam asks), WM_GETFONT gives it back, WM_ERASEBKGND is left to
// PAINT, which draws the client area on WM_PAINT; the rest goes to
// DefWindowProcW.
template <class State>
LRESULT DefControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, State* s,
                       void (*paint)(HWND, State*, HDC, RECT))
{
    switch (msg) {
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        return PaintClient(hwnd, [&](HDC dc, const RECT& rc) { paint(hwnd, s, dc, rc); });
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// The mnemonic character of a text ("&Zapisz" gives 'Z'), upper case; 0 when none.
wchar_t Mnemonic(const std::wstring& text);

// The cell height of FONT (the DC's default font when null) in the control's
// DC; FALLBACK when it cannot be measured.
int FontHeight(HWND hwnd, HFONT font, int fallback);

// Registers a standard class (a global class, CS_DBLCLKS, state pointer in
// the extra bytes).
void RegisterControlClass(LPCWSTR name, WNDPROC proc, UINT style = 0, int extra = kStateExtra);

// Registrations of the individual controls, called once by RegisterStandardControls.
void RegisterStatic();
void RegisterButton();
void RegisterEdit();
void RegisterListBox();
void RegisterComboBox();
void RegisterScrollBar();
void RegisterDialogClass();
void RegisterTabControl();
void RegisterUpDown();
void RegisterProgress();
void RegisterToolTip();
void RegisterToolBar();
void RegisterStatusBar();

// Scroll bars of windows with WS_HSCROLL/WS_VSCROLL (ScrollBar.cpp).
void ForgetWindowScrollBars(HWND hwnd);

} // namespace tqx::ctl

namespace tqx::ctl {

// The items of a list box or of a combo box's list: texts (unless owner-drawn
// without strings), item data, selection flags, heights. Shared by the two
// controls so that sorting and searching are the same in both.
struct ListItem {
    std::wstring text;
    ULONG_PTR data = 0;
    bool selected = false;
    UINT height = 0;
};

struct ItemList {
    std::vector<ListItem> items;
    bool hasStrings = true; // false for owner-drawn lists without LBS_HASSTRINGS
    bool sorted = false;
    UINT ctlType = ODT_LISTBOX;

    int Count() const { return static_cast<int>(items.size()); }
    bool Valid(LPARAM index) const { return index >= 0 && index < static_cast<LPARAM>(items.size()); }
    // Where a new item goes: in sorted order when IN_ORDER and the list is
    // sorted (Polish alphabetical order without case; WM_COMPAREITEM to the
    // parent for owner-drawn items without strings), otherwise at INDEX
    // (-1: the end). Returns the index or -1.
    int Insert(HWND owner, int index, LPARAM value, bool inOrder);
    // WM_DELETEITEM to the owner's parent for item INDEX of an owner-drawn list.
    void NotifyDelete(HWND owner, int index) const;
    // LB_FINDSTRING / LB_FINDSTRINGEXACT: after START (wrapping round), a
    // prefix or a whole text without case; item data for lists without strings.
    int Find(int start, LPARAM value, bool exact) const;
    // Text of an item as WM_GETTEXT-like messages give it (the item data's
    // bytes for lists without strings); returns the length or -1.
    LRESULT GetText(int index, LPARAM buffer) const;
    LRESULT GetTextLength(int index) const;
    // Item data of item INDEX, or -1 for a bad index.
    LRESULT GetData(int index) const;
    // Sets the item data of item INDEX; TRUE, or -1 for a bad index.
    LRESULT SetData(int index, LPARAM value);
    // Room for COUNT more items; returns the room there is.
    LRESULT Reserve(WPARAM count);
    // Removes item INDEX, moving SEL (an index, -1 for none) along with the
    // items after it; SEL becomes -1 when it was the removed item. Returns
    // the number of items left.
    int Remove(int index, int& sel);
};

} // namespace tqx::ctl

namespace tqx::ctl {

// The dialog manager's focus move: the default-button look follows a focused
// push button (and returns to the default button when focus leaves push
// buttons), edit fields get their text selected, and the dialog remembers
// the control for when it is activated again.
void SetDialogFocus(HWND dlg, HWND target, bool selectText = true);
// The default button's id from DM_GETDEFID, 0 when none.
UINT DefaultId(HWND dlg);
// Remembers the control that had the focus in DLG (Dialog.cpp).
void RememberDialogFocus(HWND dlg, HWND focus);

} // namespace tqx::ctl
