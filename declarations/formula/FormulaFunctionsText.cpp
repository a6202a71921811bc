// Text, number and truth-value functions of the formula language. Each takes
// its arguments off the value stack (last first) and fails, writing no
// result, when an argument is missing or of a kind it does not take.
#include "declarations/formula/FormulaFunctionsText.h"

#include "declarations/formula/FormulaArgs.h"
#include "declarations/formula/CRemoteFunctions.h"
#include "controls/exchange/KwotaSlownie.h"
#include "controls/money/Money64C.h"
#include "declarations/formula/FormulaArithmetic.h"
#include "declarations/formula/FormulaConversions.h"
#include "declarations/formula/FormulaDates.h"
#include "platform/com/ComVariantT.h"


namespace {

using namespace durozoriri::formula_args;

constexpr LONGLONG kScale = 10000;

// An amount argument. Numbers written with a sign or computed by the
// formula come as reals (the evaluator stores them under their declared
// type), so every numeric VARIANT counts as an amount; texts, dates and
// truth values do not.
bool Amount(const VARIANT& v, LONGLONG& amount)
{
    switch (v.vt) {
    case VT_CY: case VT_I2: case VT_I4: case VT_R4: case VT_R8: {
        CY cy;
        if (!VariantToCurrency(v, cy))
            return false;
        amount = cy.int64;
        return true;
    }
    default:
        return false;
    }
}

// An amount, or null counted as 0.
bool AmountOrNull(const VARIANT& v, LONGLONG& amount)
{
    if (v.vt == VT_NULL) {
        amount = 0;
        return true;
    }
    return Amount(v, amount);
}

// The whole part of an amount argument (counts, positions, places).
bool WholeAmount(const VARIANT& v, LONGLONG& whole)
{
    LONGLONG amount = 0;
    if (!Amount(v, amount))
        return false;
    whole = amount / kScale;
    return true;
}

int ClampInt(LONGLONG v)
{
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int>(v);
}

// R(x, p); the value stays as it was when p is out of range or it overflows.
LONGLONG RoundAmount(LONGLONG x, int places)
{
    int64_t r = x;
    TavRound64C(x, places, r);
    return r;
}

// Shifts x toward zero by h, then rounds: x cut toward zero at h's place.
LONGLONG CutTowardZero(LONGLONG x, LONGLONG h, int places)
{
    if (x >= h)
        x -= h;
    else if (x <= -h)
        x += h;
    return RoundAmount(x, places);
}

// 1 December 2005, from which the period rounding rounds instead of cutting.
DATE VatRoundingFrom()
{
    static const DATE from = durozoriri::MakeDate(2005, 12, 1);
    return from;
}

} // namespace

LONGLONG RoundDownAmount(LONGLONG amount, int places)
{
    if (places == 0)
        return CutTowardZero(amount, 5000, 0);
    if (places == 1)
        return CutTowardZero(amount, 500, 1);
    return amount;
}

LONGLONG RoundForPeriod(DATE date, bool dateValid, LONGLONG amount, int places)
{
    if (dateValid && date >= VatRoundingFrom())
        return RoundAmount(amount, places);
    return RoundDownAmount(amount, places);
}

// ---------------------------------------------------------------------------
// Text

CRF_Length::CRF_Length(CRemoteFunctions* owner) : CRemoteFunction(owner, L"Length", 1) {}

BOOL CRF_Length::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    if (!PopArgs(stack, 1, a) || a[0].vt != VT_BSTR)
        return FALSE;
    CString s(Text(a[0]));
    s.Trim();
    SetInteger(result, s.GetLength());
    declaredType = VT_I4;
    return TRUE;
}

CRF_Replace::CRF_Replace(CRemoteFunctions* owner) : CRemoteFunction(owner, L"Replace", 2) {}

BOOL CRF_Replace::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[2];
    if (!PopArgs(stack, 2, a) || a[0].vt != VT_BSTR || a[1].vt != VT_BSTR)
        return FALSE;
    CString s(Text(a[0]));
    CString part(Text(a[1]));
    if (!part.IsEmpty())
        s.Replace(part, L"");
    SetText(result, s);
    declaredType = VT_BSTR;
    return TRUE;
}

