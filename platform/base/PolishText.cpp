// Polish case mapping and collation on top of ICU. Case mapping uses ICU's
// simple (one to one) mappings, with an ASCII fast path. Collation uses ICU's
// Polish collator; each thread keeps its own collators (one per option set),
// since a collator is not to be shared between threads while in use.
#include "platform/base/PolishText.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/base/WinError.h"


namespace {

// Collator options as a small index.
enum : unsigned {
    kIgnoreCase = 1,
    kIgnoreNonSpace = 2,
    kIgnoreSymbols = 4,
    kDigitsAsNumbers = 8,
};

struct Collators {
    UCollator* c[16] = {};
    ~Collators()
    {
        for (UCollator* x : c)
            if (x)
                ucol_close(x);
    }
    UCollator* Get(unsigned options)
    {
        options &= 15;
        if (c[options])
            return c[options];
        UErrorCode err = U_ZERO_ERROR;
        UCollator* col = ucol_open("pl", &err);
        if (U_FAILURE(err) || !col)
            return nullptr;
        UColAttributeValue strength = UCOL_TERTIARY;
        if (options & kIgnoreNonSpace)
            strength = UCOL_PRIMARY;
        else if (options & kIgnoreCase)
            strength = UCOL_SECONDARY;
        ucol_setStrength(col, strength);
        if ((options & kIgnoreNonSpace) && !(options & kIgnoreCase))
            ucol_setAttribute(col, UCOL_CASE_LEVEL, UCOL_ON, &err);
        if (options & kIgnoreSymbols)
            ucol_setAttribute(col, UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, &err);
        if (options & kDigitsAsNumbers)
            ucol_setAttribute(col, UCOL_NUMERIC_COLLATION, UCOL_ON, &err);
        c[options] = col;
        return col;
    }
};

UCollator* CollatorFor(unsigned options)
{
    thread_local Collators collators;
    return collators.Get(options);
}

// Wide text (code points) as UTF-16 for ICU.
void ToUtf16(std::wstring_view s, std::vector<UChar>& out)
{
    out.clear();
    out.reserve(s.size());
    for (wchar_t w : s) {
        uint32_t c = static_cast<uint32_t>(w);
        if (c > 0x10FFFF)
            c = 0xFFFD;
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<UChar>(0xD800 + (c >> 10)));
            out.push_back(static_cast<UChar>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<UChar>(c));
        }
    }
}

