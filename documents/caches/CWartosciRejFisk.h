// The candidate line values of one fiscal receipt line: at most seven money
// values that moving the line's unit price by whole grosze can reach, kept in
// the order they were found.
#pragma once

#include "documents/DokumentApi.h"
#include "platform/base/OleTypes.h"
#include "platform/com/ComVariantT.h"

class DOKUMENT_API CWartosciRejFisk {
public:
    static constexpr LONG kPojemnosc = 7;

    CWartosciRejFisk();

    // Count 0 and every slot 0.0000.
    void Clear();
    // Puts the value into the next slot; false when all seven are taken.
    bool Add(const _variant_t& value);
    // True when a counted value has the same amount as `value`.
    bool Contains(const _variant_t& value) const;

    LONG GetCount() const { return m_nCount; }
    // The value in slot `index` (0 to 6); slots past the count hold 0.0000.
    const _variant_t& GetAt(LONG index) const;

private:
    LONG m_nCount;
    _variant_t m_vWartosci[kPojemnosc];
};
