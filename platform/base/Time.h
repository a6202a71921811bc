// Windows time records (SYSTEMTIME, FILETIME), the conversions between them
// and OLE dates, and the MFC-style CTime/CTimeSpan over a 64-bit time_t
// (__time64_t is time_t here).
//
// FILETIME counts 100-nanosecond intervals since 1601-01-01 UTC. Local file
// times follow the time zone of the process (TZ), including its daylight
// saving rules for the moment converted.
#pragma once

#include <string>

#include <ctime>

#include "platform/base/CString.h"
#include "platform/base/OleTypes.h"
#include "platform/base/WinTypes.h"

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;  // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
typedef SYSTEMTIME* LPSYSTEMTIME;
typedef SYSTEMTIME* PSYSTEMTIME;

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
typedef FILETIME* LPFILETIME;
typedef FILETIME* PFILETIME;

// OLE date <-> SYSTEMTIME. The date must lie in 100-01-01 .. 9999-12-31;
// milliseconds are ignored on the way in, and the time is rounded to the
// nearest second on the way out (wMilliseconds is 0).
PLATFORM_API INT SystemTimeToVariantTime(const SYSTEMTIME* st, DATE* out);
PLATFORM_API INT VariantTimeToSystemTime(DATE date, SYSTEMTIME* out);

// MS-DOS date and time words (FAT): date = (year-1980)<<9 | month<<5 | day,
// time = hour<<11 | minute<<5 | seconds/2.
PLATFORM_API INT DosDateTimeToVariantTime(USHORT dosDate, USHORT dosTime, DATE* out);
PLATFORM_API INT VariantTimeToDosDateTime(DATE date, USHORT* dosDate, USHORT* dosTime);

PLATFORM_API BOOL FileTimeToSystemTime(const FILETIME* ft, SYSTEMTIME* out);
PLATFORM_API BOOL SystemTimeToFileTime(const SYSTEMTIME* st, FILETIME* out);
PLATFORM_API BOOL FileTimeToLocalFileTime(const FILETIME* ft, FILETIME* out);
PLATFORM_API BOOL LocalFileTimeToFileTime(const FILETIME* ft, FILETIME* out);
PLATFORM_API LONG CompareFileTime(const FILETIME* a, const FILETIME* b);

