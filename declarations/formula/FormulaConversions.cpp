// Value conversions of the formula engine; see the header.
#include "declarations/formula/FormulaConversions.h"

#include <cmath>
#include <cwchar>
#include <limits>

#include "declarations/formula/FormulaArithmetic.h"
#include "platform/base/Locale.h"
#include "platform/base/Time.h"

namespace {

constexpr LONGLONG kScale = 10000;
// Language 1053 writes dates as year-month-day, which is how field texts
// store them.
const LCID kDateLcid = MAKELCID(1053, SORT_DEFAULT);

// A real as an amount: whole part as units, the fraction cut to four places.
bool RealToCurrency(double v, CY& amount)
{
    if (!std::isfinite(v) || std::fabs(v) >= 922337203685477.0)
        return false;
    double whole = std::trunc(v);
    double fraction = std::trunc((v - whole) * kScale);
    amount.int64 = static_cast<LONGLONG>(whole) * kScale + static_cast<LONGLONG>(fraction);
    return true;
}

// The C library's integer reading (atoi): blanks, a sign, digits; clamped to
// 32 bits as the Windows library clamps.
LONG ReadInteger(LPCWSTR text)
{
    if (!text)
        return 0;
    wchar_t* end = nullptr;
    long long v = std::wcstoll(text, &end, 10);
    if (v > std::numeric_limits<LONG>::max())
        return std::numeric_limits<LONG>::max();
    if (v < std::numeric_limits<LONG>::min())
        return std::numeric_limits<LONG>::min();
    return static_cast<LONG>(v);
}

bool IsScalarType(VARTYPE vt)
{
    switch (vt) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_CY: case VT_DATE: case VT_BSTR:
    case VT_BOOL: case VT_I1: case VT_UI1: case VT_UI2: case VT_UI4:
        return true;
    default:
        return false;
    }
}

// Empties the VARIANT and gives it type vt with a zeroed value, so that a
// later VariantClear never sees a stale pointer.
void ResetTo(VARIANT& value, VARTYPE vt)
{
    VariantClear(&value);
    value.llVal = 0;
    value.vt = vt;
}

CString FormatDate(DATE date)
{
    CString s;
    if (date == 0)
        return s;
    SYSTEMTIME st{};
    if (!std::isfinite(date) || !VariantTimeToSystemTime(date, &st))
        return s;
    s.Format(L"%04d-%02d-%02d", st.wYear, st.wMonth, st.wDay);
    if (st.wHour || st.wMinute || st.wSecond)
        s.AppendFormat(L" %02d:%02d:%02d", st.wHour, st.wMinute, st.wSecond);
    return s;
}

} // namespace

BOOL IsIntegerOrRealType(VARTYPE vt) { return vt >= VT_I2 && vt <= VT_R8; }
BOOL IsRealType(VARTYPE vt) { return vt == VT_R4 || vt == VT_R8; }
BOOL IsCurrencyType(VARTYPE vt) { return vt == VT_CY; }

BOOL VariantToCurrency(const VARIANT& value, CY& amount)
{
    amount.int64 = 0;
    switch (value.vt) {
    case VT_EMPTY: case VT_NULL: return TRUE;
    case VT_I2: amount.int64 = value.iVal * kScale; return TRUE;
    case VT_I4: amount.int64 = static_cast<LONGLONG>(value.lVal) * kScale; return TRUE;
    case VT_UI4: amount.int64 = static_cast<LONGLONG>(value.ulVal) * kScale; return TRUE;
    case VT_I1: amount.int64 = static_cast<signed char>(value.cVal) * kScale; return TRUE;
    case VT_UI1: amount.int64 = value.bVal * kScale; return TRUE;
    case VT_UI2: amount.int64 = value.uiVal * kScale; return TRUE;
    case VT_R4: return RealToCurrency(value.fltVal, amount);
    case VT_R8: return RealToCurrency(value.dblVal, amount);
    case VT_DATE: return RealToCurrency(value.date, amount);
    case VT_CY: amount = value.cyVal; return TRUE;
    case VT_BOOL: amount.int64 = value.boolVal ? kScale : 0; return TRUE;
    default: return FALSE;
    }
}

LONG VariantIntegerPart(const VARIANT& value)
{
    CY amount;
    if (!VariantToCurrency(value, amount))
        return 0;
    return static_cast<LONG>(amount.int64 / kScale);
}

LONGLONG CurrencyIntegerPart(CY amount) { return amount.int64 / kScale; }

double CurrencyToDouble(CY amount) { return (static_cast<double>(amount.int64) + 1e-9) / kScale; }

