// Date, period and identity-check functions of the formula language. Units
// of periods are compared with case significant; any unit other than "ROK",
// "MIESIAC" and "TYDZIEN" counts as days.
#include "declarations/formula/FormulaFunctionsDate.h"

#include <cwchar>

#include "controls/dates/CCalendarUtils.h"
#include "declarations/formula/FormulaArgs.h"
#include "declarations/formula/CRemoteFunctions.h"
#include "declarations/formula/FormulaConversions.h"
#include "declarations/formula/FormulaDates.h"
#include "platform/base/OleDateTime.h"
#include "platform/com/ComError.h"
#include "platform/com/ComVariantT.h"

using namespace durozoriri;

const IID IID_KorvidApplication = tqx::GuidFromLiteral("D92C144A-CCFC-44F6-84ED-A6705DDAAF88");
const IID IID_TallmarApplication = tqx::GuidFromLiteral("CC3C63A5-B3BF-4F93-9353-A9AA9EDB7A14");

namespace {

using namespace durozoriri::formula_args;

constexpr LONGLONG kScale = 10000;

// Truth results of checks are the amounts 1 and 0, declared BOOL.
void SetCheck(VARIANT& result, VARTYPE& declaredType, bool value)
{
    SetAmount(result, value ? kScale : 0);
    declaredType = VT_BOOL;
}

int UnitOf(const wchar_t* unit)
{
    if (!std::wcscmp(unit, L"ROK"))
        return TDD_YEARS;
    if (!std::wcscmp(unit, L"MIESIAC"))
        return TDD_MONTHS;
    if (!std::wcscmp(unit, L"TYDZIEN"))
        return TDD_WEEKS;
    return TDD_DAYS;
}

// A decimal number read from part of a text, as the C library reads it;
// what cannot be read counts as 0.
int ReadNumber(const CString& text, int first, int count)
{
    CString part = text.Mid(first, count);
    return static_cast<int>(std::wcstol(part.GetString(), nullptr, 10));
}

} // namespace

CRF_Date2Str::CRF_Date2Str(CRemoteFunctions* owner) : CRemoteFunction(owner, L"Date2Str", 2) {}

BOOL CRF_Date2Str::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[2];
    if (!PopArgs(stack, 2, a))
        return FALSE;
    declaredType = VT_BSTR;
    if (a[0].vt == VT_NULL || a[0].vt == VT_EMPTY) {
        SetText(result, CString());
        return TRUE;
    }
    if (a[0].vt != VT_DATE || a[1].vt != VT_BSTR)
        return FALSE;
    SetText(result, COleDateTime(a[0].date).Format(Text(a[1])));
    return TRUE;
}

CRF_Date2SqlStr::CRF_Date2SqlStr(CRemoteFunctions* owner) : CRemoteFunction(owner, L"Date2SqlStr", 1) {}

BOOL CRF_Date2SqlStr::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    // A date outside the calendar has no literal; it fails rather than
    // putting broken text into a statement.
    if (!PopArgs(stack, 1, a) || a[0].vt != VT_DATE || !IsValidDate(a[0].date))
        return FALSE;
    SetText(result, SqlOkDate(a[0].date));
    declaredType = VT_BSTR;
    return TRUE;
}

CRF_PorownajDate::CRF_PorownajDate(CRemoteFunctions* owner) : CRemoteFunction(owner, L"PorownajDate", 2) {}

BOOL CRF_PorownajDate::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[2];
    if (!PopArgs(stack, 2, a) || a[0].vt != VT_DATE || a[1].vt != VT_BSTR)
        return FALSE;
    // "YYYY-MM-DD": the year from the first four characters, the month from
    // the two at position 5, the day from the last two.
    CString text(Text(a[1]));
    int year = ReadNumber(text, 0, 4);
    int month = ReadNumber(text, 5, 2);
    int day = ReadNumber(text, text.GetLength() >= 2 ? text.GetLength() - 2 : 0, 2);
    DATE limit = MakeDate(year, month, day);
    bool earlierOrSame = IsValidDate(limit) && a[0].date <= limit;
    SetInteger(result, earlierOrSame ? 1 : 0);
    declaredType = VT_I4;
    return TRUE;
}

CRF_PorownajDaty::CRF_PorownajDaty(CRemoteFunctions* owner) : CRemoteFunction(owner, L"PorownajDaty", 3) {}

BOOL CRF_PorownajDaty::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[3];
    // Dates outside the calendar have no difference; the function fails.
    if (!PopArgs(stack, 3, a) || a[0].vt != VT_BSTR || a[1].vt != VT_DATE || a[2].vt != VT_DATE ||
        !IsValidDate(a[1].date) || !IsValidDate(a[2].date))
        return FALSE;
    SetInteger(result, DateDifference(UnitOf(Text(a[0])), a[1].date, a[2].date));
    declaredType = VT_I4;
    return TRUE;
}

