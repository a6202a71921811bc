// Writing a client recordset's changes back to the server (see WriteBack.h).
#include "platform/ado/WriteBack.h"

#include <libpq-fe.h>

#include <cwchar>
#include <cwctype>

#include "platform/ado/Connection.h"
#include "platform/ado/Properties.h"
#include "platform/tsql/Catalog.h"

using namespace ADODB;

namespace tqx::ado {

namespace {

const wchar_t kCursorEngine[] = L"Microsoft Cursor Engine";
constexpr HRESULT kDbConcurrencyViolation = static_cast<HRESULT>(0x80040E38);  // DB_E_CONCURRENCYVIOLATION
const wchar_t kConflictText[] =
    L"Row cannot be located for updating. Some values may have been changed since it was last read.";
const wchar_t kNoKeyText[] = L"Insufficient key column information for updating or refreshing.";
const wchar_t kNoTableText[] = L"Insufficient base table information for updating or refreshing.";
const wchar_t kGoneText[] =
    L"Key value for this row was changed or deleted at the data store. The local row is now deleted.";

constexpr uint32_t kProblemFlags = adRecConcurrencyViolation | adRecIntegrityViolation | adRecSchemaViolation |
                                   adRecDBDeleted | adRecCanceled | adRecCantRelease | adRecPermissionDenied;

ErrorRecord EngineRecord(HRESULT hr, const wchar_t* text)
{
    ErrorRecord r;
    r.number = hr;
    r.description = text;
    r.source = kCursorEngine;
    return r;
}

// The table part of "dbo.[dok_Pozycja]": "dok_Pozycja".
std::wstring TablePart(std::wstring name)
{
    while (!name.empty() && std::iswspace(name.back()))
        name.pop_back();
    size_t start = 0;
    while (start < name.size() && std::iswspace(name[start]))
        ++start;
    name.erase(0, start);
    if (!name.empty() && (name.back() == L']' || name.back() == L'"')) {
        const wchar_t open = name.back() == L']' ? L'[' : L'"';
        const size_t at = name.rfind(open, name.size() - 2);
        if (at != std::wstring::npos)
            return name.substr(at + 1, name.size() - at - 2);
    }
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(dot + 1);
}

bool SameName(const std::wstring& a, const std::wstring& b)
{
    return tsql::FoldName(a) == tsql::FoldName(b);
}

// A name for the text: [name], with ] doubled.
std::wstring Bracket(const std::wstring& name)
{
    std::wstring out = L"[";
    for (wchar_t c : name) {
        out += c;
        if (c == L']')
            out += L']';
    }
    return out + L"]";
}

bool IsNullValue(const VARIANT& v)
{
    return v.vt == VT_NULL || v.vt == VT_EMPTY;
}

bool SameValue(const VARIANT& a, const VARIANT& b)
{
    if (IsNullValue(a) || IsNullValue(b))
        return IsNullValue(a) == IsNullValue(b);
    if (a.vt != b.vt)
        return false;
    if (a.vt == VT_BSTR) {
        const UINT n = SysStringLen(a.bstrVal);
        return n == SysStringLen(b.bstrVal) && (n == 0 || std::wmemcmp(a.bstrVal, b.bstrVal, n) == 0);
    }
    if (a.vt == (VT_ARRAY | VT_UI1)) {
        if (!a.parray || !b.parray)
            return a.parray == b.parray;
        LONG alo = 0, ahi = -1, blo = 0, bhi = -1;
        SafeArrayGetLBound(a.parray, 1, &alo);
        SafeArrayGetUBound(a.parray, 1, &ahi);
        SafeArrayGetLBound(b.parray, 1, &blo);
        SafeArrayGetUBound(b.parray, 1, &bhi);
        if (ahi - alo != bhi - blo)
            return false;
        void* pa = nullptr;
        void* pb = nullptr;
        SafeArrayAccessData(a.parray, &pa);
        SafeArrayAccessData(b.parray, &pb);
        const bool same = ahi < alo || std::memcmp(pa, pb, static_cast<size_t>(ahi - alo + 1)) == 0;
        SafeArrayUnaccessData(a.parray);
        SafeArrayUnaccessData(b.parray);
        return same;
    }
    return VarCmp(const_cast<VARIANT*>(&a), const_cast<VARIANT*>(&b), 0, 0) == VARCMP_EQ;
}

// The columns of one base table that the recordset holds.
struct TablePlan {
    std::wstring table;           // as the catalog spells it
    std::vector<size_t> columns;  // recordset columns coming from it
    std::vector<size_t> keys;     // those of its primary key
};

std::vector<TablePlan> BaseTables(const RowSet& rows)
{
    std::vector<TablePlan> out;
    for (size_t c = 0; c < rows.ColumnCount(); ++c) {
        const Column& col = rows.ColumnAt(c);
        if (col.baseTable.empty() || col.baseColumn.empty())
            continue;
        TablePlan* plan = nullptr;
        for (TablePlan& p : out)
            if (SameName(p.table, col.baseTable))
                plan = &p;
        if (!plan) {
            out.push_back(TablePlan{col.baseTable, {}, {}});
            plan = &out.back();
        }
        plan->columns.push_back(c);
        if (col.attributes & adFldKeyColumn)
            plan->keys.push_back(c);
    }
    return out;
}

// The tables to write: the unique table alone, or every base table.
bool ChooseTables(const RowSet& rows, const WriteOptions& options, std::vector<TablePlan>& out)
{
    std::vector<TablePlan> all = BaseTables(rows);
    out.clear();
    const std::wstring unique = TablePart(options.uniqueTable);
    if (unique.empty()) {
        out = std::move(all);
        return !out.empty();
    }
    for (TablePlan& p : all)
        if (SameName(p.table, unique)) {
            out.push_back(std::move(p));
            return true;
        }
    return false;
}

// A row is found by its table's whole primary key only: with part of it an
// UPDATE or DELETE would reach every row sharing that part. The recordset's
// key columns (from the server's description or a saved file) must cover
// the key the catalog gives the table; otherwise the table counts as having
// none, and its rows are neither updated, deleted nor read again.
void KeepWholeKeys(CConnection& connection, const RowSet& rows, std::vector<TablePlan>& tables)
{
    tsql::Catalog catalog(connection.ServerConnection());
    for (TablePlan& plan : tables) {
        const tsql::CatalogTable* table = catalog.FindTable(plan.table);
        if (!table)
            continue;  // the statements name a table the server does not know, and fail
        bool any = false, whole = true;
        for (const tsql::CatalogColumn& c : table->columns) {
            if (!c.key)
                continue;
            any = true;
            bool held = false;
            for (size_t k : plan.keys)
                held = held || SameName(rows.ColumnAt(k).baseColumn, c.wideName);
            whole = whole && held;
        }
        if (!any || !whole)
            plan.keys.clear();
    }
}

std::vector<_variant_t> ValuesOf(const RowSet& rows, size_t row, HRESULT (RowSet::*get)(size_t, size_t, VARIANT*) const)
{
    std::vector<_variant_t> out(rows.ColumnCount());
    for (size_t c = 0; c < out.size(); ++c)
        (rows.*get)(row, c, &out[c]);
    return out;
}

bool AddParam(RunRequest& request, const VARIANT& value)
{
    tsql::Param p;
    if (FAILED(VariantToValue(value, p.value)))
        return false;
    request.params.push_back(std::move(p));
    return true;
}

// "[a] = ? AND [b] IS NULL" over the given values.
bool AppendWhere(const RowSet& rows, const std::vector<size_t>& columns, const std::vector<_variant_t>& values,
                 RunRequest& request)
{
    for (size_t i = 0; i < columns.size(); ++i) {
        const size_t c = columns[i];
        request.text += i ? L" AND " : L" WHERE ";
        request.text += Bracket(rows.ColumnAt(c).baseColumn);
        if (IsNullValue(values[c])) {
            request.text += L" IS NULL";
        } else {
            request.text += L" = ?";
            if (!AddParam(request, values[c]))
                return false;
        }
    }
    return true;
}

// The key and the optimistic check of an UPDATE or DELETE.
std::vector<size_t> CheckedColumns(const RowSet& rows, const TablePlan& plan, const std::vector<size_t>& changed,
                                   LONG criteria)
{
    std::vector<size_t> out = plan.keys;
    auto add = [&](size_t c) {
        for (size_t k : out)
            if (k == c)
                return;
        // Long values (text, image) cannot be compared by the server.
        if (!rows.ColumnAt(c).type.isLong)
            out.push_back(c);
    };
    if (criteria == kCriteriaAllCols || criteria == kCriteriaTimeStamp) {
        for (size_t c : plan.columns)
            add(c);
    } else if (criteria == kCriteriaUpdCols) {
        for (size_t c : changed)
            add(c);
    }
    return out;
}

// Values of a result row into `values` (result column i is recordset column columns[i]).
void ReadRow(const RowSet& rows, const PGresult* result, int index, const std::vector<size_t>& columns,
             std::vector<_variant_t>& values)
{
    const int n = PQnfields(result);
    for (size_t i = 0; i < columns.size() && static_cast<int>(i) < n; ++i) {
        const int f = static_cast<int>(i);
        if (columns[i] >= rows.ColumnCount() || columns[i] >= values.size())
            continue;  // a column the recordset does not have
        VARIANT v;
        VariantInit(&v);
        if (PQgetisnull(result, index, f)) {
            v.vt = VT_NULL;
        } else {
            const std::string_view text(PQgetvalue(result, index, f), static_cast<size_t>(PQgetlength(result, index, f)));
            TextToVariant(text, rows.ColumnAt(columns[i]).type.vt, PQftype(result, f), &v);
        }
        values[columns[i]].Clear();
        values[columns[i]].Attach(v);
    }
}

class Writer {
public:
    Writer(CConnection& connection, RowSet& rows, const WriteOptions& options, WriteResult& result, REFIID iid)
        : m_conn(connection), m_rows(rows), m_options(options), m_result(result), m_iid(iid)
    {
    }

