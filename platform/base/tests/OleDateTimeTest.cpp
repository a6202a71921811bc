// COleDateTime and COleDateTimeSpan: the 1899-12-30 base, negative dates,
// status rules, arithmetic across day 0, strftime and locale formatting, and
// parsing under the Polish locale.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Clock.h"
#include "platform/base/Locale.h"
#include "platform/base/OleDateTime.h"

namespace {

class OleDateTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("TZ", "Europe/Warsaw", 1);
        tzset();
        tqx::SetDefaultLocale(0x0415);
        tqx::Clock::SetFixedLocal(2026, 12, 17, 10, 30, 0);
    }
    void TearDown() override { tqx::Clock::Reset(); }

    static COleDateTime Null()
    {
        COleDateTime d;
        d.SetStatus(COleDateTime::null);
        return d;
    }
    static COleDateTime Invalid()
    {
        COleDateTime d;
        d.SetStatus(COleDateTime::invalid);
        return d;
    }
};

TEST_F(OleDateTimeTest, ConstructionFromParts)
{
    const struct {
        int y, m, d, h, mi, s;
        COleDateTime::DateTimeStatus status;
        DATE dt;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0, COleDateTime::valid, 0.0},
        {1899, 12, 29, 6, 0, 0, COleDateTime::valid, -1.25},
        {1900, 1, 1, 12, 0, 0, COleDateTime::valid, 2.5},
        {2026, 12, 17, 0, 0, 0, COleDateTime::valid, 46373.0},
        {2024, 2, 29, 0, 0, 0, COleDateTime::valid, 45351.0},
        {100, 1, 1, 0, 0, 0, COleDateTime::valid, -657434.0},
        {2023, 2, 29, 0, 0, 0, COleDateTime::invalid, 0},
        {2023, 4, 31, 0, 0, 0, COleDateTime::invalid, 0},
        {1900, 2, 29, 0, 0, 0, COleDateTime::invalid, 0},
        {2026, 13, 1, 0, 0, 0, COleDateTime::invalid, 0},
        {99, 12, 31, 0, 0, 0, COleDateTime::invalid, 0},
        {10000, 1, 1, 0, 0, 0, COleDateTime::invalid, 0},
        {2026, 1, 1, 24, 0, 0, COleDateTime::invalid, 0},
        {2026, 1, 1, 0, 0, 60, COleDateTime::invalid, 0},
    };
    for (const auto& c : cases) {
        const COleDateTime d(c.y, c.m, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(c.status, d.GetStatus()) << c.y << "-" << c.m << "-" << c.d;
        if (c.status == COleDateTime::valid) {
            EXPECT_DOUBLE_EQ(c.dt, d.m_dt) << c.y << "-" << c.m << "-" << c.d;
        }
    }
    const COleDateTime def;
    EXPECT_EQ(COleDateTime::valid, def.GetStatus());
    EXPECT_EQ(0.0, static_cast<DATE>(def));
    EXPECT_EQ(L"30.12.1899", def.Format());

    // A failed setter keeps the old date but marks it invalid.
    COleDateTime d(2026, 1, 2, 3, 4, 5);
    EXPECT_EQ(1, d.SetDate(2026, 2, 30));
    EXPECT_EQ(COleDateTime::invalid, d.GetStatus());
    EXPECT_EQ(0, d.SetTime(13, 45, 0));
    EXPECT_DOUBLE_EQ(13.75 / 24, d.m_dt);
}

TEST_F(OleDateTimeTest, PartsOfValidAndOtherValues)
{
    const COleDateTime d(-1.25);
    EXPECT_EQ(1899, d.GetYear());
    EXPECT_EQ(12, d.GetMonth());
    EXPECT_EQ(29, d.GetDay());
    EXPECT_EQ(6, d.GetHour());
    EXPECT_EQ(0, d.GetMinute());
    EXPECT_EQ(6, d.GetDayOfWeek());  // Friday
    EXPECT_EQ(363, d.GetDayOfYear());

    const COleDateTime t(2026, 12, 17, 13, 45, 30);
    EXPECT_EQ(5, t.GetDayOfWeek());  // Thursday
    EXPECT_EQ(351, t.GetDayOfYear());
    EXPECT_EQ(30, t.GetSecond());

    for (const COleDateTime& bad : {Null(), Invalid(), COleDateTime(1e9), COleDateTime(2023, 2, 29, 0, 0, 0)}) {
        EXPECT_EQ(-1, bad.GetYear());
        EXPECT_EQ(-1, bad.GetMonth());
        EXPECT_EQ(-1, bad.GetDay());
        EXPECT_EQ(-1, bad.GetHour());
        EXPECT_EQ(-1, bad.GetDayOfWeek());
        SYSTEMTIME st;
        EXPECT_FALSE(bad.GetAsSystemTime(st));
    }
}

