// Text <-> value conversions of OLE Automation under a locale, and the day
// arithmetic of OLE dates. Numbers are read into a decimal digit string with
// a power of ten first, so money is rounded from the exact decimal text and
// never through a double.
#include "platform/base/OleText.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Locale.h"

namespace tqx {
namespace {

// ---------------------------------------------------------------------------
// Characters

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f' || c == 0x00A0 ||
           c == 0x202F || c == 0x2007 || c == 0x3000;
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Lower case for the letters of the locales we know (ASCII, Latin-1 and the
// Polish letters of Latin Extended-A).
wchar_t Fold(wchar_t c)
{
    if (c >= L'A' && c <= L'Z')
        return static_cast<wchar_t>(c + 32);
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<wchar_t>(c + 32);
    if (c >= 0x100 && c <= 0x17F) {
        // Pairs upper/lower alternate; a few ranges are shifted by one.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return (c % 2 == 1) ? static_cast<wchar_t>(c + 1) : c;
        return (c % 2 == 0) ? static_cast<wchar_t>(c + 1) : c;
    }
    return c;
}

bool IsLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool EqualNoCase(const std::wstring& a, const wchar_t* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return i == a.size() && b[i] == 0;
}

// Matches `word` at p, case-insensitively; returns its length or 0.
size_t MatchAt(const wchar_t* p, const wchar_t* word)
{
    if (!word || !*word)
        return 0;
    size_t i = 0;
    for (; word[i]; ++i)
        if (!p[i] || Fold(p[i]) != Fold(word[i]))
            return 0;
    return i;
}

const wchar_t* SkipBlanks(const wchar_t* p)
{
    while (*p && IsBlank(*p))
        ++p;
    return p;
}

// ---------------------------------------------------------------------------
// Numbers

struct ParsedNumber {
    bool negative = false;
    std::string digits;  // significant digits, no leading zeros; empty = zero
    int exp10 = 0;       // value = digits * 10^exp10
};

bool IsGroupSeparator(const LocaleData& loc, const wchar_t* p, size_t& len)
{
    const wchar_t* sep = loc.thousand;
    const bool spaceLike = sep[0] == L' ' || sep[0] == 0x00A0 || sep[0] == 0x202F;
    if (spaceLike) {
        if (*p == L' ' || *p == 0x00A0 || *p == 0x202F) {
            len = 1;
            return true;
        }
        return false;
    }
    if (std::wcscmp(sep, loc.decimal) == 0)
        return false;
    len = MatchAt(p, sep);
    return len > 0;
}

bool ParseNumber(const wchar_t* s, const LocaleData& loc, ParsedNumber& out)
{
    if (!s)
        return false;
    const wchar_t* p = SkipBlanks(s);
    bool sign = false, negative = false, paren = false, symbol = false;
    // Leading sign, parenthesis and currency symbol, in any order.
    for (;;) {
        size_t n;
        if (!sign && (*p == L'-' || *p == L'+')) {
            sign = true;
            negative = *p == L'-';
            p = SkipBlanks(p + 1);
        } else if (!paren && !sign && *p == L'(') {
            paren = true;
            p = SkipBlanks(p + 1);
        } else if (!symbol && (n = MatchAt(p, loc.currency)) > 0) {
            symbol = true;
            p = SkipBlanks(p + n);
        } else {
            break;
        }
    }
    std::string digits;
    int exp10 = 0;
    if (*p == L'&' && (p[1] == L'H' || p[1] == L'h' || p[1] == L'O' || p[1] == L'o')) {
        // Hexadecimal and octal whole numbers.
        const int base = (p[1] == L'H' || p[1] == L'h') ? 16 : 8;
        p += 2;
        unsigned long long v = 0;
        int count = 0;
        for (;; ++p) {
            int d;
            if (IsDigit(*p))
                d = *p - L'0';
            else if (base == 16 && *p >= L'a' && *p <= L'f')
                d = *p - L'a' + 10;
            else if (base == 16 && *p >= L'A' && *p <= L'F')
                d = *p - L'A' + 10;
            else
                break;
            if (d >= base)
                return false;
            if (v > (~0ULL) / base)
                return false;
            v = v * base + d;
            ++count;
        }
        if (count == 0)
            return false;
        digits = std::to_string(v);
    } else {
        bool any = false;
        // Whole part with group separators between digits.
        while (true) {
            if (IsDigit(*p)) {
                digits.push_back(static_cast<char>(*p));
                any = true;
                ++p;
                continue;
            }
            size_t n = 0;
            if (any && IsGroupSeparator(loc, p, n) && IsDigit(p[n])) {
                p += n;
                continue;
            }
            break;
        }
        size_t n = MatchAt(p, loc.decimal);
        if (n > 0) {
            p += n;
            while (IsDigit(*p)) {
                digits.push_back(static_cast<char>(*p));
                --exp10;
                any = true;
                ++p;
            }
        }
        if (!any)
            return false;
        if (*p == L'e' || *p == L'E') {
            const wchar_t* q = p + 1;
            bool eneg = false;
            if (*q == L'+' || *q == L'-') {
                eneg = *q == L'-';
                ++q;
            }
            if (!IsDigit(*q))
                return false;
            long e = 0;
            while (IsDigit(*q)) {
                if (e < 100000)
                    e = e * 10 + (*q - L'0');
                ++q;
            }
            exp10 += static_cast<int>(eneg ? -e : e);
            p = q;
        }
    }
    // Trailing currency symbol, sign and parenthesis.
    p = SkipBlanks(p);
    for (;;) {
        size_t n;
        if (!symbol && (n = MatchAt(p, loc.currency)) > 0) {
            symbol = true;
            p = SkipBlanks(p + n);
        } else if (!sign && !paren && (*p == L'-' || *p == L'+')) {
            sign = true;
            negative = *p == L'-';
            p = SkipBlanks(p + 1);
        } else if (paren && *p == L')') {
            paren = false;
            negative = true;
            p = SkipBlanks(p + 1);
            if (*p)
                return false;
        } else {
            break;
        }
    }
    if (*p || paren)
        return false;
    size_t nz = digits.find_first_not_of('0');
    if (nz == std::string::npos) {
        digits.clear();
        exp10 = 0;
    } else {
        digits.erase(0, nz);
        // Trailing zeros move into the exponent.
        size_t last = digits.find_last_not_of('0');
        exp10 += static_cast<int>(digits.size() - 1 - last);
        digits.resize(last + 1);
    }
    out.negative = negative && !digits.empty();
    out.digits = std::move(digits);
    out.exp10 = exp10;
    return true;
}

// value * 10^scale rounded to a whole number, ties to even. False on overflow
// of the 64-bit range.
bool ToScaledInteger(const ParsedNumber& n, int scale, int64_t& out)
{
    if (n.digits.empty()) {
        out = 0;
        return true;
    }
    const int len = static_cast<int>(n.digits.size());
    const long e = static_cast<long>(n.exp10) + scale;
    if (len + e > 20)
        return false;
    __int128 v = 0;
    if (e >= 0) {
        for (char c : n.digits)
            v = v * 10 + (c - '0');
        for (long i = 0; i < e; ++i)
            v *= 10;
    } else {
        const long keep = len + e;
        for (long i = 0; i < keep; ++i)
            v = v * 10 + (n.digits[i] - '0');
        // The dropped digits decide the rounding.
        bool up = false;
        if (keep >= 0) {
            const char first = n.digits[keep];
            bool rest = false;
            for (long i = keep + 1; i < len; ++i)
                rest = rest || n.digits[i] != '0';
            if (first > '5' || (first == '5' && rest))
                up = true;
            else if (first == '5' && !rest)
                up = (v % 2) != 0;
        }
        if (up)
            ++v;
    }
    if (n.negative)
        v = -v;
    if (v > INT64_MAX || v < INT64_MIN)
        return false;
    out = static_cast<int64_t>(v);
    return true;
}

HRESULT ToDouble(const ParsedNumber& n, double* out)
{
    if (n.digits.empty()) {
        *out = 0.0;
        return S_OK;
    }
    std::string text = n.digits + "e" + std::to_string(n.exp10);
    errno = 0;
    const double v = std::strtod(text.c_str(), nullptr);
    if (std::isinf(v) || (errno == ERANGE && std::fabs(v) > 1.0))
        return DISP_E_OVERFLOW;
    *out = n.negative ? -v : v;
    return S_OK;
}

// Writes a double with `precision` significant digits the way VarBstrFromR8 does.
std::wstring RealText(double v, int precision, const LocaleData& loc)
{
    if (std::isnan(v))
        return L"NaN";
    if (std::isinf(v))
        return v < 0 ? std::wstring(loc.negativeSign) + L"INF" : L"INF";
    if (v == 0.0)
        v = 0.0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", precision, v);
    std::wstring out;
    for (const char* p = buf; *p; ++p) {
        if (*p == '.')
            out += loc.decimal;
        else if (*p == '-' && p == buf)
            out += loc.negativeSign;
        else
            out.push_back(static_cast<wchar_t>(*p));
    }
    return out;
}

// ---------------------------------------------------------------------------
// Dates

// Unix day number of 1899-12-30.
constexpr int64_t kOleEpochUnixDays = -25569;

struct DateToken {
    enum Kind { Number, Word, Separator } kind;
    std::wstring text;
    int value = 0;
    int digits = 0;
};

bool Tokenize(const wchar_t* s, std::vector<DateToken>& tokens)
{
    for (const wchar_t* p = s; *p;) {
        if (IsBlank(*p)) {
            while (*p && IsBlank(*p))
                ++p;
            if (!tokens.empty() && *p)
                tokens.push_back({DateToken::Separator, L" "});
            continue;
        }
        if (IsDigit(*p)) {
            DateToken t{DateToken::Number, {}};
            while (IsDigit(*p)) {
                if (t.digits < 9)
                    t.value = t.value * 10 + (*p - L'0');
                else
                    t.value = 1000000000;  // too long for any part
                t.text.push_back(*p);
                ++t.digits;
                ++p;
            }
            tokens.push_back(std::move(t));
            continue;
        }
        if (IsLetter(*p)) {
            DateToken t{DateToken::Word, {}};
            while (IsLetter(*p))
                t.text.push_back(Fold(*p++));
            tokens.push_back(std::move(t));
            continue;
        }
        tokens.push_back({DateToken::Separator, std::wstring(1, *p)});
        ++p;
    }
    // Blanks around another separator carry nothing.
    std::vector<DateToken> merged;
    for (DateToken& t : tokens) {
        if (t.kind == DateToken::Separator && !merged.empty() && merged.back().kind == DateToken::Separator) {
            if (merged.back().text == L" ")
                merged.back() = t;
            continue;  // "12 .2026" or ". " keep the meaningful one
        }
        merged.push_back(std::move(t));
    }
    tokens = std::move(merged);
    return true;
}

// Month number 1..12 for a month word of the locale or English; 0 if none.
int MonthOfWord(const std::wstring& w, const LocaleData& loc)
{
    static const LocaleData* const english = FindLocaleData(0x0409);  // names read in every locale
    for (const LocaleData* l : {&loc, english}) {
        if (!l)
            continue;
        for (int i = 0; i < 12; ++i)
            if (EqualNoCase(w, l->monthNames[i]) || EqualNoCase(w, l->genitiveMonthNames[i]) ||
                EqualNoCase(w, l->abbrevMonthNames[i]))
                return i + 1;
    }
    return 0;
}

bool IsDayWord(const std::wstring& w, const LocaleData& loc)
{
    static const LocaleData* const english = FindLocaleData(0x0409);  // names read in every locale
    for (const LocaleData* l : {&loc, english}) {
        if (!l)
            continue;
        for (int i = 0; i < 7; ++i) {
            if (EqualNoCase(w, l->dayNames[i]))
                return true;
            std::wstring abbrev = l->abbrevDayNames[i];
            if (!abbrev.empty() && abbrev.back() == L'.')
                abbrev.pop_back();
            if (EqualNoCase(w, abbrev.c_str()))
                return true;
        }
    }
    return false;
}

// 0 = not a marker, 1 = AM, 2 = PM.
int TimeMarker(const std::wstring& w, const LocaleData& loc)
{
    if ((*loc.am && EqualNoCase(w, loc.am)) || EqualNoCase(w, L"am") || EqualNoCase(w, L"a"))
        return 1;
    if ((*loc.pm && EqualNoCase(w, loc.pm)) || EqualNoCase(w, L"pm") || EqualNoCase(w, L"p"))
        return 2;
    return 0;
}

int FullYear(const DateToken& t)
{
    if (t.digits <= 2)
        return t.value < 30 ? 2000 + t.value : 1900 + t.value;
    return t.value;
}

bool IsYearLike(const DateToken& t)
{
    return t.digits > 2 || t.value > 31;
}

int CurrentYear()
{
    SYSTEMTIME st;
    GetLocalTime(&st);
    return st.wYear;
}

bool IsValidDay(int year, int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// The rules of VarDateFromStr. The text is a date, a time, or both, the time
// before or after the date (never inside it):
// - a time is two or three numbers joined by time separators (the colon, the
//   locale's own, and the full stop where the locale does not write dates
//   with it: "13:45", "1.5.2" in US English), or one number followed by an
//   AM/PM marker ("5 PM"); a marker right after a time of 12 hours or less
//   makes it a 12-hour time ("00:00 PM" is noon), after 13:00 or more it is
//   ignored;
// - a date is one to three numbers, and a month name, separated by blanks,
//   "/", "-", "," or the locale's date separator. Three numbers are tried in
//   the locale's order first, then year-month-day, then the remaining order,
//   and the first that makes a real date wins ("13-1-1970" in a month-first
//   locale is 13 January). Two numbers are a day and a month of the current
//   year (the locale's order first), else a month and a year ("30 2" is
//   February 1930). A number beside a month name is its day when it can be
//   one, else its year. Day names are skipped.
// A year of one or two digits is 1930..2029.
HRESULT ParseDate(const wchar_t* s, const LocaleData& loc, ULONG flags, DATE* out)
{
    std::vector<DateToken> t;
    Tokenize(s, t);
    if (t.empty())
        return DISP_E_TYPEMISMATCH;
    // A dot separates the parts of a date in the locales that write dates
    // with dots; elsewhere it separates hours, minutes and seconds.
    const bool dotInDates = std::wcscmp(loc.dateSep, L".") == 0;
    // A sign or other mark in front is no date; a full stop may close one.
    if (t.front().kind == DateToken::Separator ||
        (t.back().kind == DateToken::Separator && !(dotInDates && t.back().text == L".")))
        return DISP_E_TYPEMISMATCH;
    auto isTimeSep = [&](size_t i) {
        if (i >= t.size() || t[i].kind != DateToken::Separator)
            return false;
        const std::wstring& x = t[i].text;
        return x == L":" || x == loc.timeSep || (x == L"." && !dotInDates);
    };
    auto isDateSep = [&](const std::wstring& x) {
        return x == L" " || x == L"/" || x == L"-" || x == L"," || x == loc.dateSep;
    };
    // The token before i, blanks skipped.
    auto before = [&](size_t i) -> size_t {
        if (i == 0)
            return SIZE_MAX;
        size_t j = i - 1;
        if (t[j].kind == DateToken::Separator && t[j].text == L" ")
            return j == 0 ? SIZE_MAX : j - 1;
        return j;
    };

    std::vector<DateToken> numbers;  // the date's numbers, in order
    size_t lastNumber = SIZE_MAX;    // token of numbers.back()
    int monthWord = 0;
    int dateParts = 0;               // numbers and month names of the date
    int timeAt = -1;                 // date parts in front of the time
    size_t timeEnd = SIZE_MAX;       // the time's last token
    bool hasTime = false;
    int hour = 0, minute = 0, second = 0, marker = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const DateToken& k = t[i];
        if (k.kind == DateToken::Separator) {
            if (!isDateSep(k.text))
                return DISP_E_TYPEMISMATCH;  // a stray time separator or any other mark
            // Between two numbers the locale's decimal sign makes a number, not a date.
            if (k.text == loc.decimal && i > 0 && i + 1 < t.size() && t[i - 1].kind == DateToken::Number &&
                t[i + 1].kind == DateToken::Number)
                return DISP_E_TYPEMISMATCH;
            continue;
        }
        if (k.kind == DateToken::Word) {
            if (const int m = TimeMarker(k.text, loc)) {
                if (marker)
                    return DISP_E_TYPEMISMATCH;
                const size_t prev = before(i);
                if (hasTime) {
                    if (prev != timeEnd)
                        return DISP_E_TYPEMISMATCH;  // "1.2 3 4 am"
                } else {
                    // "5 PM": the number just before is the hour.
                    if (numbers.empty() || prev != lastNumber)
                        return DISP_E_TYPEMISMATCH;
                    hour = numbers.back().value;
                    numbers.pop_back();
                    --dateParts;
                    hasTime = true;
                    timeAt = dateParts;
                    timeEnd = i;
                }
                marker = m;
                continue;
            }
            if (const int m = MonthOfWord(k.text, loc)) {
                if (monthWord)
                    return DISP_E_TYPEMISMATCH;
                monthWord = m;
                ++dateParts;
                continue;
            }
            if (IsDayWord(k.text, loc))
                continue;
            // The ISO "T" between the date and the time.
            if (k.text == L"t" && i + 1 < t.size() && t[i + 1].kind == DateToken::Number && !hasTime)
                continue;
            return DISP_E_TYPEMISMATCH;
        }
        // A number: the start of a time when a time separator follows.
        if (isTimeSep(i + 1)) {
            int parts[3] = {k.value, 0, 0};
            int count = 1;
            size_t j = i;
            while (isTimeSep(j + 1) && j + 2 < t.size() && t[j + 2].kind == DateToken::Number) {
                if (count == 3)
                    return DISP_E_TYPEMISMATCH;  // "1.2.3.4", fractions of a second
                parts[count++] = t[j + 2].value;
                j += 2;
            }
            if (hasTime || count < 2 || isTimeSep(j + 1))
                return DISP_E_TYPEMISMATCH;
            hasTime = true;
            timeAt = dateParts;
            timeEnd = j;
            hour = parts[0];
            minute = parts[1];
            second = parts[2];
            i = j;
            continue;
        }
        numbers.push_back(k);
        lastNumber = i;
        ++dateParts;
        if (numbers.size() > 4)  // the fourth may still be an hour ("17.12.2026 1 PM")
            return DISP_E_TYPEMISMATCH;
    }
    if (numbers.size() > 3)
        return DISP_E_TYPEMISMATCH;
    if (hasTime && timeAt != 0 && timeAt != dateParts)
        return DISP_E_TYPEMISMATCH;  // a time inside the date: "1 2.3 4", "1 2 am 3"
    if (marker && hour <= 12)
        hour = (hour % 12) + (marker == 2 ? 12 : 0);
    if (hour > 23 || minute > 59 || second > 59)
        return DISP_E_TYPEMISMATCH;

    int year = 1899, month = 12, day = 30;
    const size_t n = numbers.size();
    if (monthWord) {
        month = monthWord;
        if (n == 1) {
            const int thisYear = CurrentYear();
            if (numbers[0].digits <= 2 && IsValidDay(thisYear, month, numbers[0].value)) {
                day = numbers[0].value;  // "December 17", "17 grudnia"
                year = thisYear;
            } else {
                year = FullYear(numbers[0]);  // "grudzień 2026", "Jan 35"
                day = 1;
            }
        } else if (n == 2) {
            if (IsYearLike(numbers[0]) && !IsYearLike(numbers[1])) {
                year = FullYear(numbers[0]);
                day = numbers[1].value;
            } else {
                day = numbers[0].value;
                year = FullYear(numbers[1]);
            }
        } else {
            return DISP_E_TYPEMISMATCH;
        }
    } else if (n == 3) {
        // Positions of year, month and day for each order.
        struct Order {
            int y, m, d;
        };
        static const Order kMDY{2, 0, 1}, kDMY{2, 1, 0}, kYMD{0, 1, 2};
        const Order* orders[3];
        if (loc.dateOrder == 0) {
            orders[0] = &kMDY, orders[1] = &kYMD, orders[2] = &kDMY;
        } else if (loc.dateOrder == 1) {
            orders[0] = &kDMY, orders[1] = &kYMD, orders[2] = &kMDY;
        } else {
            orders[0] = &kYMD, orders[1] = &kMDY, orders[2] = &kDMY;
        }
        bool found = false;
        for (const Order* o : orders) {
            const int y = FullYear(numbers[o->y]), m = numbers[o->m].value, d = numbers[o->d].value;
            if (y >= 100 && y <= 9999 && IsValidDay(y, m, d)) {
                year = y, month = m, day = d;
                found = true;
                break;
            }
        }
        if (!found)
            return DISP_E_TYPEMISMATCH;
    } else if (n == 2) {
        const int a = numbers[0].value, b = numbers[1].value;
        const int thisYear = CurrentYear();
        const bool monthFirst = loc.dateOrder != 1;
        const int firstMonth = monthFirst ? a : b, firstDay = monthFirst ? b : a;
        if (IsValidDay(thisYear, firstMonth, firstDay)) {
            year = thisYear, month = firstMonth, day = firstDay;
        } else if (IsValidDay(thisYear, firstDay, firstMonth)) {
            year = thisYear, month = firstDay, day = firstMonth;
        } else if (a >= 1 && a <= 12) {
            month = a, year = FullYear(numbers[1]), day = 1;  // "12.2026", "2 30"
        } else if (b >= 1 && b <= 12) {
            year = FullYear(numbers[0]), month = b, day = 1;  // "2026-12", "30 2"
        } else {
            return DISP_E_TYPEMISMATCH;
        }
    } else if (n == 1 || (n == 0 && !hasTime)) {
        return DISP_E_TYPEMISMATCH;
    }
    // n == 0 with a time: the time alone, on day 0.
    if (flags & VAR_DATEVALUEONLY)
        hour = minute = second = 0;
    if (flags & VAR_TIMEVALUEONLY) {
        year = 1899;
        month = 12;
        day = 30;
    }
    DATE result;
    if (!OleDateFromParts(year, month, day, hour, minute, second, &result))
        return DISP_E_TYPEMISMATCH;
    *out = result;
    return S_OK;
}

SYSTEMTIME SystemTimeOf(const OleDateParts& p)
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(p.year);
    st.wMonth = static_cast<WORD>(p.month);
    st.wDay = static_cast<WORD>(p.day);
    st.wDayOfWeek = static_cast<WORD>(p.dayOfWeek - 1);
    st.wHour = static_cast<WORD>(p.hour);
    st.wMinute = static_cast<WORD>(p.minute);
    st.wSecond = static_cast<WORD>(p.second);
    return st;
}

}  // namespace

// ---------------------------------------------------------------------------
// Date arithmetic

int64_t DaysFromCivil(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return len[month - 1] + ((month == 2 && IsLeapYear(year)) ? 1 : 0);
}

bool OleDateFromParts(int year, int month, int day, int hour, int minute, int second, DATE* out)
{
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    const int64_t serial = DaysFromCivil(year, month, day) - kOleEpochUnixDays;
    const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    if (out)
        *out = serial >= 0 ? static_cast<double>(serial) + time : static_cast<double>(serial) - time;
    return true;
}

bool IsValidOleDate(DATE date)
{
    return std::isfinite(date) && date >= kMinOleDate - 0.5 / 86400.0 && date < kMaxOleDate + 0.5 / 86400.0;
}

bool OleDateToParts(DATE date, OleDateParts* out)
{
    if (!IsValidOleDate(date))
        return false;
    int64_t day = static_cast<int64_t>(std::trunc(date));
    const double frac = std::fabs(date - static_cast<double>(day));
    int64_t secs = static_cast<int64_t>(std::floor(frac * 86400.0 + 0.5));
    if (secs >= 86400) {
        secs -= 86400;
        day += 1;
    }
    OleDateParts p;
    CivilFromDays(day + kOleEpochUnixDays, p.year, p.month, p.day);
    if (p.year < 100 || p.year > 9999)
        return false;
    p.hour = static_cast<int>(secs / 3600);
    p.minute = static_cast<int>((secs / 60) % 60);
    p.second = static_cast<int>(secs % 60);
    // Day 0 (1899-12-30) was a Saturday.
    p.dayOfWeek = static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
    p.dayOfYear = static_cast<int>(DaysFromCivil(p.year, p.month, p.day) - DaysFromCivil(p.year, 1, 1)) + 1;
    if (out)
        *out = p;
    return true;
}

double OleDateToLinear(DATE date)
{
    return date >= 0.0 ? date : 2.0 * std::ceil(date) - date;
}

DATE OleDateFromLinear(double linear)
{
    return linear >= 0.0 ? linear : 2.0 * std::floor(linear) - linear;
}

std::wstring FormatDateParts(const wchar_t* format, const OleDateParts& p, LCID lcid)
{
    const LocaleData& loc = LocaleDataOrDefault(lcid);
    SYSTEMTIME st = SystemTimeOf(p);
    const int wday = p.dayOfWeek - 1;  // 0 = Sunday
    const int mondayIndex = (wday + 6) % 7;
    const int yday = p.dayOfYear - 1;
    auto num = [](int v, int width, bool trim) {
        std::wstring s = std::to_wstring(v);
        if (!trim)
            while (static_cast<int>(s.size()) < width)
                s.insert(s.begin(), L'0');
        return s;
    };
    auto zone = [&](bool name) -> std::wstring {
        struct tm t = LocalTmOf(p.year, p.month, p.day, p.hour, p.minute, p.second);
        int64_t unix;
        if (!UnixFromLocalTm(&t, &unix))
            return std::wstring();
        if (name) {
            std::wstring w;
            for (const char* c = t.tm_zone ? t.tm_zone : ""; *c; ++c)
                w.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*c)));
            return w;
        }
        const long off = t.tm_gmtoff;
        wchar_t buf[16];
        std::swprintf(buf, 16, L"%c%02ld%02ld", off < 0 ? L'-' : L'+', std::labs(off) / 3600, (std::labs(off) / 60) % 60);
        return buf;
    };
    std::wstring out;
    if (!format)
        return out;
    for (const wchar_t* f = format; *f; ++f) {
        if (*f != L'%') {
            out.push_back(*f);
            continue;
        }
        const wchar_t* start = f;
        bool alt = false;
        if (f[1] == L'#') {
            alt = true;
            ++f;
        }
        const wchar_t c = f[1];
        if (!c) {
            out.append(start);
            break;
        }
        ++f;
        switch (c) {
        case L'a': out += loc.abbrevDayNames[mondayIndex]; break;
        case L'A': out += loc.dayNames[mondayIndex]; break;
        case L'b':
        case L'h': out += loc.abbrevMonthNames[p.month - 1]; break;
        case L'B': out += loc.monthNames[p.month - 1]; break;
        case L'c':
            out += FormatDatePicture(loc, alt ? loc.longDate : loc.shortDate, st);
            out += L' ';
            out += FormatTimePicture(loc, loc.timeFormat, st, 0);
            break;
        case L'x': out += FormatDatePicture(loc, alt ? loc.longDate : loc.shortDate, st); break;
        case L'X': out += FormatTimePicture(loc, loc.timeFormat, st, 0); break;
        case L'd': out += num(p.day, 2, alt); break;
        case L'e': {
            std::wstring d = std::to_wstring(p.day);
            out += (d.size() < 2 && !alt) ? L" " + d : d;
            break;
        }
        case L'H': out += num(p.hour, 2, alt); break;
        case L'I': out += num(p.hour % 12 == 0 ? 12 : p.hour % 12, 2, alt); break;
        case L'j': out += num(p.dayOfYear, 3, alt); break;
        case L'm': out += num(p.month, 2, alt); break;
        case L'M': out += num(p.minute, 2, alt); break;
        case L'p': out += p.hour < 12 ? (*loc.am ? loc.am : L"AM") : (*loc.pm ? loc.pm : L"PM"); break;
        case L'S': out += num(p.second, 2, alt); break;
        case L'U': out += num((yday + 7 - wday) / 7, 2, alt); break;
        case L'W': out += num((yday + 7 - mondayIndex) / 7, 2, alt); break;
        case L'w': out += std::to_wstring(wday); break;
        case L'u': out += std::to_wstring(mondayIndex + 1); break;
        case L'y': out += num(p.year % 100, 2, alt); break;
        case L'Y': out += std::to_wstring(p.year); break;
        case L'C': out += num(p.year / 100, 2, alt); break;
        case L'F': out += std::to_wstring(p.year) + L"-" + num(p.month, 2, false) + L"-" + num(p.day, 2, false); break;
        case L'T': out += num(p.hour, 2, false) + L":" + num(p.minute, 2, false) + L":" + num(p.second, 2, false); break;
        case L'R': out += num(p.hour, 2, false) + L":" + num(p.minute, 2, false); break;
        case L'D': out += num(p.month, 2, false) + L"/" + num(p.day, 2, false) + L"/" + num(p.year % 100, 2, false); break;
        case L'z': out += zone(false); break;
        case L'Z': out += zone(true); break;
        case L'n': out += L'\n'; break;
        case L't': out += L'\t'; break;
        case L'%': out += L'%'; break;
        default: out.append(start, f + 1); break;
        }
    }
    return out;
}

