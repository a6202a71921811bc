// The value forms of EDI++ and eBIS fields: integers, money with four
// decimals after a point, 14-digit date-times, and the cut of a text to a
// number of characters. One set of conversions serves the writers, the record
// readers and the import of the communication library.
#pragma once

#include "communication/KomunikacjaApi.h"
#include "platform/base/CString.h"
#include "platform/base/OleCurrency.h"
#include "platform/base/OleDateTime.h"
#include "platform/base/WinTypes.h"

// The leading decimal number of the text (optional sign, then digits); 0
// when there is none. A number beyond the 32-bit range is clamped to it.
KOMUNIKACJA_API LONG TextToInteger(const CStringA& text);

// Reads a decimal number with "." as the decimal separator (at most four
// significant decimals, optional sign, nothing else) into the currency. The value is
// marked not valid first and becomes valid only when the whole text was such
// a number within the currency's range.
KOMUNIKACJA_API void TextToMoney(const CStringA& text, COleCurrency& out);

// "0.0000" for a value that is not valid; otherwise the value with a minus
// sign when negative, at least one digit before the point and exactly four
// after it, no other separators.
KOMUNIKACJA_API CStringA MoneyToText(const COleCurrency& value);

// Reads "YYYYMMDDhhmmss" (exactly 14 characters) into the date-time, marked
// not valid first and left so when the text is no such valid moment.
KOMUNIKACJA_API void TextToDateTime(const CStringA& text, COleDateTime& out);

// The moment as "YYYYMMDDhhmmss"; empty for a date that is not valid.
KOMUNIKACJA_API CStringA DateTimeToText(const COleDateTime& value);

// The first count characters (not bytes) of a UTF-8 text.
KOMUNIKACJA_API CStringA EdiCut(const CStringA& text, int count);

// The text without blanks around it, cut to max characters when max > 0.
KOMUNIKACJA_API CStringA EdiTrimCut(const CStringA& text, int max);
