// Value forms of EDI++ fields; see EdiPPValues.h.
#include "communication/edipp/EdiPPValues.h"

#include <cinttypes>
#include <climits>
#include <cstdio>

LONG TextToInteger(const CStringA& text)
{
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    int64_t value = 0;
    bool any = false;
    while (*p >= '0' && *p <= '9') {
        any = true;
        if (value <= static_cast<int64_t>(INT32_MAX) + 1)
            value = value * 10 + (*p - '0');
        ++p;
    }
    if (!any)
        return 0;
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<LONG>(value);
}

void TextToMoney(const CStringA& text, COleCurrency& out)
{
    out.SetStatus(COleCurrency::invalid);
    const char* p = text.GetString();
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    uint64_t units = 0;
    int digits = 0;
    while (*p >= '0' && *p <= '9') {
        if (units > static_cast<uint64_t>(INT64_MAX) / 10000)
            return;  // beyond the currency's range
        units = units * 10 + static_cast<uint64_t>(*p - '0');
        ++p;
        ++digits;
    }
    int decimals = 0;
    uint64_t fraction = 0;
    if (*p == '.') {
        ++p;
        while (*p >= '0' && *p <= '9') {
            if (decimals == 4) {
                if (*p != '0')
                    return;  // a finer amount than the currency holds
            } else {
                ++decimals;
                fraction = fraction * 10 + static_cast<uint64_t>(*p - '0');
            }
            ++p;
        }
    }
    if (*p != '\0' || (digits == 0 && decimals == 0))
        return;
    for (int i = decimals; i < 4; ++i)
        fraction *= 10;
    const unsigned __int128 total = static_cast<unsigned __int128>(units) * 10000 + fraction;
    if (total > static_cast<unsigned __int128>(INT64_MAX))
        return;
    const int64_t value = static_cast<int64_t>(total);
    CY cy;
    cy.int64 = negative ? -value : value;
    out = COleCurrency(cy);
    out.SetStatus(COleCurrency::valid);
}

CStringA MoneyToText(const COleCurrency& value)
{
    if (value.GetStatus() != COleCurrency::valid)
        return CStringA("0.0000");
    const int64_t v = value.m_cur.int64;
    const uint64_t magnitude = v < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%" PRIu64 ".%04" PRIu64, v < 0 ? "-" : "", magnitude / 10000, magnitude % 10000);
    return CStringA(buf);
}

void TextToDateTime(const CStringA& text, COleDateTime& out)
{
    out.SetStatus(COleDateTime::invalid);
    if (text.GetLength() != 14)
        return;
    int part[6];
    static const int widths[6] = {4, 2, 2, 2, 2, 2};
    const char* p = text.GetString();
    for (int i = 0; i < 6; ++i) {
        int v = 0;
        for (int k = 0; k < widths[i]; ++k, ++p) {
            if (*p < '0' || *p > '9')
                return;
            v = v * 10 + (*p - '0');
        }
        part[i] = v;
    }
    COleDateTime moment;
    if (moment.SetDateTime(part[0], part[1], part[2], part[3], part[4], part[5]) != 0)
        return;
    out = moment;
}

CStringA DateTimeToText(const COleDateTime& value)
{
    if (value.GetStatus() != COleDateTime::valid)
        return CStringA();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", value.GetYear(), value.GetMonth(), value.GetDay(),
                  value.GetHour(), value.GetMinute(), value.GetSecond());
    return CStringA(buf);
}

CStringA EdiCut(const CStringA& text, int count)
{
    if (count <= 0)
        return CStringA();
    const std::string& s = text.str();
    size_t i = 0;
    int chars = 0;
    while (i < s.size()) {
        // Each character starts with a byte that is not a continuation byte.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == count)
                break;
            ++chars;
        }
        ++i;
    }
    return CStringA(std::string_view(s.data(), i));
}

CStringA EdiTrimCut(const CStringA& text, int max)
{
    CStringA t(text);
    t.Trim();
    if (max > 0)
        t = EdiCut(t, max);
    return t;
}
