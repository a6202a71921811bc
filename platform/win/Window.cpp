// Windows and window classes: the handle table, class registration, creation
// and destruction with the messages Windows sends on the way, window longs,
// properties, text and the window tree.
#include <algorithm>

#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"
#include "platform/base/Sync.h"
#include "platform/win/Headless.h"
#include "platform/win/WinInternal.h"

namespace tqx::win::detail {

std::recursive_mutex& UserLock()
{
    static std::recursive_mutex lock;
    return lock;
}

std::wstring Widen(const char* s, int len)
{
    if (!s)
        return {};
    return tqx::Utf8ToWide(len < 0 ? std::string_view(s) : std::string_view(s, static_cast<size_t>(len)));
}

std::string Narrow(const wchar_t* s, int len)
{
    if (!s)
        return {};
    return tqx::WideToUtf8(len < 0 ? std::wstring_view(s) : std::wstring_view(s, static_cast<size_t>(len)));
}

size_t CopyUtf8Out(std::string_view utf8, char* buffer, size_t capacity)
{
    if (!buffer || capacity == 0)
        return 0;
    size_t n = std::min(utf8.size(), capacity - 1);
    while (n > 0 && n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        --n;
    utf8.copy(buffer, n);
    buffer[n] = 0;
    return n;
}

// ---- Handle table -----------------------------------------------------------
// A handle is (generation << 16) | slot. Freed slots wait in a FIFO and are
// reused only once many others are free, so a stale handle stays invalid for a
// long time instead of naming a new window.
namespace {

struct Slot {
    WindowPtr window;
    WORD generation = 0;
};

struct HandleTable {
    std::vector<Slot> slots{1}; // slot 0 is never used
    std::deque<size_t> freed;
    std::vector<HWND> topLevel; // topmost first
};

HandleTable& Table()
{
    static HandleTable t;
    return t;
}

constexpr size_t kReuseAfter = 4096;

} // namespace

std::vector<HWND>& TopLevelOrder() { return Table().topLevel; }

std::vector<HWND> TopLevelSnapshot()
{
    Lock lock(UserLock());
    return TopLevelOrder();
}

std::vector<HWND> ChildrenSnapshot(const WindowPtr& w)
{
    Lock lock(UserLock());
    return w->children;
}

std::vector<HWND>::iterator BelowTopmost(std::vector<HWND>& order)
{
    auto it = order.begin();
    while (it != order.end()) {
        WindowPtr o = Find(*it);
        if (!o || !(o->exStyle & WS_EX_TOPMOST))
            break;
        ++it;
    }
    return it;
}

HWND NewHandle(const WindowPtr& w)
{
    Lock lock(UserLock());
    auto& t = Table();
    size_t slot;
    if (t.freed.size() > kReuseAfter || (t.slots.size() >= 0xFFFF && !t.freed.empty())) {
        slot = t.freed.front();
        t.freed.pop_front();
    } else if (t.slots.size() < 0xFFFF) {
        slot = t.slots.size();
        t.slots.emplace_back();
    } else {
        return nullptr;
    }
    Slot& s = t.slots[slot];
    s.generation = static_cast<WORD>((s.generation + 1) & 0x7FFF);
    if (s.generation == 0)
        s.generation = 1;
    s.window = w;
    HWND h = reinterpret_cast<HWND>(static_cast<ULONG_PTR>((static_cast<DWORD>(s.generation) << 16) | slot));
    w->hwnd = h;
    return h;
}

void FreeHandle(HWND hwnd)
{
    Lock lock(UserLock());
    auto& t = Table();
    ULONG_PTR v = reinterpret_cast<ULONG_PTR>(hwnd);
    size_t slot = v & 0xFFFF;
    if (slot == 0 || slot >= t.slots.size())
        return;
    if (t.slots[slot].window && t.slots[slot].window->hwnd == hwnd) {
        t.slots[slot].window.reset();
        t.freed.push_back(slot);
    }
}

WindowPtr Find(HWND hwnd)
{
    ULONG_PTR v = reinterpret_cast<ULONG_PTR>(hwnd);
    if (v == 0 || v > 0xFFFFFFFFu)
        return nullptr;
    Lock lock(UserLock());
    auto& t = Table();
    size_t slot = v & 0xFFFF;
    if (slot == 0 || slot >= t.slots.size())
        return nullptr;
    const WindowPtr& w = t.slots[slot].window;
    if (!w || w->hwnd != hwnd || w->destroyed)
        return nullptr;
    return w;
}

WindowPtr FindOrFail(HWND hwnd)
{
    WindowPtr w = Find(hwnd);
    if (!w)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

WindowPtr FindOwnOrFail(HWND hwnd)
{
    WindowPtr w = FindOrFail(hwnd);
    if (w && w->threadId != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return w;
}

std::vector<WindowPtr> AllWindows()
{
    Lock lock(UserLock());
    std::vector<WindowPtr> out;
    for (auto& s : Table().slots)
        if (s.window && !s.window->destroyed)
            out.push_back(s.window);
    return out;
}

// ---- Classes ----------------------------------------------------------------
namespace {

struct ClassTable {
    std::map<std::wstring, std::shared_ptr<WindowClass>> byName; // key: lower-case name
    std::map<ATOM, std::shared_ptr<WindowClass>> byAtom;
    ATOM nextAtom = 0xC000;
};

ClassTable& Classes()
{
    static ClassTable t;
    return t;
}

} // namespace

std::wstring NameKey(std::wstring name)
{
    tqx::ToLowerInPlace(name.data(), name.size());
    return name;
}

std::wstring ClassKey(LPCWSTR nameOrAtom)
{
    if (!nameOrAtom)
        return {};
    if (IS_INTRESOURCE(nameOrAtom)) {
        ATOM atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom));
        Lock lock(UserLock());
        auto it = Classes().byAtom.find(atom);
        return it == Classes().byAtom.end() ? std::wstring() : NameKey(it->second->name);
    }
    return NameKey(nameOrAtom);
}

std::shared_ptr<WindowClass> FindClass(const std::wstring& key, HINSTANCE)
{
    Lock lock(UserLock());
    auto it = Classes().byName.find(key);
    return it == Classes().byName.end() ? nullptr : it->second;
}

// ---- Tree helpers -------------------------------------------------------------
bool IsDescendant(HWND ancestor, HWND hwnd)
{
    WindowPtr w = Find(hwnd);
    while (w && w->parent) {
        if (w->parent == ancestor)
            return true;
        w = Find(w->parent);
    }
    return false;
}

HWND TopLevelOf(HWND hwnd)
{
    WindowPtr w = Find(hwnd);
    while (w && w->parent) {
        WindowPtr p = Find(w->parent);
        if (!p)
            break;
        w = p;
    }
    return w ? w->hwnd : nullptr;
}

// PT, given in the client coordinates of W's parent, in screen coordinates.
static POINT FromParentClient(const WindowPtr& w, POINT pt)
{
    if (w->parent) {
        if (WindowPtr p = Find(w->parent)) {
            POINT o = ClientOrigin(p);
            pt.x += o.x;
            pt.y += o.y;
        }
    }
    return pt;
}

POINT WindowOrigin(const WindowPtr& w) { return FromParentClient(w, POINT{w->rect.left, w->rect.top}); }

POINT ClientOrigin(const WindowPtr& w) { return FromParentClient(w, POINT{w->client.left, w->client.top}); }

bool IsVisibleLocked(const WindowPtr& w)
{
    WindowPtr cur = w;
    while (cur) {
        if (!(cur->style & WS_VISIBLE))
            return false;
        if (!cur->parent)
            return true;
        cur = Find(cur->parent);
    }
    return false;
}

bool IsEnabledLocked(const WindowPtr& w) { return !(w->style & WS_DISABLED); }

} // namespace tqx::win::detail

using namespace tqx::win::detail;

// ---- Class registration ---------------------------------------------------------

static ATOM RegisterClassInternal(const WNDCLASSEXW& wc, bool unicode)
{
    if (!wc.lpszClassName || !wc.lpfnWndProc || wc.cbClsExtra < 0 || wc.cbWndExtra < 0 ||
        wc.cbClsExtra > 40000 || wc.cbWndExtra > 40000) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::wstring name = IS_INTRESOURCE(wc.lpszClassName)
                            ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(wc.lpszClassName))
                            : std::wstring(wc.lpszClassName);
    std::wstring key = NameKey(name);
    Lock lock(UserLock());
    auto& t = Classes();
    if (t.byName.count(key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto cls = std::make_shared<WindowClass>();
    cls->atom = t.nextAtom++;
    cls->name = name;
    cls->style = wc.style;
    cls->proc = wc.lpfnWndProc;
    cls->unicode = unicode;
    cls->cbClsExtra = wc.cbClsExtra;
    cls->cbWndExtra = wc.cbWndExtra;
    cls->instance = wc.hInstance;
    cls->icon = wc.hIcon;
    cls->iconSm = wc.hIconSm;
    cls->cursor = wc.hCursor;
    cls->background = wc.hbrBackground;
    if (wc.lpszMenuName) {
        if (IS_INTRESOURCE(wc.lpszMenuName))
            cls->menuId = reinterpret_cast<ULONG_PTR>(wc.lpszMenuName);
        else
            cls->menuName = wc.lpszMenuName;
    }
    cls->extra.assign(static_cast<size_t>(wc.cbClsExtra), 0);
    cls->global = (wc.style & CS_GLOBALCLASS) != 0;
    t.byName[key] = cls;
    t.byAtom[cls->atom] = cls;
    return cls->atom;
}

ATOM RegisterClassExW(const WNDCLASSEXW* wc)
{
    if (!wc || wc->cbSize != sizeof(WNDCLASSEXW)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterClassInternal(*wc, true);
}

ATOM RegisterClassExA(const WNDCLASSEXA* wc)
{
    if (!wc || wc->cbSize != sizeof(WNDCLASSEXA)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WideName name(wc->lpszClassName), menu(wc->lpszMenuName);
    WNDCLASSEXW w{sizeof(WNDCLASSEXW), wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance,
                  wc->hIcon, wc->hCursor, wc->hbrBackground, menu.get(), name.get(), wc->hIconSm};
    return RegisterClassInternal(w, false);
}

// RegisterClassW/A through their Ex forms (a class without a small icon).
template <class Ex, class Plain>
static ATOM RegisterPlainClass(const Plain* wc, ATOM (*registerEx)(const Ex*))
{
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Ex w{sizeof(Ex), wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance,
         wc->hIcon, wc->hCursor, wc->hbrBackground, wc->lpszMenuName, wc->lpszClassName, nullptr};
    return registerEx(&w);
}

ATOM RegisterClassW(const WNDCLASSW* wc) { return RegisterPlainClass(wc, RegisterClassExW); }

ATOM RegisterClassA(const WNDCLASSA* wc) { return RegisterPlainClass(wc, RegisterClassExA); }

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE)
{
    std::wstring key = ClassKey(className);
    Lock lock(UserLock());
    auto& t = Classes();
    auto it = t.byName.find(key);
    if (key.empty() || it == t.byName.end()) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (it->second->windows > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    t.byAtom.erase(it->second->atom);
    t.byName.erase(it);
    return TRUE;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE hInstance)
{
    return UnregisterClassW(WideName(className).get(), hInstance);
}

static std::shared_ptr<WindowClass> LookupClass(LPCWSTR className)
{
    auto cls = FindClass(ClassKey(className), nullptr);
    if (!cls)
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return cls;
}

BOOL GetClassInfoExW(HINSTANCE, LPCWSTR className, WNDCLASSEXW* wc)
{
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto cls = LookupClass(className);
    if (!cls)
        return FALSE;
    Lock lock(UserLock());
    wc->cbSize = sizeof(WNDCLASSEXW);
    wc->style = cls->style;
    wc->lpfnWndProc = cls->proc;
    wc->cbClsExtra = cls->cbClsExtra;
    wc->cbWndExtra = cls->cbWndExtra;
    wc->hInstance = cls->instance;
    wc->hIcon = cls->icon;
    wc->hCursor = cls->cursor;
    wc->hbrBackground = cls->background;
    wc->lpszMenuName = cls->menuId ? reinterpret_cast<LPCWSTR>(cls->menuId)
                                   : (cls->menuName.empty() ? nullptr : cls->menuName.c_str());
    wc->lpszClassName = cls->name.c_str();
    wc->hIconSm = cls->iconSm;
    return cls->atom;
}

BOOL GetClassInfoExA(HINSTANCE inst, LPCSTR className, WNDCLASSEXA* wc)
{
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WNDCLASSEXW w{};
    w.cbSize = sizeof(w);
    BOOL ok = GetClassInfoExW(inst, WideName(className).get(), &w);
    if (!ok)
        return FALSE;
    // The narrow names point into per-class storage kept for the process.
    static std::map<std::wstring, std::pair<std::string, std::string>> narrowNames;
    Lock lock(UserLock());
    auto& n = narrowNames[w.lpszClassName];
    n.first = Narrow(w.lpszClassName);
    n.second = (w.lpszMenuName && !IS_INTRESOURCE(w.lpszMenuName)) ? Narrow(w.lpszMenuName) : std::string();
    wc->cbSize = sizeof(WNDCLASSEXA);
    wc->style = w.style;
    wc->lpfnWndProc = w.lpfnWndProc;
    wc->cbClsExtra = w.cbClsExtra;
    wc->cbWndExtra = w.cbWndExtra;
    wc->hInstance = w.hInstance;
    wc->hIcon = w.hIcon;
    wc->hCursor = w.hCursor;
    wc->hbrBackground = w.hbrBackground;
    wc->lpszMenuName = !w.lpszMenuName ? nullptr
                       : IS_INTRESOURCE(w.lpszMenuName) ? reinterpret_cast<LPCSTR>(w.lpszMenuName)
                                                        : n.second.c_str();
    wc->lpszClassName = n.first.c_str();
    wc->hIconSm = w.hIconSm;
    return ok;
}

// GetClassInfoW/A through their Ex forms.
template <class Ex, class Plain, class Name>
static BOOL ClassInfo(BOOL (*getEx)(HINSTANCE, Name, Ex*), HINSTANCE inst, Name className, Plain* wc)
{
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Ex w{};
    w.cbSize = sizeof(w);
    if (!getEx(inst, className, &w))
        return FALSE;
    *wc = Plain{w.style, w.lpfnWndProc, w.cbClsExtra, w.cbWndExtra, w.hInstance, w.hIcon, w.hCursor,
                w.hbrBackground, w.lpszMenuName, w.lpszClassName};
    return TRUE;
}

BOOL GetClassInfoW(HINSTANCE inst, LPCWSTR className, WNDCLASSW* wc)
{
    return ClassInfo(GetClassInfoExW, inst, className, wc);
}

BOOL GetClassInfoA(HINSTANCE inst, LPCSTR className, WNDCLASSA* wc)
{
    return ClassInfo(GetClassInfoExA, inst, className, wc);
}

static int CopyOut(const std::wstring& s, LPWSTR buffer, int maxCount)
{
    if (!buffer || maxCount <= 0)
        return 0;
    int n = std::min<int>(static_cast<int>(s.size()), maxCount - 1);
    std::copy_n(s.data(), n, buffer);
    buffer[n] = 0;
    return n;
}

static int CopyOut(const std::wstring& s, LPSTR buffer, int maxCount)
{
    if (!buffer || maxCount <= 0)
        return 0;
    std::string n = Narrow(s.c_str(), static_cast<int>(s.size()));
    return static_cast<int>(CopyUtf8Out(n, buffer, static_cast<size_t>(maxCount)));
}

template <class Ch>
static int ClassNameOut(HWND hWnd, Ch* buffer, int maxCount)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    if (!buffer || maxCount <= 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    return CopyOut(w->cls->name, buffer, maxCount);
}

int GetClassNameW(HWND hWnd, LPWSTR buffer, int maxCount) { return ClassNameOut(hWnd, buffer, maxCount); }

int GetClassNameA(HWND hWnd, LPSTR buffer, int maxCount) { return ClassNameOut(hWnd, buffer, maxCount); }

UINT RealGetWindowClassW(HWND hWnd, LPWSTR buffer, UINT maxCount)
{
    return static_cast<UINT>(GetClassNameW(hWnd, buffer, static_cast<int>(maxCount)));
}

ULONG_PTR GetClassLongPtrW(HWND hWnd, int index)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    Lock lock(UserLock());
    auto& c = *w->cls;
    if (index >= 0) {
        if (static_cast<size_t>(index) + sizeof(LONG_PTR) > c.extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        LONG_PTR v;
        std::memcpy(&v, c.extra.data() + index, sizeof v);
        return static_cast<ULONG_PTR>(v);
    }
    switch (index) {
    case GCLP_MENUNAME: return c.menuId ? c.menuId : reinterpret_cast<ULONG_PTR>(c.menuName.empty() ? nullptr : c.menuName.c_str());
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCLP_HICONSM: return reinterpret_cast<ULONG_PTR>(c.iconSm);
    case GCLP_HMODULE: return reinterpret_cast<ULONG_PTR>(c.instance);
    case GCL_CBWNDEXTRA: return static_cast<ULONG_PTR>(c.cbWndExtra);
    case GCL_CBCLSEXTRA: return static_cast<ULONG_PTR>(c.cbClsExtra);
    case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_STYLE: return c.style;
    case GCW_ATOM: return c.atom;
    default: SetLastError(ERROR_INVALID_INDEX); return 0;
    }
}

ULONG_PTR GetClassLongPtrA(HWND hWnd, int index) { return GetClassLongPtrW(hWnd, index); }

ULONG_PTR SetClassLongPtrW(HWND hWnd, int index, LONG_PTR value)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    Lock lock(UserLock());
    auto& c = *w->cls;
    ULONG_PTR old = 0;
    if (index >= 0) {
        if (static_cast<size_t>(index) + sizeof(LONG_PTR) > c.extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        std::memcpy(&old, c.extra.data() + index, sizeof old);
        std::memcpy(c.extra.data() + index, &value, sizeof value);
        return old;
    }
    switch (index) {
    case GCLP_HBRBACKGROUND: old = reinterpret_cast<ULONG_PTR>(c.background); c.background = reinterpret_cast<HBRUSH>(value); break;
    case GCLP_HCURSOR: old = reinterpret_cast<ULONG_PTR>(c.cursor); c.cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCLP_HICON: old = reinterpret_cast<ULONG_PTR>(c.icon); c.icon = reinterpret_cast<HICON>(value); break;
    case GCLP_HICONSM: old = reinterpret_cast<ULONG_PTR>(c.iconSm); c.iconSm = reinterpret_cast<HICON>(value); break;
    case GCLP_HMODULE: old = reinterpret_cast<ULONG_PTR>(c.instance); c.instance = reinterpret_cast<HINSTANCE>(value); break;
    case GCLP_WNDPROC: old = reinterpret_cast<ULONG_PTR>(c.proc); c.proc = reinterpret_cast<WNDPROC>(value); break;
    case GCL_STYLE: old = c.style; c.style = static_cast<UINT>(value); break;
    default: SetLastError(ERROR_INVALID_INDEX); return 0;
    }
    return old;
}

ULONG_PTR SetClassLongPtrA(HWND hWnd, int index, LONG_PTR value) { return SetClassLongPtrW(hWnd, index, value); }
DWORD GetClassLongW(HWND hWnd, int index) { return static_cast<DWORD>(GetClassLongPtrW(hWnd, index)); }
DWORD SetClassLongW(HWND hWnd, int index, LONG value) { return static_cast<DWORD>(SetClassLongPtrW(hWnd, index, value)); }
WORD GetClassWord(HWND hWnd, int index) { return static_cast<WORD>(GetClassLongPtrW(hWnd, index)); }

// ---- Creation --------------------------------------------------------------------

namespace {

// Where CW_USEDEFAULT windows go: cascaded down the screen.
POINT NextDefaultPosition()
{
    static int n = 0;
    int k = n++ % 10;
    return POINT{26 + 26 * k, 26 + 26 * k};
}

void SendParentNotify(HWND hwnd, UINT event)
{
    WindowPtr w = Find(hwnd);
    while (w && (w->style & WS_CHILD) && !(w->exStyle & WS_EX_NOPARENTNOTIFY) && w->parent) {
        HWND parent = w->parent;
        WPARAM wp = MAKEWPARAM(event, static_cast<WORD>(w->id));
        SendMessageW(parent, WM_PARENTNOTIFY, wp, reinterpret_cast<LPARAM>(hwnd));
        w = Find(parent);
    }
}

} // namespace

void tqx::win::detail::RecalcClient(HWND hwnd)
{
    WindowPtr w = Find(hwnd);
    if (!w)
        return;
    RECT r;
    {
        Lock lock(UserLock());
        r = w->rect;
    }
    SendMessageW(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    Lock lock(UserLock());
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    w->client = r;
}

void tqx::win::detail::SendSizeAndMove(HWND hwnd)
{
    WindowPtr w = Find(hwnd);
    if (!w)
        return;
    RECT c;
    int state;
    {
        Lock lock(UserLock());
        c = w->client;
        state = w->showState;
    }
    WPARAM kind = state == SW_SHOWMAXIMIZED ? SIZE_MAXIMIZED : state == SW_SHOWMINIMIZED ? SIZE_MINIMIZED : SIZE_RESTORED;
    SendMessageW(hwnd, WM_SIZE, kind, MAKELPARAM(c.right - c.left, c.bottom - c.top));
    SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(c.left, c.top));
}

void tqx::win::detail::SendPendingSizeAndMove(HWND hwnd)
{
    WindowPtr w = Find(hwnd);
    if (!w)
        return;
    {
        Lock lock(UserLock());
        if (!w->sizePending)
            return;
        w->sizePending = false;
    }
    SendSizeAndMove(hwnd);
}

static HWND CreateWindowInternal(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                                 int width, int height, HWND parent, HMENU menu, HINSTANCE hInstance, LPVOID param,
                                 bool unicodeCaller)
{
    auto cls = FindClass(ClassKey(className), hInstance);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    CurrentQueue(); // a thread that makes a window gets its message queue
    bool messageOnly = parent == HWND_MESSAGE;
    if (messageOnly)
        parent = nullptr;
    // A child of the desktop (drop-down lists and the like) is a top-level
    // window in screen coordinates that keeps WS_CHILD: it has no owner and
    // never becomes the active window.
    const bool desktopChild = parent == GetDesktopWindow() && (style & WS_CHILD);
    if (desktopChild)
        parent = nullptr;
    HWND owner = nullptr;
    if (parent) {
        if (!Find(parent)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        if (!(style & WS_CHILD)) {
            owner = TopLevelOf(parent);
            parent = nullptr;
        }
    } else if ((style & WS_CHILD) && !messageOnly && !desktopChild) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }

    // Overlapped windows always have a caption and clip their siblings.
    if (!(style & (WS_CHILD | WS_POPUP))) {
        style |= WS_CLIPSIBLINGS | WS_CAPTION;
        exStyle |= WS_EX_WINDOWEDGE;
    }
    if (exStyle & WS_EX_DLGMODALFRAME)
        exStyle |= WS_EX_WINDOWEDGE;

    if (x == CW_USEDEFAULT) {
        if (!(style & (WS_CHILD | WS_POPUP))) {
            POINT p = NextDefaultPosition();
            x = p.x;
            y = p.y;
        } else {
            x = y = 0;
        }
    }
    if (width == CW_USEDEFAULT) {
        if (!(style & (WS_CHILD | WS_POPUP))) {
            width = GetSystemMetrics(SM_CXSCREEN) / 2;
            height = GetSystemMetrics(SM_CYSCREEN) / 2;
        } else {
            width = height = 0;
        }
    }
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;

    auto w = std::make_shared<Window>();
    w->cls = cls;
    w->threadId = GetCurrentThreadId();
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->parent = parent;
    w->owner = owner;
    w->proc = cls->proc;
    w->unicode = cls->unicode;
    w->instance = hInstance;
    w->id = reinterpret_cast<LONG_PTR>(menu); // a child's id, a top-level window's menu
    w->extra.assign(static_cast<size_t>(cls->cbWndExtra), 0);
    w->rect = RECT{x, y, x + width, y + height};
    w->client = w->rect;
    w->normalRect = w->rect;
    if (style & WS_MINIMIZE)
        w->showState = SW_SHOWMINIMIZED;
    else if (style & WS_MAXIMIZE)
        w->showState = SW_SHOWMAXIMIZED;

    HWND hwnd = NewHandle(w);
    if (!hwnd) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    {
        Lock lock(UserLock());
        cls->windows++;
        if (parent) {
            if (WindowPtr p = Find(parent))
                p->children.push_back(hwnd);
        } else if (!messageOnly) {
            auto& order = TopLevelOrder();
            // Topmost windows stay above the others.
            order.insert((exStyle & WS_EX_TOPMOST) ? order.begin() : BelowTopmost(order), hwnd);
        }
    }

    // The CREATESTRUCT the hooks and the procedure see.
    std::wstring nameCopy = windowName ? windowName : L"";
    CREATESTRUCTW cs{param, hInstance, menu, parent ? parent : owner, height, width, y, x,
                     static_cast<LONG>(style), windowName, className, exStyle};
    (void)unicodeCaller;

    auto fail = [&](bool sendNcDestroy) -> HWND {
        if (sendNcDestroy) {
            SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
        }
        Lock lock(UserLock());
        w->destroyed = true;
        cls->windows--;
        if (parent) {
            if (WindowPtr p = Find(parent))
                std::erase(p->children, hwnd);
        } else {
            std::erase(TopLevelOrder(), hwnd);
        }
        FreeHandle(hwnd);
        return nullptr;
    };

    if (HasHooks(WH_CBT)) {
        CBT_CREATEWNDW cbt{&cs, HWND_TOP};
        if (CallHooks(WH_CBT, HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt)))
            return fail(false);
        if (!Find(hwnd))
            return nullptr;
        Lock lock(UserLock());
        w->rect = RECT{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
        w->client = w->rect;
    }

    if (!(style & (WS_CHILD)) && ((style & WS_THICKFRAME) || !(style & WS_POPUP))) {
        MINMAXINFO mmi{};
        mmi.ptMaxSize = POINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        mmi.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
        mmi.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
        SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    }

    if (!SendMessageW(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)))
        return fail(Find(hwnd) != nullptr);
    {
        Lock lock(UserLock());
        w->created = true;
        if (w->text.empty() && !nameCopy.empty() && !IS_INTRESOURCE(windowName))
            w->text = nameCopy; // a procedure that never passed WM_NCCREATE on still gets its title
    }
    RecalcClient(hwnd);
    if (SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!Find(hwnd))
        return nullptr;
    // Child and pop-up windows hear of their size and place at once; an
    // overlapped window with its first ShowWindow, as on Windows.
    if (style & (WS_CHILD | WS_POPUP)) {
        SendSizeAndMove(hwnd);
        if (!Find(hwnd))
            return nullptr;
    } else {
        Lock lock(UserLock());
        w->sizePending = true;
    }
    SendParentNotify(hwnd, WM_CREATE);
    if (!Find(hwnd))
        return nullptr;
    if (style & WS_VISIBLE) {
        int cmd = (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW;
        ShowWindow(hwnd, cmd);
    }
    return Find(hwnd) ? hwnd : nullptr;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE hInstance, LPVOID param)
{
    return CreateWindowInternal(exStyle, className, windowName, style, x, y, width, height, parent, menu, hInstance,
                                param, true);
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE hInstance, LPVOID param)
{
    WideName cls(className);
    std::wstring name = windowName ? Widen(windowName) : std::wstring();
    return CreateWindowInternal(exStyle, cls.get(), windowName ? name.c_str() : nullptr, style, x, y, width, height, parent, menu,
                                hInstance, param, false);
}

// ---- Destruction ------------------------------------------------------------------

static void SendDestroyTree(HWND hwnd)
{
    SendMessageW(hwnd, WM_DESTROY, 0, 0);
    std::vector<HWND> children;
    {
        Lock lock(UserLock());
        if (WindowPtr w = Find(hwnd))
            children = w->children;
    }
    for (HWND c : children) {
        WindowPtr cw = Find(c);
        if (!cw)
            continue;
        {
            Lock lock(UserLock());
            if (cw->destroying)
                continue;
            cw->destroying = true;
        }
        SendDestroyTree(c);
    }
}

static void FreeTree(HWND hwnd)
{
    std::vector<HWND> children;
    {
        Lock lock(UserLock());
        if (WindowPtr w = Find(hwnd))
            children = w->children;
    }
    for (HWND c : children)
        if (Find(c))
            FreeTree(c);
    WindowPtr w = Find(hwnd);
    if (!w)
        return;
    SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
    KillWindowTimers(hwnd);
    RemoveWindowMessages(hwnd);
    ForgetWindowDCs(hwnd);
    Lock lock(UserLock());
    w->destroyed = true;
    w->cls->windows--;
    if (w->parent) {
        if (WindowPtr p = Find(w->parent))
            std::erase(p->children, hwnd);
    } else {
        std::erase(TopLevelOrder(), hwnd);
    }
    // Windows it owned lose their owner (only top-level windows own others).
    if (!w->parent)
        for (auto& o : AllWindows())
            if (o->owner == hwnd)
                o->owner = nullptr;
    w->props.clear();
    FreeHandle(hwnd);
}

BOOL DestroyWindow(HWND hWnd)
{
    WindowPtr w = FindOwnOrFail(hWnd);
    if (!w)
        return FALSE;
    {
        Lock lock(UserLock());
        if (w->destroying)
            return TRUE;
    }
    if (HasHooks(WH_CBT) && CallHooks(WH_CBT, HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hWnd), 0))
        return FALSE;
    if (!Find(hWnd))
        return TRUE;
    {
        Lock lock(UserLock());
        w->destroying = true;
    }
    bool child = (w->style & WS_CHILD) != 0;
    if (child)
        SendParentNotify(hWnd, WM_DESTROY);
    if (w->style & WS_VISIBLE) {
        // A child is hidden as ShowWindow hides it (WM_SHOWWINDOW first); a
        // top-level window only through SetWindowPos. Either way the focus and
        // the activation leave it after WM_WINDOWPOSCHANGED.
        if (child)
            ShowWindow(hWnd, SW_HIDE);
        else
            SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
        if (!Find(hWnd))
            return TRUE;
    }
    if (!child) {
        // Owned windows go first.
        std::vector<HWND> owned;
        {
            Lock lock(UserLock());
            for (auto& o : AllWindows())
                if (o->owner == hWnd && !o->destroying)
                    owned.push_back(o->hwnd);
        }
        for (HWND o : owned)
            if (Find(o))
                DestroyWindow(o);
    }
    OnWindowDestroying(hWnd);
    SendDestroyTree(hWnd);
    FreeTree(hWnd);
    return TRUE;
}

BOOL IsWindow(HWND hWnd) { return Find(hWnd) != nullptr; }

BOOL IsWindowUnicode(HWND hWnd)
{
    WindowPtr w = FindOrFail(hWnd);
    return w && w->unicode;
}

DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD processId)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    if (processId)
        *processId = GetCurrentProcessId();
    return w->threadId;
}

// ---- Window longs --------------------------------------------------------------------

LONG_PTR GetWindowLongPtrW(HWND hWnd, int index)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    Lock lock(UserLock());
    if (index >= 0) {
        if (static_cast<size_t>(index) + sizeof(LONG_PTR) > w->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        LONG_PTR v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
    }
    switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWLP_USERDATA: return w->userData;
    case GWLP_ID: return w->id;
    default: SetLastError(ERROR_INVALID_INDEX); return 0;
    }
}

