// Conversions between the numeric automation types (Var<To>From<From>):
// integers, floats, currency, dates and booleans. Rounding to an integer or to
// currency is half to even; a value outside the target's range is
// DISP_E_OVERFLOW and leaves the output untouched. A boolean converts as the
// number it holds: VARIANT_TRUE is -1 (into an unsigned type the type's
// largest value, as OLE does), and a boolean that holds another non-zero
// value (1 from C code) keeps it, as OLE does.
// The text and dispatch sources live in VarText.cpp, DECIMAL in Decimal.cpp.
#include <cfloat>

#include "platform/com/OleAutoInternal.h"

using namespace tqx::oleaut;

namespace {

template <class T>
struct IntTarget {
    static HRESULT FromInt(i128 v, T* out) { return IntFromInt128(v, out); }
    static HRESULT FromDouble(double v, T* out) { return IntFromDouble(v, out); }
    static HRESULT FromCy(CY v, T* out) { return IntFromInt128(CyToWhole(v), out); }
    static HRESULT FromBool(VARIANT_BOOL v, T* out)
    {
        *out = static_cast<T>(static_cast<LONG64>(v));
        return S_OK;
    }
    static HRESULT FromDec(const DECIMAL& v, T* out) { return IntFromInt128(DecToInt128(v), out); }
};

struct R8Target {
    static HRESULT FromInt(i128 v, DOUBLE* out)
    {
        *out = static_cast<double>(v);
        return S_OK;
    }
    static HRESULT FromDouble(double v, DOUBLE* out)
    {
        *out = v;
        return S_OK;
    }
    static HRESULT FromCy(CY v, DOUBLE* out)
    {
        *out = static_cast<double>(v.int64) / 10000.0;
        return S_OK;
    }
    static HRESULT FromBool(VARIANT_BOOL v, DOUBLE* out)
    {
        *out = v;
        return S_OK;
    }
    static HRESULT FromDec(const DECIMAL& v, DOUBLE* out)
    {
        *out = DecToDouble(v);
        return S_OK;
    }
};

struct R4Target {
    static HRESULT FromDouble(double v, FLOAT* out)
    {
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX)
            return DISP_E_OVERFLOW;
        *out = static_cast<float>(v);
        return S_OK;
    }
    static HRESULT FromInt(i128 v, FLOAT* out) { return FromDouble(static_cast<double>(v), out); }
    static HRESULT FromCy(CY v, FLOAT* out) { return FromDouble(static_cast<double>(v.int64) / 10000.0, out); }
    static HRESULT FromBool(VARIANT_BOOL v, FLOAT* out)
    {
        *out = v;
        return S_OK;
    }
    static HRESULT FromDec(const DECIMAL& v, FLOAT* out) { return FromDouble(DecToDouble(v), out); }
};

struct CyTarget {
    static HRESULT FromInt(i128 v, CY* out)
    {
        LONGLONG r;
        HRESULT hr = IntFromInt128(v * 10000, &r);
        if (SUCCEEDED(hr))
            out->int64 = r;
        return hr;
    }
    static HRESULT FromDouble(double v, CY* out)
    {
        if (std::isnan(v))
            return DISP_E_OVERFLOW;
        double r = RoundHalfEven(v * 10000.0);
        if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
            return DISP_E_OVERFLOW;
        out->int64 = static_cast<LONGLONG>(r);
        return S_OK;
    }
    static HRESULT FromCy(CY v, CY* out)
    {
        *out = v;
        return S_OK;
    }
    static HRESULT FromBool(VARIANT_BOOL v, CY* out)
    {
        out->int64 = static_cast<LONGLONG>(v) * 10000;
        return S_OK;
    }
    static HRESULT FromDec(const DECIMAL& v, CY* out) { return DecToCy(v, out); }
};

struct DateTarget {
    static HRESULT FromDouble(double v, DATE* out) { return DateFromDouble(v, out); }
    static HRESULT FromInt(i128 v, DATE* out) { return DateFromDouble(static_cast<double>(v), out); }
    static HRESULT FromCy(CY v, DATE* out) { return DateFromDouble(static_cast<double>(v.int64) / 10000.0, out); }
    static HRESULT FromBool(VARIANT_BOOL v, DATE* out)
    {
        *out = v;
        return S_OK;
    }
    static HRESULT FromDec(const DECIMAL& v, DATE* out) { return DateFromDouble(DecToDouble(v), out); }
};

