// Locale information and the number, currency, date and time formatters,
// with the Polish defaults and US English for contrast.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "platform/base/Locale.h"
#include "platform/base/WinError.h"
#include "support/SystemTime.h"

namespace {

using tqxtest::SystemTime;

constexpr LCID kPl = 0x0415;
constexpr LCID kUs = 0x0409;

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override { tqx::SetDefaultLocale(kPl); }
    void TearDown() override { tqx::SetDefaultLocale(kPl); }

    static std::wstring Info(LCID lcid, LCTYPE type)
    {
        wchar_t buf[128];
        const int n = GetLocaleInfoW(lcid, type, buf, 128);
        return n ? std::wstring(buf) : std::wstring(L"<fail>");
    }
    static std::wstring Number(LCID lcid, const wchar_t* value, const NUMBERFMTW* fmt = nullptr)
    {
        wchar_t buf[128];
        return GetNumberFormatW(lcid, 0, value, fmt, buf, 128) ? std::wstring(buf) : std::wstring(L"<fail>");
    }
    static std::wstring Currency(LCID lcid, const wchar_t* value, const CURRENCYFMTW* fmt = nullptr)
    {
        wchar_t buf[128];
        return GetCurrencyFormatW(lcid, 0, value, fmt, buf, 128) ? std::wstring(buf) : std::wstring(L"<fail>");
    }
};

TEST_F(LocaleTest, DefaultsResolveToPolish)
{
    EXPECT_EQ(kPl, GetUserDefaultLCID());
    EXPECT_EQ(kPl, GetSystemDefaultLCID());
    EXPECT_EQ(0x0415, GetUserDefaultLangID());
    for (LCID id : {LCID(LOCALE_USER_DEFAULT), LCID(LOCALE_SYSTEM_DEFAULT), LCID(LOCALE_NEUTRAL), LCID(0x15)})
        EXPECT_EQ(kPl, tqx::ResolveLocale(id)) << id;
    EXPECT_EQ(kUs, tqx::ResolveLocale(9));
    EXPECT_EQ(0u, tqx::ResolveLocale(0x0419));
}

TEST_F(LocaleTest, PolishItems)
{
    const struct {
        LCTYPE type;
        const wchar_t* text;
    } cases[] = {
        {LOCALE_SDECIMAL, L","},
        {LOCALE_STHOUSAND, L"\u00A0"},
        {LOCALE_SGROUPING, L"3;0"},
        {LOCALE_SCURRENCY, L"zł"},
        {LOCALE_SINTLSYMBOL, L"PLN"},
        {LOCALE_ICURRDIGITS, L"2"},
        {LOCALE_SSHORTDATE, L"dd.MM.yyyy"},
        {LOCALE_SLONGDATE, L"d MMMM yyyy"},
        {LOCALE_STIMEFORMAT, L"HH:mm:ss"},
        {LOCALE_SDATE, L"."},
        {LOCALE_STIME, L":"},
        {LOCALE_IDATE, L"1"},
        {LOCALE_ITIME, L"1"},
        {LOCALE_IFIRSTDAYOFWEEK, L"0"},
        {LOCALE_SMONTHNAME1, L"styczeń"},
        {LOCALE_SMONTHNAME12, L"grudzień"},
        {LOCALE_SABBREVMONTHNAME10, L"paź"},
        {LOCALE_SDAYNAME1, L"poniedziałek"},
        {LOCALE_SDAYNAME7, L"niedziela"},
        {LOCALE_SABBREVDAYNAME3, L"śr."},
        {LOCALE_IDEFAULTANSICODEPAGE, L"1250"},
        {LOCALE_ILANGUAGE, L"0415"},
        {LOCALE_SNAME, L"pl-PL"},
        {LOCALE_SENGLANGUAGE, L"Polish"},
        {LOCALE_SMONDECIMALSEP | LOCALE_NOUSEROVERRIDE, L","},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, Info(LOCALE_USER_DEFAULT, c.type)) << std::hex << c.type;
    EXPECT_EQ(L".", Info(kUs, LOCALE_SDECIMAL));
    EXPECT_EQ(L"M/d/yyyy", Info(kUs, LOCALE_SSHORTDATE));
}

TEST_F(LocaleTest, LocaleInfoBufferRules)
{
    EXPECT_EQ(3, GetLocaleInfoW(kPl, LOCALE_SCURRENCY, nullptr, 0));  // "zł" + terminator
    wchar_t small[2];
    SetLastError(0);
    EXPECT_EQ(0, GetLocaleInfoW(kPl, LOCALE_SCURRENCY, small, 2));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
    wchar_t buf[16];
    EXPECT_EQ(0, GetLocaleInfoW(0x0419, LOCALE_SCURRENCY, buf, 16));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
    EXPECT_EQ(0, GetLocaleInfoW(kPl, 0x7777, buf, 16));

    DWORD digits = 0;
    ASSERT_NE(0, GetLocaleInfoW(kPl, LOCALE_ICURRDIGITS | LOCALE_RETURN_NUMBER, reinterpret_cast<LPWSTR>(&digits),
                                sizeof(digits) / sizeof(WCHAR)));
    EXPECT_EQ(2u, digits);
    EXPECT_EQ(0, GetLocaleInfoW(kPl, LOCALE_SCURRENCY | LOCALE_RETURN_NUMBER, buf, 16));

    // Narrow text is UTF-8 and counts bytes.
    char narrow[16];
    ASSERT_EQ(4, GetLocaleInfoA(kPl, LOCALE_SCURRENCY, narrow, 16));
    EXPECT_STREQ("zł", narrow);
    EXPECT_EQ(4, GetLocaleInfoA(kPl, LOCALE_SCURRENCY, nullptr, 0));
    EXPECT_EQ(0, GetLocaleInfoA(kPl, LOCALE_SCURRENCY, narrow, 3));
}

