// The OLE text conversions under the Polish default locale (and US English
// where the locale changes the rules), and the day arithmetic of OLE dates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/base/Clock.h"
#include "platform/base/Locale.h"
#include "platform/base/OleText.h"

namespace {

constexpr LCID kPl = 0x0415;
constexpr LCID kUs = 0x0409;

class OleTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tqx::SetDefaultLocale(kPl);
        tqx::Clock::SetFixedLocal(2026, 12, 17, 10, 0, 0);
    }
    void TearDown() override { tqx::Clock::Reset(); }

    static DATE Date(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
    {
        DATE v = 0;
        EXPECT_TRUE(tqx::OleDateFromParts(y, m, d, h, mi, s, &v)) << y << "-" << m << "-" << d;
        return v;
    }

    // A text that reads as the date of its parts.
    struct DateCase {
        const wchar_t* text;
        LCID lcid;
        int y, m, d, h, mi, s;
    };
    template <size_t N>
    static void ExpectDates(const DateCase (&cases)[N])
    {
        for (const DateCase& c : cases) {
            DATE v = -1;
            ASSERT_EQ(S_OK, OleTextToDate(c.text, c.lcid, 0, &v)) << c.text;
            EXPECT_DOUBLE_EQ(Date(c.y, c.m, c.d, c.h, c.mi, c.s), v) << c.text;
        }
    }
};

struct NumberCase {
    const wchar_t* text;
    LCID lcid;
    HRESULT hr;
    double value;
};

TEST_F(OleTextTest, TextToDouble)
{
    const NumberCase cases[] = {
        {L"1,5", kPl, S_OK, 1.5},
        {L" 1 234,56 ", kPl, S_OK, 1234.56},
        {L"1\u00A0234\u00A0567,5", kPl, S_OK, 1234567.5},
        {L"-0,5", kPl, S_OK, -0.5},
        {L"+7", kPl, S_OK, 7},
        {L"0,5-", kPl, S_OK, -0.5},
        {L"(2,5)", kPl, S_OK, -2.5},
        {L"1,5E3", kPl, S_OK, 1500},
        {L"2e-2", kPl, S_OK, 0.02},
        {L"12 zł", kPl, S_OK, 12},
        {L"-12,30 zł", kPl, S_OK, -12.3},
        {L",5", kPl, S_OK, 0.5},
        {L"5,", kPl, S_OK, 5},
        {L"&H1F", kPl, S_OK, 31},
        {L"&o17", kPl, S_OK, 15},
        {L"0000", kPl, S_OK, 0},
        {L"1,234.5", kUs, S_OK, 1234.5},
        {L"1.5", kUs, S_OK, 1.5},
        {L"$3.25", kUs, S_OK, 3.25},
        // Not numbers.
        {L"", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"   ", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"abc", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"1.5", kPl, DISP_E_TYPEMISMATCH, 0},  // a full stop is no decimal sign in Polish
        {L"1,2,3", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"--1", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"-1-", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"1e", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"1  234", kPl, DISP_E_TYPEMISMATCH, 0},
        {L" 234", kPl, S_OK, 234},
        {L"(1", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"1)", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"-(1)", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"12abc", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"&H", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"&O8", kPl, DISP_E_TYPEMISMATCH, 0},
        {L",", kPl, DISP_E_TYPEMISMATCH, 0},
        {L"1E400", kPl, DISP_E_OVERFLOW, 0},
    };
    for (const NumberCase& c : cases) {
        double v = -99;
        EXPECT_EQ(c.hr, OleTextToDouble(c.text, c.lcid, 0, &v)) << c.text;
        if (c.hr == S_OK)
            EXPECT_DOUBLE_EQ(c.value, v) << c.text;
        else
            EXPECT_EQ(-99, v) << "output written on failure: " << c.text;
    }
    double v;
    EXPECT_EQ(DISP_E_TYPEMISMATCH, OleTextToDouble(nullptr, kPl, 0, &v));
    EXPECT_EQ(E_INVALIDARG, OleTextToDouble(L"1", kPl, 0, nullptr));
    float f;
    EXPECT_EQ(DISP_E_OVERFLOW, OleTextToFloat(L"1E39", kPl, 0, &f));
}

