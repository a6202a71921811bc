// The C runtime's text helpers with Windows' widths and rules. Parsing and
// number rendering are done here, locale-free, so that a LONG parses as 32
// bits and a decimal point is always '.'.
#include "platform/base/TChar.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/base/CodePage.h"

namespace {

template <class C>
bool IsBlank(C c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class C>
int DigitValue(C c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'z')
        return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'Z')
        return static_cast<int>(c - 'A' + 10);
    return 99;
}

// strtol-style parsing: whitespace, sign, optional 0x / 0 prefix, digits.
// Returns the value clamped to [minValue, maxValue] for signed results; for
// unsigned ones a leading '-' negates modulo 2^bits and overflow gives max.
template <class C, class T>
T ParseInteger(const C* text, C** end, int radix)
{
    constexpr bool kSigned = std::is_signed_v<T>;
    using U = std::make_unsigned_t<T>;
    if (end)
        *end = const_cast<C*>(text);
    if (!text || radix < 0 || radix == 1 || radix > 36) {
        errno = EINVAL;
        return 0;
    }
    const C* p = text;
    while (IsBlank(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    if ((radix == 0 || radix == 16) && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2]) < 16) {
        p += 2;
        radix = 16;
    } else if (radix == 0) {
        radix = p[0] == '0' ? 8 : 10;
    }
    const C* digitsStart = p;
    U value = 0;
    bool overflow = false;
    const U limit = kSigned ? (negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1
                                        : static_cast<U>(std::numeric_limits<T>::max()))
                            : std::numeric_limits<U>::max();
    for (int d; (d = DigitValue(*p)) < radix; ++p) {
        if (!overflow) {
            if (value > (limit - static_cast<U>(d)) / static_cast<U>(radix))
                overflow = true;
            else
                value = value * static_cast<U>(radix) + static_cast<U>(d);
        }
    }
    if (p == digitsStart)
        return 0;  // no digits: end stays at the start
    if (end)
        *end = const_cast<C*>(p);
    if (overflow) {
        errno = ERANGE;
        if constexpr (kSigned)
            return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        else
            return std::numeric_limits<T>::max();
    }
    return negative ? static_cast<T>(static_cast<U>(0) - value) : static_cast<T>(value);
}

double ParseDouble(const char* text, const char** end)
{
    *end = text;
    if (!text)
        return 0;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    std::chars_format fmt = std::chars_format::general;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        fmt = std::chars_format::hex;
        p += 2;
    }
    const char* last = p + std::strlen(p);
    double v = 0;
    auto r = std::from_chars(p, last, v, fmt);
    if (r.ec == std::errc::invalid_argument) {
        if (fmt == std::chars_format::hex) {
            // "0x" alone reads as the number 0.
            *end = p - 1;
            return negative ? -0.0 : 0.0;
        }
        return 0;
    }
    *end = r.ptr;
    if (r.ec == std::errc::result_out_of_range) {
        errno = ERANGE;
        const char* e = p;
        while (e < r.ptr && *e != 'e' && *e != 'E' && *e != 'p' && *e != 'P')
            ++e;
        const bool tiny = (e < r.ptr && e[1] == '-') || (e == r.ptr && p[0] == '0');
        v = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -v : v;
}

// Wide text to ASCII for the number parsers; stops at the first non-ASCII character.
std::string AsciiPrefix(const wchar_t* text)
{
    std::string s;
    for (const wchar_t* p = text; *p && *p < 0x80; ++p)
        s.push_back(static_cast<char>(*p));
    return s;
}

template <class C, class T>
C* RenderInteger(T value, C* buffer, int radix)
{
    if (!buffer)
        return nullptr;
    if (radix < 2 || radix > 36) {
        buffer[0] = 0;
        return buffer;
    }
    char tmp[72];
    char* p = tmp;
    using U = std::make_unsigned_t<T>;
    U mag = static_cast<U>(value);
    if constexpr (std::is_signed_v<T>) {
        // Only decimal shows a sign; other radixes show the bits.
        if (radix == 10 && value < 0) {
            *p++ = '-';
            mag = static_cast<U>(0) - static_cast<U>(value);
        }
    }
    auto r = std::to_chars(p, tmp + sizeof tmp, mag, radix);
    const size_t n = static_cast<size_t>(r.ptr - tmp);
    for (size_t i = 0; i < n; ++i)
        buffer[i] = static_cast<C>(tmp[i]);
    buffer[n] = 0;
    return buffer;
}

template <class C, class T>
errno_t RenderIntegerChecked(T value, C* buffer, size_t size, int radix)
{
    if (!buffer || size == 0)
        return EINVAL;
    buffer[0] = 0;
    if (radix < 2 || radix > 36)
        return EINVAL;
    C tmp[72];
    RenderInteger(value, tmp, radix);
    const size_t n = std::char_traits<C>::length(tmp);
    if (n + 1 > size)
        return ERANGE;
    std::char_traits<C>::copy(buffer, tmp, n + 1);
    return 0;
}

