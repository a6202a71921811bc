// Critical sections, events, mutexes, waits, threads and thread-local slots.
// Events, mutexes and threads are kernel objects of the handle table; their
// state changes under the dispatcher lock and wakes every waiter.
#include "platform/base/Sync.h"

#include <limits.h>
#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/base/Object.h"

namespace {

// ---- critical sections --------------------------------------------------

std::recursive_mutex* LockOf(LPCRITICAL_SECTION cs)
{
    // A zeroed section that was never initialised gets its lock on first use.
    auto* slot = reinterpret_cast<std::atomic<std::recursive_mutex*>*>(&cs->LockSemaphore);
    std::recursive_mutex* m = slot->load(std::memory_order_acquire);
    if (m)
        return m;
    auto* fresh = new std::recursive_mutex;
    if (slot->compare_exchange_strong(m, fresh, std::memory_order_acq_rel))
        return fresh;
    delete fresh;
    return m;
}

// ---- events and mutexes -------------------------------------------------

class EventObject : public tqx::KernelObject {
public:
    EventObject(bool manual, bool signaled) : m_manual(manual), m_signaled(signaled) {}
    bool IsWaitable() const override { return true; }
    bool IsSignaled(DWORD) const override { return m_signaled; }
    bool Acquire(DWORD) override
    {
        if (!m_manual)
            m_signaled = false;
        return false;
    }
    bool m_manual;
    bool m_signaled;
};

class MutexObject;

// The mutexes a thread holds, abandoned when the thread ends.
struct HeldMutexes {
    std::vector<std::weak_ptr<MutexObject>> list;
    ~HeldMutexes();
};
thread_local HeldMutexes t_held;

class MutexObject : public tqx::KernelObject, public std::enable_shared_from_this<MutexObject> {
public:
    bool IsWaitable() const override { return true; }
    bool IsSignaled(DWORD threadId) const override { return m_owner == 0 || m_owner == threadId; }
    bool Acquire(DWORD threadId) override
    {
        bool wasAbandoned = m_abandoned;
        m_abandoned = false;
        if (m_owner != threadId) {
            m_owner = threadId;
            m_count = 0;
            t_held.list.push_back(weak_from_this());
        }
        ++m_count;
        return wasAbandoned;
    }
    DWORD m_owner = 0;
    LONG m_count = 0;
    bool m_abandoned = false;
};

HeldMutexes::~HeldMutexes()
{
    DWORD self = GetCurrentThreadId();
    std::lock_guard<std::mutex> lock(tqx::DispatcherLock());
    bool any = false;
    for (auto& w : list) {
        if (auto m = w.lock(); m && m->m_owner == self) {
            m->m_owner = 0;
            m->m_count = 0;
            m->m_abandoned = true;
            any = true;
        }
    }
    if (any)
        tqx::NotifyWaiters();
}

// Never signalled: what a wait on the current thread or process pseudo handle sees.
class NeverSignaled : public tqx::KernelObject {
public:
    bool IsWaitable() const override { return true; }
};

std::mutex g_namedMutex;
std::map<std::wstring, std::weak_ptr<tqx::KernelObject>> g_named;

template <class T, class MAKE>
HANDLE CreateNamed(LPCWSTR lpName, MAKE make, bool* existed)
{
    *existed = false;
    if (!lpName || !*lpName) {
        SetLastError(ERROR_SUCCESS);
        return tqx::NewHandle(make());
    }
    std::lock_guard<std::mutex> lock(g_namedMutex);
    auto it = g_named.find(lpName);
    if (it != g_named.end()) {
        if (auto existing = it->second.lock()) {
            if (!std::dynamic_pointer_cast<T>(existing)) {
                SetLastError(ERROR_INVALID_HANDLE);
                return nullptr;
            }
            *existed = true;
            SetLastError(ERROR_ALREADY_EXISTS);
            return tqx::NewHandle(existing);
        }
    }
    std::shared_ptr<T> object = make();
    g_named[lpName] = object;
    SetLastError(ERROR_SUCCESS);
    return tqx::NewHandle(object);
}

template <class T>
HANDLE OpenNamed(LPCWSTR lpName)
{
    if (!lpName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(g_namedMutex);
    auto it = g_named.find(lpName);
    std::shared_ptr<tqx::KernelObject> existing = it == g_named.end() ? nullptr : it->second.lock();
    if (!existing) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    if (!std::dynamic_pointer_cast<T>(existing)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return tqx::NewHandle(existing);
}

// ---- threads ------------------------------------------------------------

class ThreadObject : public tqx::KernelObject {
public:
    bool IsWaitable() const override { return true; }
    bool IsSignaled(DWORD) const override { return m_finished; }
    DWORD m_tid = 0;
    bool m_finished = false;
    DWORD m_exitCode = STILL_ACTIVE;
    DWORD m_suspendCount = 0;
};

struct ThreadExit {
    DWORD code;
};

thread_local bool t_ourThread = false;

struct StartInfo {
    std::shared_ptr<ThreadObject> thread;
    LPTHREAD_START_ROUTINE start;
    LPVOID parameter;
};

void* ThreadMain(void* arg)
{
    std::unique_ptr<StartInfo> info(static_cast<StartInfo*>(arg));
    t_ourThread = true;
    ThreadObject& t = *info->thread;
    {
        std::unique_lock<std::mutex> lock(tqx::DispatcherLock());
        t.m_tid = GetCurrentThreadId();
        tqx::NotifyWaiters();
        while (t.m_suspendCount > 0)
            tqx::WaitForChange(lock, INFINITE, 0);
    }
    DWORD code;
    try {
        code = info->start(info->parameter);
    } catch (const ThreadExit& e) {
        code = e.code;
    }
    {
        std::lock_guard<std::mutex> lock(tqx::DispatcherLock());
        t.m_exitCode = code;
        t.m_finished = true;
    }
    tqx::NotifyWaiters();
    return nullptr;
}

// ---- thread-local slots -------------------------------------------------

constexpr DWORD kTlsSlots = 1088;
std::mutex g_tlsMutex;
std::vector<uint64_t> g_tlsGeneration(kTlsSlots, 0);  // odd while allocated
thread_local std::vector<std::pair<uint64_t, void*>> t_tls;

} // namespace

// ---- critical sections --------------------------------------------------

void InitializeCriticalSection(LPCRITICAL_SECTION cs)
{
    InitializeCriticalSectionAndSpinCount(cs, 0);
}

BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION cs, DWORD dwSpinCount)
{
    if (!cs)
        return FALSE;
    cs->DebugInfo = nullptr;
    cs->LockCount = -1;
    cs->RecursionCount = 0;
    cs->OwningThread = nullptr;
    cs->SpinCount = dwSpinCount;
    cs->LockSemaphore = new std::recursive_mutex;
    return TRUE;
}

void EnterCriticalSection(LPCRITICAL_SECTION cs)
{
    LockOf(cs)->lock();
    ++cs->RecursionCount;
    cs->OwningThread = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(GetCurrentThreadId()));
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs)
{
    if (!LockOf(cs)->try_lock())
        return FALSE;
    ++cs->RecursionCount;
    cs->OwningThread = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(GetCurrentThreadId()));
    return TRUE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION cs)
{
    // Leaving a section this thread does not hold is ignored rather than
    // corrupting the lock.
    if (cs->OwningThread != reinterpret_cast<HANDLE>(static_cast<uintptr_t>(GetCurrentThreadId())) ||
        cs->RecursionCount <= 0)
        return;
    if (--cs->RecursionCount == 0)
        cs->OwningThread = nullptr;
    LockOf(cs)->unlock();
}

