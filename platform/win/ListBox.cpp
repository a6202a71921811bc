// The "ListBox" class: single, multiple (LBS_MULTIPLESEL) and extended
// (LBS_EXTENDEDSEL) selection, sorted lists in Polish order, item data,
// owner-drawn items (WM_MEASUREITEM, WM_DRAWITEM, WM_COMPAREITEM,
// WM_DELETEITEM), the LB_* messages with LB_ERR for bad arguments, LBN_*
// notifications with LBS_NOTIFY, and keyboard and mouse selection. The item
// store (ItemList) also serves the combo box.
#include <cstring>
#include <utility>

#include "platform/win/ControlsInternal.h"

namespace tqx::ctl {

int ItemList::Insert(HWND owner, int index, LPARAM value, bool inOrder)
{
    ListItem item;
    if (hasStrings)
        item.text = value ? reinterpret_cast<LPCWSTR>(value) : L"";
    else
        item.data = static_cast<ULONG_PTR>(value);
    if (inOrder && sorted) {
        // After the last item that does not sort after the new one.
        size_t pos = items.size();
        for (size_t i = 0; i < items.size(); ++i) {
            int cmp;
            if (hasStrings) {
                cmp = tqx::Collate(item.text, items[i].text, true);
            } else {
                COMPAREITEMSTRUCT cis{};
                cis.CtlType = ctlType;
                cis.CtlID = static_cast<UINT>(GetDlgCtrlID(owner));
                cis.hwndItem = owner;
                cis.itemID1 = static_cast<UINT>(-1);
                cis.itemData1 = item.data;
                cis.itemID2 = static_cast<UINT>(i);
                cis.itemData2 = items[i].data;
                HWND parent = GetParent(owner);
                cmp = parent ? static_cast<int>(SendMessageW(parent, WM_COMPAREITEM, cis.CtlID,
                                                             reinterpret_cast<LPARAM>(&cis)))
                             : 0;
            }
            if (cmp < 0) {
                pos = i;
                break;
            }
        }
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(pos), std::move(item));
        return static_cast<int>(pos);
    }
    if (index < 0 || index >= Count()) {
        if (index > Count())
            return -1;
        items.push_back(std::move(item));
        return Count() - 1;
    }
    items.insert(items.begin() + index, std::move(item));
    return index;
}

