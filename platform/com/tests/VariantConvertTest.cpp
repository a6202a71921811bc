// VariantChangeType(Ex): one table of (source, target type, flags, locale) ->
// value or HRESULT under the Polish default locale, then the behaviours a
// table cannot show (in-place conversion, untouched target on failure,
// references, objects, copies).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/com/OaIdl.h"
#include "platform/com/OleAuto.h"
#include "support/StackDispatch.h"

namespace {

// A value description that can live in a static table.
struct Val {
    VARTYPE vt = VT_EMPTY;
    LONGLONG i = 0;           // integers, booleans, currency (scaled), SCODE
    double d = 0;             // R4, R8, DATE
    std::wstring s;           // BSTR
    ULONGLONG lo = 0;         // DECIMAL magnitude (low 64 bits)
    ULONG hi = 0;             // DECIMAL magnitude (high 32 bits)
    BYTE scale = 0;           // DECIMAL scale
    bool neg = false;         // DECIMAL sign
};

Val Empty() { return {}; }
Val Null() { Val v; v.vt = VT_NULL; return v; }
Val Int(VARTYPE vt, LONGLONG i) { Val v; v.vt = vt; v.i = i; return v; }
Val I2(SHORT i) { return Int(VT_I2, i); }
Val I4(LONG i) { return Int(VT_I4, i); }
Val I8(LONGLONG i) { return Int(VT_I8, i); }
Val UI1(BYTE i) { return Int(VT_UI1, i); }
Val Bool(bool b) { return Int(VT_BOOL, b ? VARIANT_TRUE : VARIANT_FALSE); }
Val Cy(LONGLONG scaled) { return Int(VT_CY, scaled); }
Val Err(SCODE e) { return Int(VT_ERROR, e); }
Val R8(double d) { Val v; v.vt = VT_R8; v.d = d; return v; }
Val R4(float d) { Val v; v.vt = VT_R4; v.d = d; return v; }
Val Date(double d) { Val v; v.vt = VT_DATE; v.d = d; return v; }
Val Str(const wchar_t* s) { Val v; v.vt = VT_BSTR; v.s = s; return v; }
Val Dec(ULONGLONG lo, BYTE scale, bool neg = false, ULONG hi = 0)
{
    Val v;
    v.vt = VT_DECIMAL;
    v.lo = lo;
    v.scale = scale;
    v.neg = neg;
    v.hi = hi;
    return v;
}

VARIANT Make(const Val& v)
{
    VARIANT r;
    VariantInit(&r);
    switch (v.vt) {
    case VT_I2: r.iVal = static_cast<SHORT>(v.i); break;
    case VT_I4: r.lVal = static_cast<LONG>(v.i); break;
    case VT_UI4: r.ulVal = static_cast<ULONG>(v.i); break;
    case VT_I1: r.cVal = static_cast<CHAR>(v.i); break;
    case VT_UI2: r.uiVal = static_cast<USHORT>(v.i); break;
    case VT_INT: r.intVal = static_cast<INT>(v.i); break;
    case VT_UINT: r.uintVal = static_cast<UINT>(v.i); break;
    case VT_UI8: r.ullVal = static_cast<ULONGLONG>(v.i); break;
    case VT_I8: r.llVal = v.i; break;
    case VT_UI1: r.bVal = static_cast<BYTE>(v.i); break;
    case VT_BOOL: r.boolVal = static_cast<VARIANT_BOOL>(v.i); break;
    case VT_ERROR: r.scode = static_cast<SCODE>(v.i); break;
    case VT_CY: r.cyVal.int64 = v.i; break;
    case VT_R4: r.fltVal = static_cast<float>(v.d); break;
    case VT_R8: r.dblVal = v.d; break;
    case VT_DATE: r.date = v.d; break;
    case VT_BSTR: r.bstrVal = SysAllocStringLen(v.s.data(), static_cast<UINT>(v.s.size())); break;
    case VT_DECIMAL:
        r.decVal.Lo64 = v.lo;
        r.decVal.Hi32 = v.hi;
        r.decVal.scale = v.scale;
        r.decVal.sign = v.neg ? DECIMAL_NEG : 0;
        break;
    default: break;
    }
    r.vt = v.vt;
    return r;
}

void ExpectValue(const VARIANT& got, const Val& want, const std::string& where)
{
    SCOPED_TRACE(where);
    ASSERT_EQ(got.vt, want.vt);
    switch (want.vt) {
    case VT_I2: EXPECT_EQ(got.iVal, want.i); break;
    case VT_I4: EXPECT_EQ(got.lVal, want.i); break;
    case VT_UI4: EXPECT_EQ(got.ulVal, static_cast<ULONG>(want.i)); break;
    case VT_I1: EXPECT_EQ(got.cVal, want.i); break;
    case VT_UI2: EXPECT_EQ(got.uiVal, want.i); break;
    case VT_INT: EXPECT_EQ(got.intVal, want.i); break;
    case VT_UINT: EXPECT_EQ(got.uintVal, static_cast<UINT>(want.i)); break;
    case VT_UI8: EXPECT_EQ(got.ullVal, static_cast<ULONGLONG>(want.i)); break;
    case VT_I8: EXPECT_EQ(got.llVal, want.i); break;
    case VT_UI1: EXPECT_EQ(got.bVal, want.i); break;
    case VT_BOOL: EXPECT_EQ(got.boolVal, want.i); break;
    case VT_CY: EXPECT_EQ(got.cyVal.int64, want.i); break;
    case VT_R4: EXPECT_EQ(got.fltVal, static_cast<float>(want.d)); break;
    case VT_R8: EXPECT_DOUBLE_EQ(got.dblVal, want.d); break;
    case VT_DATE: EXPECT_NEAR(got.date, want.d, 1e-9); break;
    case VT_BSTR:
        EXPECT_EQ(std::wstring(got.bstrVal ? got.bstrVal : L"", SysStringLen(got.bstrVal)), want.s);
        break;
    case VT_DECIMAL:
        EXPECT_EQ(got.decVal.Lo64, want.lo);
        EXPECT_EQ(got.decVal.Hi32, want.hi);
        EXPECT_EQ(got.decVal.scale, want.scale);
        EXPECT_EQ(got.decVal.sign, want.neg ? DECIMAL_NEG : 0);
        break;
    default: break;
    }
}

struct Case {
    const char* name;
    Val src;
    VARTYPE vt;
    HRESULT hr;
    Val want;
    USHORT flags = 0;
    LCID lcid = LOCALE_USER_DEFAULT;
};

constexpr double kDec17 = 46373.0;  // 17.12.2026

const Case kCases[] = {
    // Integers between themselves: range checks.
    {"I4 to I2", I4(5), VT_I2, S_OK, I2(5)},
    {"I4 to I2 overflow", I4(40000), VT_I2, DISP_E_OVERFLOW, {}},
    {"negative to UI1", I4(-1), VT_UI1, DISP_E_OVERFLOW, {}},
    {"I4 to UI1 top", I4(255), VT_UI1, S_OK, UI1(255)},
    {"I8 to I4 overflow", I8(1LL << 40), VT_I4, DISP_E_OVERFLOW, {}},
    {"I8 to R8", I8(1LL << 40), VT_R8, S_OK, R8(1099511627776.0)},
    {"UI4 max to I4", Int(VT_UI4, 4294967295LL), VT_I4, DISP_E_OVERFLOW, {}},
    {"UI4 max to I8", Int(VT_UI4, 4294967295LL), VT_I8, S_OK, I8(4294967295LL)},
    {"I4 to I1 overflow", I4(128), VT_I1, DISP_E_OVERFLOW, {}},
    {"I4 to I1", I4(-128), VT_I1, S_OK, Int(VT_I1, -128)},
    {"I4 to UI2", I4(65535), VT_UI2, S_OK, Int(VT_UI2, 65535)},
    {"INT to UINT negative", Int(VT_INT, -1), VT_UINT, DISP_E_OVERFLOW, {}},
    {"negative I8 to UI8", I8(-1), VT_UI8, DISP_E_OVERFLOW, {}},
    {"UI8 text top", Str(L"18446744073709551615"), VT_UI8, S_OK, Int(VT_UI8, -1)},
    // Doubles to integers: half to even.
    {"2.5 to I4", R8(2.5), VT_I4, S_OK, I4(2)},
    {"3.5 to I4", R8(3.5), VT_I4, S_OK, I4(4)},
    {"-2.5 to I4", R8(-2.5), VT_I4, S_OK, I4(-2)},
    {"2.51 to I4", R8(2.51), VT_I4, S_OK, I4(3)},
    {"I4 max plus .4", R8(2147483647.4), VT_I4, S_OK, I4(2147483647)},
    {"I4 max plus .5", R8(2147483647.5), VT_I4, DISP_E_OVERFLOW, {}},
    {"NaN to I4", R8(std::nan("")), VT_I4, DISP_E_OVERFLOW, {}},
    {"-0.5 to UI1", R8(-0.5), VT_UI1, S_OK, UI1(0)},
    {"1e300 to R4", R8(1e300), VT_R4, DISP_E_OVERFLOW, {}},
    {"R4 to R8", R4(0.5f), VT_R8, S_OK, R8(0.5)},
    {"R4 2.5 to INT", R4(2.5f), VT_INT, S_OK, Int(VT_INT, 2)},
    {"R8 to text in English", R8(-1.5), VT_BSTR, S_OK, Str(L"-1.5"), 0, LOCALE_ENGLISH_US},
    // Currency.
    {"R8 to CY", R8(1.5), VT_CY, S_OK, Cy(15000)},
    {"R8 to CY rounds", R8(-1234.56789), VT_CY, S_OK, Cy(-12345679)},
    {"R8 to CY overflow", R8(1e15), VT_CY, DISP_E_OVERFLOW, {}},
    {"CY 2.5 to I4", Cy(25000), VT_I4, S_OK, I4(2)},
    {"CY 3.5 to I4", Cy(35000), VT_I4, S_OK, I4(4)},
    {"CY -2.5 to I4", Cy(-25000), VT_I4, S_OK, I4(-2)},
    {"CY to R8", Cy(15000), VT_R8, S_OK, R8(1.5)},
    {"CY to BOOL", Cy(1), VT_BOOL, S_OK, Bool(true)},
    {"CY to DEC keeps 4 places", Cy(15000), VT_DECIMAL, S_OK, Dec(15000, 4)},
    {"I4 to CY", I4(-7), VT_CY, S_OK, Cy(-70000)},
    {"I8 to CY overflow", I8(1LL << 62), VT_CY, DISP_E_OVERFLOW, {}},
    // Booleans: true is -1, any non-zero is true.
    {"true to I4", Bool(true), VT_I4, S_OK, I4(-1)},
    {"true to UI1", Bool(true), VT_UI1, S_OK, UI1(255)},
    {"true to R8", Bool(true), VT_R8, S_OK, R8(-1)},
    {"true to CY", Bool(true), VT_CY, S_OK, Cy(-10000)},
    // A boolean that holds 1 (C code's true) converts as 1.
    {"BOOL 1 to CY", Int(VT_BOOL, 1), VT_CY, S_OK, Cy(10000)},
    {"BOOL 1 to R8", Int(VT_BOOL, 1), VT_R8, S_OK, R8(1)},
    {"BOOL 1 to DEC", Int(VT_BOOL, 1), VT_DECIMAL, S_OK, Dec(1, 0)},
    {"BOOL 1 to text", Int(VT_BOOL, 1), VT_BSTR, S_OK, Str(L"1")},
    {"BOOL 1 to text alpha", Int(VT_BOOL, 1), VT_BSTR, S_OK, Str(L"True"), VARIANT_ALPHABOOL},
    {"BOOL 1 stays 1", Int(VT_BOOL, 1), VT_BOOL, S_OK, Int(VT_BOOL, 1)},
    {"0 to BOOL", I4(0), VT_BOOL, S_OK, Bool(false)},
    {"0.1 to BOOL", R8(0.1), VT_BOOL, S_OK, Bool(true)},
    // Dates.
    {"DATE to I4", Date(45000.75), VT_I4, S_OK, I4(45001)},
    {"DATE to R8", Date(45000.75), VT_R8, S_OK, R8(45000.75)},
    {"R8 to DATE", R8(kDec17), VT_DATE, S_OK, Date(kDec17)},
    {"after year 9999", R8(3e6), VT_DATE, DISP_E_OVERFLOW, {}},
    {"before year 100", R8(-700000), VT_DATE, DISP_E_OVERFLOW, {}},
    // DECIMAL.
    {"DEC 2.5 to I4", Dec(25, 1), VT_I4, S_OK, I4(2)},
    {"DEC -3.5 to I4", Dec(35, 1, true), VT_I4, S_OK, I4(-4)},
    {"DEC to CY rounds up", Dec(123456, 5), VT_CY, S_OK, Cy(12346)},
    {"DEC to CY half to even", Dec(123445, 5), VT_CY, S_OK, Cy(12344)},
    {"DEC max to CY", Dec(~0ULL, 0, false, ~0u), VT_CY, DISP_E_OVERFLOW, {}},
    {"DEC to R8", Dec(15, 1, true), VT_R8, S_OK, R8(-1.5)},
    {"R8 0.1 to DEC", R8(0.1), VT_DECIMAL, S_OK, Dec(1, 1)},
    {"R8 1e29 to DEC", R8(1e29), VT_DECIMAL, DISP_E_OVERFLOW, {}},
    {"I8 to DEC", I8(-9000000000LL), VT_DECIMAL, S_OK, Dec(9000000000ULL, 0, true)},
    // Text under the Polish locale.
    {"decimal comma", Str(L"1,5"), VT_R8, S_OK, R8(1.5)},
    {"space groups", Str(L"1 234,56"), VT_R8, S_OK, R8(1234.56)},
    {"no-break space groups", Str(L"1\u00a0234,56"), VT_R8, S_OK, R8(1234.56)},
    {"blanks around", Str(L"  -7 "), VT_I4, S_OK, I4(-7)},
    {"full stop is no number", Str(L"1.5"), VT_R8, DISP_E_TYPEMISMATCH, {}},
    {"English reads a full stop", Str(L"1.5"), VT_R8, S_OK, R8(1.5), 0, LOCALE_ENGLISH_US},
    {"letters", Str(L"abc"), VT_I4, DISP_E_TYPEMISMATCH, {}},
    {"empty text to I4", Str(L""), VT_I4, DISP_E_TYPEMISMATCH, {}},
    {"text 2,5 to I4", Str(L"2,5"), VT_I4, S_OK, I4(2)},
    {"text 3,5 to I4", Str(L"3,5"), VT_I4, S_OK, I4(4)},
    {"text beyond I4", Str(L"3000000000"), VT_I4, DISP_E_OVERFLOW, {}},
    {"text to UI1 negative", Str(L"-1"), VT_UI1, DISP_E_OVERFLOW, {}},
    {"text to CY", Str(L"1 234,5678"), VT_CY, S_OK, Cy(12345678)},
    {"text to CY half to even up", Str(L"1,23455"), VT_CY, S_OK, Cy(12346)},
    {"text to CY half to even down", Str(L"1,23445"), VT_CY, S_OK, Cy(12344)},
    {"text to DATE", Str(L"17.12.2026"), VT_DATE, S_OK, Date(kDec17)},
    {"text to DATE and time", Str(L"17.12.2026 13:45"), VT_DATE, S_OK, Date(kDec17 + 13.0 / 24 + 45.0 / 1440)},
    {"ISO date", Str(L"2026-12-17"), VT_DATE, S_OK, Date(kDec17)},
    {"impossible day", Str(L"31.02.2026"), VT_DATE, DISP_E_TYPEMISMATCH, {}},
    {"True", Str(L"True"), VT_BOOL, S_OK, Bool(true)},
    {"Polish false", Str(L"Fałsz"), VT_BOOL, S_OK, Bool(false), VARIANT_LOCALBOOL},
    {"number as BOOL", Str(L"0"), VT_BOOL, S_OK, Bool(false)},
    {"letters as BOOL", Str(L"tak"), VT_BOOL, DISP_E_TYPEMISMATCH, {}},
    {"I8 text keeps every digit", Str(L"9223372036854775807"), VT_I8, S_OK, I8(9223372036854775807LL)},
    {"I8 text overflow", Str(L"9223372036854775808"), VT_I8, DISP_E_OVERFLOW, {}},
    {"DEC text exact", Str(L"-0,0001"), VT_DECIMAL, S_OK, Dec(1, 4, true)},
    {"DEC text 28 digits", Str(L"1234567890123456789012345678"), VT_DECIMAL, S_OK,
     Dec(0x6d797a91be38f34eULL, 0, false, 0x3FD35EB)},
    {"DEC text too large", Str(L"79228162514264337593543950336"), VT_DECIMAL, DISP_E_OVERFLOW, {}},
    // Zeros closing the fraction carry no scale.
    {"DEC text 2^64,0", Str(L"18446744073709551616.0"), VT_DECIMAL, S_OK, Dec(0, 0, false, 1), 0,
     LOCALE_ENGLISH_US},
    {"DEC text 2^32,0", Str(L"4294967296.0"), VT_DECIMAL, S_OK, Dec(4294967296ULL, 0), 0, LOCALE_ENGLISH_US},
    {"DEC text 0.5", Str(L"0.5"), VT_DECIMAL, S_OK, Dec(5, 1), 0, LOCALE_ENGLISH_US},
    {"DEC text 1,50", Str(L"1,50"), VT_DECIMAL, S_OK, Dec(15, 1)},
    {"DEC text 0,000", Str(L"0,000"), VT_DECIMAL, S_OK, Dec(0, 0)},
    // Values to text.
    {"I4 to text", I4(-123), VT_BSTR, S_OK, Str(L"-123")},
    {"R8 to text", R8(1.5), VT_BSTR, S_OK, Str(L"1,5")},
    {"R8 to text 0.1", R8(0.1), VT_BSTR, S_OK, Str(L"0,1")},
    {"R8 to text no groups", R8(1234567.891), VT_BSTR, S_OK, Str(L"1234567,891")},
    {"CY to text", Cy(12345678), VT_BSTR, S_OK, Str(L"1234,5678")},
    {"CY to text trims zeros", Cy(15000), VT_BSTR, S_OK, Str(L"1,5")},
    {"BOOL to text", Bool(true), VT_BSTR, S_OK, Str(L"-1")},
    {"BOOL to text alpha", Bool(true), VT_BSTR, S_OK, Str(L"True"), VARIANT_ALPHABOOL},
    {"BOOL to text local", Bool(false), VT_BSTR, S_OK, Str(L"Fałsz"), VARIANT_LOCALBOOL},
    {"DATE to text", Date(kDec17), VT_BSTR, S_OK, Str(L"17.12.2026")},
    {"DATE to text NLS", Date(25570.0), VT_BSTR, S_OK, Str(L"1/2/1970 12:00:00 AM"),
     VARIANT_USE_NLS | VARIANT_NOUSEROVERRIDE, LOCALE_ENGLISH_US},
    {"DATE to text without NLS", Date(25570.0), VT_BSTR, S_OK, Str(L"1/2/1970"), VARIANT_NOUSEROVERRIDE,
     LOCALE_ENGLISH_US},
    {"DEC to text", Dec(150, 2), VT_BSTR, S_OK, Str(L"1,5")},
    {"DEC to text small", Dec(1, 3, true), VT_BSTR, S_OK, Str(L"-0,001")},
    // Empty and null.
    {"empty to I4", Empty(), VT_I4, S_OK, I4(0)},
    {"empty to R8", Empty(), VT_R8, S_OK, R8(0)},
    {"empty to CY", Empty(), VT_CY, S_OK, Cy(0)},
    {"empty to BOOL", Empty(), VT_BOOL, S_OK, Bool(false)},
    {"empty to DATE", Empty(), VT_DATE, S_OK, Date(0)},
    {"empty to DEC", Empty(), VT_DECIMAL, S_OK, Dec(0, 0)},
    {"empty to text", Empty(), VT_BSTR, S_OK, Str(L"")},
    {"null to I4", Null(), VT_I4, DISP_E_TYPEMISMATCH, {}},
    {"null to text", Null(), VT_BSTR, DISP_E_TYPEMISMATCH, {}},
    {"null to null", Null(), VT_NULL, S_OK, Null()},
    {"empty to null", Empty(), VT_NULL, S_OK, Null()},
    // Any plain value becomes NULL.
    {"I4 to null", I4(1), VT_NULL, S_OK, Null()},
    {"BOOL to null", Bool(true), VT_NULL, S_OK, Null()},
    {"DATE to null", Date(kDec17), VT_NULL, S_OK, Null()},
    {"DEC to null", Dec(15, 1), VT_NULL, S_OK, Null()},
    {"CY to null", Cy(1), VT_NULL, S_OK, Null()},
    {"text to null", Str(L"abc"), VT_NULL, S_OK, Null()},
    {"error to null", Err(DISP_E_PARAMNOTFOUND), VT_NULL, DISP_E_TYPEMISMATCH, {}},
    // Types that do not convert.
    {"error to I4", Err(DISP_E_PARAMNOTFOUND), VT_I4, DISP_E_TYPEMISMATCH, {}},
    {"error to error", Err(DISP_E_PARAMNOTFOUND), VT_ERROR, S_OK, Err(DISP_E_PARAMNOTFOUND)},
    {"I4 to error", I4(1), VT_ERROR, DISP_E_TYPEMISMATCH, {}},
    {"I4 to object", I4(1), VT_UNKNOWN, DISP_E_TYPEMISMATCH, {}},
    {"unknown target type", I4(1), 15, DISP_E_BADVARTYPE, {}},
    {"reference target", I4(1), VT_I4 | VT_BYREF, DISP_E_BADVARTYPE, {}},
    {"plain VARIANT target", I4(1), VT_VARIANT, DISP_E_BADVARTYPE, {}},
    {"unknown source type", Int(0x7F, 0), VT_I4, DISP_E_BADVARTYPE, {}},
};

TEST(VariantChangeTypeTest, ConversionTable)
{
    for (const Case& c : kCases) {
        VARIANT src = Make(c.src);
        VARIANT dst;
        VariantInit(&dst);
        HRESULT hr = VariantChangeTypeEx(&dst, &src, c.lcid, c.flags, c.vt);
        EXPECT_EQ(hr, c.hr) << c.name;
        if (SUCCEEDED(hr) && SUCCEEDED(c.hr)) {
            ExpectValue(dst, c.want, c.name);
        }
        if (FAILED(hr)) {
            EXPECT_EQ(dst.vt, VT_EMPTY) << c.name;
        }
        VariantClear(&dst);
        if (c.src.vt != 0x7F)
            VariantClear(&src);
    }
}

TEST(VariantChangeTypeTest, InPlaceConversionReplacesTheSource)
{
    VARIANT v = Make(Str(L"42"));
    ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_I4), S_OK);
    ExpectValue(v, I4(42), "text to I4 in place");

    ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_BSTR), S_OK);
    ExpectValue(v, Str(L"42"), "I4 to text in place");
    VariantClear(&v);
}