void DeleteCriticalSection(LPCRITICAL_SECTION cs)
{
    if (!cs)
        return;
    delete static_cast<std::recursive_mutex*>(cs->LockSemaphore);
    cs->LockSemaphore = nullptr;
    cs->RecursionCount = 0;
    cs->OwningThread = nullptr;
}

// ---- events -------------------------------------------------------------

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCWSTR lpName)
{
    bool existed;
    return CreateNamed<EventObject>(
        lpName, [&] { return std::make_shared<EventObject>(bManualReset != FALSE, bInitialState != FALSE); },
        &existed);
}

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES sa, BOOL bManualReset, BOOL bInitialState, LPCSTR lpName)
{
    std::wstring name = tqx::Utf8ArgToWide(lpName);
    return CreateEventW(sa, bManualReset, bInitialState, lpName ? name.c_str() : nullptr);
}

HANDLE OpenEventW(DWORD, BOOL, LPCWSTR lpName)
{
    return OpenNamed<EventObject>(lpName);
}

namespace {

template <class F>
BOOL WithEvent(HANDLE hEvent, F f)
{
    auto e = tqx::ObjectAs<EventObject>(hEvent);
    if (!e) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> lock(tqx::DispatcherLock());
        f(*e);
    }
    tqx::NotifyWaiters();
    return TRUE;
}

} // namespace