    enum class Outcome { Nothing, Written, Conflict, Failed };
    struct RowWork {
        size_t row = 0;
        Outcome outcome = Outcome::Nothing;
        bool deleted = false;
        bool inserted = false;
        bool gone = false;          // the server has no such row any more
        bool integrity = false;     // a constraint refused it
        std::vector<_variant_t> values;      // the row's values once written
        std::vector<_variant_t> underlying;  // after a conflict
    };

    // Sends one row's statements; the outcome is applied later (Apply).
    RowWork WriteRow(size_t row, const std::vector<TablePlan>& tables)
    {
        RowWork work;
        work.row = row;
        const uint32_t status = m_rows.RowAt(row).status;
        const bool isNew = (status & adRecNew) != 0;
        const bool isDeleted = (status & adRecDeleted) != 0;
        const bool isModified = (status & adRecModified) != 0 || m_rows.HasChanges(row);
        if (m_rows.RowAt(row).removed || (!isNew && !isDeleted && !isModified))
            return work;
        if (isNew && isDeleted)
            return work;
        m_result.affected.push_back(m_rows.RowAt(row).id);
        work.values = ValuesOf(m_rows, row, &RowSet::Value);
        work.underlying = ValuesOf(m_rows, row, &RowSet::UnderlyingValue);
        const std::vector<_variant_t> original = ValuesOf(m_rows, row, &RowSet::OriginalValue);
        work.deleted = isDeleted;
        work.inserted = isNew;
        // A new or deleted row of a join belongs to one table only.
        if ((isNew || isDeleted) && tables.size() != 1)
            return Refuse(work, kNoTableText);
        work.outcome = Outcome::Written;
        for (const TablePlan& plan : tables) {
            if (isNew) {
                if (!Insert(work, plan))
                    return work;
                continue;
            }
            std::vector<size_t> changed;
            if (!isDeleted) {
                for (size_t c : plan.columns) {
                    if (SameValue(work.values[c], original[c]))
                        continue;
                    // The server keeps an IDENTITY value; the row would name another one here.
                    if (m_rows.ColumnAt(c).identity)
                        return Refuse(work, (L"Cannot update identity column '" + m_rows.ColumnAt(c).baseColumn +
                                             L"'.").c_str());
                    changed.push_back(c);
                }
                if (changed.empty())
                    continue;  // nothing of this table changed
            }
            if (plan.keys.empty())
                return Refuse(work, kNoKeyText);
            RunRequest request;
            if (isDeleted) {
                request.text = L"DELETE FROM " + Bracket(plan.table);
            } else {
                request.text = L"UPDATE " + Bracket(plan.table) + L" SET ";
                for (size_t i = 0; i < changed.size(); ++i) {
                    request.text += (i ? L", " : L"") + Bracket(m_rows.ColumnAt(changed[i]).baseColumn) + L" = ?";
                    if (!AddParam(request, work.values[changed[i]]))
                        return Refuse(work, AdoErrorText(adErrDataConversion), AdoHResult(adErrDataConversion));
                }
            }
            const LONG criteria = isDeleted && m_options.criteria != kCriteriaAllCols &&
                                          m_options.criteria != kCriteriaTimeStamp
                                      ? kCriteriaKey
                                      : m_options.criteria;
            if (!AppendWhere(m_rows, CheckedColumns(m_rows, plan, changed, criteria), work.underlying, request))
                return Refuse(work, AdoErrorText(adErrDataConversion), AdoHResult(adErrDataConversion));
            ResultCollector out;
            if (FAILED(Run(request, out)))
                return Failed(work);
            if (out.TotalRowsAffected() == 0)
                return Conflict(work, plan);
            // Should a later table of the row conflict, the next attempt
            // compares this table's columns with what was just written.
            for (size_t c : changed)
                work.underlying[c] = work.values[c];
        }
        return work;
    }