TEST_F(OleTextTest, TextToCurrencyRoundsTiesToEven)
{
    const struct {
        const wchar_t* text;
        HRESULT hr;
        LONGLONG value;
    } cases[] = {
        {L"1 234,56", S_OK, 12345600},
        {L"-0,5", S_OK, -5000},
        {L"0,00005", S_OK, 0},
        {L"0,00015", S_OK, 2},
        {L"0,00025", S_OK, 2},
        {L"0,000251", S_OK, 3},
        {L"-0,00015", S_OK, -2},
        {L"1E-5", S_OK, 0},
        {L"1,5E2", S_OK, 1500000},
        {L"922337203685477,5807", S_OK, std::numeric_limits<LONGLONG>::max()},
        {L"-922337203685477,5808", S_OK, std::numeric_limits<LONGLONG>::min()},
        {L"922337203685477,5808", DISP_E_OVERFLOW, 0},
        {L"1E20", DISP_E_OVERFLOW, 0},
        {L"12,3x", DISP_E_TYPEMISMATCH, 0},
    };
    for (const auto& c : cases) {
        CY cy;
        cy.int64 = 77;
        EXPECT_EQ(c.hr, OleTextToCurrency(c.text, kPl, 0, &cy)) << c.text;
        EXPECT_EQ(c.hr == S_OK ? c.value : 77, cy.int64) << c.text;
    }
}

TEST_F(OleTextTest, TextToWholeNumberRoundsTiesToEvenAndChecksRange)
{
    int64_t v;
    ASSERT_EQ(S_OK, OleTextToInt64(L"2,5", kPl, 0, INT32_MIN, INT32_MAX, &v));
    EXPECT_EQ(2, v);
    ASSERT_EQ(S_OK, OleTextToInt64(L"3,5", kPl, 0, INT32_MIN, INT32_MAX, &v));
    EXPECT_EQ(4, v);
    ASSERT_EQ(S_OK, OleTextToInt64(L"-2,5", kPl, 0, INT32_MIN, INT32_MAX, &v));
    EXPECT_EQ(-2, v);
    EXPECT_EQ(DISP_E_OVERFLOW, OleTextToInt64(L"32768", kPl, 0, -32768, 32767, &v));
    EXPECT_EQ(DISP_E_OVERFLOW, OleTextToInt64(L"99999999999999999999999", kPl, 0, INT64_MIN, INT64_MAX, &v));
}

TEST_F(OleTextTest, TextToDate)
{
    const DateCase good[] = {
        {L"17.12.2026", kPl, 2026, 12, 17, 0, 0, 0},
        {L"  17.12.2026  ", kPl, 2026, 12, 17, 0, 0, 0},
        {L"17-12-2026", kPl, 2026, 12, 17, 0, 0, 0},
        {L"17/12/2026", kPl, 2026, 12, 17, 0, 0, 0},
        {L"2026-12-17", kPl, 2026, 12, 17, 0, 0, 0},
        {L"2026.12.17", kPl, 2026, 12, 17, 0, 0, 0},
        {L"17.12.26", kPl, 2026, 12, 17, 0, 0, 0},
        {L"1.1.30", kPl, 1930, 1, 1, 0, 0, 0},
        {L"1.1.29", kPl, 2029, 1, 1, 0, 0, 0},
        {L"29.02.2024", kPl, 2024, 2, 29, 0, 0, 0},
        {L"17.12.2026 13:45", kPl, 2026, 12, 17, 13, 45, 0},
        {L"17.12.2026 13:45:30", kPl, 2026, 12, 17, 13, 45, 30},
        {L"2026-12-17T08:05:09", kPl, 2026, 12, 17, 8, 5, 9},
        {L"13:45", kPl, 1899, 12, 30, 13, 45, 0},
        {L"17.12", kPl, 2026, 12, 17, 0, 0, 0},
        {L"17 grudnia 2026", kPl, 2026, 12, 17, 0, 0, 0},
        {L"17 Gru 2026", kPl, 2026, 12, 17, 0, 0, 0},
        {L"czwartek, 17 grudnia 2026", kPl, 2026, 12, 17, 0, 0, 0},
        {L"grudzień 2026", kPl, 2026, 12, 1, 0, 0, 0},
        {L"1:30 PM", kPl, 1899, 12, 30, 13, 30, 0},
        {L"12:00 AM", kPl, 1899, 12, 30, 0, 0, 0},
        {L"17.12.2026 1 PM", kPl, 2026, 12, 17, 13, 0, 0},
        {L"13:45 PM", kPl, 1899, 12, 30, 13, 45, 0},  // a marker after 13:00 is ignored
        {L"31.12.9999 23:59:59", kPl, 9999, 12, 31, 23, 59, 59},
        {L"01.01.0100", kPl, 100, 1, 1, 0, 0, 0},
        {L"12/17/2026", kUs, 2026, 12, 17, 0, 0, 0},
        {L"December 17, 2026 1:45 PM", kUs, 2026, 12, 17, 13, 45, 0},
    };
    ExpectDates(good);
    const wchar_t* bad[] = {
        L"", L"   ", L"abc", L"31.02.2026", L"29.02.2023", L"17.13.2026", L"0.12.2026", L"45000", L"25:00",
        L"17.12.2026 12:60", L"17.12.2026 12:30:61", L"1.1.99999", L"17.12.2026 xyz", L"-17.12.2026",
        L"17;12;2026", L"1.2.3.4", L"01.01.0099", L"17 grudnia styczeń 2026", L"17.12.2026 13:",
        L"2026-12-17 08:05:09.250",  // fractions of a second are no part of a date
    };
    for (const wchar_t* text : bad) {
        DATE v = -1;
        EXPECT_EQ(DISP_E_TYPEMISMATCH, OleTextToDate(text, kPl, 0, &v)) << text;
        EXPECT_EQ(-1, v) << text;
    }
}

