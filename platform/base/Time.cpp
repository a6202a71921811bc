// SYSTEMTIME, FILETIME, MS-DOS and OLE date conversions.
#include "platform/base/Time.h"

#include <cmath>
#include <ctime>

#include "platform/base/Clock.h"
#include "platform/base/Locale.h"
#include "platform/base/OleText.h"
#include "platform/base/WinError.h"

namespace {

constexpr int64_t kTicksPerSecond = 10000000LL;
constexpr int64_t kTicksPerDay = 864000000000LL;
// Unix day number of 1601-01-01.
constexpr int64_t kFileTimeEpochUnixDays = -134774;

bool ValidSystemTime(const SYSTEMTIME& st)
{
    return st.wYear >= 1601 && st.wYear <= 30827 && st.wMonth >= 1 && st.wMonth <= 12 && st.wDay >= 1 &&
           st.wDay <= tqx::DaysInMonth(st.wYear, st.wMonth) && st.wHour < 24 && st.wMinute < 60 && st.wSecond < 60 &&
           st.wMilliseconds < 1000;
}

int64_t FloorDiv(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

namespace tqx {

std::wstring FormatSpanParts(const wchar_t* format, int64_t days, int64_t hours, int64_t minutes, int64_t seconds)
{
    auto two = [](int64_t v) {
        std::wstring s = std::to_wstring(v < 0 ? -v : v);
        if (s.size() < 2)
            s.insert(s.begin(), L'0');
        return v < 0 ? L"-" + s : s;
    };
    std::wstring out;
    for (const wchar_t* f = format; *f; ++f) {
        if (*f != L'%' || !f[1]) {
            out.push_back(*f);
            continue;
        }
        ++f;
        switch (*f) {
        case L'D': out += std::to_wstring(days); break;
        case L'H': out += two(hours); break;
        case L'M': out += two(minutes); break;
        case L'S': out += two(seconds); break;
        case L'%': out += L'%'; break;
        default:
            out.push_back(L'%');
            out.push_back(*f);
            break;
        }
    }
    return out;
}

bool LocalTmFromUnix(int64_t t, struct tm* out)
{
    const time_t tt = static_cast<time_t>(t);
    return localtime_r(&tt, out) != nullptr;
}

bool UnixFromLocalTm(struct tm* in, int64_t* out)
{
    const time_t t = mktime(in);
    if (t == static_cast<time_t>(-1) && !(in->tm_year == 69 && in->tm_mon == 11 && in->tm_mday == 31))
        return false;
    *out = static_cast<int64_t>(t);
    return true;
}

}  // namespace tqx

INT SystemTimeToVariantTime(const SYSTEMTIME* st, DATE* out)
{
    if (!st || !out)
        return FALSE;
    // Milliseconds are ignored, as documented.
    return tqx::OleDateFromParts(st->wYear, st->wMonth, st->wDay, st->wHour, st->wMinute, st->wSecond, out) ? TRUE
                                                                                                           : FALSE;
}

INT VariantTimeToSystemTime(DATE date, SYSTEMTIME* out)
{
    tqx::OleDateParts p;
    if (!out || !tqx::OleDateToParts(date, &p))
        return FALSE;
    out->wYear = static_cast<WORD>(p.year);
    out->wMonth = static_cast<WORD>(p.month);
    out->wDay = static_cast<WORD>(p.day);
    out->wDayOfWeek = static_cast<WORD>(p.dayOfWeek - 1);
    out->wHour = static_cast<WORD>(p.hour);
    out->wMinute = static_cast<WORD>(p.minute);
    out->wSecond = static_cast<WORD>(p.second);
    out->wMilliseconds = 0;
    return TRUE;
}

INT DosDateTimeToVariantTime(USHORT dosDate, USHORT dosTime, DATE* out)
{
    if (!out)
        return FALSE;
    const int day = dosDate & 0x1F;
    const int month = (dosDate >> 5) & 0x0F;
    const int year = 1980 + (dosDate >> 9);
    const int second = (dosTime & 0x1F) * 2;
    const int minute = (dosTime >> 5) & 0x3F;
    const int hour = dosTime >> 11;
    return tqx::OleDateFromParts(year, month, day, hour, minute, second, out) ? TRUE : FALSE;
}

INT VariantTimeToDosDateTime(DATE date, USHORT* dosDate, USHORT* dosTime)
{
    tqx::OleDateParts p;
    if (!dosDate || !dosTime || !tqx::OleDateToParts(date, &p) || p.year < 1980 || p.year > 2107)
        return FALSE;
    *dosDate = static_cast<USHORT>(((p.year - 1980) << 9) | (p.month << 5) | p.day);
    *dosTime = static_cast<USHORT>((p.hour << 11) | (p.minute << 5) | (p.second / 2));
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* ft, SYSTEMTIME* out)
{
    if (!ft || !out) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t ticks = tqx::FileTimeToInt64(*ft);
    if (ticks < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    int y, m, d;
    tqx::CivilFromDays(days + kFileTimeEpochUnixDays, y, m, d);
    out->wYear = static_cast<WORD>(y);
    out->wMonth = static_cast<WORD>(m);
    out->wDay = static_cast<WORD>(d);
    // 1601-01-01 was a Monday.
    out->wDayOfWeek = static_cast<WORD>((days + 1) % 7);
    out->wHour = static_cast<WORD>(rest / (3600 * kTicksPerSecond));
    rest %= 3600 * kTicksPerSecond;
    out->wMinute = static_cast<WORD>(rest / (60 * kTicksPerSecond));
    rest %= 60 * kTicksPerSecond;
    out->wSecond = static_cast<WORD>(rest / kTicksPerSecond);
    rest %= kTicksPerSecond;
    out->wMilliseconds = static_cast<WORD>(rest / 10000);
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* st, FILETIME* out)
{
    if (!st || !out || !ValidSystemTime(*st)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t days = tqx::DaysFromCivil(st->wYear, st->wMonth, st->wDay) - kFileTimeEpochUnixDays;
    const int64_t ticks = days * kTicksPerDay +
                          (st->wHour * 3600LL + st->wMinute * 60LL + st->wSecond) * kTicksPerSecond +
                          st->wMilliseconds * 10000LL;
    *out = tqx::Int64ToFileTime(ticks);
    return TRUE;
}

// The offset of the process's time zone is taken for the moment converted,
// so a summer date gets summer time whatever the date of the call.
BOOL FileTimeToLocalFileTime(const FILETIME* ft, FILETIME* out)
{
    if (!ft || !out) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t ticks = tqx::FileTimeToInt64(*ft);
    const int64_t unix = FloorDiv(ticks - tqx::kFileTimeUnixEpoch, kTicksPerSecond);
    struct tm t;
    if (!tqx::LocalTmFromUnix(unix, &t)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *out = tqx::Int64ToFileTime(ticks + static_cast<int64_t>(t.tm_gmtoff) * kTicksPerSecond);
    return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* ft, FILETIME* out)
{
    if (!ft || !out) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t ticks = tqx::FileTimeToInt64(*ft);
    const int64_t localSeconds = FloorDiv(ticks - tqx::kFileTimeUnixEpoch, kTicksPerSecond);
    const int64_t sub = ticks - tqx::kFileTimeUnixEpoch - localSeconds * kTicksPerSecond;
    // Read the local wall time as such and let the C library find its offset.
    const int64_t days = FloorDiv(localSeconds, 86400);
    const int64_t secs = localSeconds - days * 86400;
    int y, m, d;
    tqx::CivilFromDays(days, y, m, d);
    struct tm t = tqx::LocalTmOf(y, m, d, static_cast<int>(secs / 3600), static_cast<int>((secs / 60) % 60),
                                 static_cast<int>(secs % 60));
    int64_t unix;
    if (!tqx::UnixFromLocalTm(&t, &unix)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *out = tqx::Int64ToFileTime(tqx::kFileTimeUnixEpoch + unix * kTicksPerSecond + sub);
    return TRUE;
}

LONG CompareFileTime(const FILETIME* a, const FILETIME* b)
{
    if (!a || !b)
        return a == b ? 0 : (a ? 1 : -1);  // a missing time sorts first
    const uint64_t x = static_cast<uint64_t>(tqx::FileTimeToInt64(*a));
    const uint64_t y = static_cast<uint64_t>(tqx::FileTimeToInt64(*b));
    return x < y ? -1 : (x > y ? 1 : 0);
}

// ---------------------------------------------------------------------------
// CTime

namespace {

time_t TimeFromParts(int year, int month, int day, int hour, int minute, int second, int nDST)
{
    if (year < 1900 || year > 3000 || month < 1 || month > 12 || day < 1 || day > tqx::DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return static_cast<time_t>(-1);
    struct tm t = tqx::LocalTmOf(year, month, day, hour, minute, second, nDST < 0 ? -1 : (nDST > 0 ? 1 : 0));
    int64_t v;
    if (!tqx::UnixFromLocalTm(&t, &v))
        return static_cast<time_t>(-1);
    return static_cast<time_t>(v);
}

tqx::OleDateParts PartsOfTm(const struct tm& t)
{
    tqx::OleDateParts p;
    p.year = t.tm_year + 1900;
    p.month = t.tm_mon + 1;
    p.day = t.tm_mday;
    p.hour = t.tm_hour;
    p.minute = t.tm_min;
    p.second = t.tm_sec;
    p.dayOfWeek = t.tm_wday + 1;
    p.dayOfYear = t.tm_yday + 1;
    return p;
}

}  // namespace

CTime CTime::GetCurrentTime()
{
    return CTime(static_cast<time_t>(tqx::Clock::UnixSeconds()));
}

bool CTime::IsValidFILETIME(const FILETIME& ft)
{
    FILETIME local;
    SYSTEMTIME st;
    return FileTimeToLocalFileTime(&ft, &local) && FileTimeToSystemTime(&local, &st) && st.wYear >= 1900 &&
           st.wYear <= 3000;
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int nDST)
    : m_time(TimeFromParts(year, month, day, hour, minute, second, nDST))
{
}

CTime::CTime(WORD dosDate, WORD dosTime, int nDST)
    : m_time(TimeFromParts(1980 + (dosDate >> 9), (dosDate >> 5) & 0x0F, dosDate & 0x1F, dosTime >> 11,
                           (dosTime >> 5) & 0x3F, (dosTime & 0x1F) * 2, nDST))
{
}

CTime::CTime(const SYSTEMTIME& st, int nDST)
    : m_time(TimeFromParts(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST))
{
}

CTime::CTime(const FILETIME& ft, int nDST) : m_time(static_cast<time_t>(-1))
{
    FILETIME local;
    SYSTEMTIME st;
    if (FileTimeToLocalFileTime(&ft, &local) && FileTimeToSystemTime(&local, &st))
        m_time = TimeFromParts(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST);
}

struct tm* CTime::GetLocalTm(struct tm* out) const
{
    if (!out)
        return nullptr;
    return tqx::LocalTmFromUnix(m_time, out) ? out : nullptr;
}

struct tm* CTime::GetGmtTm(struct tm* out) const
{
    if (!out)
        return nullptr;
    const time_t t = m_time;
    return gmtime_r(&t, out);
}

bool CTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    struct tm t;
    if (!GetLocalTm(&t))
        return false;
    st.wYear = static_cast<WORD>(t.tm_year + 1900);
    st.wMonth = static_cast<WORD>(t.tm_mon + 1);
    st.wDay = static_cast<WORD>(t.tm_mday);
    st.wDayOfWeek = static_cast<WORD>(t.tm_wday);
    st.wHour = static_cast<WORD>(t.tm_hour);
    st.wMinute = static_cast<WORD>(t.tm_min);
    st.wSecond = static_cast<WORD>(t.tm_sec);
    st.wMilliseconds = 0;
    return true;
}

int CTime::GetYear() const
{
    struct tm t;
    return GetLocalTm(&t) ? t.tm_year + 1900 : -1;
}

int CTime::GetMonth() const
{
    struct tm t;
    return GetLocalTm(&t) ? t.tm_mon + 1 : -1;
}

int CTime::GetDay() const
{
    struct tm t;
    return GetLocalTm(&t) ? t.tm_mday : -1;
}

int CTime::GetHour() const
{
    struct tm t;
    return GetLocalTm(&t) ? t.tm_hour : -1;
}

int CTime::GetMinute() const
{
    struct tm t;
    return GetLocalTm(&t) ? t.tm_min : -1;
}

int CTime::GetSecond() const
{
    struct tm t;
    return GetLocalTm(&t) ? t.tm_sec : -1;
}

int CTime::GetDayOfWeek() const
{
    struct tm t;
    return GetLocalTm(&t) ? t.tm_wday + 1 : -1;
}

CTime CTime::operator+(const CTimeSpan& span) const
{
    return CTime(m_time + span.GetTimeSpan());
}

CTime CTime::operator-(const CTimeSpan& span) const
{
    return CTime(m_time - span.GetTimeSpan());
}

CTime& CTime::operator+=(const CTimeSpan& span)
{
    m_time += span.GetTimeSpan();
    return *this;
}

CTime& CTime::operator-=(const CTimeSpan& span)
{
    m_time -= span.GetTimeSpan();
    return *this;
}

CTimeSpan CTime::operator-(const CTime& other) const
{
    return CTimeSpan(m_time - other.m_time);
}

CString CTime::Format(LPCWSTR format) const
{
    struct tm t;
    if (!format || !GetLocalTm(&t))
        return CString();
    return CString(tqx::FormatDateParts(format, PartsOfTm(t), LOCALE_USER_DEFAULT));
}

CString CTime::FormatGmt(LPCWSTR format) const
{
    struct tm t;
    if (!format || !GetGmtTm(&t))
        return CString();
    return CString(tqx::FormatDateParts(format, PartsOfTm(t), LOCALE_USER_DEFAULT));
}

CString CTimeSpan::Format(LPCWSTR format) const
{
    if (!format)
        return CString();
    return CString(tqx::FormatSpanParts(format, GetDays(), GetHours(), GetMinutes(), GetSeconds()));
}
