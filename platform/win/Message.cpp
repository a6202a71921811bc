// Messages: per-thread queues, SendMessage (direct on the window's own thread,
// through the owner thread's queue from any other), PostMessage, GetMessage and
// PeekMessage with Windows' order of retrieval (sent messages, posted messages,
// WM_QUIT, WM_PAINT, WM_TIMER), TranslateMessage, DispatchMessage, timers over
// the platform clock, registered messages and the hook chains.
#include <algorithm>

#include "platform/base/Clock.h"
#include "platform/base/Sync.h"
#include "platform/win/Headless.h"
#include "platform/win/WinInternal.h"

using namespace tqx::win::detail;

// ---- The display's hooks ---------------------------------------------------------
namespace {

tqx::win::DisplayHooks g_display;
thread_local bool t_inDisplayHook = false;

// Lets a display show what was painted and bring its input in before the
// thread blocks; true when it did something worth looking at the queue for.
bool DisplayBeforeWait()
{
    std::function<bool()> f;
    {
        Lock lock(UserLock());
        f = g_display.beforeWait;
    }
    if (!f || t_inDisplayHook)
        return false;
    t_inDisplayHook = true;
    bool r = f();
    t_inDisplayHook = false;
    return r;
}

// How long a thread about to block may sleep: until the next timer is due,
// at most 250 ms on the real clock (10 ms on a fixed clock, which another
// thread may move).
long long WaitBudget(ThreadQueue& q)
{
    long long waitMs = tqx::Clock::IsFixed() ? 10 : 250;
    ULONGLONG now = GetTickCount64();
    for (auto& t : q.timers)
        waitMs = std::min<long long>(waitMs, t.due > now ? static_cast<long long>(t.due - now) : 0);
    return std::max<long long>(waitMs, 1);
}

} // namespace

void tqx::win::SetDisplayHooks(DisplayHooks hooks)
{
    Lock lock(UserLock());
    g_display = std::move(hooks);
}

void tqx::win::detail::DisplayImportClipboard()
{
    std::function<void()> f;
    {
        Lock lock(UserLock());
        f = g_display.importClipboard;
    }
    if (f && !t_inDisplayHook) {
        t_inDisplayHook = true;
        f();
        t_inDisplayHook = false;
    }
}

namespace tqx::win::detail {

// ---- Thread queues -------------------------------------------------------------
namespace {

std::map<DWORD, std::shared_ptr<ThreadQueue>>& Queues()
{
    static std::map<DWORD, std::shared_ptr<ThreadQueue>> q;
    return q;
}

struct QueueHolder {
    std::shared_ptr<ThreadQueue> queue;
    ~QueueHolder()
    {
        if (!queue)
            return;
        Lock lock(UserLock());
        queue->alive = false;
        // Whoever still waits on a message sent here gets 0 back.
        for (auto& s : queue->sent) {
            s->done = true;
            if (auto sq = QueueOf(s->senderThread))
                sq->wake.notify_all();
        }
        queue->sent.clear();
        Queues().erase(queue->threadId);
        // The thread's windows go with it, silently: nobody is left to run
        // their procedures.
        for (auto& w : AllWindows()) {
            if (w->threadId != queue->threadId)
                continue;
            w->destroyed = true;
            w->cls->windows--;
            if (w->parent) {
                if (WindowPtr p = Find(w->parent))
                    std::erase(p->children, w->hwnd);
            } else {
                std::erase(TopLevelOrder(), w->hwnd);
            }
            FreeHandle(w->hwnd);
        }
    }
};

thread_local QueueHolder t_queue;

} // namespace

ThreadQueue& CurrentQueue()
{
    if (!t_queue.queue) {
        auto q = std::make_shared<ThreadQueue>();
        q->threadId = GetCurrentThreadId();
        Lock lock(UserLock());
        Queues()[q->threadId] = q;
        t_queue.queue = q;
    }
    return *t_queue.queue;
}

std::shared_ptr<ThreadQueue> QueueOf(DWORD threadId)
{
    Lock lock(UserLock());
    if (threadId == GetCurrentThreadId()) {
        CurrentQueue();
        return t_queue.queue;
    }
    auto it = Queues().find(threadId);
    return it == Queues().end() ? nullptr : it->second;
}

void WakeQueue(ThreadQueue& q) { q.wake.notify_all(); }

namespace {
thread_local std::vector<std::shared_ptr<SentMessage>> t_replying;
}

bool ProcessSentMessages(ThreadQueue& q, Lock& lock)
{
    bool any = false;
    while (!q.sent.empty()) {
        auto sm = q.sent.front();
        q.sent.pop_front();
        any = true;
        q.inSend++;
        t_replying.push_back(sm);
        lock.unlock();
        LRESULT r = 0;
        if (Find(sm->hwnd))
            r = SendToWindow(sm->hwnd, sm->msg, sm->wParam, sm->lParam, true);
        lock.lock();
        t_replying.pop_back();
        q.inSend--;
        if (!sm->done) {
            sm->result = r;
            sm->done = true;
        }
        if (auto sq = QueueOf(sm->senderThread))
            sq->wake.notify_all();
    }
    return any;
}

// ---- Hooks -------------------------------------------------------------------------
namespace {

std::vector<HookEntry>& Hooks()
{
    static std::vector<HookEntry> h;
    return h;
}

ULONG_PTR g_nextHook = 0x100;

// The live hooks of type ID for the calling thread, most recent first.
std::vector<HookEntry> Chain(int idHook)
{
    DWORD tid = GetCurrentThreadId();
    std::vector<HookEntry> out;
    Lock lock(UserLock());
    auto& all = Hooks();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->idHook == idHook && !it->removed && (it->threadId == 0 || it->threadId == tid))
            out.push_back(*it);
    return out;
}

} // namespace

