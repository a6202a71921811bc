// ADODB.Recordset, the read path (see Recordset.h).
#include "platform/ado/Recordset.h"

#include <algorithm>

#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Persist.h"
#include "platform/ado/VariantArgs.h"
#include "platform/base/PolishText.h"

using namespace ADODB;

namespace tqx::ado {

namespace {

const wchar_t kSource[] = L"ADODB.Recordset";

// Persisted rowsets: what a malformed one answers, as ADO does.
const wchar_t kPersistSource[] = L"Microsoft Persistence Provider";
const wchar_t kPersistInvalid[] = L"Recordset cannot be created. Source XML is incomplete or invalid.";

bool MentionsPersistProvider(const VARIANT& connection)
{
    std::wstring text;
    if (!TextOf(connection, text))
        return false;
    ToLowerInPlace(text.data(), text.size());
    return text.find(L"mspersist") != std::wstring::npos;
}

// The bytes of a persisted rowset the source of Open names: an ADODB.Stream
// (all of it), another IStream (from its position on), or a file (with
// adCmdFile or the persistence provider). handled is false for other sources.
HRESULT ReadPersisted(const VARIANT& source, const VARIANT& connection, LONG options, std::string& bytes,
                      bool& handled)
{
    handled = false;
    if (IUnknown* object = ObjectOf(source)) {
        if (CStream* stream = CStream::Of(object)) {
            handled = true;
            if (!stream->IsOpen())
                return AdoError(adErrObjectClosed, kSource, __uuidof(_Recordset));
            bytes = stream->Bytes();
            return S_OK;
        }
        IStream* stream = nullptr;
        if (FAILED(object->QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream))) || !stream)
            return S_OK;
        handled = true;
        char buf[65536];
        HRESULT hr = S_OK;
        for (;;) {
            ULONG got = 0;
            hr = stream->Read(buf, sizeof buf, &got);
            if (FAILED(hr) || got == 0)
                break;
            bytes.append(buf, got);
        }
        stream->Release();
        return FAILED(hr) ? AdoError(adErrReadFile, kSource, __uuidof(_Recordset)) : S_OK;
    }
    std::wstring path;
    const bool fileOption = options != adOptionUnspecified && (options & adCmdFile);
    if (!TextOf(source, path) || !(fileOption || MentionsPersistProvider(connection)))
        return S_OK;
    handled = true;
    if (path.empty())
        return AdoError(adErrInvalidArgument, kSource, __uuidof(_Recordset));
    return ReadWholeFile(path, bytes, kSource, __uuidof(_Recordset));
}

} // namespace

CRecordset::~CRecordset()
{
    if (m_state) {
        m_state->open = false;
        m_state->putValue = nullptr;
    }
    if (m_fields)
        m_fields->Release();
    if (m_properties)
        m_properties->Release();
    SetCommand(m_sourceCommand, nullptr);
    SetCommand(m_activeCommand, nullptr);
    SetConnection(nullptr);
}

HRESULT CRecordset::FinalConstruct()
{
    HRESULT hr = CFields::Create(&m_fields);
    if (FAILED(hr))
        return hr;
    hr = CProperties::Create(&m_properties);
    if (FAILED(hr))
        return hr;
    // The client cursor engine's properties for writing changes back.
    m_properties->Set(L"Unique Table", L"");
    m_properties->Set(L"Unique Schema", L"");
    m_properties->Set(L"Unique Catalog", L"");
    m_properties->Set(L"Update Resync", static_cast<LONG>(1));  // adResyncAutoIncrement
    m_properties->Set(L"Resync Command", L"");
    m_properties->Set(L"Update Criteria", static_cast<LONG>(2));  // adCriteriaUpdCols
    return S_OK;
}

void CRecordset::SetConnection(CConnection* connection)
{
    if (connection)
        static_cast<_Connection*>(connection)->AddRef();
    if (m_connection)
        static_cast<_Connection*>(m_connection)->Release();
    m_connection = connection;
}

void CRecordset::SetCommand(IDispatch*& slot, IDispatch* command)
{
    if (command)
        command->AddRef();
    if (slot)
        slot->Release();
    slot = command;
}

