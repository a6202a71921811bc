// VARIANT life cycle (VariantInit, VariantClear, VariantCopy, VariantCopyInd)
// and VariantChangeType(Ex), which dispatches to the Var<To>From<From>
// conversions. A conversion builds its result aside and only then replaces the
// destination, so a failure leaves the destination as it was and converting a
// variant in place (same source and destination) works.
#include <cstring>

#include "platform/base/OleText.h"
#include "platform/com/OaIdl.h"
#include "platform/com/OleAutoInternal.h"

using namespace tqx::oleaut;

namespace tqx::oleaut {

bool IsValidVariantType(VARTYPE vt)
{
    if (vt & (VT_VECTOR | VT_RESERVED))
        return false;
    VARTYPE base = vt & VT_TYPEMASK;
    bool byref = (vt & VT_BYREF) != 0;
    bool array = (vt & VT_ARRAY) != 0;
    switch (base) {
    case VT_EMPTY:
    case VT_NULL:
        return !byref && !array;
    case VT_VARIANT:
        return byref || array;
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_BOOL:
    case VT_UNKNOWN:
    case VT_DECIMAL:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
        return true;
    default:
        // VT_RECORD needs IRecordInfo, which this layer does not offer.
        return false;
    }
}

} // namespace tqx::oleaut

namespace {

IUnknown* AsUnknown(IDispatch* p)
{
    return p;
}

// A shallow, non-owning view of what a by-reference variant points at.
HRESULT Deref(const VARIANT& src, VARIANT* view)
{
    if (!(src.vt & VT_BYREF)) {
        *view = src;
        return S_OK;
    }
    if (!src.byref)
        return E_INVALIDARG;
    VARTYPE vt = src.vt & ~VT_BYREF;
    VARIANT v{};
    if (vt & VT_ARRAY) {
        v.parray = *src.pparray;
    } else {
        switch (vt) {
        case VT_UI1: v.bVal = *src.pbVal; break;
        case VT_I1: v.cVal = *src.pcVal; break;
        case VT_I2: v.iVal = *src.piVal; break;
        case VT_UI2: v.uiVal = *src.puiVal; break;
        case VT_I4: v.lVal = *src.plVal; break;
        case VT_UI4: v.ulVal = *src.pulVal; break;
        case VT_INT: v.intVal = *src.pintVal; break;
        case VT_UINT: v.uintVal = *src.puintVal; break;
        case VT_I8: v.llVal = *src.pllVal; break;
        case VT_UI8: v.ullVal = *src.pullVal; break;
        case VT_R4: v.fltVal = *src.pfltVal; break;
        case VT_R8: v.dblVal = *src.pdblVal; break;
        case VT_CY: v.cyVal = *src.pcyVal; break;
        case VT_DATE: v.date = *src.pdate; break;
        case VT_BSTR: v.bstrVal = *src.pbstrVal; break;
        case VT_DISPATCH: v.pdispVal = *src.ppdispVal; break;
        case VT_UNKNOWN: v.punkVal = *src.ppunkVal; break;
        case VT_ERROR: v.scode = *src.pscode; break;
        case VT_BOOL: v.boolVal = *src.pboolVal; break;
        case VT_DECIMAL: v.decVal = *src.pdecVal; break;
        case VT_VARIANT:
            // One level only: a variant reached by reference must hold a value.
            if (src.pvarVal->vt & VT_BYREF)
                return E_INVALIDARG;
            *view = *src.pvarVal;
            return S_OK;
        default:
            return DISP_E_BADVARTYPE;
        }
    }
    v.vt = vt;
    *view = v;
    return S_OK;
}

// Deep copy into an uninitialised variant: BSTRs duplicated, interfaces
// AddRef'd, arrays copied; by-reference variants copy the reference.
HRESULT DeepCopy(const VARIANT& src, VARIANT* out)
{
    VARIANT v = src;
    if (!(src.vt & VT_BYREF)) {
        if (src.vt & VT_ARRAY) {
            v.parray = nullptr;
            if (src.parray) {
                HRESULT hr = SafeArrayCopy(src.parray, &v.parray);
                if (FAILED(hr))
                    return hr;
            }
        } else if (src.vt == VT_BSTR) {
            if (src.bstrVal) {
                v.bstrVal = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(src.bstrVal), SysStringByteLen(src.bstrVal));
                if (!v.bstrVal)
                    return E_OUTOFMEMORY;
            }
        } else if (src.vt == VT_UNKNOWN) {
            if (src.punkVal)
                src.punkVal->AddRef();
        } else if (src.vt == VT_DISPATCH) {
            if (src.pdispVal)
                src.pdispVal->AddRef();
        }
    }
    *out = v;
    return S_OK;
}