bool HasHooks(int idHook)
{
    DWORD tid = GetCurrentThreadId();
    Lock lock(UserLock());
    for (auto& h : Hooks())
        if (h.idHook == idHook && !h.removed && (h.threadId == 0 || h.threadId == tid))
            return true;
    return false;
}

LRESULT CallHooks(int idHook, int code, WPARAM wParam, LPARAM lParam, bool* called)
{
    auto chain = Chain(idHook);
    if (called)
        *called = !chain.empty();
    if (chain.empty())
        return 0;
    return chain.front().proc(code, wParam, lParam);
}

// ---- Delivery -------------------------------------------------------------------------

LRESULT CallProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!proc)
        return 0;
    return proc(hwnd, msg, wParam, lParam);
}

LRESULT SendToWindow(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool fromOtherThread)
{
    if (HasHooks(WH_CALLWNDPROC)) {
        CWPSTRUCT cwp{lParam, wParam, msg, hwnd};
        CallHooks(WH_CALLWNDPROC, HC_ACTION, fromOtherThread ? 0 : 1, reinterpret_cast<LPARAM>(&cwp));
    }
    WNDPROC proc;
    {
        WindowPtr w = Find(hwnd);
        if (!w)
            return 0;
        Lock lock(UserLock());
        proc = w->proc;
    }
    LRESULT r = CallProc(proc, hwnd, msg, wParam, lParam);
    if (HasHooks(WH_CALLWNDPROCRET)) {
        CWPRETSTRUCT ret{r, lParam, wParam, msg, hwnd};
        CallHooks(WH_CALLWNDPROCRET, HC_ACTION, fromOtherThread ? 0 : 1, reinterpret_cast<LPARAM>(&ret));
    }
    return r;
}

// ---- Timers ------------------------------------------------------------------------------