    // Takes the row's new state (written rows only once their transaction held).
    void Apply(RowWork& work, bool committed)
    {
        const size_t row = work.row;
        uint32_t status = m_rows.RowAt(row).status & ~kProblemFlags;
        switch (work.outcome) {
        case Outcome::Nothing:
            return;
        case Outcome::Written:
            if (!committed)
                return;
            if (work.deleted) {
                m_rows.Remove(row);
                return;
            }
            m_rows.AcceptValues(row, work.values);
            m_rows.SetStatus(row, adRecUnmodified);
            return;
        case Outcome::Conflict:
            status |= adRecConcurrencyViolation;
            if (work.gone)
                status |= adRecDBDeleted;
            m_rows.SetUnderlying(row, work.underlying);
            m_rows.SetStatus(row, status);
            return;
        case Outcome::Failed:
            if (work.integrity)
                status |= adRecIntegrityViolation;
            m_rows.SetStatus(row, status);
            return;
        }
    }

    // Runs a statement; a failure's records join the batch's errors.
    HRESULT Run(RunRequest& request, ResultCollector& out)
    {
        HRESULT hr = m_conn.Run(request, out, m_iid, kCursorEngine);
        if (FAILED(hr)) {
            for (const ErrorRecord& r : m_conn.ErrorsObject()->Records())
                if (FAILED(r.number))
                    Note(r);
        }
        return hr;
    }