// Replaces *dest (cleared first) by an owned value; on a failure to clear the
// value is released and the destination kept.
HRESULT Commit(VARIANTARG* dest, VARIANT& value)
{
    HRESULT hr = VariantClear(dest);
    if (FAILED(hr)) {
        VariantClear(&value);
        return hr;
    }
    *dest = value;
    return S_OK;
}

ULONG VarFlags(USHORT wFlags)
{
    ULONG f = 0;
    if (wFlags & VARIANT_LOCALBOOL)
        f |= VAR_LOCALBOOL;
    if (wFlags & VARIANT_NOUSEROVERRIDE)
        f |= LOCALE_NOUSEROVERRIDE;
    if (wFlags & VARIANT_USE_NLS)
        f |= LOCALE_USE_NLS;
    return f;
}

#define TQX_COERCE_TO(Name, T)                                                          \
    HRESULT CoerceTo##Name(const VARIANT& s, LCID lcid, ULONG flags, T* o)              \
    {                                                                                   \
        switch (s.vt) {                                                                 \
        case VT_EMPTY: return Var##Name##FromI4(0, o);                                  \
        case VT_UI1: return Var##Name##FromUI1(s.bVal, o);                              \
        case VT_I1: return Var##Name##FromI1(s.cVal, o);                                \
        case VT_I2: return Var##Name##FromI2(s.iVal, o);                                \
        case VT_UI2: return Var##Name##FromUI2(s.uiVal, o);                             \
        case VT_I4: return Var##Name##FromI4(s.lVal, o);                                \
        case VT_UI4: return Var##Name##FromUI4(s.ulVal, o);                             \
        case VT_INT: return Var##Name##FromI4(s.intVal, o);                             \
        case VT_UINT: return Var##Name##FromUI4(s.uintVal, o);                          \
        case VT_I8: return Var##Name##FromI8(s.llVal, o);                               \
        case VT_UI8: return Var##Name##FromUI8(s.ullVal, o);                            \
        case VT_R4: return Var##Name##FromR4(s.fltVal, o);                              \
        case VT_R8: return Var##Name##FromR8(s.dblVal, o);                              \
        case VT_CY: return Var##Name##FromCy(s.cyVal, o);                               \
        case VT_DATE: return Var##Name##FromDate(s.date, o);                            \
        case VT_BOOL: return Var##Name##FromBool(s.boolVal, o);                         \
        case VT_DECIMAL: return Var##Name##FromDec(&s.decVal, o);                       \
        case VT_BSTR: return Var##Name##FromStr(s.bstrVal ? s.bstrVal : L"", lcid, flags, o); \
        default: return DISP_E_TYPEMISMATCH;                                            \
        }                                                                               \
    }