TEST_F(OleTextTest, TextToDateFlagsKeepOnePart)
{
    DATE v;
    ASSERT_EQ(S_OK, OleTextToDate(L"17.12.2026 13:45", kPl, VAR_DATEVALUEONLY, &v));
    EXPECT_DOUBLE_EQ(Date(2026, 12, 17), v);
    ASSERT_EQ(S_OK, OleTextToDate(L"17.12.2026 13:45", kPl, VAR_TIMEVALUEONLY, &v));
    EXPECT_DOUBLE_EQ(Date(1899, 12, 30, 13, 45), v);
}

// The reading rules of VarDateFromStr, with the results Windows gives for
// US English (month first, a full stop separating the parts of a time),
// German (day first, dates written with full stops) and Spanish (day first,
// dates written with slashes). The current year is 2026.
TEST_F(OleTextTest, TextToDateFollowsTheLocaleRules)
{
    constexpr LCID kDe = 0x0407, kEs = 0x0C0A;
    const DateCase good[] = {
        // Times: a colon, and in US English a full stop, join hours, minutes and seconds.
        {L"1 am", kUs, 1899, 12, 30, 1, 0, 0},
        {L"0.1", kUs, 1899, 12, 30, 0, 1, 0},
        {L"2.5", kUs, 1899, 12, 30, 2, 5, 0},
        {L"3:5", kUs, 1899, 12, 30, 3, 5, 0},
        {L"1.5.2", kUs, 1899, 12, 30, 1, 5, 2},
        {L"00:00 AM", kUs, 1899, 12, 30, 0, 0, 0},
        {L"12:59 A", kUs, 1899, 12, 30, 0, 59, 0},
        {L"00:00 pm", kUs, 1899, 12, 30, 12, 0, 0},
        {L"12:59 p", kUs, 1899, 12, 30, 12, 59, 0},
        {L"13:00 AM", kUs, 1899, 12, 30, 13, 0, 0},
        {L"13:00 PM", kUs, 1899, 12, 30, 13, 0, 0},
        // Two numbers: a day and a month of this year, else a month and a year.
        {L"1 2", kUs, 2026, 1, 2, 0, 0, 0},
        {L"2 1", kUs, 2026, 2, 1, 0, 0, 0},
        {L"14 1", kUs, 2026, 1, 14, 0, 0, 0},
        {L"1 14", kUs, 2026, 1, 14, 0, 0, 0},
        {L"30 2", kUs, 1930, 2, 1, 0, 0, 0},
        {L"2 30", kUs, 1930, 2, 1, 0, 0, 0},
        {L"Jan 2", kUs, 2026, 1, 2, 0, 0, 0},
        {L"2 Jan", kUs, 2026, 1, 2, 0, 0, 0},
        {L"Jan 35", kUs, 1935, 1, 1, 0, 0, 0},
        {L"35/Jan", kUs, 1935, 1, 1, 0, 0, 0},
        // Three numbers: the locale's order, then year-month-day, then the other one.
        {L"1 2 3", kUs, 2003, 1, 2, 0, 0, 0},
        {L"14 2 3", kUs, 2014, 2, 3, 0, 0, 0},
        {L"2 14 3", kUs, 2003, 2, 14, 0, 0, 0},
        {L"2 3 14", kUs, 2014, 2, 3, 0, 0, 0},
        {L"32 2 3", kUs, 1932, 2, 3, 0, 0, 0},
        {L"1 2 29", kUs, 2029, 1, 2, 0, 0, 0},
        {L"1 2 30", kUs, 1930, 1, 2, 0, 0, 0},
        {L"13-1-1970", kUs, 1970, 1, 13, 0, 0, 0},
        {L"1970-1-13", kUs, 1970, 1, 13, 0, 0, 0},
        // A time before or after the date.
        {L"3 am 1 2", kUs, 2026, 1, 2, 3, 0, 0},
        {L"1 2 3 am", kUs, 2026, 1, 2, 3, 0, 0},
        {L"1.2 3 4", kUs, 2026, 3, 4, 1, 2, 0},
        {L"3 4 1.2", kUs, 2026, 3, 4, 1, 2, 0},
        {L"1.2.3 4 5", kUs, 2026, 4, 5, 1, 2, 3},
        {L"1.2 3 4 5", kUs, 2005, 3, 4, 1, 2, 0},
        {L"1 2 3 4.5", kUs, 2003, 1, 2, 4, 5, 0},
        {L"1 2 3 4.5.6", kUs, 2003, 1, 2, 4, 5, 6},
        {L"2 January, 1970", kUs, 1970, 1, 2, 0, 0, 0},
        {L"2/Jan/1970", kUs, 1970, 1, 2, 0, 0, 0},
        {L"6/30/2011 01:20:34 PM", kUs, 2011, 6, 30, 13, 20, 34},
        {L"6/30/2011\u30001:20:34", kUs, 2011, 6, 30, 1, 20, 34},
        {L"2013-05-14 02:04:12", kUs, 2013, 5, 14, 2, 4, 12},
        {L"02.01.1970", kDe, 1970, 1, 2, 0, 0, 0},
        {L"02.13.1970", kDe, 1970, 2, 13, 0, 0, 0},
        {L"02-13-1970", kDe, 1970, 2, 13, 0, 0, 0},
        {L"2020-01-11", kDe, 2020, 1, 11, 0, 0, 0},
        {L"02.01.1970 00:00:00", kDe, 1970, 1, 2, 0, 0, 0},
        {L"02/01/1970", kEs, 1970, 1, 2, 0, 0, 0},
        // The Polish default keeps its dotted dates.
        {L"02.01.1970", LOCALE_USER_DEFAULT, 1970, 1, 2, 0, 0, 0},
        {L"13.1.1970", kPl, 1970, 1, 13, 0, 0, 0},
    };
    ExpectDates(good);
    const struct {
        const wchar_t* text;
        LCID lcid;
    } bad[] = {
        {L"2013-05-14 02:04:12.017000000", kUs},  // a fourth part of the time
        {L"02.01.1970", kUs},                      // 02:01 and 1970 seconds
        {L"02.01.1970 00:00:00", kUs},
        {L"02.01.1970", kEs},
        {L"02.01.1970 00:00:00", kEs},
        {L"0.60", kUs}, {L"24.00", kUs}, {L"0.", kUs}, {L".0", kUs}, {L"(1:2)", kUs}, {L"True", kUs},
        {L"32 49", kUs}, {L"0 49", kUs}, {L"2 32 3", kUs}, {L"1 2 3 4", kUs}, {L"1.2.3.4", kUs},
        {L"1 2 am", kUs}, {L"1 am 2", kUs}, {L"1.5 2", kUs}, {L"1.2.3 4", kUs}, {L"1.2 3.4", kUs},
        {L"1 2.3 4", kUs},       // a time inside the date
        {L"1 2 am 3", kUs},
        {L"1.2 3 4 am", kUs},    // a marker away from its time
        {L"1.2.3 4 5 am", kUs},
    };
    for (const auto& c : bad) {
        DATE v = -1;
        EXPECT_EQ(DISP_E_TYPEMISMATCH, OleTextToDate(c.text, c.lcid, 0, &v)) << c.text;
        EXPECT_EQ(-1, v) << c.text;
    }
}