void ItemList::NotifyDelete(HWND owner, int index) const
{
    DELETEITEMSTRUCT dis{};
    dis.CtlType = ctlType;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(owner));
    dis.itemID = static_cast<UINT>(index);
    dis.hwndItem = owner;
    dis.itemData = items[static_cast<size_t>(index)].data;
    if (HWND parent = GetParent(owner))
        SendMessageW(parent, WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

int ItemList::Find(int start, LPARAM value, bool exact) const
{
    int n = Count();
    if (n == 0)
        return -1;
    if (start < -1 || start >= n)
        start = -1;
    std::wstring wanted = hasStrings && value ? reinterpret_cast<LPCWSTR>(value) : L"";
    for (int k = 1; k <= n; ++k) {
        int i = (start + k) % n;
        const ListItem& it = items[static_cast<size_t>(i)];
        if (!hasStrings) {
            if (it.data == static_cast<ULONG_PTR>(value))
                return i;
            continue;
        }
        if (exact) {
            if (tqx::CompareNoCase(it.text, wanted) == 0)
                return i;
        } else if (it.text.size() >= wanted.size() &&
                   tqx::CompareNoCase(std::wstring_view(it.text).substr(0, wanted.size()), wanted) == 0) {
            return i;
        }
    }
    return -1;
}

LRESULT ItemList::GetText(int index, LPARAM buffer) const
{
    if (!Valid(index) || !buffer)
        return -1;
    const ListItem& it = items[static_cast<size_t>(index)];
    if (!hasStrings) {
        std::memcpy(reinterpret_cast<void*>(buffer), &it.data, sizeof it.data);
        return sizeof it.data;
    }
    auto* out = reinterpret_cast<wchar_t*>(buffer);
    it.text.copy(out, it.text.size());
    out[it.text.size()] = 0;
    return static_cast<LRESULT>(it.text.size());
}

LRESULT ItemList::GetTextLength(int index) const
{
    if (!Valid(index))
        return -1;
    return hasStrings ? static_cast<LRESULT>(items[static_cast<size_t>(index)].text.size())
                      : static_cast<LRESULT>(sizeof(ULONG_PTR));
}

LRESULT ItemList::GetData(int index) const
{
    return Valid(index) ? static_cast<LRESULT>(items[static_cast<size_t>(index)].data) : -1;
}

LRESULT ItemList::SetData(int index, LPARAM value)
{
    if (!Valid(index))
        return -1;
    items[static_cast<size_t>(index)].data = static_cast<ULONG_PTR>(value);
    return TRUE;
}

LRESULT ItemList::Reserve(WPARAM count)
{
    items.reserve(items.size() + static_cast<size_t>(count));
    return static_cast<LRESULT>(items.capacity());
}

int ItemList::Remove(int index, int& sel)
{
    items.erase(items.begin() + index);
    if (sel == index)
        sel = -1;
    else if (sel > index)
        --sel;
    return Count();
}

namespace {

struct ListBoxState {
    ItemList list;
    int sel = -1; // single selection
    int caret = 0;
    int anchor = 0;
    int top = 0;
    UINT itemHeight = 13;
    HFONT font = nullptr;
    bool focused = false;
    LCID locale = 0x0415;
    int horizontalExtent = 0;
    int columnWidth = 0;
};

bool MultiSel(HWND hwnd) { return (Style(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
bool OwnerDraw(HWND hwnd) { return (Style(hwnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }

void NotifyIf(HWND hwnd, UINT code)
{
    if (Style(hwnd) & LBS_NOTIFY)
        Notify(hwnd, code);
}

UINT MeasureItem(HWND hwnd, int index, ULONG_PTR data, UINT height)
{
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_LISTBOX;
    mis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    mis.itemID = static_cast<UINT>(index);
    mis.itemHeight = height;
    mis.itemData = data;
    RECT rc;
    GetClientRect(hwnd, &rc);
    mis.itemWidth = static_cast<UINT>(rc.right - rc.left);
    if (HWND parent = GetParent(hwnd))
        SendMessageW(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    return mis.itemHeight;
}

void DeleteItemNotify(HWND hwnd, ListBoxState* s, int index)
{
    if (OwnerDraw(hwnd))
        s->list.NotifyDelete(hwnd, index);
}

int ItemAt(HWND hwnd, ListBoxState* s, int y, bool* outside)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    *outside = y < rc.top || y >= rc.bottom;
    int h = static_cast<int>(s->itemHeight ? s->itemHeight : 1);
    int index = s->top + (y < 0 ? -1 : y / h);
    if (index < 0) {
        *outside = true;
        return 0;
    }
    if (index >= s->list.Count()) {
        *outside = true;
        return std::max(s->list.Count() - 1, 0);
    }
    return index;
}

bool IsSelected(HWND hwnd, ListBoxState* s, int index)
{
    if (!s->list.Valid(index))
        return false;
    return MultiSel(hwnd) ? s->list.items[static_cast<size_t>(index)].selected : index == s->sel;
}

void SelectRange(ListBoxState* s, int a, int b, bool on)
{
    if (a > b)
        std::swap(a, b);
    for (int i = std::max(a, 0); i <= b && i < s->list.Count(); ++i)
        s->list.items[static_cast<size_t>(i)].selected = on;
}

// A user action moves the caret to INDEX; returns whether the selection changed.
bool UserSelect(HWND hwnd, ListBoxState* s, int index, bool shift, bool ctrl, bool toggle)
{
    if (!s->list.Valid(index))
        return false;
    DWORD style = Style(hwnd);
    bool changed = false;
    if (style & LBS_NOSEL) {
        s->caret = index;
        return false;
    }
    if (style & LBS_EXTENDEDSEL) {
        std::vector<bool> before;
        for (auto& it : s->list.items)
            before.push_back(it.selected);
        if (shift) {
            if (!ctrl)
                SelectRange(s, 0, s->list.Count() - 1, false);
            SelectRange(s, s->anchor, index, true);
        } else if (ctrl && toggle) {
            auto& it = s->list.items[static_cast<size_t>(index)];
            it.selected = !it.selected;
            s->anchor = index;
        } else if (!ctrl) {
            SelectRange(s, 0, s->list.Count() - 1, false);
            s->list.items[static_cast<size_t>(index)].selected = true;
            s->anchor = index;
        }
        for (size_t i = 0; i < before.size(); ++i)
            changed |= before[i] != s->list.items[i].selected;
    } else if (style & LBS_MULTIPLESEL) {
        if (toggle) {
            auto& it = s->list.items[static_cast<size_t>(index)];
            it.selected = !it.selected;
            changed = true;
        }
    } else {
        changed = s->sel != index;
        s->sel = index;
    }
    s->caret = index;
    InvalidateRect(hwnd, nullptr, FALSE);
    return changed;
}

int VisibleCount(HWND hwnd, ListBoxState* s)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    int h = static_cast<int>(s->itemHeight ? s->itemHeight : 1);
    return std::max(1, static_cast<int>(rc.bottom - rc.top) / h);
}

void KeyDown(HWND hwnd, ListBoxState* s, WPARAM vk)
{
    int n = s->list.Count();
    if (Style(hwnd) & LBS_WANTKEYBOARDINPUT) {
        HWND parent = GetParent(hwnd);
        LRESULT r = parent ? SendMessageW(parent, WM_VKEYTOITEM, MAKEWPARAM(vk, s->caret), reinterpret_cast<LPARAM>(hwnd))
                           : -1;
        if (r == -2)
            return;
        if (r >= 0 && r < n) {
            if (UserSelect(hwnd, s, static_cast<int>(r), false, false, false))
                NotifyIf(hwnd, LBN_SELCHANGE);
            return;
        }
    }
    if (n == 0)
        return;
    int target;
    switch (vk) {
    case VK_UP: target = s->caret - 1; break;
    case VK_DOWN: target = s->caret + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = n - 1; break;
    case VK_PRIOR: target = s->caret - VisibleCount(hwnd, s) + 1; break;
    case VK_NEXT: target = s->caret + VisibleCount(hwnd, s) - 1; break;
    case VK_SPACE:
        if (Style(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
            if (UserSelect(hwnd, s, s->caret, false, true, true))
                NotifyIf(hwnd, LBN_SELCHANGE);
        }
        return;
    default: return;
    }
    target = std::clamp(target, 0, n - 1);
    if (!MultiSel(hwnd) && s->sel < 0 && (vk == VK_UP || vk == VK_DOWN))
        target = s->caret; // the first arrow selects the caret item
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    bool changed;
    if (Style(hwnd) & LBS_MULTIPLESEL) {
        s->caret = target;
        changed = false;
    } else {
        changed = UserSelect(hwnd, s, target, shift, ctrl, false);
    }
    if (target < s->top)
        s->top = target;
    else if (target >= s->top + VisibleCount(hwnd, s))
        s->top = target - VisibleCount(hwnd, s) + 1;
    InvalidateRect(hwnd, nullptr, FALSE);
    if (changed)
        NotifyIf(hwnd, LBN_SELCHANGE);
}

void CharKey(HWND hwnd, ListBoxState* s, wchar_t ch)
{
    if ((Style(hwnd) & LBS_WANTKEYBOARDINPUT) && !s->list.hasStrings) {
        HWND parent = GetParent(hwnd);
        LRESULT r = parent ? SendMessageW(parent, WM_CHARTOITEM, MAKEWPARAM(ch, s->caret), reinterpret_cast<LPARAM>(hwnd))
                           : -1;
        if (r >= 0 && r < s->list.Count() && UserSelect(hwnd, s, static_cast<int>(r), false, false, false))
            NotifyIf(hwnd, LBN_SELCHANGE);
        return;
    }
    if (!s->list.hasStrings || ch < 0x20)
        return;
    wchar_t text[2] = {ch, 0};
    int index = s->list.Find(s->caret, reinterpret_cast<LPARAM>(text), false);
    if (index >= 0 && UserSelect(hwnd, s, index, false, false, false))
        NotifyIf(hwnd, LBN_SELCHANGE);
}

void Paint(HWND hwnd, ListBoxState* s, HDC dc, RECT rc)
{
    HWND parent = GetParent(hwnd);
    auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessageW(parent, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                                                                reinterpret_cast<LPARAM>(hwnd)))
                        : nullptr;
    FillRect(dc, &rc, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
    HGDIOBJ old = s->font ? SelectObject(dc, s->font) : nullptr;
    int y = 0;
    for (int i = s->top; i < s->list.Count() && y < rc.bottom; ++i) {
        const ListItem& it = s->list.items[static_cast<size_t>(i)];
        int h = static_cast<int>((Style(hwnd) & LBS_OWNERDRAWVARIABLE) && it.height ? it.height : s->itemHeight);
        RECT ir{rc.left, y, rc.right, y + h};
        bool selected = IsSelected(hwnd, s, i);
        bool focus = s->focused && i == s->caret;
        if (OwnerDraw(hwnd)) {
            DRAWITEMSTRUCT dis{};
            dis.CtlType = ODT_LISTBOX;
            dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
            dis.itemID = static_cast<UINT>(i);
            dis.itemAction = ODA_DRAWENTIRE;
            dis.itemState = (selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0) |
                            (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
            dis.hwndItem = hwnd;
            dis.hDC = dc;
            dis.rcItem = ir;
            dis.itemData = it.data;
            if (parent)
                SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        } else {
            if (selected) {
                FillRect(dc, &ir, GetSysColorBrush(COLOR_HIGHLIGHT));
                SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            } else {
                SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
            }
            SetBkMode(dc, TRANSPARENT);
            UINT dt = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | ((Style(hwnd) & LBS_USETABSTOPS) ? DT_EXPANDTABS : 0);
            RECT tr = ir;
            tr.left += 2;
            DrawTextW(dc, it.text.c_str(), static_cast<int>(it.text.size()), &tr, dt);
            if (focus)
                DrawFocusRect(dc, &ir);
        }
        y += h;
    }
    if (old)
        SelectObject(dc, old);
}

LRESULT AddItem(HWND hwnd, ListBoxState* s, int index, LPARAM value, bool inOrder)
{
    int at = s->list.Insert(hwnd, index, value, inOrder);
    if (at < 0)
        return LB_ERR;
    if (!MultiSel(hwnd) && s->sel >= at && s->list.Count() > 1)
        ++s->sel;
    if (Style(hwnd) & LBS_OWNERDRAWVARIABLE)
        s->list.items[static_cast<size_t>(at)].height =
            MeasureItem(hwnd, at, s->list.items[static_cast<size_t>(at)].data, s->itemHeight);
    InvalidateRect(hwnd, nullptr, TRUE);
    return at;
}

LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ListBoxState* s = StateFor<ListBoxState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    int n = s->list.Count();
    auto index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (msg) {
    case WM_NCCREATE: {
        DWORD style = Style(hwnd);
        s->list.hasStrings = !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
        s->list.sorted = (style & LBS_SORT) != 0;
        s->list.ctlType = ODT_LISTBOX;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    case WM_CREATE:
        if (Style(hwnd) & LBS_OWNERDRAWFIXED)
            s->itemHeight = MeasureItem(hwnd, 0, 0, s->itemHeight);
        return 0;
    case WM_NCDESTROY:
        FreeState<ListBoxState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_DESTROY:
        for (int i = 0; i < n; ++i)
            DeleteItemNotify(hwnd, s, i);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING:
        return AddItem(hwnd, s, -1, lParam, true);
    case LB_INSERTSTRING:
        if (index < -1 || index > n)
            return LB_ERR;
        return AddItem(hwnd, s, index, lParam, false);
    case LB_DELETESTRING:
        if (!s->list.Valid(index))
            return LB_ERR;
        DeleteItemNotify(hwnd, s, index);
        s->list.Remove(index, s->sel);
        if (s->caret >= s->list.Count())
            s->caret = std::max(s->list.Count() - 1, 0);
        if (s->top >= s->list.Count())
            s->top = std::max(s->list.Count() - 1, 0);
        InvalidateRect(hwnd, nullptr, TRUE);
        return s->list.Count();
    case LB_RESETCONTENT:
        for (int i = 0; i < n; ++i)
            DeleteItemNotify(hwnd, s, i);
        s->list.items.clear();
        s->sel = -1;
        s->caret = s->anchor = s->top = 0;
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case LB_GETCOUNT:
        return n;
    // The item store answers -1, which is LB_ERR, for a bad index.
    case LB_GETTEXT:
        return s->list.GetText(index, lParam);
    case LB_GETTEXTLEN:
        return s->list.GetTextLength(index);
    case LB_GETITEMDATA:
        return s->list.GetData(index);
    case LB_SETITEMDATA:
        return s->list.SetData(index, lParam);
    case LB_SETCURSEL:
        if (MultiSel(hwnd))
            return LB_ERR;
        if (index == -1) {
            s->sel = -1;
            InvalidateRect(hwnd, nullptr, FALSE);
            return LB_ERR;
        }
        if (!s->list.Valid(index))
            return LB_ERR;
        s->sel = s->caret = index;
        if (index < s->top || index >= s->top + VisibleCount(hwnd, s))
            s->top = index;
        InvalidateRect(hwnd, nullptr, FALSE);
        return index;
    case LB_GETCURSEL:
        if (MultiSel(hwnd))
            return n ? s->caret : LB_ERR;
        return s->sel;
    case LB_SETSEL: {
        if (!MultiSel(hwnd))
            return LB_ERR;
        auto item = static_cast<int>(lParam);
        if (item == -1) {
            SelectRange(s, 0, n - 1, wParam != 0);
        } else {
            if (!s->list.Valid(item))
                return LB_ERR;
            s->list.items[static_cast<size_t>(item)].selected = wParam != 0;
            s->caret = s->anchor = item;
        }
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    }
    case LB_GETSEL:
        if (!s->list.Valid(index))
            return LB_ERR;
        return IsSelected(hwnd, s, index) ? 1 : 0;
    case LB_GETSELCOUNT: {
        if (!MultiSel(hwnd))
            return LB_ERR;
        int count = 0;
        for (auto& it : s->list.items)
            count += it.selected ? 1 : 0;
        return count;
    }
    case LB_GETSELITEMS: {
        if (!MultiSel(hwnd))
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int count = 0;
        for (int i = 0; i < n && count < index; ++i)
            if (s->list.items[static_cast<size_t>(i)].selected) {
                if (out)
                    out[count] = i;
                ++count;
            }
        return count;
    }
    case LB_SELITEMRANGE:
        if (!MultiSel(hwnd))
            return LB_ERR;
        SelectRange(s, LOWORD(lParam), HIWORD(lParam), wParam != 0);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case LB_SELITEMRANGEEX: {
        if (!MultiSel(hwnd))
            return LB_ERR;
        auto first = static_cast<int>(wParam), last = static_cast<int>(lParam);
        if (first <= last)
            SelectRange(s, first, last, true);
        else
            SelectRange(s, last, first, false);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return s->list.Find(index, lParam, msg == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        int found = s->list.Find(index, lParam, false);
        if (found < 0)
            return LB_ERR;
        if (MultiSel(hwnd)) {
            s->list.items[static_cast<size_t>(found)].selected = true;
            s->caret = found;
        } else {
            s->sel = s->caret = found;
        }
        InvalidateRect(hwnd, nullptr, FALSE);
        return found;
    }
    case LB_SETTOPINDEX:
        if (!s->list.Valid(index) && !(index == 0 && n == 0))
            return LB_ERR;
        s->top = index;
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case LB_GETTOPINDEX:
        return s->top;
    case LB_GETCARETINDEX:
        return MultiSel(hwnd) ? s->caret : (s->sel >= 0 ? s->sel : s->caret);
    case LB_SETCARETINDEX:
        if (!s->list.Valid(index))
            return LB_ERR;
        s->caret = index;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case LB_SETANCHORINDEX:
        if (!s->list.Valid(index))
            return LB_ERR;
        s->anchor = index;
        return 0;
    case LB_GETANCHORINDEX:
        return s->anchor;
    case LB_GETITEMHEIGHT:
        if ((Style(hwnd) & LBS_OWNERDRAWVARIABLE) && s->list.Valid(index))
            return s->list.items[static_cast<size_t>(index)].height;
        return s->itemHeight;
    case LB_SETITEMHEIGHT: {
        UINT h = LOWORD(lParam);
        if (h == 0 || h > 255)
            return LB_ERR;
        if (Style(hwnd) & LBS_OWNERDRAWVARIABLE) {
            if (!s->list.Valid(index))
                return LB_ERR;
            s->list.items[static_cast<size_t>(index)].height = h;
        } else {
            s->itemHeight = h;
        }
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    case LB_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r || (!s->list.Valid(index) && !(index == 0 && n == 0)))
            return LB_ERR;
        RECT rc;
        GetClientRect(hwnd, &rc);
        int y = 0;
        for (int i = s->top; i < index && i < n; ++i)
            y += static_cast<int>(SendMessageW(hwnd, LB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0));
        for (int i = s->top - 1; i >= index; --i)
            y -= static_cast<int>(SendMessageW(hwnd, LB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0));
        *r = RECT{rc.left, y, rc.right, y + static_cast<LONG>(SendMessageW(hwnd, LB_GETITEMHEIGHT, wParam, 0))};
        return 1;
    }
    case LB_ITEMFROMPOINT: {
        bool outside = false;
        int item = ItemAt(hwnd, s, GET_Y_LPARAM(lParam), &outside);
        RECT rc;
        GetClientRect(hwnd, &rc);
        int x = GET_X_LPARAM(lParam);
        if (x < rc.left || x >= rc.right)
            outside = true;
        return MAKELRESULT(item, outside ? 1 : 0);
    }
    case LB_INITSTORAGE:
        return s->list.Reserve(wParam);
    case LB_SETTABSTOPS:
        return TRUE;
    case LB_SETHORIZONTALEXTENT:
        s->horizontalExtent = static_cast<int>(wParam);
        return 0;
    case LB_GETHORIZONTALEXTENT:
        return s->horizontalExtent;
    case LB_SETCOLUMNWIDTH:
        s->columnWidth = static_cast<int>(wParam);
        return 0;
    case LB_SETLOCALE:
        return std::exchange(s->locale, static_cast<LCID>(wParam));
    case LB_GETLOCALE:
        return s->locale;
    case LB_GETLISTBOXINFO:
        return VisibleCount(hwnd, s);
    case LB_DIR:
    case LB_ADDFILE:
    case LB_SETCOUNT:
        return LB_ERR;
    case WM_LBUTTONDOWN: {
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        bool outside = false;
        int item = ItemAt(hwnd, s, GET_Y_LPARAM(lParam), &outside);
        if (outside || n == 0)
            return 0;
        bool shift = (wParam & MK_SHIFT) != 0, ctrl = (wParam & MK_CONTROL) != 0;
        bool toggle = (Style(hwnd) & LBS_MULTIPLESEL) || ctrl;
        if (UserSelect(hwnd, s, item, shift, ctrl, toggle))
            NotifyIf(hwnd, LBN_SELCHANGE);
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        bool outside = false;
        ItemAt(hwnd, s, GET_Y_LPARAM(lParam), &outside);
        if (!outside)
            NotifyIf(hwnd, LBN_DBLCLK);
        return 0;
    }
    case WM_KEYDOWN:
        KeyDown(hwnd, s, wParam);
        return 0;
    case WM_MOUSEWHEEL: {
        // Three rows a notch, as Windows scrolls by default; the selection stays.
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        const int last = std::max(0, n - VisibleCount(hwnd, s));
        const int top = std::clamp(s->top - 3 * notches, 0, last);
        if (top != s->top) {
            s->top = top;
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    }
    case WM_CHAR:
        if (wParam == L' ' && (Style(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)))
            return 0;
        CharKey(hwnd, s, static_cast<wchar_t>(wParam));
        return 0;
    case WM_SETFOCUS:
        s->focused = true;
        InvalidateRect(hwnd, nullptr, FALSE);
        NotifyIf(hwnd, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focused = false;
        InvalidateRect(hwnd, nullptr, FALSE);
        NotifyIf(hwnd, LBN_KILLFOCUS);
        return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        if (!OwnerDraw(hwnd))
            s->itemHeight = static_cast<UINT>(FontHeight(hwnd, s->font, static_cast<int>(s->itemHeight)));
        if (LOWORD(lParam))
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    default:
        break;
    }
    return DefControlProc(hwnd, msg, wParam, lParam, s, Paint);
}

} // namespace

void RegisterListBox() { RegisterControlClass(L"ListBox", ListBoxProc, CS_DBLCLKS | CS_PARENTDC); }

} // namespace tqx::ctl