void KillWindowTimers(HWND hwnd)
{
    Lock lock(UserLock());
    for (auto& [tid, q] : Queues())
        std::erase_if(q->timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

void RemoveWindowMessages(HWND hwnd)
{
    Lock lock(UserLock());
    for (auto& [tid, q] : Queues())
        std::erase_if(q->posted, [&](const MSG& m) { return m.hwnd == hwnd; });
}

} // namespace tqx::win::detail

// ---- Registered messages (one atom table with the clipboard formats) --------------------

namespace tqx::win::detail {
UINT RegisterAtomName(const std::wstring& name)
{
    static std::map<std::wstring, UINT> atoms;
    static UINT next = 0xC000;
    std::wstring key = NameKey(name);
    Lock lock(UserLock());
    auto it = atoms.find(key);
    if (it != atoms.end())
        return it->second;
    if (next > 0xFFFF)
        return 0;
    UINT id = next++;
    atoms[key] = id;
    AtomNames()[id] = name;
    return id;
}
std::map<UINT, std::wstring>& AtomNames()
{
    static std::map<UINT, std::wstring> names;
    return names;
}
} // namespace tqx::win::detail

UINT RegisterWindowMessageW(LPCWSTR name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterAtomName(name);
}

UINT RegisterWindowMessageA(LPCSTR name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterAtomName(Widen(name));
}

// ---- SendMessage ---------------------------------------------------------------------------

static LRESULT SendCrossThread(const WindowPtr& w, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, DWORD timeoutMs,
                               bool* timedOut)
{
    auto target = QueueOf(w->threadId);
    if (!target) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    auto sm = std::make_shared<SentMessage>();
    sm->hwnd = hWnd;
    sm->msg = msg;
    sm->wParam = wParam;
    sm->lParam = lParam;
    sm->senderThread = GetCurrentThreadId();
    ThreadQueue& own = CurrentQueue();
    ULONGLONG start = tqx::Clock::MonotonicNanoseconds() / 1000000;
    Lock lock(UserLock());
    if (!target->alive)
        return 0;
    target->sent.push_back(sm);
    target->wake.notify_all();
    while (!sm->done) {
        // Messages sent to us meanwhile are handled, so two threads sending to
        // each other never deadlock.
        ProcessSentMessages(own, lock);
        if (sm->done)
            break;
        if (timeoutMs != INFINITE) {
            ULONGLONG now = tqx::Clock::MonotonicNanoseconds() / 1000000;
            if (now - start >= timeoutMs) {
                if (timedOut)
                    *timedOut = true;
                return 0;
            }
        }
        own.wake.wait_for(lock, std::chrono::milliseconds(20));
    }
    return sm->result;
}

static LRESULT SendMessageInternal(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (hWnd == HWND_BROADCAST) {
        std::vector<HWND> list = TopLevelSnapshot();
        for (HWND h : list)
            if (Find(h))
                SendMessageInternal(h, msg, wParam, lParam);
        return 1;
    }
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    if (w->threadId == GetCurrentThreadId())
        return SendToWindow(hWnd, msg, wParam, lParam, false);
    return SendCrossThread(w, hWnd, msg, wParam, lParam, INFINITE, nullptr);
}

LRESULT SendMessageW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return SendMessageInternal(hWnd, msg, wParam, lParam);
}

// The narrow form converts the text messages; window procedures always see wide text.
LRESULT SendMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETTEXT: {
        if (!lParam)
            return SendMessageInternal(hWnd, msg, wParam, 0);
        std::wstring w = Widen(reinterpret_cast<const char*>(lParam));
        return SendMessageInternal(hWnd, msg, wParam, reinterpret_cast<LPARAM>(w.c_str()));
    }
    case WM_GETTEXT: {
        char* out = reinterpret_cast<char*>(lParam);
        if (!out || wParam == 0)
            return 0;
        LRESULT len = SendMessageInternal(hWnd, WM_GETTEXTLENGTH, 0, 0);
        std::wstring buf(static_cast<size_t>(std::max<LRESULT>(len, 0)) + 1, L'\0');
        LRESULT got = SendMessageInternal(hWnd, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()));
        std::string n = Narrow(buf.c_str(), static_cast<int>(std::max<LRESULT>(got, 0)));
        return static_cast<LRESULT>(CopyUtf8Out(n, out, static_cast<size_t>(wParam)));
    }
    case WM_GETTEXTLENGTH: {
        LRESULT len = SendMessageInternal(hWnd, WM_GETTEXTLENGTH, 0, 0);
        if (len <= 0)
            return len;
        std::wstring buf(static_cast<size_t>(len) + 1, L'\0');
        LRESULT got = SendMessageInternal(hWnd, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()));
        return static_cast<LRESULT>(Narrow(buf.c_str(), static_cast<int>(std::max<LRESULT>(got, 0))).size());
    }
    default: return SendMessageInternal(hWnd, msg, wParam, lParam);
    }
}

