#include <gtest/gtest.h>

#include "controls/exchange/TavZmianaWaluty.h"
#include "platform/com/ComError.h"
#include "support/TestHelpers.h"

using varnextest::Null;

namespace {

_variant_t Cy(int64_t tenThousandths)
{
    CY c;
    c.int64 = tenThousandths;
    return _variant_t(c);
}

int64_t CyOf(const _variant_t& v)
{
    EXPECT_EQ(v.vt, VT_CY);
    return v.cyVal.int64;
}

TEST(TavKursZmianaJednostek, ReexpressesTheRate)
{
    struct Case {
        int64_t rate, oldUnit, newUnit;
        int decimals;
        int64_t expected;
    };
    const Case cases[] = {
        {123456, 1000000, 10000, 4, 1234},       // 12.3456 per 100 -> 0.1234 per 1 (cut, not rounded)
        {123456, 1000000, 10000, 3, 1230},       // 0.1234 rounded to 0.123
        {41234, 10000, 1000000, 4, 4123400},     // 4.1234 per 1 -> 412.34 per 100
        {41234, 10000, 1000000, 0, 4120000},
        {41234, 10000, 1000000, -1, 4100000},
        {41235, 10000, 10000, 3, 41240},         // half away from zero
        {-41235, 10000, 10000, 3, -41240},
        {41234, 0, 10000, 4, 0},                 // zero divisor
        {41234, 10000, 10000, 9, 41234},         // decimals out of range: left as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(CyOf(TavKursZmianaJednostek(Cy(c.rate), Cy(c.oldUnit), Cy(c.newUnit), c.decimals)), c.expected)
            << c.rate << " " << c.oldUnit << " " << c.newUnit << " " << c.decimals;
    // Units given as integers or texts convert like currency values.
    EXPECT_EQ(CyOf(TavKursZmianaJednostek(Cy(123456), _variant_t(100), _variant_t(1), 4)), 1234);
    EXPECT_EQ(CyOf(TavKursZmianaJednostek(_variant_t(12.3456), _variant_t(100), _variant_t(1), 4)), 1234);
    EXPECT_THROW(TavKursZmianaJednostek(Cy(123456), _variant_t(L"sto"), _variant_t(1), 4), _com_error);
}

TEST(TavWartoscZmianaWaluty, ConvertsThroughTheHomeCurrency)
{
    // 100.00 EUR at 4.1234 into the home currency (rate2 1.0000 per 1).
    EXPECT_EQ(CyOf(TavWartoscZmianaWaluty(Cy(1000000), Cy(41234), Cy(10000), Cy(10000), Cy(10000), 2)), 4123400);
    // 1000 JPY at 12.3456 per 100 into EUR at 4.1234 per 1:
    // 1000 * 12.3456 = 12345.6, / 100 = 123.456, * 1 = 123.456, / 4.1234 = 29.9403...
    EXPECT_EQ(CyOf(TavWartoscZmianaWaluty(Cy(10000000), Cy(123456), _variant_t(100), Cy(41234), _variant_t(1), 4)),
              299403);
    EXPECT_EQ(CyOf(TavWartoscZmianaWaluty(Cy(10000000), Cy(123456), _variant_t(100), Cy(41234), _variant_t(1), 2)),
              299400);
    // Each step is cut to four decimals before the final rounding:
    // 0.0001 * 0.5 = 0.00005 -> 0.0000.
    EXPECT_EQ(CyOf(TavWartoscZmianaWaluty(Cy(1), Cy(5000), Cy(10000), Cy(10000), Cy(10000), 4)), 0);

    const _variant_t null = Null();
    const _variant_t nullOut = TavWartoscZmianaWaluty(null, Cy(41234), Cy(10000), Cy(10000), Cy(10000), 2);
    EXPECT_EQ(nullOut.vt, VT_NULL);
    EXPECT_EQ(CyOf(TavWartoscZmianaWaluty(Cy(0), Cy(41234), Cy(10000), Cy(10000), Cy(10000), 2)), 0);
    EXPECT_EQ(CyOf(TavWartoscZmianaWaluty(Cy(1000000), Cy(41234), Cy(0), Cy(10000), Cy(10000), 2)), 0);
    EXPECT_EQ(CyOf(TavWartoscZmianaWaluty(Cy(1000000), Cy(41234), Cy(10000), Cy(0), Cy(10000), 2)), 0);
    // A null value passes even with units that are no numbers.
    EXPECT_EQ(TavWartoscZmianaWaluty(null, Cy(1), _variant_t(L"x"), Cy(1), Cy(1), 2).vt, VT_NULL);
    EXPECT_THROW(TavWartoscZmianaWaluty(Cy(10000), Cy(1), _variant_t(L"x"), Cy(1), Cy(1), 2), _com_error);
}

TEST(TavWartoscZmianaWalutyFullPrec, RoundsOnceAtTheEnd)
{
    // 0.0001 * 0.9 = 0.00009: the exact steps cut it to 0.0000, the double
    // keeps it and rounds once to 0.0001.
    EXPECT_EQ(CyOf(TavWartoscZmianaWalutyFullPrec(Cy(1), Cy(9000), _variant_t(1), Cy(10000), _variant_t(1))), 1);
    EXPECT_EQ(CyOf(TavWartoscZmianaWaluty(Cy(1), Cy(9000), _variant_t(1), Cy(10000), _variant_t(1), 4)), 0);
    // 1000 JPY at 12.3456 per 100 into EUR at 4.1234: 29.94034... -> 29.9403
    EXPECT_EQ(CyOf(TavWartoscZmianaWalutyFullPrec(Cy(10000000), Cy(123456), _variant_t(100), Cy(41234), _variant_t(1))),
              299403);
    // 100 / 3 in three steps: 33.3333
    EXPECT_EQ(CyOf(TavWartoscZmianaWalutyFullPrec(Cy(1000000), Cy(10000), _variant_t(3), Cy(10000), _variant_t(1))),
              333333);

    const _variant_t null = Null();
    EXPECT_EQ(TavWartoscZmianaWalutyFullPrec(null, Cy(1), _variant_t(1), Cy(1), _variant_t(1)).vt, VT_NULL);
    EXPECT_EQ(CyOf(TavWartoscZmianaWalutyFullPrec(Cy(0), Cy(1), _variant_t(1), Cy(1), _variant_t(1))), 0);
    // Division by zero: the double result is infinite, the exact path gives 0.
    EXPECT_EQ(CyOf(TavWartoscZmianaWalutyFullPrec(Cy(10000), Cy(10000), _variant_t(0), Cy(10000), _variant_t(1))), 0);
    EXPECT_EQ(CyOf(TavWartoscZmianaWalutyFullPrec(Cy(10000), Cy(10000), _variant_t(1), Cy(0), _variant_t(1))), 0);
    // Beyond the currency range the double cannot be converted; the exact
    // path overflows and leaves 0.
    EXPECT_EQ(CyOf(TavWartoscZmianaWalutyFullPrec(Cy(INT64_MAX), Cy(INT64_MAX), _variant_t(1), Cy(1), _variant_t(1))),
              0);
}

} // namespace
