// COleDateTime and COleDateTimeSpan over the OLE date arithmetic and text
// rules of OleText.
#include "platform/base/OleDateTime.h"

#include <cmath>

#include "platform/base/Clock.h"
#include "platform/base/Locale.h"

namespace {

const wchar_t kInvalidDateTime[] = L"Invalid DateTime";
const wchar_t kInvalidDateTimeSpan[] = L"Invalid DateTimeSpan";
constexpr double kHalfSecond = 0.5 / 86400.0;

bool DateFromLocalUnix(int64_t t, DATE& out)
{
    struct tm lt;
    if (!tqx::LocalTmFromUnix(t, &lt))
        return false;
    return tqx::OleDateFromParts(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec, &out);
}

}  // namespace

// ---------------------------------------------------------------------------
// COleDateTime

COleDateTime COleDateTime::GetCurrentTime()
{
    COleDateTime dt;
    if (!DateFromLocalUnix(tqx::Clock::UnixSeconds(), dt.m_dt))
        dt.m_status = invalid;
    return dt;
}

COleDateTime COleDateTime::GetCurrentDate()
{
    COleDateTime dt = GetCurrentTime();
    if (dt.m_status == valid)
        dt.m_dt = std::floor(dt.m_dt);  // today is never before 1899
    return dt;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) : m_dt(0), m_status(valid)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime::COleDateTime(WORD dosDate, WORD dosTime) : m_dt(0), m_status(valid)
{
    DATE d;
    if (DosDateTimeToVariantTime(dosDate, dosTime, &d))
        m_dt = d;
    else
        m_status = invalid;
}

COleDateTime::COleDateTime(const SYSTEMTIME& st) : m_dt(0), m_status(valid)
{
    *this = st;
}

COleDateTime::COleDateTime(const FILETIME& ft) : m_dt(0), m_status(valid)
{
    *this = ft;
}

COleDateTime::COleDateTime(time_t t) : m_dt(0), m_status(valid)
{
    *this = t;
}

COleDateTime& COleDateTime::operator=(DATE dt)
{
    m_dt = dt;
    m_status = valid;
    return *this;
}

COleDateTime& COleDateTime::operator=(time_t t)
{
    DATE d;
    if (DateFromLocalUnix(static_cast<int64_t>(t), d)) {
        m_dt = d;
        m_status = valid;
    } else {
        m_status = invalid;
    }
    return *this;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& st)
{
    DATE d;
    if (SystemTimeToVariantTime(&st, &d)) {
        m_dt = d;
        m_status = valid;
    } else {
        m_status = invalid;
    }
    return *this;
}

COleDateTime& COleDateTime::operator=(const FILETIME& ft)
{
    FILETIME local;
    SYSTEMTIME st;
    if (FileTimeToLocalFileTime(&ft, &local) && FileTimeToSystemTime(&local, &st))
        *this = st;
    else
        m_status = invalid;
    return *this;
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    DATE d;
    if (tqx::OleDateFromParts(year, month, day, hour, minute, second, &d)) {
        m_dt = d;
        m_status = valid;
    } else {
        m_status = invalid;
    }
    return m_status;
}

bool COleDateTime::Parts(tqx::OleDateParts& p) const
{
    return m_status == valid && tqx::OleDateToParts(m_dt, &p);
}

int COleDateTime::GetYear() const
{
    tqx::OleDateParts p;
    return Parts(p) ? p.year : -1;
}

int COleDateTime::GetMonth() const
{
    tqx::OleDateParts p;
    return Parts(p) ? p.month : -1;
}

int COleDateTime::GetDay() const
{
    tqx::OleDateParts p;
    return Parts(p) ? p.day : -1;
}

int COleDateTime::GetHour() const
{
    tqx::OleDateParts p;
    return Parts(p) ? p.hour : -1;
}

int COleDateTime::GetMinute() const
{
    tqx::OleDateParts p;
    return Parts(p) ? p.minute : -1;
}

int COleDateTime::GetSecond() const
{
    tqx::OleDateParts p;
    return Parts(p) ? p.second : -1;
}

int COleDateTime::GetDayOfWeek() const
{
    tqx::OleDateParts p;
    return Parts(p) ? p.dayOfWeek : -1;
}

int COleDateTime::GetDayOfYear() const
{
    tqx::OleDateParts p;
    return Parts(p) ? p.dayOfYear : -1;
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    return m_status == valid && VariantTimeToSystemTime(m_dt, &st);
}

bool COleDateTime::GetAsTime64(time_t& t) const
{
    tqx::OleDateParts p;
    if (!Parts(p))
        return false;
    struct tm lt = tqx::LocalTmOf(p.year, p.month, p.day, p.hour, p.minute, p.second);
    int64_t v;
    if (!tqx::UnixFromLocalTm(&lt, &v))
        return false;
    t = static_cast<time_t>(v);
    return true;
}

bool COleDateTime::operator==(const COleDateTime& other) const
{
    // Two invalid values are never equal; two null values always are.
    if (m_status != other.m_status)
        return false;
    if (m_status == null)
        return true;
    return m_status == valid && m_dt == other.m_dt;
}