LRESULT SendMessageTimeoutW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT, UINT timeout, PDWORD_PTR result)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return 0;
    LRESULT r;
    if (w->threadId == GetCurrentThreadId()) {
        r = SendToWindow(hWnd, msg, wParam, lParam, false);
    } else {
        bool timedOut = false;
        r = SendCrossThread(w, hWnd, msg, wParam, lParam, timeout, &timedOut);
        if (timedOut) {
            SetLastError(ERROR_TIMEOUT);
            return 0;
        }
    }
    if (result)
        *result = static_cast<DWORD_PTR>(r);
    return 1;
}

BOOL SendNotifyMessageW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    if (w->threadId == GetCurrentThreadId()) {
        SendToWindow(hWnd, msg, wParam, lParam, false);
        return TRUE;
    }
    auto target = QueueOf(w->threadId);
    if (!target)
        return FALSE;
    auto sm = std::make_shared<SentMessage>();
    sm->hwnd = hWnd;
    sm->msg = msg;
    sm->wParam = wParam;
    sm->lParam = lParam;
    sm->notify = true;
    sm->senderThread = 0;
    Lock lock(UserLock());
    target->sent.push_back(sm);
    target->wake.notify_all();
    return TRUE;
}

BOOL SendNotifyMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return SendNotifyMessageW(hWnd, msg, wParam, lParam);
}

BOOL SendMessageCallbackW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, SENDASYNCPROC callback, ULONG_PTR data)
{
    if (!FindOrFail(hWnd))
        return FALSE;
    LRESULT r = SendMessageW(hWnd, msg, wParam, lParam);
    if (callback)
        callback(hWnd, msg, data, r);
    return TRUE;
}

BOOL InSendMessage()
{
    Lock lock(UserLock());
    return CurrentQueue().inSend > 0;
}

DWORD InSendMessageEx(LPVOID)
{
    Lock lock(UserLock());
    if (CurrentQueue().inSend == 0 || t_replying.empty())
        return ISMEX_NOSEND;
    auto& sm = t_replying.back();
    DWORD r = sm->notify ? ISMEX_NOTIFY : ISMEX_SEND;
    if (sm->done && !sm->notify)
        r |= ISMEX_REPLIED;
    return r;
}

BOOL ReplyMessage(LRESULT result)
{
    Lock lock(UserLock());
    if (t_replying.empty())
        return FALSE;
    auto sm = t_replying.back();
    if (sm->done)
        return FALSE;
    sm->result = result;
    sm->done = true;
    if (auto sq = QueueOf(sm->senderThread))
        sq->wake.notify_all();
    return TRUE;
}

// ---- PostMessage ----------------------------------------------------------------------------

namespace tqx::win::detail {
void PostTo(ThreadQueue& q, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool front)
{
    MSG m{hwnd, msg, wParam, lParam, GetTickCount(), POINT{}};
    DWORD pos = CurrentMessagePos();
    m.pt = POINT{static_cast<SHORT>(LOWORD(pos)), static_cast<SHORT>(HIWORD(pos))};
    Lock lock(UserLock());
    if (front)
        q.posted.push_front(m);
    else
        q.posted.push_back(m);
    q.wake.notify_all();
}
} // namespace tqx::win::detail

BOOL PostMessageW(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!hWnd)
        return PostThreadMessageW(GetCurrentThreadId(), msg, wParam, lParam);
    if (hWnd == HWND_BROADCAST) {
        std::vector<HWND> list = TopLevelSnapshot();
        for (HWND h : list)
            PostMessageW(h, msg, wParam, lParam);
        return TRUE;
    }
    WindowPtr w = FindOrFail(hWnd);
    if (!w)
        return FALSE;
    auto q = QueueOf(w->threadId);
    if (!q) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    PostTo(*q, hWnd, msg, wParam, lParam);
    return TRUE;
}

