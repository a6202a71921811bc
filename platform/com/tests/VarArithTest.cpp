// Variant operators (VarAdd ... VarCmp) with their result types, the
// currency functions and VarR8Round.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "platform/com/OleAuto.h"

namespace {

// A variant that clears itself.
struct Var : VARIANT {
    Var() { VariantInit(this); }
    ~Var() { VariantClear(this); }
    Var(const Var&) = delete;
    Var& operator=(const Var&) = delete;
};

void SetI2(VARIANT* v, SHORT x) { v->vt = VT_I2; v->iVal = x; }
void SetI4(VARIANT* v, LONG x) { v->vt = VT_I4; v->lVal = x; }
void SetUI1(VARIANT* v, BYTE x) { v->vt = VT_UI1; v->bVal = x; }
void SetR8(VARIANT* v, double x) { v->vt = VT_R8; v->dblVal = x; }
void SetR4(VARIANT* v, float x) { v->vt = VT_R4; v->fltVal = x; }
void SetCy(VARIANT* v, LONGLONG scaled) { v->vt = VT_CY; v->cyVal.int64 = scaled; }
void SetBool(VARIANT* v, bool b) { v->vt = VT_BOOL; v->boolVal = b ? VARIANT_TRUE : VARIANT_FALSE; }
void SetDate(VARIANT* v, double d) { v->vt = VT_DATE; v->date = d; }
void SetStr(VARIANT* v, const wchar_t* s) { v->vt = VT_BSTR; v->bstrVal = SysAllocString(s); }
void SetNull(VARIANT* v) { v->vt = VT_NULL; }

// The value as text in the invariant form, for compact expectations.
std::wstring Text(const VARIANT& v)
{
    Var t;
    if (v.vt == VT_NULL)
        return L"null";
    if (FAILED(VariantChangeTypeEx(&t, &v, LOCALE_ENGLISH_US, VARIANT_ALPHABOOL, VT_BSTR)))
        return L"?";
    return t.bstrVal ? t.bstrVal : L"";
}

using BinaryFn = HRESULT (*)(LPVARIANT, LPVARIANT, LPVARIANT);
using Setter = void (*)(VARIANT*);

struct Case {
    const char* name;
    BinaryFn fn;
    Setter left;
    Setter right;
    HRESULT hr;
    VARTYPE vt;
    const wchar_t* want;
};

const Case kCases[] = {
    {"I4 + I4", VarAdd, [](VARIANT* v) { SetI4(v, 2); }, [](VARIANT* v) { SetI4(v, 3); }, S_OK, VT_I4, L"5"},
    {"I4 overflow moves to R8", VarAdd, [](VARIANT* v) { SetI4(v, 2147483647); }, [](VARIANT* v) { SetI4(v, 1); },
     S_OK, VT_R8, L"2147483648"},
    {"UI1 + UI1 past 255 is I2", VarAdd, [](VARIANT* v) { SetUI1(v, 200); }, [](VARIANT* v) { SetUI1(v, 100); },
     S_OK, VT_I2, L"300"},
    {"UI1 + UI1", VarAdd, [](VARIANT* v) { SetUI1(v, 1); }, [](VARIANT* v) { SetUI1(v, 2); }, S_OK, VT_UI1, L"3"},
    {"bool + bool is I2", VarAdd, [](VARIANT* v) { SetBool(v, true); }, [](VARIANT* v) { SetBool(v, true); },
     S_OK, VT_I2, L"-2"},
    {"empty + empty is I2", VarAdd, [](VARIANT*) {}, [](VARIANT*) {}, S_OK, VT_I2, L"0"},
    {"I2 + R4 is R4", VarAdd, [](VARIANT* v) { SetI2(v, 1); }, [](VARIANT* v) { SetR4(v, 0.5f); }, S_OK, VT_R4,
     L"1.5"},
    {"I4 + R4 is R8", VarAdd, [](VARIANT* v) { SetI4(v, 1); }, [](VARIANT* v) { SetR4(v, 0.5f); }, S_OK, VT_R8,
     L"1.5"},
    {"CY + R8 is CY", VarAdd, [](VARIANT* v) { SetCy(v, 15000); }, [](VARIANT* v) { SetR8(v, 0.25); }, S_OK,
     VT_CY, L"1.75"},
    {"text + text joins", VarAdd, [](VARIANT* v) { SetStr(v, L"ab"); }, [](VARIANT* v) { SetStr(v, L"cd"); },
     S_OK, VT_BSTR, L"abcd"},
    {"text + number adds", VarAdd, [](VARIANT* v) { SetStr(v, L"1,5"); }, [](VARIANT* v) { SetI4(v, 1); }, S_OK,
     VT_R8, L"2.5"},
    {"bad text + number", VarAdd, [](VARIANT* v) { SetStr(v, L"x"); }, [](VARIANT* v) { SetI4(v, 1); },
     DISP_E_TYPEMISMATCH, 0, nullptr},
    {"null + I4", VarAdd, [](VARIANT* v) { SetNull(v); }, [](VARIANT* v) { SetI4(v, 1); }, S_OK, VT_NULL,
     L"null"},
    {"date + days", VarAdd, [](VARIANT* v) { SetDate(v, 46373.5); }, [](VARIANT* v) { SetI4(v, 2); }, S_OK,
     VT_DATE, L"12/19/2026 12:00:00 PM"},
    {"date - date is R8", VarSub, [](VARIANT* v) { SetDate(v, 46373.5); }, [](VARIANT* v) { SetDate(v, 46370.0); },
     S_OK, VT_R8, L"3.5"},
    {"CY - CY overflow", VarSub, [](VARIANT* v) { SetCy(v, INT64_MIN); }, [](VARIANT* v) { SetCy(v, 1); },
     DISP_E_OVERFLOW, 0, nullptr},
    {"CY * I4 exact", VarMul, [](VARIANT* v) { SetCy(v, 12345); }, [](VARIANT* v) { SetI4(v, 3); }, S_OK, VT_CY,
     L"3.7035"},
    {"CY * CY rounds", VarMul, [](VARIANT* v) { SetCy(v, 12345); }, [](VARIANT* v) { SetCy(v, 5000); }, S_OK,
     VT_CY, L"0.6172"},
    {"I2 * I2 overflow is I4", VarMul, [](VARIANT* v) { SetI2(v, 300); }, [](VARIANT* v) { SetI2(v, 300); }, S_OK,
     VT_I4, L"90000"},
    {"I4 / I4 is R8", VarDiv, [](VARIANT* v) { SetI4(v, 7); }, [](VARIANT* v) { SetI4(v, 2); }, S_OK, VT_R8,
     L"3.5"},
    {"divide by zero", VarDiv, [](VARIANT* v) { SetI4(v, 7); }, [](VARIANT* v) { SetI4(v, 0); }, DISP_E_DIVBYZERO,
     0, nullptr},
    {"zero by zero", VarDiv, [](VARIANT* v) { SetR8(v, 0); }, [](VARIANT* v) { SetR8(v, 0); }, DISP_E_OVERFLOW, 0,
     nullptr},
    {"idiv rounds operands", VarIdiv, [](VARIANT* v) { SetR8(v, 7.5); }, [](VARIANT* v) { SetR8(v, 2.5); }, S_OK,
     VT_I4, L"4"},
    {"idiv by zero", VarIdiv, [](VARIANT* v) { SetI4(v, 1); }, [](VARIANT* v) { SetI4(v, 0); }, DISP_E_DIVBYZERO,
     0, nullptr},
    {"mod sign of dividend", VarMod, [](VARIANT* v) { SetI4(v, -7); }, [](VARIANT* v) { SetI4(v, 3); }, S_OK,
     VT_I4, L"-1"},
    {"mod of bytes", VarMod, [](VARIANT* v) { SetUI1(v, 7); }, [](VARIANT* v) { SetUI1(v, 4); }, S_OK, VT_UI1,
     L"3"},
    {"cat number and text", VarCat, [](VARIANT* v) { SetR8(v, 1.5); }, [](VARIANT* v) { SetStr(v, L" zł"); },
     S_OK, VT_BSTR, L"1,5 zł"},
    {"cat with null", VarCat, [](VARIANT* v) { SetNull(v); }, [](VARIANT* v) { SetBool(v, true); }, S_OK, VT_BSTR,
     L"True"},
    {"cat nulls", VarCat, [](VARIANT* v) { SetNull(v); }, [](VARIANT* v) { SetNull(v); }, S_OK, VT_NULL, L"null"},
};

TEST(VarArithTest, OperatorTable)
{
    for (const Case& c : kCases) {
        Var l, r, out;
        c.left(&l);
        c.right(&r);
        HRESULT hr = c.fn(&l, &r, &out);
        EXPECT_EQ(hr, c.hr) << c.name;
        if (SUCCEEDED(hr) && SUCCEEDED(c.hr)) {
            EXPECT_EQ(out.vt, c.vt) << c.name;
            // VarCat's texts are already text; others are compared in invariant form.
            std::wstring got = c.fn == VarCat && out.vt == VT_BSTR ? std::wstring(out.bstrVal) : Text(out);
            EXPECT_EQ(got, c.want) << c.name;
        }
    }
}

TEST(VarArithTest, ResultMayBeAnOperand)
{
    Var a, b;
    SetStr(&a, L"x");
    SetStr(&b, L"y");
    ASSERT_EQ(VarAdd(&a, &b, &a), S_OK);
    EXPECT_STREQ(a.bstrVal, L"xy");

    Var n;
    SetI4(&n, 5);
    ASSERT_EQ(VarNeg(&n, &n), S_OK);
    EXPECT_EQ(n.lVal, -5);
}

TEST(VarArithTest, UnaryOperators)
{
    struct Row {
        const char* name;
        Setter in;
        HRESULT (*fn)(LPVARIANT, LPVARIANT);
        VARTYPE vt;
        const wchar_t* want;
    };
    const Row rows[] = {
        {"neg I2 min", [](VARIANT* v) { SetI2(v, -32768); }, VarNeg, VT_I4, L"32768"},
        {"neg bool", [](VARIANT* v) { SetBool(v, true); }, VarNeg, VT_I2, L"1"},
        {"neg text", [](VARIANT* v) { SetStr(v, L"2,5"); }, VarNeg, VT_R8, L"-2.5"},
        {"abs CY", [](VARIANT* v) { SetCy(v, -15000); }, VarAbs, VT_CY, L"1.5"},
        {"fix R8", [](VARIANT* v) { SetR8(v, -2.7); }, VarFix, VT_R8, L"-2"},
        {"int R8", [](VARIANT* v) { SetR8(v, -2.2); }, VarInt, VT_R8, L"-3"},
        {"int CY", [](VARIANT* v) { SetCy(v, -12345); }, VarInt, VT_CY, L"-2"},
        {"fix CY", [](VARIANT* v) { SetCy(v, -12345); }, VarFix, VT_CY, L"-1"},
        {"neg null", [](VARIANT* v) { SetNull(v); }, VarNeg, VT_NULL, L"null"},
        {"neg empty", [](VARIANT*) {}, VarNeg, VT_I2, L"0"},
    };
    for (const Row& r : rows) {
        Var in, out;
        r.in(&in);
        ASSERT_EQ(r.fn(&in, &out), S_OK) << r.name;
        EXPECT_EQ(out.vt, r.vt) << r.name;
        EXPECT_EQ(Text(out), r.want) << r.name;
    }
    Var cyMin, out;
    SetCy(&cyMin, INT64_MIN);
    EXPECT_EQ(VarNeg(&cyMin, &out), DISP_E_OVERFLOW);
    Var err;
    err.vt = VT_ERROR;
    err.scode = DISP_E_PARAMNOTFOUND;
    EXPECT_EQ(VarNeg(&err, &out), DISP_E_TYPEMISMATCH);
}

TEST(VarArithTest, RoundIsHalfToEven)
{
    struct Row {
        double in;
        int places;
        double want;
    };
    const Row rows[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {2.675, 2, 2.68}, {2.665, 2, 2.66}, {1.005, 2, 1.0},
        {0.125, 2, 0.12}, {123.456, 1, 123.5}, {1e20, 2, 1e20},
    };
    for (const Row& r : rows) {
        double got = 0;
        ASSERT_EQ(VarR8Round(r.in, r.places, &got), S_OK);
        EXPECT_DOUBLE_EQ(got, r.want) << r.in << " at " << r.places;
    }
    double got;
    EXPECT_EQ(VarR8Round(1.0, -1, &got), E_INVALIDARG);

    Var cy, out;
    SetCy(&cy, 12345);  // 1.2345
    ASSERT_EQ(VarRound(&cy, 3, &out), S_OK);
    EXPECT_EQ(out.vt, VT_CY);
    EXPECT_EQ(out.cyVal.int64, 12340);  // 1.234|5 -> even
    Var r8, out2;
    SetR8(&r8, 0.5);
    ASSERT_EQ(VarRound(&r8, 0, &out2), S_OK);
    EXPECT_EQ(out2.dblVal, 0.0);
}

TEST(VarArithTest, Comparisons)
{
    struct Row {
        const char* name;
        Setter l;
        Setter r;
        ULONG flags;
        HRESULT want;
    };
    const Row rows[] = {
        {"I4 < R8", [](VARIANT* v) { SetI4(v, 1); }, [](VARIANT* v) { SetR8(v, 1.5); }, 0, VARCMP_LT},
        {"CY = I4", [](VARIANT* v) { SetCy(v, 20000); }, [](VARIANT* v) { SetI4(v, 2); }, 0, VARCMP_EQ},
        {"bool true < 0", [](VARIANT* v) { SetBool(v, true); }, [](VARIANT* v) { SetI4(v, 0); }, 0, VARCMP_LT},
        {"empty = 0", [](VARIANT*) {}, [](VARIANT* v) { SetI4(v, 0); }, 0, VARCMP_EQ},
        {"empty = empty text", [](VARIANT*) {}, [](VARIANT* v) { SetStr(v, L""); }, 0, VARCMP_EQ},
        {"null", [](VARIANT* v) { SetNull(v); }, [](VARIANT* v) { SetI4(v, 0); }, 0, VARCMP_NULL},
        {"text above number", [](VARIANT* v) { SetStr(v, L"1"); }, [](VARIANT* v) { SetI4(v, 5); }, 0, VARCMP_GT},
        {"Polish order", [](VARIANT* v) { SetStr(v, L"łąka"); }, [](VARIANT* v) { SetStr(v, L"mak"); }, 0,
         VARCMP_LT},
        {"case matters", [](VARIANT* v) { SetStr(v, L"ABC"); }, [](VARIANT* v) { SetStr(v, L"abc"); }, 0,
         VARCMP_GT},
        {"ignore case", [](VARIANT* v) { SetStr(v, L"ŻÓŁW"); }, [](VARIANT* v) { SetStr(v, L"żółw"); },
         NORM_IGNORECASE, VARCMP_EQ},
        {"date > R8", [](VARIANT* v) { SetDate(v, 2.0); }, [](VARIANT* v) { SetR8(v, 1.0); }, 0, VARCMP_GT},
    };
    for (const Row& r : rows) {
        Var l, rv;
        r.l(&l);
        r.r(&rv);
        EXPECT_EQ(VarCmp(&l, &rv, LOCALE_USER_DEFAULT, r.flags), r.want) << r.name;
    }
}

// Date arithmetic is plain arithmetic on the day number, also across day 0;
// a boolean counts as the number it holds (1 stays 1).
TEST(VarArithTest, DatesAndBooleansAreTheirNumbers)
{
    struct Row {
        const char* name;
        BinaryFn fn;
        Setter l;
        Setter r;
        VARTYPE vt;
        double want;
    };
    const Row rows[] = {
        {"DATE 1.25 + R8 -1.7", VarAdd, [](VARIANT* v) { SetDate(v, 1.25); }, [](VARIANT* v) { SetR8(v, -1.7); },
         VT_DATE, -0.45},
        {"DATE -0.5 + I4 1", VarAdd, [](VARIANT* v) { SetDate(v, -0.5); }, [](VARIANT* v) { SetI4(v, 1); }, VT_DATE,
         0.5},
        {"DATE 0.25 - I4 2", VarSub, [](VARIANT* v) { SetDate(v, 0.25); }, [](VARIANT* v) { SetI4(v, 2); }, VT_DATE,
         -1.75},
        {"DATE -1.25 - DATE 0.5", VarSub, [](VARIANT* v) { SetDate(v, -1.25); },
         [](VARIANT* v) { SetDate(v, 0.5); }, VT_R8, -1.75},
        {"\"12\" + BOOL 1", VarAdd, [](VARIANT* v) { SetStr(v, L"12"); },
         [](VARIANT* v) { v->vt = VT_BOOL; v->boolVal = 1; }, VT_R8, 13},
        {"BOOL 1 + I2 1", VarAdd, [](VARIANT* v) { v->vt = VT_BOOL; v->boolVal = 1; },
         [](VARIANT* v) { SetI2(v, 1); }, VT_I2, 2},
        {"CY * BOOL 1", VarMul, [](VARIANT* v) { SetCy(v, 25000); },
         [](VARIANT* v) { v->vt = VT_BOOL; v->boolVal = 1; }, VT_CY, 2.5},
    };
    for (const Row& r : rows) {
        Var l, rv, out, n;
        r.l(&l);
        r.r(&rv);
        ASSERT_EQ(r.fn(&l, &rv, &out), S_OK) << r.name;
        EXPECT_EQ(out.vt, r.vt) << r.name;
        ASSERT_EQ(VariantChangeType(&n, &out, 0, VT_R8), S_OK) << r.name;
        EXPECT_NEAR(n.dblVal, r.want, 1e-12) << r.name;
    }
    Var b, rounded;
    b.vt = VT_BOOL;
    b.boolVal = 1;
    ASSERT_EQ(VarRound(&b, 0, &rounded), S_OK);
    EXPECT_EQ(rounded.vt, VT_I2);
    EXPECT_EQ(rounded.iVal, 1);
}

void SetDec(VARIANT* v, BYTE scale, ULONG hi, ULONG mid, ULONG lo)
{
    VariantInit(v);
    v->decVal.scale = scale;
    v->decVal.sign = 0;
    v->decVal.Hi32 = hi;
    v->decVal.Mid32 = mid;
    v->decVal.Lo32 = lo;
    v->vt = VT_DECIMAL;
}

// Precision: a DECIMAL compares the other operand as a DECIMAL when it fits
// one; a single compares a double or a date at single precision.
TEST(VarArithTest, ComparisonsKeepThePrecisionOfTheirOperands)
{
    struct Row {
        const char* name;
        Setter l;
        Setter r;
        HRESULT want;
    };
    const Row rows[] = {
        {"DEC 1+1e-20 > R8 1", [](VARIANT* v) { SetDec(v, 20, 0x5, 0x6BC75E2D, 0x63100001); },
         [](VARIANT* v) { SetR8(v, 1.0); }, VARCMP_GT},
        {"DEC max < R8 max", [](VARIANT* v) { SetDec(v, 0, ~0u, ~0u, ~0u); },
         [](VARIANT* v) { SetR8(v, DBL_MAX); }, VARCMP_LT},
        {"DEC max < DATE as R8 max", [](VARIANT* v) { SetDec(v, 0, ~0u, ~0u, ~0u); },
         [](VARIANT* v) { SetDate(v, DBL_MAX); }, VARCMP_LT},
        {"R4 1 = R8 1+1e-8", [](VARIANT* v) { SetR4(v, 1.0f); }, [](VARIANT* v) { SetR8(v, 1 + 1e-8); },
         VARCMP_EQ},
        {"R8 1+1e-8 = R4 1", [](VARIANT* v) { SetR8(v, 1 + 1e-8); }, [](VARIANT* v) { SetR4(v, 1.0f); },
         VARCMP_EQ},
        {"R8 1+1e-8 > R8 1", [](VARIANT* v) { SetR8(v, 1 + 1e-8); }, [](VARIANT* v) { SetR8(v, 1.0); },
         VARCMP_GT},
        {"R8 beyond R4 > R4 max", [](VARIANT* v) { SetR8(v, FLT_MAX * 1.1); },
         [](VARIANT* v) { SetR4(v, FLT_MAX); }, VARCMP_GT},
        {"R4 max < R8 max", [](VARIANT* v) { SetR4(v, FLT_MAX); }, [](VARIANT* v) { SetR8(v, DBL_MAX); },
         VARCMP_LT},
        {"R4 1 = DATE 1+1e-8", [](VARIANT* v) { SetR4(v, 1.0f); }, [](VARIANT* v) { SetDate(v, 1 + 1e-8); },
         VARCMP_EQ},
        {"R4 1 < DEC 1+1e-8", [](VARIANT* v) { SetR4(v, 1.0f); },
         [](VARIANT* v) { SetDec(v, 8, 0, 0, 0x5F5E101); }, VARCMP_LT},
        {"DATE 1 < DATE 1+1e-15", [](VARIANT* v) { SetDate(v, 1.0); }, [](VARIANT* v) { SetDate(v, 1 + 1e-15); },
         VARCMP_LT},
    };
    for (const Row& r : rows) {
        Var l, rv;
        r.l(&l);
        r.r(&rv);
        EXPECT_EQ(VarCmp(&l, &rv, LOCALE_ENGLISH_US, 0), r.want) << r.name;
    }
}

// VT_RESERVED on one operand compares text with a number: a marked text sees
// the number as text, a marked number reads the text as a number. Results
// for (none, left, right, both) marked.
TEST(VarArithTest, ReservedMarkComparesTextWithNumbers)
{
    struct Row {
        const wchar_t* text;  // the left operand
        LONG number;          // the right one, VT_I4
        HRESULT want[4];
    };
    const Row rows[] = {
        {L"0", 0, {VARCMP_GT, VARCMP_EQ, VARCMP_EQ, VARCMP_GT}},
        {L"7", 42, {VARCMP_GT, VARCMP_GT, VARCMP_LT, VARCMP_GT}},
        {L"42", 7, {VARCMP_GT, VARCMP_LT, VARCMP_GT, VARCMP_GT}},
        {L"1", 2147483647, {VARCMP_GT, VARCMP_LT, VARCMP_LT, VARCMP_GT}},
        {L"-1", -1, {VARCMP_GT, VARCMP_EQ, VARCMP_EQ, VARCMP_LT}},
        {L"-666", 7, {VARCMP_GT, VARCMP_LT, VARCMP_LT, VARCMP_LT}},
        {L"2cents", 42, {VARCMP_GT, VARCMP_LT, VARCMP_GT, VARCMP_GT}},
        {L"", 0, {VARCMP_GT, VARCMP_LT, VARCMP_GT, VARCMP_GT}},
    };
    for (const Row& r : rows)
        for (int marks = 0; marks < 4; ++marks) {
            Var l, rv;
            SetStr(&l, r.text);
            SetI4(&rv, r.number);
            if (marks == 1 || marks == 3)
                l.vt |= VT_RESERVED;
            if (marks == 2 || marks == 3)
                rv.vt |= VT_RESERVED;
            EXPECT_EQ(VarCmp(&l, &rv, LOCALE_ENGLISH_US, 0), r.want[marks]) << r.text << " " << marks;
            // The marks are the caller's: VarCmp leaves them in place.
            EXPECT_EQ((l.vt & VT_RESERVED) != 0, marks == 1 || marks == 3);
            l.vt &= ~VT_RESERVED;
            rv.vt &= ~VT_RESERVED;
        }
    // The number on the left: the same rules, mirrored.
    Var n, t;
    SetI4(&n, 0);
    SetStr(&t, L"");
    n.vt |= VT_RESERVED;
    EXPECT_EQ(VarCmp(&n, &t, LOCALE_ENGLISH_US, 0), VARCMP_LT);
    n.vt &= ~VT_RESERVED;
    t.vt |= VT_RESERVED;
    EXPECT_EQ(VarCmp(&n, &t, LOCALE_ENGLISH_US, 0), VARCMP_GT);
    t.vt &= ~VT_RESERVED;
}

TEST(VarArithTest, OmittedArgumentIsDetectedByComparison)
{
    // A script leaves an argument out: it arrives as VT_ERROR / DISP_E_PARAMNOTFOUND,
    // possibly by reference.
    Var missing, omitted, given, other;
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    SCODE code = DISP_E_PARAMNOTFOUND;
    omitted.vt = VT_ERROR | VT_BYREF;
    omitted.pscode = &code;
    EXPECT_EQ(VarCmp(&omitted, &missing, LOCALE_USER_DEFAULT, 0), VARCMP_EQ);
    other.vt = VT_ERROR;
    other.scode = E_FAIL;
    EXPECT_NE(VarCmp(&other, &missing, LOCALE_USER_DEFAULT, 0), VARCMP_EQ);
    SetI4(&given, static_cast<LONG>(DISP_E_PARAMNOTFOUND));
    EXPECT_NE(VarCmp(&given, &missing, LOCALE_USER_DEFAULT, 0), VARCMP_EQ);
}

TEST(VarArithTest, CurrencyFunctions)
{
    auto cy = [](LONGLONG v) {
        CY c;
        c.int64 = v;
        return c;
    };
    CY r{};
    ASSERT_EQ(VarCyAdd(cy(10000), cy(-2500), &r), S_OK);
    EXPECT_EQ(r.int64, 7500);
    EXPECT_EQ(VarCyAdd(cy(INT64_MAX), cy(1), &r), DISP_E_OVERFLOW);
    EXPECT_EQ(r.int64, 7500);  // untouched on failure
    ASSERT_EQ(VarCyMul(cy(15000), cy(15000), &r), S_OK);
    EXPECT_EQ(r.int64, 22500);
    ASSERT_EQ(VarCyMul(cy(1), cy(5000), &r), S_OK);  // 0.0001 * 0.5 = 0.00005 -> 0
    EXPECT_EQ(r.int64, 0);
    ASSERT_EQ(VarCyMul(cy(3), cy(5000), &r), S_OK);  // 0.00015 -> 0.0002
    EXPECT_EQ(r.int64, 2);
    EXPECT_EQ(VarCyMulI4(cy(INT64_MAX / 2), 3, &r), DISP_E_OVERFLOW);
    ASSERT_EQ(VarCyMulI8(cy(-10000), 1000000, &r), S_OK);
    EXPECT_EQ(r.int64, -10000000000LL);
    ASSERT_EQ(VarCyRound(cy(125000), 0, &r), S_OK);  // 12.5 -> 12
    EXPECT_EQ(r.int64, 120000);
    ASSERT_EQ(VarCyRound(cy(-135000), 0, &r), S_OK);  // -13.5 -> -14
    EXPECT_EQ(r.int64, -140000);
    ASSERT_EQ(VarCyRound(cy(12355), 2, &r), S_OK);  // 1.2355 -> 1.24 (1.23|55 above half)
    EXPECT_EQ(r.int64, 12400);
    ASSERT_EQ(VarCyFix(cy(-12345), &r), S_OK);
    EXPECT_EQ(r.int64, -10000);
    ASSERT_EQ(VarCyInt(cy(-12345), &r), S_OK);
    EXPECT_EQ(r.int64, -20000);
    EXPECT_EQ(VarCyInt(cy(INT64_MIN), &r), DISP_E_OVERFLOW);
    ASSERT_EQ(VarCyAbs(cy(-5), &r), S_OK);
    EXPECT_EQ(r.int64, 5);
    EXPECT_EQ(VarCyAbs(cy(INT64_MIN), &r), DISP_E_OVERFLOW);
    EXPECT_EQ(VarCyCmp(cy(1), cy(2)), VARCMP_LT);
    EXPECT_EQ(VarCyCmpR8(cy(15000), 1.5), VARCMP_EQ);
    EXPECT_EQ(VarCyCmpR8(cy(15000), 1.50001), VARCMP_LT);
    EXPECT_EQ(VarCyCmpR8(cy(INT64_MAX), 1e300), VARCMP_LT);
}

} // namespace
