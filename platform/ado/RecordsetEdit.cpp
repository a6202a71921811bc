// Editing in the client cursor engine of ADODB.Recordset (see Recordset.h):
// fabricated recordsets (opened from Fields.Append without a connection),
// AddNew, Field.Value, Update, CancelUpdate, Delete, EditMode and record
// Status; UpdateBatch, CancelBatch and Resync.
//
// Values are changed in place in the row's current values, so clones see
// them at once; the original values stay beside them. In immediate mode (any
// lock but adLockBatchOptimistic) Update and Delete write the row to the
// server at once (WriteBack.h); a recordset without a connection has nothing
// to write to and commits the values locally (they become the originals and
// the row is adRecUnmodified). In batch mode rows keep their pending status
// (adRecNew, adRecModified, adRecDeleted) and originals until UpdateBatch
// writes them or CancelBatch drops them.
#include <algorithm>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/VariantArgs.h"
#include "platform/ado/WriteBack.h"

using namespace ADODB;

namespace tqx::ado {

namespace {

const wchar_t kSource[] = L"ADODB.Recordset";
const wchar_t kCursorEngine[] = L"Microsoft Cursor Engine";
constexpr HRESULT kDbErrorsOccurred = static_cast<HRESULT>(0x80040E21);  // DB_E_ERRORSOCCURRED

HRESULT ValueError(REFIID iid)
{
    return SetError(kDbErrorsOccurred, kCursorEngine,
                    L"Multiple-step operation generated errors. Check each status value.", iid);
}

// The items of a field list or value list: one value, or the elements of an array.
bool ListItems(const VARIANT& list, std::vector<_variant_t>& out)
{
    const VARIANT& d = Deref(list);
    out.clear();
    if (!(d.vt & VT_ARRAY)) {
        out.emplace_back(d);
        return true;
    }
    SAFEARRAY* sa = (d.vt & VT_BYREF) ? (d.pparray ? *d.pparray : nullptr) : d.parray;
    if (!sa)
        return false;
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(sa, 1, &lo);
    SafeArrayGetUBound(sa, 1, &hi);
    VARTYPE vt = VT_EMPTY;
    SafeArrayGetVartype(sa, &vt);
    for (LONG i = lo; i <= hi; ++i) {
        VARIANT item;
        VariantInit(&item);
        if (vt == VT_VARIANT) {
            SafeArrayGetElement(sa, &i, &item);
        } else if (vt == VT_BSTR) {
            item.vt = VT_BSTR;
            SafeArrayGetElement(sa, &i, &item.bstrVal);
        } else if (vt == VT_I4) {
            item.vt = VT_I4;
            SafeArrayGetElement(sa, &i, &item.lVal);
        } else {
            return false;
        }
        _variant_t v;
        v.Attach(item);
        out.push_back(std::move(v));
    }
    return true;
}

bool ValidAffect(AffectEnum affect)
{
    return affect == adAffectCurrent || affect == adAffectGroup || affect == adAffectAll ||
           affect == adAffectAllChapters;
}

// The rows an AffectRecords argument names: the current record (also one
// just deleted), the rows the filter lets through (deleted ones too), or
// every row, hidden ones included. False when there is no current record.
bool RowsToAffect(const RecordsetState& s, AffectEnum affect, std::vector<size_t>& out)
{
    out.clear();
    const RowSet& rows = *s.rows;
    if (affect == adAffectCurrent) {
        if (s.HasCurrent())
            out.push_back(s.Current());
        else if (s.onDeleted && s.deletedRow >= 0)
            out.push_back(static_cast<size_t>(s.deletedRow));
        else
            return false;
        return true;
    }
    const bool group = affect == adAffectGroup && s.filterKind != RecordsetState::FilterKind::None;
    for (size_t i = 0; i < rows.RowCount(); ++i) {
        const RowSet::Row& r = rows.RowAt(i);
        if (r.removed)
            continue;
        if (group) {
            bool in = false;
            switch (s.filterKind) {
            case RecordsetState::FilterKind::Criteria: in = s.filter->Matches(rows, i); break;
            case RecordsetState::FilterKind::Bookmarks:
                in = std::binary_search(s.filterIds.begin(), s.filterIds.end(), r.id);
                break;
            default: in = s.Visible(i); break;
            }
            if (!in)
                continue;
        }
        out.push_back(i);
    }
    return true;
}

} // namespace

HRESULT CRecordset::OpenFabricated(std::shared_ptr<RecordsetState> state)
{
    if (state->rows->ColumnCount() == 0)
        return Error(adErrInvalidConnection);
    m_location = adUseClient;
    m_cursorType = adOpenStatic;
    m_fabricated = true;
    m_pending.reset();
    return Attach(std::move(state));
}

HRESULT CRecordset::CheckEditable()
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    // A forward-only cursor holds its rows here too, so an updatable lock
    // edits it like a static one (as SQL Server's updatable server cursors).
    if (m_lockType == adLockReadOnly)
        return Error(adErrFeatureNotAvailable);
    return S_OK;
}