TEST_F(OleTextTest, DateToText)
{
    const struct {
        DATE date;
        LCID lcid;
        ULONG flags;
        const wchar_t* text;
    } cases[] = {
        {0.0, kPl, 0, L"30.12.1899"},
        {Date(2026, 12, 17), kPl, 0, L"17.12.2026"},
        {Date(2026, 12, 17, 13, 45), kPl, 0, L"17.12.2026 13:45:00"},
        {Date(2026, 12, 17, 13, 45), kPl, VAR_DATEVALUEONLY, L"17.12.2026"},
        {Date(2026, 12, 17, 13, 45), kPl, VAR_TIMEVALUEONLY, L"13:45:00"},
        {0.5, kPl, 0, L"12:00:00"},
        {-1.25, kPl, 0, L"29.12.1899 06:00:00"},
        {Date(2026, 1, 5, 9, 5, 7), kUs, 0, L"1/5/2026 9:05:07 AM"},
        {Date(2026, 12, 17, 13, 45), kUs, 0, L"12/17/2026 1:45:00 PM"},
        // The general date (VARIANT_USE_NLS) writes midnight too.
        {Date(1970, 1, 2), kUs, LOCALE_USE_NLS, L"1/2/1970 12:00:00 AM"},
        {Date(1970, 1, 2), kPl, LOCALE_USE_NLS, L"02.01.1970 00:00:00"},
    };
    for (const auto& c : cases) {
        std::wstring text;
        ASSERT_EQ(S_OK, OleDateToText(c.date, c.lcid, c.flags, text)) << c.text;
        EXPECT_EQ(c.text, text);
    }
    std::wstring text;
    EXPECT_EQ(E_INVALIDARG, OleDateToText(3e6, kPl, 0, text));
    EXPECT_EQ(E_INVALIDARG, OleDateToText(std::nan(""), kPl, 0, text));
}

