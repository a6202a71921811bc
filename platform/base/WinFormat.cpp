// The Windows-style printf engine and the FormatMessage insert engine.
//
// One engine serves both output widths. A conversion is parsed into a Directive,
// its argument is pulled from an ArgSource (typed records from the variadic
// front ends, or a C va_list read by what the conversion names), coerced to
// what the conversion wants, and rendered. Numbers are rendered with
// std::to_chars, never through the C library's printf, so neither glibc's
// dialect nor the process locale can leak into the text.
#include "platform/base/WinFormat.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/base/CodePage.h"

#ifndef ERROR_MR_MID_NOT_FOUND
#define ERROR_MR_MID_NOT_FOUND 317L
#endif
#ifndef ERROR_INVALID_FLAGS
#define ERROR_INVALID_FLAGS 1004L
#endif

// The local-memory allocator belongs to the memory functions of another part
// of the layer; taken weakly so that FORMAT_MESSAGE_ALLOCATE_BUFFER works once
// it is there and fails cleanly before.
HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) __attribute__((weak));

namespace {

using tqx::FormatArg;

thread_local HRESULT t_lastStatus = S_OK;
std::atomic<tqx::MessageTextSource> g_messageSource{nullptr};

// Limit on width and precision: a larger number in a format is a fault of
// the format, and must not become a huge allocation.
constexpr int kMaxWidth = 65536;

// What a conversion expects.
enum class Want : uint8_t { SInt, UInt, Double, NStr, WStr, Char, Ptr, Count };

struct Directive {
    bool left = false, plus = false, space = false, alt = false, zero = false;
    int width = -1;
    int prec = -1;
    int size = 4;           // integer width in bytes
    int strWidth = 0;       // -1 narrow (h), 1 wide (l/w), 0 native
    char conv = 0;
};

// Supplies arguments one by one; returns false when there are no more.
class ArgSource {
public:
    virtual ~ArgSource() = default;
    virtual bool Next(Want want, int size, FormatArg& out) = 0;
};

class ArrayArgs final : public ArgSource {
public:
    ArrayArgs(const FormatArg* args, size_t count) : m_args(args), m_count(count) {}
    bool Next(Want, int, FormatArg& out) override
    {
        if (m_pos >= m_count)
            return false;
        out = m_args[m_pos++];
        return true;
    }

private:
    const FormatArg* m_args;
    size_t m_count;
    size_t m_pos = 0;
};

// Reads a va_list by what each conversion names; the list carries no types.
class VaArgs final : public ArgSource {
public:
    explicit VaArgs(va_list* ap) : m_ap(ap) {}
    bool Next(Want want, int size, FormatArg& out) override
    {
        out = FormatArg();
        switch (want) {
        case Want::SInt:
        case Want::UInt:
        case Want::Count:
            if (size == 8) {
                out.kind = want == Want::SInt ? FormatArg::Int : FormatArg::UInt;
                out.i = va_arg(*m_ap, long long);
                out.size = 8;
            } else {
                out.kind = want == Want::SInt ? FormatArg::Int : FormatArg::UInt;
                const int v = va_arg(*m_ap, int);
                if (want == Want::SInt)
                    out.i = v;
                else
                    out.u = static_cast<unsigned>(v);
                out.size = 4;
            }
            break;
        case Want::Char:
            out.kind = FormatArg::Int;
            out.i = va_arg(*m_ap, int);
            break;
        case Want::Double:
            out.kind = FormatArg::Double;
            out.d = va_arg(*m_ap, double);
            break;
        case Want::NStr:
            out.kind = FormatArg::NStr;
            out.ns = va_arg(*m_ap, const char*);
            break;
        case Want::WStr:
            out.kind = FormatArg::WStr;
            out.ws = va_arg(*m_ap, const wchar_t*);
            break;
        case Want::Ptr:
            out.kind = FormatArg::Ptr;
            out.p = va_arg(*m_ap, const void*);
            break;
        }
        return true;
    }

private:
    va_list* m_ap;
};

// ---- output helpers ---------------------------------------------------------

template <class C>
void PutAscii(std::basic_string<C>& out, const char* p, size_t n)
{
    if constexpr (std::is_same_v<C, char>) {
        out.append(p, n);
    } else {
        const size_t at = out.size();
        out.resize(at + n);
        for (size_t i = 0; i < n; ++i)
            out[at + i] = static_cast<wchar_t>(static_cast<unsigned char>(p[i]));
    }
}

template <class C>
void PutFill(std::basic_string<C>& out, size_t n, char c)
{
    out.append(n, static_cast<C>(c));
}

// A number or other ASCII body with an optional sign/prefix, padded to width.
// zeroPad puts zeros between the prefix and the digits.
template <class C>
void PutPadded(std::basic_string<C>& out, const Directive& s, const char* prefix, size_t prefixLen, const char* body,
               size_t bodyLen, bool zeroPad, size_t leadZeros = 0)
{
    const size_t total = prefixLen + leadZeros + bodyLen;
    const size_t width = s.width > 0 ? static_cast<size_t>(s.width) : 0;
    const size_t pad = width > total ? width - total : 0;
    if (s.left) {
        PutAscii(out, prefix, prefixLen);
        PutFill(out, leadZeros, '0');
        PutAscii(out, body, bodyLen);
        PutFill(out, pad, ' ');
    } else if (zeroPad) {
        PutAscii(out, prefix, prefixLen);
        PutFill(out, pad + leadZeros, '0');
        PutAscii(out, body, bodyLen);
    } else {
        PutFill(out, pad, ' ');
        PutAscii(out, prefix, prefixLen);
        PutFill(out, leadZeros, '0');
        PutAscii(out, body, bodyLen);
    }
}

// Number of characters (not bytes) of UTF-8 text.
size_t Utf8Chars(const char* p, size_t n)
{
    size_t c = 0;
    for (size_t i = 0; i < n; ++i)
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80)
            ++c;
    return c;
}