TEST_F(LocaleTest, NumberFormat)
{
    const struct {
        LCID lcid;
        const wchar_t* value;
        const wchar_t* text;
    } cases[] = {
        {kPl, L"1234.567", L"1\u00A0234,57"},
        {kPl, L"-1234567.5", L"-1\u00A0234\u00A0567,50"},
        {kPl, L"0.125", L"0,13"},
        {kPl, L"-0.001", L"0,00"},
        {kPl, L"999.995", L"1\u00A0000,00"},
        {kPl, L".5", L"0,50"},
        {kUs, L"1234.5", L"1,234.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, Number(c.lcid, c.value)) << c.value;
    for (const wchar_t* bad : {L"", L"1,5", L"abc", L"1.2.3", L"--1", L" 1"})
        EXPECT_EQ(L"<fail>", Number(kPl, bad)) << bad;

    wchar_t dec[] = L".", sep[] = L"'";
    NUMBERFMTW fmt{3, 0, 32, dec, sep, 0};
    EXPECT_EQ(L"12'34'56'789.000", Number(kPl, L"123456789", &fmt));
    EXPECT_EQ(L"(.500)", Number(kPl, L"-0.5", &fmt));
}

TEST_F(LocaleTest, CurrencyFormat)
{
    EXPECT_EQ(L"1\u00A0234,50 zł", Currency(kPl, L"1234.5"));
    EXPECT_EQ(L"-1\u00A0234,50 zł", Currency(kPl, L"-1234.5"));
    EXPECT_EQ(L"$1,234.50", Currency(kUs, L"1234.5"));
    EXPECT_EQ(L"($1,234.50)", Currency(kUs, L"-1234.5"));
    wchar_t dec[] = L",", sep[] = L" ", sym[] = L"EUR";
    CURRENCYFMTW fmt{0, 1, 3, dec, sep, 1, 2, sym};
    EXPECT_EQ(L"EUR 1 235", Currency(kPl, L"1234.5", &fmt));
    EXPECT_EQ(L"-EUR1 235", Currency(kPl, L"-1234.5", &fmt));
}

TEST_F(LocaleTest, DateAndTimeFormat)
{
    wchar_t buf[128];
    const SYSTEMTIME st = SystemTime(2026, 12, 17, 13, 5, 9);
    const struct {
        LCID lcid;
        DWORD flags;
        const wchar_t* picture;
        const wchar_t* text;
    } dates[] = {
        {kPl, DATE_SHORTDATE, nullptr, L"17.12.2026"},
        {kPl, DATE_LONGDATE, nullptr, L"17 grudnia 2026"},
        {kPl, DATE_YEARMONTH, nullptr, L"grudzień 2026"},
        {kPl, 0, L"dddd, d MMMM yyyy", L"czwartek, 17 grudnia 2026"},
        {kPl, 0, L"ddd d MMM yy", L"czw. 17 gru 26"},
        {kPl, 0, L"'dzień' d 'o''clock'", L"dzień 17 o'clock"},
        {kUs, DATE_SHORTDATE, nullptr, L"12/17/2026"},
        {kUs, DATE_LONGDATE, nullptr, L"Thursday, December 17, 2026"},
    };
    for (const auto& c : dates) {
        ASSERT_NE(0, GetDateFormatW(c.lcid, c.flags, &st, c.picture, buf, 128)) << c.text;
        EXPECT_EQ(std::wstring(c.text), buf);
    }
    const struct {
        LCID lcid;
        DWORD flags;
        const wchar_t* text;
    } times[] = {
        {kPl, 0, L"13:05:09"},
        {kPl, TIME_NOSECONDS, L"13:05"},
        {kPl, TIME_NOMINUTESORSECONDS, L"13"},
        {kUs, 0, L"1:05:09 PM"},
        {kUs, TIME_NOTIMEMARKER, L"1:05:09"},
        {kUs, TIME_FORCE24HOURFORMAT, L"13:05:09"},
    };
    for (const auto& c : times) {
        ASSERT_NE(0, GetTimeFormatW(c.lcid, c.flags, &st, nullptr, buf, 128)) << c.text;
        EXPECT_EQ(std::wstring(c.text), buf);
    }
    const SYSTEMTIME bad = SystemTime(2023, 2, 29);
    EXPECT_EQ(0, GetDateFormatW(kPl, 0, &bad, nullptr, buf, 128));
    const SYSTEMTIME badTime = SystemTime(2026, 1, 1, 24);
    EXPECT_EQ(0, GetTimeFormatW(kPl, 0, &badTime, nullptr, buf, 128));
    EXPECT_EQ(0, GetDateFormatW(kPl, DATE_SHORTDATE | DATE_LONGDATE, &st, nullptr, buf, 128));
}

TEST_F(LocaleTest, DefaultAndThreadLocaleCanChange)
{
    ASSERT_TRUE(tqx::SetDefaultLocale(kUs));
    EXPECT_EQ(kUs, GetUserDefaultLCID());
    EXPECT_EQ(L".", Info(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL));
    EXPECT_FALSE(tqx::SetDefaultLocale(0x0419));
    tqx::SetDefaultLocale(kPl);

    EXPECT_EQ(kPl, GetThreadLocale());
    ASSERT_TRUE(SetThreadLocale(0x0407));
    EXPECT_EQ(0x0407u, GetThreadLocale());
    LCID other = 0;
    std::thread([&] { other = GetThreadLocale(); }).join();
    EXPECT_EQ(kPl, other);
    EXPECT_FALSE(SetThreadLocale(0x0419));
    EXPECT_EQ(0x0407u, GetThreadLocale());
}

}  // namespace