TEST_F(OleTextTest, DateTextRoundTrips)
{
    for (DATE d : {Date(2024, 2, 29, 23, 59, 59), Date(100, 1, 1), Date(1899, 12, 29, 6, 0, 0), 0.75}) {
        std::wstring text;
        ASSERT_EQ(S_OK, OleDateToText(d, kPl, 0, text));
        DATE back;
        ASSERT_EQ(S_OK, OleTextToDate(text.c_str(), kPl, 0, &back)) << text;
        EXPECT_DOUBLE_EQ(d, back) << text;
    }
}

TEST_F(OleTextTest, NumbersToText)
{
    const struct {
        double v;
        LCID lcid;
        const wchar_t* text;
    } cases[] = {
        {1.5, kPl, L"1,5"},
        {1234567.25, kPl, L"1234567,25"},
        {-0.0, kPl, L"0"},
        {0.1 + 0.2, kPl, L"0,3"},
        {1e16, kPl, L"1E+16"},
        {1.5e-7, kPl, L"1,5E-07"},
        {123456789012345678.0, kPl, L"1,23456789012346E+17"},
        {-2.5, kUs, L"-2.5"},
    };
    for (const auto& c : cases) {
        std::wstring text;
        ASSERT_EQ(S_OK, OleDoubleToText(c.v, c.lcid, 0, text));
        EXPECT_EQ(c.text, text);
    }
    std::wstring text;
    OleFloatToText(0.1f, kPl, 0, text);
    EXPECT_EQ(L"0,1", text);
}

TEST_F(OleTextTest, CurrencyToText)
{
    const struct {
        LONGLONG v;
        LCID lcid;
        const wchar_t* text;
    } cases[] = {
        {12345000, kPl, L"1234,5"},
        {12345678, kPl, L"1234,5678"},
        {-1, kPl, L"-0,0001"},
        {0, kPl, L"0"},
        {-50000, kPl, L"-5"},
        {std::numeric_limits<LONGLONG>::min(), kPl, L"-922337203685477,5808"},
        {12345000, kUs, L"1234.5"},
    };
    for (const auto& c : cases) {
        CY cy;
        cy.int64 = c.v;
        std::wstring text;
        ASSERT_EQ(S_OK, OleCurrencyToText(cy, c.lcid, 0, text));
        EXPECT_EQ(c.text, text);
        CY back;
        ASSERT_EQ(S_OK, OleTextToCurrency(text.c_str(), c.lcid, 0, &back));
        EXPECT_EQ(c.v, back.int64);
    }
}

