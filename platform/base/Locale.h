// The process locale and the locale information calls (GetLocaleInfo and the
// number, currency, date and time formatters).
//
// The system runs with Polish defaults: LOCALE_USER_DEFAULT, LOCALE_SYSTEM_DEFAULT
// and the neutral identifiers resolve to 0x0415 unless the process (or a test)
// chooses another default with tqx::SetDefaultLocale. The tables hold the
// values a stock Windows installation gives for Polish (decimal comma, no-break
// space between digit groups, "dd.MM.yyyy", 24-hour time, "zł" after the
// amount), US English, German, Spanish and the invariant locale; any other
// locale passed in reads as the process default. Narrow variants return
// UTF-8 and count bytes.
#pragma once

#include <string>

#include "platform/base/OleTypes.h"
#include "platform/base/Time.h"
#include "platform/base/WinTypes.h"

typedef DWORD LCTYPE;

#define LOCALE_NOUSEROVERRIDE 0x80000000u
#define LOCALE_USE_CP_ACP 0x40000000u
#define LOCALE_RETURN_NUMBER 0x20000000u

#define LOCALE_ILANGUAGE 0x0001
#define LOCALE_SLANGUAGE 0x0002
#define LOCALE_SABBREVLANGNAME 0x0003
#define LOCALE_SNATIVELANGNAME 0x0004
#define LOCALE_ICOUNTRY 0x0005
#define LOCALE_SCOUNTRY 0x0006
#define LOCALE_SABBREVCTRYNAME 0x0007
#define LOCALE_SNATIVECTRYNAME 0x0008
#define LOCALE_IDEFAULTLANGUAGE 0x0009
#define LOCALE_IDEFAULTCOUNTRY 0x000A
#define LOCALE_IDEFAULTCODEPAGE 0x000B
#define LOCALE_SLIST 0x000C
#define LOCALE_IMEASURE 0x000D
#define LOCALE_SDECIMAL 0x000E
#define LOCALE_STHOUSAND 0x000F
#define LOCALE_SGROUPING 0x0010
#define LOCALE_IDIGITS 0x0011
#define LOCALE_ILZERO 0x0012
#define LOCALE_SNATIVEDIGITS 0x0013
#define LOCALE_SCURRENCY 0x0014
#define LOCALE_SINTLSYMBOL 0x0015
#define LOCALE_SMONDECIMALSEP 0x0016
#define LOCALE_SMONTHOUSANDSEP 0x0017
#define LOCALE_SMONGROUPING 0x0018
#define LOCALE_ICURRDIGITS 0x0019
#define LOCALE_IINTLCURRDIGITS 0x001A
#define LOCALE_ICURRENCY 0x001B
#define LOCALE_INEGCURR 0x001C
#define LOCALE_SDATE 0x001D
#define LOCALE_STIME 0x001E
#define LOCALE_SSHORTDATE 0x001F
#define LOCALE_SLONGDATE 0x0020
#define LOCALE_IDATE 0x0021
#define LOCALE_ILDATE 0x0022
#define LOCALE_ITIME 0x0023
#define LOCALE_ICENTURY 0x0024
#define LOCALE_ITLZERO 0x0025
#define LOCALE_IDAYLZERO 0x0026
#define LOCALE_IMONLZERO 0x0027
#define LOCALE_S1159 0x0028
#define LOCALE_S2359 0x0029
#define LOCALE_SDAYNAME1 0x002A
#define LOCALE_SDAYNAME2 0x002B
#define LOCALE_SDAYNAME3 0x002C
#define LOCALE_SDAYNAME4 0x002D
#define LOCALE_SDAYNAME5 0x002E
#define LOCALE_SDAYNAME6 0x002F
#define LOCALE_SDAYNAME7 0x0030
#define LOCALE_SABBREVDAYNAME1 0x0031
#define LOCALE_SABBREVDAYNAME2 0x0032
#define LOCALE_SABBREVDAYNAME3 0x0033
#define LOCALE_SABBREVDAYNAME4 0x0034
#define LOCALE_SABBREVDAYNAME5 0x0035
#define LOCALE_SABBREVDAYNAME6 0x0036
#define LOCALE_SABBREVDAYNAME7 0x0037
#define LOCALE_SMONTHNAME1 0x0038
#define LOCALE_SMONTHNAME2 0x0039
#define LOCALE_SMONTHNAME3 0x003A
#define LOCALE_SMONTHNAME4 0x003B
#define LOCALE_SMONTHNAME5 0x003C
#define LOCALE_SMONTHNAME6 0x003D
#define LOCALE_SMONTHNAME7 0x003E
#define LOCALE_SMONTHNAME8 0x003F
#define LOCALE_SMONTHNAME9 0x0040
#define LOCALE_SMONTHNAME10 0x0041
#define LOCALE_SMONTHNAME11 0x0042
#define LOCALE_SMONTHNAME12 0x0043
#define LOCALE_SMONTHNAME13 0x100E
#define LOCALE_SABBREVMONTHNAME1 0x0044
#define LOCALE_SABBREVMONTHNAME2 0x0045
#define LOCALE_SABBREVMONTHNAME3 0x0046
#define LOCALE_SABBREVMONTHNAME4 0x0047
#define LOCALE_SABBREVMONTHNAME5 0x0048
#define LOCALE_SABBREVMONTHNAME6 0x0049
#define LOCALE_SABBREVMONTHNAME7 0x004A
#define LOCALE_SABBREVMONTHNAME8 0x004B
#define LOCALE_SABBREVMONTHNAME9 0x004C
#define LOCALE_SABBREVMONTHNAME10 0x004D
#define LOCALE_SABBREVMONTHNAME11 0x004E
#define LOCALE_SABBREVMONTHNAME12 0x004F
#define LOCALE_SABBREVMONTHNAME13 0x100F
#define LOCALE_SPOSITIVESIGN 0x0050
#define LOCALE_SNEGATIVESIGN 0x0051
#define LOCALE_IPOSSIGNPOSN 0x0052
#define LOCALE_INEGSIGNPOSN 0x0053
#define LOCALE_IPOSSYMPRECEDES 0x0054
#define LOCALE_IPOSSEPBYSPACE 0x0055
#define LOCALE_INEGSYMPRECEDES 0x0056
#define LOCALE_INEGSEPBYSPACE 0x0057
#define LOCALE_SISO639LANGNAME 0x0059
#define LOCALE_SISO3166CTRYNAME 0x005A
#define LOCALE_SNAME 0x005C
#define LOCALE_SENGLANGUAGE 0x1001
#define LOCALE_SENGCOUNTRY 0x1002
#define LOCALE_STIMEFORMAT 0x1003
#define LOCALE_IDEFAULTANSICODEPAGE 0x1004
#define LOCALE_ITIMEMARKPOSN 0x1005
#define LOCALE_SYEARMONTH 0x1006
#define LOCALE_SENGCURRNAME 0x1007
#define LOCALE_SNATIVECURRNAME 0x1008
#define LOCALE_ICALENDARTYPE 0x1009
#define LOCALE_IFIRSTDAYOFWEEK 0x100C
#define LOCALE_IFIRSTWEEKOFYEAR 0x100D
#define LOCALE_INEGNUMBER 0x1010
#define LOCALE_IDEFAULTMACCODEPAGE 0x1011
#define LOCALE_SSORTNAME 0x1013
#define LOCALE_SSHORTTIME 0x0079

