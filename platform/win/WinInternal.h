// Internal state of the window manager, shared by its source files and never
// exported: the window and class tables, the per-thread message queues, hooks
// and timers. One recursive lock (UserLock) guards all of it; no window
// procedure, hook or callback is ever called with the lock held, so every
// caller copies what it needs out under the lock and calls out after.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/WinGdi.h"
#include "platform/win/WinUser.h"

namespace tqx::win::detail {

std::recursive_mutex& UserLock();
using Lock = std::unique_lock<std::recursive_mutex>;

struct WindowClass {
    ATOM atom = 0;
    std::wstring name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    bool unicode = true;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON iconSm = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::wstring menuName;
    ULONG_PTR menuId = 0;
    std::vector<BYTE> extra;
    int windows = 0;
    bool global = false;
};

struct SubclassEntry {
    SUBCLASSPROC proc;
    UINT_PTR id;
    DWORD_PTR refData;
};

struct Window {
    HWND hwnd = nullptr;
    std::shared_ptr<WindowClass> cls;
    DWORD threadId = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::wstring text;
    HWND parent = nullptr; // null for top-level windows
    HWND owner = nullptr;
    std::vector<HWND> children; // z-order, topmost first
    RECT rect{};                // in the parent's client coordinates (screen for top-level)
    RECT client{};              // client area, in the parent's client coordinates too
    WNDPROC proc = nullptr;
    bool unicode = true;
    LONG_PTR userData = 0;
    LONG_PTR id = 0;          // control id of a child; the menu of a top-level window
    HINSTANCE instance = nullptr;
    std::vector<BYTE> extra;
    std::vector<std::pair<std::wstring, HANDLE>> props;
    // Subclass chain (SetWindowSubclass): installed order; the last one runs first.
    std::vector<SubclassEntry> subclasses;
    WNDPROC subclassedProc = nullptr; // the procedure below the chain
    // Life cycle
    bool created = false;     // WM_NCCREATE accepted
    bool destroying = false;  // DestroyWindow under way
    bool destroyed = false;   // WM_NCDESTROY sent; the handle is gone
    bool sizePending = false; // an overlapped window created hidden: WM_SIZE and
                              // WM_MOVE wait for its first ShowWindow
    // Painting
    bool updatePending = false;
    RECT update{};            // client coordinates; bounding box of the invalid area
    bool erasePending = false;
    bool internalPaint = false;
    bool redrawOff = false;   // WM_SETREDRAW FALSE
    bool ncPending = false;   // the frame needs WM_NCPAINT at the next BeginPaint
    // Placement
    int showState = SW_SHOWNORMAL;
    RECT normalRect{};
    HRGN windowRgn = nullptr;
    HICON iconBig = nullptr;
    HICON iconSmall = nullptr;
    COLORREF layeredKey = 0;
    BYTE layeredAlpha = 255;
    DWORD layeredFlags = 0;
};

using WindowPtr = std::shared_ptr<Window>;

// Handle table. Find returns null (and sets ERROR_INVALID_WINDOW_HANDLE when
// asked) for unknown or destroyed handles.
WindowPtr Find(HWND hwnd);
WindowPtr FindOrFail(HWND hwnd);
// A window the calling thread owns; otherwise null with the last error set
// (ERROR_INVALID_WINDOW_HANDLE, or ERROR_ACCESS_DENIED for another thread's).
WindowPtr FindOwnOrFail(HWND hwnd);
HWND NewHandle(const WindowPtr& w);
void FreeHandle(HWND hwnd);
std::vector<WindowPtr> AllWindows();
std::vector<HWND>& TopLevelOrder(); // z-order of top-level windows, topmost first
// Copies taken under the lock, to walk while the calls made on the way take
// the lock themselves: the top-level windows (z-order) and W's children.
std::vector<HWND> TopLevelSnapshot();
std::vector<HWND> ChildrenSnapshot(const WindowPtr& w);
// The first window of the top-level z-order ORDER that is not topmost: where
// a window that is not topmost goes in at the top (lock held).
std::vector<HWND>::iterator BelowTopmost(std::vector<HWND>& order);

// Classes
std::shared_ptr<WindowClass> FindClass(const std::wstring& name, HINSTANCE inst);
// Class, property and atom names are found without case: the lookup key of a name.
std::wstring NameKey(std::wstring name);
std::wstring ClassKey(LPCWSTR nameOrAtom);

// The procedure a message goes to, with the hooks around it.
LRESULT CallProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Sends a message to a window of the calling thread, with WH_CALLWNDPROC(RET).
LRESULT SendToWindow(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool fromOtherThread);

// Hooks
LRESULT CallHooks(int idHook, int code, WPARAM wParam, LPARAM lParam, bool* called = nullptr);
bool HasHooks(int idHook);

// Thread queue
struct SentMessage {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
    bool notify = false; // SendNotifyMessage: nobody waits
    DWORD senderThread = 0;
};

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    ULONGLONG due;
    TIMERPROC proc;
    bool system = false;
};