TEST_F(OleDateTimeTest, LeapYears)
{
    const struct {
        int year;
        bool leap;
    } cases[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false}, {1600, true}};
    for (const auto& c : cases) {
        COleDateTime d;
        d.SetDate(c.year, 2, 29);
        EXPECT_EQ(c.leap ? COleDateTime::valid : COleDateTime::invalid, d.GetStatus()) << c.year;
    }
}

TEST_F(OleDateTimeTest, ConstructionFromSystemAndFileTimes)
{
    SYSTEMTIME st{};
    st.wYear = 2026;
    st.wMonth = 7;
    st.wDay = 1;
    st.wHour = 10;
    st.wMilliseconds = 999;  // ignored
    const COleDateTime fromSt(st);
    EXPECT_EQ(COleDateTime(2026, 7, 1, 10, 0, 0), fromSt);
    SYSTEMTIME back;
    ASSERT_TRUE(fromSt.GetAsSystemTime(back));
    EXPECT_EQ(3, back.wDayOfWeek);

    st.wMonth = 13;
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(st).GetStatus());

    // File times and time_t are UTC, shown in local time (summer time here).
    FILETIME ft;
    st.wMonth = 7;
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
    EXPECT_EQ(COleDateTime(2026, 7, 1, 12, 0, 0), COleDateTime(ft));
    EXPECT_EQ(COleDateTime(2026, 7, 1, 12, 0, 0), COleDateTime(static_cast<time_t>(1782900000)));
    time_t t = 0;
    ASSERT_TRUE(COleDateTime(2026, 7, 1, 12, 0, 0).GetAsTime64(t));
    EXPECT_EQ(1782900000, t);

    // MS-DOS date 2026-12-17, time 13:45:30.
    const WORD dosDate = static_cast<WORD>(((2026 - 1980) << 9) | (12 << 5) | 17);
    const WORD dosTime = static_cast<WORD>((13 << 11) | (45 << 5) | 15);
    EXPECT_EQ(COleDateTime(2026, 12, 17, 13, 45, 30), COleDateTime(dosDate, dosTime));
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(WORD(0), WORD(0)).GetStatus());  // month 0
}

TEST_F(OleDateTimeTest, ArithmeticRunsForwardAcrossDayZero)
{
    const COleDateTime before(1899, 12, 29, 6, 0, 0);  // -1.25
    const COleDateTime after = before + COleDateTimeSpan(1.0);
    EXPECT_DOUBLE_EQ(0.25, after.m_dt);
    EXPECT_DOUBLE_EQ(-1.25, (after - COleDateTimeSpan(1.0)).m_dt);
    EXPECT_DOUBLE_EQ(1.0, (after - before).m_span);
    EXPECT_DOUBLE_EQ(-2.25, (COleDateTime(0.25) - COleDateTimeSpan(2, 0, 0, 0)).m_dt);

    COleDateTime d(2024, 2, 28, 22, 0, 0);
    d += COleDateTimeSpan(0, 4, 0, 0);
    // Dates compare exactly (as MFC does); sums of fractions need not, so
    // read the calendar parts.
    EXPECT_EQ(L"2024-02-29 02:00:00", d.Format(L"%Y-%m-%d %H:%M:%S"));
    d -= COleDateTimeSpan(366.0);
    EXPECT_EQ(L"2023-02-28 02:00:00", d.Format(L"%Y-%m-%d %H:%M:%S"));

    // Leaving the date range, and operands that are not valid.
    EXPECT_EQ(COleDateTime::invalid, (COleDateTime(9999, 12, 31, 0, 0, 0) + COleDateTimeSpan(1.0)).GetStatus());
    EXPECT_EQ(COleDateTime::invalid, (COleDateTime(100, 1, 1, 0, 0, 0) - COleDateTimeSpan(1.0)).GetStatus());
    EXPECT_EQ(COleDateTime::null, (Null() + COleDateTimeSpan(1.0)).GetStatus());
    EXPECT_EQ(COleDateTime::invalid, (Invalid() + COleDateTimeSpan(1.0)).GetStatus());
    COleDateTimeSpan nullSpan;
    nullSpan.SetStatus(COleDateTimeSpan::null);
    EXPECT_EQ(COleDateTime::null, (COleDateTime(5.0) + nullSpan).GetStatus());
    EXPECT_EQ(COleDateTimeSpan::invalid, (COleDateTime(5.0) - Invalid()).GetStatus());
}

