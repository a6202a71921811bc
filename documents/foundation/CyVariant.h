// Money in VARIANTs: sums, comparisons, products and quotients of currency
// VARIANTs (VT_CY, 64-bit amounts with four decimal places) over the control
// library's exact 64C arithmetic, which rounds half away from zero. These are
// the module foundation's currency helpers; the documents module carries its
// copy here until the shared foundation library holds them.
//
// Operands are read as currency amounts (CyValue): a VT_CY is taken as it is,
// EMPTY and NULL count as 0, any other type is converted to currency, and a
// value that cannot be converted raises DISP_E_TYPEMISMATCH. Results are
// always VT_CY. A product or a rounding that does not fit the currency range
// raises DISP_E_OVERFLOW; a quotient by zero gives 0.0000.
#pragma once

#include <cstdint>

#include "documents/DokumentApi.h"
#include "platform/com/ComVariantT.h"

// The 64-bit amount (ten-thousandths) of a VARIANT operand.
DOKUMENT_API int64_t CyValue(const VARIANT& value);
// A VT_CY VARIANT holding the amount given in ten-thousandths.
DOKUMENT_API _variant_t CyVariant(int64_t tenThousandths);
// Currency 0.0000, 1.0000 and 100.0000.
DOKUMENT_API const _variant_t& CyZero();
DOKUMENT_API const _variant_t& CyOne();
DOKUMENT_API const _variant_t& CyHundred();

// a + b, a - b, -a and |a|, without an overflow check.
DOKUMENT_API _variant_t CyVariantAdd(const VARIANT& a, const VARIANT& b);
DOKUMENT_API _variant_t CyVariantVur(const VARIANT& a, const VARIANT& b);
DOKUMENT_API _variant_t CyVariantNeg(const VARIANT& a);
DOKUMENT_API _variant_t CyVariantAbs(const VARIANT& a);
// 0 equal, 1 a greater, -1 a less.
DOKUMENT_API int CyVariantCompare(const VARIANT& a, const VARIANT& b);
// True when the amount is 0 (EMPTY and NULL included).
DOKUMENT_API bool CyVariantIsZero(const VARIANT& a);

// a x b rounded to `places` (TavMulRound64C: at 4 places the exact product is
// rounded, at fewer it is cut at the fourth place first).
DOKUMENT_API _variant_t CyVariantMulRound(const VARIANT& a, const VARIANT& b, int places);
// a / b rounded to `places` (TavDivRound64C); 0.0000 when b is zero.
DOKUMENT_API _variant_t CyVariantDivRound(const VARIANT& a, const VARIANT& b, int places);
// (a x b cut at the fourth place) / c cut at the fourth place, then rounded to
// `places`; 0.0000 when c is zero.
DOKUMENT_API _variant_t CyVariantMulDiv(const VARIANT& a, const VARIANT& b, const VARIANT& c, int places);
// (a x b rounded at the fourth place) / c rounded to `places`; 0.0000 when c
// is zero.
DOKUMENT_API _variant_t CyVariantMulRoundDiv(const VARIANT& a, const VARIANT& b, const VARIANT& c, int places);
// Rounds the amount in place to `places` (-3 to 4; 4 leaves it as it is) and
// makes the VARIANT a VT_CY.
DOKUMENT_API void CyVariantRound(_variant_t& value, int places);