// The count of the unbounded copies (strcpy_s, strcat_s): no limit, and not _TRUNCATE.
constexpr size_t kWholeSource = static_cast<size_t>(-2);

template <class C>
errno_t CopyChecked(C* dest, size_t size, const C* src, size_t count, bool append)
{
    if (!dest || size == 0)
        return EINVAL;
    size_t at = 0;
    if (append) {
        while (at < size && dest[at] != 0)
            ++at;
        if (at == size) {
            dest[0] = 0;
            return EINVAL;  // the destination was not terminated
        }
    }
    if (!src) {
        dest[0] = 0;
        return EINVAL;
    }
    size_t n = 0;
    while (n < count && src[n] != 0)
        ++n;
    const size_t room = size - at - 1;
    if (n > room) {
        if (count == _TRUNCATE) {
            std::char_traits<C>::copy(dest + at, src, room);
            dest[at + room] = 0;
            return STRUNCATE;
        }
        dest[0] = 0;
        return ERANGE;
    }
    std::char_traits<C>::move(dest + at, src, n);
    dest[at + n] = 0;
    return 0;
}

template <class C>
int CopyOut(C* buffer, size_t size, size_t count, const std::basic_string<C>& text, tqx::CopyMode mode)
{
    const size_t len = text.size();
    if (!buffer || size == 0)
        return -1;
    switch (mode) {
    case tqx::CopyMode::Whole:
        if (len + 1 > size) {
            buffer[0] = 0;
            return -1;
        }
        std::char_traits<C>::copy(buffer, text.data(), len);
        buffer[len] = 0;
        return static_cast<int>(len);
    case tqx::CopyMode::Counted: {
        if (count == _TRUNCATE) {
            const size_t n = std::min(len, size - 1);
            std::char_traits<C>::copy(buffer, text.data(), n);
            buffer[n] = 0;
            return n == len ? static_cast<int>(len) : -1;
        }
        const size_t n = std::min(len, count);
        if (n + 1 > size) {
            buffer[0] = 0;
            return -1;
        }
        std::char_traits<C>::copy(buffer, text.data(), n);
        buffer[n] = 0;
        return n == len ? static_cast<int>(len) : -1;
    }
    case tqx::CopyMode::Unchecked:
    default: {
        const size_t n = std::min(len, size);
        std::char_traits<C>::copy(buffer, text.data(), n);
        if (n < size)
            buffer[n] = 0;
        return len > size ? -1 : static_cast<int>(len);
    }
    }
}

// In-place case mapping of UTF-8; a character whose mapping has another
// byte length is left as it is.
template <class F>
char* MapUtf8InPlace(char* text, F map)
{
    if (!text)
        return nullptr;
    const size_t n = std::strlen(text);
    size_t i = 0;
    while (i < n) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            text[i] = static_cast<char>(map(static_cast<wchar_t>(b)));
            ++i;
            continue;
        }
        size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (i + len > n)
            len = n - i;
        const std::string_view glyphs(text + i, len);
        if (tqx::IsValidUtf8(glyphs)) {
            std::wstring w = tqx::Utf8ToWide(glyphs);
            for (wchar_t& c : w)
                c = map(c);
            const std::string mapped = tqx::WideToUtf8(w);
            if (mapped.size() == len)
                std::memcpy(text + i, mapped.data(), len);
        }
        i += len;
    }
    return text;
}

// The checked in-place case mappings (_wcsupr_s, _wcslwr_s).
errno_t MapCaseChecked(wchar_t* text, size_t size, void (*map)(wchar_t*, size_t))
{
    if (!text || size == 0)
        return EINVAL;
    const size_t n = wcsnlen(text, size);
    if (n == size) {
        text[0] = 0;
        return EINVAL;  // not terminated within the buffer
    }
    map(text, n);
    return 0;
}

} // namespace

// ---- numbers ---------------------------------------------------------------