BOOL CurrencyToVariant(CY amount, VARTYPE vt, VARIANT& value)
{
    const LONGLONG whole = amount.int64 / kScale;
    ResetTo(value, vt);
    switch (vt) {
    case VT_I2: value.iVal = static_cast<SHORT>(whole); return TRUE;
    case VT_UI2: value.uiVal = static_cast<USHORT>(whole); return TRUE;
    case VT_I4: value.lVal = static_cast<LONG>(whole); return TRUE;
    case VT_UI4: value.ulVal = static_cast<ULONG>(whole); return TRUE;
    case VT_I1: value.cVal = static_cast<CHAR>(whole); return TRUE;
    case VT_UI1: value.bVal = static_cast<BYTE>(whole); return TRUE;
    case VT_R4: value.fltVal = static_cast<FLOAT>(static_cast<double>(amount.int64) / kScale); return TRUE;
    case VT_R8: value.dblVal = static_cast<double>(amount.int64) / kScale; return TRUE;
    case VT_DATE: value.date = static_cast<double>(amount.int64) / kScale; return TRUE;
    case VT_CY: value.cyVal = amount; return TRUE;
    case VT_BOOL: value.boolVal = amount.int64 == kScale ? 1 : 0; return TRUE;
    default:
        // A type that cannot hold an amount: leave nothing a caller could
        // mistake for a value (or free as one).
        value.vt = VT_EMPTY;
        return FALSE;
    }
}

BOOL SetEmptyValue(VARIANT& value)
{
    switch (value.vt) {
    case VT_I2: case VT_BOOL: case VT_UI2: value.iVal = 0; break;
    case VT_I4: case VT_R4: case VT_UI4: value.lVal = 0; break;
    case VT_R8: case VT_DATE: value.dblVal = 0; break;
    case VT_CY: value.cyVal.int64 = 0; break;
    case VT_I1: case VT_UI1: value.bVal = 0; break;
    case VT_BSTR:
        SysFreeString(value.bstrVal);
        value.bstrVal = SysAllocString(L"");
        break;
    default: break;
    }
    return TRUE;
}

BOOL ChangeValueType(VARIANT& value, VARTYPE vt)
{
    if (value.vt == VT_EMPTY || value.vt == VT_NULL) {
        if (vt == VT_EMPTY || vt == VT_NULL) {
            value.vt = vt;
            return TRUE;
        }
        if (!IsScalarType(vt))
            return FALSE;
        ResetTo(value, vt);
        return SetEmptyValue(value);
    }
    if (value.vt == vt)
        return TRUE;
    if (vt == VT_BOOL) {
        // Not a truth test: the declared BOOL of a check is its amount.
        ResetTo(value, VT_BOOL);
        return TRUE;
    }
    if (vt == VT_R8 && value.vt == VT_CY) {
        double d = CurrencyToDouble(value.cyVal);
        ResetTo(value, VT_R8);
        value.dblVal = d;
        return TRUE;
    }
    return SUCCEEDED(VariantChangeType(&value, &value, 0, vt));
}

BOOL TextToVariant(LPCWSTR text, VARIANT& value, VARTYPE vt)
{
    if (vt != VT_EMPTY && vt != VT_NULL && !IsScalarType(vt)) {
        ResetTo(value, VT_NULL);
        return FALSE;
    }
    ResetTo(value, vt);
    if (!text || !*text)
        return SetEmptyValue(value);
    switch (vt) {
    case VT_I2: value.iVal = static_cast<SHORT>(ReadInteger(text)); return TRUE;
    case VT_UI2: value.uiVal = static_cast<USHORT>(ReadInteger(text)); return TRUE;
    case VT_I4: value.lVal = ReadInteger(text); return TRUE;
    case VT_UI4: value.ulVal = static_cast<ULONG>(ReadInteger(text)); return TRUE;
    case VT_I1: value.cVal = static_cast<CHAR>(ReadInteger(text)); return TRUE;
    case VT_UI1: value.bVal = static_cast<BYTE>(ReadInteger(text) & 0xFF); return TRUE;
    case VT_R4: case VT_R8: case VT_CY: {
        CY amount;
        if (FAILED(VarCyFromStr(text, LOCALE_USER_DEFAULT, 0, &amount)))
            return FALSE;
        if (vt == VT_CY)
            value.cyVal = amount;
        else if (vt == VT_R8)
            value.dblVal = CurrencyToDouble(amount);
        else if (FAILED(VarR4FromCy(amount, &value.fltVal)))
            return FALSE;
        return TRUE;
    }
    case VT_DATE: {
        DATE d = 0;
        if (SUCCEEDED(VarDateFromStr(text, kDateLcid, 0, &d))) {
            value.date = d;
            return TRUE;
        }
        LONG day = ReadInteger(text);
        if (day > 0)
            value.date = day;
        else
            value.vt = VT_NULL;
        return TRUE;
    }
    case VT_BSTR:
        value.bstrVal = SysAllocString(text);
        return TRUE;
    case VT_BOOL: {
        bool yes = !std::wcscmp(text, L"Tak") || !std::wcscmp(text, L"1") || !std::wcscmp(text, L"TRUE");
        value.boolVal = yes ? 1 : 0;
        return TRUE;
    }
    default: // empty, null
        return TRUE;
    }
}