TEST_F(OleTextTest, Booleans)
{
    const struct {
        VARIANT_BOOL v;
        ULONG flags;
        const wchar_t* text;
    } out[] = {
        {VARIANT_TRUE, 0, L"-1"},
        {VARIANT_FALSE, 0, L"0"},
        {VARIANT_TRUE, VARIANT_ALPHABOOL, L"True"},
        {VARIANT_FALSE, VARIANT_ALPHABOOL, L"False"},
        {VARIANT_TRUE, VARIANT_LOCALBOOL, L"Prawda"},
        {VARIANT_FALSE, VARIANT_LOCALBOOL, L"Fałsz"},
    };
    for (const auto& c : out) {
        std::wstring text;
        OleBoolToText(c.v, kPl, c.flags, text);
        EXPECT_EQ(c.text, text);
    }
    const struct {
        const wchar_t* text;
        ULONG flags;
        HRESULT hr;
        VARIANT_BOOL v;
    } in[] = {
        {L"True", 0, S_OK, VARIANT_TRUE},
        {L" false ", 0, S_OK, VARIANT_FALSE},
        {L"#TRUE#", 0, S_OK, VARIANT_TRUE},
        {L"FAŁSZ", VAR_LOCALBOOL, S_OK, VARIANT_FALSE},
        {L"prawda", VAR_LOCALBOOL, S_OK, VARIANT_TRUE},
        {L"Prawda", 0, DISP_E_TYPEMISMATCH, 0},
        {L"0", 0, S_OK, VARIANT_FALSE},
        {L"0,5", 0, S_OK, VARIANT_TRUE},
        {L"-1", 0, S_OK, VARIANT_TRUE},
        {L"tak", 0, DISP_E_TYPEMISMATCH, 0},
        {L"", 0, DISP_E_TYPEMISMATCH, 0},
    };
    for (const auto& c : in) {
        VARIANT_BOOL v = 5;
        EXPECT_EQ(c.hr, OleTextToBool(c.text, kPl, c.flags, &v)) << c.text;
        EXPECT_EQ(c.hr == S_OK ? c.v : 5, v) << c.text;
    }
}

// Local boolean words come from the locale passed in (the defaults: Polish);
// a language without words of its own has the English ones. The literals
// #TRUE# and #FALSE# match only in capitals.
TEST_F(OleTextTest, BooleanWordsOfEachLocale)
{
    constexpr LCID kFr = 0x040C, kEs = 0x0C0A, kIt = 0x0410, kDe = 0x0407, kRu = 0x0419;
    const struct {
        LCID lcid;
        const wchar_t* yes;
        const wchar_t* no;
    } words[] = {
        {LOCALE_USER_DEFAULT, L"Prawda", L"Fałsz"}, {kPl, L"Prawda", L"Fałsz"}, {kUs, L"True", L"False"},
        {kDe, L"Wahr", L"Falsch"},  {kFr, L"Vrai", L"Faux"},  {kEs, L"Verdadero", L"Falso"},
        {kIt, L"Vero", L"Falso"},   {kRu, L"True", L"False"}, {LOCALE_INVARIANT, L"True", L"False"},
    };
    for (const auto& w : words) {
        std::wstring text;
        OleBoolToText(VARIANT_TRUE, w.lcid, VARIANT_LOCALBOOL, text);
        EXPECT_EQ(w.yes, text) << w.lcid;
        OleBoolToText(VARIANT_FALSE, w.lcid, VARIANT_LOCALBOOL | VARIANT_ALPHABOOL, text);
        EXPECT_EQ(w.no, text) << w.lcid;
        VARIANT_BOOL v = 5;
        ASSERT_EQ(S_OK, OleTextToBool(w.no, w.lcid, VAR_LOCALBOOL, &v)) << w.lcid;
        EXPECT_EQ(VARIANT_FALSE, v) << w.lcid;
    }
    const struct {
        const wchar_t* text;
        LCID lcid;
        ULONG flags;
        HRESULT hr;
        VARIANT_BOOL v;
    } in[] = {
        {L"#FALSE#", kUs, 0, S_OK, VARIANT_FALSE},
        {L"#False#", kUs, 0, DISP_E_TYPEMISMATCH, 0},
        {L"#true#", kPl, VAR_LOCALBOOL, DISP_E_TYPEMISMATCH, 0},
        {L"False", kFr, 0, S_OK, VARIANT_FALSE},  // English in every locale
        {L"faux", kFr, 0, DISP_E_TYPEMISMATCH, 0},
        {L"faux", kFr, VAR_LOCALBOOL, S_OK, VARIANT_FALSE},
        {L"VRAI", kFr, VAR_LOCALBOOL, S_OK, VARIANT_TRUE},
        {L"faux", kPl, VAR_LOCALBOOL, DISP_E_TYPEMISMATCH, 0},  // only the given locale's words
        {L"On", kUs, 0xFFFFFFFF, DISP_E_TYPEMISMATCH, 0},
    };
    for (const auto& c : in) {
        VARIANT_BOOL v = 5;
        EXPECT_EQ(c.hr, OleTextToBool(c.text, c.lcid, c.flags, &v)) << c.text;
        EXPECT_EQ(c.hr == S_OK ? c.v : 5, v) << c.text;
    }
    // A boolean that holds 1 is written as the number it holds.
    std::wstring text;
    OleBoolToText(1, kPl, 0, text);
    EXPECT_EQ(L"1", text);
}