HRESULT CRecordset::ConnectionForWrite(CConnection*& out)
{
    out = nullptr;
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    if (!m_connection || !m_connection->IsOpen())
        return Error(adErrInvalidConnection);
    out = m_connection;
    return S_OK;
}

HRESULT CRecordset::Error(ErrorValueEnum code)
{
    return AdoError(code, kSource, __uuidof(_Recordset));
}

HRESULT CRecordset::CheckOpen()
{
    return IsOpen() ? S_OK : Error(adErrObjectClosed);
}

HRESULT CRecordset::NotYet()
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    return Error(adErrFeatureNotAvailable);
}

HRESULT CRecordset::CreateOpen(CConnection* connection, const std::wstring& source,
                               std::unique_ptr<ResultCollector> results, CursorLocationEnum location,
                               _Recordset** out, IDispatch* command)
{
    ATL::CComObject<CRecordset>* rs = nullptr;
    HRESULT hr = ATL::CComObject<CRecordset>::CreateInstance(&rs);
    if (FAILED(hr))
        return hr;
    rs->AddRef();
    rs->SetConnection(connection);
    rs->m_source = source;
    rs->m_location = location;
    rs->m_cursorType = location == adUseClient ? adOpenStatic : adOpenForwardOnly;
    rs->m_lockType = adLockReadOnly;
    rs->m_pending = std::move(results);
    if (command) {
        rs->SetCommand(rs->m_activeCommand, command);
        rs->m_options = adOptionUnspecified;  // the command's own type
    }
    hr = rs->OpenNext(nullptr);
    if (FAILED(hr)) {
        rs->Release();
        return hr;
    }
    *out = rs;
    return S_OK;
}

HRESULT CRecordset::OpenNext(int64_t* rowsAffected, bool keepFields)
{
    if (m_state) {
        m_state->open = false;
        m_state->putValue = nullptr;
        m_state.reset();
    }
    tsql::ResultSet result;
    if (!m_pending || !m_pending->TakeResultSet(result, rowsAffected)) {
        m_fields->Bind(nullptr);
        return S_FALSE;
    }
    auto state = std::make_shared<RecordsetState>();
    state->rows->SetColumns(result.columns, result.rows, m_lockType != adLockReadOnly);
    state->rows->AddResult(result.rows, m_maxRecords > 0 ? static_cast<size_t>(m_maxRecords) : 0);
    m_fabricated = false;
    return Attach(state, keepFields);
}

// ---------------------------------------------------------------------------
// Opening and closing