TQX_COERCE_TO(UI1, BYTE)
TQX_COERCE_TO(I1, CHAR)
TQX_COERCE_TO(I2, SHORT)
TQX_COERCE_TO(UI2, USHORT)
TQX_COERCE_TO(I4, LONG)
TQX_COERCE_TO(UI4, ULONG)
TQX_COERCE_TO(I8, LONG64)
TQX_COERCE_TO(UI8, ULONG64)
TQX_COERCE_TO(R4, FLOAT)
TQX_COERCE_TO(R8, DOUBLE)
TQX_COERCE_TO(Cy, CY)
TQX_COERCE_TO(Date, DATE)
TQX_COERCE_TO(Bool, VARIANT_BOOL)
TQX_COERCE_TO(Dec, DECIMAL)
#undef TQX_COERCE_TO

HRESULT CoerceToBstr(const VARIANT& s, LCID lcid, USHORT wFlags, BSTR* o)
{
    ULONG flags = VarFlags(wFlags);
    switch (s.vt) {
    case VT_EMPTY:
        *o = SysAllocStringLen(L"", 0);
        return *o ? S_OK : E_OUTOFMEMORY;
    case VT_UI1: return VarBstrFromUI1(s.bVal, lcid, flags, o);
    case VT_I1: return VarBstrFromI1(s.cVal, lcid, flags, o);
    case VT_I2: return VarBstrFromI2(s.iVal, lcid, flags, o);
    case VT_UI2: return VarBstrFromUI2(s.uiVal, lcid, flags, o);
    case VT_I4: return VarBstrFromI4(s.lVal, lcid, flags, o);
    case VT_UI4: return VarBstrFromUI4(s.ulVal, lcid, flags, o);
    case VT_INT: return VarBstrFromI4(s.intVal, lcid, flags, o);
    case VT_UINT: return VarBstrFromUI4(s.uintVal, lcid, flags, o);
    case VT_I8: return VarBstrFromI8(s.llVal, lcid, flags, o);
    case VT_UI8: return VarBstrFromUI8(s.ullVal, lcid, flags, o);
    case VT_R4: return VarBstrFromR4(s.fltVal, lcid, flags, o);
    case VT_R8: return VarBstrFromR8(s.dblVal, lcid, flags, o);
    case VT_CY: return VarBstrFromCy(s.cyVal, lcid, flags, o);
    case VT_DATE: return VarBstrFromDate(s.date, lcid, flags, o);
    case VT_DECIMAL: return VarBstrFromDec(&s.decVal, lcid, flags, o);
    case VT_BOOL: {
        // Without VARIANT_ALPHABOOL / VARIANT_LOCALBOOL a boolean reads "-1" / "0".
        std::wstring text;
        HRESULT hr = OleBoolToText(s.boolVal, lcid, wFlags & (VARIANT_ALPHABOOL | VARIANT_LOCALBOOL), text);
        return FAILED(hr) ? hr : AllocBstr(text, o);
    }
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

// Converts a value (never by reference) into an owned variant of type vt.
HRESULT Coerce(const VARIANT& s, LCID lcid, USHORT wFlags, VARTYPE vt, VARIANT* out)
{
    VARIANT r{};
    ULONG flags = VarFlags(wFlags);

    if (s.vt == vt)
        return DeepCopy(s, out);

    // An object converts through its value property unless asked not to.
    if (s.vt == VT_DISPATCH && vt != VT_UNKNOWN && vt != VT_EMPTY) {
        if ((wFlags & VARIANT_NOVALUEPROP) || !s.pdispVal)
            return DISP_E_TYPEMISMATCH;
        VARIANT value{};
        HRESULT hr = DispatchValue(s.pdispVal, lcid, &value);
        if (FAILED(hr))
            return hr;
        VARIANT view;
        hr = Deref(value, &view);
        if (SUCCEEDED(hr))
            hr = Coerce(view, lcid, wFlags | VARIANT_NOVALUEPROP, vt, out);
        VariantClear(&value);
        return hr;
    }

    if (vt & VT_ARRAY) {
        // A string turns into the bytes it holds.
        if (vt == (VT_ARRAY | VT_UI1) && s.vt == VT_BSTR) {
            UINT cb = SysStringByteLen(s.bstrVal);
            SAFEARRAY* psa = SafeArrayCreateVector(VT_UI1, 0, cb);
            if (!psa)
                return E_OUTOFMEMORY;
            if (cb)
                std::memcpy(psa->pvData, s.bstrVal, cb);
            r.parray = psa;
            r.vt = vt;
            *out = r;
            return S_OK;
        }
        return DISP_E_TYPEMISMATCH;
    }
    if (s.vt & VT_ARRAY) {
        if (vt == VT_BSTR && s.vt == (VT_ARRAY | VT_UI1) && s.parray && SafeArrayGetDim(s.parray) == 1) {
            ULONG cb = s.parray->rgsabound[0].cElements;
            BSTR b = SysAllocStringByteLen(static_cast<LPCSTR>(s.parray->pvData), cb);
            if (!b)
                return E_OUTOFMEMORY;
            r.bstrVal = b;
            r.vt = VT_BSTR;
            *out = r;
            return S_OK;
        }
        return DISP_E_TYPEMISMATCH;
    }

    HRESULT hr = DISP_E_TYPEMISMATCH;
    switch (vt) {
    case VT_EMPTY:
        hr = S_OK;
        break;
    case VT_NULL:
        // Any plain value becomes NULL (objects through their value, above).
        hr = s.vt == VT_ERROR || s.vt == VT_UNKNOWN ? DISP_E_TYPEMISMATCH : S_OK;
        break;
    case VT_UI1: hr = CoerceToUI1(s, lcid, flags, &r.bVal); break;
    case VT_I1: hr = CoerceToI1(s, lcid, flags, &r.cVal); break;
    case VT_I2: hr = CoerceToI2(s, lcid, flags, &r.iVal); break;
    case VT_UI2: hr = CoerceToUI2(s, lcid, flags, &r.uiVal); break;
    case VT_I4: hr = CoerceToI4(s, lcid, flags, &r.lVal); break;
    case VT_UI4: hr = CoerceToUI4(s, lcid, flags, &r.ulVal); break;
    case VT_INT: hr = CoerceToI4(s, lcid, flags, &r.intVal); break;
    case VT_UINT: hr = CoerceToUI4(s, lcid, flags, &r.uintVal); break;
    case VT_I8: hr = CoerceToI8(s, lcid, flags, &r.llVal); break;
    case VT_UI8: hr = CoerceToUI8(s, lcid, flags, &r.ullVal); break;
    case VT_R4: hr = CoerceToR4(s, lcid, flags, &r.fltVal); break;
    case VT_R8: hr = CoerceToR8(s, lcid, flags, &r.dblVal); break;
    case VT_CY: hr = CoerceToCy(s, lcid, flags, &r.cyVal); break;
    case VT_DATE: hr = CoerceToDate(s, lcid, flags, &r.date); break;
    case VT_BOOL: hr = CoerceToBool(s, lcid, flags, &r.boolVal); break;
    case VT_DECIMAL: {
        DECIMAL d{};
        hr = CoerceToDec(s, lcid, flags, &d);
        if (SUCCEEDED(hr))
            r.decVal = d;
        break;
    }
    case VT_BSTR:
        hr = CoerceToBstr(s, lcid, wFlags, &r.bstrVal);
        break;
    case VT_UNKNOWN:
        if (s.vt == VT_DISPATCH) {
            r.punkVal = nullptr;
            hr = s.pdispVal ? s.pdispVal->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&r.punkVal)) : S_OK;
            if (FAILED(hr))
                hr = DISP_E_TYPEMISMATCH;
        }
        break;
    case VT_DISPATCH:
        if (s.vt == VT_UNKNOWN && s.punkVal) {
            r.pdispVal = nullptr;
            hr = s.punkVal->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&r.pdispVal));
            if (FAILED(hr))
                hr = DISP_E_TYPEMISMATCH;
        }
        break;
    default:
        hr = DISP_E_TYPEMISMATCH;
        break;
    }
    if (FAILED(hr))
        return hr;
    r.vt = vt;
    *out = r;
    return S_OK;
}

} // namespace

