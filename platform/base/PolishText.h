// Polish case mapping and alphabetical order, for CString and the Windows
// text functions (CompareStringW, lstrcmpW/lstrcmpiW, CharUpperW...,
// LCMapStringW). The system runs with Polish defaults, so every locale passed
// to these functions sorts and maps as Polish: a ą b c ć d e ę ... l ł ... n ń
// o ó ... s ś ... z ź ż, lower case before upper case for otherwise equal text.
//
// Case mapping is one code point to one code point (no ß -> SS growth), so a
// mapped string keeps its length.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/OleTypes.h"
#include "platform/base/WinTypes.h"

namespace tqx {

PLATFORM_API wchar_t ToUpperChar(wchar_t ch);
PLATFORM_API wchar_t ToLowerChar(wchar_t ch);
PLATFORM_API void ToUpperInPlace(wchar_t* text, size_t length);
PLATFORM_API void ToLowerInPlace(wchar_t* text, size_t length);
// UTF-8 text; invalid bytes are kept as they are.
PLATFORM_API void ToUpperInPlace(std::string& utf8);
PLATFORM_API void ToLowerInPlace(std::string& utf8);
PLATFORM_API bool IsAlphaChar(wchar_t ch);
PLATFORM_API bool IsSpaceChar(wchar_t ch);

// Ordinal comparison after folding both sides to lower case (as _wcsicmp).
// Returns -1, 0 or 1.
PLATFORM_API int CompareNoCase(std::wstring_view a, std::wstring_view b);
PLATFORM_API int CompareNoCase(std::string_view a, std::string_view b);

// Polish alphabetical comparison; returns -1, 0 or 1.
PLATFORM_API int Collate(std::wstring_view a, std::wstring_view b, bool ignoreCase = false);
PLATFORM_API int Collate(std::string_view a, std::string_view b, bool ignoreCase = false);
// The bytes whose ordinal (memcmp) order is Collate's order: computed once per
// value, they make sorting many values cheap. Keys compare equal exactly
// when Collate gives 0.
PLATFORM_API std::string CollationKey(std::wstring_view s, bool ignoreCase = false);

} // namespace tqx

#ifndef NORM_IGNORECASE
#define NORM_IGNORECASE 0x00000001
#endif
#ifndef NORM_IGNORENONSPACE
#define NORM_IGNORENONSPACE 0x00000002
#endif
#ifndef NORM_IGNORESYMBOLS
#define NORM_IGNORESYMBOLS 0x00000004
#endif
#ifndef NORM_IGNOREKANATYPE
#define NORM_IGNOREKANATYPE 0x00010000
#endif
#ifndef NORM_IGNOREWIDTH
#define NORM_IGNOREWIDTH 0x00020000
#endif
#ifndef LINGUISTIC_IGNORECASE
#define LINGUISTIC_IGNORECASE 0x00000010
#endif
#ifndef LINGUISTIC_IGNOREDIACRITIC
#define LINGUISTIC_IGNOREDIACRITIC 0x00000020
#endif
#ifndef SORT_STRINGSORT
#define SORT_STRINGSORT 0x00001000
#endif
#ifndef SORT_DIGITSASNUMBERS
#define SORT_DIGITSASNUMBERS 0x00000008
#endif

#ifndef CSTR_LESS_THAN
#define CSTR_LESS_THAN 1
#endif
#ifndef CSTR_EQUAL
#define CSTR_EQUAL 2
#endif
#ifndef CSTR_GREATER_THAN
#define CSTR_GREATER_THAN 3
#endif

#ifndef LCMAP_LOWERCASE
#define LCMAP_LOWERCASE 0x00000100
#endif
#ifndef LCMAP_UPPERCASE
#define LCMAP_UPPERCASE 0x00000200
#endif
#ifndef LCMAP_SORTKEY
#define LCMAP_SORTKEY 0x00000400
#endif

// Returns CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN, or 0 with
// ERROR_INVALID_PARAMETER / ERROR_INVALID_FLAGS. Lengths of -1 mean
// NUL-terminated.
PLATFORM_API int CompareStringW(LCID locale, DWORD flags, LPCWSTR string1, int count1, LPCWSTR string2, int count2);
PLATFORM_API int CompareStringA(LCID locale, DWORD flags, LPCSTR string1, int count1, LPCSTR string2, int count2);
// Alphabetical comparison (<0, 0, >0); null sorts before any text.
PLATFORM_API int lstrcmpW(LPCWSTR string1, LPCWSTR string2);
PLATFORM_API int lstrcmpiW(LPCWSTR string1, LPCWSTR string2);
PLATFORM_API int lstrcmpA(LPCSTR string1, LPCSTR string2);
PLATFORM_API int lstrcmpiA(LPCSTR string1, LPCSTR string2);
PLATFORM_API int lstrlenW(LPCWSTR text);
PLATFORM_API int lstrlenA(LPCSTR text);
// A pointer whose upper bits are zero is one character, as on Windows.
PLATFORM_API LPWSTR CharUpperW(LPWSTR text);
PLATFORM_API LPWSTR CharLowerW(LPWSTR text);
PLATFORM_API DWORD CharUpperBuffW(LPWSTR text, DWORD length);
PLATFORM_API DWORD CharLowerBuffW(LPWSTR text, DWORD length);
PLATFORM_API BOOL IsCharAlphaW(WCHAR ch);
PLATFORM_API BOOL IsCharAlphaNumericW(WCHAR ch);
PLATFORM_API BOOL IsCharUpperW(WCHAR ch);
PLATFORM_API BOOL IsCharLowerW(WCHAR ch);
// LCMAP_UPPERCASE / LCMAP_LOWERCASE. With destLength 0 returns the length
// needed (including the NUL when srcLength is -1). LCMAP_SORTKEY (with the
// comparison flags) writes a sort key: bytes ending with a zero byte, whose
// memcmp order is CompareString's order; lengths then count bytes.
PLATFORM_API int LCMapStringW(LCID locale, DWORD flags, LPCWSTR src, int srcLength, LPWSTR dest, int destLength);

#define lstrcmp lstrcmpW
#define lstrcmpi lstrcmpiW
#define lstrlen lstrlenW
#define CompareString CompareStringW
#define CharUpper CharUpperW
#define CharLower CharLowerW
#define CharUpperBuff CharUpperBuffW
#define CharLowerBuff CharLowerBuffW
#define IsCharAlpha IsCharAlphaW
#define IsCharAlphaNumeric IsCharAlphaNumericW
#define IsCharUpper IsCharUpperW
#define IsCharLower IsCharLowerW
#define LCMapString LCMapStringW