TEST_F(OleDateTimeTest, ComparisonFollowsTheCalendar)
{
    // -1.25 (29 Dec 06:00) comes after -1.0 (29 Dec 00:00).
    EXPECT_TRUE(COleDateTime(-1.0) < COleDateTime(-1.25));
    EXPECT_TRUE(COleDateTime(-1.25) < COleDateTime(0.0));
    EXPECT_TRUE(COleDateTime(2026, 1, 1, 0, 0, 0) >= COleDateTime(2025, 12, 31, 23, 59, 59));
    EXPECT_TRUE(Null() == Null());
    EXPECT_FALSE(Invalid() == Invalid());
    EXPECT_FALSE(Null() == COleDateTime(0.0));
    EXPECT_TRUE(COleDateTime(3.5) != COleDateTime(3.25));
}

TEST_F(OleDateTimeTest, StrftimeFormats)
{
    const COleDateTime d(2026, 12, 7, 13, 5, 9);
    const struct {
        const wchar_t* format;
        const wchar_t* text;
    } cases[] = {
        {L"%Y-%m-%d", L"2026-12-07"},
        {L"%Y-%m-%d %H:%M:%S", L"2026-12-07 13:05:09"},
        {L"%d.%m.%Y", L"07.12.2026"},
        {L"%d-%m-%Y", L"07-12-2026"},
        {L"%A", L"poniedziałek"},
        {L"%a", L"pon."},
        {L"%B", L"grudzień"},
        {L"%b", L"gru"},
        {L"%#d.%#m.%y", L"7.12.26"},
        {L"%j %U %W %w", L"341 49 49 1"},
        {L"%I:%M %p", L"01:05 PM"},
        {L"%x", L"07.12.2026"},
        {L"%X", L"13:05:09"},
        {L"%c", L"07.12.2026 13:05:09"},
        {L"%#x", L"7 grudnia 2026"},
        {L"100%% %Q", L"100% %Q"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, d.Format(c.format)) << c.format;
    EXPECT_EQ("2026-12-07", d.Format("%Y-%m-%d"));
    EXPECT_EQ("grudzień", d.Format("%B"));
    EXPECT_EQ(L"", Null().Format(L"%Y"));
    EXPECT_EQ(L"Invalid DateTime", Invalid().Format(L"%Y"));
    EXPECT_EQ(L"Invalid DateTime", COleDateTime(1e9).Format(L"%Y"));
}

TEST_F(OleDateTimeTest, LocaleFormat)
{
    const COleDateTime d(2026, 12, 17, 13, 45, 0);
    EXPECT_EQ(L"17.12.2026 13:45:00", d.Format());
    EXPECT_EQ(L"17.12.2026", d.Format(VAR_DATEVALUEONLY));
    EXPECT_EQ(L"13:45:00", d.Format(VAR_TIMEVALUEONLY));
    EXPECT_EQ(L"17.12.2026", COleDateTime(2026, 12, 17, 0, 0, 0).Format());
    EXPECT_EQ(L"12/17/2026 1:45:00 PM", d.Format(0, 0x0409));
    EXPECT_EQ(L"", Null().Format());
    EXPECT_EQ(L"Invalid DateTime", Invalid().Format());
    EXPECT_EQ(L"Invalid DateTime", COleDateTime(-1e9).Format());
}

TEST_F(OleDateTimeTest, ParseDateTime)
{
    const struct {
        const wchar_t* text;
        DWORD flags;
        COleDateTime expected;
    } good[] = {
        {L"17.12.2026", 0, COleDateTime(2026, 12, 17, 0, 0, 0)},
        {L"17.12.2026 13:45:30", 0, COleDateTime(2026, 12, 17, 13, 45, 30)},
        {L"2026-12-17", 0, COleDateTime(2026, 12, 17, 0, 0, 0)},
        {L"17 grudnia 2026", 0, COleDateTime(2026, 12, 17, 0, 0, 0)},
        {L"3.5", 0, COleDateTime(2026, 5, 3, 0, 0, 0)},
        // No 31st month: day and month swap, as VarDateFromStr reads it.
        {L"12/31/2026", 0, COleDateTime(2026, 12, 31, 0, 0, 0)},
        {L"17.12.2026 13:45", VAR_DATEVALUEONLY, COleDateTime(2026, 12, 17, 0, 0, 0)},
        {L"17.12.2026 13:45", VAR_TIMEVALUEONLY, COleDateTime(1899, 12, 30, 13, 45, 0)},
    };
    for (const auto& c : good) {
        COleDateTime d;
        EXPECT_TRUE(d.ParseDateTime(c.text, c.flags)) << c.text;
        EXPECT_EQ(c.expected, d) << c.text;
    }
    for (const wchar_t* bad : {L"", L"xyz", L"31.02.2026", L"31/31/2026", L"17.12.2026 25:00", L"1,5"}) {
        COleDateTime d(2026, 1, 1, 0, 0, 0);
        EXPECT_FALSE(d.ParseDateTime(bad)) << bad;
        EXPECT_EQ(COleDateTime::invalid, d.GetStatus()) << bad;
        EXPECT_EQ(0.0, d.m_dt) << bad;
    }
    COleDateTime d;
    EXPECT_FALSE(d.ParseDateTime(static_cast<LPCWSTR>(nullptr)));
    EXPECT_TRUE(d.ParseDateTime("1 października 2026"));  // narrow text is UTF-8
    EXPECT_EQ(COleDateTime(2026, 10, 1, 0, 0, 0), d);
    EXPECT_TRUE(d.ParseDateTime(L"12/31/2026", 0, 0x0409));
    EXPECT_EQ(COleDateTime(2026, 12, 31, 0, 0, 0), d);
}

TEST_F(OleDateTimeTest, CurrentTimeComesFromTheClock)
{
    EXPECT_EQ(COleDateTime(2026, 12, 17, 10, 30, 0), COleDateTime::GetCurrentTime());
    EXPECT_EQ(COleDateTime(2026, 12, 17, 0, 0, 0), COleDateTime::GetCurrentDate());
}

TEST_F(OleDateTimeTest, Spans)
{
    const COleDateTimeSpan s(1, 2, 3, 4);
    EXPECT_EQ(1, s.GetDays());
    EXPECT_EQ(2, s.GetHours());
    EXPECT_EQ(3, s.GetMinutes());
    EXPECT_EQ(4, s.GetSeconds());
    EXPECT_EQ(26.0, s.GetTotalHours());
    EXPECT_EQ(93784.0, s.GetTotalSeconds());
    EXPECT_EQ(L"1 02:03:04", s.Format(L"%D %H:%M:%S"));

    const COleDateTimeSpan neg = -s;
    EXPECT_EQ(-1, neg.GetDays());
    EXPECT_EQ(-2, neg.GetHours());
    EXPECT_EQ(-93784.0, neg.GetTotalSeconds());

    // Parts are counted after rounding to the nearest second.
    const COleDateTimeSpan almost(0.9999999);
    EXPECT_EQ(1, almost.GetDays());
    EXPECT_EQ(0, almost.GetSeconds());

    EXPECT_TRUE(COleDateTimeSpan(1.0) < COleDateTimeSpan(1.5));
    EXPECT_EQ(COleDateTimeSpan(2.5), COleDateTimeSpan(1.0) + COleDateTimeSpan(1.5));
    COleDateTimeSpan bad;
    bad.SetStatus(COleDateTimeSpan::invalid);
    EXPECT_EQ(COleDateTimeSpan::invalid, (bad + COleDateTimeSpan(1.0)).GetStatus());
    EXPECT_EQ(L"Invalid DateTimeSpan", bad.Format(L"%D"));
}

}  // namespace
