// Recordset.Sort of the client cursor: "col [ASC|DESC], col2 [ASC|DESC]",
// parsed against the rowset's columns and applied as a stable sort to a view
// (a list of row positions). Values compare as CompareValues does: NULL first
// in ascending order, text case-insensitively in Polish order.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ado/RowSet.h"

namespace tqx::ado {

struct SortKey {
    size_t column = 0;
    bool descending = false;
};

// Parses the sort text; false with ADO's error (adErrInvalidArgument for
// malformed text, adErrItemNotFound for an unknown column). An empty text
// gives no keys.
PLATFORM_API bool ParseSort(std::wstring_view text, const RowSet& rows, std::vector<SortKey>& keys,
                            ADODB::ErrorValueEnum& error);

// Orders the row positions by the keys; rows that compare equal keep their order.
PLATFORM_API void SortView(const RowSet& rows, const std::vector<SortKey>& keys, std::vector<uint32_t>& view);

// Whether row `a` sorts before row `b` under the keys (equal rows by their
// positions, as the stable sort leaves them).
PLATFORM_API bool SortsBefore(const RowSet& rows, const std::vector<SortKey>& keys, size_t a, size_t b);

} // namespace tqx::ado