CRF_STR::CRF_STR(CRemoteFunctions* owner) : CRemoteFunction(owner, L"STR", 1) {}

BOOL CRF_STR::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    if (!PopArgs(stack, 1, a))
        return FALSE;
    CString text;
    FormatValueForDisplay(a[0], text); // "???" for kinds it does not know; STR still succeeds
    SetText(result, text);
    declaredType = VT_BSTR;
    return TRUE;
}

namespace {

// LEFT and RIGHT: the first or the last n characters of the text; all of it
// when n reaches its length, nothing when n is negative.
BOOL TakeEnd(CTokenStack& stack, bool fromLeft, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[2];
    LONGLONG n = 0;
    if (!PopArgs(stack, 2, a) || a[0].vt != VT_BSTR || !WholeAmount(a[1], n))
        return FALSE;
    CString s(Text(a[0]));
    if (n < s.GetLength())
        s = n < 0 ? CString() : fromLeft ? s.Left(static_cast<int>(n)) : s.Right(static_cast<int>(n));
    SetText(result, s);
    declaredType = VT_BSTR;
    return TRUE;
}

} // namespace

CRF_LEFT::CRF_LEFT(CRemoteFunctions* owner) : CRemoteFunction(owner, L"LEFT", 2) {}

BOOL CRF_LEFT::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    return TakeEnd(stack, true, result, declaredType);
}

CRF_RIGHT::CRF_RIGHT(CRemoteFunctions* owner) : CRemoteFunction(owner, L"RIGHT", 2) {}

BOOL CRF_RIGHT::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    return TakeEnd(stack, false, result, declaredType);
}

CRF_MID::CRF_MID(CRemoteFunctions* owner) : CRemoteFunction(owner, L"MID", 3) {}

BOOL CRF_MID::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[3];
    LONGLONG start = 0, n = 0;
    if (!PopArgs(stack, 3, a) || a[0].vt != VT_BSTR || !WholeAmount(a[1], start) || !WholeAmount(a[2], n))
        return FALSE;
    CString s(Text(a[0]));
    const LONGLONG length = s.GetLength();
    if (start < length) {
        if (start < 0)
            start = 0;
        if (n == -1 || (n >= 0 && start + n > length))
            s = s.Mid(static_cast<int>(start));
        else if (n < 0)
            s.Empty();
        else
            s = s.Mid(static_cast<int>(start), static_cast<int>(n));
    }
    SetText(result, s);
    declaredType = VT_BSTR;
    return TRUE;
}

CRF_CompareNoCase::CRF_CompareNoCase(CRemoteFunctions* owner) : CRemoteFunction(owner, L"CompareNoCase", 2) {}

BOOL CRF_CompareNoCase::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[2];
    if (!PopArgs(stack, 2, a) || a[0].vt != VT_BSTR || a[1].vt != VT_BSTR)
        return FALSE;
    int c = CString(Text(a[0])).CompareNoCase(Text(a[1]));
    SetInteger(result, c < 0 ? -1 : c > 0 ? 1 : 0);
    declaredType = VT_I4;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Numbers

CRF_Round::CRF_Round(CRemoteFunctions* owner) : CRemoteFunction(owner, L"Round", 1) {}

BOOL CRF_Round::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    LONGLONG x = 0;
    if (!PopArgs(stack, 1, a) || !AmountOrNull(a[0], x))
        return FALSE;
    SetAmount(result, RoundAmount(x, 0));
    declaredType = a[0].vt;
    return TRUE;
}

CRF_RoundPrecision::CRF_RoundPrecision(CRemoteFunctions* owner) : CRemoteFunction(owner, L"RoundPrecision", 2) {}

BOOL CRF_RoundPrecision::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[2];
    LONGLONG x = 0, places = 0;
    if (!PopArgs(stack, 2, a) || !AmountOrNull(a[0], x) || !WholeAmount(a[1], places))
        return FALSE;
    SetAmount(result, RoundAmount(x, ClampInt(places)));
    declaredType = a[0].vt;
    return TRUE;
}

CRF_RoundDown::CRF_RoundDown(CRemoteFunctions* owner) : CRemoteFunction(owner, L"RoundDown", 1) {}