    void Note(const ErrorRecord& record)
    {
        if (SUCCEEDED(m_result.hr)) {
            m_result.hr = record.number;
            m_result.description = record.description;
            m_result.source = record.source;
        }
        m_result.errors.push_back(record);
    }

    void Fail(const wchar_t* text, HRESULT hr = E_FAIL)
    {
        ++m_result.failures;
        Note(EngineRecord(hr, text));
    }

    // Reads a row again by the key it had when last read (through "Resync
    // Command" when it and "Unique Table" are set) into `found`: one value per
    // column, the underlying ones where no table gives one.
    enum class ReadBack { Found, Gone, Failed };
    ReadBack Reread(size_t row, const std::vector<TablePlan>& tables, std::vector<_variant_t>& found)
    {
        const bool custom = !TablePart(m_options.uniqueTable).empty() && !m_options.resyncCommand.empty();
        const std::vector<_variant_t> underlying = ValuesOf(m_rows, row, &RowSet::UnderlyingValue);
        found = underlying;
        for (const TablePlan& plan : tables) {
            if (plan.keys.empty()) {
                Fail(kNoKeyText);
                return ReadBack::Failed;
            }
            RunRequest request;
            std::vector<size_t> columns = plan.columns;
            bool ok = true;
            if (custom) {
                // The program's own text: its ? markers are the unique table's key.
                request.text = m_options.resyncCommand;
                for (size_t k : plan.keys)
                    ok = AddParam(request, underlying[k]) && ok;
            } else {
                request.text = L"SELECT ";
                for (size_t i = 0; i < columns.size(); ++i)
                    request.text += (i ? L", " : L"") + Bracket(m_rows.ColumnAt(columns[i]).baseColumn);
                request.text += L" FROM " + Bracket(plan.table);
                ok = AppendWhere(m_rows, plan.keys, underlying, request);
            }
            if (!ok) {
                Fail(AdoErrorText(adErrDataConversion), AdoHResult(adErrDataConversion));
                return ReadBack::Failed;
            }
            ResultCollector out;
            if (FAILED(Run(request, out))) {
                ++m_result.failures;
                return ReadBack::Failed;
            }
            tsql::ResultSet set;
            if (!out.TakeResultSet(set, nullptr) || PQntuples(set.rows) == 0) {
                if (set.rows)
                    PQclear(set.rows);
                return ReadBack::Gone;
            }
            if (custom) {
                // The command's columns by name.
                columns.clear();
                for (size_t i = 0; i < set.columns.size(); ++i) {
                    const std::wstring& name = set.columns[i].name;
                    const int c = m_rows.FindColumn(name.c_str(), name.size());
                    columns.push_back(c >= 0 ? static_cast<size_t>(c) : m_rows.ColumnCount());
                }
            }
            ReadRow(m_rows, set.rows, 0, columns, found);
            PQclear(set.rows);
        }
        return ReadBack::Found;
    }

