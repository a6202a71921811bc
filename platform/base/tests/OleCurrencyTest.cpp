// COleCurrency: building, checked arithmetic, status rules, and the locale
// text in both directions.
#include <gtest/gtest.h>

#include <limits>

#include "platform/base/Locale.h"
#include "platform/base/OleCurrency.h"

namespace {

constexpr LONGLONG kMax = std::numeric_limits<LONGLONG>::max();
constexpr LONGLONG kMin = std::numeric_limits<LONGLONG>::min();

COleCurrency Cy(LONGLONG v)
{
    CY cy;
    cy.int64 = v;
    return COleCurrency(cy);
}

COleCurrency WithStatus(COleCurrency::CurrencyStatus s)
{
    COleCurrency c;
    c.SetStatus(s);
    return c;
}

class OleCurrencyTest : public ::testing::Test {
protected:
    void SetUp() override { tqx::SetDefaultLocale(0x0415); }
};

TEST_F(OleCurrencyTest, Building)
{
    const struct {
        LONG units, fraction;
        bool valid;
        LONGLONG value;
    } parts[] = {
        {1, 5000, true, 15000},
        {-1, -5000, true, -15000},
        {0, 9999, true, 9999},
        {2147483647, 0, true, 21474836470000LL},
        {-2147483647 - 1, -9999, true, -21474836489999LL},
        {0, 10000, false, 0},
        {5, -10000, false, 0},
    };
    for (const auto& c : parts) {
        const COleCurrency cur(c.units, c.fraction);
        EXPECT_EQ(c.valid ? COleCurrency::valid : COleCurrency::invalid, cur.GetStatus()) << c.units;
        if (c.valid) {
            EXPECT_EQ(c.value, cur.m_cur.int64) << c.units;
        }
    }

    // From a double: four places, ties to even, as VarCyFromR8.
    const struct {
        double v;
        bool valid;
        LONGLONG value;
    } doubles[] = {
        {1.23456, true, 12346},
        {-0.5, true, -5000},
        {1234.56, true, 12345600},
        {1e300, false, 0},
        {-1e15, false, 0},
    };
    for (const auto& c : doubles) {
        const COleCurrency cur(c.v);
        EXPECT_EQ(c.valid ? COleCurrency::valid : COleCurrency::invalid, cur.GetStatus()) << c.v;
        EXPECT_EQ(c.value, cur.m_cur.int64) << c.v;
    }
    const CY cy = COleCurrency(2, 5000);
    EXPECT_EQ(25000, cy.int64);
}

TEST_F(OleCurrencyTest, ArithmeticChecksOverflow)
{
    EXPECT_EQ(Cy(35000), Cy(10000) + Cy(25000));
    EXPECT_EQ(Cy(-15000), Cy(10000) - Cy(25000));
    EXPECT_EQ(Cy(30000), Cy(10000) * 3);
    EXPECT_EQ(Cy(3333), Cy(10000) / 3);
    EXPECT_EQ(Cy(-3333), Cy(-10000) / 3);
    EXPECT_EQ(Cy(-10000), -Cy(10000));

    const COleCurrency overflows[] = {
        Cy(kMax) + Cy(1), Cy(kMin) - Cy(1), Cy(kMax / 2 + 1) * 2, Cy(kMin) * -1, Cy(10000) / 0, Cy(kMin) / -1, -Cy(kMin),
    };
    for (const COleCurrency& c : overflows)
        EXPECT_EQ(COleCurrency::invalid, c.GetStatus());

    COleCurrency acc = Cy(kMax - 5);
    acc += Cy(5);
    EXPECT_EQ(COleCurrency::valid, acc.GetStatus());
    acc += Cy(1);
    EXPECT_EQ(COleCurrency::invalid, acc.GetStatus());

    // Null wins over invalid, invalid over valid.
    EXPECT_EQ(COleCurrency::null, (WithStatus(COleCurrency::null) + WithStatus(COleCurrency::invalid)).GetStatus());
    EXPECT_EQ(COleCurrency::invalid, (Cy(1) - WithStatus(COleCurrency::invalid)).GetStatus());
    EXPECT_EQ(COleCurrency::null, (WithStatus(COleCurrency::null) * 2).GetStatus());
}

TEST_F(OleCurrencyTest, Comparison)
{
    EXPECT_TRUE(Cy(-1) < Cy(0));
    EXPECT_TRUE(Cy(kMax) > Cy(kMin));
    EXPECT_TRUE(Cy(5) <= Cy(5));
    EXPECT_TRUE(Cy(5) == Cy(5));
    EXPECT_FALSE(Cy(0) == WithStatus(COleCurrency::invalid));
}

TEST_F(OleCurrencyTest, ParseCurrency)
{
    const struct {
        const wchar_t* text;
        LCID lcid;
        LONGLONG value;
    } good[] = {
        {L"1 234,56", LOCALE_USER_DEFAULT, 12345600},
        {L"1\u00A0234,56", LANG_USER_DEFAULT, 12345600},
        {L"-0,5", LOCALE_USER_DEFAULT, -5000},
        {L"  12  ", LOCALE_USER_DEFAULT, 120000},
        {L"0,00005", LOCALE_USER_DEFAULT, 0},
        {L"0,00015", LOCALE_USER_DEFAULT, 2},
        {L"12,50 zł", LOCALE_USER_DEFAULT, 125000},
        {L"1,234.56", 1033, 12345600},
        {L"922337203685477,5807", LOCALE_USER_DEFAULT, kMax},
    };
    for (const auto& c : good) {
        COleCurrency cur;
        EXPECT_TRUE(cur.ParseCurrency(c.text, 0, c.lcid)) << c.text;
        EXPECT_EQ(COleCurrency::valid, cur.GetStatus()) << c.text;
        EXPECT_EQ(c.value, cur.m_cur.int64) << c.text;
    }
    for (const wchar_t* bad : {L"", L"abc", L"1.5", L"12,3,4", L"12 zł zł", L"922337203685477,5808", L"--5"}) {
        COleCurrency cur = Cy(777);
        EXPECT_FALSE(cur.ParseCurrency(bad)) << bad;
        EXPECT_EQ(COleCurrency::invalid, cur.GetStatus()) << bad;
        EXPECT_EQ(0, cur.m_cur.int64) << bad;
    }
    COleCurrency cur;
    EXPECT_FALSE(cur.ParseCurrency(static_cast<LPCWSTR>(nullptr)));
    EXPECT_TRUE(cur.ParseCurrency("1 234,56"));
    EXPECT_EQ(12345600, cur.m_cur.int64);
    // Callers pass odd flag words (0x409); flags do not change the reading.
    EXPECT_TRUE(cur.ParseCurrency(L"7,25", 0x409, LOCALE_USER_DEFAULT));
    EXPECT_EQ(72500, cur.m_cur.int64);
}

TEST_F(OleCurrencyTest, Format)
{
    const struct {
        LONGLONG v;
        LCID lcid;
        const wchar_t* text;
    } cases[] = {
        {12345600, LANG_USER_DEFAULT, L"1234,56"},
        {12345000, LANG_USER_DEFAULT, L"1234,5"},
        {-5000, LANG_USER_DEFAULT, L"-0,5"},
        {0, LANG_USER_DEFAULT, L"0"},
        {1, LANG_USER_DEFAULT, L"0,0001"},
        {kMax, LANG_USER_DEFAULT, L"922337203685477,5807"},
        {12345600, 1033, L"1234.56"},
        {12345600, 9, L"1234.56"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, Cy(c.v).Format(0, c.lcid));
    EXPECT_EQ(L"1234,56", Cy(12345600).Format(LOCALE_NOUSEROVERRIDE));
    EXPECT_EQ(L"", WithStatus(COleCurrency::null).Format());
    EXPECT_EQ(L"Invalid Currency", WithStatus(COleCurrency::invalid).Format());

    // What Format writes, ParseCurrency reads back.
    for (LONGLONG v : {LONGLONG(-12345678), LONGLONG(1), kMin, kMax}) {
        COleCurrency back;
        ASSERT_TRUE(back.ParseCurrency(Cy(v).Format()));
        EXPECT_EQ(v, back.m_cur.int64);
    }
}

}  // namespace
