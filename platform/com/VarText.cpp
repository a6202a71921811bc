// Conversions between text and values (Var*FromStr, VarBstrFrom*) and from
// objects (Var*FromDisp). Text is read and written by the locale rules in
// base/OleText.h, so that variants, COleCurrency and COleDateTime all accept
// and produce the same text ("1 234,56" under the Polish default). DECIMAL
// and the 64-bit integers keep every digit of the text: the locale parser
// decides whether the text is a number, the exact reader supplies the digits.
#include <string>

#include "platform/base/Locale.h"
#include "platform/base/OleText.h"
#include "platform/com/OaIdl.h"
#include "platform/com/OleAutoInternal.h"

using namespace tqx::oleaut;

namespace tqx::oleaut {

HRESULT AllocBstr(const std::wstring& text, BSTR* out)
{
    if (!out)
        return E_INVALIDARG;
    if (text.size() > 0x3FFFFFF0u)
        return E_OUTOFMEMORY;
    BSTR b = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!b)
        return E_OUTOFMEMORY;
    *out = b;
    return S_OK;
}

HRESULT DispatchValue(IDispatch* disp, LCID lcid, VARIANT* out)
{
    if (!disp)
        return DISP_E_TYPEMISMATCH;
    DISPPARAMS params{nullptr, nullptr, 0, 0};
    EXCEPINFO info{};
    VariantInit(out);
    HRESULT hr = disp->Invoke(DISPID_VALUE, IID_NULL, lcid, DISPATCH_PROPERTYGET, &params, out, &info, nullptr);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
    if (FAILED(hr)) {
        VariantClear(out);
        return hr;
    }
    return S_OK;
}

} // namespace tqx::oleaut

namespace {

template <class T>
HRESULT IntFromText(LPCOLESTR s, LCID lcid, ULONG flags, T* out)
{
    if (!out)
        return E_INVALIDARG;
    int64_t v;
    HRESULT hr = OleTextToInt64(s, lcid, flags, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), &v);
    if (SUCCEEDED(hr))
        *out = static_cast<T>(v);
    return hr;
}

HRESULT DecFromText(LPCOLESTR s, LCID lcid, ULONG flags, DECIMAL* out)
{
    if (!out)
        return E_INVALIDARG;
    double approx;
    HRESULT hr = OleTextToDouble(s, lcid, flags, &approx);
    if (FAILED(hr))
        return hr;
    const tqx::LocaleData& loc = tqx::LocaleDataOrDefault(lcid);
    DECIMAL d;
    HRESULT exact;
    if (DecParseExact(s, loc.decimal, loc.thousand, &d, &exact)) {
        if (FAILED(exact))
            return exact;
        // Zeros that close the fraction carry no scale: "4294967296,0" is 4294967296.
        u128 m = (static_cast<u128>(d.Hi32) << 64) | (static_cast<u128>(d.Mid32) << 32) | d.Lo32;
        while (d.scale > 0 && m % 10 == 0) {
            m /= 10;
            --d.scale;
        }
        d.Lo32 = static_cast<ULONG>(m);
        d.Mid32 = static_cast<ULONG>(m >> 32);
        d.Hi32 = static_cast<ULONG>(m >> 64);
    } else {
        // Shapes only the locale parser knows (currency signs, parentheses,
        // hexadecimal): the double it read is the value.
        hr = DecFromDouble(approx, 15, &d);
        if (FAILED(hr))
            return hr;
    }
    *out = d;
    return S_OK;
}

template <class T, class F>
HRESULT Via(F&& f, T* out)
{
    if (!out)
        return E_INVALIDARG;
    T tmp{};
    HRESULT hr = f(&tmp);
    if (SUCCEEDED(hr))
        *out = tmp;
    return hr;
}

template <class T>
HRESULT FromDisp(IDispatch* disp, LCID lcid, VARTYPE vt, T VARIANT::*field, T* out)
{
    if (!out)
        return E_INVALIDARG;
    VARIANT value;
    HRESULT hr = DispatchValue(disp, lcid, &value);
    if (FAILED(hr))
        return hr;
    VARIANT converted;
    VariantInit(&converted);
    hr = VariantChangeTypeEx(&converted, &value, lcid, VARIANT_NOVALUEPROP, vt);
    VariantClear(&value);
    if (SUCCEEDED(hr))
        *out = converted.*field;
    return hr;
}

HRESULT Text(HRESULT hr, const std::wstring& text, BSTR* out)
{
    return FAILED(hr) ? hr : AllocBstr(text, out);
}

} // namespace

// ---------------------------------------------------------------------------
// Text -> value

