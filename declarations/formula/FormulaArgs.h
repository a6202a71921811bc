// Argument and result helpers shared by the families of formula functions:
// taking a function's arguments off the evaluation stack in formula order,
// and filling the result VARIANT with a value of a given kind.
#pragma once

#include "declarations/formula/CRemoteFunctions.h"
#include "platform/base/CString.h"
#include "platform/com/ComVariantT.h"

namespace durozoriri::formula_args {

// Takes `n` arguments off the stack into values[0..n-1] in formula order,
// with their declared types in types[] when asked.
inline bool PopArgs(CTokenStack& stack, int n, _variant_t* values, VARTYPE* types = nullptr)
{
    for (int i = n - 1; i >= 0; --i) {
        VARTYPE t = VT_EMPTY;
        values[i].Clear();
        if (!CRemoteFunctions::GetFunctionParameter(stack, values[i], t))
            return false;
        if (types)
            types[i] = t;
    }
    return true;
}

// The text of a BSTR argument; a null BSTR is the empty text.
inline const wchar_t* Text(const VARIANT& v)
{
    return v.bstrVal ? v.bstrVal : L"";
}

inline void SetAmount(VARIANT& result, LONGLONG amount)
{
    VariantClear(&result);
    result.vt = VT_CY;
    result.cyVal.int64 = amount;
}

inline void SetInteger(VARIANT& result, LONG value)
{
    VariantClear(&result);
    result.vt = VT_I4;
    result.lVal = value;
}

inline void SetDate(VARIANT& result, DATE value)
{
    VariantClear(&result);
    result.vt = VT_DATE;
    result.date = value;
}

inline void SetText(VARIANT& result, const CString& text)
{
    VariantClear(&result);
    result.vt = VT_BSTR;
    result.bstrVal = SysAllocStringLen(text.GetString(), static_cast<UINT>(text.GetLength()));
}

inline void SetBool(VARIANT& result, bool value)
{
    VariantClear(&result);
    result.vt = VT_BOOL;
    result.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

} // namespace durozoriri::formula_args
