// Value conversions of the ADO layer: server text to VARIANT, VARIANT to and
// from the engine's values, and the type descriptions of columns. Everything
// here is locale-free and allocation-light, because a recordset converts every
// value it hands out through TextToVariant.
#include "platform/ado/ValueConvert.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/base/CodePage.h"
#include "platform/base/OleText.h"
#include "platform/com/Guid.h"

using namespace ADODB;
using tqx::tsql::SqlType;

namespace tqx::ado {

ColumnType DescribeSqlType(SqlType type, int32_t size, uint8_t precision, uint8_t scale)
{
    ColumnType c;
    auto fixed = [&](DataTypeEnum t, VARTYPE vt, LONG bytes, BYTE p, BYTE s = 255) {
        c.adoType = t;
        c.vt = vt;
        c.definedSize = bytes;
        c.precision = p;
        c.scale = s;
        c.fixed = true;
    };
    auto text = [&](DataTypeEnum t, bool isFixed, bool isLong) {
        c.adoType = t;
        c.vt = VT_BSTR;
        c.fixed = isFixed;
        c.isLong = isLong || size < 0;
        c.definedSize = (isLong || size < 0) ? 2147483647 : size;
    };
    switch (type) {
    case SqlType::Bit: fixed(adBoolean, VT_BOOL, 2, 255); break;
    case SqlType::TinyInt: fixed(adUnsignedTinyInt, VT_UI1, 1, 3); break;
    case SqlType::SmallInt: fixed(adSmallInt, VT_I2, 2, 5); break;
    case SqlType::Int: fixed(adInteger, VT_I4, 4, 10); break;
    case SqlType::BigInt: fixed(adBigInt, VT_I8, 8, 19); break;
    case SqlType::Real: fixed(adSingle, VT_R4, 4, 7); break;
    case SqlType::Float: fixed(adDouble, VT_R8, 8, 15); break;
    case SqlType::SmallMoney: fixed(adCurrency, VT_CY, 4, 10, 4); break;
    case SqlType::Money: fixed(adCurrency, VT_CY, 8, 19, 4); break;
    case SqlType::Numeric: fixed(adNumeric, VT_DECIMAL, 19, precision ? precision : 18, scale); break;
    case SqlType::SmallDateTime: fixed(adDBTimeStamp, VT_DATE, 16, 16, 0); break;
    case SqlType::DateTime: fixed(adDBTimeStamp, VT_DATE, 16, 23, 3); break;
    case SqlType::Date: fixed(adDBDate, VT_DATE, 6, 10, 0); break;
    case SqlType::Char: text(adChar, true, false); break;
    case SqlType::VarChar: text(adVarChar, false, false); break;
    case SqlType::Text: text(adLongVarChar, false, true); break;
    case SqlType::NChar: text(adWChar, true, false); break;
    case SqlType::NVarChar: text(adVarWChar, false, false); break;
    case SqlType::NText: text(adLongVarWChar, false, true); break;
    case SqlType::Binary:
        text(adBinary, true, false);
        c.vt = VT_ARRAY | VT_UI1;
        break;
    case SqlType::VarBinary:
        text(adVarBinary, false, false);
        c.vt = VT_ARRAY | VT_UI1;
        break;
    case SqlType::Image:
        text(adLongVarBinary, false, true);
        c.vt = VT_ARRAY | VT_UI1;
        break;
    case SqlType::UniqueIdentifier: fixed(adGUID, VT_BSTR, 16, 255); break;
    case SqlType::Unknown:
    default:
        text(adVarWChar, false, false);
        break;
    }
    return c;
}

bool DescribeAdoType(DataTypeEnum type, LONG definedSize, ColumnType& out)
{
    ColumnType c;
    auto fixed = [&](VARTYPE vt, LONG bytes, BYTE p, BYTE s = 255) {
        c.adoType = type;
        c.vt = vt;
        c.definedSize = bytes;
        c.precision = p;
        c.scale = s;
        c.fixed = true;
    };
    auto text = [&](VARTYPE vt, bool isFixed, bool isLong) {
        c.adoType = type;
        c.vt = vt;
        c.fixed = isFixed;
        c.isLong = isLong || definedSize < 0;
        c.definedSize = (definedSize < 0 || (isLong && definedSize == 0)) ? 2147483647 : definedSize;
    };
    switch (type) {
    case adBoolean: fixed(VT_BOOL, 2, 255); break;
    case adTinyInt: fixed(VT_I1, 1, 3); break;
    case adUnsignedTinyInt: fixed(VT_UI1, 1, 3); break;
    case adSmallInt: fixed(VT_I2, 2, 5); break;
    case adUnsignedSmallInt: fixed(VT_UI2, 2, 5); break;
    case adInteger: fixed(VT_I4, 4, 10); break;
    case adUnsignedInt: fixed(VT_UI4, 4, 10); break;
    case adBigInt: fixed(VT_I8, 8, 19); break;
    case adUnsignedBigInt: fixed(VT_UI8, 8, 20); break;
    case adSingle: fixed(VT_R4, 4, 7); break;
    case adDouble: fixed(VT_R8, 8, 15); break;
    case adCurrency: fixed(VT_CY, 8, 19, 4); break;
    case adNumeric:
    case adDecimal:
    case adVarNumeric: fixed(VT_DECIMAL, 19, 18, 0); break;
    case adDate: fixed(VT_DATE, 8, 255); break;
    case adDBTimeStamp: fixed(VT_DATE, 16, 23, 3); break;
    case adDBDate: fixed(VT_DATE, 6, 10, 0); break;
    case adDBTime: fixed(VT_DATE, 6, 8, 0); break;
    case adGUID: fixed(VT_BSTR, 16, 255); break;
    case adChar:
    case adWChar: text(VT_BSTR, true, false); break;
    case adVarChar:
    case adVarWChar:
    case adBSTR: text(VT_BSTR, false, false); break;
    case adLongVarChar:
    case adLongVarWChar: text(VT_BSTR, false, true); break;
    case adBinary: text(VT_ARRAY | VT_UI1, true, false); break;
    case adVarBinary: text(VT_ARRAY | VT_UI1, false, false); break;
    case adLongVarBinary: text(VT_ARRAY | VT_UI1, false, true); break;
    default: return false;
    }
    out = c;
    return true;
}

LONG FabricatedAttributes(LONG asked, const ColumnType& type)
{
    LONG attrs = asked == adFldUnspecified ? 0 : asked;
    if (type.fixed)
        attrs |= adFldFixed;
    if (type.isLong)
        attrs |= adFldLong;
    return attrs;
}

SqlType SqlTypeFromPg(unsigned int oid, int typmod, int32_t& size, uint8_t& precision, uint8_t& scale)
{
    size = 0;
    precision = 0;
    scale = 0;
    switch (oid) {
    case 16: return SqlType::Bit;
    case 20: return SqlType::BigInt;
    case 21: return SqlType::SmallInt;
    case 23:
    case 26: return SqlType::Int;
    case 700: return SqlType::Real;
    case 701: return SqlType::Float;
    case 790: return SqlType::Money;
    case 1700:
        if (typmod >= 4) {
            precision = static_cast<uint8_t>(((typmod - 4) >> 16) & 0xFFFF);
            scale = static_cast<uint8_t>((typmod - 4) & 0xFFFF);
        } else {
            precision = 38;
            scale = 0;
        }
        return SqlType::Numeric;
    case 1082: return SqlType::Date;
    case 1114:
    case 1184: return SqlType::DateTime;
    case 1042:
    case 18:
        size = typmod >= 4 ? typmod - 4 : 1;
        return SqlType::Char;
    case 1043:
        size = typmod >= 4 ? typmod - 4 : -1;
        return SqlType::VarChar;
    case 19:
        size = 128;
        return SqlType::NVarChar;
    case 25:
        size = -1;
        return SqlType::Text;
    case 17:
        size = -1;
        return SqlType::VarBinary;
    case 2950: return SqlType::UniqueIdentifier;
    default:
        size = -1;
        return SqlType::NVarChar;
    }
}

SqlType SqlTypeFromAdo(DataTypeEnum type)
{
    switch (type) {
    case adBoolean: return SqlType::Bit;
    case adTinyInt:
    case adUnsignedTinyInt: return SqlType::TinyInt;
    case adSmallInt:
    case adUnsignedSmallInt: return SqlType::SmallInt;
    case adInteger:
    case adUnsignedInt: return SqlType::Int;
    case adBigInt:
    case adUnsignedBigInt: return SqlType::BigInt;
    case adSingle: return SqlType::Real;
    case adDouble: return SqlType::Float;
    case adCurrency: return SqlType::Money;
    case adDecimal:
    case adNumeric:
    case adVarNumeric: return SqlType::Numeric;
    case adDate:
    case adDBTimeStamp: return SqlType::DateTime;
    case adDBDate: return SqlType::Date;
    case adChar: return SqlType::Char;
    case adVarChar: return SqlType::VarChar;
    case adLongVarChar: return SqlType::Text;
    case adWChar: return SqlType::NChar;
    case adBSTR:
    case adVarWChar: return SqlType::NVarChar;
    case adLongVarWChar: return SqlType::NText;
    case adBinary: return SqlType::Binary;
    case adVarBinary: return SqlType::VarBinary;
    case adLongVarBinary: return SqlType::Image;
    case adGUID: return SqlType::UniqueIdentifier;
    default: return SqlType::Unknown;
    }
}

// ---------------------------------------------------------------------------
// Text parsers

namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

const int64_t kOleEpoch = DaysFromCivil(1899, 12, 30);

bool ReadInt(std::string_view& s, size_t digits, int& out)
{
    if (s.size() < digits)
        return false;
    int v = 0;
    for (size_t i = 0; i < digits; ++i) {
        char c = s[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    s.remove_prefix(digits);
    return true;
}

bool Expect(std::string_view& s, char c)
{
    if (s.empty() || s.front() != c)
        return false;
    s.remove_prefix(1);
    return true;
}

// Mantissa and scale of an exact decimal text; false when it is no number.
bool ParseExact(std::string_view text, bool& negative, unsigned __int128& mantissa, int& scale, int maxScale,
                unsigned __int128 limit)
{
    std::string_view s = Trim(text);
    negative = false;
    mantissa = 0;
    scale = 0;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    bool any = false;
    bool point = false;
    bool roundUp = false;
    bool dropped = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.') {
            if (point)
                return false;
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        any = true;
        if (dropped) {
            continue;
        }
        if (point && scale >= maxScale) {
            // Digits beyond the scale we can hold: round half away from zero.
            roundUp = c >= '5';
            dropped = true;
            continue;
        }
        unsigned __int128 next = mantissa * 10 + static_cast<unsigned>(c - '0');
        if (next > limit) {
            if (!point)
                return false;  // the integer part itself does not fit
            roundUp = c >= '5';
            dropped = true;
            continue;
        }
        mantissa = next;
        if (point)
            ++scale;
    }
    if (!any)
        return false;
    if (roundUp) {
        if (mantissa + 1 > limit)
            return false;
        ++mantissa;
    }
    if (mantissa == 0)
        negative = false;
    return true;
}

} // namespace

bool ParseDecimal(std::string_view text, DECIMAL& out)
{
    bool negative = false;
    unsigned __int128 m = 0;
    int scale = 0;
    const unsigned __int128 limit = (static_cast<unsigned __int128>(1) << 96) - 1;
    if (!ParseExact(text, negative, m, scale, DECIMAL_MAX_SCALE, limit))
        return false;
    std::memset(&out, 0, sizeof(out));
    out.scale = static_cast<BYTE>(scale);
    out.sign = negative ? DECIMAL_NEG : 0;
    out.Lo64 = static_cast<ULONGLONG>(m);
    out.Hi32 = static_cast<ULONG>(m >> 64);
    return true;
}

bool ParseCurrency(std::string_view text, CY& out)
{
    bool negative = false;
    unsigned __int128 m = 0;
    int scale = 0;
    const unsigned __int128 limit = static_cast<unsigned __int128>(INT64_MAX);
    if (!ParseExact(text, negative, m, scale, 4, limit))
        return false;
    for (; scale < 4; ++scale) {
        m *= 10;
        if (m > limit)
            return false;
    }
    out.int64 = negative ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
    return true;
}

bool ParseTimestamp(std::string_view text, DATE& out)
{
    std::string_view s = Trim(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!ReadInt(s, 4, y) || !Expect(s, '-') || !ReadInt(s, 2, mo) || !Expect(s, '-') || !ReadInt(s, 2, d))
        return false;
    double fraction = 0;
    if (!s.empty() && (s.front() == ' ' || s.front() == 'T')) {
        s.remove_prefix(1);
        if (!ReadInt(s, 2, h) || !Expect(s, ':') || !ReadInt(s, 2, mi) || !Expect(s, ':') || !ReadInt(s, 2, sec))
            return false;
        if (!s.empty() && s.front() == '.') {
            s.remove_prefix(1);
            double scale = 0.1;
            while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
                fraction += (s.front() - '0') * scale;
                scale /= 10;
                s.remove_prefix(1);
            }
        }
        // A time zone (timestamptz) is dropped: the value is shown as the server gave it.
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 24 || mi > 59 || sec > 60)
        return false;
    const int64_t days = DaysFromCivil(y, mo, d) - kOleEpoch;
    // Whole milliseconds, as SQL Server's datetime values come to ADO.
    double ms = std::round((h * 3600.0 + mi * 60.0 + sec + fraction) * 1000.0);
    double dayFraction = ms / 86400000.0;
    out = days >= 0 ? static_cast<double>(days) + dayFraction : static_cast<double>(days) - dayFraction;
    return true;
}

