// Menus as handles over plain records, the menu of a window, and popup menus
// answered by the responder (WinMenu.h). Items found "by command" are looked
// up through submenus too, as Windows does.
#include "platform/win/WinMenu.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_set>

#include "platform/base/CodePage.h"
#include "platform/win/WinInternal.h"

namespace {

struct MenuItem {
    UINT type = 0;  // MFT_* (separator, bitmap, owner-draw, breaks, radio check, right-justify)
    UINT state = 0; // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HILITE, MF_DEFAULT
    UINT id = 0;
    HMENU sub = nullptr;
    ULONG_PTR data = 0;
    HBITMAP bitmap = nullptr;
    std::wstring text;
};

struct Menu {
    bool popup = false;
    std::vector<MenuItem> items;
};

constexpr UINT kTypeBits = MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

std::recursive_mutex& Lock()
{
    static std::recursive_mutex m;
    return m;
}
std::unordered_set<Menu*>& LiveMenus()
{
    static std::unordered_set<Menu*> s;
    return s;
}
std::map<HWND, HMENU>& WindowMenus()
{
    static std::map<HWND, HMENU> m;
    return m;
}
std::map<HWND, HMENU>& SystemMenus()
{
    static std::map<HWND, HMENU> m;
    return m;
}

Menu* FromHandle(HMENU h)
{
    auto* m = reinterpret_cast<Menu*>(h);
    if (!m || !LiveMenus().count(m)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    return m;
}

HMENU NewMenu(bool popup)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    auto* m = new Menu;
    m->popup = popup;
    LiveMenus().insert(m);
    return reinterpret_cast<HMENU>(m);
}

void Destroy(Menu* m)
{
    if (!LiveMenus().erase(m))
        return;
    for (auto& item : m->items)
        if (item.sub)
            if (auto* sub = reinterpret_cast<Menu*>(item.sub); LiveMenus().count(sub))
                Destroy(sub);
    for (auto it = WindowMenus().begin(); it != WindowMenus().end();)
        it = it->second == reinterpret_cast<HMENU>(m) ? WindowMenus().erase(it) : std::next(it);
    delete m;
}

// The menu and index of an item, by position in M or by command anywhere
// below M (the first match, depth first).
bool Locate(Menu* m, UINT item, UINT flags, Menu*& owner, size_t& index, int depth = 0)
{
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size())
            return false;
        owner = m;
        index = item;
        return true;
    }
    if (depth > 32)
        return false;
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (!it.sub && !(it.type & MF_SEPARATOR) && it.id == item) {
            owner = m;
            index = i;
            return true;
        }
        if (it.sub) {
            if (Menu* sub = FromHandle(it.sub); sub && Locate(sub, item, flags, owner, index, depth + 1))
                return true;
            if (it.id == item) {
                owner = m;
                index = i;
                return true;
            }
        }
    }
    return false;
}

// Where an item sits: the menu (or submenu) that holds it and its index there.
struct Place {
    Menu* owner = nullptr;
    size_t index = 0;
    MenuItem& Item() const { return owner->items[index]; }
};

// Locate on a menu handle; false when the handle is no menu (FromHandle has
// set the error) or the item is not there.
bool Find(HMENU hMenu, UINT item, UINT flags, Place& at)
{
    Menu* m = FromHandle(hMenu);
    return m && Locate(m, item, flags, at.owner, at.index);
}