TEST(VariantChangeTypeTest, FailureLeavesTheTargetAsItWas)
{
    VARIANT src = Make(Str(L"abc"));
    VARIANT dst = Make(Str(L"keep"));
    EXPECT_EQ(VariantChangeType(&dst, &src, 0, VT_I4), DISP_E_TYPEMISMATCH);
    ExpectValue(dst, Str(L"keep"), "target kept");

    // Converting in place fails the same way and keeps the source.
    EXPECT_EQ(VariantChangeType(&src, &src, 0, VT_CY), DISP_E_TYPEMISMATCH);
    ExpectValue(src, Str(L"abc"), "source kept");
    VariantClear(&src);
    VariantClear(&dst);
}

TEST(VariantChangeTypeTest, FollowsReferences)
{
    LONG n = 7;
    VARIANT ref;
    ref.vt = VT_I4 | VT_BYREF;
    ref.plVal = &n;
    VARIANT dst;
    VariantInit(&dst);
    ASSERT_EQ(VariantChangeType(&dst, &ref, 0, VT_BSTR), S_OK);
    ExpectValue(dst, Str(L"7"), "I4 by reference");
    VariantClear(&dst);

    VARIANT inner = Make(Cy(25000));
    VARIANT vref;
    vref.vt = VT_VARIANT | VT_BYREF;
    vref.pvarVal = &inner;
    ASSERT_EQ(VariantChangeType(&dst, &vref, 0, VT_I4), S_OK);
    ExpectValue(dst, I4(2), "VARIANT by reference");

    // A reference with no target is refused, not followed.
    VARIANT broken;
    broken.vt = VT_I4 | VT_BYREF;
    broken.plVal = nullptr;
    EXPECT_EQ(VariantChangeType(&dst, &broken, 0, VT_R8), E_INVALIDARG);
}