HRESULT CRecordset::PutFieldValue(size_t column, const VARIANT& value)
{
    HRESULT hr = CheckEditable();
    if (FAILED(hr))
        return hr;
    if (!m_state->HasCurrent())
        return Error(adErrNoCurrentRecord);
    RecordsetState& s = *m_state;
    const size_t row = s.Current();
    if (s.editMode == adEditNone) {
        s.editMode = adEditInProgress;
        s.editRow = static_cast<long>(row);
        s.editHadChanges = s.rows->HasChanges(row);
        s.editBackup.clear();
        if (s.editHadChanges)
            for (size_t c = 0; c < s.rows->ColumnCount(); ++c) {
                _variant_t v;
                s.rows->Value(row, c, &v);
                s.editBackup.push_back(std::move(v));
            }
    }
    hr = s.rows->SetValue(row, column, value);
    if (FAILED(hr))
        return ValueError(__uuidof(Field));
    return S_OK;
}

HRESULT CRecordset::LeaveRecord()
{
    if (!m_state || m_state->editMode == adEditNone)
        return S_OK;
    VARIANT missing;
    VariantInit(&missing);
    return raw_Update(missing, missing);
}

HRESULT CRecordset::raw_AddNew(VARIANT FieldList, VARIANT Values)
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (FAILED(hr = CheckEditable()))
        return hr;
    if (FAILED(hr = LeaveRecord()))
        return hr;
    std::vector<_variant_t> fields, values;
    const bool lists = !IsMissing(FieldList);
    if (lists && (!ListItems(FieldList, fields) || !ListItems(Values, values) || fields.size() != values.size()))
        return Error(adErrInvalidArgument);
    RecordsetState& s = *m_state;
    s.idBeforeAdd = s.HasCurrent() ? s.rows->RowAt(s.Current()).id : 0;
    const size_t row = s.rows->AppendRow();
    s.view.push_back(static_cast<uint32_t>(row));
    s.seenRows = s.rows->RowCount();
    s.seenVersion = s.rows->Version();
    s.onDeleted = false;
    s.position = static_cast<long>(s.view.size()) - 1;
    s.editMode = adEditAdd;
    s.editRow = static_cast<long>(row);
    s.editHadChanges = false;
    s.editBackup.clear();
    if (!lists)
        return S_OK;
    // With field and value lists the record is saved at once.
    for (size_t i = 0; i < fields.size(); ++i) {
        Field* f = nullptr;
        hr = m_fields->get_Item(fields[i], &f);
        if (FAILED(hr)) {
            raw_CancelUpdate();
            return hr;
        }
        BSTR name = nullptr;
        f->get_Name(&name);
        const int column = s.rows->FindColumn(name, SysStringLen(name));
        SysFreeString(name);
        f->Release();
        if (FAILED(s.rows->SetValue(row, static_cast<size_t>(column), values[i]))) {
            raw_CancelUpdate();
            return ValueError(__uuidof(_Recordset));
        }
    }
    return LeaveRecord();
}

HRESULT CRecordset::raw_Update(VARIANT FieldsArg, VARIANT ValuesArg)
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    if (!IsMissing(FieldsArg)) {
        std::vector<_variant_t> fields, values;
        if (!ListItems(FieldsArg, fields) || !ListItems(ValuesArg, values) || fields.size() != values.size())
            return Error(adErrInvalidArgument);
        for (size_t i = 0; i < fields.size(); ++i) {
            Field* f = nullptr;
            if (FAILED(hr = m_fields->get_Item(fields[i], &f)))
                return hr;
            hr = f->put_Value(values[i]);
            f->Release();
            if (FAILED(hr))
                return hr;
        }
    }
    RecordsetState& s = *m_state;
    if (s.editMode == adEditNone)
        return S_OK;
    const size_t row = static_cast<size_t>(s.editRow);
    s.rows->NullUnset(row);
    const uint32_t status = s.rows->RowAt(row).status;
    if (!BatchMode() && m_connection) {
        // Immediate mode: the row goes to the server now. When that fails
        // the edit stays, for the program to mend or cancel.
        if (s.editMode == adEditInProgress && !(status & adRecNew))
            s.rows->SetStatus(row, adRecModified);
        CConnection* connection = nullptr;
        if (FAILED(hr = ConnectionForWrite(connection)))
            return hr;
        WriteResult result;
        hr = WritePending(*connection, *s.rows, {row}, WriteOptionsOf(*m_properties), result, __uuidof(_Recordset));
        if (FAILED(hr))
            return hr;
        s.Sync();
    } else if (!BatchMode()) {
        // Nothing to write to: the values become the record's own.
        s.rows->Commit(row);
        s.rows->SetStatus(row, adRecUnmodified);
    } else if (s.editMode == adEditInProgress && !(status & adRecNew)) {
        s.rows->SetStatus(row, adRecModified);
    }
    s.editMode = adEditNone;
    s.editRow = -1;
    s.editBackup.clear();
    return S_OK;
}