HRESULT CRecordset::raw_Open(VARIANT Source, VARIANT ActiveConnection, CursorTypeEnum CursorType,
                             LockTypeEnum LockType, LONG Options)
{
    if (IsOpen())
        return Error(adErrObjectOpen);
    m_options = Options;
    if (CursorType != adOpenUnspecified)
        m_cursorType = CursorType;
    if (LockType != adLockUnspecified)
        m_lockType = LockType;

    // A persisted rowset (a stream, or a file): a client recordset of its
    // rows, with no connection.
    {
        std::string persisted;
        bool handled = false;
        HRESULT hr = ReadPersisted(Source, ActiveConnection, Options, persisted, handled);
        if (FAILED(hr) || handled) {
            if (FAILED(hr))
                return hr;
            auto state = std::make_shared<RecordsetState>();
            std::string reason;
            if (!LoadRowsetXml(persisted, *state->rows, reason))
                return SetError(E_FAIL, kPersistSource,
                                std::wstring(kPersistInvalid) + L" (" + Utf8ToWide(reason) + L")",
                                __uuidof(_Recordset));
            std::wstring path;
            m_source = TextOf(Source, path) ? path : std::wstring();
            SetConnection(nullptr);
            SetCommand(m_sourceCommand, nullptr);
            SetCommand(m_activeCommand, nullptr);
            m_location = adUseClient;
            m_cursorType = adOpenStatic;
            m_fabricated = true;
            m_pending.reset();
            return Attach(std::move(state));
        }
    }

    // The connection: an object, a connection string, or the one set before.
    if (!IsMissing(ActiveConnection)) {
        HRESULT hr = put_ActiveConnection(ActiveConnection);
        if (FAILED(hr))
            return hr;
    }

    // Fields appended to a recordset without a connection or a source: a
    // fabricated recordset.
    std::wstring text;
    if (std::shared_ptr<RecordsetState> definition = m_fields->Definition()) {
        const bool noSource = !ObjectOf(Source) && (IsMissing(Source) || (TextOf(Source, text) && text.empty())) &&
                              !m_sourceCommand && m_source.empty();
        if (noSource && !m_connection)
            return OpenFabricated(definition);
        text.clear();
    }

    // The source: a Command, a text (or table or procedure name), or the one set before.
    CCommand* command = nullptr;
    if (IUnknown* object = ObjectOf(Source)) {
        command = ImplOf<CCommand>(object);
        if (!command)
            return Error(adErrInvalidArgument);
    } else if (TextOf(Source, text)) {
        m_source = text;
        SetCommand(m_sourceCommand, nullptr);
    } else if (IsMissing(Source)) {
        if (m_sourceCommand)
            command = ImplOf<CCommand>(m_sourceCommand);
        text = m_source;
    } else {
        return Error(adErrInvalidArgument);
    }

    // A client cursor is always static; the server offers forward-only and static.
    if (m_location == adUseClient || m_cursorType != adOpenForwardOnly)
        m_cursorType = adOpenStatic;

    auto results = std::make_unique<ResultCollector>();
    HRESULT hr = RunSource(command, text, Options, *results);
    if (FAILED(hr))
        return hr;
    if (command) {
        // The recordset is bound to the command: Source gives its text, Requery runs it again.
        IDispatch* disp = static_cast<_Command*>(command);
        SetCommand(m_sourceCommand, disp);
        SetCommand(m_activeCommand, disp);
        BSTR commandText = nullptr;
        command->get_CommandText(&commandText);
        m_source = commandText ? commandText : L"";
        SysFreeString(commandText);
    } else {
        SetCommand(m_activeCommand, nullptr);
    }
    m_pending = std::move(results);
    hr = OpenNext(nullptr);
    return FAILED(hr) ? hr : S_OK;
}

HRESULT CRecordset::RunSource(CCommand* command, const std::wstring& text, LONG options, ResultCollector& results)
{
    if (command) {
        CConnection* connection = nullptr;
        HRESULT hr = command->Run(nullptr, options, results, &connection, __uuidof(_Recordset), kSource);
        if (FAILED(hr))
            return hr;
        SetConnection(connection);
        return S_OK;
    }
    if (!m_connection || !m_connection->IsOpen())
        return Error(adErrInvalidConnection);
    if (text.empty())
        return ProviderError(m_connection->ErrorsObject(),
                             {ErrorRecord{kDbNoCommand, 0, L"", L"Command text was not set for the command object.",
                                          kProviderSource}},
                             __uuidof(_Recordset));
    RunRequest request = RequestForText(text, options);
    return m_connection->Run(request, results, __uuidof(_Recordset), kSource);
}

HRESULT CRecordset::raw_Close()
{
    if (!IsOpen())
        return Error(adErrObjectClosed);
    m_state->open = false;
    m_state->putValue = nullptr;
    m_state.reset();
    m_fabricated = false;
    m_pending.reset();
    m_fields->Bind(nullptr);
    return S_OK;
}

// Requery is Close and Open in one: the source runs again (a Command with
// its current parameter values, or the text on the recordset's connection,
// which after a disconnect must have been set again), its rows replace the
// old ones, pending changes are given up, Filter and Sort are cleared and
// the first record is current. The Fields the program holds stay bound. A
// record being edited or added refuses it, as ADO does; when the source
// fails, the rows read before stay as they were.
HRESULT CRecordset::raw_Requery(LONG Options)
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    if (m_state->editMode != adEditNone)
        return Error(adErrIllegalOperation);
    if (m_fabricated)  // nothing to run again
        return Error(adErrFeatureNotAvailable);
    if (Options != adOptionUnspecified && (Options & (adExecuteNoRecords | adExecuteStream)))
        return Error(adErrInvalidArgument);
    LONG options = m_options;
    if (Options != adOptionUnspecified) {
        // Execute options join the source's type unless a type is given.
        const LONG typeBits = 0x0F | adCmdFile | adCmdTableDirect;
        options = (Options & typeBits) || m_options == adOptionUnspecified ? Options
                                                                           : (Options | (m_options & typeBits));
    }
    CCommand* command = m_activeCommand ? ImplOf<CCommand>(m_activeCommand) : nullptr;
    auto results = std::make_unique<ResultCollector>();
    hr = RunSource(command, m_source, command ? Options : options, *results);
    if (FAILED(hr))
        return hr;
    m_pending = std::move(results);
    hr = OpenNext(nullptr, true);
    if (hr == S_FALSE) {
        // The source gave no rows set this time: the recordset stays closed, as after Close.
        m_pending.reset();
        return S_OK;
    }
    return hr;
}

