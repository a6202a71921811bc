// The OLE Automation rules for turning text into numbers, money, dates and
// booleans and back, under a locale. VarR8FromStr, VarCyFromStr,
// VarDateFromStr, VarBoolFromStr and the VarBstrFrom* family are built on
// these, and so are COleDateTime::ParseDateTime/Format and
// COleCurrency::ParseCurrency/Format, so that all of them accept and write
// exactly the same text.
//
// Under the Polish default locale: the decimal sign is a comma (a full stop is
// not a number character); digit groups may be separated by a space or a
// no-break space; dates are read day-month-year ("17.12.2026", "17-12-2026",
// "17 grudnia 2026") or year-month-day when that is the order that makes a
// date ("2026-12-17"); times are 24-hour ("13:45", "13:45:30"). Text is
// written with the locale's short date "dd.MM.yyyy" and time "HH:mm:ss".
// Another locale passed in brings its own separators, order and names (in
// US English a full stop separates the parts of a time: "1.30" is 01:30).
//
// Also here: the day-count arithmetic of DATE (days since 1899-12-30; a
// negative date's fraction still counts forward from its midnight, so -1.25
// is 1899-12-29 06:00) and the rounding of doubles to currency.
#pragma once

#include <string>

#include "platform/base/OleTypes.h"
#include "platform/base/WinError.h"
#include "platform/base/WinTypes.h"

// VariantChangeType(Ex) flags.
#ifndef VARIANT_NOVALUEPROP
#define VARIANT_NOVALUEPROP 0x01
#endif
#ifndef VARIANT_ALPHABOOL
#define VARIANT_ALPHABOOL 0x02
#endif
#ifndef VARIANT_NOUSEROVERRIDE
#define VARIANT_NOUSEROVERRIDE 0x04
#endif
#ifndef VARIANT_LOCALBOOL
#define VARIANT_LOCALBOOL 0x10
#endif

// Var*From* flags.
#ifndef VAR_TIMEVALUEONLY
#define VAR_TIMEVALUEONLY 0x00000001
#endif
#ifndef VAR_DATEVALUEONLY
#define VAR_DATEVALUEONLY 0x00000002
#endif
#ifndef VAR_VALIDDATE
#define VAR_VALIDDATE 0x00000004
#endif
#ifndef VAR_LOCALBOOL
#define VAR_LOCALBOOL 0x00000010
#endif
#ifndef VAR_FOURDIGITYEARS
#define VAR_FOURDIGITYEARS 0x00000040
#endif
#ifndef LOCALE_NOUSEROVERRIDE
#define LOCALE_NOUSEROVERRIDE 0x80000000u
#endif
#ifndef LOCALE_USE_NLS
#define LOCALE_USE_NLS 0x10000000u
#endif

// Text -> value. A null or empty text, or text that is not a value of the
// kind, gives DISP_E_TYPEMISMATCH; a value out of the type's range gives
// DISP_E_OVERFLOW; a null out pointer E_INVALIDARG. *out is written only on
// success. Leading and trailing blanks are ignored. An unknown locale reads
// as the process default.
//
// Numbers: an optional sign (in front, at the end, or parentheses), digits
// with optional group separators, the locale's decimal sign, an exponent
// ("1,5E3"), the locale's currency symbol before or after, "&H1F" (hex) and
// "&O17" (octal).
PLATFORM_API HRESULT OleTextToDouble(const wchar_t* s, LCID lcid, ULONG flags, double* out);
PLATFORM_API HRESULT OleTextToFloat(const wchar_t* s, LCID lcid, ULONG flags, float* out);
// Money: the number rules above, rounded to four decimal places with ties
// to even (as VarCyFromStr and VarCyFromR8 do).
PLATFORM_API HRESULT OleTextToCurrency(const wchar_t* s, LCID lcid, ULONG flags, CY* out);
// Whole numbers (VarI4FromStr and kin): rounded with ties to even, then
// range-checked against [minValue, maxValue].
PLATFORM_API HRESULT OleTextToInt64(const wchar_t* s, LCID lcid, ULONG flags, int64_t minValue, int64_t maxValue,
                                    int64_t* out);
// Dates, by the rules of VarDateFromStr (OleText.cpp, ParseDate): flags
// VAR_DATEVALUEONLY (drop the time) / VAR_TIMEVALUEONLY (drop the date). A
// date without a year takes the current year; a two-digit year means
// 1930..2029. Out of 100-01-01..9999-12-31, an impossible day or a form the
// rules do not know gives DISP_E_TYPEMISMATCH.
PLATFORM_API HRESULT OleTextToDate(const wchar_t* s, LCID lcid, ULONG flags, DATE* out);
// Booleans: "True"/"False" (any case), "#TRUE#"/"#FALSE#" (exactly so), with
// VAR_LOCALBOOL also the words of the given locale (tqx::BoolNamesOf, any
// case), or a number (non-zero is true).
PLATFORM_API HRESULT OleTextToBool(const wchar_t* s, LCID lcid, ULONG flags, VARIANT_BOOL* out);