BOOL CRF_RoundDown::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    LONGLONG x = 0;
    if (!PopArgs(stack, 1, a) || !AmountOrNull(a[0], x))
        return FALSE;
    SetAmount(result, RoundDownAmount(x, 0));
    declaredType = a[0].vt;
    return TRUE;
}

CRF_RoundDownPrecision::CRF_RoundDownPrecision(CRemoteFunctions* owner)
    : CRemoteFunction(owner, L"RoundDownPrecision", 2)
{
}

BOOL CRF_RoundDownPrecision::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[2];
    LONGLONG x = 0, places = 0;
    if (!PopArgs(stack, 2, a) || !AmountOrNull(a[0], x) || !WholeAmount(a[1], places))
        return FALSE;
    static const LONGLONG kHalf[] = {5000, 500, 50, 5};
    int p = places < 0 ? 0 : places > 3 ? 3 : static_cast<int>(places);
    SetAmount(result, CutTowardZero(x, kHalf[p], p));
    declaredType = a[0].vt;
    return TRUE;
}

CRF_RoundDlaVat7::CRF_RoundDlaVat7(CRemoteFunctions* owner) : CRemoteFunction(owner, L"RoundDlaVat7", 3) {}

BOOL CRF_RoundDlaVat7::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[3];
    LONGLONG x = 0;
    if (!PopArgs(stack, 3, a) || !AmountOrNull(a[1], x))
        return FALSE;
    bool dateValid;
    if (a[0].vt == VT_DATE)
        dateValid = durozoriri::IsValidDate(a[0].date);
    else if (a[0].vt == VT_NULL || a[0].vt == VT_EMPTY)
        dateValid = false;
    else
        return FALSE;
    int places = 0; // null means 0; an integer is used as it is
    LONGLONG whole = 0;
    if (a[2].vt == VT_I4)
        places = a[2].lVal;
    else if (a[2].vt != VT_NULL && WholeAmount(a[2], whole))
        places = ClampInt(whole);
    else if (a[2].vt != VT_NULL)
        return FALSE;
    SetAmount(result, RoundForPeriod(dateValid ? a[0].date : 0, dateValid, x, places));
    declaredType = a[1].vt;
    return TRUE;
}

CRF_Mod::CRF_Mod(CRemoteFunctions* owner) : CRemoteFunction(owner, L"Mod", 2) {}

BOOL CRF_Mod::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[2];
    if (!PopArgs(stack, 2, a))
        return FALSE;
    LONGLONG v[2];
    for (int i = 0; i < 2; ++i) {
        if (a[i].vt == VT_I4)
            v[i] = a[i].lVal;
        else if (!WholeAmount(a[i], v[i]))
            return FALSE;
    }
    // A divisor whose whole part is 0 has no remainder: the function fails.
    if (v[1] == 0)
        return FALSE;
    LONGLONG r = v[1] == -1 ? 0 : v[0] % v[1];
    if (r < INT32_MIN || r > INT32_MAX)
        return FALSE;
    SetInteger(result, static_cast<LONG>(r));
    declaredType = VT_I4;
    return TRUE;
}

CRF_TavDiv::CRF_TavDiv(CRemoteFunctions* owner) : CRemoteFunction(owner, L"TavDiv", 3) {}

BOOL CRF_TavDiv::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[3];
    LONGLONG x = 0, y = 0, places = 0;
    if (!PopArgs(stack, 3, a) || !AmountOrNull(a[0], x) || !AmountOrNull(a[1], y) || !WholeAmount(a[2], places))
        return FALSE;
    SetAmount(result, durozoriri::CurrencyDivRound(x, y, ClampInt(places)));
    declaredType = a[0].vt;
    return TRUE;
}

namespace {

BOOL ChooseOf(CTokenStack& stack, bool takeMax, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[2];
    VARTYPE t[2];
    LONGLONG x = 0, y = 0;
    if (!PopArgs(stack, 2, a, t) || !Amount(a[0], x) || !Amount(a[1], y))
        return FALSE;
    int chosen = takeMax ? (x >= y ? 0 : 1) : (x <= y ? 0 : 1);
    VariantClear(&result);
    if (FAILED(VariantCopy(&result, &a[chosen])))
        return FALSE;
    declaredType = t[chosen];
    return TRUE;
}

} // namespace

CRF_Max::CRF_Max(CRemoteFunctions* owner) : CRemoteFunction(owner, L"Max", 2) {}

