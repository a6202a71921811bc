// Arithmetic and comparison on variants (the operators of automation
// languages: VarAdd ... VarCmp) and on currency (VarCy*), plus VarR8Round.
//
// Operands are taken by value (references followed, objects asked for their
// value property). Null in, null out. The result type is the wider operand
// type in the order UI1 < I2 < I4 < I8 < R4 < R8 < CY < DATE < DECIMAL, with a
// boolean counting as I2, text as R8 (two texts concatenate in VarAdd) and
// R4 with a 32/64-bit integer giving R8. Integer results that overflow move
// to the next wider type (UI1 -> I2 -> I4 -> R8); currency, decimal and I8
// overflow is DISP_E_OVERFLOW. Rounding is half to even throughout.
#include <cfloat>

#include "platform/com/OaIdl.h"
#include "platform/com/OleAutoInternal.h"

using namespace tqx::oleaut;

namespace {

// An operand by value, owned.
struct Arg {
    VARIANT v;
    Arg() { VariantInit(&v); }
    ~Arg() { VariantClear(&v); }
    Arg(const Arg&) = delete;
    Arg& operator=(const Arg&) = delete;

    HRESULT Load(const VARIANT* in)
    {
        if (!in)
            return E_INVALIDARG;
        HRESULT hr = VariantCopyInd(&v, in);
        if (FAILED(hr))
            return hr;
        if (v.vt == VT_DISPATCH) {
            VARIANT value;
            hr = DispatchValue(v.pdispVal, LOCALE_USER_DEFAULT, &value);
            VariantClear(&v);
            if (FAILED(hr))
                return hr;
            hr = VariantCopyInd(&v, &value);
            VariantClear(&value);
            if (FAILED(hr))
                return hr;
            if (v.vt == VT_DISPATCH)
                return DISP_E_TYPEMISMATCH;
        }
        return S_OK;
    }