// Find for the calls that change an item: a missing item of a valid menu
// is ERROR_INVALID_PARAMETER.
bool FindToChange(HMENU hMenu, UINT item, UINT flags, Place& at)
{
    Menu* m = FromHandle(hMenu);
    if (!m)
        return false;
    if (!Locate(m, item, flags, at.owner, at.index)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

// Find for Get/SetMenuItemInfo: a missing INFO or item, or a bad handle, is
// ERROR_INVALID_PARAMETER.
bool FindForInfo(HMENU hMenu, UINT item, BOOL byPosition, const void* info, Place& at)
{
    if (info && Find(hMenu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, at))
        return true;
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

bool FillItem(MenuItem& item, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem)
{
    item.type = flags & kTypeBits;
    item.state = flags & kStateBits;
    item.sub = nullptr;
    item.text.clear();
    item.bitmap = nullptr;
    if (flags & MF_POPUP) {
        HMENU sub = reinterpret_cast<HMENU>(idNewItem);
        if (!FromHandle(sub))
            return false;
        reinterpret_cast<Menu*>(sub)->popup = true;
        item.sub = sub;
        item.id = static_cast<UINT>(-1);
    } else {
        item.id = static_cast<UINT>(idNewItem);
    }
    if (flags & MF_SEPARATOR) {
        item.id = 0;
    } else if (flags & MF_BITMAP) {
        item.bitmap = reinterpret_cast<HBITMAP>(const_cast<wchar_t*>(newItem));
    } else if (flags & MF_OWNERDRAW) {
        item.data = reinterpret_cast<ULONG_PTR>(newItem);
    } else if (newItem) {
        item.text = newItem;
    } else {
        // A string item without text is a separator, as on Windows.
        item.type |= MF_SEPARATOR;
    }
    return true;
}

BOOL Insert(HMENU hMenu, UINT position, UINT flags, UINT_PTR id, LPCWSTR text, bool append)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Menu* m = FromHandle(hMenu);
    if (!m)
        return FALSE;
    MenuItem item;
    if (!FillItem(item, flags, id, text))
        return FALSE;
    Menu* owner = m;
    size_t index = m->items.size();
    if (!append && position != static_cast<UINT>(-1)) {
        if (!Locate(m, position, flags, owner, index)) {
            owner = m;
            index = m->items.size();
            if (!(flags & MF_BYPOSITION)) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return FALSE;
            }
        }
    }
    owner->items.insert(owner->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    return TRUE;
}

std::wstring Narrowed(LPCSTR text, UINT flags)
{
    if (!text || (flags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR)))
        return std::wstring();
    return tqx::Utf8ToWide(text);
}

LPCWSTR WideArg(LPCSTR text, UINT flags, const std::wstring& wide)
{
    if (flags & (MF_BITMAP | MF_OWNERDRAW))
        return reinterpret_cast<LPCWSTR>(text);
    return text ? wide.c_str() : nullptr;
}

tqx::win::PopupMenuResponder& Responder()
{
    static tqx::win::PopupMenuResponder r;
    return r;
}
std::vector<tqx::win::PopupMenuRequest>& Log()
{
    static std::vector<tqx::win::PopupMenuRequest> l;
    return l;
}

std::vector<tqx::win::PopupMenuItem> Describe(Menu* m, int depth = 0)
{
    std::vector<tqx::win::PopupMenuItem> out;
    if (depth > 32)
        return out;
    for (const auto& it : m->items) {
        tqx::win::PopupMenuItem p;
        p.text = it.text;
        p.id = it.sub ? 0 : it.id;
        p.state = it.state & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT);
        p.separator = (it.type & MF_SEPARATOR) != 0;
        if (it.sub)
            if (Menu* sub = FromHandle(it.sub))
                p.children = Describe(sub, depth + 1);
        out.push_back(std::move(p));
    }
    return out;
}

// The submenus from M down to the one that holds command ID.
bool PathTo(Menu* m, UINT id, std::vector<HMENU>& path, int depth = 0)
{
    if (depth > 32)
        return false;
    for (const auto& it : m->items) {
        if (!it.sub && !(it.type & MF_SEPARATOR) && it.id == id)
            return true;
        if (it.sub)
            if (Menu* sub = FromHandle(it.sub)) {
                path.push_back(it.sub);
                if (PathTo(sub, id, path, depth + 1))
                    return true;
                path.pop_back();
            }
    }
    return false;
}