BOOL PostMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) { return PostMessageW(hWnd, msg, wParam, lParam); }

BOOL PostThreadMessageW(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto q = QueueOf(threadId);
    if (!q || !q->alive) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    PostTo(*q, nullptr, msg, wParam, lParam);
    return TRUE;
}

BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return PostThreadMessageW(threadId, msg, wParam, lParam);
}

void PostQuitMessage(int exitCode)
{
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    q.quit = true;
    q.quitCode = exitCode;
    q.wake.notify_all();
}

// ---- Timers -----------------------------------------------------------------------------------

UINT_PTR SetTimer(HWND hWnd, UINT_PTR idEvent, UINT elapse, TIMERPROC timerFunc)
{
    std::shared_ptr<ThreadQueue> q;
    if (hWnd) {
        WindowPtr w = FindOwnOrFail(hWnd);
        if (!w)
            return 0;
        q = QueueOf(w->threadId);
    } else {
        q = QueueOf(GetCurrentThreadId());
    }
    elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    ULONGLONG now = GetTickCount64();
    Lock lock(UserLock());
    if (!hWnd) {
        // A thread timer: an existing id is reset, otherwise a new id is made.
        auto it = std::find_if(q->timers.begin(), q->timers.end(),
                               [&](const Timer& t) { return !t.hwnd && t.id == idEvent && idEvent; });
        if (it != q->timers.end()) {
            it->elapse = elapse;
            it->due = now + elapse;
            it->proc = timerFunc;
            return it->id;
        }
        UINT_PTR id;
        do {
            id = 0x7FFF0000u + (q->nextTimerId++ & 0xFFFF);
        } while (std::any_of(q->timers.begin(), q->timers.end(), [&](const Timer& t) { return !t.hwnd && t.id == id; }));
        q->timers.push_back(Timer{nullptr, id, elapse, now + elapse, timerFunc});
        return id;
    }
    auto it = std::find_if(q->timers.begin(), q->timers.end(),
                           [&](const Timer& t) { return t.hwnd == hWnd && t.id == idEvent; });
    if (it != q->timers.end()) {
        it->elapse = elapse;
        it->due = now + elapse;
        it->proc = timerFunc;
    } else {
        q->timers.push_back(Timer{hWnd, idEvent, elapse, now + elapse, timerFunc});
    }
    return idEvent ? idEvent : 1;
}

BOOL KillTimer(HWND hWnd, UINT_PTR idEvent)
{
    std::shared_ptr<ThreadQueue> q;
    if (hWnd) {
        WindowPtr w = FindOrFail(hWnd);
        if (!w)
            return FALSE;
        q = QueueOf(w->threadId);
    } else {
        q = QueueOf(GetCurrentThreadId());
    }
    if (!q)
        return FALSE;
    Lock lock(UserLock());
    auto before = q->timers.size();
    std::erase_if(q->timers, [&](const Timer& t) { return t.hwnd == hWnd && t.id == idEvent; });
    // A WM_TIMER already taken out but not dispatched stays; posted ones go.
    std::erase_if(q->posted, [&](const MSG& m) {
        return m.message == WM_TIMER && m.hwnd == hWnd && m.wParam == idEvent;
    });
    if (q->timers.size() == before) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

// ---- Retrieval ----------------------------------------------------------------------------------


static bool InRange(UINT msg, UINT lo, UINT hi)
{
    if (lo == 0 && hi == 0)
        return true;
    if (lo <= hi)
        return msg >= lo && msg <= hi;
    return msg >= lo || msg <= hi; // Windows' wrapped range
}

static bool WindowMatches(HWND filter, HWND hwnd)
{
    if (!filter)
        return true;
    if (filter == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)))
        return hwnd == nullptr;
    return hwnd == filter || IsDescendant(filter, hwnd);
}

static bool IsInputMessage(UINT m)
{
    return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST);
}