// Bytes of a UTF-8 string that hold at most maxChars characters, stopping at
// a NUL or at known (npos when unknown). Never reads past either bound.
size_t Utf8Prefix(const char* p, size_t known, size_t maxChars)
{
    size_t i = 0, chars = 0;
    while (i < known && p[i] != 0) {
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) {
            if (chars == maxChars)
                break;
            ++chars;
        }
        ++i;
    }
    return i;
}

size_t WideLen(const wchar_t* p, size_t known, size_t maxChars)
{
    size_t limit = std::min(known, maxChars);
    size_t i = 0;
    while (i < limit && p[i] != 0)
        ++i;
    return i;
}

template <class C>
void PutText(std::basic_string<C>& out, const Directive& s, const C* text, size_t n, size_t chars)
{
    const size_t width = s.width > 0 ? static_cast<size_t>(s.width) : 0;
    const size_t pad = width > chars ? width - chars : 0;
    if (!s.left)
        PutFill(out, pad, s.zero ? '0' : ' ');
    out.append(text, n);
    if (s.left)
        PutFill(out, pad, ' ');
}

// A string argument: narrow (UTF-8) or wide, converted to the output width.
// Precision limits the characters taken; width counts characters.
template <class C>
void PutString(std::basic_string<C>& out, const Directive& s, const FormatArg& a)
{
    const size_t maxChars = s.prec >= 0 ? static_cast<size_t>(s.prec) : FormatArg::npos;
    if ((a.kind == FormatArg::NStr && !a.ns) || (a.kind == FormatArg::WStr && !a.ws) ||
        (a.kind != FormatArg::NStr && a.kind != FormatArg::WStr)) {
        static const C kNull[] = {'(', 'n', 'u', 'l', 'l', ')', 0};
        const size_t n = std::min<size_t>(6, maxChars);
        PutText(out, s, kNull, n, n);
        return;
    }
    if (a.kind == FormatArg::NStr) {
        const size_t bytes = Utf8Prefix(a.ns, a.len, maxChars);
        if constexpr (std::is_same_v<C, char>) {
            PutText(out, s, a.ns, bytes, Utf8Chars(a.ns, bytes));
        } else {
            std::wstring w;
            tqx::AppendWide(w, std::string_view(a.ns, bytes));
            PutText(out, s, w.data(), w.size(), w.size());
        }
    } else {
        const size_t n = WideLen(a.ws, a.len, maxChars);
        if constexpr (std::is_same_v<C, wchar_t>) {
            PutText(out, s, a.ws, n, n);
        } else {
            std::string u;
            tqx::AppendUtf8(u, std::wstring_view(a.ws, n));
            PutText(out, s, u.data(), u.size(), n);
        }
    }
}

template <class C>
void PutChar(std::basic_string<C>& out, const Directive& s, const FormatArg& a, bool narrowWanted)
{
    uint64_t v = a.kind == FormatArg::Double ? static_cast<uint64_t>(static_cast<int64_t>(a.d)) : a.u;
    const bool narrowValue = a.chr == 1 || (a.chr == 0 && narrowWanted);
    // A number that is no character at all shows as the replacement character.
    const uint32_t cp = static_cast<uint32_t>(v);
    const wchar_t w = static_cast<wchar_t>(cp <= 0x10FFFF ? cp : 0xFFFD);
    std::basic_string<C> glyphs;
    if (narrowValue) {
        const unsigned char b = static_cast<unsigned char>(v);
        if constexpr (std::is_same_v<C, char>) {
            if (a.chr == 0 && cp > 0xFF) {
                // A character number beyond one byte: write the character.
                tqx::AppendUtf8(glyphs, std::wstring_view(&w, 1));
            } else {
                glyphs.push_back(static_cast<char>(b));
            }
        } else {
            // A single byte is a character only when it is ASCII in UTF-8.
            glyphs.push_back(b < 0x80 ? static_cast<wchar_t>(b) : static_cast<wchar_t>(0xFFFD));
        }
    } else {
        if constexpr (std::is_same_v<C, char>) {
            if (w < 0x80)
                glyphs.push_back(static_cast<char>(w));
            else
                tqx::AppendUtf8(glyphs, std::wstring_view(&w, 1));
        } else {
            glyphs.push_back(w);
        }
    }
    Directive t = s;
    t.zero = false;
    PutText(out, t, glyphs.data(), glyphs.size(), 1);
}

// ---- integers ---------------------------------------------------------------

