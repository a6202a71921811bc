// DECIMAL: a 96-bit magnitude, a power-of-ten scale (0..28) and a sign.
// Arithmetic works on a wider unsigned integer and packs the result back into
// 96 bits, dropping fraction digits with rounding half to even; a result
// whose whole part does not fit is DISP_E_OVERFLOW. Also holds the exact
// conversions to and from DECIMAL that the other conversion files call.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/com/OleAutoInternal.h"

namespace tqx::oleaut {
namespace {

// Unsigned integer of 256 bits, enough for a 96x96-bit product and for a
// 96-bit value scaled by 10^28.
struct Big {
    uint32_t w[8] = {};

    static Big FromDec(const DECIMAL& d)
    {
        Big b;
        b.w[0] = d.Lo32;
        b.w[1] = d.Mid32;
        b.w[2] = d.Hi32;
        return b;
    }
    static Big FromU128(u128 v)
    {
        Big b;
        for (int i = 0; i < 4; ++i) {
            b.w[i] = static_cast<uint32_t>(v);
            v >>= 32;
        }
        return b;
    }
    bool Fits96() const
    {
        for (int i = 3; i < 8; ++i)
            if (w[i])
                return false;
        return true;
    }
    bool IsZero() const
    {
        for (uint32_t x : w)
            if (x)
                return false;
        return true;
    }
    u128 Low128() const
    {
        u128 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 32) | w[i];
        return v;
    }
    // Returns false when the result no longer fits 256 bits.
    bool MulSmall(uint32_t m)
    {
        uint64_t carry = 0;
        for (uint32_t& x : w) {
            uint64_t t = static_cast<uint64_t>(x) * m + carry;
            x = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        return carry == 0;
    }
    void AddSmall(uint32_t a)
    {
        uint64_t carry = a;
        for (uint32_t& x : w) {
            if (!carry)
                break;
            uint64_t t = static_cast<uint64_t>(x) + carry;
            x = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
    }
    uint32_t DivSmall(uint32_t d)
    {
        uint64_t rem = 0;
        for (int i = 7; i >= 0; --i) {
            uint64_t cur = (rem << 32) | w[i];
            w[i] = static_cast<uint32_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<uint32_t>(rem);
    }
    void Add(const Big& o)
    {
        uint64_t carry = 0;
        for (int i = 0; i < 8; ++i) {
            uint64_t t = static_cast<uint64_t>(w[i]) + o.w[i] + carry;
            w[i] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
    }
    // this -= o, with this >= o.
    void Sub(const Big& o)
    {
        int64_t borrow = 0;
        for (int i = 0; i < 8; ++i) {
            int64_t t = static_cast<int64_t>(w[i]) - o.w[i] - borrow;
            borrow = t < 0;
            w[i] = static_cast<uint32_t>(t + (borrow ? (int64_t(1) << 32) : 0));
        }
    }
    int Cmp(const Big& o) const
    {
        for (int i = 7; i >= 0; --i)
            if (w[i] != o.w[i])
                return w[i] < o.w[i] ? -1 : 1;
        return 0;
    }
    static Big Mul(const Big& a, const Big& b)
    {
        Big r;
        for (int i = 0; i < 4; ++i) {
            uint64_t carry = 0;
            for (int j = 0; i + j < 8; ++j) {
                uint64_t t = static_cast<uint64_t>(a.w[i]) * b.w[j] + r.w[i + j] + carry;
                r.w[i + j] = static_cast<uint32_t>(t);
                carry = t >> 32;
            }
        }
        return r;
    }
};

struct Num {
    Big mag;
    int scale = 0;
    bool neg = false;
};

Num Unpack(const DECIMAL& d)
{
    Num n;
    n.mag = Big::FromDec(d);
    n.scale = d.scale;
    n.neg = (d.sign & DECIMAL_NEG) != 0;
    return n;
}

// Drops the zeros that end the fraction (the value stays the same).
void DropTrailingZeros(Num& n)
{
    while (n.scale > 0) {
        Big t = n.mag;
        if (t.DivSmall(10) != 0)
            break;
        n.mag = t;
        --n.scale;
    }
}

enum class Rounding { HalfEven, Truncate, Floor };

// Drops fraction digits until the scale is at most target, rounding as asked.
void DropDigits(Num& n, int target, Rounding mode)
{
    if (n.scale <= target)
        return;
    uint32_t last = 0;
    bool sticky = false;
    bool removed = false;
    while (n.scale > target) {
        if (removed)
            sticky = sticky || last != 0;
        last = n.mag.DivSmall(10);
        --n.scale;
        removed = true;
    }
    bool up = false;
    switch (mode) {
    case Rounding::HalfEven:
        up = last > 5 || (last == 5 && (sticky || (n.mag.w[0] & 1)));
        break;
    case Rounding::Truncate:
        break;
    case Rounding::Floor:
        up = n.neg && (last != 0 || sticky);
        break;
    }
    if (up)
        n.mag.AddSmall(1);
}

// Packs into a DECIMAL: scale at most 28 and a 96-bit magnitude, dropping
// fraction digits half to even; overflow when the whole part is too large.
HRESULT Pack(Num n, DECIMAL* out)
{
    if (n.scale > DECIMAL_MAX_SCALE)
        DropDigits(n, DECIMAL_MAX_SCALE, Rounding::HalfEven);
    while (!n.mag.Fits96()) {
        if (n.scale == 0)
            return DISP_E_OVERFLOW;
        // Count how many digits must go, then drop them in one rounding step.
        Num probe = n;
        int target = n.scale;
        while (!probe.mag.Fits96() && target > 0) {
            probe.mag.DivSmall(10);
            --target;
        }
        if (!probe.mag.Fits96())
            return DISP_E_OVERFLOW;
        DropDigits(n, target, Rounding::HalfEven);
        // Rounding up may carry into bit 96 once more; the loop drops one more digit.
    }
    DECIMAL d{};
    d.Lo32 = n.mag.w[0];
    d.Mid32 = n.mag.w[1];
    d.Hi32 = n.mag.w[2];
    d.scale = static_cast<BYTE>(n.scale);
    d.sign = (n.neg && !n.mag.IsZero()) ? DECIMAL_NEG : 0;
    *out = d;
    return S_OK;
}

void Align(Num& a, Num& b)
{
    while (a.scale < b.scale) {
        a.mag.MulSmall(10);
        ++a.scale;
    }
    while (b.scale < a.scale) {
        b.mag.MulSmall(10);
        ++b.scale;
    }
}

Num AddNums(Num a, Num b)
{
    Align(a, b);
    Num r;
    r.scale = a.scale;
    if (a.neg == b.neg) {
        r.mag = a.mag;
        r.mag.Add(b.mag);
        r.neg = a.neg;
    } else if (a.mag.Cmp(b.mag) >= 0) {
        r.mag = a.mag;
        r.mag.Sub(b.mag);
        r.neg = a.neg;
    } else {
        r.mag = b.mag;
        r.mag.Sub(a.mag);
        r.neg = b.neg;
    }
    return r;
}

int CmpNums(Num a, Num b)
{
    bool za = a.mag.IsZero(), zb = b.mag.IsZero();
    if (za && zb)
        return 0;
    bool na = a.neg && !za, nb = b.neg && !zb;
    if (na != nb)
        return na ? -1 : 1;
    Align(a, b);
    int c = a.mag.Cmp(b.mag);
    return na ? -c : c;
}

HRESULT ToVarCmp(int c)
{
    return c < 0 ? VARCMP_LT : c > 0 ? VARCMP_GT : VARCMP_EQ;
}

} // namespace

HRESULT DecCheck(const DECIMAL& d)
{
    if (d.scale > DECIMAL_MAX_SCALE || (d.sign & ~DECIMAL_NEG) != 0)
        return E_INVALIDARG;
    return S_OK;
}

bool DecIsZero(const DECIMAL& d)
{
    return d.Lo32 == 0 && d.Mid32 == 0 && d.Hi32 == 0;
}

bool DecIsNeg(const DECIMAL& d)
{
    return (d.sign & DECIMAL_NEG) != 0 && !DecIsZero(d);
}

i128 DecToInt128(const DECIMAL& d)
{
    Num n = Unpack(d);
    DropDigits(n, 0, Rounding::HalfEven);
    i128 v = static_cast<i128>(n.mag.Low128());
    return n.neg ? -v : v;
}

HRESULT DecFromInt128(i128 v, DECIMAL* out)
{
    Num n;
    n.neg = v < 0;
    u128 m = n.neg ? static_cast<u128>(-(v + 1)) + 1 : static_cast<u128>(v);
    n.mag = Big::FromU128(m);
    if (!n.mag.Fits96())
        return DISP_E_OVERFLOW;
    return Pack(n, out);
}

namespace {

// Decimal digits of the magnitude, most significant first ("0" for zero).
std::string MagDigits(Big mag)
{
    std::string s;
    do {
        s.push_back(static_cast<char>('0' + mag.DivSmall(10)));
    } while (!mag.IsZero());
    return std::string(s.rbegin(), s.rend());
}

} // namespace

double DecToDouble(const DECIMAL& d)
{
    // Through text so that the double is the correctly rounded nearest value.
    std::string text = MagDigits(Big::FromDec(d));
    text += "e-" + std::to_string(d.scale);
    double v = std::strtod(text.c_str(), nullptr);
    return DecIsNeg(d) ? -v : v;
}

HRESULT DecFromDouble(double x, int sigDigits, DECIMAL* out)
{
    if (!std::isfinite(x) || std::fabs(x) >= 7.9228162514264337593543950335e28)
        return DISP_E_OVERFLOW;
    if (x == 0.0) {
        *out = DECIMAL{};
        return S_OK;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", sigDigits - 1, x);
    // buf: [-]d.ddddde[+-]xx
    Num n;
    const char* p = buf;
    if (*p == '-') {
        n.neg = true;
        ++p;
    }
    int digits = 0;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            n.mag.MulSmall(10);
            n.mag.AddSmall(static_cast<uint32_t>(*p - '0'));
            ++digits;
        }
    }
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    int scale = (digits - 1) - exponent;
    while (scale < 0) {
        n.mag.MulSmall(10);
        ++scale;
    }
    n.scale = scale;
    // Trailing zeros of the printed digits carry no information.
    DropTrailingZeros(n);
    return Pack(n, out);
}

HRESULT DecToCy(const DECIMAL& d, CY* out)
{
    Num n = Unpack(d);
    if (n.scale > 4)
        DropDigits(n, 4, Rounding::HalfEven);
    while (n.scale < 4) {
        n.mag.MulSmall(10);
        ++n.scale;
    }
    if (!n.mag.Fits96())
        return DISP_E_OVERFLOW;
    i128 v = static_cast<i128>(n.mag.Low128());
    if (n.neg)
        v = -v;
    LONGLONG r;
    HRESULT hr = IntFromInt128(v, &r);
    if (FAILED(hr))
        return hr;
    out->int64 = r;
    return S_OK;
}

std::wstring DecToText(const DECIMAL& d, std::wstring_view decimalSep)
{
    Num n = Unpack(d);
    // Trailing zeros of the fraction are not shown.
    DropTrailingZeros(n);
    std::string digits = MagDigits(n.mag);
    if (static_cast<int>(digits.size()) <= n.scale)
        digits.insert(0, static_cast<size_t>(n.scale) - digits.size() + 1, '0');
    std::wstring text;
    if (n.neg && !n.mag.IsZero())
        text += L'-';
    size_t whole = digits.size() - static_cast<size_t>(n.scale);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i == whole)
            text += decimalSep;
        text += static_cast<wchar_t>(digits[i]);
    }
    return text;
}

bool DecParseExact(std::wstring_view text, std::wstring_view decimalSep, std::wstring_view groupSep, DECIMAL* out,
                   HRESULT* hr)
{
    auto isBlank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == 0xA0 || c == 0x202F; };
    size_t i = 0, end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;
    Num n;
    if (i < end && (text[i] == L'-' || text[i] == L'+')) {
        n.neg = text[i] == L'-';
        ++i;
    }
    int digits = 0, fraction = 0, significant = 0;
    bool inFraction = false;
    bool dropped = false;  // digits beyond what the 256-bit value can hold
    int droppedWhole = 0;
    while (i < end) {
        wchar_t c = text[i];
        if (c >= L'0' && c <= L'9') {
            ++digits;
            if (significant < 60) {
                if (significant || c != L'0')
                    ++significant;
                n.mag.MulSmall(10);
                n.mag.AddSmall(static_cast<uint32_t>(c - L'0'));
                if (inFraction)
                    ++fraction;
            } else {
                dropped = dropped || c != L'0';
                if (!inFraction)
                    ++droppedWhole;
            }
            ++i;
        } else if (!inFraction && !decimalSep.empty() && text.substr(i, decimalSep.size()) == decimalSep) {
            inFraction = true;
            i += decimalSep.size();
        } else if (!inFraction && digits > 0 && (isBlank(c) || (!groupSep.empty() && text.substr(i, groupSep.size()) == groupSep))) {
            i += isBlank(c) ? 1 : groupSep.size();
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    int exponent = 0;
    if (i < end && (text[i] == L'e' || text[i] == L'E')) {
        ++i;
        bool eneg = false;
        if (i < end && (text[i] == L'-' || text[i] == L'+')) {
            eneg = text[i] == L'-';
            ++i;
        }
        if (i == end)
            return false;
        while (i < end && text[i] >= L'0' && text[i] <= L'9') {
            if (exponent < 10000)
                exponent = exponent * 10 + (text[i] - L'0');
            ++i;
        }
        if (eneg)
            exponent = -exponent;
    }
    if (i != end || dropped)
        return false;
    int scale = fraction - exponent - droppedWhole;
    if (scale < -60) {
        *hr = n.mag.IsZero() ? (*out = DECIMAL{}, S_OK) : DISP_E_OVERFLOW;
        return true;
    }
    if (scale > 400) {
        *out = DECIMAL{};
        *hr = S_OK;
        return true;
    }
    while (scale < 0) {
        if (!n.mag.MulSmall(10)) {
            *hr = DISP_E_OVERFLOW;
            return true;
        }
        ++scale;
    }
    n.scale = scale;
    *hr = Pack(n, out);
    return true;
}

} // namespace tqx::oleaut

using namespace tqx::oleaut;

// ---------------------------------------------------------------------------
// Arithmetic

#define TQX_CHECK_DEC(p)                 \
    do {                                 \
        if (!(p))                        \
            return E_INVALIDARG;         \
        HRESULT hrCheck = DecCheck(*(p)); \
        if (FAILED(hrCheck))             \
            return hrCheck;              \
    } while (0)

STDAPI VarDecAdd(LPDECIMAL pdecLeft, LPDECIMAL pdecRight, LPDECIMAL pdecResult)
{
    TQX_CHECK_DEC(pdecLeft);
    TQX_CHECK_DEC(pdecRight);
    if (!pdecResult)
        return E_INVALIDARG;
    return Pack(AddNums(Unpack(*pdecLeft), Unpack(*pdecRight)), pdecResult);
}

STDAPI VarDecSub(LPDECIMAL pdecLeft, LPDECIMAL pdecRight, LPDECIMAL pdecResult)
{
    TQX_CHECK_DEC(pdecLeft);
    TQX_CHECK_DEC(pdecRight);
    if (!pdecResult)
        return E_INVALIDARG;
    Num r = Unpack(*pdecRight);
    r.neg = !r.neg;
    return Pack(AddNums(Unpack(*pdecLeft), r), pdecResult);
}

STDAPI VarDecMul(LPDECIMAL pdecLeft, LPDECIMAL pdecRight, LPDECIMAL pdecResult)
{
    TQX_CHECK_DEC(pdecLeft);
    TQX_CHECK_DEC(pdecRight);
    if (!pdecResult)
        return E_INVALIDARG;
    Num a = Unpack(*pdecLeft), b = Unpack(*pdecRight);
    Num r;
    r.mag = Big::Mul(a.mag, b.mag);
    r.scale = a.scale + b.scale;
    r.neg = a.neg != b.neg;
    return Pack(r, pdecResult);
}

STDAPI VarDecDiv(LPDECIMAL pdecLeft, LPDECIMAL pdecRight, LPDECIMAL pdecResult)
{
    TQX_CHECK_DEC(pdecLeft);
    TQX_CHECK_DEC(pdecRight);
    if (!pdecResult)
        return E_INVALIDARG;
    if (DecIsZero(*pdecRight))
        return DISP_E_DIVBYZERO;
    Num a = Unpack(*pdecLeft), b = Unpack(*pdecRight);
    const u128 limit = static_cast<u128>(1) << 96;
    u128 A = a.mag.Low128(), B = b.mag.Low128();
    u128 q = A / B, r = A % B;
    int scale = a.scale - b.scale;
    // A divisor with more decimals than the dividend scales the quotient up.
    while (scale < 0) {
        q = q * 10 + (r * 10) / B;
        r = (r * 10) % B;
        ++scale;
        if (q >= limit)
            return DISP_E_OVERFLOW;
    }
    // Then as many further digits as the 96 bits and the scale allow.
    while (r != 0 && scale < DECIMAL_MAX_SCALE) {
        u128 next = q * 10 + (r * 10) / B;
        if (next >= limit)
            break;
        q = next;
        r = (r * 10) % B;
        ++scale;
    }
    if (r != 0) {
        u128 twice = r * 2;
        if (twice > B || (twice == B && (q & 1)))
            ++q;
    }
    Num n;
    n.mag = Big::FromU128(q);
    n.scale = scale;
    n.neg = a.neg != b.neg;
    return Pack(n, pdecResult);
}

namespace {

// Drops the fraction digits beyond places, rounding as asked.
HRESULT DecRoundTo(const DECIMAL* in, int places, Rounding mode, DECIMAL* out)
{
    TQX_CHECK_DEC(in);
    if (!out || places < 0)
        return E_INVALIDARG;
    Num n = Unpack(*in);
    DropDigits(n, places, mode);
    return Pack(n, out);
}

} // namespace

STDAPI VarDecRound(LPDECIMAL pdecIn, int cDecimals, LPDECIMAL pdecResult)
{
    return DecRoundTo(pdecIn, cDecimals, Rounding::HalfEven, pdecResult);
}

STDAPI VarDecFix(LPDECIMAL pdecIn, LPDECIMAL pdecResult)
{
    return DecRoundTo(pdecIn, 0, Rounding::Truncate, pdecResult);
}

STDAPI VarDecInt(LPDECIMAL pdecIn, LPDECIMAL pdecResult)
{
    return DecRoundTo(pdecIn, 0, Rounding::Floor, pdecResult);
}

STDAPI VarDecNeg(LPDECIMAL pdecIn, LPDECIMAL pdecResult)
{
    TQX_CHECK_DEC(pdecIn);
    if (!pdecResult)
        return E_INVALIDARG;
    *pdecResult = *pdecIn;
    pdecResult->sign ^= DECIMAL_NEG;
    return S_OK;
}

STDAPI VarDecAbs(LPDECIMAL pdecIn, LPDECIMAL pdecResult)
{
    TQX_CHECK_DEC(pdecIn);
    if (!pdecResult)
        return E_INVALIDARG;
    *pdecResult = *pdecIn;
    pdecResult->sign &= static_cast<BYTE>(~DECIMAL_NEG);
    return S_OK;
}

STDAPI VarDecCmp(LPDECIMAL pdecLeft, LPDECIMAL pdecRight)
{
    TQX_CHECK_DEC(pdecLeft);
    TQX_CHECK_DEC(pdecRight);
    return ToVarCmp(CmpNums(Unpack(*pdecLeft), Unpack(*pdecRight)));
}

STDAPI VarDecCmpR8(LPDECIMAL pdecLeft, double dblRight)
{
    TQX_CHECK_DEC(pdecLeft);
    if (std::isnan(dblRight))
        return DISP_E_OVERFLOW;
    DECIMAL right;
    if (FAILED(DecFromDouble(dblRight, 15, &right)))
        return dblRight > 0 ? VARCMP_LT : VARCMP_GT;  // beyond every DECIMAL
    return ToVarCmp(CmpNums(Unpack(*pdecLeft), Unpack(right)));
}

// ---------------------------------------------------------------------------
// Conversions to DECIMAL

STDAPI VarDecFromUI1(BYTE v, DECIMAL* p) { return p ? DecFromInt128(v, p) : E_INVALIDARG; }
STDAPI VarDecFromI1(CHAR v, DECIMAL* p) { return p ? DecFromInt128(static_cast<signed char>(v), p) : E_INVALIDARG; }
STDAPI VarDecFromI2(SHORT v, DECIMAL* p) { return p ? DecFromInt128(v, p) : E_INVALIDARG; }
STDAPI VarDecFromUI2(USHORT v, DECIMAL* p) { return p ? DecFromInt128(v, p) : E_INVALIDARG; }
STDAPI VarDecFromI4(LONG v, DECIMAL* p) { return p ? DecFromInt128(v, p) : E_INVALIDARG; }
STDAPI VarDecFromUI4(ULONG v, DECIMAL* p) { return p ? DecFromInt128(v, p) : E_INVALIDARG; }
STDAPI VarDecFromI8(LONG64 v, DECIMAL* p) { return p ? DecFromInt128(v, p) : E_INVALIDARG; }
STDAPI VarDecFromUI8(ULONG64 v, DECIMAL* p) { return p ? DecFromInt128(v, p) : E_INVALIDARG; }
// The stored value as it is (VARIANT_TRUE is -1, a stray 1 stays 1).
STDAPI VarDecFromBool(VARIANT_BOOL v, DECIMAL* p) { return p ? DecFromInt128(v, p) : E_INVALIDARG; }
STDAPI VarDecFromR4(FLOAT v, DECIMAL* p) { return p ? DecFromDouble(v, 7, p) : E_INVALIDARG; }
STDAPI VarDecFromR8(DOUBLE v, DECIMAL* p) { return p ? DecFromDouble(v, 15, p) : E_INVALIDARG; }
STDAPI VarDecFromDate(DATE v, DECIMAL* p) { return p ? DecFromDouble(v, 15, p) : E_INVALIDARG; }

STDAPI VarDecFromDec(const DECIMAL* in, DECIMAL* p)
{
    TQX_CHECK_DEC(in);
    if (!p)
        return E_INVALIDARG;
    *p = *in;
    return S_OK;
}

// Currency keeps its four decimal places.
STDAPI VarDecFromCy(CY v, DECIMAL* p)
{
    if (!p)
        return E_INVALIDARG;
    Num n;
    n.neg = v.int64 < 0;
    n.mag = Big::FromU128(n.neg ? static_cast<u128>(-(static_cast<i128>(v.int64))) : static_cast<u128>(v.int64));
    n.scale = 4;
    return Pack(n, p);
}