    // A row the server no longer has leaves the recordset.
    void Gone(size_t row)
    {
        Fail(kGoneText);
        m_rows.SetStatus(row, adRecDBDeleted);
        m_rows.Remove(row);
    }

    // What "Update Resync" asks for once the rows took their new state: the
    // server's values of conflicting rows as their underlying values (pending
    // changes stay, and the next attempt is checked against them), updated
    // and inserted rows read again (an inserted row only when its key is
    // known: an IDENTITY key is, with adResyncAutoIncrement).
    void ResyncWritten(const std::vector<RowWork>& done, const std::vector<TablePlan>& written)
    {
        const LONG resync = m_options.resync;
        // Only tables whose rows the recordset can find again are read.
        std::vector<TablePlan> tables;
        for (const TablePlan& plan : written)
            if (!plan.keys.empty())
                tables.push_back(plan);
        if (tables.empty())
            return;
        for (const RowWork& work : done) {
            std::vector<_variant_t> found;
            if (work.outcome == Outcome::Conflict) {
                if ((resync & kUpdateResyncConflicts) && !work.gone &&
                    Reread(work.row, tables, found) == ReadBack::Found)
                    m_rows.SetUnderlying(work.row, found);
                continue;
            }
            const LONG wanted = work.inserted ? kUpdateResyncInserts : kUpdateResyncUpdates;
            if (work.outcome != Outcome::Written || work.deleted || !(resync & wanted) || !KeyKnown(work.row, tables))
                continue;
            switch (Reread(work.row, tables, found)) {
            case ReadBack::Found: m_rows.AcceptValues(work.row, found); break;
            case ReadBack::Gone: Gone(work.row); break;
            case ReadBack::Failed: break;
            }
        }
    }

private:
    bool KeyKnown(size_t row, const std::vector<TablePlan>& tables) const
    {
        for (const TablePlan& plan : tables)
            for (size_t k : plan.keys)
                if (m_rows.IsNull(row, k))
                    return false;
        return true;
    }

    RowWork& Refuse(RowWork& work, const wchar_t* text, HRESULT hr = E_FAIL)
    {
        work.outcome = Outcome::Failed;
        Fail(text, hr);
        return work;
    }

    RowWork& Failed(RowWork& work)
    {
        work.outcome = Outcome::Failed;
        ++m_result.failures;
        work.integrity = !m_result.errors.empty() && m_result.errors.back().number == kDbIntegrityViolation;
        return work;
    }

    // Nothing overwritten. Whether the row is still there tells a change
    // from a deletion; the values compared stay as they were, so that only a
    // Resync (adResyncUnderlyingValues) lets the next attempt overwrite the
    // other user's data.
    RowWork& Conflict(RowWork& work, const TablePlan& plan)
    {
        work.outcome = Outcome::Conflict;
        ++m_result.conflicts;
        Note(EngineRecord(kDbConcurrencyViolation, kConflictText));
        if (plan.keys.empty())
            return work;
        RunRequest request;
        request.text = L"SELECT ";
        for (size_t i = 0; i < plan.keys.size(); ++i)
            request.text += (i ? L", " : L"") + Bracket(m_rows.ColumnAt(plan.keys[i]).baseColumn);
        request.text += L" FROM " + Bracket(plan.table);
        if (!AppendWhere(m_rows, plan.keys, work.underlying, request))
            return work;
        ResultCollector out;
        tsql::ResultSet set;
        if (FAILED(m_conn.Run(request, out, m_iid, kCursorEngine)) || !out.TakeResultSet(set, nullptr))
            return work;
        work.gone = PQntuples(set.rows) == 0;
        PQclear(set.rows);
        return work;
    }

