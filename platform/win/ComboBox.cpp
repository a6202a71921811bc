// The "ComboBox" class: simple (CBS_SIMPLE), drop-down (CBS_DROPDOWN, with an
// edit field, control id 1001 as on Windows) and drop-down list
// (CBS_DROPDOWNLIST) combo boxes over the list boxes' item store: sorting in
// Polish order, item data, owner-drawn items, the CB_* messages with CB_ERR
// for bad arguments, and the CBN_* notifications in Windows' order. Headless
// the list has no window of its own: it is "dropped" as a state, driven by
// the keyboard, CB_SHOWDROPDOWN or tqx::ChooseComboItem.
#include <utility>

#include "platform/win/ControlsInternal.h"

namespace tqx::ctl {
namespace {

constexpr int kEditId = 1001;

struct ComboState {
    ItemList list;
    int sel = -1;
    int selAtDrop = -1;
    bool dropped = false;
    HWND edit = nullptr;
    HFONT font = nullptr;
    UINT itemHeight = 13;
    UINT fieldHeight = 15;
    int droppedWidth = 0;
    bool extendedUI = false;
    int top = 0;
    LCID locale = 0x0415;
    int horizontalExtent = 0;
    bool settingText = false; // the combo itself is changing the edit's text
    bool focused = false;
};

UINT TypeOf(HWND hwnd) { return Style(hwnd) & 0x3; }
bool HasEdit(HWND hwnd) { return TypeOf(hwnd) != CBS_DROPDOWNLIST; }
bool OwnerDraw(HWND hwnd) { return (Style(hwnd) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }

ComboState* StateOf(HWND combo) { return GetState<ComboState>(combo); }

void SetEditText(HWND hwnd, ComboState* s, const std::wstring& text)
{
    if (!s->edit)
        return;
    s->settingText = true;
    SetWindowTextW(s->edit, text.c_str());
    SendMessageW(s->edit, EM_SETSEL, 0, -1);
    s->settingText = false;
    (void)hwnd;
}

std::wstring ItemText(ComboState* s, int index)
{
    if (!s->list.Valid(index) || !s->list.hasStrings)
        return std::wstring();
    return s->list.items[static_cast<size_t>(index)].text;
}

void Select(HWND hwnd, ComboState* s, int index)
{
    s->sel = s->list.Valid(index) ? index : -1;
    if (HasEdit(hwnd))
        SetEditText(hwnd, s, ItemText(s, s->sel));
    InvalidateRect(hwnd, nullptr, FALSE);
}

void Drop(HWND hwnd, ComboState* s)
{
    if (s->dropped || TypeOf(hwnd) == CBS_SIMPLE)
        return;
    Notify(hwnd, CBN_DROPDOWN);
    s->dropped = true;
    s->selAtDrop = s->sel;
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Closes the list; OK commits (CBN_SELENDOK) or cancels (CBN_SELENDCANCEL).
void CloseUp(HWND hwnd, ComboState* s, bool ok)
{
    if (!s->dropped)
        return;
    Notify(hwnd, ok ? CBN_SELENDOK : CBN_SELENDCANCEL);
    s->dropped = false;
    InvalidateRect(hwnd, nullptr, FALSE);
    Notify(hwnd, CBN_CLOSEUP);
}

// A selection change made by the user (keys, typing, a click in the list).
void UserSelect(HWND hwnd, ComboState* s, int index, bool commit)
{
    if (!s->list.Valid(index) || index == s->sel) {
        if (commit && s->dropped)
            CloseUp(hwnd, s, true);
        return;
    }
    Select(hwnd, s, index);
    if (commit && s->dropped) {
        CloseUp(hwnd, s, true);
        Notify(hwnd, CBN_SELCHANGE);
    } else if (!s->dropped && TypeOf(hwnd) != CBS_SIMPLE) {
        Notify(hwnd, CBN_SELENDOK);
        Notify(hwnd, CBN_SELCHANGE);
    } else {
        Notify(hwnd, CBN_SELCHANGE);
    }
}

// Keys of the combo box (or of its edit field); true when used.
bool KeyDown(HWND hwnd, ComboState* s, WPARAM vk)
{
    bool alt = GetKeyState(VK_MENU) < 0;
    int n = s->list.Count();
    if (vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP))) {
        if (s->dropped)
            CloseUp(hwnd, s, true);
        else
            Drop(hwnd, s);
        return true;
    }
    if (s->dropped && vk == VK_RETURN) {
        CloseUp(hwnd, s, true);
        return true;
    }
    if (s->dropped && vk == VK_ESCAPE) {
        CloseUp(hwnd, s, false);
        return true;
    }
    if (s->extendedUI && !s->dropped && vk == VK_DOWN) {
        Drop(hwnd, s);
        return true;
    }
    int target;
    switch (vk) {
    case VK_UP: target = s->sel < 0 ? 0 : s->sel - 1; break;
    case VK_DOWN: target = s->sel < 0 ? 0 : s->sel + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = n - 1; break;
    case VK_PRIOR: target = s->sel - 8; break;
    case VK_NEXT: target = s->sel + 8; break;
    default: return false;
    }
    if (HasEdit(hwnd) && (vk == VK_HOME || vk == VK_END) && !s->dropped)
        return false; // the edit field moves its caret
    if (n == 0)
        return true;
    UserSelect(hwnd, s, std::clamp(target, 0, n - 1), false);
    return true;
}

UINT DialogCode(HWND hwnd, ComboState* s, LPARAM lParam, UINT base)
{
    UINT code = base | DLGC_WANTCHARS | DLGC_WANTARROWS;
    auto* m = reinterpret_cast<MSG*>(lParam);
    if (s->dropped && m && m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
    (void)hwnd;
    return code;
}

void FocusChange(HWND hwnd, ComboState* s, bool gained, HWND other)
{
    if (other && (other == hwnd || other == s->edit))
        return;
    s->focused = gained;
    if (!gained && s->dropped)
        CloseUp(hwnd, s, false);
    Notify(hwnd, gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

LRESULT EditSubclass(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref)
{
    auto combo = reinterpret_cast<HWND>(ref);
    ComboState* s = StateOf(combo);
    if (!s)
        return DefSubclassProc(edit, msg, wParam, lParam);
    switch (msg) {
    case WM_GETDLGCODE:
        return DialogCode(combo, s, lParam, static_cast<UINT>(DefSubclassProc(edit, msg, wParam, lParam)));
    case WM_KEYDOWN:
        if (KeyDown(combo, s, wParam))
            return 0;
        break;
    case WM_SYSKEYDOWN:
        if ((wParam == VK_DOWN || wParam == VK_UP) && KeyDown(combo, s, wParam))
            return 0;
        break;
    case WM_CHAR:
        if (s->dropped && (wParam == L'\r' || wParam == 0x1B))
            return 0;
        break;
    case WM_SETFOCUS: {
        LRESULT r = DefSubclassProc(edit, msg, wParam, lParam);
        FocusChange(combo, s, true, reinterpret_cast<HWND>(wParam));
        return r;
    }
    case WM_KILLFOCUS: {
        LRESULT r = DefSubclassProc(edit, msg, wParam, lParam);
        FocusChange(combo, s, false, reinterpret_cast<HWND>(wParam));
        return r;
    }
    default:
        break;
    }
    return DefSubclassProc(edit, msg, wParam, lParam);
}

UINT Measure(HWND hwnd, int item, UINT height)
{
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_COMBOBOX;
    mis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    mis.itemID = static_cast<UINT>(item);
    mis.itemHeight = height;
    if (HWND parent = GetParent(hwnd))
        SendMessageW(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    return mis.itemHeight;
}

void DeleteNotify(HWND hwnd, ComboState* s, int index)
{
    if (OwnerDraw(hwnd))
        s->list.NotifyDelete(hwnd, index);
}

LRESULT AddItem(HWND hwnd, ComboState* s, int index, LPARAM value, bool inOrder)
{
    std::wstring converted;
    if (s->list.hasStrings && value) {
        converted = reinterpret_cast<LPCWSTR>(value);
        if (Style(hwnd) & CBS_UPPERCASE)
            tqx::ToUpperInPlace(converted.data(), converted.size());
        else if (Style(hwnd) & CBS_LOWERCASE)
            tqx::ToLowerInPlace(converted.data(), converted.size());
        value = reinterpret_cast<LPARAM>(converted.c_str());
    }
    int at = s->list.Insert(hwnd, index, value, inOrder);
    if (at < 0)
        return CB_ERR;
    if (s->sel >= at && s->list.Count() > 1)
        ++s->sel;
    if (Style(hwnd) & CBS_OWNERDRAWVARIABLE)
        s->list.items[static_cast<size_t>(at)].height = Measure(hwnd, at, s->itemHeight);
    return at;
}

void Paint(HWND hwnd, ComboState* s, HDC dc, RECT rc)
{
    HWND parent = GetParent(hwnd);
    RECT button = rc;
    button.left = std::max(rc.left, rc.right - 17);
    button.bottom = std::min(rc.bottom, rc.top + static_cast<LONG>(s->fieldHeight) + 6);
    RECT field = rc;
    field.right = button.left;
    field.bottom = button.bottom;
    if (TypeOf(hwnd) == CBS_DROPDOWNLIST) {
        auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessageW(parent, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                                                    reinterpret_cast<LPARAM>(hwnd)))
                            : nullptr;
        FillRect(dc, &field, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
        if (OwnerDraw(hwnd)) {
            DRAWITEMSTRUCT dis{};
            dis.CtlType = ODT_COMBOBOX;
            dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
            dis.itemID = static_cast<UINT>(s->sel);
            dis.itemAction = ODA_DRAWENTIRE;
            dis.itemState = ODS_COMBOBOXEDIT | (s->focused ? ODS_SELECTED | ODS_FOCUS : 0) |
                            (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
            dis.hwndItem = hwnd;
            dis.hDC = dc;
            dis.rcItem = field;
            dis.itemData = s->list.Valid(s->sel) ? s->list.items[static_cast<size_t>(s->sel)].data : 0;
            if (parent)
                SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        } else {
            HGDIOBJ old = s->font ? SelectObject(dc, s->font) : nullptr;
            std::wstring text = ItemText(s, s->sel);
            SetBkMode(dc, TRANSPARENT);
            RECT tr = field;
            tr.left += 3;
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &tr, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            if (old)
                SelectObject(dc, old);
        }
    }
    if (TypeOf(hwnd) != CBS_SIMPLE)
        DrawFrameControl(dc, &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (IsWindowEnabled(hwnd) ? 0 : DFCS_INACTIVE));
}

LRESULT ComboProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ComboState* s = StateFor<ComboState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    int n = s->list.Count();
    auto index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (msg) {
    case WM_NCCREATE: {
        DWORD style = Style(hwnd);
        s->list.hasStrings = !(style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) || (style & CBS_HASSTRINGS);
        s->list.sorted = (style & CBS_SORT) != 0;
        s->list.ctlType = ODT_COMBOBOX;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        if (OwnerDraw(hwnd)) {
            s->fieldHeight = Measure(hwnd, -1, s->fieldHeight);
            if (Style(hwnd) & CBS_OWNERDRAWFIXED)
                s->itemHeight = Measure(hwnd, 0, s->itemHeight);
        }
        if (HasEdit(hwnd)) {
            DWORD style = Style(hwnd);
            DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_LEFT | ((style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0) |
                              ((style & CBS_UPPERCASE) ? ES_UPPERCASE : 0) | ((style & CBS_LOWERCASE) ? ES_LOWERCASE : 0);
            RECT rc;
            GetClientRect(hwnd, &rc);
            s->edit = CreateWindowExW(0, L"Edit", cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName) ? cs->lpszName : L"",
                                      editStyle, 0, 0, std::max<LONG>(rc.right - 17, 1),
                                      static_cast<int>(s->fieldHeight) + 6, hwnd,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)),
                                      cs ? cs->hInstance : nullptr, nullptr);
            if (!s->edit)
                return -1;
            SetWindowSubclass(s->edit, EditSubclass, 1, reinterpret_cast<DWORD_PTR>(hwnd));
        }
        return 0;
    }
    case WM_DESTROY:
        for (int i = 0; i < n; ++i)
            DeleteNotify(hwnd, s, i);
        if (s->edit) {
            RemoveWindowSubclass(s->edit, EditSubclass, 1);
            s->edit = nullptr;
        }
        return 0;
    case WM_NCDESTROY:
        FreeState<ComboState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_COMMAND:
        if (s->edit && reinterpret_cast<HWND>(lParam) == s->edit && !s->settingText) {
            if (HIWORD(wParam) == EN_CHANGE) {
                if (s->dropped) {
                    std::wstring text = WindowText(s->edit);
                    int found = s->list.Find(-1, reinterpret_cast<LPARAM>(text.c_str()), false);
                    if (found >= 0) {
                        s->sel = found;
                        InvalidateRect(hwnd, nullptr, FALSE);
                    }
                }
                Notify(hwnd, CBN_EDITCHANGE);
            } else if (HIWORD(wParam) == EN_UPDATE) {
                Notify(hwnd, CBN_EDITUPDATE);
            }
        }
        return 0;
    case WM_GETDLGCODE:
        return DialogCode(hwnd, s, lParam, 0);
    case CB_ADDSTRING:
        return AddItem(hwnd, s, -1, lParam, true);
    case CB_INSERTSTRING:
        if (index < -1 || index > n)
            return CB_ERR;
        return AddItem(hwnd, s, index, lParam, false);
    case CB_DELETESTRING:
        if (!s->list.Valid(index))
            return CB_ERR;
        DeleteNotify(hwnd, s, index);
        s->list.Remove(index, s->sel);
        InvalidateRect(hwnd, nullptr, FALSE);
        return s->list.Count();
    case CB_RESETCONTENT:
        for (int i = 0; i < n; ++i)
            DeleteNotify(hwnd, s, i);
        s->list.items.clear();
        s->sel = -1;
        s->top = 0;
        if (HasEdit(hwnd))
            SetEditText(hwnd, s, std::wstring());
        InvalidateRect(hwnd, nullptr, FALSE);
        return CB_OKAY;
    case CB_GETCOUNT:
        return n;
    // The item store answers -1, which is CB_ERR, for a bad index.
    case CB_GETLBTEXT:
        return s->list.GetText(index, lParam);
    case CB_GETLBTEXTLEN:
        return s->list.GetTextLength(index);
    case CB_GETITEMDATA:
        return s->list.GetData(index);
    case CB_SETITEMDATA:
        return s->list.SetData(index, lParam);
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
        return s->list.Find(index, lParam, msg == CB_FINDSTRINGEXACT);
    case CB_SELECTSTRING: {
        int found = s->list.Find(index, lParam, false);
        if (found < 0)
            return CB_ERR;
        Select(hwnd, s, found);
        return found;
    }
    case CB_SETCURSEL:
        if (!s->list.Valid(index)) {
            // -1 or a bad index clears the selection, as Windows does.
            Select(hwnd, s, -1);
            return CB_ERR;
        }
        Select(hwnd, s, index);
        return index;
    case CB_GETCURSEL:
        return s->sel;
    case CB_SHOWDROPDOWN:
        if (wParam)
            Drop(hwnd, s);
        else
            CloseUp(hwnd, s, false);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return (s->dropped || TypeOf(hwnd) == CBS_SIMPLE) ? TRUE : FALSE;
    case CB_LIMITTEXT:
        if (s->edit)
            SendMessageW(s->edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_GETEDITSEL:
        if (!s->edit)
            return CB_ERR;
        return SendMessageW(s->edit, EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL:
        if (!s->edit)
            return CB_ERR;
        SendMessageW(s->edit, EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(lParam))),
                     static_cast<SHORT>(HIWORD(lParam)));
        return TRUE;
    case CB_SETITEMHEIGHT: {
        UINT h = LOWORD(lParam);
        if (h == 0 || h > 255)
            return CB_ERR;
        if (index == -1)
            s->fieldHeight = h;
        else if ((Style(hwnd) & CBS_OWNERDRAWVARIABLE) && s->list.Valid(index))
            s->list.items[static_cast<size_t>(index)].height = h;
        else if (index == 0 || !(Style(hwnd) & CBS_OWNERDRAWVARIABLE))
            s->itemHeight = h;
        else
            return CB_ERR;
        return 0;
    }
    case CB_GETITEMHEIGHT:
        if (index == -1)
            return s->fieldHeight;
        if ((Style(hwnd) & CBS_OWNERDRAWVARIABLE) && s->list.Valid(index))
            return s->list.items[static_cast<size_t>(index)].height;
        return s->itemHeight;
    case CB_SETEXTENDEDUI:
        s->extendedUI = wParam != 0;
        return CB_OKAY;
    case CB_GETEXTENDEDUI:
        return s->extendedUI ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH: {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        s->droppedWidth = static_cast<int>(wParam);
        return std::max<LRESULT>(s->droppedWidth, rc.right - rc.left);
    }
    case CB_GETDROPPEDWIDTH: {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        return std::max<LRESULT>(s->droppedWidth, rc.right - rc.left);
    }
    case CB_GETDROPPEDCONTROLRECT:
        if (auto* r = reinterpret_cast<RECT*>(lParam)) {
            GetWindowRect(hwnd, r);
            r->bottom = r->top + static_cast<LONG>(s->fieldHeight) + 6 +
                        static_cast<LONG>(s->itemHeight) * std::max(1, std::min(n, 8));
            return TRUE;
        }
        return CB_ERR;
    case CB_SETTOPINDEX:
        if (!s->list.Valid(index))
            return CB_ERR;
        s->top = index;
        return CB_OKAY;
    case CB_GETTOPINDEX:
        return s->top;
    case CB_INITSTORAGE:
        return s->list.Reserve(wParam);
    case CB_SETLOCALE:
        return std::exchange(s->locale, static_cast<LCID>(wParam));
    case CB_GETLOCALE:
        return s->locale;
    case CB_SETHORIZONTALEXTENT:
        s->horizontalExtent = static_cast<int>(wParam);
        return 0;
    case CB_GETHORIZONTALEXTENT:
        return s->horizontalExtent;
    case CB_DIR:
        return CB_ERR;
    case WM_SETTEXT:
        if (!HasEdit(hwnd)) {
            int found = lParam ? s->list.Find(-1, lParam, true) : -1;
            if (found < 0)
                return CB_ERR;
            Select(hwnd, s, found);
            return TRUE;
        }
        SetEditText(hwnd, s, lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"");
        DefWindowProcW(hwnd, msg, wParam, lParam);
        return TRUE;
    case WM_GETTEXT:
        if (s->edit)
            return SendMessageW(s->edit, WM_GETTEXT, wParam, lParam);
        return CopyText(ItemText(s, s->sel), wParam, lParam);
    case WM_GETTEXTLENGTH:
        if (s->edit)
            return SendMessageW(s->edit, WM_GETTEXTLENGTH, 0, 0);
        return static_cast<LRESULT>(ItemText(s, s->sel).size());
    case WM_KEYDOWN:
        if (KeyDown(hwnd, s, wParam))
            return 0;
        break;
    case WM_SYSKEYDOWN:
        if ((wParam == VK_DOWN || wParam == VK_UP) && KeyDown(hwnd, s, wParam))
            return 0;
        break;
    case WM_CHAR:
        if (!HasEdit(hwnd) && wParam >= 0x20 && s->list.hasStrings) {
            wchar_t text[2] = {static_cast<wchar_t>(wParam), 0};
            int found = s->list.Find(s->sel, reinterpret_cast<LPARAM>(text), false);
            if (found >= 0)
                UserSelect(hwnd, s, found, false);
            return 0;
        }
        if (s->edit)
            return SendMessageW(s->edit, msg, wParam, lParam);
        return 0;
    case WM_SETFOCUS:
        if (s->edit) {
            // The edit field takes the focus; the parent hears of it once.
            FocusChange(hwnd, s, true, reinterpret_cast<HWND>(wParam));
            SetFocus(s->edit);
            return 0;
        }
        InvalidateRect(hwnd, nullptr, FALSE);
        FocusChange(hwnd, s, true, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_KILLFOCUS:
        if (!s->edit) {
            InvalidateRect(hwnd, nullptr, FALSE);
            FocusChange(hwnd, s, false, reinterpret_cast<HWND>(wParam));
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != hwnd && GetFocus() != s->edit)
            SetFocus(hwnd);
        if (s->dropped)
            CloseUp(hwnd, s, true);
        else
            Drop(hwnd, s);
        return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        if (s->edit)
            SendMessageW(s->edit, WM_SETFONT, wParam, lParam);
        if (LOWORD(lParam))
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_ENABLE:
        if (s->edit)
            EnableWindow(s->edit, static_cast<BOOL>(wParam));
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    default:
        break;
    }
    return DefControlProc(hwnd, msg, wParam, lParam, s, Paint);
}

} // namespace

void RegisterComboBox() { RegisterControlClass(L"ComboBox", ComboProc, CS_DBLCLKS | CS_PARENTDC); }

} // namespace tqx::ctl

namespace tqx {

BOOL ChooseComboItem(HWND combo, int index)
{
    ctl::ComboState* s = ctl::StateOf(combo);
    WCHAR cls[16] = {};
    if (!IsWindow(combo) || GetClassNameW(combo, cls, 16) == 0 || tqx::CompareNoCase(cls, L"ComboBox") != 0 || !s ||
        !s->list.Valid(index) || !IsWindowEnabled(combo))
        return FALSE;
    if (GetFocus() != combo && GetFocus() != s->edit)
        SetFocus(combo);
    ctl::Drop(combo, s);
    ctl::UserSelect(combo, s, index, true);
    if (s->dropped)
        ctl::CloseUp(combo, s, true);
    return TRUE;
}

} // namespace tqx