std::wstring DecimalToText(const DECIMAL& d)
{
    unsigned __int128 m = (static_cast<unsigned __int128>(d.Hi32) << 64) | d.Lo64;
    std::wstring digits;
    do {
        digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    while (digits.size() <= d.scale)
        digits.insert(digits.begin(), L'0');
    if (d.scale)
        digits.insert(digits.end() - d.scale, L'.');
    if (d.sign & DECIMAL_NEG)
        digits.insert(digits.begin(), L'-');
    return digits;
}

BSTR Utf8ToBstr(std::string_view text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    // Plain ASCII (most values) is only widened.
    bool ascii = true;
    for (const unsigned char* q = p; q < end; ++q) {
        if (*q >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        BSTR out = SysAllocStringLen(nullptr, static_cast<UINT>(text.size()));
        if (out)
            for (size_t i = 0; i < text.size(); ++i)
                out[i] = static_cast<wchar_t>(p[i]);
        return out;
    }
    // Others through a per-thread buffer (a long one is given back after use).
    thread_local std::wstring wide;
    wide.clear();
    AppendWide(wide, text);
    BSTR out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    if (wide.capacity() > 4096)
        std::wstring().swap(wide);
    return out;
}

namespace {

template <class T>
bool ParseInt(std::string_view s, T& out)
{
    s = Trim(s);
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseDouble(std::string_view s, double& out)
{
    s = Trim(s);
    if (s == "NaN" || s == "Infinity" || s == "-Infinity") {
        out = s == "NaN" ? std::nan("") : (s[0] == '-' ? -HUGE_VAL : HUGE_VAL);
        return true;
    }
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

HRESULT BytesToVariant(const uint8_t* data, size_t n, VARIANT* out)
{
    SAFEARRAY* sa = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(n));
    if (!sa)
        return E_OUTOFMEMORY;
    void* p = nullptr;
    SafeArrayAccessData(sa, &p);
    if (n)
        std::memcpy(p, data, n);
    SafeArrayUnaccessData(sa);
    out->vt = VT_ARRAY | VT_UI1;
    out->parray = sa;
    return S_OK;
}

HRESULT TextFallback(std::string_view text, VARIANT* out)
{
    out->vt = VT_BSTR;
    out->bstrVal = Utf8ToBstr(text);
    return DISP_E_TYPEMISMATCH;
}

// bytea in its hex output form ("\x0a1b").
HRESULT ByteaToVariant(std::string_view s, VARIANT* out)
{
    if (s.size() >= 2 && s[0] == '\\' && s[1] == 'x') {
        const HRESULT hr = HexToVariant(s.substr(2), out);
        return hr == DISP_E_TYPEMISMATCH ? TextFallback(s, out) : hr;
    }
    return BytesToVariant(reinterpret_cast<const uint8_t*>(s.data()), s.size(), out);
}

} // namespace

HRESULT HexToVariant(std::string_view hex, VARIANT* out)
{
    if (hex.size() % 2)
        return DISP_E_TYPEMISMATCH;
    for (char c : hex)
        if (HexDigit(c) < 0)
            return DISP_E_TYPEMISMATCH;
    SAFEARRAY* sa = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(hex.size() / 2));
    if (!sa)
        return E_OUTOFMEMORY;
    auto* bytes = static_cast<BYTE*>(sa->pvData);
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes[i / 2] = static_cast<BYTE>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]));
    out->vt = VT_ARRAY | VT_UI1;
    out->parray = sa;
    return S_OK;
}