    // Both operands of a binary operator (the first failure wins).
    static HRESULT LoadPair(Arg& l, const VARIANT* left, Arg& r, const VARIANT* right)
    {
        HRESULT hr = l.Load(left);
        return SUCCEEDED(hr) ? r.Load(right) : hr;
    }
};

enum Kind { kEmpty, kNull, kBool, kUI1, kI2, kI4, kI8, kR4, kR8, kCy, kDate, kDec, kBstr, kBad };

Kind KindOf(VARTYPE vt)
{
    switch (vt) {
    case VT_EMPTY: return kEmpty;
    case VT_NULL: return kNull;
    case VT_BOOL: return kBool;
    case VT_UI1: return kUI1;
    case VT_I1:
    case VT_I2: return kI2;
    case VT_UI2:
    case VT_I4:
    case VT_INT: return kI4;
    case VT_UI4:
    case VT_UINT:
    case VT_I8: return kI8;
    case VT_UI8:
    case VT_DECIMAL: return kDec;
    case VT_R4: return kR4;
    case VT_R8: return kR8;
    case VT_CY: return kCy;
    case VT_DATE: return kDate;
    case VT_BSTR: return kBstr;
    default: return kBad;
    }
}

// Rank of a kind in the numeric order; booleans and empties count as I2,
// text as R8.
int Rank(Kind k)
{
    switch (k) {
    case kEmpty: return 0;
    case kUI1: return 1;
    case kBool:
    case kI2: return 2;
    case kI4: return 3;
    case kI8: return 4;
    case kR4: return 5;
    case kBstr:
    case kR8: return 6;
    case kCy: return 7;
    case kDate: return 8;
    case kDec: return 9;
    default: return -1;
    }
}

VARTYPE VtOfRank(int rank)
{
    static const VARTYPE vts[] = {VT_I2, VT_UI1, VT_I2, VT_I4, VT_I8, VT_R4, VT_R8, VT_CY, VT_DATE, VT_DECIMAL};
    return vts[rank];
}

// The common type of two numeric operands (two empties add as I2).
VARTYPE Widen(Kind a, Kind b)
{
    int ra = Rank(a), rb = Rank(b);
    int r = ra > rb ? ra : rb;
    // A single cannot hold every 32/64-bit integer.
    if (r == Rank(kR4) && (a == kI4 || a == kI8 || b == kI4 || b == kI8))
        return VT_R8;
    return VtOfRank(r);
}

HRESULT To(const VARIANT& v, VARTYPE vt, VARIANT* out)
{
    VariantInit(out);
    return VariantChangeTypeEx(out, &v, LOCALE_USER_DEFAULT, 0, vt);
}

// Both operands in one type (the first failure wins).
HRESULT BothTo(const VARIANT& l, const VARIANT& r, VARTYPE vt, VARIANT* a, VARIANT* b)
{
    HRESULT hr = To(l, vt, a);
    return SUCCEEDED(hr) ? To(r, vt, b) : hr;
}

HRESULT Store(VARIANT* result, VARIANT& value)
{
    HRESULT hr = VariantClear(result);
    if (FAILED(hr)) {
        VariantClear(&value);
        return hr;
    }
    *result = value;
    return S_OK;
}

// An integer result in the requested type, moved to a wider one when it does
// not fit (UI1 -> I2 -> I4 -> R8); I8 overflows.
HRESULT IntResult(i128 v, VARTYPE vt, VARIANT* out)
{
    VARIANT r;
    VariantInit(&r);
    if (vt == VT_UI1 && v >= 0 && v <= 255) {
        r.vt = VT_UI1;
        r.bVal = static_cast<BYTE>(v);
    } else if ((vt == VT_UI1 || vt == VT_I2) && v >= INT16_MIN && v <= INT16_MAX) {
        r.vt = VT_I2;
        r.iVal = static_cast<SHORT>(v);
    } else if (vt != VT_I8 && v >= INT32_MIN && v <= INT32_MAX) {
        r.vt = VT_I4;
        r.lVal = static_cast<LONG>(v);
    } else if (vt != VT_I8) {
        r.vt = VT_R8;
        r.dblVal = static_cast<double>(v);
    } else if (v >= INT64_MIN && v <= INT64_MAX) {
        r.vt = VT_I8;
        r.llVal = static_cast<LONG64>(v);
    } else {
        return DISP_E_OVERFLOW;
    }
    return Store(out, r);
}

HRESULT RealResult(double x, VARTYPE vt, VARIANT* out)
{
    if (std::isinf(x))
        return DISP_E_OVERFLOW;
    VARIANT r;
    VariantInit(&r);
    if (vt == VT_R4 && !(std::fabs(x) > FLT_MAX)) {
        r.vt = VT_R4;
        r.fltVal = static_cast<float>(x);
    } else {
        r.vt = VT_R8;
        r.dblVal = x;
    }
    return Store(out, r);
}

// A date result, checked against the range of dates.
HRESULT DateValueResult(DATE d, VARIANT* out)
{
    VARIANT r;
    VariantInit(&r);
    HRESULT hr = DateFromDouble(d, &r.date);
    if (FAILED(hr))
        return hr;
    r.vt = VT_DATE;
    return Store(out, r);
}

HRESULT CyResult(CY cy, VARIANT* out)
{
    VARIANT r;
    VariantInit(&r);
    r.vt = VT_CY;
    r.cyVal = cy;
    return Store(out, r);
}

HRESULT DecResult(const DECIMAL& d, VARIANT* out)
{
    VARIANT r;
    VariantInit(&r);
    r.decVal = d;
    r.vt = VT_DECIMAL;
    return Store(out, r);
}

HRESULT NullResult(VARIANT* out)
{
    VARIANT r;
    VariantInit(&r);
    r.vt = VT_NULL;
    return Store(out, r);
}

bool IsIntegerVt(VARTYPE vt)
{
    return vt == VT_UI1 || vt == VT_I2 || vt == VT_I4 || vt == VT_I8;
}

HRESULT AsInt(const VARIANT& v, i128* out)
{
    VARIANT t;
    HRESULT hr = To(v, VT_I8, &t);
    if (SUCCEEDED(hr))
        *out = t.llVal;
    return hr;
}

HRESULT AsDouble(const VARIANT& v, double* out)
{
    VARIANT t;
    HRESULT hr = To(v, VT_R8, &t);
    if (SUCCEEDED(hr))
        *out = t.dblVal;
    return hr;
}

// Both operands read by one of the As* readers (the first failure wins).
template <class T>
HRESULT Both(HRESULT (*as)(const VARIANT&, T*), const VARIANT& l, const VARIANT& r, T* a, T* b)
{
    HRESULT hr = as(l, a);
    return SUCCEEDED(hr) ? as(r, b) : hr;
}

enum class Op { Add, Sub, Mul, Div };

HRESULT Arith(Op op, LPVARIANT pvarLeft, LPVARIANT pvarRight, LPVARIANT pvarResult)
{
    if (!pvarResult)
        return E_INVALIDARG;
    Arg l, r;
    HRESULT hr = Arg::LoadPair(l, pvarLeft, r, pvarRight);
    if (FAILED(hr))
        return hr;
    Kind kl = KindOf(l.v.vt), kr = KindOf(r.v.vt);
    if (kl == kBad || kr == kBad)
        return DISP_E_TYPEMISMATCH;
    if (kl == kNull || kr == kNull)
        return NullResult(pvarResult);

    // Text with text (or with nothing) concatenates.
    if (op == Op::Add && (kl == kBstr || kl == kEmpty) && (kr == kBstr || kr == kEmpty) && (kl == kBstr || kr == kBstr)) {
        VARIANT s;
        VariantInit(&s);
        hr = VarBstrCat(kl == kBstr ? l.v.bstrVal : nullptr, kr == kBstr ? r.v.bstrVal : nullptr, &s.bstrVal);
        if (FAILED(hr))
            return hr;
        s.vt = VT_BSTR;
        return Store(pvarResult, s);
    }

    VARTYPE vt = Widen(kl, kr);
    if (vt == VT_DATE && (op == Op::Mul || op == Op::Div))
        vt = VT_R8;
    // Division gives a single for a single and a small type, a double otherwise.
    if (op == Op::Div && vt != VT_DECIMAL)
        vt = vt == VT_R4 ? VT_R4 : VT_R8;

    if (vt == VT_DATE) {
        // Plain arithmetic on the day numbers: DATE 1.25 + -1.7 is -0.45,
        // not a calendar step across midnight of day 0.
        double a, b;
        hr = Both(AsDouble, l.v, r.v, &a, &b);
        if (FAILED(hr))
            return hr;
        if (op == Op::Sub && kl == kDate && kr == kDate)
            return RealResult(a - b, VT_R8, pvarResult);
        return DateValueResult(op == Op::Add ? a + b : a - b, pvarResult);
    }

    if (vt == VT_DECIMAL) {
        VARIANT a, b;
        hr = BothTo(l.v, r.v, VT_DECIMAL, &a, &b);
        if (FAILED(hr))
            return hr;
        DECIMAL d;
        switch (op) {
        case Op::Add: hr = VarDecAdd(&a.decVal, &b.decVal, &d); break;
        case Op::Sub: hr = VarDecSub(&a.decVal, &b.decVal, &d); break;
        case Op::Mul: hr = VarDecMul(&a.decVal, &b.decVal, &d); break;
        case Op::Div: hr = VarDecDiv(&a.decVal, &b.decVal, &d); break;
        }
        return FAILED(hr) ? hr : DecResult(d, pvarResult);
    }

    if (vt == VT_CY) {
        CY out{};
        bool lFloat = kl == kR4 || kl == kR8 || kl == kBstr;
        bool rFloat = kr == kR4 || kr == kR8 || kr == kBstr;
        if (op == Op::Mul && (lFloat || rFloat)) {
            double a, b;
            hr = Both(AsDouble, l.v, r.v, &a, &b);
            if (SUCCEEDED(hr))
                hr = VarCyFromR8(a * b, &out);
            return FAILED(hr) ? hr : CyResult(out, pvarResult);
        }
        if (op == Op::Mul && (kl != kCy || kr != kCy)) {
            // Currency times a whole number is exact.
            const VARIANT& cyArg = kl == kCy ? l.v : r.v;
            const VARIANT& nArg = kl == kCy ? r.v : l.v;
            i128 n;
            hr = AsInt(nArg, &n);
            if (SUCCEEDED(hr))
                hr = VarCyMulI8(cyArg.cyVal, static_cast<LONG64>(n), &out);
            return FAILED(hr) ? hr : CyResult(out, pvarResult);
        }
        VARIANT a, b;
        hr = BothTo(l.v, r.v, VT_CY, &a, &b);
        if (FAILED(hr))
            return hr;
        switch (op) {
        case Op::Add: hr = VarCyAdd(a.cyVal, b.cyVal, &out); break;
        case Op::Sub: hr = VarCySub(a.cyVal, b.cyVal, &out); break;
        case Op::Mul: hr = VarCyMul(a.cyVal, b.cyVal, &out); break;
        case Op::Div: hr = E_UNEXPECTED; break;
        }
        return FAILED(hr) ? hr : CyResult(out, pvarResult);
    }

    if (IsIntegerVt(vt)) {
        i128 a, b;
        hr = Both(AsInt, l.v, r.v, &a, &b);
        if (FAILED(hr))
            return hr;
        i128 v = op == Op::Add ? a + b : op == Op::Sub ? a - b : a * b;
        return IntResult(v, vt, pvarResult);
    }

    double a, b;
    hr = Both(AsDouble, l.v, r.v, &a, &b);
    if (FAILED(hr))
        return hr;
    double v = 0;
    switch (op) {
    case Op::Add: v = a + b; break;
    case Op::Sub: v = a - b; break;
    case Op::Mul: v = a * b; break;
    case Op::Div:
        if (b == 0.0)
            return a == 0.0 || std::isnan(a) ? DISP_E_OVERFLOW : DISP_E_DIVBYZERO;
        v = a / b;
        break;
    }
    return RealResult(v, vt, pvarResult);
}

// Integer division and remainder: operands rounded to whole numbers of the
// result type first (UI1 for two bytes, I2 for the small types, I8 when one
// operand is 64-bit, I4 otherwise).
HRESULT IntDivide(bool modulo, LPVARIANT pvarLeft, LPVARIANT pvarRight, LPVARIANT pvarResult)
{
    if (!pvarResult)
        return E_INVALIDARG;
    Arg l, r;
    HRESULT hr = Arg::LoadPair(l, pvarLeft, r, pvarRight);
    if (FAILED(hr))
        return hr;
    Kind kl = KindOf(l.v.vt), kr = KindOf(r.v.vt);
    if (kl == kBad || kr == kBad)
        return DISP_E_TYPEMISMATCH;
    if (kl == kNull || kr == kNull)
        return NullResult(pvarResult);
    auto small = [](Kind k) { return k == kEmpty || k == kBool || k == kUI1 || k == kI2; };
    VARTYPE vt = VT_I4;
    if (kl == kI8 || kr == kI8 || kl == kDec || kr == kDec)
        vt = VT_I8;
    else if ((kl == kUI1 || kl == kEmpty) && (kr == kUI1 || kr == kEmpty) && (kl == kUI1 || kr == kUI1))
        vt = VT_UI1;
    else if (small(kl) && small(kr))
        vt = VT_I2;
    VARIANT a, b;
    hr = BothTo(l.v, r.v, vt, &a, &b);
    if (FAILED(hr))
        return hr;
    auto value = [](const VARIANT& x) -> i128 {
        switch (x.vt) {
        case VT_UI1: return x.bVal;
        case VT_I2: return x.iVal;
        case VT_I4: return x.lVal;
        default: return x.llVal;
        }
    };
    i128 av = value(a), bv = value(b);
    if (bv == 0)
        return DISP_E_DIVBYZERO;
    i128 q = modulo ? av % bv : av / bv;
    if (vt == VT_I8 && (q < INT64_MIN || q > INT64_MAX))
        return DISP_E_OVERFLOW;
    if (vt == VT_I4 && (q < INT32_MIN || q > INT32_MAX))
        return DISP_E_OVERFLOW;
    return IntResult(q, vt, pvarResult);
}

enum class Unary { Neg, Abs, Fix, Int };

HRESULT UnaryOp(Unary op, LPVARIANT pvarIn, LPVARIANT pvarResult)
{
    if (!pvarResult)
        return E_INVALIDARG;
    Arg a;
    HRESULT hr = a.Load(pvarIn);
    if (FAILED(hr))
        return hr;
    const VARIANT& v = a.v;
    switch (KindOf(v.vt)) {
    case kBad:
        return DISP_E_TYPEMISMATCH;
    case kNull:
        return NullResult(pvarResult);
    case kEmpty:
    case kBool:
    case kUI1:
    case kI2:
    case kI4:
    case kI8: {
        i128 n;
        hr = AsInt(v, &n);
        if (FAILED(hr))
            return hr;
        if (op == Unary::Neg)
            n = -n;
        else if (op == Unary::Abs && n < 0)
            n = -n;
        VARTYPE vt = v.vt == VT_UI1 && (op == Unary::Abs || op == Unary::Fix || op == Unary::Int) ? VT_UI1
                     : v.vt == VT_I4 || v.vt == VT_INT || v.vt == VT_UI2                          ? VT_I4
                     : v.vt == VT_I8 || v.vt == VT_UI4 || v.vt == VT_UINT                         ? VT_I8
                                                                                                 : VT_I2;
        return IntResult(n, vt, pvarResult);
    }
    case kCy: {
        CY out;
        switch (op) {
        case Unary::Neg: hr = VarCyNeg(v.cyVal, &out); break;
        case Unary::Abs: hr = VarCyAbs(v.cyVal, &out); break;
        case Unary::Fix: hr = VarCyFix(v.cyVal, &out); break;
        case Unary::Int: hr = VarCyInt(v.cyVal, &out); break;
        }
        return FAILED(hr) ? hr : CyResult(out, pvarResult);
    }
    case kDec: {
        VARIANT d;
        hr = To(v, VT_DECIMAL, &d);
        if (FAILED(hr))
            return hr;
        DECIMAL out;
        switch (op) {
        case Unary::Neg: hr = VarDecNeg(&d.decVal, &out); break;
        case Unary::Abs: hr = VarDecAbs(&d.decVal, &out); break;
        case Unary::Fix: hr = VarDecFix(&d.decVal, &out); break;
        case Unary::Int: hr = VarDecInt(&d.decVal, &out); break;
        }
        return FAILED(hr) ? hr : DecResult(out, pvarResult);
    }
    default: {
        // R4, R8, DATE and text (read as R8).
        double x;
        hr = AsDouble(v, &x);
        if (FAILED(hr))
            return hr;
        switch (op) {
        case Unary::Neg: x = -x; break;
        case Unary::Abs: x = std::fabs(x); break;
        case Unary::Fix: x = std::trunc(x); break;
        case Unary::Int: x = std::floor(x); break;
        }
        if (v.vt == VT_DATE)
            return DateValueResult(x, pvarResult);
        return RealResult(x, v.vt == VT_R4 ? VT_R4 : VT_R8, pvarResult);
    }
    }
}

} // namespace

