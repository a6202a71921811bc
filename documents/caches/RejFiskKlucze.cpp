// Key rules of the fiscal receipt maps (see RejFiskKlucze.h).
#include "documents/caches/RejFiskKlucze.h"

#include "platform/com/OleAuto.h"

int64_t RejFiskKwotaKlucza(const VARIANT& key)
{
    if (key.vt == VT_CY)
        return key.cyVal.int64;
    VARIANT converted;
    VariantInit(&converted);
    if (FAILED(VariantChangeType(&converted, &key, 0, VT_CY)))
        return 0;
    return converted.cyVal.int64;
}
