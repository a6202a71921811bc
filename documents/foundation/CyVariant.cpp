// Currency VARIANT helpers over the 64C functions (see CyVariant.h).
#include "documents/foundation/CyVariant.h"

#include "controls/money/Money64C.h"
#include "platform/com/ComError.h"
#include "platform/com/OleAuto.h"

int64_t CyValue(const VARIANT& value)
{
    if (value.vt == VT_CY)
        return value.cyVal.int64;
    if (value.vt == VT_EMPTY || value.vt == VT_NULL)
        return 0;
    VARIANT converted;
    VariantInit(&converted);
    HRESULT hr = VariantChangeType(&converted, &value, 0, VT_CY);
    if (FAILED(hr))
        _com_issue_error(hr == DISP_E_OVERFLOW ? DISP_E_OVERFLOW : DISP_E_TYPEMISMATCH);
    return converted.cyVal.int64;
}

_variant_t CyVariant(int64_t tenThousandths)
{
    CY cy;
    cy.int64 = tenThousandths;
    return _variant_t(cy);
}

const _variant_t& CyZero()
{
    static const _variant_t zero = CyVariant(0);
    return zero;
}

const _variant_t& CyOne()
{
    static const _variant_t one = CyVariant(10000);
    return one;
}

const _variant_t& CyHundred()
{
    static const _variant_t hundred = CyVariant(1000000);
    return hundred;
}

_variant_t CyVariantAdd(const VARIANT& a, const VARIANT& b)
{
    return CyVariant(static_cast<int64_t>(static_cast<uint64_t>(CyValue(a)) + static_cast<uint64_t>(CyValue(b))));
}

_variant_t CyVariantVur(const VARIANT& a, const VARIANT& b)
{
    return CyVariant(static_cast<int64_t>(static_cast<uint64_t>(CyValue(a)) - static_cast<uint64_t>(CyValue(b))));
}

_variant_t CyVariantNeg(const VARIANT& a)
{
    return CyVariant(static_cast<int64_t>(uint64_t(0) - static_cast<uint64_t>(CyValue(a))));
}

_variant_t CyVariantAbs(const VARIANT& a)
{
    const int64_t v = CyValue(a);
    return v < 0 ? CyVariantNeg(a) : CyVariant(v);
}

int CyVariantCompare(const VARIANT& a, const VARIANT& b)
{
    const int64_t x = CyValue(a), y = CyValue(b);
    return x == y ? 0 : (x > y ? 1 : -1);
}

bool CyVariantIsZero(const VARIANT& a)
{
    return CyValue(a) == 0;
}

_variant_t CyVariantMulRound(const VARIANT& a, const VARIANT& b, int places)
{
    int64_t out = 0;
    if (TavMulRound64C(CyValue(a), CyValue(b), out, places) != 0)
        _com_issue_error(DISP_E_OVERFLOW);
    return CyVariant(out);
}

_variant_t CyVariantDivRound(const VARIANT& a, const VARIANT& b, int places)
{
    const int64_t divisor = CyValue(b);
    const int64_t dividend = CyValue(a);
    if (divisor == 0)
        return CyZero();
    int64_t out = 0;
    if (TavDivRound64C(dividend, divisor, out, places) != 0)
        _com_issue_error(DISP_E_OVERFLOW);
    return CyVariant(out);
}

_variant_t CyVariantMulDiv(const VARIANT& a, const VARIANT& b, const VARIANT& c, int places)
{
    int64_t product = 0;
    if (TavMul64C(CyValue(a), CyValue(b), product, 0) != 0)
        _com_issue_error(DISP_E_OVERFLOW);
    const int64_t divisor = CyValue(c);
    if (divisor == 0)
        return CyZero();
    int64_t quotient = 0;
    if (TavDiv64C(product, divisor, quotient, 1) != 0)
        _com_issue_error(DISP_E_OVERFLOW);
    if (places == 4)
        return CyVariant(quotient);
    int64_t out = 0;
    if (TavRound64C(quotient, places, out) != 0)
        _com_issue_error(DISP_E_OVERFLOW);
    return CyVariant(out);
}

_variant_t CyVariantMulRoundDiv(const VARIANT& a, const VARIANT& b, const VARIANT& c, int places)
{
    return CyVariantDivRound(CyVariantMulRound(a, b, 4), c, places);
}

void CyVariantRound(_variant_t& value, int places)
{
    const int64_t amount = CyValue(value);
    int64_t out = amount;
    if (places != 4 && TavRound64C(amount, places, out) != 0)
        _com_issue_error(DISP_E_OVERFLOW);
    value = CyVariant(out);
}
