// The rows of a recordset. The server's results are kept as they came (in
// PostgreSQL's text form) and each value is converted to its VARIANT when it
// is read, so that opening a recordset costs no more than the query itself.
//
// Every row has a stable id (its bookmark, which never changes while the
// rowset lives), a record status, and room for current values beside the
// original ones: editing, pending-record filters and batch updates keep their
// changes there, while the original values stay in the server's result.
// Views (filters, sorts, clones) are orders of row positions over one rowset.
//
// A fabricated recordset (Fields.Append, then Open without a connection) has
// no server result: its rows keep their values in `original` (what was last
// committed) and `current` (what is being changed). Rows are never taken out
// of the vector while the rowset lives, so a row's position stays valid for
// every clone; a row that is gone (a cancelled AddNew, a deleted row of an
// immediate-update cursor) is only marked `removed`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ado/ValueConvert.h"
#include "platform/com/ComVariantT.h"
#include "platform/tsql/Session.h"

namespace tqx::ado {

struct Column {
    std::wstring name;
    tsql::SqlType sqlType = tsql::SqlType::Unknown;
    ColumnType type;
    LONG attributes = 0;
    unsigned int pgOid = 0;
    std::wstring baseTable;
    std::wstring baseColumn;
    // Decimals written to the column are rounded to its scale: server columns,
    // and fabricated ones whose NumericScale the program set.
    bool roundToScale = false;
    // The server numbers it (IDENTITY): never written, read back after an insert.
    bool identity = false;
    // A column of Fields.Append (no server behind it), and what the program
    // gave for it, which its Field reports until the recordset opens: the
    // attributes asked for, the precision and scale set (0 until set).
    bool fabricated = false;
    LONG declaredAttributes = 0;
    BYTE declaredPrecision = 0;
    BYTE declaredScale = 0;
};

class PLATFORM_API RowSet {
public:
    struct Row {
        uint32_t id = 0;       // the bookmark (1-based)
        uint32_t result = 0;   // which server result holds the original values
        uint32_t index = 0;    // the row in that result
        uint32_t status = 0;   // RecordStatusEnum
        bool removed = false;  // gone from every view
        // Current values once the row is edited (null while unchanged).
        std::unique_ptr<std::vector<VARIANT>> current;
        // Original values of a row without a server result (fabricated,
        // added, or committed locally); null for a new row: all NULL.
        std::unique_ptr<std::vector<VARIANT>> original;
        // The server's values as last re-read (Resync, a conflict), when they
        // may differ from the originals; null: the originals.
        std::unique_ptr<std::vector<VARIANT>> underlying;
        // Columns given a value since the row was last committed (an insert
        // writes these, leaving the others to the server's defaults).
        std::vector<bool> touched;
    };
    static constexpr uint32_t kLocal = 0xFFFFFFFFu;  // Row::result of a row held here

    RowSet() = default;
    ~RowSet();
    RowSet(const RowSet&) = delete;
    RowSet& operator=(const RowSet&) = delete;

    // Describes the columns from the engine's description (and the result's
    // own types where the engine left a column undescribed).
    void SetColumns(const std::vector<tsql::ColumnInfo>& info, const PGresult* result, bool updatable);
    // Takes over a server result and appends its rows (no more than
    // `limit` rows in all when limit > 0: the recordset's MaxRecords).
    void AddResult(PGresult* result, size_t limit = 0);

    // Columns of a fabricated recordset, before any row exists.
    void AddColumn(Column column) { m_columns.push_back(std::move(column)); }
    Column& MutableColumn(size_t i) { return m_columns[i]; }

    size_t RowCount() const { return m_rows.size(); }
    // Grows whenever a row is added or removed, so views know when to catch up.
    uint64_t Version() const { return m_version; }
    size_t ColumnCount() const { return m_columns.size(); }
    const Column& ColumnAt(size_t i) const { return m_columns[i]; }
    const Row& RowAt(size_t i) const { return m_rows[i]; }
    // Case-insensitive, as ADO finds fields; -1 when missing.
    int FindColumn(const wchar_t* name, size_t length) const;
    // Position of the row with this bookmark; -1 when missing.
    long FindRow(uint32_t id) const;

    // The current value of a field into an empty VARIANT.
    HRESULT Value(size_t row, size_t column, VARIANT* out) const;
    // The value as read from the server.
    HRESULT OriginalValue(size_t row, size_t column, VARIANT* out) const;
    bool IsNull(size_t row, size_t column) const;
    // Bytes of a value as SQL Server counts them (characters for text).
    LONG ActualSize(size_t row, size_t column) const;

    // Editing. A new row starts with every value Empty (what ADO shows for a
    // field not given a value until the record is saved; NullUnset) and status
    // adRecNew; returns its position.
    size_t AppendRow();
    // Sets a current value, converted to the column's type. Fails with
    // DISP_E_TYPEMISMATCH / DISP_E_OVERFLOW for a value the column cannot take,
    // E_INVALIDARG for NULL in a column that does not allow it or text longer
    // than the column.
    HRESULT SetValue(size_t row, size_t column, const VARIANT& value);
    bool HasChanges(size_t row) const { return m_rows[row].current != nullptr; }
    // Saving a new row (Update): its fields not given a value become NULL.
    void NullUnset(size_t row);
    // The current values become the original ones (a local commit).
    void Commit(size_t row);
    // Drops the current values (back to the original ones).
    void Revert(size_t row);
    bool Touched(size_t row, size_t column) const
    {
        const Row& r = m_rows[row];
        return column < r.touched.size() && r.touched[column];
    }
    // The server's value as last read: the underlying value if a re-read
    // left one, else the original.
    HRESULT UnderlyingValue(size_t row, size_t column, VARIANT* out) const;
    // Keeps what a re-read found on the server (one value per column).
    void SetUnderlying(size_t row, const std::vector<_variant_t>& values);
    // The server took the row: `values` (one per column) become its original
    // values; current and underlying values are dropped.
    void AcceptValues(size_t row, const std::vector<_variant_t>& values);
    void SetStatus(size_t row, uint32_t status) { m_rows[row].status = status; }
    // Marks a row deleted but keeps it for the batch (views drop it).
    void MarkDeleted(size_t row)
    {
        m_rows[row].status = ADODB::adRecDeleted;
        ++m_version;
    }
    void Remove(size_t row);
    // A row deleted in a batch comes back (CancelBatch): unmodified again,
    // and every view takes it in again where it belongs (RestoredRows).
    void Restore(size_t row)
    {
        m_rows[row].status = ADODB::adRecUnmodified;
        m_restored.push_back(static_cast<uint32_t>(row));
        ++m_version;
    }
    // Positions of the rows restored so far, oldest first; a view remembers
    // how many it has taken in.
    const std::vector<uint32_t>& RestoredRows() const { return m_restored; }
    // The rows the last Delete, UpdateBatch, CancelBatch or Resync touched
    // (adFilterAffectedRecords), by id.
    void SetAffected(std::vector<uint32_t> ids) { m_affected = std::move(ids); }
    bool IsAffected(uint32_t id) const
    {
        for (uint32_t a : m_affected)
            if (a == id)
                return true;
        return false;
    }

private:
    std::vector<Column> m_columns;
    std::vector<PGresult*> m_results;
    std::vector<Row> m_rows;
    uint64_t m_version = 0;
    std::vector<uint32_t> m_restored;
    std::vector<uint32_t> m_affected;
};

} // namespace tqx::ado
