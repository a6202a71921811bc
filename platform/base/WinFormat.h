// The printf-style formatter with the Windows C runtime's rules, used by
// CString::Format, the _s printing helpers and FormatMessage.
//
// In a wide format %s is a wide string and %S a narrow one; in a narrow format
// the other way round; %hs is always narrow, %ls/%ws always wide. %ld is a
// 32-bit LONG, %I64d/%lld 64-bit. Numbers are written without the C locale, so
// the decimal point is always '.', and a value exactly half way rounds to
// even (1.5 and 2.5 both give "2" with %.0f), as the current runtime does. Narrow text is UTF-8; in narrow output the
// width and precision of strings count characters, not bytes.
//
// The variadic front ends turn every argument into a typed FormatArg, so the
// engine knows what it was given: a format with more conversions than
// arguments, or a conversion whose argument cannot match (a number for %s),
// still produces defined text, and the call reports E_INVALIDARG (also kept as
// the thread's last format status). Values are converted where that is
// meaningful (an int for %f, a narrow string for a wide %s). The engine never
// reads past the arguments it was handed.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/WinError.h"
#include "platform/base/WinTypes.h"

namespace tqx {

// One argument of a formatting call, with the type it was passed as.
struct FormatArg {
    enum Kind : uint8_t { Int, UInt, Double, NStr, WStr, Ptr };
    Kind kind = Int;
    uint8_t size = 4;   // width in bytes of an integer argument
    uint8_t chr = 0;    // 1: passed as char, 2: passed as wchar_t
    size_t len = npos;  // string length when known (embedded NULs kept)
    union {
        int64_t i;
        uint64_t u;
        double d;
        const char* ns;
        const wchar_t* ws;
        const void* p;
    };
    static constexpr size_t npos = static_cast<size_t>(-1);
    FormatArg() : i(0) {}
};

namespace detail {

template <class T, class = void>
struct HasGetString : std::false_type {};
template <class T>
struct HasGetString<T, std::void_t<decltype(std::declval<const T&>().GetString()),
                                   decltype(std::declval<const T&>().GetLength())>> : std::true_type {};

template <class T>
FormatArg MakeIntArg(T v)
{
    FormatArg a;
    if constexpr (std::is_signed_v<T>) {
        a.kind = FormatArg::Int;
        a.i = static_cast<int64_t>(v);
    } else {
        a.kind = FormatArg::UInt;
        a.u = static_cast<uint64_t>(v);
    }
    a.size = static_cast<uint8_t>(sizeof(T));
    if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
                  std::is_same_v<T, char8_t>)
        a.chr = 1;
    if constexpr (std::is_same_v<T, wchar_t> || std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>)
        a.chr = 2;
    return a;
}

} // namespace detail

// Turns one argument into its record. Strings are referenced, not copied: the
// record lives only as long as the formatting call.
template <class T>
FormatArg MakeFormatArg(const T& v)
{
    using D = std::decay_t<T>;
    FormatArg a;
    if constexpr (std::is_same_v<D, bool>) {
        a.kind = FormatArg::Int;
        a.i = v ? 1 : 0;
    } else if constexpr (std::is_enum_v<D>) {
        return detail::MakeIntArg(static_cast<std::underlying_type_t<D>>(v));
    } else if constexpr (std::is_integral_v<D>) {
        return detail::MakeIntArg(static_cast<D>(v));
    } else if constexpr (std::is_floating_point_v<D>) {
        a.kind = FormatArg::Double;
        a.d = static_cast<double>(v);
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
        a.kind = FormatArg::Ptr;
        a.p = nullptr;
    } else if constexpr (std::is_same_v<D, const wchar_t*> || std::is_same_v<D, wchar_t*>) {
        a.kind = FormatArg::WStr;
        a.ws = v;
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> ||
                         std::is_same_v<D, const unsigned char*> || std::is_same_v<D, unsigned char*> ||
                         std::is_same_v<D, const char8_t*> || std::is_same_v<D, char8_t*>) {
        a.kind = FormatArg::NStr;
        a.ns = reinterpret_cast<const char*>(v);
    } else if constexpr (std::is_pointer_v<D>) {
        a.kind = FormatArg::Ptr;
        a.p = reinterpret_cast<const void*>(v);
    } else if constexpr (std::is_same_v<D, std::wstring> || std::is_same_v<D, std::wstring_view>) {
        a.kind = FormatArg::WStr;
        a.ws = v.data();
        a.len = v.size();
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        a.kind = FormatArg::NStr;
        a.ns = v.data();
        a.len = v.size();
    } else if constexpr (detail::HasGetString<D>::value) {
        // CStringW / CStringA passed by value, as MFC code does.
        using P = std::decay_t<decltype(v.GetString())>;
        if constexpr (std::is_same_v<P, const wchar_t*> || std::is_same_v<P, wchar_t*>) {
            a.kind = FormatArg::WStr;
            a.ws = v.GetString();
        } else {
            a.kind = FormatArg::NStr;
            a.ns = v.GetString();
        }
        a.len = static_cast<size_t>(v.GetLength());
    } else if constexpr (std::is_convertible_v<const D&, const wchar_t*>) {
        // _bstr_t and other wrappers that expose their text.
        a.kind = FormatArg::WStr;
        a.ws = static_cast<const wchar_t*>(v);
    } else if constexpr (std::is_convertible_v<const D&, const char*>) {
        a.kind = FormatArg::NStr;
        a.ns = static_cast<const char*>(v);
    } else if constexpr (std::is_convertible_v<const D&, double>) {
        a.kind = FormatArg::Double;
        a.d = static_cast<double>(v);
    } else {
        static_assert(sizeof(D) == 0, "this type cannot be passed to a printf-style format");
    }
    return a;
}