STDAPI_(void) VariantInit(VARIANTARG* pvarg)
{
    if (pvarg) {
        pvarg->vt = VT_EMPTY;
        pvarg->wReserved1 = pvarg->wReserved2 = pvarg->wReserved3 = 0;
    }
}

STDAPI VariantClear(VARIANTARG* pvarg)
{
    if (!pvarg)
        return E_INVALIDARG;
    VARTYPE vt = pvarg->vt;
    if (!IsValidVariantType(vt))
        return DISP_E_BADVARTYPE;
    if (!(vt & VT_BYREF)) {
        if (vt & VT_ARRAY) {
            if (pvarg->parray) {
                HRESULT hr = SafeArrayDestroy(pvarg->parray);
                if (FAILED(hr))
                    return hr;
            }
        } else if (vt == VT_BSTR) {
            SysFreeString(pvarg->bstrVal);
        } else if (vt == VT_UNKNOWN) {
            if (pvarg->punkVal)
                pvarg->punkVal->Release();
        } else if (vt == VT_DISPATCH) {
            if (pvarg->pdispVal)
                AsUnknown(pvarg->pdispVal)->Release();
        }
    }
    pvarg->vt = VT_EMPTY;
    pvarg->wReserved1 = pvarg->wReserved2 = pvarg->wReserved3 = 0;
    pvarg->llVal = 0;
    return S_OK;
}