namespace tqx {

LONG WcsToL32(const wchar_t* text, wchar_t** end, int radix)
{
    return ParseInteger<wchar_t, LONG>(text, end, radix);
}

ULONG WcsToUL32(const wchar_t* text, wchar_t** end, int radix)
{
    return ParseInteger<wchar_t, ULONG>(text, end, radix);
}

LONG StrToL32(const char* text, char** end, int radix)
{
    return ParseInteger<char, LONG>(text, end, radix);
}

ULONG StrToUL32(const char* text, char** end, int radix)
{
    return ParseInteger<char, ULONG>(text, end, radix);
}

double WcsToD(const wchar_t* text, wchar_t** end)
{
    if (end)
        *end = const_cast<wchar_t*>(text);
    if (!text)
        return 0;
    const std::string ascii = AsciiPrefix(text);
    const char* stop = nullptr;
    const double v = ParseDouble(ascii.c_str(), &stop);
    if (end)
        *end = const_cast<wchar_t*>(text) + (stop - ascii.c_str());
    return v;
}

double StrToD(const char* text, char** end)
{
    const char* stop = text;
    const double v = ParseDouble(text, &stop);
    if (end)
        *end = const_cast<char*>(stop);
    return v;
}

int WcsColl(const wchar_t* a, const wchar_t* b)
{
    if (!a || !b)
        return _NLSCMPERROR;
    return Collate(std::wstring_view(a), std::wstring_view(b), false);
}

int CopyFormatted(wchar_t* buffer, size_t size, size_t count, const std::wstring& text, CopyMode mode)
{
    return CopyOut(buffer, size, count, text, mode);
}

int CopyFormatted(char* buffer, size_t size, size_t count, const std::string& text, CopyMode mode)
{
    return CopyOut(buffer, size, count, text, mode);
}

} // namespace tqx

int _wtoi(const wchar_t* text)
{
    return ParseInteger<wchar_t, int>(text, nullptr, 10);
}

LONG _wtol(const wchar_t* text)
{
    return ParseInteger<wchar_t, LONG>(text, nullptr, 10);
}

int64_t _wtoi64(const wchar_t* text)
{
    return ParseInteger<wchar_t, int64_t>(text, nullptr, 10);
}

double _wtof(const wchar_t* text)
{
    return tqx::WcsToD(text, nullptr);
}

int64_t _atoi64(const char* text)
{
    return ParseInteger<char, int64_t>(text, nullptr, 10);
}

int64_t _wcstoi64(const wchar_t* text, wchar_t** end, int radix)
{
    return ParseInteger<wchar_t, int64_t>(text, end, radix);
}

uint64_t _wcstoui64(const wchar_t* text, wchar_t** end, int radix)
{
    return ParseInteger<wchar_t, uint64_t>(text, end, radix);
}

int64_t _strtoi64(const char* text, char** end, int radix)
{
    return ParseInteger<char, int64_t>(text, end, radix);
}

uint64_t _strtoui64(const char* text, char** end, int radix)
{
    return ParseInteger<char, uint64_t>(text, end, radix);
}

wchar_t* _itow(int value, wchar_t* buffer, int radix)
{
    return RenderInteger(value, buffer, radix);
}

wchar_t* _ltow(LONG value, wchar_t* buffer, int radix)
{
    return RenderInteger(value, buffer, radix);
}

wchar_t* _ultow(ULONG value, wchar_t* buffer, int radix)
{
    return RenderInteger(value, buffer, radix);
}

wchar_t* _i64tow(int64_t value, wchar_t* buffer, int radix)
{
    return RenderInteger(value, buffer, radix);
}

wchar_t* _ui64tow(uint64_t value, wchar_t* buffer, int radix)
{
    return RenderInteger(value, buffer, radix);
}

char* _itoa(int value, char* buffer, int radix)
{
    return RenderInteger(value, buffer, radix);
}

char* _ltoa(LONG value, char* buffer, int radix)
{
    return RenderInteger(value, buffer, radix);
}

char* _ultoa(ULONG value, char* buffer, int radix)
{
    return RenderInteger(value, buffer, radix);
}

char* _i64toa(int64_t value, char* buffer, int radix)
{
    return RenderInteger(value, buffer, radix);
}

char* _ui64toa(uint64_t value, char* buffer, int radix)
{
    return RenderInteger(value, buffer, radix);
}

errno_t _itow_s(int value, wchar_t* buffer, size_t size, int radix)
{
    return RenderIntegerChecked(value, buffer, size, radix);
}

errno_t _ltow_s(LONG value, wchar_t* buffer, size_t size, int radix)
{
    return RenderIntegerChecked(value, buffer, size, radix);
}

errno_t _i64tow_s(int64_t value, wchar_t* buffer, size_t size, int radix)
{
    return RenderIntegerChecked(value, buffer, size, radix);
}

errno_t _ui64tow_s(uint64_t value, wchar_t* buffer, size_t size, int radix)
{
    return RenderIntegerChecked(value, buffer, size, radix);
}

errno_t _itoa_s(int value, char* buffer, size_t size, int radix)
{
    return RenderIntegerChecked(value, buffer, size, radix);
}

errno_t _ltoa_s(LONG value, char* buffer, size_t size, int radix)
{
    return RenderIntegerChecked(value, buffer, size, radix);
}