TEST(VariantChangeTypeTest, BytesAndTextConvertBothWays)
{
    VARIANT s = Make(Str(L"Ab"));
    VARIANT a;
    VariantInit(&a);
    ASSERT_EQ(VariantChangeType(&a, &s, 0, VT_ARRAY | VT_UI1), S_OK);
    ASSERT_EQ(a.vt, VT_ARRAY | VT_UI1);
    EXPECT_EQ(a.parray->rgsabound[0].cElements, 2 * sizeof(wchar_t));
    VARIANT back;
    VariantInit(&back);
    ASSERT_EQ(VariantChangeType(&back, &a, 0, VT_BSTR), S_OK);
    ExpectValue(back, Str(L"Ab"), "round trip");

    VARIANT i;
    VariantInit(&i);
    EXPECT_EQ(VariantChangeType(&i, &a, 0, VT_I4), DISP_E_TYPEMISMATCH);
    VariantClear(&s);
    VariantClear(&a);
    VariantClear(&back);
}

// An object whose value property (DISPID_VALUE) is a number.
class ValueObject : public tqxtest::StackDispatch<> {
public:
    LONG value = 42;
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override
    {
        if (id != DISPID_VALUE || !(flags & DISPATCH_PROPERTYGET) || params->cArgs != 0)
            return DISP_E_MEMBERNOTFOUND;
        result->vt = VT_I4;
        result->lVal = value;
        return S_OK;
    }
};