// GetDateFormat / GetTimeFormat flags.
#define DATE_SHORTDATE 0x00000001u
#define DATE_LONGDATE 0x00000002u
#define DATE_USE_ALT_CALENDAR 0x00000004u
#define DATE_YEARMONTH 0x00000008u
#define TIME_NOMINUTESORSECONDS 0x00000001u
#define TIME_NOSECONDS 0x00000002u
#define TIME_NOTIMEMARKER 0x00000004u
#define TIME_FORCE24HOURFORMAT 0x00000008u

// Explicit number and currency formats for GetNumberFormat / GetCurrencyFormat.
struct NUMBERFMTW {
    UINT NumDigits;
    UINT LeadingZero;
    UINT Grouping;  // 3 = groups of three; 32 = 3;2 (Indic); 0 = none
    LPWSTR lpDecimalSep;
    LPWSTR lpThousandSep;
    UINT NegativeOrder;  // 0 "(1,1)", 1 "-1,1", 2 "- 1,1", 3 "1,1-", 4 "1,1 -"
};
struct CURRENCYFMTW {
    UINT NumDigits;
    UINT LeadingZero;
    UINT Grouping;
    LPWSTR lpDecimalSep;
    LPWSTR lpThousandSep;
    UINT NegativeOrder;  // LOCALE_INEGCURR values 0..15
    UINT PositiveOrder;  // LOCALE_ICURRENCY values 0..3
    LPWSTR lpCurrencySymbol;
};