STDAPI VarUI1FromStr(LPCOLESTR s, LCID lcid, ULONG f, BYTE* p) { return IntFromText(s, lcid, f, p); }
STDAPI VarI1FromStr(LPCOLESTR s, LCID lcid, ULONG f, CHAR* p) { return IntFromText(s, lcid, f, p); }
STDAPI VarI2FromStr(LPCOLESTR s, LCID lcid, ULONG f, SHORT* p) { return IntFromText(s, lcid, f, p); }
STDAPI VarUI2FromStr(LPCOLESTR s, LCID lcid, ULONG f, USHORT* p) { return IntFromText(s, lcid, f, p); }
STDAPI VarI4FromStr(LPCOLESTR s, LCID lcid, ULONG f, LONG* p) { return IntFromText(s, lcid, f, p); }
STDAPI VarUI4FromStr(LPCOLESTR s, LCID lcid, ULONG f, ULONG* p) { return IntFromText(s, lcid, f, p); }

STDAPI VarI8FromStr(LPCOLESTR s, LCID lcid, ULONG f, LONG64* p)
{
    return Via([&](LONG64* o) {
        DECIMAL d;
        HRESULT hr = DecFromText(s, lcid, f, &d);
        return FAILED(hr) ? hr : VarI8FromDec(&d, o);
    }, p);
}

STDAPI VarUI8FromStr(LPCOLESTR s, LCID lcid, ULONG f, ULONG64* p)
{
    return Via([&](ULONG64* o) {
        DECIMAL d;
        HRESULT hr = DecFromText(s, lcid, f, &d);
        return FAILED(hr) ? hr : VarUI8FromDec(&d, o);
    }, p);
}

STDAPI VarR4FromStr(LPCOLESTR s, LCID lcid, ULONG f, FLOAT* p) { return OleTextToFloat(s, lcid, f, p); }
STDAPI VarR8FromStr(LPCOLESTR s, LCID lcid, ULONG f, DOUBLE* p) { return OleTextToDouble(s, lcid, f, p); }
STDAPI VarCyFromStr(LPCOLESTR s, LCID lcid, ULONG f, CY* p) { return OleTextToCurrency(s, lcid, f, p); }
STDAPI VarDateFromStr(LPCOLESTR s, LCID lcid, ULONG f, DATE* p) { return OleTextToDate(s, lcid, f, p); }
STDAPI VarBoolFromStr(LPCOLESTR s, LCID lcid, ULONG f, VARIANT_BOOL* p) { return OleTextToBool(s, lcid, f, p); }
STDAPI VarDecFromStr(LPCOLESTR s, LCID lcid, ULONG f, DECIMAL* p) { return DecFromText(s, lcid, f, p); }

// ---------------------------------------------------------------------------
// Object -> value (its value property)

STDAPI VarUI1FromDisp(IDispatch* d, LCID lcid, BYTE* p) { return FromDisp(d, lcid, VT_UI1, &VARIANT::bVal, p); }
STDAPI VarI1FromDisp(IDispatch* d, LCID lcid, CHAR* p) { return FromDisp(d, lcid, VT_I1, &VARIANT::cVal, p); }
STDAPI VarI2FromDisp(IDispatch* d, LCID lcid, SHORT* p) { return FromDisp(d, lcid, VT_I2, &VARIANT::iVal, p); }
STDAPI VarUI2FromDisp(IDispatch* d, LCID lcid, USHORT* p) { return FromDisp(d, lcid, VT_UI2, &VARIANT::uiVal, p); }
STDAPI VarI4FromDisp(IDispatch* d, LCID lcid, LONG* p) { return FromDisp(d, lcid, VT_I4, &VARIANT::lVal, p); }
STDAPI VarUI4FromDisp(IDispatch* d, LCID lcid, ULONG* p) { return FromDisp(d, lcid, VT_UI4, &VARIANT::ulVal, p); }
STDAPI VarI8FromDisp(IDispatch* d, LCID lcid, LONG64* p) { return FromDisp(d, lcid, VT_I8, &VARIANT::llVal, p); }
STDAPI VarUI8FromDisp(IDispatch* d, LCID lcid, ULONG64* p) { return FromDisp(d, lcid, VT_UI8, &VARIANT::ullVal, p); }
STDAPI VarR4FromDisp(IDispatch* d, LCID lcid, FLOAT* p) { return FromDisp(d, lcid, VT_R4, &VARIANT::fltVal, p); }
STDAPI VarR8FromDisp(IDispatch* d, LCID lcid, DOUBLE* p) { return FromDisp(d, lcid, VT_R8, &VARIANT::dblVal, p); }
STDAPI VarCyFromDisp(IDispatch* d, LCID lcid, CY* p) { return FromDisp(d, lcid, VT_CY, &VARIANT::cyVal, p); }
STDAPI VarDateFromDisp(IDispatch* d, LCID lcid, DATE* p) { return FromDisp(d, lcid, VT_DATE, &VARIANT::date, p); }
STDAPI VarBoolFromDisp(IDispatch* d, LCID lcid, VARIANT_BOOL* p) { return FromDisp(d, lcid, VT_BOOL, &VARIANT::boolVal, p); }
STDAPI VarDecFromDisp(IDispatch* d, LCID lcid, DECIMAL* p) { return FromDisp(d, lcid, VT_DECIMAL, &VARIANT::decVal, p); }