CRF_DataDodajOkres::CRF_DataDodajOkres(CRemoteFunctions* owner) : CRemoteFunction(owner, L"DataDodajOkres", 3) {}

BOOL CRF_DataDodajOkres::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[3];
    if (!PopArgs(stack, 3, a) || a[0].vt != VT_BSTR || (a[1].vt != VT_CY && a[1].vt != VT_R8) ||
        a[2].vt != VT_DATE)
        return FALSE;
    CY count;
    VariantToCurrency(a[1], count); // an R8 beyond the amount range counts as 0
    // Beyond a million of any unit no date is valid any more; the date then
    // stays as it was.
    LONGLONG whole = count.int64 / kScale;
    int n = whole > 1000000 ? 1000000 : whole < -1000000 ? -1000000 : static_cast<int>(whole);
    DATE date = a[2].date;
    switch (UnitOf(Text(a[0]))) {
    case TDD_YEARS: DateAddYears(date, n); break;
    case TDD_MONTHS: DateAddMonths(date, n); break;
    case TDD_WEEKS: DateAddWeeks(date, n); break;
    default: DateAddDays(date, n); break;
    }
    SetDate(result, date);
    declaredType = VT_DATE;
    return TRUE;
}

CRF_DataDoKwartalu::CRF_DataDoKwartalu(CRemoteFunctions* owner) : CRemoteFunction(owner, L"DataDoKwartalu", 1) {}

BOOL CRF_DataDoKwartalu::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    int y, m, d;
    if (!PopArgs(stack, 1, a) || a[0].vt != VT_DATE || !SplitDate(a[0].date, y, m, d))
        return FALSE;
    // In 2004 alone the first period runs from January to April.
    int lastMonth = (y == 2004 && m <= 4) ? 4 : ((m - 1) / 3 + 1) * 3;
    SetDate(result, MakeDate(y, lastMonth, CCalendarUtils::GetLastDayOfMonth(y, lastMonth)));
    declaredType = VT_DATE;
    return TRUE;
}

CRF_Year::CRF_Year(CRemoteFunctions* owner) : CRemoteFunction(owner, L"Year", 1) {}

BOOL CRF_Year::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    int y, m, d;
    if (!PopArgs(stack, 1, a) || a[0].vt != VT_DATE)
        return FALSE;
    SetInteger(result, SplitDate(a[0].date, y, m, d) ? y : -1);
    declaredType = VT_I4;
    return TRUE;
}

CRF_PoczatekRoku::CRF_PoczatekRoku(CRemoteFunctions* owner) : CRemoteFunction(owner, L"PoczatekRoku", 1) {}

BOOL CRF_PoczatekRoku::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    int y, m, d;
    // A date that cannot be read has no year to start; the function fails
    // instead of answering a date that is no date.
    if (!PopArgs(stack, 1, a) || a[0].vt != VT_DATE || !SplitDate(a[0].date, y, m, d))
        return FALSE;
    SetDate(result, MakeDate(y, 1, 1));
    declaredType = VT_DATE;
    return TRUE;
}

CRF_CzyWRokuObrotowym::CRF_CzyWRokuObrotowym(CRemoteFunctions* owner)
    : CRemoteFunction(owner, L"CzyWRokuObrotowym", 3)
{
}

BOOL CRF_CzyWRokuObrotowym::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[3];
    if (!PopArgs(stack, 3, a) || a[0].vt != VT_DATE || a[1].vt != VT_DATE || !IsValidDate(a[0].date) ||
        !IsValidDate(a[1].date))
        return FALSE;
    DATE end = a[1].date;
    DateAddMonths(end, VariantIntegerPart(a[2]));
    SetCheck(result, declaredType, DateDifference(TDD_DAYS, end, a[0].date) >= 0);
    return TRUE;
}

CRF_MiesiacLubKwartal::CRF_MiesiacLubKwartal(CRemoteFunctions* owner)
    : CRemoteFunction(owner, L"MiesiacLubKwartal", 1)
{
}

BOOL CRF_MiesiacLubKwartal::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    int y, m, d;
    if (!PopArgs(stack, 1, a) || a[0].vt != VT_DATE || !SplitDate(a[0].date, y, m, d))
        return FALSE;
    CFormulaDeclaration* declaration = m_pOwner ? m_pOwner->GetDeclaration() : nullptr;
    if (!declaration)
        return FALSE;
    LONG method = 0;
    try {
        if (FAILED(declaration->PobierzMetodeRozliczeniaVAT(a[0].date, &method, FALSE)))
            return FALSE;
    } catch (const _com_error&) {
        return FALSE;
    }
    SetInteger(result, method != 0 ? (m + 2) / 3 : m);
    declaredType = VT_I4;
    return TRUE;
}