TEST_F(OleTextTest, DateParts)
{
    const struct {
        DATE date;
        int y, m, d, h, mi, s, dow;
    } cases[] = {
        {0.0, 1899, 12, 30, 0, 0, 0, 7},
        {1.0, 1899, 12, 31, 0, 0, 0, 1},
        {2.0, 1900, 1, 1, 0, 0, 0, 2},
        {60.0, 1900, 2, 28, 0, 0, 0, 4},
        {61.0, 1900, 3, 1, 0, 0, 0, 5},
        {-1.25, 1899, 12, 29, 6, 0, 0, 6},
        {-0.5, 1899, 12, 30, 12, 0, 0, 7},
        {0.99999999, 1899, 12, 31, 0, 0, 0, 1},
        {tqx::kMinOleDate, 100, 1, 1, 0, 0, 0, 6},
        {tqx::kMaxOleDate, 9999, 12, 31, 23, 59, 59, 6},
    };
    for (const auto& c : cases) {
        tqx::OleDateParts p;
        ASSERT_TRUE(tqx::OleDateToParts(c.date, &p)) << c.date;
        EXPECT_EQ(c.y, p.year) << c.date;
        EXPECT_EQ(c.m, p.month) << c.date;
        EXPECT_EQ(c.d, p.day) << c.date;
        EXPECT_EQ(c.h, p.hour) << c.date;
        EXPECT_EQ(c.mi, p.minute) << c.date;
        EXPECT_EQ(c.s, p.second) << c.date;
        EXPECT_EQ(c.dow, p.dayOfWeek) << c.date;
    }
    tqx::OleDateParts p;
    EXPECT_FALSE(tqx::OleDateToParts(std::nan(""), &p));
    EXPECT_FALSE(tqx::OleDateToParts(tqx::kMinOleDate - 1, &p));
    EXPECT_FALSE(tqx::OleDateToParts(tqx::kMaxOleDate + 1.0 / 86400, &p));
    EXPECT_TRUE(tqx::OleDateToParts(Date(2024, 12, 31), &p));
    EXPECT_EQ(366, p.dayOfYear);
}