template <class C>
void PutInteger(std::basic_string<C>& out, const Directive& s, uint64_t raw, bool isSigned)
{
    // Cut the value to the width the length modifier names.
    bool negative = false;
    uint64_t mag;
    if (isSigned) {
        int64_t v;
        switch (s.size) {
        case 1: v = static_cast<int8_t>(raw); break;
        case 2: v = static_cast<int16_t>(raw); break;
        case 4: v = static_cast<int32_t>(raw); break;
        default: v = static_cast<int64_t>(raw); break;
        }
        negative = v < 0;
        mag = negative ? static_cast<uint64_t>(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    } else {
        switch (s.size) {
        case 1: mag = static_cast<uint8_t>(raw); break;
        case 2: mag = static_cast<uint16_t>(raw); break;
        case 4: mag = static_cast<uint32_t>(raw); break;
        default: mag = raw; break;
        }
    }
    int base = 10;
    bool upper = false;
    if (s.conv == 'x' || s.conv == 'X' || s.conv == 'p') {
        base = 16;
        upper = s.conv != 'x';
    } else if (s.conv == 'o') {
        base = 8;
    }
    char digits[72];
    size_t nd = 0;
    if (!(mag == 0 && s.prec == 0)) {
        auto r = std::to_chars(digits, digits + 64, mag, base);
        nd = static_cast<size_t>(r.ptr - digits);
        if (upper)
            for (size_t i = 0; i < nd; ++i)
                if (digits[i] >= 'a' && digits[i] <= 'f')
                    digits[i] = static_cast<char>(digits[i] - 'a' + 'A');
    }
    // Precision is a minimum number of digits.
    size_t minDigits = s.prec > 0 ? static_cast<size_t>(s.prec) : 0;
    if (s.conv == 'o' && s.alt && (nd == 0 || digits[0] != '0') && minDigits <= nd)
        minDigits = nd + 1;
    const size_t leadZeros = minDigits > nd ? minDigits - nd : 0;
    char prefix[3];
    size_t np = 0;
    if (isSigned) {
        if (negative)
            prefix[np++] = '-';
        else if (s.plus)
            prefix[np++] = '+';
        else if (s.space)
            prefix[np++] = ' ';
    }
    if (s.alt && mag != 0 && (s.conv == 'x' || s.conv == 'X')) {
        prefix[np++] = '0';
        prefix[np++] = s.conv;
    }
    PutPadded(out, s, prefix, np, digits, nd, s.zero && !s.left && s.prec < 0, leadZeros);
}

// ---- floating point ---------------------------------------------------------

// Renders |v| (finite) for e/f/g/a into buf; returns the length.
size_t RenderFloat(char* buf, size_t cap, double v, const Directive& s)
{
    const char c = static_cast<char>(s.conv | 0x20);  // lower case letter
    int prec = s.prec;
    std::to_chars_result r{};
    char* end = buf + cap;
    if (c == 'f') {
        r = std::to_chars(buf, end, v, std::chars_format::fixed, prec < 0 ? 6 : prec);
    } else if (c == 'e') {
        r = std::to_chars(buf, end, v, std::chars_format::scientific, prec < 0 ? 6 : prec);
    } else if (c == 'a') {
        r = std::to_chars(buf, end, v, std::chars_format::hex, prec < 0 ? 13 : prec);
    } else {
        // %g: scientific when the exponent is below -4 or not below the
        // precision, otherwise fixed; trailing zeros go unless '#'.
        int p = prec < 0 ? 6 : (prec == 0 ? 1 : prec);
        int exp10 = 0;
        if (v != 0) {
            static thread_local std::string scratch;
            scratch.resize(static_cast<size_t>(p) + 32);
            char* tmp = scratch.data();
            auto t = std::to_chars(tmp, tmp + scratch.size(), v, std::chars_format::scientific, p - 1);
            const char* e = static_cast<const char*>(std::memchr(tmp, 'e', static_cast<size_t>(t.ptr - tmp)));
            if (e) {
                std::from_chars(e + (e[1] == '+' ? 2 : 1), t.ptr, exp10);
            }
        }
        bool sci = exp10 < -4 || exp10 >= p;
        if (sci)
            r = std::to_chars(buf, end, v, std::chars_format::scientific, p - 1);
        else
            r = std::to_chars(buf, end, v, std::chars_format::fixed, p - 1 - exp10);
        size_t n = static_cast<size_t>(r.ptr - buf);
        if (!s.alt) {
            char* e = static_cast<char*>(std::memchr(buf, 'e', n));
            size_t mantEnd = e ? static_cast<size_t>(e - buf) : n;
            if (std::memchr(buf, '.', mantEnd)) {
                size_t k = mantEnd;
                while (k > 0 && buf[k - 1] == '0')
                    --k;
                if (k > 0 && buf[k - 1] == '.')
                    --k;
                std::memmove(buf + k, buf + mantEnd, n - mantEnd);
                n -= mantEnd - k;
            }
        } else if (!std::memchr(buf, '.', n)) {
            char* e = static_cast<char*>(std::memchr(buf, 'e', n));
            size_t at = e ? static_cast<size_t>(e - buf) : n;
            std::memmove(buf + at + 1, buf + at, n - at);
            buf[at] = '.';
            ++n;
        }
        return n;
    }
    size_t n = static_cast<size_t>(r.ptr - buf);
    if (s.alt && prec == 0 && c != 'a') {
        // '#' keeps the decimal point.
        char* e = static_cast<char*>(std::memchr(buf, 'e', n));
        size_t at = e ? static_cast<size_t>(e - buf) : n;
        std::memmove(buf + at + 1, buf + at, n - at);
        buf[at] = '.';
        ++n;
    }
    return n;
}

template <class C>
void PutDouble(std::basic_string<C>& out, const Directive& s, double v)
{
    const bool upper = s.conv >= 'A' && s.conv <= 'Z';
    const bool negative = std::signbit(v);
    char prefix[4];
    size_t np = 0;
    if (negative)
        prefix[np++] = '-';
    else if (s.plus)
        prefix[np++] = '+';
    else if (s.space)
        prefix[np++] = ' ';
    if (!std::isfinite(v)) {
        const char* text = std::isnan(v) ? (negative ? "nan(ind)" : "nan") : "inf";
        char body[16];
        size_t nb = std::strlen(text);
        for (size_t i = 0; i < nb; ++i)
            body[i] = upper ? static_cast<char>(text[i] >= 'a' && text[i] <= 'z' ? text[i] - 32 : text[i]) : text[i];
        PutPadded(out, s, prefix, np, body, nb, false);
        return;
    }
    const bool hex = (s.conv | 0x20) == 'a';
    if (hex) {
        prefix[np++] = '0';
        prefix[np++] = upper ? 'X' : 'x';
    }
    // Big enough for the largest fixed value (309 digits) plus precision.
    static thread_local std::string buf;
    buf.resize(static_cast<size_t>(kMaxWidth) + 400);
    size_t nb = RenderFloat(buf.data(), buf.size(), std::fabs(v), s);
    if (upper)
        for (size_t i = 0; i < nb; ++i)
            if (buf[i] >= 'a' && buf[i] <= 'z')
                buf[i] = static_cast<char>(buf[i] - 32);
    PutPadded(out, s, prefix, np, buf.data(), nb, s.zero && !s.left);
}

// ---- the printf engine -----------------------------------------------------

template <class C>
bool IsDigit(C c)
{
    return c >= '0' && c <= '9';
}

// Coerces an argument to an integer; false when it was not one.
bool AsInteger(const FormatArg& a, uint64_t& v)
{
    switch (a.kind) {
    case FormatArg::Int:
    case FormatArg::UInt:
        v = a.u;
        return true;
    case FormatArg::Ptr:
        v = reinterpret_cast<uintptr_t>(a.p);
        return true;
    case FormatArg::Double:
        v = std::isfinite(a.d) && std::fabs(a.d) < 9.2e18 ? static_cast<uint64_t>(static_cast<int64_t>(a.d)) : 0;
        return false;
    default:
        v = 0;
        return false;
    }
}

// A width or precision written as digits (none reads as 0). False when it is
// over kMaxWidth; COUNT then holds kMaxWidth.
template <class C>
bool ReadCount(const C*& p, int& count)
{
    long v = 0;
    while (IsDigit(*p)) {
        if (v <= kMaxWidth)
            v = v * 10 + (*p - '0');
        ++p;
    }
    count = static_cast<int>(std::min<long>(v, kMaxWidth));
    return v <= kMaxWidth;
}

// The int argument a '*' width or precision takes.
bool StarArgument(ArgSource& src, int& v)
{
    FormatArg a;
    uint64_t raw = 0;
    if (!src.Next(Want::SInt, 4, a) || !AsInteger(a, raw))
        return false;
    v = static_cast<int32_t>(raw);
    return true;
}

template <class C>
HRESULT Engine(std::basic_string<C>& out, const C* fmt, ArgSource& src)
{
    bool ok = true;
    if (!fmt) {
        t_lastStatus = E_INVALIDARG;
        return E_INVALIDARG;
    }
    constexpr bool kWide = std::is_same_v<C, wchar_t>;
    // One allocation for the usual text instead of a chain of regrowths.
    out.reserve(out.size() + std::char_traits<C>::length(fmt) + 64);
    const C* p = fmt;
    while (*p) {
        if (*p != '%') {
            const C* q = p;
            while (*q && *q != '%')
                ++q;
            out.append(p, static_cast<size_t>(q - p));
            p = q;
            continue;
        }
        const C* start = p++;
        if (*p == '%') {
            out.push_back('%');
            ++p;
            continue;
        }
        Directive s;
        for (;; ++p) {
            if (*p == '-') s.left = true;
            else if (*p == '+') s.plus = true;
            else if (*p == ' ') s.space = true;
            else if (*p == '#') s.alt = true;
            else if (*p == '0') s.zero = true;
            else break;
        }
        // Width.
        if (*p == '*') {
            ++p;
            int w = 0;
            if (!StarArgument(src, w)) {
                ok = false;
            } else {
                if (w < 0) {
                    s.left = true;
                    w = w == INT_MIN ? INT_MAX : -w;
                }
                if (w > kMaxWidth) {
                    w = kMaxWidth;
                    ok = false;
                }
                s.width = w;
            }
        } else if (IsDigit(*p) && !ReadCount(p, s.width)) {
            ok = false;
        }
        // Precision.
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                ++p;
                int pr = 0;
                if (!StarArgument(src, pr))
                    ok = false;
                else
                    s.prec = pr < 0 ? -1 : std::min(pr, kMaxWidth);
            } else if (!ReadCount(p, s.prec)) {
                ok = false;
            }
        }
        // Length modifier.
        if (*p == 'h') {
            ++p;
            s.size = 2;
            s.strWidth = -1;
            if (*p == 'h') {
                ++p;
                s.size = 1;
            }
        } else if (*p == 'l') {
            ++p;
            s.size = 4;
            s.strWidth = 1;
            if (*p == 'l') {
                ++p;
                s.size = 8;
            }
        } else if (*p == 'w') {
            ++p;
            s.strWidth = 1;
        } else if (*p == 'I') {
            if (p[1] == '6' && p[2] == '4') {
                p += 3;
                s.size = 8;
            } else if (p[1] == '3' && p[2] == '2') {
                p += 3;
                s.size = 4;
            } else {
                ++p;
                s.size = static_cast<int>(sizeof(void*));
            }
        } else if (*p == 'z' || *p == 'j' || *p == 't') {
            ++p;
            s.size = 8;
        } else if (*p == 'L' || *p == 'q') {
            ++p;
            s.size = 8;
        }
        const C conv = *p;
        if (conv == 0 || static_cast<uint32_t>(conv) > 0x7F) {
            // An unfinished or unknown conversion is copied as it stands.
            ok = false;
            out.append(start, static_cast<size_t>(p - start));
            continue;
        }
        ++p;
        s.conv = static_cast<char>(conv);
        FormatArg a;
        switch (s.conv) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            const bool isSigned = s.conv == 'd' || s.conv == 'i';
            if (!src.Next(isSigned ? Want::SInt : Want::UInt, s.size, a)) {
                ok = false;
                break;
            }
            uint64_t v;
            if (!AsInteger(a, v) && a.kind != FormatArg::Double) {
                // A string where a number was expected: show the text.
                ok = false;
                Directive t = s;
                t.prec = -1;
                t.zero = false;
                PutString(out, t, a);
                break;
            }
            if (a.kind == FormatArg::Double)
                ok = false;
            PutInteger(out, s, v, isSigned);
            break;
        }
        case 'c':
        case 'C': {
            const bool narrowWanted = s.strWidth < 0 || (s.strWidth == 0 && ((s.conv == 'c') != kWide));
            if (!src.Next(Want::Char, 4, a)) {
                ok = false;
                break;
            }
            if (a.kind == FormatArg::NStr || a.kind == FormatArg::WStr || a.kind == FormatArg::Ptr) {
                ok = false;
                PutString(out, s, a);
                break;
            }
            if (a.kind == FormatArg::Double)
                ok = false;
            PutChar(out, s, a, narrowWanted);
            break;
        }
        case 's':
        case 'S': {
            // MSVC: %s is the format's own width, %S the other one.
            bool wideWanted;
            if (s.strWidth != 0)
                wideWanted = s.strWidth > 0;
            else
                wideWanted = (s.conv == 's') == kWide;
            if (!src.Next(wideWanted ? Want::WStr : Want::NStr, 0, a)) {
                ok = false;
                break;
            }
            if (a.kind == FormatArg::NStr || a.kind == FormatArg::WStr) {
                if ((a.kind == FormatArg::WStr) != wideWanted)
                    ok = false;
                PutString(out, s, a);
            } else if ((a.kind == FormatArg::Ptr && a.p == nullptr) ||
                       ((a.kind == FormatArg::Int || a.kind == FormatArg::UInt) && a.u == 0)) {
                // NULL passed for a string.
                PutString(out, s, a);
            } else {
                ok = false;
                Directive t = s;
                t.prec = -1;
                if (a.kind == FormatArg::Double) {
                    t.conv = 'g';
                    PutDouble(out, t, a.d);
                } else {
                    t.conv = a.kind == FormatArg::Ptr ? 'p' : (a.kind == FormatArg::Int ? 'd' : 'u');
                    t.size = a.kind == FormatArg::Ptr ? 8 : a.size;
                    if (t.conv == 'p') {
                        t.prec = 16;
                        t.conv = 'X';
                    }
                    PutInteger(out, t, a.u, a.kind == FormatArg::Int);
                }
            }
            break;
        }
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A': {
            if (!src.Next(Want::Double, 8, a)) {
                ok = false;
                break;
            }
            double v = 0;
            if (a.kind == FormatArg::Double) {
                v = a.d;
            } else if (a.kind == FormatArg::Int) {
                ok = false;
                v = static_cast<double>(a.i);
            } else if (a.kind == FormatArg::UInt) {
                ok = false;
                v = static_cast<double>(a.u);
            } else {
                ok = false;
                Directive t = s;
                t.prec = -1;
                PutString(out, t, a);
                break;
            }
            PutDouble(out, s, v);
            break;
        }
        case 'p': {
            if (!src.Next(Want::Ptr, 8, a)) {
                ok = false;
                break;
            }
            uint64_t v;
            if (!AsInteger(a, v))
                ok = false;
            // Windows prints all the digits of the pointer, upper case.
            Directive t = s;
            t.size = static_cast<int>(sizeof(void*));
            t.prec = static_cast<int>(sizeof(void*) * 2);
            t.alt = false;
            PutInteger(out, t, v, false);
            break;
        }
        case 'n':
            // Writing through %n is refused, as the Windows runtime refuses it.
            src.Next(Want::Ptr, 8, a);
            ok = false;
            break;
        default:
            ok = false;
            out.append(start, static_cast<size_t>(p - start));
            break;
        }
    }
    const HRESULT hr = ok ? S_OK : E_INVALIDARG;
    t_lastStatus = hr;
    return hr;
}