HRESULT OleCurrencyFromDouble(double v, CY* out)
{
    if (!out)
        return E_INVALIDARG;
    if (!std::isfinite(v))
        return DISP_E_OVERFLOW;
    const double scaled = std::nearbyint(v * 10000.0);  // ties to even
    if (scaled >= 9223372036854775808.0 || scaled < -9223372036854775808.0)
        return DISP_E_OVERFLOW;
    out->int64 = static_cast<LONGLONG>(scaled);
    return S_OK;
}

}  // namespace tqx

using tqx::LocaleData;

// ---------------------------------------------------------------------------
// Text -> value

HRESULT OleTextToDouble(const wchar_t* s, LCID lcid, ULONG, double* out)
{
    if (!out)
        return E_INVALIDARG;
    tqx::ParsedNumber n;
    if (!tqx::ParseNumber(s, tqx::LocaleDataOrDefault(lcid), n))
        return DISP_E_TYPEMISMATCH;
    return tqx::ToDouble(n, out);
}

HRESULT OleTextToFloat(const wchar_t* s, LCID lcid, ULONG flags, float* out)
{
    if (!out)
        return E_INVALIDARG;
    double d;
    const HRESULT hr = OleTextToDouble(s, lcid, flags, &d);
    if (FAILED(hr))
        return hr;
    if (std::fabs(d) > FLT_MAX)
        return DISP_E_OVERFLOW;
    *out = static_cast<float>(d);
    return S_OK;
}