errno_t _i64toa_s(int64_t value, char* buffer, size_t size, int radix)
{
    return RenderIntegerChecked(value, buffer, size, radix);
}

// ---- comparison and case ---------------------------------------------------

int _wcsicmp(const wchar_t* a, const wchar_t* b)
{
    if (!a || !b) {
        errno = EINVAL;
        return _NLSCMPERROR;
    }
    return tqx::CompareNoCase(std::wstring_view(a), std::wstring_view(b));
}

int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t count)
{
    if (!a || !b) {
        errno = EINVAL;
        return _NLSCMPERROR;
    }
    return tqx::CompareNoCase(std::wstring_view(a, wcsnlen(a, count)), std::wstring_view(b, wcsnlen(b, count)));
}

int _stricmp(const char* a, const char* b)
{
    if (!a || !b) {
        errno = EINVAL;
        return _NLSCMPERROR;
    }
    return tqx::CompareNoCase(std::string_view(a), std::string_view(b));
}

int _strnicmp(const char* a, const char* b, size_t count)
{
    if (!a || !b) {
        errno = EINVAL;
        return _NLSCMPERROR;
    }
    return tqx::CompareNoCase(std::string_view(a, strnlen(a, count)), std::string_view(b, strnlen(b, count)));
}

int _wcsicoll(const wchar_t* a, const wchar_t* b)
{
    if (!a || !b) {
        errno = EINVAL;
        return _NLSCMPERROR;
    }
    return tqx::Collate(std::wstring_view(a), std::wstring_view(b), true);
}

wchar_t* _wcsupr(wchar_t* text)
{
    if (text)
        tqx::ToUpperInPlace(text, std::wcslen(text));
    return text;
}

wchar_t* _wcslwr(wchar_t* text)
{
    if (text)
        tqx::ToLowerInPlace(text, std::wcslen(text));
    return text;
}

char* _strupr(char* text)
{
    return MapUtf8InPlace(text, tqx::ToUpperChar);
}

char* _strlwr(char* text)
{
    return MapUtf8InPlace(text, tqx::ToLowerChar);
}

errno_t _wcsupr_s(wchar_t* text, size_t size)
{
    return MapCaseChecked(text, size, tqx::ToUpperInPlace);
}

errno_t _wcslwr_s(wchar_t* text, size_t size)
{
    return MapCaseChecked(text, size, tqx::ToLowerInPlace);
}

// ---- checked copies ----------------------------------------------------------

errno_t wcscpy_s(wchar_t* dest, size_t size, const wchar_t* src)
{
    return CopyChecked(dest, size, src, kWholeSource, false);
}

errno_t wcsncpy_s(wchar_t* dest, size_t size, const wchar_t* src, size_t count)
{
    return CopyChecked(dest, size, src, count, false);
}

errno_t wcscat_s(wchar_t* dest, size_t size, const wchar_t* src)
{
    return CopyChecked(dest, size, src, kWholeSource, true);
}

errno_t strcpy_s(char* dest, size_t size, const char* src)
{
    return CopyChecked(dest, size, src, kWholeSource, false);
}

errno_t strncpy_s(char* dest, size_t size, const char* src, size_t count)
{
    return CopyChecked(dest, size, src, count, false);
}

errno_t strcat_s(char* dest, size_t size, const char* src)
{
    return CopyChecked(dest, size, src, kWholeSource, true);
}

// ---- printing from a va_list -----------------------------------------------

int vswprintf_s(wchar_t* buffer, size_t size, const wchar_t* format, va_list args)
{
    std::wstring s;
    tqx::FormatArgsV(s, format, args);
    return CopyOut(buffer, size, 0, s, tqx::CopyMode::Whole);
}

int _vsnwprintf_s(wchar_t* buffer, size_t size, size_t count, const wchar_t* format, va_list args)
{
    std::wstring s;
    tqx::FormatArgsV(s, format, args);
    return CopyOut(buffer, size, count, s, tqx::CopyMode::Counted);
}

int _vscwprintf(const wchar_t* format, va_list args)
{
    std::wstring s;
    tqx::FormatArgsV(s, format, args);
    return static_cast<int>(s.size());
}

int vsprintf_s(char* buffer, size_t size, const char* format, va_list args)
{
    std::string s;
    tqx::FormatArgsV(s, format, args);
    return CopyOut(buffer, size, 0, s, tqx::CopyMode::Whole);
}

int _vsnprintf_s(char* buffer, size_t size, size_t count, const char* format, va_list args)
{
    std::string s;
    tqx::FormatArgsV(s, format, args);
    return CopyOut(buffer, size, count, s, tqx::CopyMode::Counted);
}

int _vscprintf(const char* format, va_list args)
{
    std::string s;
    tqx::FormatArgsV(s, format, args);
    return static_cast<int>(s.size());
}