CRF_JestRok::CRF_JestRok(CRemoteFunctions* owner) : CRemoteFunction(owner, L"JestRok", 1) {}

BOOL CRF_JestRok::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    if (!PopArgs(stack, 1, a))
        return FALSE;
    const LONG year = VariantIntegerPart(a[0]);
    declaredType = VT_BOOL;
    IUnknown* instance = m_pOwner ? m_pOwner->GetInstance() : nullptr;
    CString sql;
    IUnknown* program = nullptr;
    if (instance && SUCCEEDED(instance->QueryInterface(IID_KorvidApplication, reinterpret_cast<void**>(&program)))) {
        sql.Format(L"SELECT count(*) as Ilosc FROM pd_RokObrotowy WHERE YEAR(robr_DataOd)=%ld OR YEAR(robr_DataDo)=%ld",
                   year, year);
    } else if (instance &&
               SUCCEEDED(instance->QueryInterface(IID_TallmarApplication, reinterpret_cast<void**>(&program)))) {
        sql.Format(L"SELECT count(*) as Ilosc FROM pd_Okres WHERE YEAR(okr_DataOd)=%ld AND YEAR(okr_DataDo)=%ld",
                   year, year);
    }
    if (program)
        program->Release();
    if (sql.IsEmpty()) {
        // Neither program keeps fiscal years: every year counts as held.
        SetBool(result, true);
        return TRUE;
    }
    // The count always gives a row, so a failed query is an error.
    _variant_t count;
    try {
        if (!m_pOwner->QuerySqlValue(sql, count))
            return FALSE;
    } catch (const _com_error&) {
        return FALSE;
    }
    SetBool(result, count.vt == VT_I4 && count.lVal > 0);
    return TRUE;
}

CRF_BiuroQx::CRF_BiuroQx(CRemoteFunctions* owner) : CRemoteFunction(owner, L"BiuroQx", 0) {}

BOOL CRF_BiuroQx::Execute(CTokenStack&, int, VARIANT& result, VARTYPE& declaredType)
{
    CFormulaDeclaration* declaration = m_pOwner ? m_pOwner->GetDeclaration() : nullptr;
    if (!declaration)
        return FALSE;
    LONG flag = 0;
    try {
        if (FAILED(declaration->PobierzFlageBiuroQx(&flag)))
            return FALSE;
    } catch (const _com_error&) {
        return FALSE;
    }
    SetBool(result, flag != 0);
    declaredType = VT_BOOL;
    return TRUE;
}

CRF_SprawdzZagranicznyNumerIdent::CRF_SprawdzZagranicznyNumerIdent(CRemoteFunctions* owner)
    : CRemoteFunction(owner, L"SprawdzZagranicznyNumerIdent", 1)
{
}

BOOL CRF_SprawdzZagranicznyNumerIdent::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    static const wchar_t* const kForeignKinds[] = {
        L"Numer identyfikacyjny TIN",
        L"Numer ubezpieczeniowy",
        L"Paszport",
        L"Urzędowy dokument stwierdzający tożsamość",
        L"Inny rodzaj identyfikacji podatkowej",
        L"Inny dokument potwierdzający tożsamość",
    };
    _variant_t a[1];
    if (!PopArgs(stack, 1, a) || a[0].vt != VT_BSTR)
        return FALSE;
    bool found = false;
    for (const wchar_t* kind : kForeignKinds)
        found = found || !std::wcscmp(Text(a[0]), kind);
    SetCheck(result, declaredType, found);
    return TRUE;
}

void AddDateFunctions(CRemoteFunctions& registry)
{
    CRemoteFunctions* r = &registry;
    registry.AddFunction(new CRF_Date2Str(r));
    registry.AddFunction(new CRF_Date2SqlStr(r));
    registry.AddFunction(new CRF_PorownajDate(r));
    registry.AddFunction(new CRF_PorownajDaty(r));
    registry.AddFunction(new CRF_DataDodajOkres(r));
    registry.AddFunction(new CRF_DataDoKwartalu(r));
    registry.AddFunction(new CRF_MiesiacLubKwartal(r));
    registry.AddFunction(new CRF_CzyWRokuObrotowym(r));
    registry.AddFunction(new CRF_Year(r));
    registry.AddFunction(new CRF_JestRok(r));
    registry.AddFunction(new CRF_BiuroQx(r));
    registry.AddFunction(new CRF_PoczatekRoku(r));
    registry.AddFunction(new CRF_SprawdzZagranicznyNumerIdent(r));
}