HRESULT CRecordset::raw_NextRecordset(VARIANT* RecordsAffected, _Recordset** ppiRs)
{
    if (!ppiRs)
        return E_POINTER;
    *ppiRs = nullptr;
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    int64_t count = -1;
    hr = OpenNext(&count);
    if (RecordsAffected) {
        VariantClear(RecordsAffected);
        RecordsAffected->vt = VT_I4;
        RecordsAffected->lVal = static_cast<LONG>(count);
    }
    if (FAILED(hr))
        return hr;
    if (hr == S_FALSE) {
        m_pending.reset();
        return S_OK;  // no more results: Nothing
    }
    AddRef();
    *ppiRs = this;
    return S_OK;
}

// ---------------------------------------------------------------------------
// Properties of the recordset

HRESULT CRecordset::get_Properties(Properties** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    m_properties->AddRef();
    *ppvObject = m_properties;
    return S_OK;
}

// An open client cursor may be disconnected (Nothing) and connected again
// (a Connection, or a connection string that opens one): its rows, position,
// Filter, Sort, pending changes and clones stay as they are, and UpdateBatch
// writes through whatever connection is set when it runs. A server cursor's
// connection cannot change while it is open, nor that of a recordset bound
// to a Command.
HRESULT CRecordset::CheckConnectionChange()
{
    if (m_sourceCommand && IsOpen())
        return Error(adErrBoundToCommand);
    if (IsOpen() && m_location != adUseClient)
        return Error(adErrObjectOpen);
    return S_OK;
}

HRESULT CRecordset::putref_ActiveConnection(IDispatch* pconn)
{
    HRESULT hr = CheckConnectionChange();
    if (FAILED(hr))
        return hr;
    if (!pconn) {
        SetConnection(nullptr);
        return S_OK;
    }
    CConnection* connection = ImplOf<CConnection>(pconn);
    if (!connection)
        return Error(adErrInvalidConnection);
    // Reconnecting rows that are open needs a connection that is open too.
    if (IsOpen() && !connection->IsOpen())
        return Error(adErrInvalidConnection);
    SetConnection(connection);
    return S_OK;
}

HRESULT CRecordset::put_ActiveConnection(VARIANT vConn)
{
    if (IUnknown* object = ObjectOf(vConn)) {
        IDispatch* disp = nullptr;
        if (FAILED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&disp))))
            return Error(adErrInvalidConnection);
        HRESULT hr = putref_ActiveConnection(disp);
        disp->Release();
        return hr;
    }
    const VARIANT& d = Deref(vConn);
    if (d.vt == VT_EMPTY || d.vt == VT_NULL || (d.vt == VT_DISPATCH && !d.pdispVal) ||
        (d.vt == VT_UNKNOWN && !d.punkVal))
        return putref_ActiveConnection(nullptr);
    std::wstring text;
    if (!TextOf(vConn, text))
        return Error(adErrInvalidArgument);
    HRESULT hr = CheckConnectionChange();
    if (FAILED(hr))
        return hr;
    // A connection string: the recordset opens a connection of its own.
    ATL::CComObject<CConnection>* connection = nullptr;
    hr = ATL::CComObject<CConnection>::CreateInstance(&connection);
    if (FAILED(hr))
        return hr;
    connection->AddRef();
    BSTR cs = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    hr = connection->raw_Open(cs, nullptr, nullptr, adConnectUnspecified);
    SysFreeString(cs);
    if (SUCCEEDED(hr))
        SetConnection(connection);
    static_cast<_Connection*>(connection)->Release();
    return hr;
}