HRESULT OleTextToCurrency(const wchar_t* s, LCID lcid, ULONG, CY* out)
{
    if (!out)
        return E_INVALIDARG;
    tqx::ParsedNumber n;
    if (!tqx::ParseNumber(s, tqx::LocaleDataOrDefault(lcid), n))
        return DISP_E_TYPEMISMATCH;
    int64_t v;
    if (!tqx::ToScaledInteger(n, 4, v))
        return DISP_E_OVERFLOW;
    out->int64 = v;
    return S_OK;
}

HRESULT OleTextToInt64(const wchar_t* s, LCID lcid, ULONG, int64_t minValue, int64_t maxValue, int64_t* out)
{
    if (!out)
        return E_INVALIDARG;
    tqx::ParsedNumber n;
    if (!tqx::ParseNumber(s, tqx::LocaleDataOrDefault(lcid), n))
        return DISP_E_TYPEMISMATCH;
    int64_t v;
    if (!tqx::ToScaledInteger(n, 0, v) || v < minValue || v > maxValue)
        return DISP_E_OVERFLOW;
    *out = v;
    return S_OK;
}

HRESULT OleTextToDate(const wchar_t* s, LCID lcid, ULONG flags, DATE* out)
{
    if (!out)
        return E_INVALIDARG;
    if (!s)
        return DISP_E_TYPEMISMATCH;
    return tqx::ParseDate(s, tqx::LocaleDataOrDefault(lcid), flags, out);
}