std::wstring PlainText(const std::wstring& text)
{
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\t')
            break;
        if (text[i] == L'&') {
            if (i + 1 < text.size() && text[i + 1] == L'&')
                out.push_back(L'&'), ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

UINT FindCommand(const std::vector<tqx::win::PopupMenuItem>& items, const std::wstring& text)
{
    for (const auto& it : items) {
        if (!it.children.empty()) {
            if (UINT id = FindCommand(it.children, text))
                return id;
        } else if (!it.separator && !(it.state & (MF_GRAYED | MF_DISABLED)) && PlainText(it.text) == text) {
            return it.id;
        }
    }
    return 0;
}

} // namespace

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }

BOOL DestroyMenu(HMENU hMenu)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Menu* m = FromHandle(hMenu);
    if (!m)
        return FALSE;
    Destroy(m);
    return TRUE;
}

BOOL IsMenu(HMENU hMenu)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    return LiveMenus().count(reinterpret_cast<Menu*>(hMenu)) ? TRUE : FALSE;
}

BOOL AppendMenuW(HMENU hMenu, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem)
{
    return Insert(hMenu, 0, flags, idNewItem, newItem, true);
}

BOOL AppendMenuA(HMENU hMenu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    std::wstring w = Narrowed(newItem, flags);
    return Insert(hMenu, 0, flags, idNewItem, WideArg(newItem, flags, w), true);
}

BOOL InsertMenuW(HMENU hMenu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem)
{
    return Insert(hMenu, position, flags, idNewItem, newItem, false);
}

BOOL InsertMenuA(HMENU hMenu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    std::wstring w = Narrowed(newItem, flags);
    return Insert(hMenu, position, flags, idNewItem, WideArg(newItem, flags, w), false);
}

BOOL ModifyMenuW(HMENU hMenu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Place at;
    if (!FindToChange(hMenu, position, flags, at))
        return FALSE;
    MenuItem item;
    item.data = at.Item().data;
    if (!FillItem(item, flags, idNewItem, newItem))
        return FALSE;
    HMENU oldSub = at.Item().sub;
    at.Item() = std::move(item);
    if (oldSub && oldSub != at.Item().sub)
        if (Menu* sub = FromHandle(oldSub))
            Destroy(sub);
    return TRUE;
}

BOOL ModifyMenuA(HMENU hMenu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    std::wstring w = Narrowed(newItem, flags);
    return ModifyMenuW(hMenu, position, flags, idNewItem, WideArg(newItem, flags, w));
}

static BOOL RemoveItem(HMENU hMenu, UINT position, UINT flags, bool destroy)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Place at;
    if (!FindToChange(hMenu, position, flags, at))
        return FALSE;
    HMENU sub = at.Item().sub;
    at.owner->items.erase(at.owner->items.begin() + static_cast<std::ptrdiff_t>(at.index));
    if (destroy && sub)
        if (Menu* s = FromHandle(sub))
            Destroy(s);
    return TRUE;
}

BOOL DeleteMenu(HMENU hMenu, UINT position, UINT flags) { return RemoveItem(hMenu, position, flags, true); }
BOOL RemoveMenu(HMENU hMenu, UINT position, UINT flags) { return RemoveItem(hMenu, position, flags, false); }

BOOL EnableMenuItem(HMENU hMenu, UINT idEnableItem, UINT enable)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Place at;
    if (!Find(hMenu, idEnableItem, enable, at))
        return -1;
    MenuItem& it = at.Item();
    UINT previous = it.state & (MF_GRAYED | MF_DISABLED);
    it.state = (it.state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(previous);
}

DWORD CheckMenuItem(HMENU hMenu, UINT idCheckItem, UINT check)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Place at;
    if (!Find(hMenu, idCheckItem, check, at))
        return static_cast<DWORD>(-1);
    MenuItem& it = at.Item();
    DWORD previous = it.state & MF_CHECKED;
    it.state = (it.state & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

BOOL CheckMenuRadioItem(HMENU hMenu, UINT first, UINT last, UINT check, UINT flags)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Menu* m = FromHandle(hMenu);
    Menu* owner = nullptr;
    size_t index = 0;
    if (!m || first > last || check < first || check > last || !Locate(m, check, flags, owner, index))
        return FALSE;
    for (size_t i = 0; i < owner->items.size(); ++i) {
        MenuItem& it = owner->items[i];
        UINT key = (flags & MF_BYPOSITION) ? static_cast<UINT>(i) : it.id;
        if (it.sub || (it.type & MF_SEPARATOR) || key < first || key > last)
            continue;
        if (i == index) {
            it.state |= MF_CHECKED;
            it.type |= MFT_RADIOCHECK;
        } else {
            it.state &= ~MF_CHECKED;
        }
    }
    return TRUE;
}

