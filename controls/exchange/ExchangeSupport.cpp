#include "controls/exchange/ExchangeSupport.h"

#include "controls/base/RunningObject.h"

#include "platform/base/CodePage.h"
#include "platform/com/ComError.h"

namespace varnex {

std::wstring Wide(const char* text) { return text ? tqx::Utf8ToWide(text) : std::wstring(); }

CStringA Narrow(const wchar_t* text) { return text ? CStringA(tqx::WideToUtf8(text).c_str()) : CStringA(); }

CStringA Narrow(const std::wstring& text) { return CStringA(tqx::WideToUtf8(text).c_str()); }

CStringA WindowTextA(HWND hWnd, int maxChars)
{
    if (!hWnd || !IsWindow(hWnd))
        return CStringA();
    const int len = GetWindowTextLengthW(hWnd);
    std::wstring text(static_cast<size_t>(len) + 1, L'\0');
    const int got = GetWindowTextW(hWnd, text.data(), len + 1);
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    if (maxChars >= 0 && static_cast<int>(text.size()) > maxChars)
        text.resize(static_cast<size_t>(maxChars));
    return Narrow(text);
}

void SetWindowTextU8(HWND hWnd, const char* text)
{
    if (hWnd)
        SetWindowTextW(hWnd, Wide(text).c_str());
}

void TruncateUtf8(std::string& text, size_t maxBytes)
{
    while (text.size() > maxBytes) {
        size_t i = text.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            --i;
        text.resize(i);
    }
}

int CharCount(const char* text) { return text ? static_cast<int>(tqx::Utf8ToWide(text).size()) : 0; }

LONG VariantToInt(const VARIANT& v, LONG def)
{
    switch (v.vt) {
    case VT_UI1: return v.bVal;
    case VT_I2: return v.iVal;
    case VT_I4: return v.lVal;
    case VT_BOOL: return v.boolVal ? 1 : 0;
    default: return def;
    }
}

_variant_t IntToVariant(LONG value, VARTYPE vt)
{
    _variant_t v;
    switch (vt) {
    case VT_NULL: v.vt = VT_NULL; break;
    case VT_I2:
        v.vt = VT_I2;
        v.iVal = static_cast<SHORT>(value);
        break;
    case VT_UI1:
        v.vt = VT_UI1;
        v.bVal = static_cast<BYTE>(value);
        break;
    case VT_BOOL:
        // The library stores 1 here, not VARIANT_TRUE.
        v.vt = VT_BOOL;
        v.boolVal = static_cast<VARIANT_BOOL>(value > 0 ? 1 : 0);
        break;
    default:
        v.vt = VT_I4;
        v.lVal = value;
        break;
    }
    return v;
}

CStringA VariantText(const VARIANT& v)
{
    if (v.vt == VT_EMPTY || v.vt == VT_NULL)
        return CStringA();
    if (v.vt == VT_BSTR)
        return Narrow(v.bstrVal);
    _variant_t copy;
    if (FAILED(VariantChangeType(&copy, &v, 0, VT_BSTR)))
        return CStringA();
    return Narrow(copy.bstrVal);
}

FieldPtr FieldOf(const _RecordsetPtr& rs, const wchar_t* column)
{
    if (!rs)
        _com_issue_error(E_POINTER);
    if (!column)
        _com_issue_error(E_OUTOFMEMORY);
    return rs->GetFields()->GetItem(_variant_t(column));
}

bool IsTextField(const FieldPtr& field)
{
    const DataTypeEnum type = field->GetType();
    return type == adVarWChar || type == adVarChar || type == adChar;
}

_RecordsetPtr NewRecordset()
{
    _Recordset* p = nullptr;
    HRESULT hr = CreateRunningObject(__uuidof(Recordset), __uuidof(_Recordset), reinterpret_cast<void**>(&p));
    if (FAILED(hr) && hr != E_NOINTERFACE)
        _com_issue_error(hr);
    return _RecordsetPtr(p, false);
}

} // namespace varnex