// Value -> text.
// 15 significant digits (7 for float), the locale's decimal sign, no digit
// groups, an exponent when the value needs one ("1E+16", "1,5E-07").
PLATFORM_API HRESULT OleDoubleToText(double v, LCID lcid, ULONG flags, std::wstring& out);
PLATFORM_API HRESULT OleFloatToText(float v, LCID lcid, ULONG flags, std::wstring& out);
// Up to four decimals without trailing zeros, the locale's decimal sign, no
// digit groups: "1234,5", "-0,0001", "0".
PLATFORM_API HRESULT OleCurrencyToText(CY v, LCID lcid, ULONG flags, std::wstring& out);
// The date alone when the time is midnight, the time alone when the date is
// day 0, both otherwise; VAR_DATEVALUEONLY / VAR_TIMEVALUEONLY force one
// part, LOCALE_USE_NLS (VariantChangeType's VARIANT_USE_NLS) writes both
// ("1/2/1970 12:00:00 AM"). A date out of range gives E_INVALIDARG.
PLATFORM_API HRESULT OleDateToText(DATE v, LCID lcid, ULONG flags, std::wstring& out);
// VARIANT_LOCALBOOL the words of the given locale ("Prawda"/"Fałsz" under the
// Polish default; it wins over VARIANT_ALPHABOOL); VARIANT_ALPHABOOL
// "True"/"False"; otherwise the number the boolean holds ("-1", "0").
PLATFORM_API HRESULT OleBoolToText(VARIANT_BOOL v, LCID lcid, ULONG flags, std::wstring& out);

namespace tqx {

// The first and the last moment an OLE date can hold.
constexpr DATE kMinOleDate = -657434.0;           // 100-01-01 00:00
constexpr DATE kMaxOleDate = 2958465.999988426;  // 9999-12-31 23:59:59

struct OleDateParts {
    int year;
    int month;      // 1..12
    int day;        // 1..31
    int hour;
    int minute;
    int second;
    int dayOfWeek;  // 1 = Sunday .. 7 = Saturday
    int dayOfYear;  // 1..366
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
PLATFORM_API int64_t DaysFromCivil(int64_t year, int month, int day);
PLATFORM_API void CivilFromDays(int64_t days, int& year, int& month, int& day);

PLATFORM_API bool IsLeapYear(int year);
PLATFORM_API int DaysInMonth(int year, int month);
// Strict: every part in range (year 100..9999, a day the month has, hour
// 0..23, minute and second 0..59); false otherwise and *out untouched.
PLATFORM_API bool OleDateFromParts(int year, int month, int day, int hour, int minute, int second, DATE* out);
// The parts of a date, the time rounded to the nearest second; false for a
// date outside the range or not a number.
PLATFORM_API bool OleDateToParts(DATE date, OleDateParts* out);
PLATFORM_API bool IsValidOleDate(DATE date);
// The linear value of a date (negative dates mirrored so that the time of
// day runs forward) and back; arithmetic on dates is done on this value.
PLATFORM_API double OleDateToLinear(DATE date);
PLATFORM_API DATE OleDateFromLinear(double linear);

// strftime-style formatting of date parts, as COleDateTime::Format and
// CTime::Format do it: %a %A %b %B %c %d %H %I %j %m %M %p %S %U %w %W %x %X
// %y %Y %z %Z %% with the '#' flag of the Windows run-time (%#d: no leading
// zero; %#x, %#c: the long date), plus %e %F %T %D %R %h %C %u %n %t. Names
// and the %c/%x/%X texts come from the locale (Polish by default: "%A" gives
// "czwartek", "%B" "grudzień"). An unknown conversion is copied as it stands.
PLATFORM_API std::wstring FormatDateParts(const wchar_t* format, const OleDateParts& parts, LCID lcid);

// Double -> currency, ties to even at the fourth decimal (VarCyFromR8);
// DISP_E_OVERFLOW outside the currency range or for NaN.
PLATFORM_API HRESULT OleCurrencyFromDouble(double v, CY* out);
inline double OleCurrencyToDouble(CY v)
{
    return static_cast<double>(v.int64) / 10000.0;
}

}  // namespace tqx
