// ADODB.Recordset, the read path: opening from a text, a table name, a stored
// procedure or a Command; server forward-only and client static cursors (both
// read the whole result when they open, because the engine hands over complete
// results; forward-only differs in what it allows: no moving back, no count);
// GetRows, GetString and NextRecordset; Requery; disconnecting an open client
// recordset from its connection and connecting it again; Save and Open of
// persisted rowsets (Recordset.cpp). The client cursor
// engine over the same rows: moving, BOF/EOF, RecordCount, AbsolutePosition
// and pages, Bookmark and CompareBookmarks, Filter, Sort, Find and Clone
// (RecordsetCursor.cpp); fabricated recordsets and editing: AddNew, Update,
// Delete, CancelUpdate, EditMode and record Status (RecordsetEdit.cpp).
// Writing back to the server (UpdateBatch, Resync) and persistence build on
// the same RowSet (row ids, status, original and current values).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/Execution.h"
#include "platform/ado/Fields.h"
#include "platform/ado/Properties.h"

namespace tqx::ado {

class CConnection;
class CCommand;
struct WriteResult;

class CRecordset : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
                   public ATL::CComCoClass<CRecordset, &__uuidof(ADODB::Recordset)>,
                   public ATL::IDispatchImpl<ADODB::_Recordset>,
                   public ATL::ISupportErrorInfoImpl<&__uuidof(ADODB::_Recordset)>,
                   public IAdoImpl {
public:
    DECLARE_NO_REGISTRY()
    DECLARE_NOT_AGGREGATABLE(CRecordset)

    BEGIN_COM_MAP(CRecordset)
    COM_INTERFACE_ENTRY(ADODB::_Recordset)
    COM_INTERFACE_ENTRY(ADODB::_ADO)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    COM_INTERFACE_ENTRY(IAdoImpl)
    END_COM_MAP()

    ~CRecordset();
    HRESULT FinalConstruct();

    // A recordset over what a connection (or command) ran: the first result
    // set, the rest kept for NextRecordset. A text without result sets gives a
    // closed recordset, as ADO does.
    // A command's Execute passes itself: Requery runs it again with the
    // values its Parameters hold then.
    static HRESULT CreateOpen(CConnection* connection, const std::wstring& source,
                              std::unique_ptr<ResultCollector> results, ADODB::CursorLocationEnum location,
                              ADODB::_Recordset** out, IDispatch* command = nullptr);

    CRecordset* AsRecordset() override { return this; }

    // The connection pending changes are written through: the one set now
    // (after a disconnect and a reconnect, the new one). Not AddRef'd; fails
    // with adErrInvalidConnection when there is none or it is closed.
    HRESULT ConnectionForWrite(CConnection*& out);

    // _ADO
    HRESULT get_Properties(ADODB::Properties** ppvObject) override;
    // _Recordset
    HRESULT get_AbsolutePosition(ADODB::PositionEnum* pl) override;
    HRESULT put_AbsolutePosition(ADODB::PositionEnum Position) override;
    HRESULT putref_ActiveConnection(IDispatch* pconn) override;
    HRESULT put_ActiveConnection(VARIANT vConn) override;
    HRESULT get_ActiveConnection(VARIANT* pvar) override;
    HRESULT get_BOF(VARIANT_BOOL* pb) override;
    HRESULT get_Bookmark(VARIANT* pvBookmark) override;
    HRESULT put_Bookmark(VARIANT vBookmark) override;
    HRESULT get_CacheSize(LONG* pl) override;
    HRESULT put_CacheSize(LONG CacheSize) override;
    HRESULT get_CursorType(ADODB::CursorTypeEnum* plCursorType) override;
    HRESULT put_CursorType(ADODB::CursorTypeEnum lCursorType) override;
    HRESULT get_EOF(VARIANT_BOOL* pb) override;
    HRESULT get_Fields(ADODB::Fields** ppvObject) override;
    HRESULT get_LockType(ADODB::LockTypeEnum* plLockType) override;
    HRESULT put_LockType(ADODB::LockTypeEnum lLockType) override;
    HRESULT get_MaxRecords(ADODB::ADO_LONGPTR* plMaxRecords) override;
    HRESULT put_MaxRecords(ADODB::ADO_LONGPTR lMaxRecords) override;
    HRESULT get_RecordCount(ADODB::ADO_LONGPTR* pl) override;
    HRESULT putref_Source(IDispatch* pcmd) override;
    HRESULT put_Source(BSTR bstrConn) override;
    HRESULT get_Source(VARIANT* pvSource) override;
    HRESULT raw_AddNew(VARIANT FieldList, VARIANT Values) override;
    HRESULT raw_CancelUpdate() override;
    HRESULT raw_Close() override;
    HRESULT raw_Delete(ADODB::AffectEnum AffectRecords) override;
    HRESULT raw_GetRows(LONG Rows, VARIANT Start, VARIANT Fields, VARIANT* pvar) override;
    HRESULT raw_Move(ADODB::ADO_LONGPTR NumRecords, VARIANT Start) override;
    HRESULT raw_MoveNext() override;
    HRESULT raw_MovePrevious() override;
    HRESULT raw_MoveFirst() override;
    HRESULT raw_MoveLast() override;
    HRESULT raw_Open(VARIANT Source, VARIANT ActiveConnection, ADODB::CursorTypeEnum CursorType,
                     ADODB::LockTypeEnum LockType, LONG Options) override;
    HRESULT raw_Requery(LONG Options) override;
    HRESULT raw_Resync(ADODB::AffectEnum AffectRecords, LONG ResyncValues) override;
    HRESULT raw_Update(VARIANT Fields, VARIANT Values) override;
    HRESULT get_AbsolutePage(ADODB::PositionEnum* pl) override;
    HRESULT put_AbsolutePage(ADODB::PositionEnum Page) override;
    HRESULT get_EditMode(ADODB::EditModeEnum* pl) override;
    HRESULT get_Filter(VARIANT* Criteria) override;
    HRESULT put_Filter(VARIANT Criteria) override;
    HRESULT get_PageCount(ADODB::ADO_LONGPTR* pl) override;
    HRESULT get_PageSize(LONG* pl) override;
    HRESULT put_PageSize(LONG PageSize) override;
    HRESULT get_Sort(BSTR* Criteria) override;
    HRESULT put_Sort(BSTR Criteria) override;
    HRESULT get_Status(LONG* pl) override;
    HRESULT get_State(LONG* plObjState) override;
    HRESULT raw_UpdateBatch(ADODB::AffectEnum AffectRecords) override;
    HRESULT raw_CancelBatch(ADODB::AffectEnum AffectRecords) override;
    HRESULT get_CursorLocation(ADODB::CursorLocationEnum* plCursorLoc) override;
    HRESULT put_CursorLocation(ADODB::CursorLocationEnum lCursorLoc) override;
    HRESULT raw_NextRecordset(VARIANT* RecordsAffected, ADODB::_Recordset** ppiRs) override;
    HRESULT raw_Supports(ADODB::CursorOptionEnum CursorOptions, VARIANT_BOOL* pb) override;
    HRESULT raw_Find(BSTR Criteria, ADODB::ADO_LONGPTR SkipRecords, ADODB::SearchDirectionEnum SearchDirection,
                     VARIANT Start) override;
    HRESULT raw_Clone(ADODB::LockTypeEnum LockType, ADODB::_Recordset** ppvObject) override;
    HRESULT raw_Cancel() override;
    HRESULT raw_GetString(ADODB::StringFormatEnum StringFormat, LONG NumRows, BSTR ColumnDelimeter,
                          BSTR RowDelimeter, BSTR NullExpr, BSTR* pRetString) override;
    HRESULT raw_Save(VARIANT Destination, ADODB::PersistFormatEnum PersistFormat) override;
    HRESULT raw_CompareBookmarks(VARIANT Bookmark1, VARIANT Bookmark2, ADODB::CompareEnum* pCompare) override;

private:
    // Takes an opened state: binds the fields, builds the view, wires editing.
    // keepFields: the Field objects stay and read the new rows (Requery).
    HRESULT Attach(std::shared_ptr<RecordsetState> state, bool keepFields = false);
    // Opens the structure Fields.Append described, without a connection.
    HRESULT OpenFabricated(std::shared_ptr<RecordsetState> state);
    // CheckOpen, then brings the view up to date with the clones' changes.
    HRESULT CheckCursor();
    // CheckCursor, and adErrFeatureNotAvailable for a forward-only cursor:
    // for what needs positions and bookmarks.
    HRESULT CheckScrollable();
    // The row position a bookmark names (adErrInvalidArgument when none).
    HRESULT RowOfBookmark(const VARIANT& bookmark, long& row);
    // The place in the current view of the row a bookmark names; fails for a
    // forward-only cursor and for a row the view does not show.
    HRESULT ViewIndexOfBookmark(const VARIANT& bookmark, long& index);
    // Moving off an edited record saves it first, as ADO does.
    HRESULT LeaveRecord();
    // UpdateBatch and Resync: saves the record being edited, then runs the
    // pass over the rows AffectRecords names through the connection set now;
    // the rows the pass sent become the affected ones.
    using ServerPass = std::function<HRESULT(CConnection&, const std::vector<size_t>& rows, WriteResult&)>;
    HRESULT OnServer(ADODB::AffectEnum affect, const ServerPass& pass);
    bool BatchMode() const { return m_lockType == ADODB::adLockBatchOptimistic; }
    HRESULT CheckEditable();
    HRESULT PutFieldValue(size_t column, const VARIANT& value);
    HRESULT SetFilterCriteria(const std::wstring& text);
    HRESULT MoveTo(long position);

    HRESULT Error(ADODB::ErrorValueEnum code);
    HRESULT CheckOpen();
    bool IsOpen() const { return m_state && m_state->open; }
    bool ForwardOnly() const { return m_cursorType == ADODB::adOpenForwardOnly; }
    // Takes the next result set of m_pending into this recordset.
    HRESULT OpenNext(int64_t* rowsAffected, bool keepFields = false);
    void SetConnection(CConnection* connection);
    HRESULT NotYet();
    // Runs the source (a Command with its parameters, or a text of the
    // given options on the connection) into results; the connection a
    // Command ran on becomes the recordset's.
    HRESULT RunSource(CCommand* command, const std::wstring& text, LONG options, ResultCollector& results);
    // Sets the command the rows came from (AddRef'd; null for none).
    void SetCommand(IDispatch*& slot, IDispatch* command);
    // Whether ActiveConnection may change now (see putref_ActiveConnection).
    HRESULT CheckConnectionChange();

    CConnection* m_connection = nullptr;  // AddRef'd
    IDispatch* m_sourceCommand = nullptr; // AddRef'd: Source set to a Command (Open or putref_Source)
    IDispatch* m_activeCommand = nullptr; // AddRef'd: the Command the rows came from, for Requery
    std::wstring m_source;
    LONG m_options = ADODB::adCmdText;  // the Open options, for Requery
    ADODB::CursorLocationEnum m_location = ADODB::adUseServer;
    ADODB::CursorTypeEnum m_cursorType = ADODB::adOpenForwardOnly;
    ADODB::LockTypeEnum m_lockType = ADODB::adLockReadOnly;
    LONG m_cacheSize = 1;
    LONG m_maxRecords = 0;
    LONG m_pageSize = 10;
    std::shared_ptr<RecordsetState> m_state;
    bool m_fabricated = false;  // opened from Fields.Append, no connection
    std::wstring m_closedFilter;  // a Filter criterion set while closed, for Open
    std::unique_ptr<ResultCollector> m_pending;
    CFields* m_fields = nullptr;
    CProperties* m_properties = nullptr;
};

} // namespace tqx::ado