LONG_PTR GetWindowLongPtrA(HWND hWnd, int index) { return GetWindowLongPtrW(hWnd, index); }

static LONG_PTR SetStyle(HWND hWnd, const WindowPtr& w, int index, DWORD value)
{
    DWORD old;
    {
        Lock lock(UserLock());
        old = index == GWL_STYLE ? w->style : w->exStyle;
    }
    STYLESTRUCT ss{old, value};
    SendMessageW(hWnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    if (!Find(hWnd))
        return 0;
    {
        Lock lock(UserLock());
        if (index == GWL_STYLE)
            w->style = ss.styleNew;
        else
            w->exStyle = ss.styleNew;
    }
    SendMessageW(hWnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    return static_cast<LONG>(old);
}

LONG_PTR SetWindowLongPtrW(HWND hWnd, int index, LONG_PTR value)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    if (index == GWL_STYLE || index == GWL_EXSTYLE)
        return SetStyle(hWnd, w, index, static_cast<DWORD>(value));
    Lock lock(UserLock());
    LONG_PTR old = 0;
    if (index >= 0) {
        if (static_cast<size_t>(index) + sizeof(LONG_PTR) > w->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        std::memcpy(&old, w->extra.data() + index, sizeof old);
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        return old;
    }
    switch (index) {
    case GWLP_WNDPROC:
        if (!value) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        old = reinterpret_cast<LONG_PTR>(w->proc);
        w->proc = reinterpret_cast<WNDPROC>(value);
        return old;
    case GWLP_HINSTANCE:
        old = reinterpret_cast<LONG_PTR>(w->instance);
        w->instance = reinterpret_cast<HINSTANCE>(value);
        return old;
    case GWLP_HWNDPARENT:
        if (w->parent) {
            // On a child this changes nothing Windows documents; keep it harmless.
            return reinterpret_cast<LONG_PTR>(w->parent);
        }
        old = reinterpret_cast<LONG_PTR>(w->owner);
        w->owner = reinterpret_cast<HWND>(value);
        return old;
    case GWLP_USERDATA:
        old = w->userData;
        w->userData = value;
        return old;
    case GWLP_ID:
        old = w->id;
        w->id = value;
        return old;
    default: SetLastError(ERROR_INVALID_INDEX); return 0;
    }
}

LONG_PTR SetWindowLongPtrA(HWND hWnd, int index, LONG_PTR value) { return SetWindowLongPtrW(hWnd, index, value); }
LONG GetWindowLongW(HWND hWnd, int index) { return static_cast<LONG>(GetWindowLongPtrW(hWnd, index)); }
LONG GetWindowLongA(HWND hWnd, int index) { return static_cast<LONG>(GetWindowLongPtrW(hWnd, index)); }

LONG SetWindowLongW(HWND hWnd, int index, LONG value)
{
    if (index >= 0) {
        // A 32-bit value in the extra bytes.
        WindowPtr w = FindOrFail(hWnd);
        if (!w)
            return 0;
        Lock lock(UserLock());
        if (static_cast<size_t>(index) + sizeof(LONG) > w->extra.size()) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        LONG old;
        std::memcpy(&old, w->extra.data() + index, sizeof old);
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        return old;
    }
    return static_cast<LONG>(SetWindowLongPtrW(hWnd, index, value));
}

LONG SetWindowLongA(HWND hWnd, int index, LONG value) { return SetWindowLongW(hWnd, index, value); }

WORD GetWindowWord(HWND hWnd, int index)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    Lock lock(UserLock());
    if (index < 0 || static_cast<size_t>(index) + sizeof(WORD) > w->extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    WORD v;
    std::memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
}

BOOL GetWindowInfo(HWND hWnd, PWINDOWINFO info)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w || !info)
        return FALSE;
    GetWindowRect(hWnd, &info->rcWindow);
    RECT c;
    GetClientRect(hWnd, &c);
    POINT o{0, 0};
    ClientToScreen(hWnd, &o);
    info->rcClient = RECT{o.x, o.y, o.x + c.right, o.y + c.bottom};
    Lock lock(UserLock());
    info->dwStyle = w->style;
    info->dwExStyle = w->exStyle;
    info->dwWindowStatus = (GetActiveWindow() == hWnd) ? 1 : 0;
    info->cxWindowBorders = static_cast<UINT>(info->rcClient.left - info->rcWindow.left);
    info->cyWindowBorders = static_cast<UINT>(info->rcWindow.bottom - info->rcClient.bottom);
    info->atomWindowType = w->cls->atom;
    info->wCreatorVersion = 0x0500;
    return TRUE;
}