TEST(VariantChangeTypeTest, ObjectsConvertThroughTheirValueProperty)
{
    ValueObject obj;
    VARIANT v;
    v.vt = VT_DISPATCH;
    v.pdispVal = &obj;
    VARIANT dst;
    VariantInit(&dst);
    ASSERT_EQ(VariantChangeType(&dst, &v, 0, VT_BSTR), S_OK);
    ExpectValue(dst, Str(L"42"), "value property");
    VariantClear(&dst);
    EXPECT_EQ(VariantChangeType(&dst, &v, VARIANT_NOVALUEPROP, VT_I4), DISP_E_TYPEMISMATCH);

    // To IUnknown is a QueryInterface, AddRef'd; clearing releases it.
    ASSERT_EQ(VariantChangeType(&dst, &v, 0, VT_UNKNOWN), S_OK);
    EXPECT_EQ(obj.refs, 2u);
    VariantClear(&dst);
    EXPECT_EQ(obj.refs, 1u);

    // A copy holds a reference of its own.
    ASSERT_EQ(VariantCopy(&dst, &v), S_OK);
    EXPECT_EQ(obj.refs, 2u);
    VariantClear(&dst);
    EXPECT_EQ(obj.refs, 1u);
}

TEST(VariantCopyTest, CopiesAreDeep)
{
    VARIANT s;
    s.vt = VT_BSTR;
    s.bstrVal = SysAllocStringLen(L"a\0b", 3);
    VARIANT c;
    VariantInit(&c);
    ASSERT_EQ(VariantCopy(&c, &s), S_OK);
    EXPECT_NE(c.bstrVal, s.bstrVal);
    EXPECT_EQ(SysStringLen(c.bstrVal), 3u);
    EXPECT_EQ(std::wmemcmp(c.bstrVal, L"a\0b", 3), 0);

    // Copying over a value releases the old one (a copy of itself is a no-op).
    ASSERT_EQ(VariantCopy(&c, &c), S_OK);
    VARIANT n = Make(I4(5));
    ASSERT_EQ(VariantCopy(&c, &n), S_OK);
    ExpectValue(c, I4(5), "overwritten");

    SAFEARRAY* psa = SafeArrayCreateVector(VT_BSTR, 0, 1);
    LONG idx = 0;
    SafeArrayPutElement(psa, &idx, s.bstrVal);
    VARIANT a;
    a.vt = VT_ARRAY | VT_BSTR;
    a.parray = psa;
    ASSERT_EQ(VariantCopy(&c, &a), S_OK);
    EXPECT_NE(c.parray, psa);
    BSTR* cells;
    ASSERT_EQ(SafeArrayAccessData(c.parray, reinterpret_cast<void**>(&cells)), S_OK);
    EXPECT_NE(cells[0], static_cast<BSTR*>(psa->pvData)[0]);
    EXPECT_EQ(SysStringLen(cells[0]), 3u);
    SafeArrayUnaccessData(c.parray);

    VariantClear(&c);
    VariantClear(&a);
    VariantClear(&s);
}

