#include "documentlists/promotions/PromocjaKalendarz.h"

#include <algorithm>

#include "controls/dates/CCalendarUtils.h"
#include "documentlists/holidays/Swieta.h"
#include "platform/base/Locale.h"

namespace PromocjaKalendarz {

COleDateTime DateOnly(const COleDateTime& date)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

COleDateTime AddDays(const COleDateTime& date, LONG days)
{
    return date + COleDateTimeSpan(days, 0, 0, 0);
}

COleDateTime MonthDay(int year, int month, int day)
{
    const int last = CCalendarUtils::GetLastDayOfMonth(year, month);
    return COleDateTime(year, month, std::clamp(day, 1, std::max(last, 1)), 0, 0, 0);
}

int WeekdayIndex(const COleDateTime& date)
{
    return (date.GetDayOfWeek() + 5) % 7;
}

bool MatchesDayKind(const COleDateTime& date, LONG kind)
{
    const int weekday = WeekdayIndex(date);
    switch (kind) {
    case 0:
        return true;
    case 1:
        return weekday < 5 && !CzySwieto(date);
    case 2:
        return weekday >= 5 || CzySwieto(date);
    default:
        // 3 Monday .. 9 Sunday.
        return kind >= 3 && kind <= 9 && weekday == kind - 3;
    }
}

COleDateTime OccurrenceInMonth(int year, int month, LONG ordinal, LONG kind)
{
    const int last = CCalendarUtils::GetLastDayOfMonth(year, month);
    if (ordinal == 4) {
        for (int day = last; day >= 1; --day) {
            const COleDateTime date(year, month, day, 0, 0, 0);
            if (MatchesDayKind(date, kind))
                return date;
        }
        return MonthDay(year, month, last);
    }
    // The search stays inside the month, so a kind that never matches, or an
    // ordinal beyond the month, ends at the last match or the last day.
    const LONG wanted = std::max<LONG>(ordinal, 0) + 1;
    LONG found = 0;
    COleDateTime match = MonthDay(year, month, last);
    for (int day = 1; day <= last; ++day) {
        const COleDateTime date(year, month, day, 0, 0, 0);
        if (MatchesDayKind(date, kind)) {
            match = date;
            if (++found == wanted)
                break;
        }
    }
    return match;
}

bool FewForm(LONG n)
{
    const LONG ones = n % 10;
    const LONG tens = n % 100;
    return ones >= 2 && ones <= 4 && !(tens >= 10 && tens <= 20);
}

const wchar_t* OrdinalWord(LONG ordinal, LONG dayKind)
{
    static const wchar_t* const kFeminine[] = {L"pierwszą", L"drugą", L"trzecią", L"czwartą", L"ostatnią"};
    static const wchar_t* const kMasculine[] = {L"pierwszy", L"drugi", L"trzeci", L"czwarty", L"ostatni"};
    if (ordinal < 0 || ordinal > 4)
        return L"";
    // Środa, sobota and niedziela are feminine.
    const bool feminine = dayKind == 5 || dayKind == 8 || dayKind == 9;
    return feminine ? kFeminine[ordinal] : kMasculine[ordinal];
}

const wchar_t* DayKindWord(LONG dayKind)
{
    static const wchar_t* const kWords[] = {L"dzień",   L"dzień roboczy", L"dzień wolny", L"poniedziałek", L"wtorek",
                                            L"środę",   L"czwartek",      L"piątek",      L"sobotę",       L"niedzielę"};
    return dayKind >= 0 && dayKind <= 9 ? kWords[dayKind] : L"";
}

namespace {

// The descriptions are Polish whatever the user's locale.
const tqx::LocaleData& Polish()
{
    return tqx::LocaleDataOrDefault(LOCALE_POLISH);
}

} // namespace

const wchar_t* MonthGenitive(LONG month)
{
    return month >= 1 && month <= 12 ? Polish().genitiveMonthNames[month - 1] : L"";
}

const wchar_t* MonthNominative(LONG month)
{
    return month >= 1 && month <= 12 ? Polish().monthNames[month - 1] : L"";
}

} // namespace PromocjaKalendarz
