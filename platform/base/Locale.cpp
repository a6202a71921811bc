// Locale tables and the locale information calls. The values are those a
// stock Windows installation reports for each locale; Polish is the process
// default.
#include "platform/base/Locale.h"

#include <atomic>
#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/base/WinError.h"

namespace tqx {
namespace {

constexpr DWORD kErrorInvalidFlags = 1004;

const LocaleData kPolish = {
    0x0415, L"pl-PL", L"polski (Polska)", L"polski", L"Polish", L"PLK", L"Polska", L"Polska", L"Poland", L"POL",
    L"pl", L"PL", 48, 1250, 852, 10029, L";", 0,
    L",", L"\u00A0", L"3;0", 2, 1, 1, L"", L"-",
    L"zł", L"PLN", L"Polish Zloty", L"złoty polski", L",", L"\u00A0", L"3;0", 2, 3, 8,
    L".", L":", L"dd.MM.yyyy", L"d MMMM yyyy", L"HH:mm:ss", L"HH:mm", L"MMMM yyyy", 1, 0, 2, L"", L"",
    {L"styczeń", L"luty", L"marzec", L"kwiecień", L"maj", L"czerwiec", L"lipiec", L"sierpień", L"wrzesień",
     L"październik", L"listopad", L"grudzień"},
    {L"stycznia", L"lutego", L"marca", L"kwietnia", L"maja", L"czerwca", L"lipca", L"sierpnia", L"września",
     L"października", L"listopada", L"grudnia"},
    {L"sty", L"lut", L"mar", L"kwi", L"maj", L"cze", L"lip", L"sie", L"wrz", L"paź", L"lis", L"gru"},
    {L"poniedziałek", L"wtorek", L"środa", L"czwartek", L"piątek", L"sobota", L"niedziela"},
    {L"pon.", L"wt.", L"śr.", L"czw.", L"pt.", L"sob.", L"niedz."}};

const LocaleData kEnglishUS = {
    0x0409, L"en-US", L"English (United States)", L"English", L"English", L"ENU", L"United States",
    L"United States", L"United States", L"USA", L"en", L"US", 1, 1252, 437, 10000, L",", 1,
    L".", L",", L"3;0", 2, 1, 1, L"", L"-",
    L"$", L"USD", L"US Dollar", L"US Dollar", L".", L",", L"3;0", 2, 0, 0,
    L"/", L":", L"M/d/yyyy", L"dddd, MMMM d, yyyy", L"h:mm:ss tt", L"h:mm tt", L"MMMM yyyy", 0, 6, 0, L"AM", L"PM",
    {L"January", L"February", L"March", L"April", L"May", L"June", L"July", L"August", L"September", L"October",
     L"November", L"December"},
    {L"January", L"February", L"March", L"April", L"May", L"June", L"July", L"August", L"September", L"October",
     L"November", L"December"},
    {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun", L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"},
    {L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday", L"Sunday"},
    {L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat", L"Sun"}};

const LocaleData kGerman = {
    0x0407, L"de-DE", L"Deutsch (Deutschland)", L"Deutsch", L"German", L"DEU", L"Deutschland", L"Deutschland",
    L"Germany", L"DEU", L"de", L"DE", 49, 1252, 850, 10000, L";", 0,
    L",", L".", L"3;0", 2, 1, 1, L"", L"-",
    L"€", L"EUR", L"Euro", L"Euro", L",", L".", L"3;0", 2, 3, 8,
    L".", L":", L"dd.MM.yyyy", L"dddd, d. MMMM yyyy", L"HH:mm:ss", L"HH:mm", L"MMMM yyyy", 1, 0, 2, L"", L"",
    {L"Januar", L"Februar", L"März", L"April", L"Mai", L"Juni", L"Juli", L"August", L"September", L"Oktober",
     L"November", L"Dezember"},
    {L"Januar", L"Februar", L"März", L"April", L"Mai", L"Juni", L"Juli", L"August", L"September", L"Oktober",
     L"November", L"Dezember"},
    {L"Jan", L"Feb", L"Mär", L"Apr", L"Mai", L"Jun", L"Jul", L"Aug", L"Sep", L"Okt", L"Nov", L"Dez"},
    {L"Montag", L"Dienstag", L"Mittwoch", L"Donnerstag", L"Freitag", L"Samstag", L"Sonntag"},
    {L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa", L"So"}};

const LocaleData kSpanish = {
    0x0C0A, L"es-ES", L"español (España, alfabetización internacional)", L"español", L"Spanish", L"ESN",
    L"España", L"España", L"Spain", L"ESP", L"es", L"ES", 34, 1252, 850, 10000, L";", 0,
    L",", L".", L"3;0", 2, 1, 1, L"", L"-",
    L"€", L"EUR", L"Euro", L"euro", L",", L".", L"3;0", 2, 3, 8,
    L"/", L":", L"dd/MM/yyyy", L"dddd, d' de 'MMMM' de 'yyyy", L"H:mm:ss", L"H:mm", L"MMMM' de 'yyyy", 1, 0, 2, L"",
    L"",
    {L"enero", L"febrero", L"marzo", L"abril", L"mayo", L"junio", L"julio", L"agosto", L"septiembre", L"octubre",
     L"noviembre", L"diciembre"},
    {L"enero", L"febrero", L"marzo", L"abril", L"mayo", L"junio", L"julio", L"agosto", L"septiembre", L"octubre",
     L"noviembre", L"diciembre"},
    {L"ene", L"feb", L"mar", L"abr", L"may", L"jun", L"jul", L"ago", L"sep", L"oct", L"nov", L"dic"},
    {L"lunes", L"martes", L"miércoles", L"jueves", L"viernes", L"sábado", L"domingo"},
    {L"lun", L"mar", L"mié", L"jue", L"vie", L"sáb", L"dom"}};

const LocaleData kInvariant = {
    0x007F, L"", L"Invariant Language (Invariant Country)", L"Invariant Language", L"Invariant Language", L"IVL",
    L"Invariant Country", L"Invariant Country", L"Invariant Country", L"IVC", L"iv", L"IV", 0, 1252, 437, 10000,
    L",", 0,
    L".", L",", L"3;0", 2, 1, 1, L"+", L"-",
    L"\u00A4", L"XDR", L"International Monetary Fund", L"International Monetary Fund", L".", L",", L"3;0", 2, 0, 0,
    L"/", L":", L"MM/dd/yyyy", L"dddd, dd MMMM yyyy", L"HH:mm:ss", L"HH:mm", L"yyyy MMMM", 0, 6, 0, L"AM", L"PM",
    {L"January", L"February", L"March", L"April", L"May", L"June", L"July", L"August", L"September", L"October",
     L"November", L"December"},
    {L"January", L"February", L"March", L"April", L"May", L"June", L"July", L"August", L"September", L"October",
     L"November", L"December"},
    {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun", L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"},
    {L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday", L"Sunday"},
    {L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat", L"Sun"}};

std::atomic<const LocaleData*> g_default{&kPolish};
thread_local LCID t_threadLocale = 0;  // 0: follow the process default

const LocaleData* ByLanguage(LANGID lang)
{
    switch (PRIMARYLANGID(lang)) {
    case LANG_POLISH:
        return &kPolish;
    case LANG_ENGLISH:
        // Only the US variant is kept; other English countries read as US.
        return &kEnglishUS;
    case LANG_GERMAN:
        return &kGerman;
    case LANG_SPANISH:
        // Both sorts (0x040A traditional, 0x0C0A international) read alike.
        return &kSpanish;
    case LANG_INVARIANT:
        return &kInvariant;
    default:
        return nullptr;
    }
}

// Copies a result into a caller's buffer with the Windows size rules.
template <class C>
int CopyOut(const std::basic_string<C>& text, C* out, int cch)
{
    const int need = static_cast<int>(text.size()) + 1;
    if (cch < 0 || (cch > 0 && out == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (cch == 0)
        return need;
    if (cch < need) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::char_traits<C>::copy(out, text.c_str(), text.size() + 1);
    return need;
}

std::wstring IntText(int v)
{
    return std::to_wstring(v);
}

// The text of an item; false for an item we do not know.
bool ItemText(const LocaleData& d, LCTYPE type, std::wstring& out)
{
    if (type >= LOCALE_SDAYNAME1 && type <= LOCALE_SDAYNAME7) {
        out = d.dayNames[type - LOCALE_SDAYNAME1];
        return true;
    }
    if (type >= LOCALE_SABBREVDAYNAME1 && type <= LOCALE_SABBREVDAYNAME7) {
        out = d.abbrevDayNames[type - LOCALE_SABBREVDAYNAME1];
        return true;
    }
    if (type >= LOCALE_SMONTHNAME1 && type <= LOCALE_SMONTHNAME12) {
        out = d.monthNames[type - LOCALE_SMONTHNAME1];
        return true;
    }
    if (type >= LOCALE_SABBREVMONTHNAME1 && type <= LOCALE_SABBREVMONTHNAME12) {
        out = d.abbrevMonthNames[type - LOCALE_SABBREVMONTHNAME1];
        return true;
    }
    const bool h24 = std::wcschr(d.timeFormat, L'H') != nullptr;
    switch (type) {
    case LOCALE_ILANGUAGE:
    case LOCALE_IDEFAULTLANGUAGE: {
        wchar_t buf[8];
        std::swprintf(buf, 8, L"%04x", static_cast<unsigned>(d.lcid));
        out = buf;
        return true;
    }
    case LOCALE_SLANGUAGE: out = d.language; return true;
    case LOCALE_SNATIVELANGNAME: out = d.nativeLanguage; return true;
    case LOCALE_SENGLANGUAGE: out = d.englishLanguage; return true;
    case LOCALE_SABBREVLANGNAME: out = d.abbrevLanguage; return true;
    case LOCALE_ICOUNTRY:
    case LOCALE_IDEFAULTCOUNTRY: out = IntText(d.countryCode); return true;
    case LOCALE_SCOUNTRY: out = d.country; return true;
    case LOCALE_SNATIVECTRYNAME: out = d.nativeCountry; return true;
    case LOCALE_SENGCOUNTRY: out = d.englishCountry; return true;
    case LOCALE_SABBREVCTRYNAME: out = d.abbrevCountry; return true;
    case LOCALE_SISO639LANGNAME: out = d.iso639; return true;
    case LOCALE_SISO3166CTRYNAME: out = d.iso3166; return true;
    case LOCALE_SNAME: out = d.name; return true;
    case LOCALE_IDEFAULTCODEPAGE: out = IntText(d.oemCodePage); return true;
    case LOCALE_IDEFAULTANSICODEPAGE: out = IntText(d.ansiCodePage); return true;
    case LOCALE_IDEFAULTMACCODEPAGE: out = IntText(d.macCodePage); return true;
    case LOCALE_SLIST: out = d.list; return true;
    case LOCALE_IMEASURE: out = IntText(d.measure); return true;
    case LOCALE_SDECIMAL: out = d.decimal; return true;
    case LOCALE_STHOUSAND: out = d.thousand; return true;
    case LOCALE_SGROUPING: out = d.grouping; return true;
    case LOCALE_IDIGITS: out = IntText(d.digits); return true;
    case LOCALE_ILZERO: out = IntText(d.leadingZero); return true;
    case LOCALE_INEGNUMBER: out = IntText(d.negNumber); return true;
    case LOCALE_SNATIVEDIGITS: out = L"0123456789"; return true;
    case LOCALE_SPOSITIVESIGN: out = d.positiveSign; return true;
    case LOCALE_SNEGATIVESIGN: out = d.negativeSign; return true;
    case LOCALE_IPOSSIGNPOSN:
    case LOCALE_INEGSIGNPOSN: out = L"3"; return true;
    case LOCALE_IPOSSYMPRECEDES:
    case LOCALE_INEGSYMPRECEDES: out = (d.posCurr == 0 || d.posCurr == 2) ? L"1" : L"0"; return true;
    case LOCALE_IPOSSEPBYSPACE:
    case LOCALE_INEGSEPBYSPACE: out = (d.posCurr >= 2) ? L"1" : L"0"; return true;
    case LOCALE_SCURRENCY: out = d.currency; return true;
    case LOCALE_SINTLSYMBOL: out = d.intlSymbol; return true;
    case LOCALE_SENGCURRNAME: out = d.englishCurrencyName; return true;
    case LOCALE_SNATIVECURRNAME: out = d.nativeCurrencyName; return true;
    case LOCALE_SMONDECIMALSEP: out = d.monDecimal; return true;
    case LOCALE_SMONTHOUSANDSEP: out = d.monThousand; return true;
    case LOCALE_SMONGROUPING: out = d.monGrouping; return true;
    case LOCALE_ICURRDIGITS:
    case LOCALE_IINTLCURRDIGITS: out = IntText(d.currDigits); return true;
    case LOCALE_ICURRENCY: out = IntText(d.posCurr); return true;
    case LOCALE_INEGCURR: out = IntText(d.negCurr); return true;
    case LOCALE_SDATE: out = d.dateSep; return true;
    case LOCALE_STIME: out = d.timeSep; return true;
    case LOCALE_SSHORTDATE: out = d.shortDate; return true;
    case LOCALE_SLONGDATE: out = d.longDate; return true;
    case LOCALE_STIMEFORMAT: out = d.timeFormat; return true;
    case LOCALE_SSHORTTIME: out = d.shortTime; return true;
    case LOCALE_SYEARMONTH: out = d.yearMonth; return true;
    case LOCALE_IDATE:
    case LOCALE_ILDATE: out = IntText(d.dateOrder); return true;
    case LOCALE_ITIME: out = h24 ? L"1" : L"0"; return true;
    case LOCALE_ITIMEMARKPOSN: out = L"0"; return true;
    case LOCALE_ICENTURY: out = L"1"; return true;
    case LOCALE_ITLZERO: out = (std::wcsstr(d.timeFormat, L"HH") || std::wcsstr(d.timeFormat, L"hh")) ? L"1" : L"0"; return true;
    case LOCALE_IDAYLZERO: out = std::wcsstr(d.shortDate, L"dd") ? L"1" : L"0"; return true;
    case LOCALE_IMONLZERO: out = std::wcsstr(d.shortDate, L"MM") ? L"1" : L"0"; return true;
    case LOCALE_S1159: out = d.am; return true;
    case LOCALE_S2359: out = d.pm; return true;
    case LOCALE_SMONTHNAME13:
    case LOCALE_SABBREVMONTHNAME13: out.clear(); return true;
    case LOCALE_ICALENDARTYPE: out = L"1"; return true;
    case LOCALE_IFIRSTDAYOFWEEK: out = IntText(d.firstDayOfWeek); return true;
    case LOCALE_IFIRSTWEEKOFYEAR: out = IntText(d.firstWeekOfYear); return true;
    case LOCALE_SSORTNAME: out = L"Default"; return true;
    default: return false;
    }
}

bool IsNumericItem(LCTYPE type)
{
    switch (type) {
    case LOCALE_ILANGUAGE:
    case LOCALE_IDEFAULTLANGUAGE:
        return false;  // hexadecimal text, no number form
    default:
        break;
    }
    // The I-items are the numeric ones.
    static const LCTYPE kNumeric[] = {LOCALE_ICOUNTRY, LOCALE_IDEFAULTCOUNTRY, LOCALE_IDEFAULTCODEPAGE,
                                      LOCALE_IDEFAULTANSICODEPAGE, LOCALE_IDEFAULTMACCODEPAGE, LOCALE_IMEASURE,
                                      LOCALE_IDIGITS, LOCALE_ILZERO, LOCALE_INEGNUMBER, LOCALE_ICURRDIGITS,
                                      LOCALE_IINTLCURRDIGITS, LOCALE_ICURRENCY, LOCALE_INEGCURR, LOCALE_IDATE,
                                      LOCALE_ILDATE, LOCALE_ITIME, LOCALE_ITIMEMARKPOSN, LOCALE_ICENTURY,
                                      LOCALE_ITLZERO, LOCALE_IDAYLZERO, LOCALE_IMONLZERO, LOCALE_ICALENDARTYPE,
                                      LOCALE_IFIRSTDAYOFWEEK, LOCALE_IFIRSTWEEKOFYEAR, LOCALE_IPOSSIGNPOSN,
                                      LOCALE_INEGSIGNPOSN, LOCALE_IPOSSYMPRECEDES, LOCALE_INEGSYMPRECEDES,
                                      LOCALE_IPOSSEPBYSPACE, LOCALE_INEGSEPBYSPACE};
    for (LCTYPE t : kNumeric)
        if (t == type)
            return true;
    return false;
}

// One token of a date or time picture.
struct PictureToken {
    wchar_t ch;  // 0 for literal text
    int count;
    std::wstring literal;
};

std::vector<PictureToken> Tokenize(const wchar_t* picture)
{
    std::vector<PictureToken> tokens;
    auto addLiteral = [&](wchar_t c) {
        if (tokens.empty() || tokens.back().ch != 0)
            tokens.push_back({0, 0, {}});
        tokens.back().literal.push_back(c);
    };
    for (const wchar_t* p = picture; *p;) {
        const wchar_t c = *p;
        if (c == L'\'') {
            ++p;
            if (*p == L'\'') {  // '' is a quote
                addLiteral(L'\'');
                ++p;
                continue;
            }
            while (*p) {
                if (*p == L'\'') {
                    if (p[1] == L'\'') {
                        addLiteral(L'\'');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                addLiteral(*p++);
            }
            // An empty quoted run still separates tokens.
            continue;
        }
        if (std::wcschr(L"dMyghHmst", c)) {
            int n = 0;
            while (p[n] == c)
                ++n;
            tokens.push_back({c, n, {}});
            p += n;
            continue;
        }
        addLiteral(c);
        ++p;
    }
    return tokens;
}

std::wstring Pad(int v, int width)
{
    std::wstring s = std::to_wstring(v);
    while (static_cast<int>(s.size()) < width)
        s.insert(s.begin(), L'0');
    return s;
}

// Day of week with 0 = Monday for the tables, from a SYSTEMTIME's Sunday-based field.
int MondayIndex(const SYSTEMTIME& st)
{
    return (st.wDayOfWeek + 6) % 7;
}

int DayOfWeekOf(int y, int m, int d)
{
    // Sakamoto's rule; 0 = Sunday.
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3)
        y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

bool ValidDateFields(const SYSTEMTIME& st)
{
    static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (st.wMonth < 1 || st.wMonth > 12 || st.wDay < 1 || st.wYear < 1 || st.wYear > 9999)
        return false;
    const int y = st.wYear;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int n = len[st.wMonth - 1] + ((st.wMonth == 2 && leap) ? 1 : 0);
    return st.wDay <= n;
}

bool ValidTimeFields(const SYSTEMTIME& st)
{
    return st.wHour < 24 && st.wMinute < 60 && st.wSecond < 60 && st.wMilliseconds < 1000;
}

// Rounds a decimal text (digits only, with the fraction split off) to
// `places` digits, half away from zero.
void RoundDecimal(std::wstring& intPart, std::wstring& frac, int places)
{
    if (static_cast<int>(frac.size()) <= places) {
        frac.append(places - frac.size(), L'0');
        return;
    }
    const bool up = frac[places] >= L'5';
    frac.resize(places);
    if (!up)
        return;
    std::wstring all = intPart + frac;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
        if (all[i] == L'9') {
            all[i] = L'0';
        } else {
            ++all[i];
            break;
        }
    }
    if (i < 0)
        all.insert(all.begin(), L'1');
    intPart = all.substr(0, all.size() - places);
    frac = all.substr(all.size() - places);
}

// Splits the invariant number text of GetNumberFormat/GetCurrencyFormat.
bool SplitNumber(LPCWSTR value, bool& negative, std::wstring& intPart, std::wstring& frac)
{
    if (!value)
        return false;
    const wchar_t* p = value;
    negative = false;
    if (*p == L'-') {
        negative = true;
        ++p;
    }
    intPart.clear();
    frac.clear();
    while (*p >= L'0' && *p <= L'9')
        intPart.push_back(*p++);
    if (*p == L'.') {
        ++p;
        while (*p >= L'0' && *p <= L'9')
            frac.push_back(*p++);
    }
    if (*p != 0 || (intPart.empty() && frac.empty()))
        return false;
    return true;
}

std::wstring GroupingFromNumber(UINT grouping)
{
    if (grouping == 0)
        return L"0";
    std::wstring digits = std::to_wstring(grouping);
    std::wstring out;
    for (wchar_t c : digits) {
        out.push_back(c);
        out.push_back(L';');
    }
    out += L"0";
    return out;
}

// The number body (no sign) for a format.
std::wstring NumberBody(std::wstring intPart, std::wstring frac, int places, bool leadingZero,
                        const wchar_t* grouping, const wchar_t* thousand, const wchar_t* decimal, bool& isZero)
{
    RoundDecimal(intPart, frac, places);
    size_t nz = intPart.find_first_not_of(L'0');
    intPart = nz == std::wstring::npos ? std::wstring() : intPart.substr(nz);
    isZero = intPart.empty() && frac.find_first_not_of(L'0') == std::wstring::npos;
    std::wstring body;
    if (intPart.empty()) {
        if (leadingZero || places == 0)
            body = L"0";
    } else {
        body = GroupDigits(intPart, grouping, thousand);
    }
    if (places > 0) {
        body += decimal;
        body += frac;
    }
    return body;
}

}  // namespace

const LocaleData* FindLocaleData(LCID lcid)
{
    const LANGID lang = LANGIDFROMLCID(lcid);
    if (lcid == LOCALE_USER_DEFAULT || lcid == LOCALE_SYSTEM_DEFAULT || lcid == LOCALE_NEUTRAL ||
        PRIMARYLANGID(lang) == LANG_NEUTRAL)
        return g_default.load();
    return ByLanguage(lang);
}

const LocaleData& LocaleDataOrDefault(LCID lcid)
{
    const LocaleData* d = FindLocaleData(lcid);
    return d ? *d : *g_default.load();
}

LCID ResolveLocale(LCID lcid)
{
    const LocaleData* d = FindLocaleData(lcid);
    return d ? d->lcid : 0;
}

BoolNames BoolNamesOf(LCID lcid)
{
    // The words OLE Automation carries for these languages; every other
    // language has the English ones.
    static const struct {
        WORD language;
        BoolNames names;
    } kWords[] = {
        {LANG_POLISH, {L"Prawda", L"Fałsz"}},    {LANG_ENGLISH, {L"True", L"False"}},
        {LANG_GERMAN, {L"Wahr", L"Falsch"}},     {LANG_FRENCH, {L"Vrai", L"Faux"}},
        {LANG_SPANISH, {L"Verdadero", L"Falso"}}, {LANG_ITALIAN, {L"Vero", L"Falso"}},
    };
    const LocaleData* d = FindLocaleData(lcid);
    const WORD language = PRIMARYLANGID(d ? LANGIDFROMLCID(d->lcid) : LANGIDFROMLCID(lcid));
    for (const auto& w : kWords)
        if (w.language == language)
            return w.names;
    return {L"True", L"False"};
}

bool SetDefaultLocale(LCID lcid)
{
    const LocaleData* d = ByLanguage(LANGIDFROMLCID(lcid));
    if (!d)
        return false;
    g_default.store(d);
    return true;
}

std::wstring GroupDigits(const std::wstring& digits, const wchar_t* grouping, const wchar_t* sep)
{
    // Group sizes from the right; a final 0 repeats the group before it.
    std::vector<int> sizes;
    bool repeat = false;
    for (const wchar_t* p = grouping ? grouping : L""; *p; ++p) {
        if (*p >= L'0' && *p <= L'9') {
            int v = *p - L'0';
            if (v == 0) {
                repeat = true;
                break;
            }
            sizes.push_back(v);
        }
    }
    if (sizes.empty())
        return digits;
    std::vector<std::wstring> groups;
    size_t end = digits.size();
    size_t gi = 0;
    while (end > 0) {
        int size;
        if (gi < sizes.size())
            size = sizes[gi++];
        else if (repeat)
            size = sizes.back();
        else
            size = static_cast<int>(end);
        const size_t start = end > static_cast<size_t>(size) ? end - size : 0;
        groups.push_back(digits.substr(start, end - start));
        end = start;
    }
    std::wstring out;
    for (size_t i = groups.size(); i-- > 0;) {
        out += groups[i];
        if (i > 0)
            out += sep ? sep : L"";
    }
    return out;
}

std::wstring FormatDatePicture(const LocaleData& loc, const wchar_t* picture, const SYSTEMTIME& st)
{
    const std::vector<PictureToken> tokens = Tokenize(picture ? picture : L"");
    // A full month name next to a day number takes the genitive form.
    bool hasDayNumber = false;
    for (const PictureToken& t : tokens)
        if (t.ch == L'd' && t.count <= 2)
            hasDayNumber = true;
    std::wstring out;
    for (const PictureToken& t : tokens) {
        switch (t.ch) {
        case 0:
            out += t.literal;
            break;
        case L'd':
            if (t.count == 1)
                out += std::to_wstring(st.wDay);
            else if (t.count == 2)
                out += Pad(st.wDay, 2);
            else if (t.count == 3)
                out += loc.abbrevDayNames[MondayIndex(st)];
            else
                out += loc.dayNames[MondayIndex(st)];
            break;
        case L'M':
            if (t.count == 1)
                out += std::to_wstring(st.wMonth);
            else if (t.count == 2)
                out += Pad(st.wMonth, 2);
            else if (t.count == 3)
                out += loc.abbrevMonthNames[st.wMonth - 1];
            else
                out += hasDayNumber ? loc.genitiveMonthNames[st.wMonth - 1] : loc.monthNames[st.wMonth - 1];
            break;
        case L'y':
            if (t.count == 1)
                out += std::to_wstring(st.wYear % 100);
            else if (t.count == 2)
                out += Pad(st.wYear % 100, 2);
            else
                out += Pad(st.wYear, t.count >= 4 ? 4 : t.count);
            break;
        case L'g':
            break;  // era: the Gregorian calendar writes none here
        default:
            // Time letters inside a date picture are copied as they stand.
            out.append(t.count, t.ch);
            break;
        }
    }
    return out;
}

std::wstring FormatTimePicture(const LocaleData& loc, const wchar_t* picture, const SYSTEMTIME& st, DWORD flags)
{
    std::vector<PictureToken> tokens = Tokenize(picture ? picture : L"");
    // Drop the parts the flags remove, with the separator in front of them.
    auto dropped = [&](const PictureToken& t) {
        if (t.ch == L's' && (flags & (TIME_NOSECONDS | TIME_NOMINUTESORSECONDS)))
            return true;
        if (t.ch == L'm' && (flags & TIME_NOMINUTESORSECONDS))
            return true;
        if (t.ch == L't' && (flags & (TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT)))
            return true;
        return false;
    };
    std::vector<PictureToken> kept;
    for (const PictureToken& t : tokens) {
        if (dropped(t)) {
            if (!kept.empty() && kept.back().ch == 0)
                kept.pop_back();
            continue;
        }
        kept.push_back(t);
    }
    // A marker dropped at the front leaves its separator behind it.
    while (!kept.empty() && kept.front().ch == 0 && !tokens.empty() && tokens.front().ch == L't' &&
           (flags & (TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT)))
        kept.erase(kept.begin());
    std::wstring out;
    for (const PictureToken& t : kept) {
        switch (t.ch) {
        case 0:
            out += t.literal;
            break;
        case L'h':
        case L'H': {
            int h = st.wHour;
            if (t.ch == L'h' && !(flags & TIME_FORCE24HOURFORMAT)) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += t.count >= 2 ? Pad(h, 2) : std::to_wstring(h);
            break;
        }
        case L'm':
            out += t.count >= 2 ? Pad(st.wMinute, 2) : std::to_wstring(st.wMinute);
            break;
        case L's':
            out += t.count >= 2 ? Pad(st.wSecond, 2) : std::to_wstring(st.wSecond);
            break;
        case L't': {
            const wchar_t* mark = st.wHour < 12 ? loc.am : loc.pm;
            if (t.count == 1)
                out += std::wstring(mark).substr(0, 1);
            else
                out += mark;
            break;
        }
        default:
            out.append(t.count, t.ch);
            break;
        }
    }
    // Markers empty in this locale leave no trailing blank.
    while (!out.empty() && out.back() == L' ')
        out.pop_back();
    return out;
}

}  // namespace tqx

using tqx::LocaleData;

LCID GetUserDefaultLCID()
{
    return tqx::g_default.load()->lcid;
}

LCID GetSystemDefaultLCID()
{
    return tqx::g_default.load()->lcid;
}

LANGID GetUserDefaultLangID()
{
    return LANGIDFROMLCID(GetUserDefaultLCID());
}

LANGID GetSystemDefaultLangID()
{
    return LANGIDFROMLCID(GetSystemDefaultLCID());
}

LANGID GetUserDefaultUILanguage()
{
    return GetUserDefaultLangID();
}

LCID GetThreadLocale()
{
    return tqx::t_threadLocale ? tqx::t_threadLocale : GetUserDefaultLCID();
}

BOOL SetThreadLocale(LCID lcid)
{
    const LCID resolved = tqx::ResolveLocale(lcid);
    if (!resolved) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    tqx::t_threadLocale = resolved;
    return TRUE;
}

BOOL IsValidLocale(LCID lcid, DWORD)
{
    return tqx::FindLocaleData(lcid) != nullptr ? TRUE : FALSE;
}

namespace {

// The item of a GetLocaleInfo type: the type without its flags.
LCTYPE LocaleItem(LCTYPE type)
{
    return type & ~(LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP | LOCALE_RETURN_NUMBER);
}

// The text of a GetLocaleInfo item; false (with the last error set) for an
// unknown locale or item.
bool LocaleItemText(LCID lcid, LCTYPE type, std::wstring& text)
{
    const LocaleData* d = tqx::FindLocaleData(lcid);
    if (!d || !tqx::ItemText(*d, LocaleItem(type), text)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

}  // namespace

int GetLocaleInfoW(LCID lcid, LCTYPE type, LPWSTR data, int cchData)
{
    const LCTYPE item = LocaleItem(type);
    std::wstring text;
    if (!LocaleItemText(lcid, type, text))
        return 0;
    if (type & LOCALE_RETURN_NUMBER) {
        if (!tqx::IsNumericItem(item)) {
            SetLastError(tqx::kErrorInvalidFlags);
            return 0;
        }
        // One DWORD fits in one wide character here.
        constexpr int need = static_cast<int>((sizeof(DWORD) + sizeof(wchar_t) - 1) / sizeof(wchar_t));
        if (cchData == 0)
            return need;
        if (cchData < need || !data) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        const DWORD v = static_cast<DWORD>(std::wcstoul(text.c_str(), nullptr, 10));
        std::memcpy(data, &v, sizeof(v));
        return need;
    }
    return tqx::CopyOut(text, data, cchData);
}

int GetLocaleInfoA(LCID lcid, LCTYPE type, LPSTR data, int cchData)
{
    if (type & LOCALE_RETURN_NUMBER) {
        wchar_t buf[4] = {};
        const int n = GetLocaleInfoW(lcid, type, buf, 4);
        if (!n)
            return 0;
        if (cchData == 0)
            return static_cast<int>(sizeof(DWORD));
        if (cchData < static_cast<int>(sizeof(DWORD)) || !data) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        std::memcpy(data, buf, sizeof(DWORD));
        return static_cast<int>(sizeof(DWORD));
    }
    std::wstring text;
    if (!LocaleItemText(lcid, type, text))
        return 0;
    return tqx::CopyOut(tqx::WideToUtf8(text), data, cchData);
}

namespace {

// The checks GetNumberFormatW and GetCurrencyFormatW share: a known locale, no
// LOCALE_NOUSEROVERRIDE with the caller's own format, and VALUE an invariant
// number text, split into its parts. Null (with the last error set) when one fails.
const LocaleData* NumberFormatLocale(LCID lcid, DWORD flags, bool ownFormat, LPCWSTR value, bool& negative,
                                     std::wstring& intPart, std::wstring& frac)
{
    const LocaleData* d = tqx::FindLocaleData(lcid);
    if (!d) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (ownFormat && (flags & LOCALE_NOUSEROVERRIDE)) {
        SetLastError(tqx::kErrorInvalidFlags);
        return nullptr;
    }
    if (!tqx::SplitNumber(value, negative, intPart, frac)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return d;
}

}  // namespace

int GetNumberFormatW(LCID lcid, DWORD flags, LPCWSTR value, const NUMBERFMTW* format, LPWSTR out, int cchOut)
{
    bool negative = false;
    std::wstring intPart, frac;
    const LocaleData* d = NumberFormatLocale(lcid, flags, format != nullptr, value, negative, intPart, frac);
    if (!d)
        return 0;
    int places = d->digits;
    bool leadingZero = d->leadingZero != 0;
    std::wstring grouping = d->grouping;
    std::wstring thousand = d->thousand, decimal = d->decimal;
    int negOrder = d->negNumber;
    if (format) {
        if (format->NumDigits > 9 || format->NegativeOrder > 4 || !format->lpDecimalSep || !format->lpThousandSep) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        places = static_cast<int>(format->NumDigits);
        leadingZero = format->LeadingZero != 0;
        grouping = tqx::GroupingFromNumber(format->Grouping);
        thousand = format->lpThousandSep;
        decimal = format->lpDecimalSep;
        negOrder = static_cast<int>(format->NegativeOrder);
    }
    bool isZero = false;
    std::wstring body = tqx::NumberBody(intPart, frac, places, leadingZero, grouping.c_str(), thousand.c_str(),
                                        decimal.c_str(), isZero);
    if (negative && !isZero) {
        const std::wstring sign = d->negativeSign;
        switch (negOrder) {
        case 0: body = L"(" + body + L")"; break;
        case 1: body = sign + body; break;
        case 2: body = sign + L" " + body; break;
        case 3: body = body + sign; break;
        default: body = body + L" " + sign; break;
        }
    }
    return tqx::CopyOut(body, out, cchOut);
}

int GetCurrencyFormatW(LCID lcid, DWORD flags, LPCWSTR value, const CURRENCYFMTW* format, LPWSTR out, int cchOut)
{
    bool negative = false;
    std::wstring intPart, frac;
    const LocaleData* d = NumberFormatLocale(lcid, flags, format != nullptr, value, negative, intPart, frac);
    if (!d)
        return 0;
    int places = d->currDigits;
    bool leadingZero = d->leadingZero != 0;
    std::wstring grouping = d->monGrouping;
    std::wstring thousand = d->monThousand, decimal = d->monDecimal, symbol = d->currency;
    int negOrder = d->negCurr, posOrder = d->posCurr;
    if (format) {
        if (format->NumDigits > 9 || format->NegativeOrder > 15 || format->PositiveOrder > 3 ||
            !format->lpDecimalSep || !format->lpThousandSep || !format->lpCurrencySymbol) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        places = static_cast<int>(format->NumDigits);
        leadingZero = format->LeadingZero != 0;
        grouping = tqx::GroupingFromNumber(format->Grouping);
        thousand = format->lpThousandSep;
        decimal = format->lpDecimalSep;
        symbol = format->lpCurrencySymbol;
        negOrder = static_cast<int>(format->NegativeOrder);
        posOrder = static_cast<int>(format->PositiveOrder);
    }
    bool isZero = false;
    const std::wstring n = tqx::NumberBody(intPart, frac, places, leadingZero, grouping.c_str(), thousand.c_str(),
                                           decimal.c_str(), isZero);
    const std::wstring& s = symbol;
    const std::wstring m = d->negativeSign;
    std::wstring text;
    if (!negative || isZero) {
        switch (posOrder) {
        case 0: text = s + n; break;
        case 1: text = n + s; break;
        case 2: text = s + L" " + n; break;
        default: text = n + L" " + s; break;
        }
    } else {
        switch (negOrder) {
        case 0: text = L"(" + s + n + L")"; break;
        case 1: text = m + s + n; break;
        case 2: text = s + m + n; break;
        case 3: text = s + n + m; break;
        case 4: text = L"(" + n + s + L")"; break;
        case 5: text = m + n + s; break;
        case 6: text = n + m + s; break;
        case 7: text = n + s + m; break;
        case 8: text = m + n + L" " + s; break;
        case 9: text = m + s + L" " + n; break;
        case 10: text = n + L" " + s + m; break;
        case 11: text = s + L" " + n + m; break;
        case 12: text = s + L" " + m + n; break;
        case 13: text = n + m + L" " + s; break;
        case 14: text = L"(" + s + L" " + n + L")"; break;
        default: text = L"(" + n + L" " + s + L")"; break;
        }
    }
    return tqx::CopyOut(text, out, cchOut);
}

int GetDateFormatW(LCID lcid, DWORD flags, const SYSTEMTIME* st, LPCWSTR format, LPWSTR out, int cchOut)
{
    const LocaleData* d = tqx::FindLocaleData(lcid);
    if (!d) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const DWORD kinds = flags & (DATE_SHORTDATE | DATE_LONGDATE | DATE_YEARMONTH);
    if (kinds & (kinds - 1) || (format && kinds)) {
        SetLastError(tqx::kErrorInvalidFlags);
        return 0;
    }
    SYSTEMTIME t;
    if (st) {
        t = *st;
        if (!tqx::ValidDateFields(t)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        t.wDayOfWeek = static_cast<WORD>(tqx::DayOfWeekOf(t.wYear, t.wMonth, t.wDay));
    } else {
        GetLocalTime(&t);
    }
    const wchar_t* picture = format;
    if (!picture)
        picture = (flags & DATE_LONGDATE) ? d->longDate : (flags & DATE_YEARMONTH) ? d->yearMonth : d->shortDate;
    return tqx::CopyOut(tqx::FormatDatePicture(*d, picture, t), out, cchOut);
}

int GetTimeFormatW(LCID lcid, DWORD flags, const SYSTEMTIME* st, LPCWSTR format, LPWSTR out, int cchOut)
{
    const LocaleData* d = tqx::FindLocaleData(lcid);
    if (!d) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    SYSTEMTIME t;
    if (st) {
        t = *st;
        if (!tqx::ValidTimeFields(t)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
    } else {
        GetLocalTime(&t);
    }
    const wchar_t* picture = format ? format : d->timeFormat;
    return tqx::CopyOut(tqx::FormatTimePicture(*d, picture, t, flags), out, cchOut);
}