STDAPI VarAdd(LPVARIANT l, LPVARIANT r, LPVARIANT out) { return Arith(Op::Add, l, r, out); }
STDAPI VarSub(LPVARIANT l, LPVARIANT r, LPVARIANT out) { return Arith(Op::Sub, l, r, out); }
STDAPI VarMul(LPVARIANT l, LPVARIANT r, LPVARIANT out) { return Arith(Op::Mul, l, r, out); }
STDAPI VarDiv(LPVARIANT l, LPVARIANT r, LPVARIANT out) { return Arith(Op::Div, l, r, out); }
STDAPI VarIdiv(LPVARIANT l, LPVARIANT r, LPVARIANT out) { return IntDivide(false, l, r, out); }
STDAPI VarMod(LPVARIANT l, LPVARIANT r, LPVARIANT out) { return IntDivide(true, l, r, out); }
STDAPI VarNeg(LPVARIANT in, LPVARIANT out) { return UnaryOp(Unary::Neg, in, out); }
STDAPI VarAbs(LPVARIANT in, LPVARIANT out) { return UnaryOp(Unary::Abs, in, out); }
STDAPI VarFix(LPVARIANT in, LPVARIANT out) { return UnaryOp(Unary::Fix, in, out); }
STDAPI VarInt(LPVARIANT in, LPVARIANT out) { return UnaryOp(Unary::Int, in, out); }

