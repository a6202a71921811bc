// Date arithmetic of the formula functions; see the header. Dates are split
// and rebuilt through the platform's OLE date parts, and moved by
// the control library's CTavOleDateTime.
#include "declarations/formula/FormulaDates.h"

#include <cmath>

#include "controls/base/SqlOk.h"
#include "controls/dates/CCalendarUtils.h"
#include "controls/dates/CTavOleDateTime.h"
#include "controls/tools/DateHelpers.h"
#include "platform/base/OleText.h"

namespace durozoriri {

bool SplitDate(DATE date, int& year, int& month, int& day)
{
    tqx::OleDateParts parts;
    if (!tqx::OleDateToParts(date, &parts))
        return false;
    year = parts.year;
    month = parts.month;
    day = parts.day;
    return true;
}

bool IsValidDate(DATE date)
{
    int y, m, d;
    return SplitDate(date, y, m, d);
}

DATE MakeDate(int year, int month, int day)
{
    DATE d = 0;
    return tqx::OleDateFromParts(year, month, day, 0, 0, 0, &d) ? d : NAN;
}

namespace {

// The moved date, when it is still one; otherwise the date stays as it was.
bool TakeResult(const CTavOleDateTime& moved, DATE& date)
{
    if (moved.GetStatus() != COleDateTime::valid || !IsValidDate(moved.m_dt))
        return false;
    date = moved.m_dt;
    return true;
}

} // namespace

bool DateAddYears(DATE& date, int n)
{
    if (n == 0 || !IsValidDate(date))
        return false;
    CTavOleDateTime dt(date);
    dt.AddYears(n);
    return TakeResult(dt, date);
}

bool DateAddMonths(DATE& date, int n)
{
    if (n == 0 || !IsValidDate(date))
        return false;
    CTavOleDateTime dt(date);
    dt.AddMonths(n);
    return TakeResult(dt, date);
}

bool DateAddDays(DATE& date, int n)
{
    if (n == 0 || !IsValidDate(date))
        return false;
    CTavOleDateTime dt(date);
    dt.AddDays(n);
    return TakeResult(dt, date);
}

bool DateAddWeeks(DATE& date, int n)
{
    if (n == 0 || !IsValidDate(date))
        return false;
    CTavOleDateTime dt(date);
    dt.AddWeeks(n);
    return TakeResult(dt, date);
}

LONG DateDifference(int unit, DATE d1, DATE d2)
{
    if (unit == TDD_WEEKS)
        return ::TavDateDiff(TAV_DATE_DIFF_DAYS, d1, d2) / 7;
    return ::TavDateDiff(unit, d1, d2);
}

CString SqlOkDate(DATE date)
{
    if (!IsValidDate(date))
        return CString();
    return ::SqlOkDateW(date);
}

} // namespace durozoriri