STDAPI VarBstrFromDisp(IDispatch* d, LCID lcid, ULONG dwFlags, BSTR* p)
{
    if (!p)
        return E_INVALIDARG;
    VARIANT value;
    HRESULT hr = DispatchValue(d, lcid, &value);
    if (FAILED(hr))
        return hr;
    VARIANT converted;
    VariantInit(&converted);
    hr = VariantChangeTypeEx(&converted, &value, lcid, VARIANT_NOVALUEPROP, VT_BSTR);
    VariantClear(&value);
    if (SUCCEEDED(hr))
        *p = converted.bstrVal;
    return hr;
}

// ---------------------------------------------------------------------------
// Value -> text

STDAPI VarBstrFromUI1(BYTE v, LCID, ULONG, BSTR* p) { return AllocBstr(std::to_wstring(v), p); }
STDAPI VarBstrFromI1(CHAR v, LCID, ULONG, BSTR* p) { return AllocBstr(std::to_wstring(static_cast<signed char>(v)), p); }
STDAPI VarBstrFromI2(SHORT v, LCID, ULONG, BSTR* p) { return AllocBstr(std::to_wstring(v), p); }
STDAPI VarBstrFromUI2(USHORT v, LCID, ULONG, BSTR* p) { return AllocBstr(std::to_wstring(v), p); }
STDAPI VarBstrFromI4(LONG v, LCID, ULONG, BSTR* p) { return AllocBstr(std::to_wstring(v), p); }
STDAPI VarBstrFromUI4(ULONG v, LCID, ULONG, BSTR* p) { return AllocBstr(std::to_wstring(v), p); }
STDAPI VarBstrFromI8(LONG64 v, LCID, ULONG, BSTR* p) { return AllocBstr(std::to_wstring(v), p); }
STDAPI VarBstrFromUI8(ULONG64 v, LCID, ULONG, BSTR* p) { return AllocBstr(std::to_wstring(v), p); }

STDAPI VarBstrFromR4(FLOAT v, LCID lcid, ULONG f, BSTR* p)
{
    if (!p)
        return E_INVALIDARG;
    std::wstring t;
    return Text(OleFloatToText(v, lcid, f, t), t, p);
}

STDAPI VarBstrFromR8(DOUBLE v, LCID lcid, ULONG f, BSTR* p)
{
    if (!p)
        return E_INVALIDARG;
    std::wstring t;
    return Text(OleDoubleToText(v, lcid, f, t), t, p);
}

STDAPI VarBstrFromCy(CY v, LCID lcid, ULONG f, BSTR* p)
{
    if (!p)
        return E_INVALIDARG;
    std::wstring t;
    return Text(OleCurrencyToText(v, lcid, f, t), t, p);
}

STDAPI VarBstrFromDate(DATE v, LCID lcid, ULONG f, BSTR* p)
{
    if (!p)
        return E_INVALIDARG;
    std::wstring t;
    return Text(OleDateToText(v, lcid, f, t), t, p);
}

// Always a word: "True"/"False", or the locale's words with VAR_LOCALBOOL.
STDAPI VarBstrFromBool(VARIANT_BOOL v, LCID lcid, ULONG f, BSTR* p)
{
    if (!p)
        return E_INVALIDARG;
    std::wstring t;
    ULONG flags = VARIANT_ALPHABOOL | ((f & VAR_LOCALBOOL) ? VARIANT_LOCALBOOL : 0);
    return Text(OleBoolToText(v, lcid, flags, t), t, p);
}

STDAPI VarBstrFromDec(const DECIMAL* v, LCID lcid, ULONG, BSTR* p)
{
    if (!v || !p)
        return E_INVALIDARG;
    HRESULT hr = DecCheck(*v);
    if (FAILED(hr))
        return hr;
    return AllocBstr(DecToText(*v, tqx::LocaleDataOrDefault(lcid).decimal), p);
}