BOOL SetEvent(HANDLE hEvent)
{
    return WithEvent(hEvent, [](EventObject& e) { e.m_signaled = true; });
}

BOOL ResetEvent(HANDLE hEvent)
{
    return WithEvent(hEvent, [](EventObject& e) { e.m_signaled = false; });
}

BOOL PulseEvent(HANDLE hEvent)
{
    // Windows documents PulseEvent as unreliable: a waiter may miss the pulse.
    // Here it always does; the event is left reset.
    return ResetEvent(hEvent);
}

// ---- mutexes ------------------------------------------------------------

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL bInitialOwner, LPCWSTR lpName)
{
    bool existed;
    HANDLE h = CreateNamed<MutexObject>(lpName, [] { return std::make_shared<MutexObject>(); }, &existed);
    if (h && bInitialOwner && !existed) {
        DWORD err = GetLastError();
        WaitForSingleObject(h, 0);
        SetLastError(err);
    }
    return h;
}

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES sa, BOOL bInitialOwner, LPCSTR lpName)
{
    std::wstring name = tqx::Utf8ArgToWide(lpName);
    return CreateMutexW(sa, bInitialOwner, lpName ? name.c_str() : nullptr);
}

HANDLE OpenMutexW(DWORD, BOOL, LPCWSTR lpName)
{
    return OpenNamed<MutexObject>(lpName);
}

BOOL ReleaseMutex(HANDLE hMutex)
{
    auto m = tqx::ObjectAs<MutexObject>(hMutex);
    if (!m) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> lock(tqx::DispatcherLock());
        if (m->m_owner != GetCurrentThreadId() || m->m_count <= 0) {
            SetLastError(ERROR_NOT_OWNER);
            return FALSE;
        }
        if (--m->m_count == 0)
            m->m_owner = 0;
    }
    tqx::NotifyWaiters();
    return TRUE;
}

// ---- waits --------------------------------------------------------------

DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds)
{
    if (nCount == 0 || nCount > MAXIMUM_WAIT_OBJECTS || !lpHandles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    static auto never = std::make_shared<NeverSignaled>();
    std::vector<std::shared_ptr<tqx::KernelObject>> objects(nCount);
    for (DWORD i = 0; i < nCount; ++i) {
        if (lpHandles[i] == GetCurrentProcess() || lpHandles[i] == GetCurrentThread())
            objects[i] = never;
        else
            objects[i] = tqx::ObjectOf(lpHandles[i]);
        if (!objects[i] || !objects[i]->IsWaitable()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
    }
    DWORD self = GetCurrentThreadId();
    uint64_t start = tqx::MonotonicMs();
    std::unique_lock<std::mutex> lock(tqx::DispatcherLock());
    for (;;) {
        if (bWaitAll) {
            bool all = true;
            for (auto& o : objects)
                all = all && o->IsSignaled(self);
            if (all) {
                DWORD result = WAIT_OBJECT_0;
                for (DWORD i = 0; i < nCount; ++i)
                    if (objects[i]->Acquire(self) && result == WAIT_OBJECT_0)
                        result = WAIT_ABANDONED_0 + i;
                return result;
            }
        } else {
            for (DWORD i = 0; i < nCount; ++i)
                if (objects[i]->IsSignaled(self))
                    return (objects[i]->Acquire(self) ? WAIT_ABANDONED_0 : WAIT_OBJECT_0) + i;
        }
        if (dwMilliseconds == 0 || !tqx::WaitForChange(lock, dwMilliseconds, start))
            return WAIT_TIMEOUT;
    }
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds)
{
    return WaitForMultipleObjects(1, &hHandle, TRUE, dwMilliseconds);
}

DWORD WaitForSingleObjectEx(HANDLE hHandle, DWORD dwMilliseconds, BOOL)
{
    return WaitForSingleObject(hHandle, dwMilliseconds);
}

// ---- threads ------------------------------------------------------------

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T dwStackSize, LPTHREAD_START_ROUTINE lpStartAddress,
                    LPVOID lpParameter, DWORD dwCreationFlags, LPDWORD lpThreadId)
{
    if (!lpStartAddress) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto thread = std::make_shared<ThreadObject>();
    thread->m_suspendCount = (dwCreationFlags & CREATE_SUSPENDED) ? 1 : 0;
    auto* info = new StartInfo{thread, lpStartAddress, lpParameter};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    if (dwStackSize > 0)
        pthread_attr_setstacksize(&attr, std::max<size_t>(dwStackSize, PTHREAD_STACK_MIN));
    pthread_t t;
    int rc = pthread_create(&t, &attr, ThreadMain, info);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        delete info;
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    {
        // The id is the new thread's own; wait until it has published it.
        std::unique_lock<std::mutex> lock(tqx::DispatcherLock());
        while (thread->m_tid == 0)
            tqx::WaitForChange(lock, INFINITE, 0);
    }
    if (lpThreadId)
        *lpThreadId = thread->m_tid;
    return tqx::NewHandle(thread);
}

namespace {

struct BeginThreadInfo {
    unsigned (*start)(void*);
    void* arg;
};

DWORD BeginThreadMain(LPVOID p)
{
    std::unique_ptr<BeginThreadInfo> info(static_cast<BeginThreadInfo*>(p));
    auto start = info->start;
    void* arg = info->arg;
    info.reset();
    return start(arg);
}

} // namespace

uintptr_t _beginthreadex(void* security, unsigned stack_size, unsigned (*start_address)(void*), void* arglist,
                         unsigned initflag, unsigned* thrdaddr)
{
    if (!start_address) {
        errno = EINVAL;
        return 0;
    }
    auto* info = new BeginThreadInfo{start_address, arglist};
    DWORD tid = 0;
    HANDLE h = CreateThread(static_cast<LPSECURITY_ATTRIBUTES>(security), stack_size, BeginThreadMain, info, initflag,
                            &tid);
    if (!h) {
        delete info;
        return 0;
    }
    if (thrdaddr)
        *thrdaddr = tid;
    return reinterpret_cast<uintptr_t>(h);
}

DWORD ResumeThread(HANDLE hThread)
{
    auto t = tqx::ObjectAs<ThreadObject>(hThread);
    if (!t) {
        SetLastError(ERROR_INVALID_HANDLE);
        return static_cast<DWORD>(-1);
    }
    DWORD previous;
    {
        std::lock_guard<std::mutex> lock(tqx::DispatcherLock());
        previous = t->m_suspendCount;
        if (t->m_suspendCount > 0)
            --t->m_suspendCount;
    }
    tqx::NotifyWaiters();
    return previous;
}

void ExitThread(DWORD dwExitCode)
{
    if (t_ourThread)
        throw ThreadExit{dwExitCode};
    pthread_exit(nullptr);
}

void _endthreadex(unsigned retval)
{
    ExitThread(retval);
}

BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode)
{
    if (!lpExitCode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (hThread == GetCurrentThread()) {
        *lpExitCode = STILL_ACTIVE;
        return TRUE;
    }
    auto t = tqx::ObjectAs<ThreadObject>(hThread);
    if (!t) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(tqx::DispatcherLock());
    *lpExitCode = t->m_exitCode;
    return TRUE;
}

DWORD GetThreadId(HANDLE hThread)
{
    if (hThread == GetCurrentThread())
        return GetCurrentThreadId();
    auto t = tqx::ObjectAs<ThreadObject>(hThread);
    if (!t) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return t->m_tid;
}

namespace {

// The calling thread's id, cached; a forked child asks the kernel again.
thread_local DWORD t_threadId = 0;

struct ForgetThreadIdInChild {
    ForgetThreadIdInChild()
    {
        pthread_atfork(nullptr, nullptr, [] { t_threadId = 0; });
    }
} g_forgetThreadIdInChild;

} // namespace

DWORD GetCurrentThreadId()
{
    if (!t_threadId)
        t_threadId = static_cast<DWORD>(gettid());
    return t_threadId;
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(getpid());
}

void Sleep(DWORD dwMilliseconds)
{
    if (dwMilliseconds == 0) {
        sched_yield();
        return;
    }
    if (dwMilliseconds == INFINITE) {
        for (;;)
            pause();
    }
    timespec ts{static_cast<time_t>(dwMilliseconds / 1000), static_cast<long>(dwMilliseconds % 1000) * 1000000};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

DWORD SleepEx(DWORD dwMilliseconds, BOOL)
{
    Sleep(dwMilliseconds);
    return 0;
}

BOOL SwitchToThread()
{
    sched_yield();
    return TRUE;
}

// ---- thread-local slots -------------------------------------------------

DWORD TlsAlloc()
{
    std::lock_guard<std::mutex> lock(g_tlsMutex);
    for (DWORD i = 0; i < kTlsSlots; ++i) {
        if (g_tlsGeneration[i] % 2 == 0) {
            ++g_tlsGeneration[i];
            return i;
        }
    }
    SetLastError(ERROR_NO_MORE_ITEMS);
    return TLS_OUT_OF_INDEXES;
}

namespace {

// The generation of an allocated slot, 0 for an index that is not allocated.
uint64_t SlotGeneration(DWORD index)
{
    if (index >= kTlsSlots)
        return 0;
    std::lock_guard<std::mutex> lock(g_tlsMutex);
    uint64_t g = g_tlsGeneration[index];
    return g % 2 ? g : 0;
}

} // namespace

LPVOID TlsGetValue(DWORD dwTlsIndex)
{
    uint64_t g = SlotGeneration(dwTlsIndex);
    if (!g) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    if (dwTlsIndex >= t_tls.size() || t_tls[dwTlsIndex].first != g)
        return nullptr;  // a slot freed and allocated again starts empty in every thread
    return t_tls[dwTlsIndex].second;
}

BOOL TlsSetValue(DWORD dwTlsIndex, LPVOID lpTlsValue)
{
    uint64_t g = SlotGeneration(dwTlsIndex);
    if (!g) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (dwTlsIndex >= t_tls.size())
        t_tls.resize(dwTlsIndex + 1, {0, nullptr});
    t_tls[dwTlsIndex] = {g, lpTlsValue};
    return TRUE;
}

BOOL TlsFree(DWORD dwTlsIndex)
{
    std::lock_guard<std::mutex> lock(g_tlsMutex);
    if (dwTlsIndex >= kTlsSlots || g_tlsGeneration[dwTlsIndex] % 2 == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ++g_tlsGeneration[dwTlsIndex];
    return TRUE;
}

// ---- MFC classes --------------------------------------------------------

CSyncObject::CSyncObject(LPCWSTR) {}

CSyncObject::~CSyncObject()
{
    if (m_hObject)
        CloseHandle(m_hObject);
}

BOOL CSyncObject::Lock(DWORD dwTimeout)
{
    DWORD rc = WaitForSingleObject(m_hObject, dwTimeout);
    return rc == WAIT_OBJECT_0 || rc == WAIT_ABANDONED;
}

CCriticalSection::CCriticalSection()
{
    InitializeCriticalSection(&m_sect);
}

CCriticalSection::~CCriticalSection()
{
    DeleteCriticalSection(&m_sect);
}

BOOL CCriticalSection::Lock(DWORD)
{
    EnterCriticalSection(&m_sect);
    return TRUE;
}

BOOL CCriticalSection::Unlock()
{
    LeaveCriticalSection(&m_sect);
    return TRUE;
}

CMutex::CMutex(BOOL bInitiallyOwn, LPCWSTR lpszName, LPSECURITY_ATTRIBUTES lpsaAttribute) : CSyncObject(lpszName)
{
    m_hObject = CreateMutexW(lpsaAttribute, bInitiallyOwn, lpszName);
    if (!m_hObject)
        AfxThrowResourceException();
}

BOOL CMutex::Unlock()
{
    return ReleaseMutex(m_hObject);
}

CEvent::CEvent(BOOL bInitiallyOwn, BOOL bManualReset, LPCWSTR lpszName, LPSECURITY_ATTRIBUTES lpsaAttribute)
    : CSyncObject(lpszName)
{
    m_hObject = CreateEventW(lpsaAttribute, bManualReset, bInitiallyOwn, lpszName);
    if (!m_hObject)
        AfxThrowResourceException();
}

BOOL CEvent::SetEvent()
{
    return ::SetEvent(m_hObject);
}

BOOL CEvent::PulseEvent()
{
    return ::PulseEvent(m_hObject);
}

BOOL CEvent::ResetEvent()
{
    return ::ResetEvent(m_hObject);
}

CSingleLock::CSingleLock(CSyncObject* pObject, BOOL bInitialLock) : m_pObject(pObject)
{
    if (!pObject)
        AfxThrowInvalidArgException();
    if (bInitialLock)
        Lock();
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

BOOL CSingleLock::Lock(DWORD dwTimeOut)
{
    if (!m_bAcquired)
        m_bAcquired = m_pObject->Lock(dwTimeOut);
    return m_bAcquired;
}

BOOL CSingleLock::Unlock()
{
    if (m_bAcquired)
        m_bAcquired = !m_pObject->Unlock();
    return !m_bAcquired;
}

CMultiLock::CMultiLock(CSyncObject* ppObjects[], DWORD dwCount, BOOL bInitialLock)
    : m_ppObjectArray(ppObjects), m_dwCount(dwCount)
{
    if (!ppObjects || dwCount == 0 || dwCount > MAXIMUM_WAIT_OBJECTS)
        AfxThrowInvalidArgException();
    for (DWORD i = 0; i < dwCount; ++i)
        if (!ppObjects[i])
            AfxThrowInvalidArgException();
    m_pHandleArray = new HANDLE[dwCount];
    m_bLockedArray = new BOOL[dwCount];
    for (DWORD i = 0; i < dwCount; ++i) {
        m_pHandleArray[i] = ppObjects[i]->m_hObject;
        m_bLockedArray[i] = FALSE;
    }
    if (bInitialLock)
        Lock();
}

CMultiLock::~CMultiLock()
{
    Unlock();
    delete[] m_pHandleArray;
    delete[] m_bLockedArray;
}

DWORD CMultiLock::Lock(DWORD dwTimeOut, BOOL bWaitForAll, DWORD)
{
    DWORD rc = WaitForMultipleObjects(m_dwCount, m_pHandleArray, bWaitForAll, dwTimeOut);
    if (rc < WAIT_OBJECT_0 + m_dwCount || (rc >= WAIT_ABANDONED_0 && rc < WAIT_ABANDONED_0 + m_dwCount)) {
        if (bWaitForAll) {
            for (DWORD i = 0; i < m_dwCount; ++i)
                m_bLockedArray[i] = TRUE;
        } else {
            m_bLockedArray[rc >= WAIT_ABANDONED_0 ? rc - WAIT_ABANDONED_0 : rc] = TRUE;
        }
    }
    return rc;
}

BOOL CMultiLock::Unlock()
{
    for (DWORD i = 0; i < m_dwCount; ++i) {
        if (m_bLockedArray[i])
            m_bLockedArray[i] = !m_ppObjectArray[i]->Unlock();
    }
    return TRUE;
}

BOOL CMultiLock::IsLocked(DWORD dwItem) const
{
    if (dwItem >= m_dwCount)
        AfxThrowInvalidArgException();
    return m_bLockedArray[dwItem];
}