HRESULT CRecordset::raw_CancelUpdate()
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    RecordsetState& s = *m_state;
    if (s.editMode == adEditNone)
        return S_OK;
    const size_t row = static_cast<size_t>(s.editRow);
    if (s.editMode == adEditAdd) {
        // The new record goes; the one current before AddNew is current again.
        s.rows->Remove(row);
        const long at = s.ViewIndexOf(row);
        if (at >= 0)
            s.view.erase(s.view.begin() + at);
        s.seenVersion = s.rows->Version();
        long back = -1;
        if (s.idBeforeAdd) {
            long r = s.rows->FindRow(s.idBeforeAdd);
            back = r >= 0 ? s.ViewIndexOf(static_cast<size_t>(r)) : -1;
        }
        s.position = back >= 0 ? back : static_cast<long>(s.view.size());
    } else {
        s.rows->Revert(row);
        for (size_t c = 0; c < s.editBackup.size(); ++c)
            s.rows->SetValue(row, c, s.editBackup[c]);
        if (!BatchMode())
            s.rows->SetStatus(row, adRecUnmodified);  // after an Update the server refused
    }
    s.editMode = adEditNone;
    s.editRow = -1;
    s.editBackup.clear();
    return S_OK;
}

HRESULT CRecordset::raw_Delete(AffectEnum AffectRecords)
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (FAILED(hr = CheckEditable()))
        return hr;
    if (AffectRecords != adAffectCurrent && AffectRecords != adAffectGroup && AffectRecords != adAffectAll)
        return Error(adErrInvalidArgument);
    RecordsetState& s = *m_state;
    if (s.editMode == adEditAdd) {
        // Deleting the record being added only cancels it.
        return raw_CancelUpdate();
    }
    if (s.editMode == adEditInProgress)
        raw_CancelUpdate();
    if (!BatchMode() && m_connection) {
        // Immediate mode: the server's rows go first; a row it keeps stays here.
        std::vector<size_t> targets;
        if (AffectRecords == adAffectCurrent) {
            if (!s.HasCurrent())
                return Error(adErrNoCurrentRecord);
            targets.push_back(s.Current());
        } else {
            targets.assign(s.view.begin(), s.view.end());
        }
        std::vector<size_t> sent;
        for (size_t row : targets)
            if (!(s.rows->RowAt(row).status & adRecNew)) {
                s.rows->Revert(row);
                s.rows->SetStatus(row, adRecDeleted);
                sent.push_back(row);
            }
        CConnection* connection = nullptr;
        if (FAILED(hr = ConnectionForWrite(connection))) {
            for (size_t row : sent)
                s.rows->SetStatus(row, adRecUnmodified);
            return hr;
        }
        WriteResult result;
        hr = WritePending(*connection, *s.rows, sent, WriteOptionsOf(*m_properties), result, __uuidof(_Recordset));
        for (size_t row : sent)
            if (!s.rows->RowAt(row).removed)
                s.rows->SetStatus(row, (s.rows->RowAt(row).status & ~static_cast<uint32_t>(adRecDeleted)) |
                                           adRecUnmodified);
        if (FAILED(hr)) {
            s.Sync();
            return hr;
        }
    }
    auto deleteRow = [&](size_t row) {
        if (!BatchMode() || (s.rows->RowAt(row).status & adRecNew)) {
            // Nothing on the server to delete: the row simply goes.
            s.rows->Revert(row);
            s.rows->Remove(row);
        } else {
            s.rows->Revert(row);
            s.rows->MarkDeleted(row);
        }
    };
    std::vector<uint32_t> affected;
    if (AffectRecords == adAffectCurrent) {
        if (!s.HasCurrent())
            return Error(adErrNoCurrentRecord);
        const size_t row = s.Current();
        deleteRow(row);
        affected.push_back(s.rows->RowAt(row).id);
        // The deleted record stays current until the cursor moves.
        s.view.erase(s.view.begin() + s.position);
        s.onDeleted = true;
        s.deletedRow = static_cast<long>(row);
    } else {
        for (uint32_t row : s.view) {
            deleteRow(row);
            affected.push_back(s.rows->RowAt(row).id);
        }
        s.view.clear();
        s.position = 0;
        s.onDeleted = false;
    }
    s.rows->SetAffected(std::move(affected));
    s.seenVersion = s.rows->Version();
    return S_OK;
}