TEST_F(OleTextTest, DateFromPartsIsStrict)
{
    DATE v = 42;
    EXPECT_TRUE(tqx::OleDateFromParts(2024, 2, 29, 0, 0, 0, &v));
    EXPECT_TRUE(tqx::OleDateFromParts(2000, 2, 29, 0, 0, 0, &v));
    const int bad[][6] = {{2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                          {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},
                          {99, 12, 31, 0, 0, 0},  {10000, 1, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
                          {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0}};
    v = 42;
    for (const auto& b : bad)
        EXPECT_FALSE(tqx::OleDateFromParts(b[0], b[1], b[2], b[3], b[4], b[5], &v)) << b[0] << "-" << b[1] << "-" << b[2];
    EXPECT_EQ(42, v);
    // A negative date counts its time forward from midnight.
    ASSERT_TRUE(tqx::OleDateFromParts(1899, 12, 29, 6, 0, 0, &v));
    EXPECT_DOUBLE_EQ(-1.25, v);
}

TEST_F(OleTextTest, LinearDayCountCrossesZero)
{
    // One day after 1899-12-29 06:00 is 1899-12-30 06:00.
    EXPECT_DOUBLE_EQ(0.25, tqx::OleDateFromLinear(tqx::OleDateToLinear(-1.25) + 1.0));
    EXPECT_DOUBLE_EQ(-2.25, tqx::OleDateFromLinear(tqx::OleDateToLinear(0.25) - 2.0));
    EXPECT_DOUBLE_EQ(45000.5, tqx::OleDateFromLinear(tqx::OleDateToLinear(45000.5)));
}

TEST_F(OleTextTest, CurrencyFromDouble)
{
    CY cy;
    ASSERT_EQ(S_OK, tqx::OleCurrencyFromDouble(-2.75, &cy));
    EXPECT_EQ(-27500, cy.int64);
    ASSERT_EQ(S_OK, tqx::OleCurrencyFromDouble(1234.56789, &cy));
    EXPECT_EQ(12345679, cy.int64);
    EXPECT_EQ(DISP_E_OVERFLOW, tqx::OleCurrencyFromDouble(1e15, &cy));
    EXPECT_EQ(DISP_E_OVERFLOW, tqx::OleCurrencyFromDouble(std::nan(""), &cy));
    EXPECT_EQ(DISP_E_OVERFLOW, tqx::OleCurrencyFromDouble(std::numeric_limits<double>::infinity(), &cy));
}

TEST_F(OleTextTest, UnknownLocaleReadsAsTheDefault)
{
    double v;
    ASSERT_EQ(S_OK, OleTextToDouble(L"1,5", 0x0419, 0, &v));
    EXPECT_DOUBLE_EQ(1.5, v);
    ASSERT_EQ(S_OK, OleTextToDouble(L"2,5", LOCALE_USER_DEFAULT, 0, &v));
    EXPECT_DOUBLE_EQ(2.5, v);
}

}  // namespace

namespace {

// Garbled text from the characters the parsers care about never crashes
// them, and whatever they accept comes back the same through its own text.
TEST_F(OleTextTest, GarbledTextIsRefusedOrReadConsistently)
{
    const wchar_t alphabet[] = L"0123456789,.:-+/() \u00A0eEaApPtTzłgrudniaGRU&Hh#";
    const size_t n = sizeof(alphabet) / sizeof(alphabet[0]) - 1;
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int i = 0; i < 20000; ++i) {
        std::wstring s;
        const size_t len = next() % 24;
        for (size_t k = 0; k < len; ++k)
            s.push_back(alphabet[next() % n]);
        double d;
        const HRESULT hd = OleTextToDouble(s.c_str(), kPl, 0, &d);
        EXPECT_TRUE(hd == S_OK || hd == DISP_E_TYPEMISMATCH || hd == DISP_E_OVERFLOW) << s;
        CY cy;
        if (OleTextToCurrency(s.c_str(), kPl, 0, &cy) == S_OK) {
            EXPECT_EQ(S_OK, hd) << s;
            std::wstring text;
            OleCurrencyToText(cy, kPl, 0, text);
            CY back;
            ASSERT_EQ(S_OK, OleTextToCurrency(text.c_str(), kPl, 0, &back)) << s << " -> " << text;
            EXPECT_EQ(cy.int64, back.int64) << s;
        }
        DATE date;
        if (OleTextToDate(s.c_str(), kPl, 0, &date) == S_OK) {
            EXPECT_TRUE(tqx::IsValidOleDate(date)) << s;
            std::wstring text;
            ASSERT_EQ(S_OK, OleDateToText(date, kPl, 0, text)) << s;
            DATE back;
            ASSERT_EQ(S_OK, OleTextToDate(text.c_str(), kPl, 0, &back)) << s << " -> " << text;
            EXPECT_DOUBLE_EQ(date, back) << s;
        }
        VARIANT_BOOL b;
        OleTextToBool(s.c_str(), kPl, VAR_LOCALBOOL, &b);
    }
}

}  // namespace