HRESULT CRecordset::get_ActiveConnection(VARIANT* pvar)
{
    if (!pvar)
        return E_POINTER;
    // Without a connection: a null object reference (Nothing), as in ADO.
    VariantInit(pvar);
    pvar->vt = VT_DISPATCH;
    pvar->pdispVal = nullptr;
    if (m_connection) {
        pvar->pdispVal = static_cast<_Connection*>(m_connection);
        pvar->pdispVal->AddRef();
    }
    return S_OK;
}

HRESULT CRecordset::putref_Source(IDispatch* pcmd)
{
    if (IsOpen())
        return Error(adErrObjectOpen);
    if (pcmd && !ImplOf<CCommand>(pcmd))
        return Error(adErrInvalidArgument);
    SetCommand(m_sourceCommand, pcmd);
    return S_OK;
}

HRESULT CRecordset::put_Source(BSTR bstrConn)
{
    if (IsOpen())
        return Error(adErrObjectOpen);
    m_source = bstrConn ? bstrConn : L"";
    SetCommand(m_sourceCommand, nullptr);
    return S_OK;
}

HRESULT CRecordset::get_Source(VARIANT* pvSource)
{
    if (!pvSource)
        return E_POINTER;
    VariantInit(pvSource);
    // Always a text, as in ADO: a Command source gives its CommandText.
    if (m_sourceCommand && !IsOpen()) {
        if (CCommand* command = ImplOf<CCommand>(m_sourceCommand)) {
            pvSource->vt = VT_BSTR;
            return command->get_CommandText(&pvSource->bstrVal);
        }
    }
    pvSource->vt = VT_BSTR;
    pvSource->bstrVal = SysAllocString(m_source.c_str());
    return S_OK;
}

HRESULT CRecordset::get_CacheSize(LONG* pl)
{
    return OutValue(pl, m_cacheSize);
}

HRESULT CRecordset::put_CacheSize(LONG CacheSize)
{
    if (CacheSize <= 0)
        return Error(adErrInvalidArgument);
    m_cacheSize = CacheSize;
    return S_OK;
}

HRESULT CRecordset::get_CursorType(CursorTypeEnum* plCursorType)
{
    return OutValue(plCursorType, m_cursorType);
}

HRESULT CRecordset::put_CursorType(CursorTypeEnum lCursorType)
{
    if (IsOpen())
        return Error(adErrObjectOpen);
    m_cursorType = lCursorType;
    return S_OK;
}

HRESULT CRecordset::get_LockType(LockTypeEnum* plLockType)
{
    return OutValue(plLockType, m_lockType);
}

HRESULT CRecordset::put_LockType(LockTypeEnum lLockType)
{
    if (IsOpen())
        return Error(adErrObjectOpen);
    m_lockType = lLockType;
    return S_OK;
}

HRESULT CRecordset::get_MaxRecords(ADO_LONGPTR* plMaxRecords)
{
    return OutValue(plMaxRecords, m_maxRecords);
}

HRESULT CRecordset::put_MaxRecords(ADO_LONGPTR lMaxRecords)
{
    if (IsOpen())
        return Error(adErrObjectOpen);
    if (lMaxRecords < 0)
        return Error(adErrInvalidArgument);
    m_maxRecords = lMaxRecords;
    return S_OK;
}

HRESULT CRecordset::get_CursorLocation(CursorLocationEnum* plCursorLoc)
{
    return OutValue(plCursorLoc, m_location);
}

HRESULT CRecordset::put_CursorLocation(CursorLocationEnum lCursorLoc)
{
    if (IsOpen())
        return Error(adErrObjectOpen);
    if (lCursorLoc != adUseServer && lCursorLoc != adUseClient && lCursorLoc != adUseNone)
        return Error(adErrInvalidArgument);
    m_location = lCursorLoc == adUseNone ? adUseServer : lCursorLoc;
    return S_OK;
}

HRESULT CRecordset::get_State(LONG* plObjState)
{
    return OutValue(plObjState, IsOpen() ? adStateOpen : adStateClosed);
}

HRESULT CRecordset::get_Fields(Fields** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    m_fields->AddRef();
    *ppvObject = m_fields;
    return S_OK;
}

// ---------------------------------------------------------------------------
// Reading many rows at once