// ---- Properties ------------------------------------------------------------------------

static std::wstring PropKey(LPCWSTR name)
{
    if (IS_INTRESOURCE(name))
        return L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
    return NameKey(name);
}

BOOL SetPropW(HWND hWnd, LPCWSTR name, HANDLE data)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::wstring key = PropKey(name);
    Lock lock(UserLock());
    for (auto& p : w->props)
        if (p.first == key) {
            p.second = data;
            return TRUE;
        }
    w->props.emplace_back(key, data);
    return TRUE;
}

HANDLE GetPropW(HWND hWnd, LPCWSTR name)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w || !name)
        return nullptr;
    std::wstring key = PropKey(name);
    Lock lock(UserLock());
    for (auto& p : w->props)
        if (p.first == key)
            return p.second;
    return nullptr;
}

HANDLE RemovePropW(HWND hWnd, LPCWSTR name)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w || !name)
        return nullptr;
    std::wstring key = PropKey(name);
    Lock lock(UserLock());
    for (auto it = w->props.begin(); it != w->props.end(); ++it)
        if (it->first == key) {
            HANDLE h = it->second;
            w->props.erase(it);
            return h;
        }
    return nullptr;
}

BOOL SetPropA(HWND hWnd, LPCSTR name, HANDLE data)
{
    return SetPropW(hWnd, WideName(name).get(), data);
}