STDAPI VarRound(LPVARIANT pvarIn, int cDecimals, LPVARIANT pvarResult)
{
    if (!pvarResult || cDecimals < 0)
        return E_INVALIDARG;
    Arg a;
    HRESULT hr = a.Load(pvarIn);
    if (FAILED(hr))
        return hr;
    const VARIANT& v = a.v;
    switch (KindOf(v.vt)) {
    case kBad:
        return DISP_E_TYPEMISMATCH;
    case kNull:
        return NullResult(pvarResult);
    case kEmpty:
    case kBool:
        return IntResult(v.vt == VT_BOOL ? v.boolVal : 0, VT_I2, pvarResult);
    case kUI1:
    case kI2:
    case kI4:
    case kI8: {
        VARIANT copy;
        hr = To(v, v.vt, &copy);
        return FAILED(hr) ? hr : Store(pvarResult, copy);
    }
    case kCy: {
        CY out;
        hr = VarCyRound(v.cyVal, cDecimals, &out);
        return FAILED(hr) ? hr : CyResult(out, pvarResult);
    }
    case kDec: {
        VARIANT d;
        hr = To(v, VT_DECIMAL, &d);
        if (FAILED(hr))
            return hr;
        DECIMAL out;
        hr = VarDecRound(&d.decVal, cDecimals, &out);
        return FAILED(hr) ? hr : DecResult(out, pvarResult);
    }
    default: {
        double x;
        hr = AsDouble(v, &x);
        if (SUCCEEDED(hr))
            hr = VarR8Round(x, cDecimals, &x);
        if (FAILED(hr))
            return hr;
        if (v.vt == VT_DATE) {
            VARIANT r;
            VariantInit(&r);
            r.vt = VT_DATE;
            r.date = x;
            return Store(pvarResult, r);
        }
        return RealResult(x, v.vt == VT_R4 ? VT_R4 : VT_R8, pvarResult);
    }
    }
}