struct HookEntry {
    HHOOK handle;
    int idHook;
    HOOKPROC proc;
    DWORD threadId; // 0: every thread
    bool removed = false;
};

struct ThreadQueue {
    DWORD threadId = 0;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> sent;
    std::condition_variable_any wake;
    bool quit = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    UINT_PTR nextTimerId = 1;
    // Input state
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    BYTE keys[256] = {};
    HCURSOR cursor = nullptr;
    int cursorCount = 0;
    // Message information of the last message read
    DWORD msgTime = 0;
    DWORD msgPos = 0;
    int inSend = 0; // > 0 while handling a message sent from another thread
    std::vector<HWND> modal;
    // Caret
    HWND caretWnd = nullptr;
    POINT caretPos{};
    SIZE caretSize{};
    int caretHide = 1;
    bool alive = true;
};

ThreadQueue& CurrentQueue();
std::shared_ptr<ThreadQueue> QueueOf(DWORD threadId);
void WakeQueue(ThreadQueue& q);
// Runs the messages sent to the calling thread by other threads.
bool ProcessSentMessages(ThreadQueue& q, Lock& lock);

// Window tree helpers (with the lock held)
bool IsDescendant(HWND ancestor, HWND hwnd);
HWND TopLevelOf(HWND hwnd);
POINT ClientOrigin(const WindowPtr& w); // screen coordinates of the client area's top-left
POINT WindowOrigin(const WindowPtr& w); // screen coordinates of the window's top-left
bool IsVisibleLocked(const WindowPtr& w);
bool IsEnabledLocked(const WindowPtr& w);

// Focus and activation
void OnWindowDestroying(HWND hwnd);
void SetActiveInternal(HWND hwnd, bool mouse);

// Painting
void PaintPendingForThread(DWORD threadId, HWND filter, HWND* hwndOut);
void ForgetWindowDCs(HWND hwnd);

// Text conversion
std::wstring Widen(const char* s, int len = -1);
std::string Narrow(const wchar_t* s, int len = -1);
// The narrow calls' copy into a caller's buffer of CAPACITY bytes: at most
// capacity - 1 bytes, never cutting a UTF-8 sequence in two, and a
// terminator; returns the bytes copied (0 when there is no room at all).
size_t CopyUtf8Out(std::string_view utf8, char* buffer, size_t capacity);
// A name argument of a narrow call as its wide twin takes it: text is
// converted from UTF-8; an integer resource or atom (MAKEINTRESOURCE,
// MAKEINTATOM) or null is passed on unchanged.
class WideName {
public:
    explicit WideName(LPCSTR name) : m_name(name)
    {
        if (!IS_INTRESOURCE(name))
            m_text = Widen(name);
    }
    LPCWSTR get() const { return IS_INTRESOURCE(m_name) ? reinterpret_cast<LPCWSTR>(m_name) : m_text.c_str(); }

private:
    LPCSTR m_name;
    std::wstring m_text;
};

// Shared between the source files
UINT RegisterAtomName(const std::wstring& name);
std::map<UINT, std::wstring>& AtomNames();
void PostTo(ThreadQueue& q, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool front = false);
DWORD CurrentMessagePos();
void OnInputMessageRead(MSG& m, bool remove, bool* discard);
wchar_t CharFromKey(UINT vk, const BYTE* keys);
void SendSizeAndMove(HWND hwnd);
// Sends the WM_SIZE and WM_MOVE an overlapped window still waits for (see
// Window::sizePending), once.
void SendPendingSizeAndMove(HWND hwnd);
void RecalcClient(HWND hwnd);
void KillWindowTimers(HWND hwnd);
void RemoveWindowMessages(HWND hwnd);

// The frame a window of these styles puts around its client area (left, top,
// right and bottom widths), as DefWindowProc's WM_NCCALCSIZE computes it.
RECT NonClientInsets(DWORD style, DWORD exStyle, bool menu);
// Marks an area of a window (client coordinates; null: all) invalid.
void Invalidate(HWND hwnd, const RECT* rect, bool erase, bool children);
// Moves activation away from HWND (being hidden or destroyed).
void ActivateOther(HWND hwnd);

// Modal loop helper used by the message box
bool RunModal(HWND hwnd, const std::function<bool()>& done, const std::function<void()>& onIdle,
              const std::function<bool(MSG&)>& preTranslate = {});

// Lets a display bring the desktop's clipboard text in (Clipboard.cpp calls it
// when the clipboard is opened).
void DisplayImportClipboard();

} // namespace tqx::win::detail
