// The lines of a fiscal receipt (see CArrPozycjeRejFisk.h).
#include "documents/caches/CArrPozycjeRejFisk.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "documents/foundation/CyVariant.h"

_variant_t CArrPozycjeRejFisk::GetTotal() const
{
    _variant_t total = CyZero();
    for (INT_PTR i = 0; i < GetSize(); ++i)
        total = CyVariantAdd(total, GetAt(i).GetValue());
    return total;
}

void CArrPozycjeRejFisk::SortByValueStep()
{
    // Each step is computed once; a stable sort keeps lines of equal step in
    // their order, as an exchange of neighbours would.
    std::vector<std::pair<int64_t, CPozycjaRejFisk>> lines;
    lines.reserve(static_cast<size_t>(GetSize()));
    for (INT_PTR i = 0; i < GetSize(); ++i)
        lines.emplace_back(CyValue(GetAt(i).GetValueStep()), GetAt(i));
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < lines.size(); ++i)
        SetAt(static_cast<INT_PTR>(i), lines[i].second);
}