// Both sides as text ("True"/"False" for booleans, nothing for empty or
// null); null with null stays null.
STDAPI VarCat(LPVARIANT pvarLeft, LPVARIANT pvarRight, LPVARIANT pvarResult)
{
    if (!pvarResult)
        return E_INVALIDARG;
    Arg l, r;
    HRESULT hr = Arg::LoadPair(l, pvarLeft, r, pvarRight);
    if (FAILED(hr))
        return hr;
    if (l.v.vt == VT_NULL && r.v.vt == VT_NULL)
        return NullResult(pvarResult);
    VARIANT ls, rs;
    VariantInit(&ls);
    VariantInit(&rs);
    auto text = [](const VARIANT& v, VARIANT* out) -> HRESULT {
        if (v.vt == VT_NULL || v.vt == VT_EMPTY) {
            out->vt = VT_BSTR;
            out->bstrVal = nullptr;
            return S_OK;
        }
        if (KindOf(v.vt) == kBad)
            return DISP_E_TYPEMISMATCH;
        return VariantChangeTypeEx(out, &v, LOCALE_USER_DEFAULT, VARIANT_ALPHABOOL, VT_BSTR);
    };
    hr = text(l.v, &ls);
    if (SUCCEEDED(hr))
        hr = text(r.v, &rs);
    VARIANT s;
    VariantInit(&s);
    if (SUCCEEDED(hr))
        hr = VarBstrCat(ls.bstrVal, rs.bstrVal, &s.bstrVal);
    VariantClear(&ls);
    VariantClear(&rs);
    if (FAILED(hr))
        return hr;
    s.vt = VT_BSTR;
    return Store(pvarResult, s);
}