BOOL CRF_Max::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    return ChooseOf(stack, true, result, declaredType);
}

CRF_Min::CRF_Min(CRemoteFunctions* owner) : CRemoteFunction(owner, L"Min", 2) {}

BOOL CRF_Min::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    return ChooseOf(stack, false, result, declaredType);
}

CRF_ObliczUdzial::CRF_ObliczUdzial(CRemoteFunctions* owner) : CRemoteFunction(owner, L"ObliczUdzial", 2) {}

BOOL CRF_ObliczUdzial::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[2];
    LONGLONG part = 0, whole = 0;
    if (!PopArgs(stack, 2, a) || !Amount(a[0], part) || !Amount(a[1], whole))
        return FALSE;
    SetAmount(result, durozoriri::CurrencyMulRoundDiv(part, 100 * kScale, whole, 2));
    declaredType = VT_CY;
    return TRUE;
}

CRF_Currency::CRF_Currency(CRemoteFunctions* owner) : CRemoteFunction(owner, L"CURRENCY", 1) {}

BOOL CRF_Currency::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    if (!PopArgs(stack, 1, a))
        return FALSE;
    CY amount;
    VariantToCurrency(a[0], amount); // a kind it does not take gives 0
    SetAmount(result, amount.int64);
    declaredType = VT_CY;
    return TRUE;
}

CRF_SlownieKwota::CRF_SlownieKwota(CRemoteFunctions* owner) : CRemoteFunction(owner, L"SlownieKwota", 1) {}

BOOL CRF_SlownieKwota::Execute(CTokenStack& stack, int, VARIANT& result, VARTYPE& declaredType)
{
    _variant_t a[1];
    LONGLONG x = 0;
    if (!PopArgs(stack, 1, a) || !Amount(a[0], x))
        return FALSE;
    // The control library's words for Polish (language 21); it does not
    // speak the sign, so a negative amount is written "minus" and its value.
    COleCurrency amount;
    amount.m_cur.int64 = x < 0 ? -x : x;
    CString words(::KwotaSlownie(amount, static_cast<unsigned short>(21)));
    SetText(result, x < 0 ? CString(L"minus ") + words : words);
    declaredType = VT_BSTR;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Truth constants

CRF_True::CRF_True(CRemoteFunctions* owner) : CRemoteFunction(owner, L"True", 0) {}

BOOL CRF_True::Execute(CTokenStack&, int, VARIANT& result, VARTYPE& declaredType)
{
    SetBool(result, true);
    declaredType = VT_BOOL;
    return TRUE;
}

CRF_False::CRF_False(CRemoteFunctions* owner) : CRemoteFunction(owner, L"False", 0) {}

BOOL CRF_False::Execute(CTokenStack&, int, VARIANT& result, VARTYPE& declaredType)
{
    SetBool(result, false);
    declaredType = VT_BOOL;
    return TRUE;
}

void AddTextNumberFunctions(CRemoteFunctions& registry)
{
    CRemoteFunctions* r = &registry;
    registry.AddFunction(new CRF_SlownieKwota(r));
    registry.AddFunction(new CRF_Currency(r));
    registry.AddFunction(new CRF_STR(r));
    registry.AddFunction(new CRF_RIGHT(r));
    registry.AddFunction(new CRF_MID(r));
    registry.AddFunction(new CRF_LEFT(r));
    registry.AddFunction(new CRF_Round(r));
    registry.AddFunction(new CRF_RoundPrecision(r));
    registry.AddFunction(new CRF_RoundDown(r));
    registry.AddFunction(new CRF_RoundDownPrecision(r));
    registry.AddFunction(new CRF_RoundDlaVat7(r));
    registry.AddFunction(new CRF_ObliczUdzial(r));
    registry.AddFunction(new CRF_Max(r));
    registry.AddFunction(new CRF_Min(r));
    registry.AddFunction(new CRF_TavDiv(r));
    registry.AddFunction(new CRF_Mod(r));
    registry.AddFunction(new CRF_Length(r));
    registry.AddFunction(new CRF_Replace(r));
    registry.AddFunction(new CRF_True(r));
    registry.AddFunction(new CRF_False(r));
    registry.AddFunction(new CRF_CompareNoCase(r));
}
