// Typed values of nodes (nodeTypedValue) for the data types a node names in
// its dt:dt attribute: bin.base64 and bin.hex (arrays of bytes), i1..i8,
// ui1..ui8, int, r4, r8, float, number, fixed.14.4, boolean, date, dateTime,
// dateTime.tz, time, string. Text to value and value to text.
#include <cmath>
#include <cstdio>
#include <cwctype>

#include "platform/base/OleText.h"
#include "platform/xml/XmlInternal.h"

namespace tqx::xml {

namespace {

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool DecodeBase64(const std::wstring& text, std::string& out)
{
    out.clear();
    unsigned buffer = 0;
    int bits = 0;
    int pad = 0;
    for (wchar_t c : text) {
        if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n')
            continue;
        if (c == L'=') {
            ++pad;
            continue;
        }
        if (pad)
            return false;
        const char* p = c < 128 ? std::strchr(kBase64, static_cast<char>(c)) : nullptr;
        if (!p || !*p)
            return false;
        buffer = (buffer << 6) | static_cast<unsigned>(p - kBase64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return pad <= 2;
}

// Base64 in lines of 72 characters, each ended by a line feed but the last.
std::wstring EncodeBase64(const BYTE* data, size_t size)
{
    std::wstring out;
    size_t column = 0;
    for (size_t i = 0; i < size; i += 3) {
        unsigned v = static_cast<unsigned>(data[i]) << 16;
        if (i + 1 < size)
            v |= static_cast<unsigned>(data[i + 1]) << 8;
        if (i + 2 < size)
            v |= data[i + 2];
        if (column == 72) {
            out += L'\n';
            column = 0;
        }
        out += static_cast<wchar_t>(kBase64[(v >> 18) & 63]);
        out += static_cast<wchar_t>(kBase64[(v >> 12) & 63]);
        out += i + 1 < size ? static_cast<wchar_t>(kBase64[(v >> 6) & 63]) : L'=';
        out += i + 2 < size ? static_cast<wchar_t>(kBase64[v & 63]) : L'=';
        column += 4;
    }
    return out;
}

bool DecodeHex(const std::wstring& text, std::string& out)
{
    out.clear();
    int high = -1;
    for (wchar_t c : text) {
        if (std::iswspace(c))
            continue;
        int d = c >= L'0' && c <= L'9' ? c - L'0' : c >= L'a' && c <= L'f' ? c - L'a' + 10 : c >= L'A' && c <= L'F' ? c - L'A' + 10 : -1;
        if (d < 0)
            return false;
        if (high < 0) {
            high = d;
        } else {
            out += static_cast<char>(high * 16 + d);
            high = -1;
        }
    }
    return high < 0;
}

// Days from 1970-01-01 back to 1899-12-30, the day dates count from.
constexpr int64_t kDatesTo1970 = 25569;

// "YYYY-MM-DD", "YYYY-MM-DDThh:mm:ss[.fff][Z|±hh:mm]" or "hh:mm:ss" (time only).
bool ParseIsoDate(const std::wstring& text, bool timeOnly, double& out)
{
    std::string s = ToUtf8(text);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return false;
    s = s.substr(b);
    int y = 1899, mo = 12, d = 30, h = 0, mi = 0;
    double sec = 0;
    size_t pos = 0;
    if (!timeOnly) {
        int n = 0;
        if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &n) != 3 || n != 10)
            return false;
        pos = 10;
        if (pos < s.size() && s[pos] == 'T') {
            ++pos;
        } else if (pos < s.size()) {
            // A date with a zone ("2024-02-29Z", "2024-02-29+01:00"): the zone is dropped.
            if (s[pos] != 'Z' && s[pos] != '+' && s[pos] != '-')
                return false;
            pos = s.size();
        }
    }
    if (pos < s.size()) {
        int n = 0;
        if (std::sscanf(s.c_str() + pos, "%2d:%2d%n", &h, &mi, &n) != 2)
            return false;
        pos += static_cast<size_t>(n);
        if (pos < s.size() && s[pos] == ':') {
            char* end = nullptr;
            sec = std::strtod(s.c_str() + pos + 1, &end);
            pos = static_cast<size_t>(end - s.c_str());
        }
        // A zone (Z or an offset) is accepted and the local time kept.
        if (pos < s.size() && s[pos] != 'Z' && s[pos] != '+' && s[pos] != '-')
            return false;
    }
    if (mo < 1 || mo > 12 || h > 24 || mi > 59 || sec >= 61)
        return false;
    if (d < 1 || d > tqx::DaysInMonth(y, mo))
        return false;
    double day = timeOnly ? 0 : static_cast<double>(tqx::DaysFromCivil(y, mo, d) + kDatesTo1970);
    double frac = (h * 3600 + mi * 60 + sec) / 86400.0;
    out = day >= 0 ? day + frac : day - frac;
    return true;
}

std::wstring FormatDate(double date, const std::wstring& type)
{
    double whole = std::floor(date);
    double frac = std::fabs(date - (date < 0 ? std::ceil(date) : whole));
    if (date < 0)
        whole = std::ceil(date);
    long secs = std::lround(frac * 86400.0);
    if (secs >= 86400) {
        secs -= 86400;
        whole += date < 0 ? -1 : 1;
    }
    int y, m, d;
    tqx::CivilFromDays(static_cast<int64_t>(whole) - kDatesTo1970, y, m, d);
    wchar_t buf[64];
    if (type == L"date")
        std::swprintf(buf, 64, L"%04d-%02d-%02d", y, m, d);
    else if (type == L"time")
        std::swprintf(buf, 64, L"%02ld:%02ld:%02ld", secs / 3600, secs / 60 % 60, secs % 60);
    else
        std::swprintf(buf, 64, L"%04d-%02d-%02dT%02ld:%02ld:%02ld", y, m, d, secs / 3600, secs / 60 % 60, secs % 60);
    return buf;
}

HRESULT BytesToArray(const std::string& bytes, VARIANT* out)
{
    SAFEARRAY* sa = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (!sa)
        return E_OUTOFMEMORY;
    if (!bytes.empty()) {
        void* data = nullptr;
        SafeArrayAccessData(sa, &data);
        std::memcpy(data, bytes.data(), bytes.size());
        SafeArrayUnaccessData(sa);
    }
    out->vt = VT_ARRAY | VT_UI1;
    out->parray = sa;
    return S_OK;
}

HRESULT Bad(const std::wstring& type, const std::wstring& text)
{
    return ReportError(L"Error parsing '" + text + L"' as " + type + L" datatype.", E_FAIL);
}

HRESULT FromText(const std::wstring& text, VARTYPE vt, VARIANT* out)
{
    VARIANT src;
    src.vt = VT_BSTR;
    src.bstrVal = AllocBstr(text);
    // Typed values are locale-independent: a point is the decimal separator.
    HRESULT hr = VariantChangeTypeEx(out, &src, 0x0409, 0, vt);
    VariantClear(&src);
    return hr;
}

} // namespace

HRESULT TypedValue(const std::wstring& dataType, const std::wstring& rawText, VARIANT* out)
{
    VariantInit(out);
    const std::wstring& t = dataType;
    // Whitespace around a typed value is not part of it.
    std::wstring text = rawText;
    bool isString = t.empty() || t == L"string";
    if (!isString) {
        size_t b = text.find_first_not_of(L" \t\r\n");
        size_t e = text.find_last_not_of(L" \t\r\n");
        text = b == std::wstring::npos ? std::wstring() : text.substr(b, e - b + 1);
    }
    if (t.empty() || t == L"string" || t == L"uri" || t == L"uuid" || t == L"char" || t == L"entity" ||
        t == L"id" || t == L"idref" || t == L"nmtoken" || t == L"notation") {
        out->vt = VT_BSTR;
        out->bstrVal = AllocBstr(text);
        return S_OK;
    }
    if (t == L"bin.base64" || t == L"bin.hex") {
        std::string bytes;
        if (!(t == L"bin.base64" ? DecodeBase64(text, bytes) : DecodeHex(text, bytes)))
            return Bad(t, text);
        return BytesToArray(bytes, out);
    }
    if (t == L"boolean") {
        std::wstring v = text;
        if (v == L"1" || v == L"true") {
            out->vt = VT_BOOL;
            out->boolVal = VARIANT_TRUE;
            return S_OK;
        }
        if (v == L"0" || v == L"false") {
            out->vt = VT_BOOL;
            out->boolVal = VARIANT_FALSE;
            return S_OK;
        }
        return Bad(t, text);
    }
    if (t == L"date" || t == L"dateTime" || t == L"dateTime.tz" || t == L"time" || t == L"time.tz") {
        double d = 0;
        if (!ParseIsoDate(text, t.rfind(L"time", 0) == 0, d))
            return Bad(t, text);
        out->vt = VT_DATE;
        out->date = d;
        return S_OK;
    }
    VARTYPE vt = VT_EMPTY;
    if (t == L"i1")
        vt = VT_I1;
    else if (t == L"i2")
        vt = VT_I2;
    else if (t == L"i4" || t == L"int")
        vt = VT_I4;
    else if (t == L"i8")
        vt = VT_I8;
    else if (t == L"ui1")
        vt = VT_UI1;
    else if (t == L"ui2")
        vt = VT_UI2;
    else if (t == L"ui4")
        vt = VT_UI4;
    else if (t == L"ui8")
        vt = VT_UI8;
    else if (t == L"r4")
        vt = VT_R4;
    else if (t == L"r8" || t == L"float" || t == L"number")
        vt = VT_R8;
    else if (t == L"fixed.14.4")
        vt = VT_CY;
    if (vt == VT_EMPTY)
        return ReportError(L"The datatype '" + t + L"' is not supported.", E_FAIL);
    if (vt != VT_R4 && vt != VT_R8 && vt != VT_CY) {
        // Integer types take digits only: no fraction to round away.
        size_t i = !text.empty() && (text[0] == L'-' || text[0] == L'+') ? 1 : 0;
        if (i >= text.size() || text.find_first_not_of(L"0123456789", i) != std::wstring::npos)
            return Bad(t, text);
    }
    HRESULT hr = FromText(text, vt, out);
    return FAILED(hr) ? Bad(t, text) : S_OK;
}

HRESULT TypedText(const std::wstring& dataType, const VARIANT& value, std::wstring& text)
{
    const VARIANT* v = &value;
    if (v->vt == (VT_BYREF | VT_VARIANT))
        v = v->pvarVal;
    if (dataType == L"bin.base64" || dataType == L"bin.hex") {
        if ((v->vt & VT_ARRAY) && (v->vt & VT_TYPEMASK) == VT_UI1) {
            SAFEARRAY* sa = (v->vt & VT_BYREF) ? *v->pparray : v->parray;
            LONG lo = 0, hi = -1;
            SafeArrayGetLBound(sa, 1, &lo);
            SafeArrayGetUBound(sa, 1, &hi);
            void* data = nullptr;
            SafeArrayAccessData(sa, &data);
            size_t n = hi >= lo ? static_cast<size_t>(hi - lo + 1) : 0;
            if (dataType == L"bin.base64") {
                text = EncodeBase64(static_cast<const BYTE*>(data), n);
            } else {
                static const wchar_t digits[] = L"0123456789abcdef";
                text.clear();
                for (size_t i = 0; i < n; ++i) {
                    BYTE b = static_cast<const BYTE*>(data)[i];
                    text += digits[b >> 4];
                    text += digits[b & 15];
                }
            }
            SafeArrayUnaccessData(sa);
            return S_OK;
        }
        if (v->vt == VT_BSTR) {
            // Text is taken as it stands, after checking that it decodes.
            std::wstring s = v->bstrVal ? v->bstrVal : L"";
            std::string bytes;
            if (!(dataType == L"bin.base64" ? DecodeBase64(s, bytes) : DecodeHex(s, bytes)))
                return Bad(dataType, s);
            text = s;
            return S_OK;
        }
        return ReportError(L"Type mismatch.", DISP_E_TYPEMISMATCH);
    }
    if (dataType == L"date" || dataType == L"dateTime" || dataType == L"dateTime.tz" || dataType == L"time" ||
        dataType == L"time.tz") {
        VARIANT d;
        VariantInit(&d);
        if (v->vt == VT_BSTR) {
            double parsed = 0;
            if (ParseIsoDate(v->bstrVal ? v->bstrVal : L"", dataType.rfind(L"time", 0) == 0, parsed)) {
                text = FormatDate(parsed, dataType == L"date" ? L"date" : dataType.rfind(L"time", 0) == 0 ? L"time" : L"dateTime");
                return S_OK;
            }
        }
        HRESULT hr = VariantChangeType(&d, v, 0, VT_DATE);
        if (FAILED(hr))
            return ReportError(L"Type mismatch.", hr);
        text = FormatDate(d.date, dataType == L"date" ? L"date" : dataType.rfind(L"time", 0) == 0 ? L"time" : L"dateTime");
        return S_OK;
    }
    if (dataType == L"boolean") {
        VARIANT b;
        VariantInit(&b);
        HRESULT hr = VariantChangeTypeEx(&b, v, 0x0409, 0, VT_BOOL);
        if (FAILED(hr))
            return ReportError(L"Type mismatch.", hr);
        text = b.boolVal ? L"1" : L"0";
        return S_OK;
    }
    if (dataType.empty() || dataType == L"string") {
        // An untyped node takes the value in XML's own forms: ISO dates,
        // 1 and 0 for truth, a point in numbers.
        if (v->vt == VT_DATE) {
            double frac = v->date - std::floor(v->date);
            text = FormatDate(v->date, frac == 0 ? L"date" : L"dateTime");
            return S_OK;
        }
        if (v->vt == VT_BOOL) {
            text = v->boolVal ? L"1" : L"0";
            return S_OK;
        }
    }
    VARIANT s;
    VariantInit(&s);
    HRESULT hr = VariantChangeTypeEx(&s, v, 0x0409, 0, VT_BSTR);
    if (FAILED(hr))
        return ReportError(L"Type mismatch.", hr);
    text = s.bstrVal ? s.bstrVal : L"";
    VariantClear(&s);
    if (!dataType.empty() && dataType != L"string") {
        VARIANT check;
        HRESULT hc = TypedValue(dataType, text, &check);
        if (FAILED(hc))
            return hc;
        VariantClear(&check);
    }
    return S_OK;
}

} // namespace tqx::xml
