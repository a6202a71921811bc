// Reading the optional VARIANT arguments of the ADO methods: by reference or
// not, missing (VT_ERROR DISP_E_PARAMNOTFOUND or VT_EMPTY), objects and text.
// Internal to the ADO layer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/OleAuto.h"

namespace tqx::ado {

inline const VARIANT& Deref(const VARIANT& v)
{
    return (v.vt == (VT_BYREF | VT_VARIANT) && v.pvarVal) ? *v.pvarVal : v;
}

inline bool IsMissing(const VARIANT& v)
{
    const VARIANT& d = Deref(v);
    return d.vt == VT_EMPTY || (d.vt == VT_ERROR && d.scode == DISP_E_PARAMNOTFOUND);
}

inline IUnknown* ObjectOf(const VARIANT& v)
{
    const VARIANT& d = Deref(v);
    if (d.vt == VT_DISPATCH)
        return d.pdispVal;
    if (d.vt == VT_UNKNOWN)
        return d.punkVal;
    if (d.vt == (VT_DISPATCH | VT_BYREF) && d.ppdispVal)
        return *d.ppdispVal;
    if (d.vt == (VT_UNKNOWN | VT_BYREF) && d.ppunkVal)
        return *d.ppunkVal;
    return nullptr;
}

// The value of an argument of any integer type (I1 ... UI8, INT, UINT), as a
// property that takes a number accepts it: code built here passes C++ long
// as VT_I4 and 64-bit values as VT_I8, scripts pass VT_I2 and VT_I4.
inline bool IntegerOf(const VARIANT& v, LONGLONG& out)
{
    const VARIANT& d = Deref(v);
    switch (d.vt) {
    case VT_I1: out = static_cast<signed char>(d.cVal); return true;
    case VT_UI1: out = d.bVal; return true;
    case VT_I2: out = d.iVal; return true;
    case VT_UI2: out = d.uiVal; return true;
    case VT_I4: out = d.lVal; return true;
    case VT_UI4: out = d.ulVal; return true;
    case VT_INT: out = d.intVal; return true;
    case VT_UINT: out = d.uintVal; return true;
    case VT_I8: out = d.llVal; return true;
    case VT_UI8:
        if (d.ullVal > static_cast<ULONGLONG>(INT64_MAX))
            return false;
        out = static_cast<LONGLONG>(d.ullVal);
        return true;
    default: return false;
    }
}

inline bool TextOf(const VARIANT& v, std::wstring& out)
{
    const VARIANT& d = Deref(v);
    if (d.vt == VT_BSTR) {
        out.assign(d.bstrVal ? d.bstrVal : L"", d.bstrVal ? SysStringLen(d.bstrVal) : 0);
        return true;
    }
    if (d.vt == (VT_BSTR | VT_BYREF) && d.pbstrVal) {
        out = *d.pbstrVal ? *d.pbstrVal : L"";
        return true;
    }
    return false;
}

} // namespace tqx::ado
