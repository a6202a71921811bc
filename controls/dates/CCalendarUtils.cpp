#include "controls/dates/CCalendarUtils.h"

#include "platform/base/Locale.h"
#include "platform/base/OleText.h"
#include "platform/com/ComError.h"

namespace {

const char* const kPolishMonth[12] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",      "Czerwiec",
                                      "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
const char* const kPolishShortMonth[12] = {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze",
                                           "Lip", "Sie", "Wrz", "Paź", "Lis", "Gru"};

bool IsMonthIndex(int monthIndex)
{
    return static_cast<unsigned>(monthIndex) < 12u;
}

} // namespace

CCalendarUtils::CCalendarUtils()
{
    // The locale items run in the same order as the names kept here: full
    // day names 1..7, abbreviated day names 1..7, month names 1..12.
    const LCTYPE first[3] = {LOCALE_SDAYNAME1, LOCALE_SABBREVDAYNAME1, LOCALE_SMONTHNAME1};
    const int count[3] = {7, 7, 12};
    int index = 0;
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < count[group]; ++i) {
            char buffer[256] = {};
            if (GetLocaleInfoA(LOCALE_USER_DEFAULT, first[group] + i, buffer, sizeof buffer) > 0)
                m_names[index] = buffer;
            ++index;
        }
    }
}

const CCalendarUtils& CCalendarUtils::GetCalendarUtils()
{
    static const CCalendarUtils instance;
    return instance;
}

const CStringA& CCalendarUtils::GetDayName(int day, int full)
{
    if (static_cast<unsigned>(day) >= 7u)
        _com_issue_error(E_INVALIDARG);
    return GetCalendarUtils().m_names[(full ? 0 : 7) + day];
}

const CStringA& CCalendarUtils::GetMonthName(int monthIndex)
{
    if (!IsMonthIndex(monthIndex))
        _com_issue_error(E_INVALIDARG);
    return GetCalendarUtils().m_names[14 + monthIndex];
}

LONG CCalendarUtils::ConvertPolishMonthNameToNumber(CStringW& name)
{
    name.MakeLower();
    for (int i = 0; i < 12; ++i) {
        CStringW month(kPolishMonth[i]);
        month.MakeLower();
        if (name == month)
            return i + 1;
    }
    return 0;
}

int CCalendarUtils::IsLeapYear(int year)
{
    return tqx::IsLeapYear(year) ? 1 : 0;
}

int CCalendarUtils::GetMonthLength(int year, int monthIndex)
{
    return IsMonthIndex(monthIndex) ? tqx::DaysInMonth(year, monthIndex + 1) : 0;
}

int CCalendarUtils::GetLastDayOfMonth(int year, int month)
{
    return GetMonthLength(year, month - 1);
}

int CCalendarUtils::IsLastDayOfMonth(int year, int month, int day)
{
    return day == GetLastDayOfMonth(year, month) ? 1 : 0;
}

const char* CCalendarUtils::GetPolishMonthName(int monthIndex)
{
    return IsMonthIndex(monthIndex) ? kPolishMonth[monthIndex] : "";
}

const char* CCalendarUtils::GetPolishShortMonthName(int monthIndex)
{
    return IsMonthIndex(monthIndex) ? kPolishShortMonth[monthIndex] : "";
}

DATE CCalendarUtils::GetEasterDate(int year)
{
    // The Gregorian computus (the anonymous algorithm), whose epact
    // corrections already carry the exceptions for 26 and 25 April.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;

    DATE date = 0;
    return tqx::OleDateFromParts(year, month, day, 0, 0, 0, &date) ? date : 0;
}