HRESULT TextToVariant(std::string_view text, VARTYPE vt, unsigned int pgOid, VARIANT* out)
{
    switch (vt) {
    case VT_I4: {
        int32_t v;
        if (!ParseInt(text, v))
            return TextFallback(text, out);
        out->vt = VT_I4;
        out->lVal = v;
        return S_OK;
    }
    case VT_BSTR:
        if (pgOid == 2950) {  // uniqueidentifier: braced and upper case, as SQL Server shows it
            std::string g = "{";
            for (char c : text)
                g.push_back(static_cast<char>(c >= 'a' && c <= 'f' ? c - 32 : c));
            g.push_back('}');
            out->vt = VT_BSTR;
            out->bstrVal = Utf8ToBstr(g);
        } else {
            out->vt = VT_BSTR;
            out->bstrVal = Utf8ToBstr(text);
        }
        return out->bstrVal ? S_OK : E_OUTOFMEMORY;
    case VT_I2:
    case VT_UI1:
    case VT_I8: {
        int64_t v;
        if (!ParseInt(text, v))
            return TextFallback(text, out);
        out->vt = vt;
        if (vt == VT_I2)
            out->iVal = static_cast<SHORT>(v);
        else if (vt == VT_UI1)
            out->bVal = static_cast<BYTE>(v);
        else
            out->llVal = v;
        return S_OK;
    }
    case VT_BOOL: {
        std::string_view s = Trim(text);
        bool v;
        if (s == "t" || s == "true" || s == "1")
            v = true;
        else if (s == "f" || s == "false" || s == "0")
            v = false;
        else
            return TextFallback(text, out);
        out->vt = VT_BOOL;
        out->boolVal = v ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    case VT_R8:
    case VT_R4: {
        double v;
        if (!ParseDouble(text, v))
            return TextFallback(text, out);
        out->vt = vt;
        if (vt == VT_R8)
            out->dblVal = v;
        else
            out->fltVal = static_cast<float>(v);
        return S_OK;
    }
    case VT_CY: {
        std::string cleaned;
        std::string_view s = text;
        if (pgOid == 790) {  // PostgreSQL's own money type: "-$1,234.56"
            for (char c : text)
                if ((c >= '0' && c <= '9') || c == '.' || c == '-')
                    cleaned.push_back(c);
            s = cleaned;
        }
        CY cy;
        if (!ParseCurrency(s, cy))
            return TextFallback(text, out);
        out->vt = VT_CY;
        out->cyVal = cy;
        return S_OK;
    }
    case VT_DECIMAL: {
        DECIMAL d;
        if (!ParseDecimal(text, d))
            return TextFallback(text, out);
        out->decVal = d;
        out->vt = VT_DECIMAL;
        return S_OK;
    }
    case VT_DATE: {
        DATE d;
        if (!ParseTimestamp(text, d))
            return TextFallback(text, out);
        out->vt = VT_DATE;
        out->date = d;
        return S_OK;
    }
    case VT_ARRAY | VT_UI1:
        return ByteaToVariant(text, out);
    default:
        out->vt = VT_BSTR;
        out->bstrVal = Utf8ToBstr(text);
        return S_OK;
    }
}

// ---------------------------------------------------------------------------
// Engine values

HRESULT VariantToValue(const VARIANT& in, tsql::Value& out)
{
    using Kind = tsql::Value::Kind;
    const VARIANT* v = &in;
    VARIANT deref;
    VariantInit(&deref);
    struct Clear {
        VARIANT* p;
        ~Clear() { VariantClear(p); }
    } clear{&deref};
    if (in.vt & VT_BYREF) {
        HRESULT hr = VariantCopyInd(&deref, &in);
        if (FAILED(hr))
            return hr;
        v = &deref;
    }
    out = tsql::Value{};
    switch (v->vt) {
    case VT_EMPTY:
    case VT_NULL:
        return S_OK;
    case VT_ERROR:
        // A missing argument is a NULL value.
        return S_OK;
    case VT_BOOL:
        out.kind = Kind::Bool;
        out.i = v->boolVal != VARIANT_FALSE;
        return S_OK;
    case VT_I1: out.kind = Kind::Int; out.i = v->cVal; return S_OK;
    case VT_UI1: out.kind = Kind::Int; out.i = v->bVal; return S_OK;
    case VT_I2: out.kind = Kind::Int; out.i = v->iVal; return S_OK;
    case VT_UI2: out.kind = Kind::Int; out.i = v->uiVal; return S_OK;
    case VT_I4:
    case VT_INT: out.kind = Kind::Int; out.i = v->lVal; return S_OK;
    case VT_UI4:
    case VT_UINT: out.kind = Kind::Int; out.i = v->ulVal; return S_OK;
    case VT_I8: out.kind = Kind::Int; out.i = v->llVal; return S_OK;
    case VT_UI8:
        if (v->ullVal > static_cast<ULONG64>(INT64_MAX))
            return DISP_E_OVERFLOW;
        out.kind = Kind::Int;
        out.i = static_cast<int64_t>(v->ullVal);
        return S_OK;
    case VT_R4: out.kind = Kind::Double; out.d = v->fltVal; return S_OK;
    case VT_R8: out.kind = Kind::Double; out.d = v->dblVal; return S_OK;
    case VT_CY: out.kind = Kind::Currency; out.i = v->cyVal.int64; return S_OK;
    case VT_DATE: out.kind = Kind::Date; out.d = v->date; return S_OK;
    case VT_DECIMAL:
        out.kind = Kind::Decimal;
        out.text = DecimalToText(v->decVal);
        return S_OK;
    case VT_BSTR:
        out.kind = Kind::Text;
        out.text.assign(v->bstrVal ? v->bstrVal : L"", v->bstrVal ? SysStringLen(v->bstrVal) : 0);
        return S_OK;
    case VT_ARRAY | VT_UI1: {
        out.kind = Kind::Bytes;
        SAFEARRAY* sa = v->parray;
        if (!sa)
            return S_OK;
        LONG lo = 0, hi = -1;
        SafeArrayGetLBound(sa, 1, &lo);
        SafeArrayGetUBound(sa, 1, &hi);
        void* p = nullptr;
        if (FAILED(SafeArrayAccessData(sa, &p)))
            return E_INVALIDARG;
        const auto* b = static_cast<const uint8_t*>(p);
        out.bytes.assign(b, b + (hi - lo + 1));
        SafeArrayUnaccessData(sa);
        return S_OK;
    }
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

HRESULT ValueToVariant(const tsql::Value& in, VARTYPE vt, VARIANT* out)
{
    using Kind = tsql::Value::Kind;
    VariantClear(out);
    switch (in.kind) {
    case Kind::Null:
        out->vt = VT_NULL;
        return S_OK;
    case Kind::Bool:
        out->vt = VT_BOOL;
        out->boolVal = in.i ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case Kind::Int:
        if (in.i >= INT32_MIN && in.i <= INT32_MAX) {
            out->vt = VT_I4;
            out->lVal = static_cast<LONG>(in.i);
        } else {
            out->vt = VT_I8;
            out->llVal = in.i;
        }
        break;
    case Kind::Double:
        out->vt = VT_R8;
        out->dblVal = in.d;
        break;
    case Kind::Currency:
        out->vt = VT_CY;
        out->cyVal.int64 = in.i;
        break;
    case Kind::Date:
        out->vt = VT_DATE;
        out->date = in.d;
        break;
    case Kind::Decimal: {
        std::string narrow(in.text.begin(), in.text.end());
        DECIMAL d;
        if (!ParseDecimal(narrow, d))
            return DISP_E_TYPEMISMATCH;
        out->decVal = d;
        out->vt = VT_DECIMAL;
        break;
    }
    case Kind::Text:
        out->vt = VT_BSTR;
        out->bstrVal = SysAllocStringLen(in.text.data(), static_cast<UINT>(in.text.size()));
        break;
    case Kind::Bytes: {
        HRESULT hr = BytesToVariant(in.bytes.data(), in.bytes.size(), out);
        if (FAILED(hr))
            return hr;
        break;
    }
    }
    if (vt != VT_EMPTY && vt != VT_VARIANT && out->vt != vt)
        return VariantChangeType(out, out, 0, vt);
    return S_OK;
}

} // namespace tqx::ado