    // INSERT of the columns given a value; OUTPUT INSERTED brings back what
    // the server filled in (IDENTITY, defaults) when "Update Resync" asks.
    bool Insert(RowWork& work, const TablePlan& plan)
    {
        RunRequest request;
        std::wstring names, markers;
        for (size_t c : plan.columns) {
            const Column& col = m_rows.ColumnAt(c);
            if (col.identity || (!m_rows.Touched(work.row, c) && IsNullValue(work.values[c])))
                continue;
            names += (names.empty() ? L"" : L", ") + Bracket(col.baseColumn);
            markers += markers.empty() ? L"?" : L", ?";
            if (!AddParam(request, work.values[c])) {
                Refuse(work, AdoErrorText(adErrDataConversion), AdoHResult(adErrDataConversion));
                return false;
            }
        }
        request.text = L"INSERT INTO " + Bracket(plan.table);
        if (!names.empty())
            request.text += L" (" + names + L")";
        // "Update Resync" without adResyncAutoIncrement leaves the row as sent.
        if (m_options.resync & kUpdateResyncAutoIncrement) {
            request.text += L" OUTPUT ";
            for (size_t i = 0; i < plan.columns.size(); ++i)
                request.text +=
                    (i ? L", INSERTED." : L"INSERTED.") + Bracket(m_rows.ColumnAt(plan.columns[i]).baseColumn);
        }
        request.text += names.empty() ? L" DEFAULT VALUES" : L" VALUES (" + markers + L")";
        ResultCollector out;
        if (FAILED(Run(request, out))) {
            Failed(work);
            return false;
        }
        tsql::ResultSet set;
        if (out.TakeResultSet(set, nullptr)) {
            if (PQntuples(set.rows) > 0)
                ReadRow(m_rows, set.rows, 0, plan.columns, work.values);
            PQclear(set.rows);
        }
        return true;
    }