TEST(VariantCopyTest, CopyIndTakesTheValueBehindAReference)
{
    BSTR text = SysAllocString(L"x");
    VARIANT ref;
    ref.vt = VT_BSTR | VT_BYREF;
    ref.pbstrVal = &text;
    VARIANT c;
    VariantInit(&c);
    ASSERT_EQ(VariantCopyInd(&c, &ref), S_OK);
    ASSERT_EQ(c.vt, VT_BSTR);
    EXPECT_NE(c.bstrVal, text);
    ExpectValue(c, Str(L"x"), "copied text");
    VariantClear(&c);

    // In place: the reference is replaced by its value.
    ASSERT_EQ(VariantCopyInd(&ref, &ref), S_OK);
    ASSERT_EQ(ref.vt, VT_BSTR);
    EXPECT_NE(ref.bstrVal, text);
    VariantClear(&ref);
    // Clearing a reference never frees what it points at.
    VARIANT ref2;
    ref2.vt = VT_BSTR | VT_BYREF;
    ref2.pbstrVal = &text;
    EXPECT_EQ(VariantClear(&ref2), S_OK);
    EXPECT_EQ(SysStringLen(text), 1u);
    SysFreeString(text);
}

TEST(VariantClearTest, RefusesBadTypesAndLockedArrays)
{
    VARIANT v;
    v.vt = 0x7F;
    EXPECT_EQ(VariantClear(&v), DISP_E_BADVARTYPE);
    v.vt = VT_EMPTY | VT_BYREF;
    EXPECT_EQ(VariantClear(&v), DISP_E_BADVARTYPE);

    v.vt = VT_ARRAY | VT_I4;
    v.parray = SafeArrayCreateVector(VT_I4, 0, 3);
    SafeArrayLock(v.parray);
    EXPECT_EQ(VariantClear(&v), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(v.vt, VT_ARRAY | VT_I4);
    SafeArrayUnlock(v.parray);
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(v.vt, VT_EMPTY);
}

} // namespace