// ---- FormatMessage inserts ---------------------------------------------------

// One insert of a message text: its number and its printf conversion.
template <class C>
struct Insert {
    int number = 0;
    std::basic_string<C> conv;  // without '%' and '!', e.g. "ls", "*.*d"
};

// Scans an insert after '%' at p (p points at the first digit); returns the
// position after it, or nullptr when the sequence is malformed.
template <class C>
const C* ParseInsert(const C* p, Insert<C>& ins)
{
    int n = *p++ - '0';
    if (IsDigit(*p))
        n = n * 10 + (*p++ - '0');
    ins.number = n;
    ins.conv.clear();
    if (*p == '!') {
        const C* q = p + 1;
        while (*q && *q != '!')
            ++q;
        if (!*q)
            return nullptr;
        ins.conv.assign(p + 1, q);
        p = q + 1;
    }
    return p;
}

template <class C>
int StarCount(const std::basic_string<C>& conv)
{
    int n = 0;
    for (C c : conv)
        if (c == '*')
            ++n;
    return n;
}

// What an insert's conversion takes from an untyped argument list.
template <class C>
Want InsertWant(const std::basic_string<C>& conv, int& size)
{
    constexpr bool kWide = std::is_same_v<C, wchar_t>;
    size = 4;
    if (conv.empty())
        return kWide ? Want::WStr : Want::NStr;
    const C last = conv.back();
    int strWidth = 0;
    for (size_t i = 0; i + 1 < conv.size(); ++i) {
        if (conv[i] == 'h') strWidth = -1;
        if (conv[i] == 'l' || conv[i] == 'w') strWidth = 1;
        if (conv[i] == 'I' && i + 2 < conv.size() && conv[i + 1] == '6') size = 8;
        if (conv[i] == 'l' && i + 2 < conv.size() && conv[i + 1] == 'l') size = 8;
    }
    switch (last) {
    case 'd':
    case 'i':
        return Want::SInt;
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        return Want::UInt;
    case 'c':
    case 'C':
        return Want::Char;
    case 'e':
    case 'E':
    case 'f':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        return Want::Double;
    case 'p':
        return Want::Ptr;
    case 's':
    case 'S':
        if (strWidth != 0)
            return strWidth > 0 ? Want::WStr : Want::NStr;
        return ((last == 's') == kWide) ? Want::WStr : Want::NStr;
    default:
        return kWide ? Want::WStr : Want::NStr;
    }
}