int GetMenuItemCount(HMENU hMenu)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Menu* m = FromHandle(hMenu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU hMenu, int pos)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Menu* m = FromHandle(hMenu);
    if (!m || pos < 0 || static_cast<size_t>(pos) >= m->items.size())
        return static_cast<UINT>(-1);
    const MenuItem& it = m->items[static_cast<size_t>(pos)];
    return it.sub ? static_cast<UINT>(-1) : it.id;
}

int GetMenuStringW(HMENU hMenu, UINT idItem, LPWSTR buffer, int maxCount, UINT flags)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Place at;
    if (!Find(hMenu, idItem, flags, at))
        return 0;
    const std::wstring& text = at.Item().text;
    if (!buffer || maxCount <= 0)
        return static_cast<int>(text.size());
    size_t n = std::min(text.size(), static_cast<size_t>(maxCount - 1));
    text.copy(buffer, n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

int GetMenuStringA(HMENU hMenu, UINT idItem, LPSTR buffer, int maxCount, UINT flags)
{
    int len = GetMenuStringW(hMenu, idItem, nullptr, 0, flags);
    std::wstring w(static_cast<size_t>(len) + 1, L'\0');
    GetMenuStringW(hMenu, idItem, w.data(), len + 1, flags);
    w.resize(static_cast<size_t>(len));
    std::string s = tqx::WideToUtf8(w);
    if (!buffer || maxCount <= 0)
        return static_cast<int>(s.size());
    return static_cast<int>(tqx::win::detail::CopyUtf8Out(s, buffer, static_cast<size_t>(maxCount)));
}

UINT GetMenuState(HMENU hMenu, UINT id, UINT flags)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Place at;
    if (!Find(hMenu, id, flags, at))
        return static_cast<UINT>(-1);
    const MenuItem& it = at.Item();
    UINT bits = (it.state | (it.type & ~MFT_RADIOCHECK)) & 0xFFFF;
    if (it.sub) {
        Menu* sub = FromHandle(it.sub);
        UINT count = sub ? static_cast<UINT>(sub->items.size()) : 0;
        return (count << 8) | ((bits | MF_POPUP) & 0xFF);
    }
    return bits;
}

HMENU GetSubMenu(HMENU hMenu, int pos)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Menu* m = FromHandle(hMenu);
    if (!m || pos < 0 || static_cast<size_t>(pos) >= m->items.size())
        return nullptr;
    return m->items[static_cast<size_t>(pos)].sub;
}

BOOL GetMenuItemInfoW(HMENU hMenu, UINT item, BOOL byPosition, LPMENUITEMINFOW info)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Place at;
    if (!FindForInfo(hMenu, item, byPosition, info, at))
        return FALSE;
    const MenuItem& it = at.Item();
    if (info->fMask & (MIIM_FTYPE | MIIM_TYPE))
        info->fType = it.type;
    if (info->fMask & MIIM_STATE)
        info->fState = it.state;
    if (info->fMask & MIIM_ID)
        info->wID = it.id;
    if (info->fMask & MIIM_SUBMENU)
        info->hSubMenu = it.sub;
    if (info->fMask & MIIM_DATA)
        info->dwItemData = it.data;
    if (info->fMask & MIIM_BITMAP)
        info->hbmpItem = it.bitmap;
    if (info->fMask & (MIIM_STRING | MIIM_TYPE)) {
        if (info->dwTypeData && info->cch > 0) {
            size_t n = std::min(it.text.size(), static_cast<size_t>(info->cch - 1));
            it.text.copy(info->dwTypeData, n);
            info->dwTypeData[n] = 0;
            info->cch = static_cast<UINT>(n);
        } else {
            info->cch = static_cast<UINT>(it.text.size());
        }
    }
    return TRUE;
}

