// The view of a client cursor over its rows (see ClientCursor.h).
#include "platform/ado/ClientCursor.h"

#include <algorithm>

using namespace ADODB;

namespace tqx::ado {

namespace {
constexpr uint32_t kPending = adRecNew | adRecModified | adRecDeleted;
constexpr uint32_t kConflict = adRecConcurrencyViolation | adRecIntegrityViolation | adRecSchemaViolation |
                               adRecPermissionDenied | adRecCanceled | adRecCantRelease | adRecDBDeleted;
} // namespace

bool RecordsetState::Visible(size_t row) const
{
    const RowSet::Row& r = rows->RowAt(row);
    if (r.removed)
        return false;
    const bool deleted = (r.status & adRecDeleted) != 0;
    switch (filterKind) {
    case FilterKind::None:
        return !deleted;
    case FilterKind::Criteria:
        return !deleted && filter->Matches(*rows, row);
    case FilterKind::Bookmarks:
        return !deleted && std::binary_search(filterIds.begin(), filterIds.end(), r.id);
    case FilterKind::Group:
        switch (filterGroup) {
        case adFilterPendingRecords: return (r.status & kPending) != 0;
        case adFilterAffectedRecords: return rows->IsAffected(r.id);
        case adFilterConflictingRecords: return (r.status & kConflict) != 0;
        default: return !deleted;  // adFilterFetchedRecords: every row held
        }
    }
    return false;
}

long RecordsetState::ViewIndexOf(size_t row) const
{
    for (size_t i = 0; i < view.size(); ++i)
        if (view[i] == row)
            return static_cast<long>(i);
    return -1;
}

void RecordsetState::Rebuild(bool toFirst)
{
    const long keep = (!toFirst && HasCurrent()) ? static_cast<long>(Current()) : -1;
    view.clear();
    const size_t n = rows->RowCount();
    view.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (Visible(i))
            view.push_back(static_cast<uint32_t>(i));
    SortView(*rows, sortKeys, view);
    seenVersion = rows->Version();
    seenRows = n;
    seenRestored = rows->RestoredRows().size();
    onDeleted = false;
    long at = keep >= 0 ? ViewIndexOf(static_cast<size_t>(keep)) : -1;
    position = at >= 0 ? at : 0;
}

void RecordsetState::Sync()
{
    if (!open)
        return;
    if (seenVersion == rows->Version()) {
        // Edits that keep their own view current (AddNew, CancelUpdate) may
        // have passed over a restore made through a clone.
        TakeRestored();
        return;
    }
    seenVersion = rows->Version();
    // Rows that are gone leave the view; the position follows its row.
    const long current = (position >= 0 && position < static_cast<long>(view.size())) ? static_cast<long>(view[position]) : -1;
    std::vector<uint32_t> kept;
    kept.reserve(view.size());
    long newPosition = -1;
    long before = 0;  // rows kept before the old position
    for (size_t i = 0; i < view.size(); ++i) {
        const RowSet::Row& r = rows->RowAt(view[i]);
        const bool stays = !r.removed && (!(r.status & adRecDeleted) || filterKind == FilterKind::Group);
        if (static_cast<long>(view[i]) == current && stays)
            newPosition = static_cast<long>(kept.size());
        if (stays) {
            if (static_cast<long>(i) < position)
                ++before;
            kept.push_back(view[i]);
        }
    }
    // Rows added elsewhere join at the end when they pass the filter.
    const long oldCount = static_cast<long>(view.size());
    for (size_t i = seenRows; i < rows->RowCount(); ++i)
        if (Visible(i))
            kept.push_back(static_cast<uint32_t>(i));
    view.swap(kept);
    if (newPosition >= 0)
        position = newPosition;
    else if (position < 0)
        position = -1;
    else if (position >= oldCount)
        position = static_cast<long>(view.size());
    else
        position = before;  // the current row went: the next one stands in its place
    TakeRestored();
    seenRows = rows->RowCount();
}

void RecordsetState::TakeRestored()
{
    const std::vector<uint32_t>& restored = rows->RestoredRows();
    if (seenRestored >= restored.size())
        return;
    std::vector<bool> inView(rows->RowCount(), false);
    for (uint32_t row : view)
        inView[row] = true;
    for (; seenRestored < restored.size(); ++seenRestored) {
        const uint32_t row = restored[seenRestored];
        // Rows added since the last catch-up have just been considered.
        if (row >= seenRows || inView[row] || !Visible(row))
            continue;
        // Its place: before the first row it sorts ahead of (without a sort,
        // the view is in row order).
        size_t at = 0;
        while (at < view.size() &&
               (sortKeys.empty() ? view[at] < row : !SortsBefore(*rows, sortKeys, row, view[at])))
            ++at;
        view.insert(view.begin() + static_cast<long>(at), row);
        inView[row] = true;
        if (onDeleted && deletedRow == static_cast<long>(row)) {
            // The deleted current record is back, and current again.
            onDeleted = false;
            deletedRow = -1;
            position = static_cast<long>(at);
        } else if (position >= static_cast<long>(at)) {
            ++position;
        }
    }
}

} // namespace tqx::ado