// Collects the types of all inserts so that an untyped list can be read in
// order: insert n's type comes from its conversion; the inserts a '*' names
// are integers.
template <class C>
std::vector<std::pair<Want, int>> InsertTypes(const C* fmt)
{
    std::vector<std::pair<Want, int>> types;
    auto set = [&types](int n, Want w, int size) {
        if (n < 1)
            return;
        if (types.size() < static_cast<size_t>(n))
            types.resize(static_cast<size_t>(n), {Want::Count, 0});
        if (types[static_cast<size_t>(n - 1)].first == Want::Count)
            types[static_cast<size_t>(n - 1)] = {w, size};
    };
    for (const C* p = fmt; p && *p;) {
        if (*p != '%') {
            ++p;
            continue;
        }
        ++p;
        if (*p >= '1' && *p <= '9') {
            Insert<C> ins;
            const C* q = ParseInsert(p, ins);
            if (!q)
                break;
            int size = 4;
            const int stars = std::min(StarCount(ins.conv), 2);
            for (int i = 0; i < stars; ++i)
                set(ins.number + i, Want::SInt, 4);
            set(ins.number + stars, InsertWant(ins.conv, size), size);
            p = q;
        } else if (*p) {
            ++p;
        }
    }
    for (auto& t : types)
        if (t.first == Want::Count)
            t = {std::is_same_v<C, wchar_t> ? Want::WStr : Want::NStr, 0};
    return types;
}

