// The system clock with a switch for tests: real time by default, a fixed
// moment moved only by Advance after SetFixed.
#include "platform/base/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace tqx {
namespace {

struct ClockState {
    std::mutex lock;
    bool fixed = false;
    int64_t fixedWallNs = 0;  // wall time while fixed
    int64_t fixedMonoNs = 0;  // monotonic time while fixed
    int64_t offsetNs = 0;     // added to the real clocks when not fixed
    int64_t lastMonoNs = 0;   // the monotonic clock never goes back across Reset
};

ClockState& State()
{
    static ClockState s;
    return s;
}

int64_t RealWallNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// Time since the machine started, as the Windows tick count counts it (so a
// tick count is never 0 at the start of a program).
int64_t RealMonoNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t MonoLocked(ClockState& s)
{
    int64_t v = s.fixed ? s.fixedMonoNs : RealMonoNs() + s.offsetNs;
    if (v < s.lastMonoNs)
        v = s.lastMonoNs;
    s.lastMonoNs = v;
    return v;
}

}  // namespace

int64_t Clock::UnixNanoseconds()
{
    ClockState& s = State();
    std::lock_guard<std::mutex> g(s.lock);
    return s.fixed ? s.fixedWallNs : RealWallNs() + s.offsetNs;
}

int64_t Clock::MonotonicNanoseconds()
{
    ClockState& s = State();
    std::lock_guard<std::mutex> g(s.lock);
    return MonoLocked(s);
}

void Clock::SetFixed(int64_t unixMs)
{
    ClockState& s = State();
    std::lock_guard<std::mutex> g(s.lock);
    const int64_t mono = MonoLocked(s);
    s.fixed = true;
    s.fixedWallNs = unixMs * 1000000;
    s.fixedMonoNs = mono;
}

void Clock::SetFixedLocal(int year, int month, int day, int hour, int minute, int second)
{
    struct tm t = LocalTmOf(year, month, day, hour, minute, second);
    int64_t unix = 0;
    if (!UnixFromLocalTm(&t, &unix))
        unix = 0;
    SetFixed(unix * 1000);
}

void Clock::Advance(int64_t ms)
{
    if (ms <= 0)
        return;  // time only moves forward
    ClockState& s = State();
    std::lock_guard<std::mutex> g(s.lock);
    const int64_t ns = ms * 1000000;
    if (s.fixed) {
        s.fixedWallNs += ns;
        s.fixedMonoNs += ns;
    } else {
        s.offsetNs += ns;
    }
}

void Clock::Reset()
{
    ClockState& s = State();
    std::lock_guard<std::mutex> g(s.lock);
    MonoLocked(s);
    s.fixed = false;
    s.offsetNs = 0;
}

bool Clock::IsFixed()
{
    ClockState& s = State();
    std::lock_guard<std::mutex> g(s.lock);
    return s.fixed;
}

}  // namespace tqx

DWORD GetTickCount()
{
    return static_cast<DWORD>(tqx::Clock::TickCount64() & 0xFFFFFFFFu);
}

ULONGLONG GetTickCount64()
{
    return tqx::Clock::TickCount64();
}

DWORD timeGetTime()
{
    return GetTickCount();
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count)
{
    if (!count)
        return FALSE;
    // 10 MHz, as current Windows reports: one count is 100 ns.
    count->QuadPart = tqx::Clock::MonotonicNanoseconds() / 100;
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (!frequency)
        return FALSE;
    frequency->QuadPart = 10000000;
    return TRUE;
}

void GetSystemTimeAsFileTime(FILETIME* ft)
{
    if (ft)
        *ft = tqx::Int64ToFileTime(tqx::Clock::FileTimeNow());
}

void GetSystemTime(SYSTEMTIME* st)
{
    if (!st)
        return;
    const FILETIME ft = tqx::Int64ToFileTime(tqx::Clock::FileTimeNow());
    FileTimeToSystemTime(&ft, st);
}

void GetLocalTime(SYSTEMTIME* st)
{
    if (!st)
        return;
    const FILETIME ft = tqx::Int64ToFileTime(tqx::Clock::FileTimeNow());
    FILETIME local;
    if (!FileTimeToLocalFileTime(&ft, &local))
        local = ft;
    FileTimeToSystemTime(&local, st);
}