BOOL SetMenuItemInfoW(HMENU hMenu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Place at;
    if (!FindForInfo(hMenu, item, byPosition, info, at))
        return FALSE;
    MenuItem& it = at.Item();
    if (info->fMask & (MIIM_FTYPE | MIIM_TYPE))
        it.type = info->fType & (kTypeBits | MFT_RADIOCHECK | MFT_RIGHTORDER);
    if (info->fMask & MIIM_STATE)
        it.state = info->fState & kStateBits;
    if (info->fMask & MIIM_ID)
        it.id = info->wID;
    if (info->fMask & MIIM_SUBMENU) {
        if (info->hSubMenu && !FromHandle(info->hSubMenu))
            return FALSE;
        it.sub = info->hSubMenu;
    }
    if (info->fMask & MIIM_DATA)
        it.data = info->dwItemData;
    if (info->fMask & MIIM_BITMAP)
        it.bitmap = info->hbmpItem;
    if ((info->fMask & MIIM_STRING) || ((info->fMask & MIIM_TYPE) && !(info->fType & (MFT_BITMAP | MFT_SEPARATOR))))
        it.text = info->dwTypeData ? info->dwTypeData : L"";
    return TRUE;
}

BOOL InsertMenuItemW(HMENU hMenu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Menu* m = FromHandle(hMenu);
    if (!m || !info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Menu* owner = m;
    size_t index = m->items.size();
    if (!Locate(m, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, owner, index)) {
        owner = m;
        index = m->items.size();
    }
    owner->items.insert(owner->items.begin() + static_cast<std::ptrdiff_t>(index), MenuItem());
    return SetMenuItemInfoW(reinterpret_cast<HMENU>(owner), static_cast<UINT>(index), TRUE, info);
}

BOOL SetMenuDefaultItem(HMENU hMenu, UINT item, UINT byPos)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Menu* m = FromHandle(hMenu);
    if (!m)
        return FALSE;
    Menu* owner = nullptr;
    size_t index = 0;
    bool found = item != static_cast<UINT>(-1) && Locate(m, item, byPos ? MF_BYPOSITION : MF_BYCOMMAND, owner, index) &&
                 owner == m;
    if (item != static_cast<UINT>(-1) && !found)
        return FALSE;
    for (size_t i = 0; i < m->items.size(); ++i) {
        if (found && i == index)
            m->items[i].state |= MF_DEFAULT;
        else
            m->items[i].state &= ~MF_DEFAULT;
    }
    return TRUE;
}

UINT GetMenuDefaultItem(HMENU hMenu, UINT byPos, UINT)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Menu* m = FromHandle(hMenu);
    if (!m)
        return static_cast<UINT>(-1);
    for (size_t i = 0; i < m->items.size(); ++i)
        if (m->items[i].state & MF_DEFAULT)
            return byPos ? static_cast<UINT>(i) : m->items[i].id;
    return static_cast<UINT>(-1);
}

BOOL SetMenu(HWND hWnd, HMENU hMenu)
{
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) {
        SetLastError(ERROR_CHILD_WINDOW_MENU);
        return FALSE;
    }
    std::lock_guard<std::recursive_mutex> lock(Lock());
    if (hMenu && !FromHandle(hMenu))
        return FALSE;
    if (hMenu)
        WindowMenus()[hWnd] = hMenu;
    else
        WindowMenus().erase(hWnd);
    return TRUE;
}

HMENU GetMenu(HWND hWnd)
{
    if (!IsWindow(hWnd))
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(Lock());
    auto it = WindowMenus().find(hWnd);
    if (it != WindowMenus().end())
        return it->second;
    if (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)
        return nullptr;
    // A menu given to CreateWindowEx for a top-level window.
    auto h = reinterpret_cast<HMENU>(GetWindowLongPtrW(hWnd, GWLP_ID));
    return LiveMenus().count(reinterpret_cast<Menu*>(h)) ? h : nullptr;
}