// Wraps text at width characters between words (a longer word keeps a line
// of its own); the "\r\n" breaks already in the text stay.
template <class C>
std::basic_string<C> WrapLines(const std::basic_string<C>& text, size_t width)
{
    std::basic_string<C> result;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t eol = text.find(static_cast<C>('\r'), pos);
        while (eol != std::basic_string<C>::npos && (eol + 1 >= text.size() || text[eol + 1] != '\n'))
            eol = text.find(static_cast<C>('\r'), eol + 1);
        const size_t end = eol == std::basic_string<C>::npos ? text.size() : eol;
        size_t lineLen = 0;
        size_t i = pos;
        while (i < end) {
            while (i < end && text[i] == ' ')
                ++i;
            size_t j = i;
            while (j < end && text[j] != ' ')
                ++j;
            if (j > i) {
                const size_t word = j - i;
                if (lineLen > 0 && lineLen + 1 + word > width) {
                    result.push_back('\r');
                    result.push_back('\n');
                    lineLen = 0;
                }
                if (lineLen > 0) {
                    result.push_back(' ');
                    ++lineLen;
                }
                result.append(text, i, word);
                lineLen += word;
            }
            i = j;
        }
        if (eol == std::basic_string<C>::npos)
            break;
        result.push_back('\r');
        result.push_back('\n');
        pos = eol + 2;
    }
    return result;
}

