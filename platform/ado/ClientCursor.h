// What a recordset and its fields share while it is open: the rows (shared
// with every clone), this recordset's view of them (which rows, in which
// order, after its Filter and Sort), the position in that view and the record
// being edited. Bookmarks are the rows' ids, so they stay valid through
// filters, sorts and clones; positions are only ever indexes into the view.
//
// When a clone adds or removes rows, the other recordsets' views catch up the
// next time they are used (Sync): removed rows leave, new rows that pass the
// filter join at the end, rows a CancelBatch brought back take their place
// again (by the sort, else in row order), and the current record stays where
// it was.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/Filter.h"
#include "platform/ado/Sort.h"

namespace tqx::ado {

struct RecordsetState {
    std::shared_ptr<RowSet> rows = std::make_shared<RowSet>();
    std::vector<uint32_t> view;  // row positions in cursor order
    long position = 0;           // in the view; -1: BOF, view.size(): EOF
    bool open = true;
    // Fields.Append is describing a fabricated recordset that is not open yet.
    bool defining = false;
    // The current record was just deleted: nothing is current, and position
    // already names the row after it (MoveNext lands there).
    bool onDeleted = false;
    uint64_t seenVersion = 0;
    size_t seenRows = 0;  // rows the view has considered
    size_t seenRestored = 0;  // entries of the rows' RestoredRows taken in

    // Filter
    enum class FilterKind { None, Criteria, Group, Bookmarks } filterKind = FilterKind::None;
    std::wstring filterText;
    std::shared_ptr<const FilterExpression> filter;
    LONG filterGroup = 0;
    std::vector<uint32_t> filterIds;  // sorted bookmarks
    // Sort
    std::wstring sortText;
    std::vector<SortKey> sortKeys;

    // Editing of the current record
    ADODB::EditModeEnum editMode = ADODB::adEditNone;
    long editRow = -1;               // row position in rows
    bool editHadChanges = false;     // the row had pending changes before this edit
    std::vector<_variant_t> editBackup;  // its values then, for CancelUpdate
    uint32_t idBeforeAdd = 0;        // the record current before AddNew
    long deletedRow = -1;            // the row just deleted (while onDeleted)
    // A GetChunk or AppendChunk series on one field of the current record;
    // reading or setting another field's value, or another record, starts
    // the next series afresh.
    struct ChunkSeries {
        long column = -1;  // -1: none
        long row = -1;
        bool appending = false;
        size_t offset = 0;  // characters or bytes GetChunk has handed out
        std::string carry;  // bytes of a character split between appended byte chunks
    } chunks;
    // Field.Value = x goes through the recordset's editing (set while open).
    std::function<HRESULT(size_t column, const VARIANT& value)> putValue;

    size_t Count() const { return view.size(); }
    bool HasCurrent() const
    {
        return open && !onDeleted && position >= 0 && position < static_cast<long>(view.size());
    }
    // Row position of the current record (HasCurrent() must hold).
    size_t Current() const { return view[static_cast<size_t>(position)]; }
    bool AtEOF() const { return !onDeleted && position >= static_cast<long>(view.size()); }
    bool AtBOF() const { return view.empty() || (!onDeleted && position < 0); }

    // Whether a row belongs in this view under the current filter.
    bool Visible(size_t row) const;
    // Rebuilds the view from the rows under the filter and sort; the current
    // record stays current if it is still visible, else the first row is.
    void Rebuild(bool toFirst);
    // Brings the view up to date with rows added, removed or restored through clones.
    void Sync();
    // Takes in the rows restored since the view last looked (part of Sync).
    void TakeRestored();
    // Index in the view of a row position; -1 when not in the view.
    long ViewIndexOf(size_t row) const;
};

} // namespace tqx::ado