bool COleDateTime::operator<(const COleDateTime& other) const
{
    return tqx::OleDateToLinear(m_dt) < tqx::OleDateToLinear(other.m_dt);
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    COleDateTime result;
    if (m_status == null || span.m_status == COleDateTimeSpan::null) {
        result.m_status = null;
        return result;
    }
    if (m_status != valid || span.m_status != COleDateTimeSpan::valid) {
        result.m_status = invalid;
        return result;
    }
    const DATE d = tqx::OleDateFromLinear(tqx::OleDateToLinear(m_dt) + span.m_span);
    if (tqx::IsValidOleDate(d))
        result.m_dt = d;
    else
        result.m_status = invalid;
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    return *this + (-span);
}

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& span)
{
    *this = *this + span;
    return *this;
}

COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& span)
{
    *this = *this - span;
    return *this;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const
{
    COleDateTimeSpan span;
    if (m_status == null || other.m_status == null) {
        span.m_status = COleDateTimeSpan::null;
        return span;
    }
    if (m_status != valid || other.m_status != valid) {
        span.m_status = COleDateTimeSpan::invalid;
        return span;
    }
    span.m_span = tqx::OleDateToLinear(m_dt) - tqx::OleDateToLinear(other.m_dt);
    return span;
}

CString COleDateTime::Format(DWORD flags, LCID lcid) const
{
    if (m_status == null)
        return CString();
    if (m_status != valid)
        return CString(kInvalidDateTime);
    std::wstring text;
    if (FAILED(OleDateToText(m_dt, lcid, flags, text)))
        return CString(kInvalidDateTime);
    return CString(text);
}

CString COleDateTime::Format(LPCWSTR format) const
{
    if (m_status == null || !format)
        return CString();
    tqx::OleDateParts p;
    if (!Parts(p))
        return CString(kInvalidDateTime);
    return CString(tqx::FormatDateParts(format, p, LOCALE_USER_DEFAULT));
}

CStringA COleDateTime::Format(LPCSTR format) const
{
    if (!format)
        return CStringA();
    const CString wide(format);
    return CStringA(Format(wide.GetString()));
}

bool COleDateTime::ParseDateTime(LPCWSTR text, DWORD flags, LCID lcid)
{
    DATE d;
    if (SUCCEEDED(OleTextToDate(text ? text : L"", lcid, flags, &d))) {
        m_dt = d;
        m_status = valid;
        return true;
    }
    m_dt = 0;
    m_status = invalid;
    return false;
}

bool COleDateTime::ParseDateTime(LPCSTR text, DWORD flags, LCID lcid)
{
    const CString wide(text ? text : "");
    return ParseDateTime(wide.GetString(), flags, lcid);
}

// ---------------------------------------------------------------------------
// COleDateTimeSpan

void COleDateTimeSpan::SetDateTimeSpan(LONG days, int hours, int minutes, int seconds)
{
    m_span = days + hours / 24.0 + minutes / 1440.0 + seconds / 86400.0;
    m_status = valid;
}

double COleDateTimeSpan::GetTotalDays() const
{
    return std::trunc(m_span + (m_span < 0 ? -kHalfSecond : kHalfSecond));
}

double COleDateTimeSpan::GetTotalHours() const
{
    return std::trunc((m_span + (m_span < 0 ? -kHalfSecond : kHalfSecond)) * 24.0);
}

double COleDateTimeSpan::GetTotalMinutes() const
{
    return std::trunc((m_span + (m_span < 0 ? -kHalfSecond : kHalfSecond)) * 1440.0);
}

double COleDateTimeSpan::GetTotalSeconds() const
{
    return std::trunc((m_span + (m_span < 0 ? -kHalfSecond : kHalfSecond)) * 86400.0);
}

LONG COleDateTimeSpan::GetDays() const
{
    return static_cast<LONG>(GetTotalDays());
}

LONG COleDateTimeSpan::GetHours() const
{
    return static_cast<LONG>(static_cast<int64_t>(GetTotalHours()) % 24);
}

LONG COleDateTimeSpan::GetMinutes() const
{
    return static_cast<LONG>(static_cast<int64_t>(GetTotalMinutes()) % 60);
}

LONG COleDateTimeSpan::GetSeconds() const
{
    return static_cast<LONG>(static_cast<int64_t>(GetTotalSeconds()) % 60);
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const
{
    COleDateTimeSpan r;
    if (m_status == null || other.m_status == null)
        r.m_status = null;
    else if (m_status != valid || other.m_status != valid)
        r.m_status = invalid;
    else
        r.m_span = m_span + other.m_span;
    return r;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const
{
    return *this + (-other);
}

COleDateTimeSpan& COleDateTimeSpan::operator+=(const COleDateTimeSpan& other)
{
    *this = *this + other;
    return *this;
}

COleDateTimeSpan& COleDateTimeSpan::operator-=(const COleDateTimeSpan& other)
{
    *this = *this - other;
    return *this;
}

COleDateTimeSpan COleDateTimeSpan::operator-() const
{
    COleDateTimeSpan r(*this);
    r.m_span = -m_span;
    return r;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const
{
    return m_status == other.m_status && m_span == other.m_span;
}

CString COleDateTimeSpan::Format(LPCWSTR format) const
{
    if (m_status == null || !format)
        return CString();
    if (m_status != valid)
        return CString(kInvalidDateTimeSpan);
    return CString(tqx::FormatSpanParts(format, GetDays(), GetHours(), GetMinutes(), GetSeconds()));
}
