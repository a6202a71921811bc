// Percentage functions of document positions: a value raised by a rate (a
// net price with its VAT), lowered by a rate (a gross price without its VAT)
// or reduced by a discount. Each is a scaled quotient: the product with the
// percentage factor rounded at the fourth place, then divided by 100 (or by
// the factor) and rounded half away from zero to `places`. Rates and
// discounts are percentages held as money (23 % is 23.0000).
#pragma once

#include "documents/DokumentApi.h"
#include "platform/com/ComVariantT.h"

// x x (100 + rate) / 100.
DOKUMENT_API _variant_t CyApplyRate(const VARIANT& x, const VARIANT& rate, int places);
// x x 100 / (100 + rate); 0.0000 for a rate of -100.
DOKUMENT_API _variant_t CyRemoveRate(const VARIANT& x, const VARIANT& rate, int places);
// x x (100 - discount) / 100.
DOKUMENT_API _variant_t CyApplyDiscountRate(const VARIANT& x, const VARIANT& discount, int places);