// The engine. Appends to out; returns S_OK, or E_INVALIDARG when an argument
// was missing or did not match its conversion (the text is still complete).
PLATFORM_API HRESULT FormatArgs(std::wstring& out, const wchar_t* format, const FormatArg* args, size_t count);
PLATFORM_API HRESULT FormatArgs(std::string& out, const char* format, const FormatArg* args, size_t count);

// The same engine reading a C variable argument list. The list carries no
// types, so each conversion takes what its letters name (a %s of a wide
// format a const wchar_t*, %d an int, %f a double...).
PLATFORM_API HRESULT FormatArgsV(std::wstring& out, const wchar_t* format, va_list args);
PLATFORM_API HRESULT FormatArgsV(std::string& out, const char* format, va_list args);

// Status of the last formatting call on this thread (S_OK or E_INVALIDARG).
PLATFORM_API HRESULT GetLastFormatStatus();

// Wide or narrow by OUT; FORMAT may be anything that converts to its text pointer.
template <class C, class... A>
HRESULT AppendFormat(std::basic_string<C>& out, const std::type_identity_t<C>* format, const A&... args)
{
    if constexpr (sizeof...(A) == 0) {
        return FormatArgs(out, format, nullptr, 0);
    } else {
        const FormatArg recs[] = {MakeFormatArg(args)...};
        return FormatArgs(out, format, recs, sizeof...(A));
    }
}

template <class... A>
std::wstring Format(const wchar_t* format, const A&... args)
{
    std::wstring s;
    AppendFormat(s, format, args...);
    return s;
}

template <class... A>
std::string Format(const char* format, const A&... args)
{
    std::string s;
    AppendFormat(s, format, args...);
    return s;
}

// FormatMessage-style inserts: %1..%99, optionally with a printf conversion
// between exclamation marks (%1!ls!, %2!5.2f!; with '*' the width and precision
// come first, as in printf: %1!*.*s! takes them from %1 and %2 and the
// string from %3); %0 ends the text, %n is a line break ("\r\n"), %r a carriage
// return, %t a tab, %% %. %! and "% " the character itself. An insert without
// a conversion is a string. Inserts are numbered from 1 into args.
// maxWidth: 0 keeps the text's own line breaks; FORMAT_MESSAGE_MAX_WIDTH_MASK
// (0xFF) turns them into spaces and keeps only %n; any other value also
// wraps the lines at that many characters, between words.
PLATFORM_API HRESULT FormatMessageArgs(std::wstring& out, const wchar_t* format, const FormatArg* args, size_t count,
                                       DWORD maxWidth = 0);
PLATFORM_API HRESULT FormatMessageArgs(std::string& out, const char* format, const FormatArg* args, size_t count,
                                       DWORD maxWidth = 0);
// Inserts taken from a va_list (each insert by its own conversion; default a string).
PLATFORM_API HRESULT FormatMessageArgsV(std::wstring& out, const wchar_t* format, va_list* args, DWORD maxWidth = 0);
PLATFORM_API HRESULT FormatMessageArgsV(std::string& out, const char* format, va_list* args, DWORD maxWidth = 0);
// Inserts taken from an array of pointer-sized values (FORMAT_MESSAGE_ARGUMENT_ARRAY).
PLATFORM_API HRESULT FormatMessageArgsArray(std::wstring& out, const wchar_t* format, const DWORD_PTR* args,
                                            size_t count, DWORD maxWidth = 0);
PLATFORM_API HRESULT FormatMessageArgsArray(std::string& out, const char* format, const DWORD_PTR* args,
                                            size_t count, DWORD maxWidth = 0);

template <class... A>
std::wstring FormatMessageText(const wchar_t* format, const A&... args)
{
    std::wstring s;
    if constexpr (sizeof...(A) == 0) {
        FormatMessageArgs(s, format, nullptr, 0);
    } else {
        const FormatArg recs[] = {MakeFormatArg(args)...};
        FormatMessageArgs(s, format, recs, sizeof...(A));
    }
    return s;
}

} // namespace tqx

// FormatMessage flags and the function itself (message tables come from the
// resource layer: without an installed message source, FROM_HMODULE and
// FROM_SYSTEM fail with ERROR_MR_MID_NOT_FOUND).
#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200
#define FORMAT_MESSAGE_FROM_STRING 0x00000400
#define FORMAT_MESSAGE_FROM_HMODULE 0x00000800
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000
#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000
#define FORMAT_MESSAGE_MAX_WIDTH_MASK 0x000000FF

namespace tqx {
// A source of message-table texts for FormatMessage (FROM_HMODULE / FROM_SYSTEM).
// Returns true and fills text when the module holds the message.
typedef bool (*MessageTextSource)(HMODULE module, DWORD messageId, DWORD languageId, std::wstring& text);
// Installs the source; returns the previous one.
PLATFORM_API MessageTextSource SetMessageTextSource(MessageTextSource source);
} // namespace tqx

PLATFORM_API DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPWSTR buffer,
                                  DWORD size, va_list* arguments);
PLATFORM_API DWORD FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer,
                                  DWORD size, va_list* arguments);
#define FormatMessage FormatMessageW