int CollateWith(unsigned options, std::wstring_view a, std::wstring_view b)
{
    UCollator* col = CollatorFor(options);
    if (!col) {
        // Without ICU data fall back to ordinal order.
        const int r = a.compare(b);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    thread_local std::vector<UChar> ua, ub;
    ToUtf16(a, ua);
    ToUtf16(b, ub);
    const UCollationResult r = ucol_strcoll(col, ua.data(), static_cast<int32_t>(ua.size()), ub.data(),
                                            static_cast<int32_t>(ub.size()));
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

std::string CollationKeyWith(unsigned options, std::wstring_view s)
{
    UCollator* col = CollatorFor(options);
    if (!col) {
        // Ordinal order, as CollateWith falls back to: big-endian code points.
        std::string key;
        key.reserve(s.size() * 4);
        for (wchar_t w : s)
            for (int shift = 24; shift >= 0; shift -= 8)
                key.push_back(static_cast<char>((static_cast<uint32_t>(w) >> shift) & 0xFF));
        return key;
    }
    thread_local std::vector<UChar> u;
    ToUtf16(s, u);
    std::string key(64 + u.size() * 4, '\0');
    for (;;) {
        const int32_t n = ucol_getSortKey(col, u.data(), static_cast<int32_t>(u.size()),
                                          reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
        if (n <= static_cast<int32_t>(key.size())) {
            // The key ends with a zero byte, which memcmp order does not need.
            key.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
            return key;
        }
        key.resize(static_cast<size_t>(n));
    }
}

unsigned OptionsFromFlags(DWORD flags)
{
    unsigned o = 0;
    if (flags & (NORM_IGNORECASE | LINGUISTIC_IGNORECASE))
        o |= kIgnoreCase;
    if (flags & (NORM_IGNORENONSPACE | LINGUISTIC_IGNOREDIACRITIC))
        o |= kIgnoreNonSpace;
    if (flags & NORM_IGNORESYMBOLS)
        o |= kIgnoreSymbols;
    if (flags & SORT_DIGITSASNUMBERS)
        o |= kDigitsAsNumbers;
    return o;
}

constexpr DWORD kCompareFlags = NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS | NORM_IGNOREKANATYPE |
                                NORM_IGNOREWIDTH | LINGUISTIC_IGNORECASE | LINGUISTIC_IGNOREDIACRITIC |
                                SORT_STRINGSORT | SORT_DIGITSASNUMBERS;

template <class F>
void MapUtf8(std::string& s, F map)
{
    // ASCII-only text maps in place.
    bool ascii = true;
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii || !tqx::IsValidUtf8(s)) {
        for (char& c : s)
            if (static_cast<unsigned char>(c) < 0x80)
                c = static_cast<char>(map(static_cast<wchar_t>(c)));
        return;
    }
    std::wstring w = tqx::Utf8ToWide(s);
    for (wchar_t& c : w)
        c = map(c);
    s = tqx::WideToUtf8(w);
}

} // namespace

namespace tqx {

wchar_t ToUpperChar(wchar_t ch)
{
    if (ch < 0x80)
        return (ch >= 'a' && ch <= 'z') ? static_cast<wchar_t>(ch - 32) : ch;
    if (ch > 0x10FFFF)
        return ch;
    return static_cast<wchar_t>(u_toupper(static_cast<UChar32>(ch)));
}

wchar_t ToLowerChar(wchar_t ch)
{
    if (ch < 0x80)
        return (ch >= 'A' && ch <= 'Z') ? static_cast<wchar_t>(ch + 32) : ch;
    if (ch > 0x10FFFF)
        return ch;
    return static_cast<wchar_t>(u_tolower(static_cast<UChar32>(ch)));
}

void ToUpperInPlace(wchar_t* text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        text[i] = ToUpperChar(text[i]);
}

void ToLowerInPlace(wchar_t* text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        text[i] = ToLowerChar(text[i]);
}

void ToUpperInPlace(std::string& utf8)
{
    MapUtf8(utf8, ToUpperChar);
}

void ToLowerInPlace(std::string& utf8)
{
    MapUtf8(utf8, ToLowerChar);
}

bool IsAlphaChar(wchar_t ch)
{
    if (ch < 0x80)
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    if (ch > 0x10FFFF)
        return false;
    return u_isalpha(static_cast<UChar32>(ch));
}

bool IsSpaceChar(wchar_t ch)
{
    switch (ch) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return ch >= 0x2000 && ch <= 0x200A;
    }
}

int CompareNoCase(std::wstring_view a, std::wstring_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t x = static_cast<uint32_t>(ToLowerChar(a[i]));
        const uint32_t y = static_cast<uint32_t>(ToLowerChar(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    return CompareNoCase(std::wstring_view(Utf8ToWide(a)), std::wstring_view(Utf8ToWide(b)));
}

int Collate(std::wstring_view a, std::wstring_view b, bool ignoreCase)
{
    return CollateWith(ignoreCase ? static_cast<unsigned>(kIgnoreCase) : 0u, a, b);
}

std::string CollationKey(std::wstring_view s, bool ignoreCase)
{
    return CollationKeyWith(ignoreCase ? static_cast<unsigned>(kIgnoreCase) : 0u, s);
}

int Collate(std::string_view a, std::string_view b, bool ignoreCase)
{
    return CollateWith(ignoreCase ? static_cast<unsigned>(kIgnoreCase) : 0u, Utf8ToWide(a), Utf8ToWide(b));
}

} // namespace tqx

int CompareStringW(LCID, DWORD flags, LPCWSTR string1, int count1, LPCWSTR string2, int count2)
{
    if (!string1 || !string2 || count1 < -1 || count2 < -1) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (flags & ~kCompareFlags) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    const std::wstring_view a(string1, count1 < 0 ? std::wcslen(string1) : static_cast<size_t>(count1));
    const std::wstring_view b(string2, count2 < 0 ? std::wcslen(string2) : static_cast<size_t>(count2));
    return CollateWith(OptionsFromFlags(flags), a, b) + 2;
}

int CompareStringA(LCID locale, DWORD flags, LPCSTR string1, int count1, LPCSTR string2, int count2)
{
    if (!string1 || !string2 || count1 < -1 || count2 < -1) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::wstring a = tqx::Utf8ToWide(
        std::string_view(string1, count1 < 0 ? std::strlen(string1) : static_cast<size_t>(count1)));
    const std::wstring b = tqx::Utf8ToWide(
        std::string_view(string2, count2 < 0 ? std::strlen(string2) : static_cast<size_t>(count2)));
    return CompareStringW(locale, flags, a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()));
}

namespace {
template <class C>
int NullOrder(const C* a, const C* b)
{
    if (!a && !b)
        return 0;
    return !a ? -1 : 1;
}
} // namespace

int lstrcmpW(LPCWSTR string1, LPCWSTR string2)
{
    if (!string1 || !string2)
        return NullOrder(string1, string2);
    return CollateWith(0, string1, string2);
}

int lstrcmpiW(LPCWSTR string1, LPCWSTR string2)
{
    if (!string1 || !string2)
        return NullOrder(string1, string2);
    return CollateWith(kIgnoreCase, string1, string2);
}

int lstrcmpA(LPCSTR string1, LPCSTR string2)
{
    if (!string1 || !string2)
        return NullOrder(string1, string2);
    return tqx::Collate(std::string_view(string1), std::string_view(string2), false);
}

int lstrcmpiA(LPCSTR string1, LPCSTR string2)
{
    if (!string1 || !string2)
        return NullOrder(string1, string2);
    return tqx::Collate(std::string_view(string1), std::string_view(string2), true);
}

int lstrlenW(LPCWSTR text)
{
    return text ? static_cast<int>(std::wcslen(text)) : 0;
}

int lstrlenA(LPCSTR text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

LPWSTR CharUpperW(LPWSTR text)
{
    const uintptr_t v = reinterpret_cast<uintptr_t>(text);
    if ((v >> 16) == 0)
        return reinterpret_cast<LPWSTR>(static_cast<uintptr_t>(tqx::ToUpperChar(static_cast<wchar_t>(v))));
    tqx::ToUpperInPlace(text, std::wcslen(text));
    return text;
}

LPWSTR CharLowerW(LPWSTR text)
{
    const uintptr_t v = reinterpret_cast<uintptr_t>(text);
    if ((v >> 16) == 0)
        return reinterpret_cast<LPWSTR>(static_cast<uintptr_t>(tqx::ToLowerChar(static_cast<wchar_t>(v))));
    tqx::ToLowerInPlace(text, std::wcslen(text));
    return text;
}

DWORD CharUpperBuffW(LPWSTR text, DWORD length)
{
    if (!text)
        return 0;
    tqx::ToUpperInPlace(text, length);
    return length;
}

DWORD CharLowerBuffW(LPWSTR text, DWORD length)
{
    if (!text)
        return 0;
    tqx::ToLowerInPlace(text, length);
    return length;
}

BOOL IsCharAlphaW(WCHAR ch)
{
    return tqx::IsAlphaChar(ch) ? TRUE : FALSE;
}

BOOL IsCharAlphaNumericW(WCHAR ch)
{
    if (tqx::IsAlphaChar(ch))
        return TRUE;
    if (ch < 0x80)
        return ch >= '0' && ch <= '9';
    return ch <= 0x10FFFF && u_isdigit(static_cast<UChar32>(ch)) ? TRUE : FALSE;
}

BOOL IsCharUpperW(WCHAR ch)
{
    return ch <= 0x10FFFF && ch >= 0 && u_isupper(static_cast<UChar32>(ch)) ? TRUE : FALSE;
}

BOOL IsCharLowerW(WCHAR ch)
{
    return ch <= 0x10FFFF && ch >= 0 && u_islower(static_cast<UChar32>(ch)) ? TRUE : FALSE;
}

int LCMapStringW(LCID, DWORD flags, LPCWSTR src, int srcLength, LPWSTR dest, int destLength)
{
    const DWORD mapping = flags & (LCMAP_UPPERCASE | LCMAP_LOWERCASE);
    if (!src || srcLength == 0 || srcLength < -1 || destLength < 0 || (destLength > 0 && !dest)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (flags & LCMAP_SORTKEY) {
        // The key is bytes (dest is a byte buffer, destLength counts bytes),
        // ending with a zero byte; keys compare with memcmp as CompareString
        // compares the texts with the same flags.
        if (mapping != 0 || (flags & ~(LCMAP_SORTKEY | kCompareFlags))) {
            SetLastError(ERROR_INVALID_FLAGS);
            return 0;
        }
        const size_t n = srcLength < 0 ? std::wcslen(src) : static_cast<size_t>(srcLength);
        const std::string key = CollationKeyWith(OptionsFromFlags(flags), std::wstring_view(src, n));
        const size_t bytes = key.size() + 1;
        if (destLength == 0)
            return static_cast<int>(bytes);
        if (bytes > static_cast<size_t>(destLength)) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        std::memcpy(dest, key.data(), key.size());
        reinterpret_cast<char*>(dest)[key.size()] = '\0';
        return static_cast<int>(bytes);
    }
    if (mapping == 0 || mapping == (LCMAP_UPPERCASE | LCMAP_LOWERCASE) ||
        (flags & ~(LCMAP_UPPERCASE | LCMAP_LOWERCASE | LINGUISTIC_IGNORECASE))) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    const size_t n = srcLength < 0 ? std::wcslen(src) + 1 : static_cast<size_t>(srcLength);
    if (destLength == 0)
        return static_cast<int>(n);
    if (n > static_cast<size_t>(destLength)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (dest != src)
        std::memmove(dest, src, n * sizeof(wchar_t));
    if (mapping == LCMAP_UPPERCASE)
        tqx::ToUpperInPlace(dest, n);
    else
        tqx::ToLowerInPlace(dest, n);
    return static_cast<int>(n);
}