struct BoolTarget {
    static HRESULT Set(bool b, VARIANT_BOOL* out)
    {
        *out = b ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    static HRESULT FromInt(i128 v, VARIANT_BOOL* out) { return Set(v != 0, out); }
    static HRESULT FromDouble(double v, VARIANT_BOOL* out) { return Set(v != 0.0, out); }
    static HRESULT FromCy(CY v, VARIANT_BOOL* out) { return Set(v.int64 != 0, out); }
    static HRESULT FromBool(VARIANT_BOOL v, VARIANT_BOOL* out) { return Set(v != 0, out); }
    static HRESULT FromDec(const DECIMAL& v, VARIANT_BOOL* out) { return Set(!DecIsZero(v), out); }
};

// Every conversion writes into a local first so that a failure leaves the
// caller's output as it was.
template <class Target, class T, class F>
HRESULT Run(T* out, F&& convert)
{
    if (!out)
        return E_INVALIDARG;
    T tmp{};
    HRESULT hr = convert(&tmp);
    if (SUCCEEDED(hr))
        *out = tmp;
    return hr;
}

} // namespace

#define TQX_NUMERIC_FAMILY(Name, T, Target)                                                                 \
    STDAPI Var##Name##FromUI1(BYTE v, T* p)                                                                 \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromInt(v, o); });                                 \
    }                                                                                                       \
    STDAPI Var##Name##FromI1(CHAR v, T* p)                                                                  \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromInt(static_cast<signed char>(v), o); });       \
    }                                                                                                       \
    STDAPI Var##Name##FromI2(SHORT v, T* p)                                                                 \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromInt(v, o); });                                 \
    }                                                                                                       \
    STDAPI Var##Name##FromUI2(USHORT v, T* p)                                                               \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromInt(v, o); });                                 \
    }                                                                                                       \
    STDAPI Var##Name##FromI4(LONG v, T* p)                                                                  \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromInt(v, o); });                                 \
    }                                                                                                       \
    STDAPI Var##Name##FromUI4(ULONG v, T* p)                                                                \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromInt(v, o); });                                 \
    }                                                                                                       \
    STDAPI Var##Name##FromI8(LONG64 v, T* p)                                                                \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromInt(v, o); });                                 \
    }                                                                                                       \
    STDAPI Var##Name##FromUI8(ULONG64 v, T* p)                                                              \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromInt(v, o); });                                 \
    }                                                                                                       \
    STDAPI Var##Name##FromR4(FLOAT v, T* p)                                                                 \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromDouble(v, o); });                              \
    }                                                                                                       \
    STDAPI Var##Name##FromR8(DOUBLE v, T* p)                                                                \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromDouble(v, o); });                              \
    }                                                                                                       \
    STDAPI Var##Name##FromDate(DATE v, T* p)                                                                \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromDouble(v, o); });                              \
    }                                                                                                       \
    STDAPI Var##Name##FromCy(CY v, T* p)                                                                    \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromCy(v, o); });                                  \
    }                                                                                                       \
    STDAPI Var##Name##FromBool(VARIANT_BOOL v, T* p)                                                        \
    {                                                                                                       \
        return Run<Target>(p, [&](T* o) { return Target::FromBool(v, o); });                                \
    }                                                                                                       \
    STDAPI Var##Name##FromDec(const DECIMAL* v, T* p)                                                       \
    {                                                                                                       \
        if (!v)                                                                                             \
            return E_INVALIDARG;                                                                            \
        HRESULT hrCheck = DecCheck(*v);                                                                     \
        if (FAILED(hrCheck))                                                                                \
            return hrCheck;                                                                                 \
        return Run<Target>(p, [&](T* o) { return Target::FromDec(*v, o); });                                \
    }

TQX_NUMERIC_FAMILY(UI1, BYTE, IntTarget<BYTE>)
static_assert(std::numeric_limits<CHAR>::is_signed, "VT_I1 values are signed chars");
TQX_NUMERIC_FAMILY(I1, CHAR, IntTarget<CHAR>)
TQX_NUMERIC_FAMILY(I2, SHORT, IntTarget<SHORT>)
TQX_NUMERIC_FAMILY(UI2, USHORT, IntTarget<USHORT>)
TQX_NUMERIC_FAMILY(I4, LONG, IntTarget<LONG>)
TQX_NUMERIC_FAMILY(UI4, ULONG, IntTarget<ULONG>)
TQX_NUMERIC_FAMILY(I8, LONG64, IntTarget<LONG64>)
TQX_NUMERIC_FAMILY(UI8, ULONG64, IntTarget<ULONG64>)
TQX_NUMERIC_FAMILY(R4, FLOAT, R4Target)
TQX_NUMERIC_FAMILY(R8, DOUBLE, R8Target)
TQX_NUMERIC_FAMILY(Cy, CY, CyTarget)
TQX_NUMERIC_FAMILY(Date, DATE, DateTarget)
TQX_NUMERIC_FAMILY(Bool, VARIANT_BOOL, BoolTarget)
