// Writing a client recordset's changes back to the server, and reading rows
// again (Resync). The recordset decides which rows (the current one, its
// filtered group, all); this part turns each pending row into statements for
// the rows' base tables, runs them through the connection's session and
// reports per row what happened, leaving the rows' values and status as ADO
// leaves them.
//
// Statements per row: INSERT of the columns given a value (with OUTPUT
// INSERTED of the table's columns, so that IDENTITY values and the server's
// defaults come back at once), UPDATE of the changed columns only, DELETE.
// UPDATE and DELETE find the row by the key columns of its base table (the
// catalog's primary key, which the result's columns carry), plus the
// optimistic check of "Update Criteria": adCriteriaKey (the key only),
// adCriteriaAllCols (every column of the table the recordset holds),
// adCriteriaUpdCols (the changed columns, the default), adCriteriaTimeStamp
// (no row-version columns here: as adCriteriaAllCols). Compared values are
// the underlying ones (what the server had when the row was last read).
// Values are always bind parameters; names come from the catalog.
//
// "Unique Table" names the one table that is written; the other tables'
// columns are only shown. Without it, each table whose columns changed gets
// its own UPDATE, while a new or deleted row must belong to one table (a row
// of a join is neither inserted nor deleted in several tables at once).
//
// A row that an UPDATE or DELETE no longer finds (another user changed or
// deleted it) is a conflict: nothing is overwritten, the row keeps its
// changes and gets adRecConcurrencyViolation (adRecDBDeleted as well when it
// is gone). Resync with adResyncUnderlyingValues then shows the server's
// values, and the next attempt is checked against them (ADO's way of letting
// the program overwrite on purpose). Server errors leave the row pending. Either way the other rows are still written. The whole batch runs
// in one transaction unless the program has one open; the rows take their new
// state only once that transaction committed.
#pragma once

#include <string>
#include <vector>

#include "platform/ado/AdoError.h"
#include "platform/ado/RowSet.h"

namespace tqx::ado {

class CConnection;
class CProperties;

// The recordset's dynamic properties that steer writing and re-reading.
struct WriteOptions {
    std::wstring uniqueTable;    // "Unique Table"
    std::wstring resyncCommand;  // "Resync Command": ? markers for the unique table's key
    LONG criteria = 2;           // "Update Criteria" (adCriteriaUpdCols)
    LONG resync = 1;             // "Update Resync" (adResyncAutoIncrement)
};
WriteOptions WriteOptionsOf(CProperties& properties);

// "Update Criteria" values.
enum UpdateCriteria : LONG {
    kCriteriaKey = 0,
    kCriteriaAllCols = 1,
    kCriteriaUpdCols = 2,
    kCriteriaTimeStamp = 3,
};

// "Update Resync" flags: what is read back after rows were written.
enum UpdateResync : LONG {
    kUpdateResyncNone = 0,
    kUpdateResyncAutoIncrement = 1,  // what the INSERT's OUTPUT gives: IDENTITY values and defaults
    kUpdateResyncConflicts = 2,      // the server's values of conflicting rows, as underlying values
    kUpdateResyncUpdates = 4,        // updated rows, re-read by key
    kUpdateResyncInserts = 8,        // inserted rows, re-read by key (when the key is known)
    kUpdateResyncAll = 15,
};

// "Resync" values.
enum ResyncValues : LONG {
    kResyncUnderlyingValues = 1,
    kResyncAllValues = 2,
};

struct WriteResult {
    std::vector<uint32_t> affected;  // ids of the rows sent
    std::vector<ErrorRecord> errors; // for the connection's Errors
    size_t conflicts = 0;
    size_t failures = 0;             // server errors and refusals
    HRESULT hr = S_OK;               // the first failure
    std::wstring description;        // its text
    std::wstring source;
};

// Writes the pending changes of the rows at `positions` (new, modified and
// deleted rows; others are skipped) through the connection, then reads back
// what "Update Resync" asks for (only once the rows' transaction committed).
// Fills the connection's Errors when anything failed and returns S_OK or the
// first failure's HRESULT with error info for iid.
HRESULT WritePending(CConnection& connection, RowSet& rows, const std::vector<size_t>& positions,
                     const WriteOptions& options, WriteResult& result, REFIID iid);

// Reads the rows at `positions` again by key (through "Resync Command" when it
// and "Unique Table" are set). adResyncAllValues replaces the values and drops
// pending changes; adResyncUnderlyingValues only refreshes the underlying
// values. A row gone from the server leaves the recordset (status
// adRecDBDeleted) with an error.
HRESULT ResyncRows(CConnection& connection, RowSet& rows, const std::vector<size_t>& positions,
                   const WriteOptions& options, LONG values, WriteResult& result, REFIID iid);

// Undoes the pending changes of the rows: values back to the originals, new
// rows gone, deleted rows back (RowSet::Restore, which views catch up with).
void CancelPending(RowSet& rows, const std::vector<size_t>& positions);

} // namespace tqx::ado