HANDLE GetPropA(HWND hWnd, LPCSTR name)
{
    return GetPropW(hWnd, WideName(name).get());
}

HANDLE RemovePropA(HWND hWnd, LPCSTR name)
{
    return RemovePropW(hWnd, WideName(name).get());
}

int EnumPropsW(HWND hWnd, PROPENUMPROCW enumFunc)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w || !enumFunc)
        return -1;
    std::vector<std::pair<std::wstring, HANDLE>> props;
    {
        Lock lock(UserLock());
        props = w->props;
    }
    int last = -1;
    for (auto& p : props) {
        last = enumFunc(hWnd, p.first.c_str(), p.second);
        if (!last)
            break;
    }
    return last;
}

// ---- Text ---------------------------------------------------------------------------------

BOOL SetWindowTextW(HWND hWnd, LPCWSTR text)
{
    if (!FindOrFail(hWnd))
        return FALSE;
    return SendMessageW(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

BOOL SetWindowTextA(HWND hWnd, LPCSTR text)
{
    if (!FindOrFail(hWnd))
        return FALSE;
    return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

// GetWindowTextW/A: WM_GETTEXT sent through SEND (the wide or the narrow form).
template <class Ch>
static int WindowTextOut(HWND hWnd, Ch* buffer, int maxCount, LRESULT (*send)(HWND, UINT, WPARAM, LPARAM))
{
    if (!FindOrFail(hWnd))
        return 0;
    if (!buffer || maxCount <= 0)
        return 0;
    buffer[0] = 0;
    return static_cast<int>(send(hWnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextW(HWND hWnd, LPWSTR buffer, int maxCount) { return WindowTextOut(hWnd, buffer, maxCount, SendMessageW); }

int GetWindowTextA(HWND hWnd, LPSTR buffer, int maxCount) { return WindowTextOut(hWnd, buffer, maxCount, SendMessageA); }

int GetWindowTextLengthW(HWND hWnd)
{
    if (!FindOrFail(hWnd))
        return 0;
    return static_cast<int>(SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

int GetWindowTextLengthA(HWND hWnd)
{
    if (!FindOrFail(hWnd))
        return 0;
    return static_cast<int>(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

int InternalGetWindowText(HWND hWnd, LPWSTR buffer, int maxCount)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    Lock lock(UserLock());
    return CopyOut(w->text, buffer, maxCount);
}

// ---- The window tree ----------------------------------------------------------------------

HWND GetParent(HWND hWnd)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return nullptr;
    Lock lock(UserLock());
    if (w->style & WS_CHILD)
        return w->parent;
    if (w->style & WS_POPUP)
        return w->owner;
    return nullptr;
}

HWND SetParent(HWND hWndChild, HWND hWndNewParent)
{
    WindowPtr w = FindOrFail(hWndChild);
    if (!w)
        return nullptr;
    if (hWndNewParent && hWndNewParent != HWND_MESSAGE && !Find(hWndNewParent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (hWndNewParent == hWndChild || (hWndNewParent && IsDescendant(hWndChild, hWndNewParent))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (hWndNewParent == HWND_MESSAGE)
        hWndNewParent = nullptr;
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    if (wasVisible)
        ShowWindow(hWndChild, SW_HIDE);
    HWND old;
    {
        Lock lock(UserLock());
        old = w->parent;
        POINT screen = WindowOrigin(w);
        int cx = w->rect.right - w->rect.left, cy = w->rect.bottom - w->rect.top;
        if (old) {
            if (WindowPtr p = Find(old))
                std::erase(p->children, hWndChild);
        } else {
            std::erase(TopLevelOrder(), hWndChild);
        }
        w->parent = hWndNewParent;
        POINT origin{0, 0};
        if (hWndNewParent) {
            WindowPtr np = Find(hWndNewParent);
            np->children.insert(np->children.begin(), hWndChild);
            origin = ClientOrigin(np);
        } else {
            TopLevelOrder().insert(TopLevelOrder().begin(), hWndChild);
        }
        // The window keeps its place on the screen.
        int dx = screen.x - origin.x - w->rect.left, dy = screen.y - origin.y - w->rect.top;
        w->rect = RECT{screen.x - origin.x, screen.y - origin.y, screen.x - origin.x + cx, screen.y - origin.y + cy};
        OffsetRect(&w->client, dx, dy);
    }
    if (wasVisible)
        ShowWindow(hWndChild, SW_SHOWNA);
    return old ? old : GetDesktopWindow();
}

HWND GetDesktopWindow()
{
    // The desktop is not a window of ours; a fixed non-null handle stands for
    // it, on slot 0, which no window is given.
    return reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x00010000));
}

static const std::vector<HWND>* SiblingList(const WindowPtr& w)
{
    if (w->parent) {
        WindowPtr p = Find(w->parent);
        return p ? &p->children : nullptr;
    }
    return &TopLevelOrder();
}

HWND GetWindow(HWND hWnd, UINT cmd)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return nullptr;
    Lock lock(UserLock());
    switch (cmd) {
    case GW_CHILD: return w->children.empty() ? nullptr : w->children.front();
    case GW_OWNER: return w->owner;
    case GW_HWNDFIRST:
    case GW_HWNDLAST:
    case GW_HWNDNEXT:
    case GW_HWNDPREV: {
        const std::vector<HWND>* sib = SiblingList(w);
        if (!sib || sib->empty())
            return nullptr;
        if (cmd == GW_HWNDFIRST)
            return sib->front();
        if (cmd == GW_HWNDLAST)
            return sib->back();
        auto it = std::find(sib->begin(), sib->end(), hWnd);
        if (it == sib->end())
            return nullptr;
        if (cmd == GW_HWNDNEXT)
            return (it + 1) == sib->end() ? nullptr : *(it + 1);
        return it == sib->begin() ? nullptr : *(it - 1);
    }
    case GW_ENABLEDPOPUP: {
        for (HWND h : TopLevelOrder()) {
            WindowPtr o = Find(h);
            if (o && o->owner == hWnd && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED))
                return h;
        }
        return nullptr;
    }
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HWND GetTopWindow(HWND hWnd)
{
    if (!hWnd) {
        Lock lock(UserLock());
        return TopLevelOrder().empty() ? nullptr : TopLevelOrder().front();
    }
    return GetWindow(hWnd, GW_CHILD);
}

HWND GetNextWindow(HWND hWnd, UINT cmd) { return GetWindow(hWnd, cmd); }

HWND GetAncestor(HWND hWnd, UINT flags)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return nullptr;
    Lock lock(UserLock());
    switch (flags) {
    case GA_PARENT: return w->parent ? w->parent : GetDesktopWindow();
    case GA_ROOT: return TopLevelOf(hWnd);
    case GA_ROOTOWNER: {
        HWND h = TopLevelOf(hWnd);
        for (WindowPtr cur = Find(h); cur && cur->owner; cur = Find(cur->owner))
            h = cur->owner;
        return h;
    }
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

BOOL IsChild(HWND hWndParent, HWND hWnd)
{
    if (!Find(hWndParent) || !Find(hWnd))
        return FALSE;
    Lock lock(UserLock());
    WindowPtr w = Find(hWnd);
    while (w && (w->style & WS_CHILD) && w->parent) {
        if (w->parent == hWndParent)
            return TRUE;
        w = Find(w->parent);
    }
    return FALSE;
}

HWND GetLastActivePopup(HWND hWnd)
{
    if (!FindOrFail(hWnd))
        return nullptr;
    HWND active = GetActiveWindow();
    if (active && active != hWnd) {
        Lock lock(UserLock());
        for (WindowPtr cur = Find(active); cur; cur = Find(cur->owner))
            if (cur->owner == hWnd)
                return active;
    }
    return hWnd;
}

static void CollectDescendants(HWND hwnd, std::vector<HWND>& out)
{
    WindowPtr w = Find(hwnd);
    if (!w)
        return;
    for (HWND c : w->children) {
        out.push_back(c);
        CollectDescendants(c, out);
    }
}

BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC enumFunc, LPARAM lParam)
{
    if (!enumFunc)
        return FALSE;
    std::vector<HWND> list;
    {
        Lock lock(UserLock());
        if (!hWndParent)
            list = TopLevelOrder();
        else if (!Find(hWndParent)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        } else
            CollectDescendants(hWndParent, list);
    }
    for (HWND h : list) {
        if (!Find(h))
            continue;
        if (!enumFunc(h, lParam))
            return FALSE;
    }
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC enumFunc, LPARAM lParam)
{
    if (!enumFunc)
        return FALSE;
    std::vector<HWND> list = TopLevelSnapshot();
    for (HWND h : list)
        if (Find(h) && !enumFunc(h, lParam))
            return FALSE;
    return TRUE;
}

BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC enumFunc, LPARAM lParam)
{
    if (!enumFunc)
        return FALSE;
    std::vector<HWND> list;
    {
        Lock lock(UserLock());
        for (HWND h : TopLevelOrder())
            if (WindowPtr w = Find(h); w && w->threadId == threadId)
                list.push_back(h);
    }
    for (HWND h : list)
        if (Find(h) && !enumFunc(h, lParam))
            return FALSE;
    return TRUE;
}

static bool Matches(const WindowPtr& w, const std::wstring& clsKey, LPCWSTR name)
{
    if (!clsKey.empty() && NameKey(w->cls->name) != clsKey)
        return false;
    if (name && w->text != name)
        return false;
    return true;
}

HWND FindWindowExW(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName)
{
    std::wstring key = className ? ClassKey(className) : std::wstring();
    if (className && key.empty())
        return nullptr;
    Lock lock(UserLock());
    std::vector<HWND> list;
    if (parent && parent != GetDesktopWindow()) {
        WindowPtr p = FindOrFail(parent);
        if (!p)
            return nullptr;
        list = p->children;
    } else {
        list = TopLevelOrder();
    }
    auto it = list.begin();
    if (childAfter) {
        it = std::find(list.begin(), list.end(), childAfter);
        if (it == list.end())
            return nullptr;
        ++it;
    }
    for (; it != list.end(); ++it)
        if (WindowPtr w = Find(*it); w && Matches(w, key, windowName))
            return *it;
    return nullptr;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) { return FindWindowExW(nullptr, nullptr, className, windowName); }

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName)
{
    std::wstring n = windowName ? Widen(windowName) : std::wstring();
    return FindWindowExW(parent, childAfter, WideName(className).get(), windowName ? n.c_str() : nullptr);
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName) { return FindWindowExA(nullptr, nullptr, className, windowName); }

HWND GetDlgItem(HWND hDlg, int id)
{
    WindowPtr w = FindOrFail(hDlg);
    if (!w)
        return nullptr;
    Lock lock(UserLock());
    for (HWND c : w->children)
        if (WindowPtr cw = Find(c); cw && static_cast<int>(cw->id) == id)
            return c;
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    Lock lock(UserLock());
    return (w->style & WS_CHILD) ? static_cast<int>(w->id) : 0;
}

int SetDlgCtrlID(HWND hWnd, int id)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    Lock lock(UserLock());
    int old = static_cast<int>(w->id);
    w->id = id;
    return old;
}

// ---- Diagnostics for tests -------------------------------------------------------------------

std::vector<HWND> tqx::win::ThreadTopLevelWindows()
{
    Lock lock(UserLock());
    std::vector<HWND> out;
    DWORD tid = GetCurrentThreadId();
    for (HWND h : TopLevelOrder())
        if (WindowPtr w = Find(h); w && w->threadId == tid)
            out.push_back(h);
    return out;
}

size_t tqx::win::LiveWindowCount() { return AllWindows().size(); }

std::wstring tqx::win::DescribeWindow(HWND hwnd)
{
    wchar_t buf[64];
    swprintf(buf, 64, L"%08lx", static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(hwnd)));
    WindowPtr w = Find(hwnd);
    if (!w)
        return std::wstring(buf) + L" (no window)";
    Lock lock(UserLock());
    wchar_t st[64];
    swprintf(st, 64, L" id=%ld style=%08x", static_cast<long>(w->id), static_cast<unsigned>(w->style));
    return std::wstring(buf) + L" \"" + w->cls->name + L"\" \"" + w->text + L"\"" + st;
}
