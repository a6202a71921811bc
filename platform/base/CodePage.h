// Code pages: windows-1250, 852, ISO-8859-2, UTF-8, UTF-16LE/BE to and from
// wide text, for files, streams and peers that need a given encoding.
//
// The system's own narrow text is UTF-8, so CP_ACP, CP_OEMCP and
// CP_THREAD_ACP all mean UTF-8 here. Wide text holds one code point per
// wchar_t; UTF-16 surrogate pairs are joined on decoding and split on
// encoding.
//
// tqx::DecodeText/EncodeText are strict unless the caller asks for
// replacement: a byte sequence that does not decode, or a character the code
// page cannot hold, is an error (HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION))
// and the position of the first offender is reported. The Windows functions
// keep their own rules: MultiByteToWideChar replaces unless
// MB_ERR_INVALID_CHARS is given; WideCharToMultiByte writes the default
// character and reports it through usedDefaultChar.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/WinError.h"
#include "platform/base/WinTypes.h"

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_MACCP 2
#define CP_THREAD_ACP 3
#define CP_SYMBOL 42
#define CP_UTF7 65000
#define CP_UTF8 65001

#define MB_PRECOMPOSED 0x00000001
#define MB_COMPOSITE 0x00000002
#define MB_USEGLYPHCHARS 0x00000004
#define MB_ERR_INVALID_CHARS 0x00000008

#define WC_COMPOSITECHECK 0x00000200
#define WC_DISCARDNS 0x00000010
#define WC_SEPCHARS 0x00000020
#define WC_DEFAULTCHAR 0x00000040
#define WC_ERR_INVALID_CHARS 0x00000080
#define WC_NO_BEST_FIT_CHARS 0x00000400

// Converts bytes of a code page to wide text. cbMultiByte -1 means up to and
// including the terminating NUL. With cchWideChar 0 returns the length needed.
// Returns 0 on failure: ERROR_NO_UNICODE_TRANSLATION (bad bytes with
// MB_ERR_INVALID_CHARS), ERROR_INSUFFICIENT_BUFFER, ERROR_INVALID_PARAMETER.
PLATFORM_API int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int cbMultiByte, LPWSTR wideChar,
                                     int cchWideChar);
// Converts wide text to bytes of a code page. Characters the page cannot hold
// become defaultChar ("?" when null) and set *usedDefaultChar; with
// WC_ERR_INVALID_CHARS (UTF-8) an invalid character fails with
// ERROR_NO_UNICODE_TRANSLATION.
PLATFORM_API int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wideChar, int cchWideChar, LPSTR multiByte,
                                     int cbMultiByte, LPCSTR defaultChar, LPBOOL usedDefaultChar);
PLATFORM_API UINT GetACP();
PLATFORM_API UINT GetOEMCP();
PLATFORM_API BOOL IsValidCodePage(UINT codePage);

namespace tqx {

enum : UINT {
    kCodePageUtf16LE = 1200,
    kCodePageUtf16BE = 1201,
    kCodePage852 = 852,
    kCodePage1250 = 1250,
    kCodePageIso88592 = 28592,
    kCodePageUtf8 = 65001,
};

// Strict by default; with replace, undecodable bytes become U+FFFD and
// unencodable characters '?' (the status is then S_OK). errorOffset, when
// given, receives the byte (decode) or character (encode) index of the first
// offender. An unknown code page gives E_INVALIDARG. out is replaced.
PLATFORM_API HRESULT DecodeText(std::string_view bytes, UINT codePage, std::wstring& out, bool replace = false,
                                size_t* errorOffset = nullptr);
PLATFORM_API HRESULT EncodeText(std::wstring_view text, UINT codePage, std::string& out, bool replace = false,
                                size_t* errorOffset = nullptr);

// UTF-8 <-> wide for the system's own narrow text; invalid input is replaced
// (U+FFFD), never dropped silently into nothing.
PLATFORM_API std::wstring Utf8ToWide(std::string_view text);
PLATFORM_API std::string WideToUtf8(std::wstring_view text);
PLATFORM_API void AppendUtf8(std::string& out, std::wstring_view text);
PLATFORM_API void AppendWide(std::wstring& out, std::string_view utf8);
// The NUL-terminated UTF-8 text of a narrow (...A) function's argument; null
// reads as empty.
inline std::wstring Utf8ArgToWide(const char* text)
{
    return text ? Utf8ToWide(text) : std::wstring();
}
// True when text is well-formed UTF-8.
PLATFORM_API bool IsValidUtf8(std::string_view text);

// The byte order mark at the start of bytes: its length (3 for UTF-8, 2 for
// UTF-16) and its code page, or 0 when there is none (codePage unchanged).
// Decoding keeps a mark as U+FEFF; callers that read files skip it first.
PLATFORM_API size_t DetectBom(std::string_view bytes, UINT& codePage);

// Code page from an encoding name as files and XML declarations spell it
// ("windows-1250", "utf-8", "ISO-8859-2", "ibm852", "UTF-16"...), 0 when unknown;
// and the preferred name of a code page (empty when unknown).
PLATFORM_API UINT CodePageFromName(std::wstring_view name);
PLATFORM_API const wchar_t* CodePageName(UINT codePage);

} // namespace tqx

// The ATL conversion classes. The converted text lives as long as the object;
// a null source gives a null pointer. Conversion replaces what cannot be
// converted, as the Windows functions do.
class PLATFORM_API CW2A {
public:
    explicit CW2A(LPCWSTR text, UINT codePage = CP_ACP);
    CW2A(const CW2A&) = delete;
    CW2A& operator=(const CW2A&) = delete;
    operator LPSTR() const { return m_null ? nullptr : const_cast<LPSTR>(m_buf.c_str()); }
    LPCSTR c_str() const { return m_null ? nullptr : m_buf.c_str(); }

private:
    std::string m_buf;
    bool m_null = false;
};

class PLATFORM_API CA2W {
public:
    explicit CA2W(LPCSTR text, UINT codePage = CP_ACP);
    CA2W(const CA2W&) = delete;
    CA2W& operator=(const CA2W&) = delete;
    operator LPWSTR() const { return m_null ? nullptr : const_cast<LPWSTR>(m_buf.c_str()); }
    LPCWSTR c_str() const { return m_null ? nullptr : m_buf.c_str(); }

private:
    std::wstring m_buf;
    bool m_null = false;
};

// Same-width "conversions" only pass the text through.
class CW2W {
public:
    explicit CW2W(LPCWSTR text, UINT = CP_ACP) : m_p(text) {}
    operator LPWSTR() const { return const_cast<LPWSTR>(m_p); }

private:
    LPCWSTR m_p;
};

class CA2A {
public:
    explicit CA2A(LPCSTR text, UINT = CP_ACP) : m_p(text) {}
    operator LPSTR() const { return const_cast<LPSTR>(m_p); }

private:
    LPCSTR m_p;
};

// TCHAR is wchar_t on this system.
typedef CW2A CT2A;
typedef CW2A CT2CA;
typedef CW2A CW2CA;
typedef CA2W CA2T;
typedef CA2W CA2CT;
typedef CA2W CA2CW;
typedef CW2W CT2W;
typedef CW2W CT2CW;
typedef CW2W CW2T;
typedef CW2W CW2CT;
typedef CW2W CT2OLE;
typedef CW2W COLE2T;
typedef CW2W CT2COLE;
typedef CW2W COLE2CT;
typedef CA2W CA2OLE;
typedef CA2W CA2COLE;
typedef CW2A COLE2A;