HRESULT CRecordset::raw_GetRows(LONG Rows, VARIANT Start, VARIANT Fields, VARIANT* pvar)
{
    if (!pvar)
        return E_POINTER;
    VariantInit(pvar);
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    if (!IsMissing(Start)) {
        hr = raw_Move(0, Start);
        if (FAILED(hr))
            return hr;
    }
    if (!m_state->HasCurrent())
        return Error(adErrNoCurrentRecord);
    const RowSet& rows = *m_state->rows;

    // The fields: all, one (name or position), or an array of them.
    std::vector<size_t> columns;
    auto addColumn = [&](const VARIANT& v) -> bool {
        const VARIANT& d = Deref(v);
        if (d.vt == VT_BSTR) {
            int c = rows.FindColumn(d.bstrVal ? d.bstrVal : L"", d.bstrVal ? SysStringLen(d.bstrVal) : 0);
            if (c < 0)
                return false;
            columns.push_back(static_cast<size_t>(c));
            return true;
        }
        VARIANT n;
        VariantInit(&n);
        if (FAILED(VariantChangeType(&n, &d, 0, VT_I4)) || n.lVal < 0 ||
            static_cast<size_t>(n.lVal) >= rows.ColumnCount())
            return false;
        columns.push_back(static_cast<size_t>(n.lVal));
        return true;
    };
    const VARIANT& f = Deref(Fields);
    if (IsMissing(Fields)) {
        for (size_t i = 0; i < rows.ColumnCount(); ++i)
            columns.push_back(i);
    } else if ((f.vt & VT_ARRAY) && f.parray) {
        LONG lo = 0, hi = -1;
        SafeArrayGetLBound(f.parray, 1, &lo);
        SafeArrayGetUBound(f.parray, 1, &hi);
        VARTYPE vt = VT_EMPTY;
        SafeArrayGetVartype(f.parray, &vt);
        for (LONG i = lo; i <= hi; ++i) {
            VARIANT item;
            VariantInit(&item);
            if (vt == VT_VARIANT) {
                SafeArrayGetElement(f.parray, &i, &item);
            } else if (vt == VT_BSTR) {
                BSTR s = nullptr;
                SafeArrayGetElement(f.parray, &i, &s);
                item.vt = VT_BSTR;
                item.bstrVal = s;
            } else {
                LONG l = 0;
                SafeArrayGetElement(f.parray, &i, &l);
                item.vt = VT_I4;
                item.lVal = l;
            }
            bool ok = addColumn(item);
            VariantClear(&item);
            if (!ok)
                return AdoError(adErrItemNotFound, kSource, __uuidof(_Recordset));
        }
    } else if (!addColumn(f)) {
        return AdoError(adErrItemNotFound, kSource, __uuidof(_Recordset));
    }

    const long n = static_cast<long>(m_state->Count());
    long count = n - m_state->position;
    if (Rows >= 0 && Rows < count)
        count = Rows;
    SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(columns.size()), 0}, {static_cast<ULONG>(count), 0}};
    SAFEARRAY* sa = SafeArrayCreate(VT_VARIANT, 2, bounds);
    if (!sa)
        return E_OUTOFMEMORY;
    for (long r = 0; r < count; ++r) {
        for (size_t c = 0; c < columns.size(); ++c) {
            LONG index[2] = {static_cast<LONG>(c), static_cast<LONG>(r)};
            VARIANT* cell = nullptr;
            SafeArrayPtrOfIndex(sa, index, reinterpret_cast<void**>(&cell));
            hr = rows.Value(m_state->view[static_cast<size_t>(m_state->position + r)], columns[c], cell);
            if (FAILED(hr)) {
                SafeArrayDestroy(sa);
                return hr;
            }
        }
    }
    m_state->position += count;
    pvar->vt = VT_ARRAY | VT_VARIANT;
    pvar->parray = sa;
    return S_OK;
}