// One attempt to read a message; WAIT blocks until one comes.
static bool ReadMessage(MSG* out, HWND filterWnd, UINT lo, UINT hi, UINT flags, bool wait)
{
    ThreadQueue& q = CurrentQueue();
    bool remove = (flags & PM_REMOVE) != 0;
    bool displayAsked = false;
    for (;;) {
        Lock lock(UserLock());
        ProcessSentMessages(q, lock);
        // Posted messages, oldest first.
        bool got = false;
        for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
            if (!InRange(it->message, lo, hi) || !WindowMatches(filterWnd, it->hwnd))
                continue;
            *out = *it;
            if (remove)
                q.posted.erase(it);
            got = true;
            break;
        }
        if (!got && q.quit) {
            *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, GetTickCount(), POINT{}};
            if (remove)
                q.quit = false;
            got = true;
        }
        if (!got && InRange(WM_PAINT, lo, hi)) {
            HWND paint = nullptr;
            lock.unlock();
            PaintPendingForThread(q.threadId, filterWnd, &paint);
            lock.lock();
            if (paint) {
                *out = MSG{paint, WM_PAINT, 0, 0, GetTickCount(), POINT{}};
                got = true;
            }
        }
        if (!got && InRange(WM_TIMER, lo, hi)) {
            ULONGLONG now = GetTickCount64();
            Timer* best = nullptr;
            for (auto& t : q.timers)
                if (t.due <= now && WindowMatches(filterWnd, t.hwnd) && (!best || t.due < best->due))
                    best = &t;
            if (best) {
                *out = MSG{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc),
                           static_cast<DWORD>(now), POINT{}};
                if (remove)
                    best->due = now + best->elapse; // periods missed meanwhile coalesce into this one
                got = true;
            }
        }
        if (got) {
            lock.unlock();
            q.msgTime = out->time;
            q.msgPos = static_cast<DWORD>(MAKELONG(static_cast<WORD>(out->pt.x), static_cast<WORD>(out->pt.y)));
            if (IsInputMessage(out->message)) {
                bool discard = false;
                OnInputMessageRead(*out, remove, &discard);
                if (discard) {
                    if (!remove) {
                        // The hook ate a message we only peeked at: drop it now.
                        Lock l2(UserLock());
                        for (auto it = q.posted.begin(); it != q.posted.end(); ++it)
                            if (it->hwnd == out->hwnd && it->message == out->message && it->wParam == out->wParam &&
                                it->lParam == out->lParam) {
                                q.posted.erase(it);
                                break;
                            }
                    }
                    continue;
                }
            }
            if (HasHooks(WH_GETMESSAGE))
                CallHooks(WH_GETMESSAGE, HC_ACTION, remove ? PM_REMOVE : PM_NOREMOVE, reinterpret_cast<LPARAM>(out));
            return true;
        }
        if (!wait)
            return false;
        // A display shows what was painted and brings its input in; then the
        // queue is looked at once more before sleeping.
        if (!displayAsked) {
            lock.unlock();
            DisplayBeforeWait();
            displayAsked = true;
            continue;
        }
        displayAsked = false;
        // Posts and sends wake the queue at once. Timers follow the platform
        // clock: on the real clock sleep until the next one is due; a fixed
        // clock may be moved by another thread, so look again now and then.
        q.wake.wait_for(lock, std::chrono::milliseconds(WaitBudget(q)));
    }
}

BOOL GetMessageW(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax)
{
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (hWnd && hWnd != reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)) && !FindOrFail(hWnd))
        return -1;
    ReadMessage(msg, hWnd, filterMin, filterMax, PM_REMOVE, true);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL GetMessageA(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax)
{
    return GetMessageW(msg, hWnd, filterMin, filterMax);
}

BOOL PeekMessageW(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax, UINT removeMsg)
{
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (hWnd && hWnd != reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)) && !Find(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return ReadMessage(msg, hWnd, filterMin, filterMax, removeMsg, false) ? TRUE : FALSE;
}