namespace {

HRESULT Ordered(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return VARCMP_NULL;
    return a < b ? VARCMP_LT : a > b ? VARCMP_GT : VARCMP_EQ;
}

// Two numbers (booleans, empties, dates and money included) by value. A
// DECIMAL operand compares the other as a DECIMAL (1+1e-20 is greater than
// 1.0), unless it does not fit one (the double's range is wider); a single
// compares a double or a date at single precision (1 equals 1+1e-8); other
// floats compare as doubles; integers and money compare exactly.
HRESULT CompareNumbers(const VARIANT& l, Kind kl, const VARIANT& r, Kind kr)
{
    HRESULT hr;
    if (kl == kDec || kr == kDec) {
        VARIANT a, b;
        hr = BothTo(l, r, VT_DECIMAL, &a, &b);
        if (SUCCEEDED(hr))
            return VarDecCmp(&a.decVal, &b.decVal);
        if (hr != DISP_E_OVERFLOW)
            return hr;
    } else if ((kl == kR4 || kr == kR4) && (kl == kR4 || kl == kR8 || kl == kDate) &&
               (kr == kR4 || kr == kR8 || kr == kDate)) {
        VARIANT a, b;
        hr = BothTo(l, r, VT_R4, &a, &b);
        if (SUCCEEDED(hr))
            return Ordered(a.fltVal, b.fltVal);
        if (hr != DISP_E_OVERFLOW)
            return hr;
    } else if (kl != kR4 && kl != kR8 && kl != kDate && kr != kR4 && kr != kR8 && kr != kDate) {
        VARIANT a, b;
        hr = BothTo(l, r, VT_DECIMAL, &a, &b);
        return FAILED(hr) ? hr : VarDecCmp(&a.decVal, &b.decVal);
    }
    double a, b;
    hr = Both(AsDouble, l, r, &a, &b);
    return FAILED(hr) ? hr : Ordered(a, b);
}

// Text against a number when exactly one of them carries VT_RESERVED: a
// marked text sees the number as text (in the locale) and compares texts; a
// marked number reads the text as a number, and text that is no number is
// greater. When both carry it, text that starts with a minus sign is less
// than the number and any other text greater, as OLE compares them.
HRESULT CompareMixed(const VARIANT& text, bool textMarked, const VARIANT& number, Kind kn, bool numberMarked,
                     LCID lcid, ULONG dwFlags, bool textOnLeft)
{
    auto flip = [&](HRESULT result) {
        if (textOnLeft || (result != VARCMP_LT && result != VARCMP_GT))
            return result;
        return result == VARCMP_LT ? VARCMP_GT : VARCMP_LT;
    };
    if (textMarked && numberMarked) {
        const wchar_t* t = text.bstrVal ? text.bstrVal : L"";
        return flip(t[0] == L'-' ? VARCMP_LT : VARCMP_GT);
    }
    if (!textMarked && !numberMarked)
        return flip(VARCMP_GT);
    if (textMarked) {
        VARIANT asText;
        VariantInit(&asText);
        HRESULT hr = VariantChangeTypeEx(&asText, &number, lcid, 0, VT_BSTR);
        if (FAILED(hr))
            return hr;
        hr = VarBstrCmp(text.bstrVal, asText.bstrVal, lcid, dwFlags);
        VariantClear(&asText);
        return flip(hr);
    }
    VARIANT asNumber;
    VariantInit(&asNumber);
    if (FAILED(VariantChangeTypeEx(&asNumber, &text, lcid, 0, VT_R8)))
        return flip(VARCMP_GT);
    return flip(CompareNumbers(asNumber, kR8, number, kn));
}

} // namespace