namespace tqx {

// The span formats of CTimeSpan and COleDateTimeSpan: %D days, %H hours,
// %M minutes, %S seconds (two digits each), %% a percent sign; anything else
// is copied.
PLATFORM_API std::wstring FormatSpanParts(const wchar_t* format, int64_t days, int64_t hours, int64_t minutes,
                                          int64_t seconds);

// 100-ns ticks between 1601-01-01 and 1970-01-01.
constexpr int64_t kFileTimeUnixEpoch = 116444736000000000LL;

inline int64_t FileTimeToInt64(const FILETIME& ft)
{
    return static_cast<int64_t>((static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

inline FILETIME Int64ToFileTime(int64_t v)
{
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(static_cast<uint64_t>(v) & 0xFFFFFFFFu);
    ft.dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(v) >> 32);
    return ft;
}

// Local time of the process's time zone for a UTC time_t, and back.
// Return false when the C library cannot represent the moment.
PLATFORM_API bool LocalTmFromUnix(int64_t t, struct tm* out);
PLATFORM_API bool UnixFromLocalTm(struct tm* in, int64_t* out);

// The struct tm of a local calendar time (month 1-12) for UnixFromLocalTm.
// ISDST as in struct tm: -1 lets the time zone decide.
inline struct tm LocalTmOf(int year, int month, int day, int hour, int minute, int second, int isDst = -1)
{
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = isDst;
    return t;
}

}  // namespace tqx

class CTimeSpan;

// Seconds since 1970-01-01 UTC, shown in local time. Parts that are no time
// (or a year outside 1900..3000, the range MFC accepts) give the C library's
// error value -1 instead of an assertion.
class PLATFORM_API CTime {
public:
    static CTime GetCurrentTime();
    static bool IsValidFILETIME(const FILETIME& ft);

    CTime() : m_time(0) {}
    CTime(time_t t) : m_time(t) {}
    // nDST: 0 standard time, > 0 summer time, < 0 decided by the time zone.
    CTime(int year, int month, int day, int hour, int minute, int second, int nDST = -1);
    CTime(WORD dosDate, WORD dosTime, int nDST = -1);
    CTime(const SYSTEMTIME& st, int nDST = -1);
    CTime(const FILETIME& ft, int nDST = -1);

    CTime& operator=(time_t t)
    {
        m_time = t;
        return *this;
    }
    time_t GetTime() const { return m_time; }

    struct tm* GetLocalTm(struct tm* out) const;
    struct tm* GetGmtTm(struct tm* out) const;
    bool GetAsSystemTime(SYSTEMTIME& st) const;

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday

    CTime operator+(const CTimeSpan& span) const;
    CTime operator-(const CTimeSpan& span) const;
    CTime& operator+=(const CTimeSpan& span);
    CTime& operator-=(const CTimeSpan& span);
    CTimeSpan operator-(const CTime& other) const;

    bool operator==(const CTime& o) const { return m_time == o.m_time; }
    bool operator!=(const CTime& o) const { return m_time != o.m_time; }
    bool operator<(const CTime& o) const { return m_time < o.m_time; }
    bool operator>(const CTime& o) const { return m_time > o.m_time; }
    bool operator<=(const CTime& o) const { return m_time <= o.m_time; }
    bool operator>=(const CTime& o) const { return m_time >= o.m_time; }

    // strftime patterns with the locale's names (see tqx::FormatDateParts).
    CString Format(LPCWSTR format) const;
    CString FormatGmt(LPCWSTR format) const;

private:
    time_t m_time;
};

class PLATFORM_API CTimeSpan {
public:
    CTimeSpan() : m_timeSpan(0) {}
    CTimeSpan(time_t seconds) : m_timeSpan(seconds) {}
    CTimeSpan(LONG days, int hours, int minutes, int seconds)
        : m_timeSpan(((static_cast<time_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds)
    {
    }

    time_t GetTimeSpan() const { return m_timeSpan; }
    LONGLONG GetDays() const { return m_timeSpan / 86400; }
    LONGLONG GetTotalHours() const { return m_timeSpan / 3600; }
    LONG GetHours() const { return static_cast<LONG>(GetTotalHours() % 24); }
    LONGLONG GetTotalMinutes() const { return m_timeSpan / 60; }
    LONG GetMinutes() const { return static_cast<LONG>(GetTotalMinutes() % 60); }
    LONGLONG GetTotalSeconds() const { return m_timeSpan; }
    LONG GetSeconds() const { return static_cast<LONG>(m_timeSpan % 60); }

    CTimeSpan operator+(const CTimeSpan& o) const { return CTimeSpan(m_timeSpan + o.m_timeSpan); }
    CTimeSpan operator-(const CTimeSpan& o) const { return CTimeSpan(m_timeSpan - o.m_timeSpan); }
    CTimeSpan& operator+=(const CTimeSpan& o)
    {
        m_timeSpan += o.m_timeSpan;
        return *this;
    }
    CTimeSpan& operator-=(const CTimeSpan& o)
    {
        m_timeSpan -= o.m_timeSpan;
        return *this;
    }
    bool operator==(const CTimeSpan& o) const { return m_timeSpan == o.m_timeSpan; }
    bool operator!=(const CTimeSpan& o) const { return m_timeSpan != o.m_timeSpan; }
    bool operator<(const CTimeSpan& o) const { return m_timeSpan < o.m_timeSpan; }
    bool operator>(const CTimeSpan& o) const { return m_timeSpan > o.m_timeSpan; }
    bool operator<=(const CTimeSpan& o) const { return m_timeSpan <= o.m_timeSpan; }
    bool operator>=(const CTimeSpan& o) const { return m_timeSpan >= o.m_timeSpan; }

    // %D days, %H %M %S the hours, minutes and seconds of the last day, %%.
    CString Format(LPCWSTR format) const;

private:
    time_t m_timeSpan;
};