BOOL PeekMessageA(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax, UINT removeMsg)
{
    return PeekMessageW(msg, hWnd, filterMin, filterMax, removeMsg);
}

BOOL WaitMessage()
{
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    size_t seen = q.posted.size();
    for (;;) {
        ProcessSentMessages(q, lock);
        if (q.posted.size() != seen || (seen > 0 && q.posted.size() > 0) || q.quit)
            return TRUE;
        ULONGLONG now = GetTickCount64();
        for (auto& t : q.timers)
            if (t.due <= now)
                return TRUE;
        lock.unlock();
        HWND paint = nullptr;
        PaintPendingForThread(q.threadId, nullptr, &paint);
        if (paint)
            return TRUE;
        bool displayPosted = DisplayBeforeWait();
        lock.lock();
        if (displayPosted)
            continue;
        q.wake.wait_for(lock, std::chrono::milliseconds(WaitBudget(q)));
    }
}

DWORD GetQueueStatus(UINT flags)
{
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    DWORD status = 0;
    for (auto& m : q.posted) {
        if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST)
            status |= QS_KEY;
        else if (m.message == WM_MOUSEMOVE)
            status |= QS_MOUSEMOVE;
        else if (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST)
            status |= QS_MOUSEBUTTON;
        else
            status |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
    }
    if (!q.sent.empty())
        status |= QS_SENDMESSAGE;
    ULONGLONG now = GetTickCount64();
    for (auto& t : q.timers)
        if (t.due <= now)
            status |= QS_TIMER;
    lock.unlock();
    HWND paint = nullptr;
    PaintPendingForThread(q.threadId, nullptr, &paint);
    if (paint)
        status |= QS_PAINT;
    status &= flags;
    return (status << 16) | status;
}

BOOL GetInputState() { return (HIWORD(GetQueueStatus(QS_INPUT)) & QS_INPUT) != 0; }

DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds, DWORD wakeMask, DWORD flags)
{
    ULONGLONG start = tqx::Clock::MonotonicNanoseconds() / 1000000;
    for (;;) {
        if (count > 0) {
            DWORD r = WaitForMultipleObjects(count, handles, (flags & MWMO_WAITALL) != 0, 0);
            if (r < count)
                return r;
        }
        if (HIWORD(GetQueueStatus(wakeMask)) & wakeMask)
            return count; // WAIT_OBJECT_0 + count
        ULONGLONG now = tqx::Clock::MonotonicNanoseconds() / 1000000;
        if (milliseconds != INFINITE && now - start >= milliseconds)
            return 0x00000102L; // WAIT_TIMEOUT
        if (DisplayBeforeWait())
            continue;
        ThreadQueue& q = CurrentQueue();
        Lock lock(UserLock());
        ProcessSentMessages(q, lock);
        // Handles are looked at now and then; without any, sleep until a
        // message comes, a timer is due or the time is up.
        long long waitMs = count > 0 ? 5 : WaitBudget(q);
        if (milliseconds != INFINITE)
            waitMs = std::min<long long>(waitMs, static_cast<long long>(start + milliseconds - now));
        q.wake.wait_for(lock, std::chrono::milliseconds(std::max<long long>(waitMs, 1)));
    }
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds, DWORD wakeMask)
{
    return MsgWaitForMultipleObjectsEx(count, handles, milliseconds, wakeMask, waitAll ? MWMO_WAITALL : 0);
}

LONG GetMessageTime() { return static_cast<LONG>(CurrentQueue().msgTime); }
DWORD GetMessagePos() { return CurrentQueue().msgPos; }
LPARAM GetMessageExtraInfo() { return 0; }

// ---- Translation and dispatch -------------------------------------------------------------------