PLATFORM_API LCID GetUserDefaultLCID();
PLATFORM_API LCID GetSystemDefaultLCID();
PLATFORM_API LANGID GetUserDefaultLangID();
PLATFORM_API LANGID GetSystemDefaultLangID();
PLATFORM_API LANGID GetUserDefaultUILanguage();
PLATFORM_API LCID GetThreadLocale();
PLATFORM_API BOOL SetThreadLocale(LCID lcid);
PLATFORM_API BOOL IsValidLocale(LCID lcid, DWORD flags);

// Returns the characters written including the terminating null (or, with
// cchData 0, the size needed); 0 with ERROR_INVALID_PARAMETER for an unknown
// locale or item, ERROR_INSUFFICIENT_BUFFER when the buffer is short. With
// LOCALE_RETURN_NUMBER a numeric item is written as one DWORD (cchData counts
// wide characters; a DWORD fills one, so sizeof(DWORD)/sizeof(WCHAR) works).
PLATFORM_API int GetLocaleInfoW(LCID lcid, LCTYPE type, LPWSTR data, int cchData);
PLATFORM_API int GetLocaleInfoA(LCID lcid, LCTYPE type, LPSTR data, int cchData);

// value: an optional '-', digits, an optional '.' and digits (the invariant
// form); anything else fails with ERROR_INVALID_PARAMETER. The result is
// rounded half away from zero to the number of digits of the format.
PLATFORM_API int GetNumberFormatW(LCID lcid, DWORD flags, LPCWSTR value, const NUMBERFMTW* format,
                                  LPWSTR out, int cchOut);
PLATFORM_API int GetCurrencyFormatW(LCID lcid, DWORD flags, LPCWSTR value, const CURRENCYFMTW* format,
                                    LPWSTR out, int cchOut);
// st null = the current local time. format null = the locale's own pattern.
PLATFORM_API int GetDateFormatW(LCID lcid, DWORD flags, const SYSTEMTIME* st, LPCWSTR format, LPWSTR out,
                                int cchOut);
PLATFORM_API int GetTimeFormatW(LCID lcid, DWORD flags, const SYSTEMTIME* st, LPCWSTR format, LPWSTR out,
                                int cchOut);