CString FormatValue(const VARIANT& value, LPCWSTR format)
{
    CString s;
    const bool noFormat = !format || !*format;
    switch (value.vt) {
    case VT_EMPTY: case VT_NULL: break;
    case VT_I2: s.Format(L"%hd", value.iVal); break;
    case VT_I4: s.Format(L"%d", value.lVal); break;
    case VT_R4: s.Format(L"%g", static_cast<double>(value.fltVal)); break;
    case VT_R8: {
        int decimals = noFormat ? 8 : ReadInteger(format);
        decimals = decimals < 0 ? 0 : decimals > 20 ? 20 : decimals;
        CString f;
        f.Format(L"%%.%df", decimals);
        s.Format(f.GetString(), value.dblVal);
        break;
    }
    case VT_CY: {
        int decimals = noFormat ? 2 : ReadInteger(format);
        s = durozoriri::CurrencyFullFormat(value.cyVal.int64, FormulaDecimalSeparator(), decimals, nullptr, 0);
        break;
    }
    case VT_DATE: s = FormatDate(value.date); break;
    case VT_BSTR: s = value.bstrVal ? CString(value.bstrVal) : CString(); break;
    case VT_BOOL: s = value.boolVal ? L"TRUE" : L"FALSE"; break;
    case VT_UI1: s.Format(L"0x%02hX", static_cast<USHORT>(value.bVal)); break;
    default: s = L"nieznany typ"; break;
    }
    return s;
}

BOOL FormatValueForDisplay(const VARIANT& value, CString& text)
{
    text.Empty();
    CY amount;
    switch (value.vt) {
    case VT_EMPTY: case VT_NULL: return TRUE;
    case VT_I2: text.Format(L"%d", static_cast<int>(value.iVal)); return TRUE;
    case VT_I4: text.Format(L"%d", value.lVal); return TRUE;
    case VT_R4: case VT_R8:
        if (!VariantToCurrency(value, amount))
            break;
        text = durozoriri::CurrencyFullFormat(amount.int64, L'.', 4, nullptr, 0);
        return TRUE;
    case VT_CY: text = durozoriri::CurrencyFullFormat(value.cyVal.int64, L'.', 2, nullptr, 0); return TRUE;
    case VT_DATE: text = FormatValue(value, nullptr); return TRUE;
    case VT_BSTR: text = value.bstrVal ? CString(value.bstrVal) : CString(); return TRUE;
    case VT_BOOL: text = value.boolVal ? L"Tak" : L"Nie"; return TRUE;
    case VT_I1: text.Format(L"%d", static_cast<int>(static_cast<signed char>(value.cVal))); return TRUE;
    case VT_UI1: text.Format(L"%d", static_cast<int>(value.bVal)); return TRUE;
    case VT_UI2: text.Format(L"%d", static_cast<int>(value.uiVal)); return TRUE;
    case VT_UI4: text.Format(L"%u", value.ulVal); return TRUE;
    default: break;
    }
    text = L"???";
    return FALSE;
}

BOOL ReformatAmountText(VARTYPE vt, LPCWSTR format, CString& text)
{
    if (text.IsEmpty() || (vt != VT_CY && vt != VT_R8))
        return TRUE;
    VARIANT v;
    VariantInit(&v);
    if (!TextToVariant(text, v, VT_CY)) {
        VariantClear(&v);
        return FALSE;
    }
    text = FormatValue(v, format);
    VariantClear(&v);
    return TRUE;
}

wchar_t FormulaDecimalSeparator()
{
    // The sign the user's locale writes amounts with.
    static const wchar_t separator = [] {
        wchar_t text[8] = {};
        return GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, 8) > 1 ? text[0] : L',';
    }();
    return separator;
}