BOOL TranslateMessage(const MSG* msg)
{
    if (!msg)
        return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)
        return (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ? TRUE : FALSE;
    if (msg->lParam & TQX_KEY_TRANSLATED)
        return TRUE; // a display posted the key's characters itself
    BYTE keys[256];
    GetKeyboardState(keys);
    wchar_t ch = CharFromKey(static_cast<UINT>(msg->wParam), keys);
    if (!ch)
        return TRUE;
    UINT charMsg = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    WindowPtr w = Find(msg->hwnd);
    auto q = w ? QueueOf(w->threadId) : QueueOf(GetCurrentThreadId());
    if (q)
        PostTo(*q, msg->hwnd, charMsg, ch, msg->lParam, true); // read before anything else in the queue
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg)
{
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (msg->message == WM_TIMER && msg->lParam) {
        // A timer with a callback: the callback runs instead of the procedure.
        TIMERPROC proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        bool alive = false;
        {
            Lock lock(UserLock());
            ThreadQueue& q = CurrentQueue();
            for (auto& t : q.timers)
                if (t.hwnd == msg->hwnd && t.id == msg->wParam && t.proc == proc)
                    alive = true;
        }
        if (alive)
            proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    WindowPtr w = FindOrFail(msg->hwnd);
    if (!w)
        return 0;
    WNDPROC proc;
    {
        Lock lock(UserLock());
        proc = w->proc;
    }
    LRESULT r = CallProc(proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
    if (msg->message == WM_PAINT) {
        // A procedure that paints nothing still gets its update area validated
        // once, so that an idle loop does not spin on it (Windows erases and
        // validates in the same case through its NC paint).
        WindowPtr still = Find(msg->hwnd);
        if (still) {
            Lock lock(UserLock());
            still->updatePending = false;
            still->internalPaint = false;
            still->erasePending = false;
        }
    }
    return r;
}

LRESULT DispatchMessageA(const MSG* msg) { return DispatchMessageW(msg); }

LRESULT CallWindowProcW(WNDPROC proc, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!proc)
        return 0;
    return proc(hWnd, msg, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(proc, hWnd, msg, wParam, lParam);
}

// ---- Hooks ------------------------------------------------------------------------------------------

HHOOK SetWindowsHookExW(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId)
{
    if (idHook < WH_MIN || idHook > WH_MAX) {
        SetLastError(ERROR_INVALID_HOOK_FILTER);
        return nullptr;
    }
    if (!proc) {
        SetLastError(ERROR_INVALID_FILTER_PROC);
        return nullptr;
    }
    if (threadId && threadId != GetCurrentThreadId() && !QueueOf(threadId)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Lock lock(UserLock());
    HHOOK h = reinterpret_cast<HHOOK>(g_nextHook);
    g_nextHook += 4;
    Hooks().push_back(HookEntry{h, idHook, proc, threadId});
    return h;
}

HHOOK SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE hMod, DWORD threadId)
{
    return SetWindowsHookExW(idHook, proc, hMod, threadId);
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    Lock lock(UserLock());
    auto& all = Hooks();
    auto it = std::find_if(all.begin(), all.end(), [&](const HookEntry& e) { return e.handle == hook && !e.removed; });
    if (it == all.end()) {
        SetLastError(ERROR_INVALID_HOOK_HANDLE);
        return FALSE;
    }
    all.erase(it);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    int idHook = -100;
    {
        Lock lock(UserLock());
        for (auto& e : Hooks())
            if (e.handle == hook)
                idHook = e.idHook;
    }
    if (idHook == -100)
        return 0;
    auto chain = Chain(idHook);
    auto it = std::find_if(chain.begin(), chain.end(), [&](const HookEntry& e) { return e.handle == hook; });
    if (it == chain.end() || ++it == chain.end())
        return 0;
    return it->proc(code, wParam, lParam);
}

BOOL CallMsgFilterW(LPMSG msg, int code)
{
    if (!msg)
        return FALSE;
    if (HasHooks(WH_SYSMSGFILTER) && CallHooks(WH_SYSMSGFILTER, code, 0, reinterpret_cast<LPARAM>(msg)))
        return TRUE;
    if (HasHooks(WH_MSGFILTER) && CallHooks(WH_MSGFILTER, code, 0, reinterpret_cast<LPARAM>(msg)))
        return TRUE;
    return FALSE;
}

BOOL CallMsgFilterA(LPMSG msg, int code) { return CallMsgFilterW(msg, code); }