template <class C>
HRESULT MessageEngine(std::basic_string<C>& out, const C* fmt, const FormatArg* args, size_t count, DWORD maxWidth,
                      bool ignoreInserts)
{
    const size_t width = maxWidth & FORMAT_MESSAGE_MAX_WIDTH_MASK;
    if (width != 0 && width != FORMAT_MESSAGE_MAX_WIDTH_MASK) {
        // Build the whole message with its own line breaks ignored, then wrap.
        std::basic_string<C> text;
        const HRESULT hr = MessageEngine(text, fmt, args, count, FORMAT_MESSAGE_MAX_WIDTH_MASK, ignoreInserts);
        out += WrapLines(text, width);
        t_lastStatus = hr;
        return hr;
    }
    if (!fmt) {
        t_lastStatus = E_INVALIDARG;
        return E_INVALIDARG;
    }
    bool ok = true;
    const bool joinLines = (maxWidth & FORMAT_MESSAGE_MAX_WIDTH_MASK) != 0;
    const C* p = fmt;
    while (*p) {
        if (*p != '%') {
            if (joinLines && (*p == '\r' || *p == '\n')) {
                // The text's own line breaks become spaces; %n breaks remain.
                if (*p == '\r' && p[1] == '\n')
                    ++p;
                ++p;
                out.push_back(' ');
                continue;
            }
            out.push_back(*p++);
            continue;
        }
        const C* start = p++;
        const C c = *p;
        if (c == 0)
            break;
        if (c == '0')
            break;  // %0 ends the message without a line break
        if (c >= '1' && c <= '9') {
            Insert<C> ins;
            const C* q = ParseInsert(p, ins);
            if (!q) {
                ok = false;
                out.append(start);
                break;
            }
            p = q;
            if (ignoreInserts) {
                out.append(start, static_cast<size_t>(p - start));
                continue;
            }
            const int stars = std::min(StarCount(ins.conv), 2);
            const size_t first = static_cast<size_t>(ins.number - 1);
            if (first + static_cast<size_t>(stars) >= count) {
                // Not enough arguments: the insert stays as written.
                ok = false;
                out.append(start, static_cast<size_t>(p - start));
                continue;
            }
            // With '*', insert n gives the width (and n+1 the precision), and
            // the value follows them, in printf's order.
            FormatArg sub[3];
            const size_t used = static_cast<size_t>(std::min(stars, 2)) + 1;
            for (size_t i = 0; i < used; ++i)
                sub[i] = args[first + i];
            std::basic_string<C> pattern;
            pattern.push_back('%');
            if (ins.conv.empty())
                pattern.push_back('s');
            else
                pattern += ins.conv;
            ArrayArgs subArgs(sub, used);
            if (Engine(out, pattern.c_str(), subArgs) != S_OK)
                ok = false;
            continue;
        }
        ++p;
        switch (c) {
        case 'n':
            out.push_back('\r');
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'b':
            out.push_back(' ');
            break;
        default:
            // %% %. %! "% " and any other character: the character itself.
            out.push_back(c);
            break;
        }
    }
    const HRESULT hr = ok ? S_OK : E_INVALIDARG;
    t_lastStatus = hr;
    return hr;
}

template <class C>
HRESULT MessageFromVa(std::basic_string<C>& out, const C* fmt, va_list* ap, DWORD maxWidth)
{
    if (!ap)
        return MessageEngine(out, fmt, nullptr, 0, maxWidth, false);
    const auto types = InsertTypes(fmt);
    std::vector<FormatArg> args(types.size());
    VaArgs src(ap);
    for (size_t i = 0; i < types.size(); ++i)
        src.Next(types[i].first, types[i].second, args[i]);
    return MessageEngine(out, fmt, args.data(), args.size(), maxWidth, false);
}

template <class C>
HRESULT MessageFromArray(std::basic_string<C>& out, const C* fmt, const DWORD_PTR* values, size_t count,
                         DWORD maxWidth)
{
    const auto types = InsertTypes(fmt);
    std::vector<FormatArg> args(std::min(types.size(), count));
    for (size_t i = 0; i < args.size(); ++i) {
        FormatArg& a = args[i];
        const DWORD_PTR v = values ? values[i] : 0;
        switch (types[i].first) {
        case Want::SInt:
            a.kind = FormatArg::Int;
            a.i = types[i].second == 8 ? static_cast<int64_t>(v) : static_cast<int32_t>(v);
            a.size = static_cast<uint8_t>(types[i].second);
            break;
        case Want::UInt:
        case Want::Char:
            a.kind = FormatArg::UInt;
            a.u = types[i].second == 8 ? static_cast<uint64_t>(v) : static_cast<uint32_t>(v);
            a.size = static_cast<uint8_t>(types[i].second);
            break;
        case Want::NStr:
            a.kind = FormatArg::NStr;
            a.ns = reinterpret_cast<const char*>(v);
            break;
        case Want::WStr:
            a.kind = FormatArg::WStr;
            a.ws = reinterpret_cast<const wchar_t*>(v);
            break;
        case Want::Double:
            // Floating point cannot travel in a pointer-sized array; the
            // value is taken as an integer and the call reports the fault.
            a.kind = FormatArg::Int;
            a.i = static_cast<int64_t>(v);
            break;
        default:
            a.kind = FormatArg::Ptr;
            a.p = reinterpret_cast<const void*>(v);
            break;
        }
    }
    return MessageEngine(out, fmt, args.data(), args.size(), maxWidth, false);
}

