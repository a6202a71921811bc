// Modal loops, pilots and queue pumping for headless runs. A modal loop
// dispatches messages until its end condition holds; once the queue is idle
// it hands the window to a pilot registered for it (a test that acts on the
// dialog and ends it) and, with nothing left to do and no other thread
// posting, gives up rather than hang a run that nobody answers.
#include <algorithm>
#include <cstdio>

#include "platform/base/Clock.h"
#include "platform/base/Sync.h"
#include "platform/base/TChar.h"
#include "platform/win/Headless.h"
#include "platform/win/WinInternal.h"

using namespace tqx::win::detail;

namespace {

struct Pilot {
    unsigned serial;
    tqx::win::ModalPilot act;
    tqx::win::ModalMatch match;
};

std::deque<Pilot>& Pilots()
{
    static std::deque<Pilot> p;
    return p;
}

unsigned g_nextPilot = 1;
DWORD g_idleTimeout = 2000;

// The first pilot for HWND, taken out of the queue. The matches run without
// the lock: they may ask the window for its text.
tqx::win::ModalPilot TakePilot(HWND hwnd)
{
    std::vector<Pilot> candidates;
    {
        Lock lock(UserLock());
        candidates.assign(Pilots().begin(), Pilots().end());
    }
    for (auto& c : candidates) {
        if (c.match && !c.match(hwnd))
            continue;
        Lock lock(UserLock());
        auto& all = Pilots();
        auto it = std::find_if(all.begin(), all.end(), [&](const Pilot& p) { return p.serial == c.serial; });
        if (it == all.end())
            continue; // taken by another loop meanwhile
        auto act = std::move(it->act);
        all.erase(it);
        return act;
    }
    return {};
}

ULONGLONG RealMs() { return static_cast<ULONGLONG>(tqx::Clock::MonotonicNanoseconds() / 1000000); }

} // namespace

bool tqx::win::detail::RunModal(HWND hwnd, const std::function<bool()>& done, const std::function<void()>& onIdle,
                                const std::function<bool(MSG&)>& preTranslate)
{
    ThreadQueue& q = CurrentQueue();
    {
        Lock lock(UserLock());
        q.modal.push_back(hwnd);
    }
    bool ok = true;
    bool idleOnce = false;
    ULONGLONG idleSince = 0;
    HWND owner = GetWindow(hwnd, GW_OWNER);
    while (!done()) {
        if (!IsWindow(hwnd)) {
            ok = done();
            break;
        }
        MSG m;
        if (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            idleSince = 0;
            if (m.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(m.wParam));
                ok = false;
                break;
            }
            if (!CallMsgFilterW(&m, MSGF_DIALOGBOX) && !(preTranslate && preTranslate(m))) {
                TranslateMessage(&m);
                DispatchMessageW(&m);
            }
            continue;
        }
        // Idle.
        if (!idleOnce && owner && IsWindow(owner))
            SendMessageW(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(hwnd));
        idleOnce = true;
        if (auto pilot = TakePilot(hwnd)) {
            pilot(hwnd);
            idleSince = 0;
            continue;
        }
        if (onIdle) {
            onIdle();
            idleSince = 0;
            if (done())
                break;
        }
        if (!idleSince)
            idleSince = RealMs();
        if (RealMs() - idleSince >= g_idleTimeout) {
            std::wstring who = tqx::win::DescribeWindow(hwnd);
            std::fprintf(stderr, "modal loop of %s has nothing to do and nobody answers it; giving up\n",
                         Narrow(who.c_str()).c_str());
            ok = false;
            break;
        }
        // With nobody to give up on (a display, where a person answers), the
        // loop sleeps until something comes; otherwise it looks now and then.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, g_idleTimeout == INFINITE ? INFINITE : 20, QS_ALLINPUT);
    }
    {
        Lock lock(UserLock());
        auto it = std::find(q.modal.rbegin(), q.modal.rend(), hwnd);
        if (it != q.modal.rend())
            q.modal.erase(std::next(it).base());
    }
    return ok;
}

bool tqx::win::RunModalLoop(HWND hwnd, const std::function<bool()>& done)
{
    if (!FindOrFail(hwnd))
        return false;
    return RunModal(hwnd, done, {});
}

bool tqx::win::RunModalLoop(HWND hwnd, const std::function<bool()>& done, const std::function<bool(MSG&)>& preTranslate)
{
    if (!FindOrFail(hwnd))
        return false;
    return RunModal(hwnd, done, {}, preTranslate);
}

std::vector<HWND> tqx::win::ModalWindows()
{
    ThreadQueue& q = CurrentQueue();
    Lock lock(UserLock());
    return q.modal;
}

DWORD tqx::win::SetModalIdleTimeout(DWORD ms)
{
    Lock lock(UserLock());
    DWORD old = g_idleTimeout;
    g_idleTimeout = ms;
    return old;
}

void tqx::win::PushModalPilot(ModalPilot pilot, ModalMatch match)
{
    Lock lock(UserLock());
    Pilots().push_back(Pilot{g_nextPilot++, std::move(pilot), std::move(match)});
}

tqx::win::ModalMatch tqx::win::MatchClass(const std::wstring& className)
{
    return [className](HWND hwnd) {
        wchar_t buf[256];
        int n = GetClassNameW(hwnd, buf, 256);
        return n > 0 && _wcsicmp(buf, className.c_str()) == 0;
    };
}

tqx::win::ModalMatch tqx::win::MatchCaption(const std::wstring& caption)
{
    return [caption](HWND hwnd) {
        wchar_t buf[512];
        GetWindowTextW(hwnd, buf, 512);
        return caption == buf;
    };
}

void tqx::win::ClearModalPilots()
{
    Lock lock(UserLock());
    Pilots().clear();
}

size_t tqx::win::PendingModalPilots()
{
    Lock lock(UserLock());
    return Pilots().size();
}

int tqx::win::PumpMessages()
{
    int n = 0;
    MSG m;
    // A window that never validates would repaint for ever; the cap stops that.
    while (n < 100000 && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
        ++n;
    }
    return n;
}

int tqx::win::AdvanceTime(DWORD ms)
{
    tqx::Clock::Advance(ms);
    return PumpMessages();
}
