// Field access of the internal-invoice engine (see FaktWewnPola.h).
#include "documents/internalinvoices/FaktWewnPola.h"

#include "platform/com/OleAuto.h"

namespace faktwewn {

LONG JakoLong(const VARIANT& v)
{
    if (v.vt == VT_I4)
        return v.lVal;
    VARIANT converted;
    VariantInit(&converted);
    HRESULT hr = VariantChangeType(&converted, &v, 0, VT_I4);
    if (FAILED(hr))
        _com_issue_error(hr);
    return converted.lVal;
}

bool JestPrawda(const VARIANT& v)
{
    if (v.vt == VT_EMPTY || v.vt == VT_NULL)
        return false;
    if (v.vt == VT_BOOL)
        return v.boolVal != VARIANT_FALSE;
    VARIANT converted;
    VariantInit(&converted);
    if (FAILED(VariantChangeType(&converted, &v, 0, VT_BOOL)))
        _com_issue_error(DISP_E_TYPEMISMATCH);
    return converted.boolVal != VARIANT_FALSE;
}

} // namespace faktwewn
