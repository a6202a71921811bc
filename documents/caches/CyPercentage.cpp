// Percentage functions of document positions (see CyPercentage.h).
#include "documents/caches/CyPercentage.h"

#include "documents/foundation/CyVariant.h"

_variant_t CyApplyRate(const VARIANT& x, const VARIANT& rate, int places)
{
    return CyVariantMulRoundDiv(x, CyVariantAdd(CyHundred(), rate), CyHundred(), places);
}

_variant_t CyRemoveRate(const VARIANT& x, const VARIANT& rate, int places)
{
    return CyVariantMulRoundDiv(x, CyHundred(), CyVariantAdd(CyHundred(), rate), places);
}

_variant_t CyApplyDiscountRate(const VARIANT& x, const VARIANT& discount, int places)
{
    return CyVariantMulRoundDiv(x, CyVariantVur(CyHundred(), discount), CyHundred(), places);
}