// EditMode describes the current record, so there must be one (a record
// being added or just deleted counts). In batch mode without a connection
// Update leaves the record pending and its mode as it was: a record added
// and not yet sent stays adEditAdd, a changed one adEditInProgress, as ADO
// reports them.
HRESULT CRecordset::get_EditMode(EditModeEnum* pl)
{
    if (!pl)
        return E_POINTER;
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    const RecordsetState& s = *m_state;
    if (s.onDeleted) {
        *pl = adEditDelete;
        return S_OK;
    }
    if (s.editMode != adEditNone) {
        *pl = s.editMode;
        return S_OK;
    }
    if (!s.HasCurrent())
        return Error(adErrNoCurrentRecord);
    *pl = adEditNone;
    if (BatchMode() && !m_connection) {
        const uint32_t status = s.rows->RowAt(s.Current()).status;
        if (status & adRecNew)
            *pl = adEditAdd;
        else if (status & adRecModified)
            *pl = adEditInProgress;
    }
    return S_OK;
}

HRESULT CRecordset::get_Status(LONG* pl)
{
    if (!pl)
        return E_POINTER;
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    if (m_state->onDeleted && m_state->deletedRow >= 0) {
        *pl = adRecDeleted;
        return S_OK;
    }
    if (!m_state->HasCurrent())
        return Error(adErrNoCurrentRecord);
    *pl = static_cast<LONG>(m_state->rows->RowAt(m_state->Current()).status);
    return S_OK;
}

// ---------------------------------------------------------------------------
// Writing back to the server (WriteBack.h) through the connection the
// recordset has now (after a disconnect and a reconnect, the new one).

HRESULT CRecordset::OnServer(AffectEnum affect, const ServerPass& pass)
{
    // The record being edited is saved first, as ADO does.
    HRESULT hr = LeaveRecord();
    if (FAILED(hr))
        return hr;
    RecordsetState& s = *m_state;
    std::vector<size_t> rows;
    if (!RowsToAffect(s, affect, rows))
        return Error(adErrNoCurrentRecord);
    CConnection* connection = nullptr;
    if (FAILED(hr = ConnectionForWrite(connection)))
        return hr;
    WriteResult result;
    hr = pass(*connection, rows, result);
    s.rows->SetAffected(std::move(result.affected));
    s.Sync();
    return hr;
}

HRESULT CRecordset::raw_UpdateBatch(AffectEnum AffectRecords)
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (!ValidAffect(AffectRecords))
        return Error(adErrInvalidArgument);
    if (m_lockType == adLockReadOnly)
        return Error(adErrFeatureNotAvailable);
    return OnServer(AffectRecords, [&](CConnection& connection, const std::vector<size_t>& rows, WriteResult& result) {
        return WritePending(connection, *m_state->rows, rows, WriteOptionsOf(*m_properties), result,
                            __uuidof(_Recordset));
    });
}

HRESULT CRecordset::raw_CancelBatch(AffectEnum AffectRecords)
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (!ValidAffect(AffectRecords))
        return Error(adErrInvalidArgument);
    RecordsetState& s = *m_state;
    if (s.editMode != adEditNone)
        raw_CancelUpdate();
    std::vector<size_t> rows;
    if (!RowsToAffect(s, AffectRecords, rows))
        return Error(adErrNoCurrentRecord);
    std::vector<uint32_t> ids;
    for (size_t row : rows)
        ids.push_back(s.rows->RowAt(row).id);
    CancelPending(*s.rows, rows);
    s.rows->SetAffected(std::move(ids));
    s.Sync();  // deleted rows come back into the view in their places
    return S_OK;
}

HRESULT CRecordset::raw_Resync(AffectEnum AffectRecords, LONG ResyncValues)
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (!ValidAffect(AffectRecords) || (ResyncValues != kResyncAllValues && ResyncValues != kResyncUnderlyingValues))
        return Error(adErrInvalidArgument);
    return OnServer(AffectRecords, [&](CConnection& connection, const std::vector<size_t>& rows, WriteResult& result) {
        return ResyncRows(connection, *m_state->rows, rows, WriteOptionsOf(*m_properties), ResyncValues, result,
                          __uuidof(_Recordset));
    });
}

HRESULT CRecordset::raw_Cancel() { return S_OK; }

} // namespace tqx::ado