STDAPI VariantCopy(VARIANTARG* pvargDest, const VARIANTARG* pvargSrc)
{
    if (!pvargDest || !pvargSrc)
        return E_INVALIDARG;
    if (pvargDest == pvargSrc)
        return S_OK;
    if (!IsValidVariantType(pvargSrc->vt))
        return DISP_E_BADVARTYPE;
    VARIANT copy;
    HRESULT hr = DeepCopy(*pvargSrc, &copy);
    if (FAILED(hr))
        return hr;
    return Commit(pvargDest, copy);
}

STDAPI VariantCopyInd(VARIANT* pvarDest, const VARIANTARG* pvargSrc)
{
    if (!pvarDest || !pvargSrc)
        return E_INVALIDARG;
    if (!IsValidVariantType(pvargSrc->vt))
        return DISP_E_BADVARTYPE;
    if (!(pvargSrc->vt & VT_BYREF))
        return VariantCopy(pvarDest, pvargSrc);
    VARIANT view;
    HRESULT hr = Deref(*pvargSrc, &view);
    if (FAILED(hr))
        return hr;
    VARIANT copy;
    hr = DeepCopy(view, &copy);
    if (FAILED(hr))
        return hr;
    return Commit(pvarDest, copy);
}

STDAPI VariantChangeTypeEx(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc, LCID lcid, USHORT wFlags, VARTYPE vt)
{
    if (!pvargDest || !pvarSrc)
        return E_INVALIDARG;
    if (!IsValidVariantType(pvarSrc->vt))
        return DISP_E_BADVARTYPE;
    // The target is a value: never a reference, and only types a variant holds.
    if ((vt & VT_BYREF) || !IsValidVariantType(vt))
        return DISP_E_BADVARTYPE;
    VARIANT view;
    HRESULT hr = Deref(*pvarSrc, &view);
    if (FAILED(hr))
        return hr;
    VARIANT result;
    hr = Coerce(view, lcid, wFlags, vt, &result);
    if (FAILED(hr))
        return hr;
    return Commit(pvargDest, result);
}

STDAPI VariantChangeType(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc, USHORT wFlags, VARTYPE vt)
{
    return VariantChangeTypeEx(pvargDest, pvarSrc, LOCALE_USER_DEFAULT, wFlags, vt);
}