HRESULT CRecordset::raw_GetString(StringFormatEnum StringFormat, LONG NumRows, BSTR ColumnDelimeter,
                                  BSTR RowDelimeter, BSTR NullExpr, BSTR* pRetString)
{
    if (!pRetString)
        return E_POINTER;
    *pRetString = nullptr;
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    if (StringFormat != adClipString)
        return Error(adErrInvalidArgument);
    if (!m_state->HasCurrent())
        return Error(adErrNoCurrentRecord);
    const std::wstring columnDelimiter = ColumnDelimeter ? ColumnDelimeter : L"\t";
    const std::wstring rowDelimiter = RowDelimeter ? RowDelimeter : L"\r";
    const std::wstring nullText = NullExpr ? NullExpr : L"";
    const RowSet& rows = *m_state->rows;
    const long n = static_cast<long>(m_state->Count());
    std::wstring out;
    long taken = 0;
    while (m_state->position < n && (NumRows < 0 || taken < NumRows)) {
        for (size_t c = 0; c < rows.ColumnCount(); ++c) {
            if (c)
                out += columnDelimiter;
            VARIANT v;
            VariantInit(&v);
            rows.Value(m_state->Current(), c, &v);
            if (v.vt == VT_NULL) {
                out += nullText;
            } else if (SUCCEEDED(VariantChangeType(&v, &v, 0, VT_BSTR)) && v.bstrVal) {
                out.append(v.bstrVal, SysStringLen(v.bstrVal));
            }
            VariantClear(&v);
        }
        out += rowDelimiter;
        ++m_state->position;
        ++taken;
    }
    *pRetString = SysAllocStringLen(out.data(), static_cast<UINT>(out.size()));
    return *pRetString ? S_OK : E_OUTOFMEMORY;
}

HRESULT CRecordset::raw_Supports(CursorOptionEnum CursorOptions, VARIANT_BOOL* pb)
{
    if (!pb)
        return E_POINTER;
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    const LONG scrollable = adMovePrevious | adBookmark | adApproxPosition | adHoldRecords | adFind;
    LONG offered = ForwardOnly() ? 0 : scrollable;
    if (m_fabricated || m_lockType != adLockReadOnly)
        offered |= adAddNew | adDelete | adUpdate;
    if (m_lockType == adLockBatchOptimistic && m_location == adUseClient)
        offered |= adUpdateBatch | adResync;
    *pb = (CursorOptions & ~offered) == 0 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// ---------------------------------------------------------------------------
// Saving (adPersistXML): the rows of the current view with their pending
// changes, into a new file (or the file the recordset was opened from), an
// ADODB.Stream (at its position) or another IStream.

HRESULT CRecordset::raw_Save(VARIANT Destination, PersistFormatEnum PersistFormat)
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (PersistFormat != adPersistXML)
        return Error(adErrFeatureNotAvailable);  // the binary format is not written here
    if (FAILED(hr = LeaveRecord()))
        return hr;
    // The rows of the view; without a filter also the deleted rows a batch
    // still has to write back.
    std::vector<uint32_t> positions = m_state->view;
    if (m_state->filterKind == RecordsetState::FilterKind::None) {
        const RowSet& rows = *m_state->rows;
        for (size_t i = 0; i < rows.RowCount(); ++i)
            if (!rows.RowAt(i).removed && (rows.RowAt(i).status & adRecDeleted))
                positions.push_back(static_cast<uint32_t>(i));
    }
    std::string xml;
    if (FAILED(SaveRowsetXml(*m_state->rows, positions, xml)))
        return Error(adErrFeatureNotAvailable);
    if (IUnknown* object = ObjectOf(Destination)) {
        if (CStream* stream = CStream::Of(object)) {
            if (!stream->IsOpen())
                return Error(adErrObjectClosed);
            stream->WriteBytes(xml);
            return S_OK;
        }
        IStream* stream = nullptr;
        if (FAILED(object->QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream))) || !stream)
            return Error(adErrInvalidArgument);
        ULONG written = 0;
        hr = stream->Write(xml.data(), static_cast<ULONG>(xml.size()), &written);
        stream->Release();
        return FAILED(hr) || written != xml.size() ? Error(adErrWriteFile) : S_OK;
    }
    std::wstring path;
    if (IsMissing(Destination) && m_fabricated)
        path = m_source;  // the file the recordset was opened from, if any
    else if (!TextOf(Destination, path))
        return Error(adErrInvalidArgument);
    if (path.empty())
        return Error(adErrInvalidArgument);
    // ADO writes a new file; only the file the recordset came from is replaced.
    const bool ownFile = m_fabricated && !m_source.empty() && m_source == path;
    return WriteWholeFile(path, xml, ownFile, kSource, __uuidof(_Recordset));
}

} // namespace tqx::ado
