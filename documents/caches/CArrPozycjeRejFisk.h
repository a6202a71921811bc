// The lines of a fiscal receipt being fitted: a growable array of line
// records copied by value, with the receipt total and the order in which the
// fitting tries the lines.
#pragma once

#include "documents/DokumentApi.h"
#include "documents/caches/CPozycjaRejFisk.h"
#include "platform/base/Collections.h"

class DOKUMENT_API CArrPozycjeRejFisk : public CArray<CPozycjaRejFisk, const CPozycjaRejFisk&> {
public:
    // The sum of the line values, in array order, from 0.0000.
    _variant_t GetTotal() const;
    // Orders the lines by their value step, greatest first; lines of equal
    // step keep their relative order.
    void SortByValueStep();
};