BOOL DrawMenuBar(HWND hWnd)
{
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}

HMENU GetSystemMenu(HWND hWnd, BOOL revert)
{
    if (!IsWindow(hWnd))
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(Lock());
    auto& menus = SystemMenus();
    auto it = menus.find(hWnd);
    if (revert) {
        if (it != menus.end()) {
            if (Menu* m = FromHandle(it->second))
                Destroy(m);
            menus.erase(it);
        }
        return nullptr;
    }
    if (it != menus.end() && FromHandle(it->second))
        return it->second;
    HMENU m = NewMenu(true);
    AppendMenuW(m, MF_STRING, SC_RESTORE, L"&Przywróć");
    AppendMenuW(m, MF_STRING, SC_MOVE, L"&Przenieś");
    AppendMenuW(m, MF_STRING, SC_SIZE, L"&Rozmiar");
    AppendMenuW(m, MF_STRING, SC_MINIMIZE, L"&Minimalizuj");
    AppendMenuW(m, MF_STRING, SC_MAXIMIZE, L"M&aksymalizuj");
    AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(m, MF_STRING, SC_CLOSE, L"&Zamknij\tAlt+F4");
    menus[hWnd] = m;
    return m;
}

BOOL TrackPopupMenuEx(HMENU hMenu, UINT flags, int x, int y, HWND hWnd, LPTPMPARAMS)
{
    if (!IsMenu(hMenu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    bool notify = !(flags & TPM_NONOTIFY);
    SendMessageW(hWnd, WM_ENTERMENULOOP, TRUE, 0);
    SendMessageW(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), MAKELPARAM(0, FALSE));
    tqx::win::PopupMenuRequest request;
    tqx::win::PopupMenuResponder responder;
    {
        std::lock_guard<std::recursive_mutex> lock(Lock());
        Menu* m = FromHandle(hMenu);
        if (!m)
            return FALSE;
        request.menu = hMenu;
        request.owner = hWnd;
        request.flags = flags;
        request.pt = POINT{x, y};
        request.items = Describe(m);
        Log().push_back(request);
        responder = Responder();
    }
    UINT chosen = responder ? responder(request) : 0;
    if (chosen) {
        // The submenus on the way to the item open first, so their owners
        // get to update them; the item must still be enabled afterwards.
        std::vector<HMENU> path;
        {
            std::lock_guard<std::recursive_mutex> lock(Lock());
            Menu* m = FromHandle(hMenu);
            if (!m || !PathTo(m, chosen, path))
                chosen = 0;
        }
        if (chosen)
            for (size_t i = 0; i < path.size(); ++i)
                SendMessageW(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(path[i]), MAKELPARAM(0, FALSE));
        if (chosen) {
            UINT state = GetMenuState(hMenu, chosen, MF_BYCOMMAND);
            if (state == static_cast<UINT>(-1) || (state & (MF_GRAYED | MF_DISABLED)))
                chosen = 0;
        }
    }
    SendMessageW(hWnd, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
    SendMessageW(hWnd, WM_EXITMENULOOP, TRUE, 0);
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen && notify)
        PostMessageW(hWnd, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

BOOL TrackPopupMenu(HMENU hMenu, UINT flags, int x, int y, int, HWND hWnd, const RECT*)
{
    return TrackPopupMenuEx(hMenu, flags, x, y, hWnd, nullptr);
}

namespace tqx::win {

void SetPopupMenuResponder(PopupMenuResponder responder)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Responder() = std::move(responder);
}

std::vector<PopupMenuRequest> PopupMenuLog()
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    return Log();
}

void ClearPopupMenuLog()
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    Log().clear();
}

UINT FindPopupCommand(const PopupMenuRequest& request, const std::wstring& text)
{
    return FindCommand(request.items, text);
}

} // namespace tqx::win