// Null with anything is VARCMP_NULL; error codes compare with error codes
// only; text with text compares in the locale's order (NORM_IGNORECASE and
// kin in dwFlags); text is greater than any number unless VT_RESERVED marks
// one side (CompareMixed); numbers compare by value (CompareNumbers).
STDAPI VarCmp(LPVARIANT pvarLeft, LPVARIANT pvarRight, LCID lcid, ULONG dwFlags)
{
    if (!pvarLeft || !pvarRight)
        return E_INVALIDARG;
    // VT_RESERVED is a marker on the operand, not part of its type.
    VARIANT left = *pvarLeft, right = *pvarRight;
    const bool lMarked = (left.vt & VT_RESERVED) != 0, rMarked = (right.vt & VT_RESERVED) != 0;
    left.vt &= static_cast<VARTYPE>(~VT_RESERVED);
    right.vt &= static_cast<VARTYPE>(~VT_RESERVED);
    Arg l, r;
    HRESULT hr = Arg::LoadPair(l, &left, r, &right);
    if (FAILED(hr))
        return hr;
    Kind kl = KindOf(l.v.vt), kr = KindOf(r.v.vt);
    if (kl == kNull || kr == kNull)
        return VARCMP_NULL;
    // Error codes compare among themselves (scripts detect an omitted
    // argument by comparing it with DISP_E_PARAMNOTFOUND).
    if (l.v.vt == VT_ERROR && r.v.vt == VT_ERROR)
        return l.v.scode < r.v.scode ? VARCMP_LT : l.v.scode > r.v.scode ? VARCMP_GT : VARCMP_EQ;
    if (kl == kBad || kr == kBad)
        return DISP_E_TYPEMISMATCH;
    if ((kl == kBstr || kl == kEmpty) && (kr == kBstr || kr == kEmpty)) {
        if (kl == kEmpty && kr == kEmpty)
            return VARCMP_EQ;
        return VarBstrCmp(kl == kBstr ? l.v.bstrVal : nullptr, kr == kBstr ? r.v.bstrVal : nullptr, lcid, dwFlags);
    }
    if (kl == kBstr)
        return CompareMixed(l.v, lMarked, r.v, kr, rMarked, lcid, dwFlags, true);
    if (kr == kBstr)
        return CompareMixed(r.v, rMarked, l.v, kl, lMarked, lcid, dwFlags, false);
    return CompareNumbers(l.v, kl, r.v, kr);
}

