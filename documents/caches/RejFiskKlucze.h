// The key rules of the document object's maps that find fiscal receipt lines
// and groups of lines by a money value held in a _variant_t: two keys are the
// same when they hold the same 64-bit amount, whatever their VARIANT types,
// and a key hashes to the low 32 bits of its amount shifted right by 4.
#pragma once

#include "documents/DokumentApi.h"
#include "documents/caches/CPozycjaRejFisk.h"
#include "platform/base/Collections.h"

// The amount a key stands for: a VT_CY as it is, other types converted to
// currency, a value that cannot be converted 0.
DOKUMENT_API int64_t RejFiskKwotaKlucza(const VARIANT& key);

template <>
inline UINT HashKey<const _variant_t&>(const _variant_t& key)
{
    return static_cast<UINT>(static_cast<uint64_t>(RejFiskKwotaKlucza(key)) & 0xFFFFFFFFu) >> 4;
}

template <>
inline BOOL CompareElements<_variant_t, _variant_t>(const _variant_t* pElement1, const _variant_t* pElement2)
{
    return RejFiskKwotaKlucza(*pElement1) == RejFiskKwotaKlucza(*pElement2);
}

// Receipt lines by line value.
typedef CMap<_variant_t, const _variant_t&, CPozycjaRejFisk*, CPozycjaRejFisk*> CMapWartoscPozycjaRejFisk;
