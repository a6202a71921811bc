// SYSTEMTIME, FILETIME, MS-DOS and OLE date conversions, and CTime/CTimeSpan.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Locale.h"
#include "platform/base/Time.h"
#include "support/SystemTime.h"

namespace {

using tqxtest::SystemTime;

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("TZ", "Europe/Warsaw", 1);
        tzset();
        tqx::SetDefaultLocale(0x0415);
    }
};

TEST_F(TimeTest, VariantTimeAndSystemTime)
{
    DATE d;
    SYSTEMTIME st = SystemTime(1899, 12, 29, 6, 0, 0, 700);
    ASSERT_TRUE(SystemTimeToVariantTime(&st, &d));
    EXPECT_DOUBLE_EQ(-1.25, d);
    SYSTEMTIME back;
    ASSERT_TRUE(VariantTimeToSystemTime(-1.25, &back));
    EXPECT_EQ(29, back.wDay);
    EXPECT_EQ(6, back.wHour);
    EXPECT_EQ(5, back.wDayOfWeek);  // Friday
    EXPECT_EQ(0, back.wMilliseconds);

    st = SystemTime(2023, 2, 29);
    EXPECT_FALSE(SystemTimeToVariantTime(&st, &d));
    EXPECT_FALSE(VariantTimeToSystemTime(3e6, &back));

    USHORT dosDate, dosTime;
    ASSERT_TRUE(VariantTimeToDosDateTime(46373.5, &dosDate, &dosTime));
    ASSERT_TRUE(DosDateTimeToVariantTime(dosDate, dosTime, &d));
    EXPECT_DOUBLE_EQ(46373.5, d);
    EXPECT_FALSE(VariantTimeToDosDateTime(1000.0, &dosDate, &dosTime));  // before 1980
}

TEST_F(TimeTest, FileTimes)
{
    const FILETIME zero = tqx::Int64ToFileTime(0);
    SYSTEMTIME st;
    ASSERT_TRUE(FileTimeToSystemTime(&zero, &st));
    EXPECT_EQ(1601, st.wYear);
    EXPECT_EQ(1, st.wDayOfWeek);  // Monday

    const SYSTEMTIME summer = SystemTime(2026, 7, 1, 10, 0, 0, 250);
    FILETIME ft;
    ASSERT_TRUE(SystemTimeToFileTime(&summer, &ft));
    EXPECT_EQ(tqx::kFileTimeUnixEpoch + 1782900000250LL * 10000, tqx::FileTimeToInt64(ft));
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &st));
    EXPECT_EQ(250, st.wMilliseconds);
    EXPECT_EQ(3, st.wDayOfWeek);

    // Local time uses the offset of the moment itself: summer +2, winter +1.
    const struct {
        SYSTEMTIME utc;
        WORD localHour;
    } cases[] = {{SystemTime(2026, 7, 1, 10), 12}, {SystemTime(2026, 1, 15, 10), 11}};
    for (const auto& c : cases) {
        FILETIME u, local, again;
        ASSERT_TRUE(SystemTimeToFileTime(&c.utc, &u));
        ASSERT_TRUE(FileTimeToLocalFileTime(&u, &local));
        ASSERT_TRUE(FileTimeToSystemTime(&local, &st));
        EXPECT_EQ(c.localHour, st.wHour);
        ASSERT_TRUE(LocalFileTimeToFileTime(&local, &again));
        EXPECT_EQ(0, CompareFileTime(&u, &again));
    }

    const FILETIME negative = tqx::Int64ToFileTime(-1);
    EXPECT_FALSE(FileTimeToSystemTime(&negative, &st));
    const SYSTEMTIME bad = SystemTime(2026, 2, 30);
    EXPECT_FALSE(SystemTimeToFileTime(&bad, &ft));
    const SYSTEMTIME early = SystemTime(1600, 12, 31);
    EXPECT_FALSE(SystemTimeToFileTime(&early, &ft));
}

TEST_F(TimeTest, CTimeInLocalTime)
{
    const CTime t(2026, 7, 1, 12, 0, 0);
    EXPECT_EQ(1782900000, t.GetTime());
    EXPECT_EQ(2026, t.GetYear());
    EXPECT_EQ(12, t.GetHour());
    EXPECT_EQ(4, t.GetDayOfWeek());  // Wednesday
    EXPECT_EQ(L"2026-07-01 12:00:00", t.Format(L"%Y-%m-%d %H:%M:%S"));
    EXPECT_EQ(L"2026-07-01 10:00:00", t.FormatGmt(L"%Y-%m-%d %H:%M:%S"));
    EXPECT_EQ(L"środa, lipiec", t.Format(L"%A, %B"));

    const CTime later = t + CTimeSpan(1, 2, 3, 4);
    EXPECT_EQ(L"02.07.2026 14:03:04", later.Format(L"%d.%m.%Y %H:%M:%S"));
    const CTimeSpan diff = later - t;
    EXPECT_EQ(1, diff.GetDays());
    EXPECT_EQ(2, diff.GetHours());
    EXPECT_EQ(26, diff.GetTotalHours());
    EXPECT_EQ(L"1 02:03:04", diff.Format(L"%D %H:%M:%S"));
    EXPECT_TRUE(t < later);

    SYSTEMTIME st;
    ASSERT_TRUE(t.GetAsSystemTime(st));
    EXPECT_EQ(CTime(st), t);

    // Parts that are no time give -1 instead of a wrong moment.
    EXPECT_EQ(-1, CTime(2026, 2, 30, 0, 0, 0).GetTime());
    EXPECT_EQ(-1, CTime(1899, 1, 1, 0, 0, 0).GetTime());
    EXPECT_EQ(-1, CTime(SystemTime(2026, 13, 1)).GetTime());
}

}  // namespace