namespace tqx {

// Everything the conversions and formatters need to know about one locale.
struct LocaleData {
    LCID lcid;
    const wchar_t* name;         // "pl-PL"
    const wchar_t* language;     // LOCALE_SLANGUAGE
    const wchar_t* nativeLanguage;
    const wchar_t* englishLanguage;
    const wchar_t* abbrevLanguage;  // "PLK"
    const wchar_t* country;
    const wchar_t* nativeCountry;
    const wchar_t* englishCountry;
    const wchar_t* abbrevCountry;  // "POL"
    const wchar_t* iso639;
    const wchar_t* iso3166;
    int countryCode;
    int ansiCodePage;
    int oemCodePage;
    int macCodePage;
    const wchar_t* list;
    int measure;  // 0 metric, 1 US
    // Numbers.
    const wchar_t* decimal;
    const wchar_t* thousand;
    const wchar_t* grouping;  // "3;0"
    int digits;
    int leadingZero;
    int negNumber;  // LOCALE_INEGNUMBER
    const wchar_t* positiveSign;
    const wchar_t* negativeSign;
    // Money.
    const wchar_t* currency;
    const wchar_t* intlSymbol;
    const wchar_t* englishCurrencyName;
    const wchar_t* nativeCurrencyName;
    const wchar_t* monDecimal;
    const wchar_t* monThousand;
    const wchar_t* monGrouping;
    int currDigits;
    int posCurr;  // LOCALE_ICURRENCY
    int negCurr;  // LOCALE_INEGCURR
    // Dates and times.
    const wchar_t* dateSep;
    const wchar_t* timeSep;
    const wchar_t* shortDate;
    const wchar_t* longDate;
    const wchar_t* timeFormat;
    const wchar_t* shortTime;
    const wchar_t* yearMonth;
    int dateOrder;  // LOCALE_IDATE: 0 M-D-Y, 1 D-M-Y, 2 Y-M-D
    int firstDayOfWeek;  // 0 Monday .. 6 Sunday
    int firstWeekOfYear;
    const wchar_t* am;
    const wchar_t* pm;
    const wchar_t* monthNames[12];
    const wchar_t* genitiveMonthNames[12];  // "grudnia" in "17 grudnia 2026"
    const wchar_t* abbrevMonthNames[12];
    const wchar_t* dayNames[7];  // Monday first, as LOCALE_SDAYNAME1..7
    const wchar_t* abbrevDayNames[7];
};

// The locale data for an identifier: the defaults (0, 0x400, 0x800, the
// neutral language ids) resolve to the process default; a language without
// a sub-language takes its main country. Null for a locale we do not know.
PLATFORM_API const LocaleData* FindLocaleData(LCID lcid);
// As FindLocaleData, falling back to the process default for unknown ids.
PLATFORM_API const LocaleData& LocaleDataOrDefault(LCID lcid);
// The concrete identifier (0x0415, ...) an identifier resolves to; 0 if unknown.
PLATFORM_API LCID ResolveLocale(LCID lcid);

// The words of VARIANT_LOCALBOOL / VAR_LOCALBOOL for a locale: those of its
// language for Polish, English, German, French, Spanish and Italian (the
// defaults resolve to the process default, Polish), "True"/"False" for any
// other. Only the booleans carry words for French and Italian; their numbers
// and dates read as the process default's.
struct BoolNames {
    const wchar_t* trueName;
    const wchar_t* falseName;
};
PLATFORM_API BoolNames BoolNamesOf(LCID lcid);

// The process's user and system default locale (Polish unless changed).
// Returns false for a locale we have no data for.
PLATFORM_API bool SetDefaultLocale(LCID lcid);

// Formats a locale picture ("dd.MM.yyyy", "d MMMM yyyy", "HH:mm:ss") for the
// given parts; text in single quotes is copied literally.
PLATFORM_API std::wstring FormatDatePicture(const LocaleData& loc, const wchar_t* picture, const SYSTEMTIME& st);
PLATFORM_API std::wstring FormatTimePicture(const LocaleData& loc, const wchar_t* picture, const SYSTEMTIME& st,
                                            DWORD flags);

// Groups the digits of an integer text with a grouping such as "3;0" / "3;2;0".
PLATFORM_API std::wstring GroupDigits(const std::wstring& digits, const wchar_t* grouping, const wchar_t* sep);

}  // namespace tqx
