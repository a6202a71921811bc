#include "documentlists/promotions/PromocjaPola.h"

#include "documentlists/promotions/IPromocjaRecord.h"
#include "platform/com/ComVariantT.h"

namespace PromocjaPola {

HRESULT ReadLong(IPromocjaRecord& record, LPCWSTR column, LONG& value)
{
    _variant_t field;
    const HRESULT hr = record.GetField(column, &field);
    if (FAILED(hr))
        return hr;
    if (field.vt != VT_I4)
        return E_FAIL;
    value = field.lVal;
    return S_OK;
}

HRESULT ReadBool(IPromocjaRecord& record, LPCWSTR column, bool& value)
{
    _variant_t field;
    const HRESULT hr = record.GetField(column, &field);
    if (FAILED(hr))
        return hr;
    if (field.vt != VT_BOOL)
        return E_FAIL;
    value = field.boolVal != VARIANT_FALSE;
    return S_OK;
}

HRESULT ReadDate(IPromocjaRecord& record, LPCWSTR column, DATE& value)
{
    _variant_t field;
    HRESULT hr = record.GetField(column, &field);
    if (FAILED(hr))
        return hr;
    if (field.vt == VT_NULL || field.vt == VT_EMPTY)
        return E_FAIL;
    _variant_t date;
    hr = VariantChangeType(&date, &field, 0, VT_DATE);
    if (FAILED(hr))
        return hr;
    value = date.date;
    return S_OK;
}

HRESULT WriteLong(IPromocjaRecord& record, LPCWSTR column, LONG value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return record.SetField(column, v);
}

HRESULT WriteBool(IPromocjaRecord& record, LPCWSTR column, bool value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return record.SetField(column, v);
}

HRESULT WriteDate(IPromocjaRecord& record, LPCWSTR column, DATE value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DATE;
    v.date = value;
    return record.SetField(column, v);
}

HRESULT WriteNull(IPromocjaRecord& record, LPCWSTR column)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_NULL;
    return record.SetField(column, v);
}

} // namespace PromocjaPola