HRESULT OleTextToBool(const wchar_t* s, LCID lcid, ULONG flags, VARIANT_BOOL* out)
{
    if (!out)
        return E_INVALIDARG;
    if (!s)
        return DISP_E_TYPEMISMATCH;
    const wchar_t* b = tqx::SkipBlanks(s);
    const wchar_t* e = b + std::wcslen(b);
    while (e > b && tqx::IsBlank(e[-1]))
        --e;
    const std::wstring word(b, e);
    // The literals match exactly; the words in any case.
    if (word == L"#TRUE#" || tqx::EqualNoCase(word, L"true")) {
        *out = VARIANT_TRUE;
        return S_OK;
    }
    if (word == L"#FALSE#" || tqx::EqualNoCase(word, L"false")) {
        *out = VARIANT_FALSE;
        return S_OK;
    }
    if (flags & VAR_LOCALBOOL) {
        const tqx::BoolNames names = tqx::BoolNamesOf(lcid);
        if (tqx::EqualNoCase(word, names.trueName)) {
            *out = VARIANT_TRUE;
            return S_OK;
        }
        if (tqx::EqualNoCase(word, names.falseName)) {
            *out = VARIANT_FALSE;
            return S_OK;
        }
    }
    double d;
    const HRESULT hr = OleTextToDouble(s, lcid, 0, &d);
    if (hr == DISP_E_OVERFLOW) {
        *out = VARIANT_TRUE;  // too large for a double is still not zero
        return S_OK;
    }
    if (FAILED(hr))
        return hr;
    *out = d != 0.0 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// ---------------------------------------------------------------------------
// Value -> text

HRESULT OleDoubleToText(double v, LCID lcid, ULONG, std::wstring& out)
{
    out = tqx::RealText(v, 15, tqx::LocaleDataOrDefault(lcid));
    return S_OK;
}

HRESULT OleFloatToText(float v, LCID lcid, ULONG, std::wstring& out)
{
    out = tqx::RealText(static_cast<double>(v), 7, tqx::LocaleDataOrDefault(lcid));
    return S_OK;
}

HRESULT OleCurrencyToText(CY v, LCID lcid, ULONG, std::wstring& out)
{
    const LocaleData& loc = tqx::LocaleDataOrDefault(lcid);
    const bool negative = v.int64 < 0;
    const uint64_t a = negative ? 0 - static_cast<uint64_t>(v.int64) : static_cast<uint64_t>(v.int64);
    std::wstring text = std::to_wstring(a / 10000);
    uint64_t frac = a % 10000;
    if (frac) {
        wchar_t buf[8];
        std::swprintf(buf, 8, L"%04u", static_cast<unsigned>(frac));
        std::wstring f = buf;
        while (!f.empty() && f.back() == L'0')
            f.pop_back();
        text += loc.decimal;
        text += f;
    }
    out = negative ? std::wstring(loc.negativeSign) + text : text;
    return S_OK;
}

HRESULT OleDateToText(DATE v, LCID lcid, ULONG flags, std::wstring& out)
{
    tqx::OleDateParts p;
    if (!tqx::OleDateToParts(v, &p))
        return E_INVALIDARG;
    const LocaleData& loc = tqx::LocaleDataOrDefault(lcid);
    const SYSTEMTIME st = tqx::SystemTimeOf(p);
    const bool hasTime = p.hour || p.minute || p.second;
    const bool dayZero = p.year == 1899 && p.month == 12 && p.day == 30;
    bool showDate, showTime;
    if (flags & VAR_DATEVALUEONLY) {
        showDate = true;
        showTime = false;
    } else if (flags & VAR_TIMEVALUEONLY) {
        showDate = false;
        showTime = true;
    } else if (flags & LOCALE_USE_NLS) {
        // The general date of the locale: the time is written at midnight too.
        showDate = true;
        showTime = true;
    } else {
        showDate = !dayZero || !hasTime;
        showTime = hasTime;
    }
    std::wstring text;
    if (showDate)
        text = tqx::FormatDatePicture(loc, loc.shortDate, st);
    if (showTime) {
        if (!text.empty())
            text += L' ';
        text += tqx::FormatTimePicture(loc, loc.timeFormat, st, 0);
    }
    out = std::move(text);
    return S_OK;
}

HRESULT OleBoolToText(VARIANT_BOOL v, LCID lcid, ULONG flags, std::wstring& out)
{
    if (flags & VARIANT_LOCALBOOL) {
        const tqx::BoolNames names = tqx::BoolNamesOf(lcid);
        out = v ? names.trueName : names.falseName;
    } else if (flags & VARIANT_ALPHABOOL) {
        out = v ? L"True" : L"False";
    } else {
        out = std::to_wstring(v);  // the number it holds: -1 for VARIANT_TRUE
    }
    return S_OK;
}