// ---------------------------------------------------------------------------
// Currency

namespace {

HRESULT CyFrom128(i128 v, LPCY out)
{
    if (!out)
        return E_INVALIDARG;
    LONGLONG r;
    HRESULT hr = IntFromInt128(v, &r);
    if (SUCCEEDED(hr))
        out->int64 = r;
    return hr;
}

} // namespace

STDAPI VarCyAdd(CY l, CY r, LPCY out) { return CyFrom128(static_cast<i128>(l.int64) + r.int64, out); }
STDAPI VarCySub(CY l, CY r, LPCY out) { return CyFrom128(static_cast<i128>(l.int64) - r.int64, out); }
STDAPI VarCyMul(CY l, CY r, LPCY out)
{
    return CyFrom128(DivRoundHalfEven(static_cast<i128>(l.int64) * r.int64, 10000), out);
}
STDAPI VarCyMulI4(CY l, LONG r, LPCY out) { return CyFrom128(static_cast<i128>(l.int64) * r, out); }
STDAPI VarCyMulI8(CY l, LONG64 r, LPCY out) { return CyFrom128(static_cast<i128>(l.int64) * r, out); }
STDAPI VarCyNeg(CY in, LPCY out) { return CyFrom128(-static_cast<i128>(in.int64), out); }
STDAPI VarCyAbs(CY in, LPCY out)
{
    i128 v = in.int64;
    return CyFrom128(v < 0 ? -v : v, out);
}
STDAPI VarCyFix(CY in, LPCY out) { return CyFrom128(static_cast<i128>(in.int64 / 10000) * 10000, out); }
STDAPI VarCyInt(CY in, LPCY out)
{
    i128 q = in.int64 / 10000;
    if (in.int64 % 10000 < 0)
        --q;
    return CyFrom128(q * 10000, out);
}

STDAPI VarCyRound(CY in, int cDecimals, LPCY out)
{
    if (!out || cDecimals < 0)
        return E_INVALIDARG;
    if (cDecimals >= 4) {
        *out = in;
        return S_OK;
    }
    static const int64_t steps[] = {10000, 1000, 100, 10};
    i128 step = steps[cDecimals];
    return CyFrom128(DivRoundHalfEven(in.int64, step) * step, out);
}

STDAPI VarCyCmp(CY l, CY r)
{
    return l.int64 < r.int64 ? VARCMP_LT : l.int64 > r.int64 ? VARCMP_GT : VARCMP_EQ;
}

STDAPI VarCyCmpR8(CY l, double r)
{
    if (std::isnan(r))
        return DISP_E_OVERFLOW;
    long double a = static_cast<long double>(l.int64);
    long double b = static_cast<long double>(r) * 10000.0L;
    return a < b ? VARCMP_LT : a > b ? VARCMP_GT : VARCMP_EQ;
}

// Rounds half to even at cDecimals places of the value as written with 15
// significant digits, so that 2.675 rounds to 2.68 and not by its binary
// approximation.
STDAPI VarR8Round(double dblIn, int cDecimals, double* pdblResult)
{
    if (!pdblResult || cDecimals < 0)
        return E_INVALIDARG;
    if (!std::isfinite(dblIn)) {
        *pdblResult = dblIn;
        return S_OK;
    }
    DECIMAL d, rounded;
    if (FAILED(DecFromDouble(dblIn, 15, &d))) {
        *pdblResult = dblIn;  // beyond 7.9e28 every double is whole
        return S_OK;
    }
    HRESULT hr = VarDecRound(&d, cDecimals, &rounded);
    if (FAILED(hr))
        return hr;
    double r = DecToDouble(rounded);
    *pdblResult = r == 0.0 ? std::copysign(0.0, dblIn) : r;
    return S_OK;
}