// Shared body of FormatMessageW/A.
template <class C>
DWORD FormatMessageImpl(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, C* buffer, DWORD size,
                        va_list* arguments)
{
    std::basic_string<C> text;
    if (flags & FORMAT_MESSAGE_FROM_STRING) {
        if (!source) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        text = static_cast<const C*>(source);
    } else if (flags & (FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM)) {
        tqx::MessageTextSource src = g_messageSource.load();
        std::wstring w;
        const HMODULE module = (flags & FORMAT_MESSAGE_FROM_HMODULE) ? const_cast<HMODULE>(source) : nullptr;
        if (!src || !src(module, messageId, languageId, w)) {
            SetLastError(ERROR_MR_MID_NOT_FOUND);
            return 0;
        }
        if constexpr (std::is_same_v<C, wchar_t>)
            text = std::move(w);
        else
            text = tqx::WideToUtf8(w);
    } else {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::basic_string<C> result;
    const DWORD maxWidth = flags & FORMAT_MESSAGE_MAX_WIDTH_MASK;
    if (flags & FORMAT_MESSAGE_IGNORE_INSERTS) {
        MessageEngine(result, text.c_str(), nullptr, 0, maxWidth, true);
    } else if (flags & FORMAT_MESSAGE_ARGUMENT_ARRAY) {
        const auto types = InsertTypes(text.c_str());
        MessageFromArray(result, text.c_str(), reinterpret_cast<const DWORD_PTR*>(arguments), types.size(), maxWidth);
    } else {
        MessageFromVa(result, text.c_str(), arguments, maxWidth);
    }
    const size_t n = result.size();
    if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
        // buffer is the address of the pointer that receives the allocation.
        if (!LocalAlloc) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return 0;
        }
        const size_t units = std::max<size_t>(n + 1, size);
        C* mem = static_cast<C*>(LocalAlloc(0, units * sizeof(C)));
        if (!mem) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return 0;
        }
        std::memcpy(mem, result.c_str(), (n + 1) * sizeof(C));
        *reinterpret_cast<C**>(buffer) = mem;
        return static_cast<DWORD>(n);
    }
    if (n + 1 > size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, result.c_str(), (n + 1) * sizeof(C));
    return static_cast<DWORD>(n);
}

} // namespace

namespace tqx {

HRESULT FormatArgs(std::wstring& out, const wchar_t* format, const FormatArg* args, size_t count)
{
    ArrayArgs src(args, count);
    return Engine(out, format, src);
}

HRESULT FormatArgs(std::string& out, const char* format, const FormatArg* args, size_t count)
{
    ArrayArgs src(args, count);
    return Engine(out, format, src);
}

HRESULT FormatArgsV(std::wstring& out, const wchar_t* format, va_list args)
{
    va_list ap;
    va_copy(ap, args);
    VaArgs src(&ap);
    const HRESULT hr = Engine(out, format, src);
    va_end(ap);
    return hr;
}

HRESULT FormatArgsV(std::string& out, const char* format, va_list args)
{
    va_list ap;
    va_copy(ap, args);
    VaArgs src(&ap);
    const HRESULT hr = Engine(out, format, src);
    va_end(ap);
    return hr;
}

HRESULT GetLastFormatStatus()
{
    return t_lastStatus;
}

HRESULT FormatMessageArgs(std::wstring& out, const wchar_t* format, const FormatArg* args, size_t count,
                          DWORD maxWidth)
{
    return MessageEngine(out, format, args, count, maxWidth, false);
}

HRESULT FormatMessageArgs(std::string& out, const char* format, const FormatArg* args, size_t count, DWORD maxWidth)
{
    return MessageEngine(out, format, args, count, maxWidth, false);
}

HRESULT FormatMessageArgsV(std::wstring& out, const wchar_t* format, va_list* args, DWORD maxWidth)
{
    return MessageFromVa(out, format, args, maxWidth);
}

HRESULT FormatMessageArgsV(std::string& out, const char* format, va_list* args, DWORD maxWidth)
{
    return MessageFromVa(out, format, args, maxWidth);
}

HRESULT FormatMessageArgsArray(std::wstring& out, const wchar_t* format, const DWORD_PTR* args, size_t count,
                               DWORD maxWidth)
{
    return MessageFromArray(out, format, args, count, maxWidth);
}

HRESULT FormatMessageArgsArray(std::string& out, const char* format, const DWORD_PTR* args, size_t count,
                               DWORD maxWidth)
{
    return MessageFromArray(out, format, args, count, maxWidth);
}

MessageTextSource SetMessageTextSource(MessageTextSource source)
{
    return g_messageSource.exchange(source);
}

} // namespace tqx

DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPWSTR buffer, DWORD size,
                     va_list* arguments)
{
    return FormatMessageImpl<wchar_t>(flags, source, messageId, languageId, buffer, size, arguments);
}

DWORD FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size,
                     va_list* arguments)
{
    return FormatMessageImpl<char>(flags, source, messageId, languageId, buffer, size, arguments);
}