    CConnection& m_conn;
    RowSet& m_rows;
    const WriteOptions& m_options;
    WriteResult& m_result;
    REFIID m_iid;
};

// Ends an operation: the Errors collection and the error info of the first failure.
HRESULT Finish(CConnection& connection, WriteResult& result, REFIID iid)
{
    if (result.errors.empty()) {
        connection.ErrorsObject()->Set({});
        return S_OK;
    }
    connection.ErrorsObject()->Set(result.errors);
    if (SUCCEEDED(result.hr))
        result.hr = E_FAIL;
    return SetError(result.hr, result.source.empty() ? std::wstring(kCursorEngine) : result.source,
                    result.description, iid);
}

// No table to write to or read from.
HRESULT NoTables(CConnection& connection, WriteResult& result, REFIID iid)
{
    result.errors.push_back(EngineRecord(E_FAIL, kNoTableText));
    result.hr = E_FAIL;
    result.description = kNoTableText;
    return Finish(connection, result, iid);
}

} // namespace

WriteOptions WriteOptionsOf(CProperties& properties)
{
    WriteOptions out;
    auto text = [&](const wchar_t* name) {
        _variant_t v = properties.Get(name);
        if (v.vt == VT_BSTR && v.bstrVal)
            return std::wstring(v.bstrVal, SysStringLen(v.bstrVal));
        return std::wstring();
    };
    // A number within [low, high]; `fallback` otherwise.
    auto number = [&](const wchar_t* name, LONG low, LONG high, LONG fallback) {
        _variant_t v = properties.Get(name);
        VARIANT n;
        VariantInit(&n);
        if (v.vt != VT_EMPTY && SUCCEEDED(VariantChangeType(&n, &v, 0, VT_I4)) && n.lVal >= low && n.lVal <= high)
            return n.lVal;
        return fallback;
    };
    out.uniqueTable = text(L"Unique Table");
    out.resyncCommand = text(L"Resync Command");
    out.criteria = number(L"Update Criteria", kCriteriaKey, kCriteriaTimeStamp, out.criteria);
    out.resync = number(L"Update Resync", kUpdateResyncNone, kUpdateResyncAll, out.resync);
    return out;
}

HRESULT WritePending(CConnection& connection, RowSet& rows, const std::vector<size_t>& positions,
                     const WriteOptions& options, WriteResult& result, REFIID iid)
{
    result = WriteResult{};
    std::vector<size_t> pending;
    for (size_t row : positions) {
        const RowSet::Row& r = rows.RowAt(row);
        if (!r.removed && ((r.status & (adRecNew | adRecModified | adRecDeleted)) || r.current))
            pending.push_back(row);
    }
    if (pending.empty())
        return S_OK;
    std::vector<TablePlan> tables;
    if (!ChooseTables(rows, options, tables))
        return NoTables(connection, result, iid);
    KeepWholeKeys(connection, rows, tables);

    // One transaction for the batch, unless the program holds one.
    const bool own = connection.TransactionLevel() == 0;
    if (own) {
        HRESULT hr = connection.raw_BeginTrans(nullptr);
        if (FAILED(hr))
            return hr;
    }
    const int32_t level = connection.TransactionLevel();
    Writer writer(connection, rows, options, result, iid);
    std::vector<Writer::RowWork> done;
    bool lost = false;
    for (size_t row : pending) {
        done.push_back(writer.WriteRow(row, tables));
        // A deadlock or a dropped connection takes the transaction, and with
        // it what this batch wrote so far.
        if (!connection.IsOpen() || connection.TransactionLevel() < level) {
            lost = true;
            break;
        }
    }
    if (own && !lost) {
        if (FAILED(connection.raw_CommitTrans())) {
            lost = true;
            for (const ErrorRecord& r : connection.ErrorsObject()->Records())
                if (FAILED(r.number))
                    writer.Note(r);
        }
    }
    if (lost && own && connection.IsOpen() && connection.TransactionLevel() > 0)
        connection.raw_RollbackTrans();
    for (Writer::RowWork& work : done)
        writer.Apply(work, !lost);
    if (!lost)
        writer.ResyncWritten(done, tables);
    return Finish(connection, result, iid);
}

HRESULT ResyncRows(CConnection& connection, RowSet& rows, const std::vector<size_t>& positions,
                   const WriteOptions& options, LONG values, WriteResult& result, REFIID iid)
{
    result = WriteResult{};
    std::vector<TablePlan> tables;
    if (!ChooseTables(rows, options, tables))
        return NoTables(connection, result, iid);
    KeepWholeKeys(connection, rows, tables);
    Writer writer(connection, rows, options, result, iid);
    for (size_t row : positions) {
        const RowSet::Row& r = rows.RowAt(row);
        if (r.removed || (r.status & adRecNew))
            continue;  // nothing on the server to read yet
        result.affected.push_back(r.id);
        std::vector<_variant_t> found;
        const Writer::ReadBack read = writer.Reread(row, tables, found);
        if (read == Writer::ReadBack::Failed)
            continue;
        if (read == Writer::ReadBack::Gone) {
            writer.Gone(row);
            continue;
        }
        const bool deleted = (rows.RowAt(row).status & adRecDeleted) != 0;
        if (values == kResyncAllValues && !deleted) {
            // The server's values replace everything; pending changes go.
            rows.AcceptValues(row, found);
            rows.SetStatus(row, adRecUnmodified);
        } else {
            rows.SetUnderlying(row, found);
        }
    }
    return Finish(connection, result, iid);
}

void CancelPending(RowSet& rows, const std::vector<size_t>& positions)
{
    for (size_t row : positions) {
        const RowSet::Row& r = rows.RowAt(row);
        if (r.removed)
            continue;
        const uint32_t status = r.status;
        if (status & adRecNew) {
            rows.Revert(row);
            rows.Remove(row);
        } else if (status & adRecDeleted) {
            rows.Revert(row);
            rows.Restore(row);
        } else if ((status & (adRecModified | kProblemFlags)) || rows.HasChanges(row)) {
            rows.Revert(row);
            rows.SetStatus(row, adRecUnmodified);
        }
    }
}

} // namespace tqx::ado
