// ADODB.Connection (see Connection.h): opening a connection from the OLE DB
// connection string, running texts through the engine's session, transactions,
// and the provider errors of login failures and dropped connections.
#include "platform/ado/Connection.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cwctype>

#include "platform/ado/Recordset.h"
#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"
#include "platform/pgserver/PgServer.h"
#include "platform/tsql/Catalog.h"

using namespace ADODB;

namespace tqx::ado {

namespace {

const wchar_t kSource[] = L"ADODB.Connection";

// Whether a Data Source names this machine's own server.
bool IsLocalServer(const std::wstring& dataSource)
{
    std::wstring s = dataSource;
    ToLowerInPlace(s.data(), s.size());
    size_t slash = s.find(L'\\');
    if (slash != std::wstring::npos)
        s = s.substr(0, slash);  // an instance name: the same server here
    while (!s.empty() && std::iswspace(s.back()))
        s.pop_back();
    return s.empty() || s == L"(local)" || s == L"." || s == L"(localdb)";
}

// The cluster "(local)" stands for: TQX_LOCAL_SERVER ("test" or a cluster folder), else the private server.
pg::PgServer LocalServer()
{
    const char* env = std::getenv("TQX_LOCAL_SERVER");
    if (env && *env) {
        if (std::string(env) == "test")
            return pg::PgServer::TestCluster();
        return pg::PgServer(env);
    }
    return pg::PgServer::Private();
}

std::string OsUserName()
{
    if (const passwd* pw = getpwuid(geteuid()))
        return pw->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

std::wstring HostName()
{
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0)
        return L"";
    return Utf8ToWide(name);
}

ErrorRecord ProviderRecord(HRESULT hr, LONG native, const wchar_t* sqlState, std::wstring description)
{
    ErrorRecord r;
    r.number = hr;
    r.nativeError = native;
    r.sqlState = sqlState;
    r.description = std::move(description);
    r.source = kProviderSource;
    return r;
}

// A login failure in SQL Server's terms.
ErrorRecord LoginFailure(const std::string& pgMessage, const std::wstring& user, const std::wstring& database)
{
    auto has = [&](const char* s) { return pgMessage.find(s) != std::string::npos; };
    if (has("password authentication failed") || has("no password supplied") || has("Peer authentication failed") ||
        (has("role \"") && has("does not exist")) || has("authentication failed"))
        return ProviderRecord(E_FAIL, 18456, L"28000", L"Login failed for user '" + user + L"'.");
    if (has("database \"") && has("does not exist"))
        return ProviderRecord(E_FAIL, 4060, L"42000",
                              L"Cannot open database \"" + database + L"\" requested by the login. The login failed.");
    if (has("timeout expired"))
        return ProviderRecord(kDbTimeout, 0, L"HYT00", L"Login timeout expired");
    std::wstring text = Utf8ToWide(pgMessage);
    while (!text.empty() && std::iswspace(text.back()))
        text.pop_back();
    if (has("could not connect") || has("Connection refused") || has("No such file") ||
        has("could not translate host name") || has("connection to server"))
        return ProviderRecord(E_FAIL, 17, L"08001", L"SQL Server does not exist or access denied. " + text);
    return ProviderRecord(E_FAIL, 0, L"08001", text);
}

bool ConnectionBroken(PGconn* conn)
{
    return !conn || PQstatus(conn) == CONNECTION_BAD;
}

} // namespace

CConnection::CConnection() = default;

CConnection::~CConnection()
{
    CloseSession();
    if (m_errors)
        m_errors->Release();
    if (m_properties)
        m_properties->Release();
}

HRESULT CConnection::FinalConstruct()
{
    ATL::CComObject<CErrors>* errors = nullptr;
    HRESULT hr = ATL::CComObject<CErrors>::CreateInstance(&errors);
    if (FAILED(hr))
        return hr;
    errors->AddRef();
    m_errors = errors;
    return CProperties::Create(&m_properties);
}

HRESULT CConnection::get_Properties(Properties** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    if (IsOpen()) {
        // USE may have moved the session to another database and server
        // process since the connection opened.
        m_properties->Set(L"Current Catalog", m_session->Options().databaseName.c_str());
        m_properties->Set(L"Server Process ID", static_cast<LONG>(PQbackendPID(m_session->Connection())));
    }
    m_properties->AddRef();
    *ppvObject = m_properties;
    return S_OK;
}

HRESULT CConnection::get_ConnectionString(BSTR* pbstr)
{
    if (!pbstr)
        return E_POINTER;
    std::wstring text = m_cs.Text();
    if (!m_cs.Has(L"Provider") && !text.empty())
        text = L"Provider=" + m_provider + L";" + text;
    // Never set, or set to NULL: a NULL BSTR, as ADO gives it.
    if (text.empty() && !m_connectionStringGiven) {
        *pbstr = nullptr;
        return S_OK;
    }
    *pbstr = SysAllocString(text.c_str());
    return *pbstr ? S_OK : E_OUTOFMEMORY;
}

HRESULT CConnection::put_ConnectionString(BSTR bstr)
{
    if (IsOpen())
        return AdoError(adErrObjectOpen, kSource, __uuidof(_Connection));
    ConnectionString cs;
    std::wstring error;
    if (!cs.Parse(bstr ? bstr : L"", error))
        return ProviderError(m_errors, {ProviderRecord(kDbBadInitString, 0, L"", error)}, __uuidof(_Connection));
    m_cs = std::move(cs);
    m_connectionStringGiven = bstr != nullptr;
    if (m_cs.Has(L"Provider"))
        m_provider = m_cs.Provider();
    return S_OK;
}

HRESULT CConnection::get_CommandTimeout(LONG* plTimeout)
{
    return OutValue(plTimeout, m_commandTimeout);
}

HRESULT CConnection::put_CommandTimeout(LONG lTimeout)
{
    if (lTimeout < 0)
        return AdoError(adErrInvalidArgument, kSource, __uuidof(_Connection));
    m_commandTimeout = lTimeout;
    return S_OK;
}

HRESULT CConnection::get_ConnectionTimeout(LONG* plTimeout)
{
    return OutValue(plTimeout, m_connectionTimeout);
}

HRESULT CConnection::put_ConnectionTimeout(LONG lTimeout)
{
    if (IsOpen())
        return AdoError(adErrObjectOpen, kSource, __uuidof(_Connection));
    if (lTimeout < 0)
        return AdoError(adErrInvalidArgument, kSource, __uuidof(_Connection));
    m_connectionTimeout = lTimeout;
    return S_OK;
}

HRESULT CConnection::get_Version(BSTR* pbstr)
{
    if (!pbstr)
        return E_POINTER;
    *pbstr = SysAllocString(L"2.8");
    return S_OK;
}

void CConnection::CloseSession()
{
    m_session.reset();
    if (m_conn) {
        PQfinish(m_conn);
        m_conn = nullptr;
    }
}

HRESULT CConnection::raw_Close()
{
    if (!IsOpen())
        return AdoError(adErrObjectClosed, kSource, __uuidof(_Connection));
    // An open transaction is rolled back with the connection, as the server does.
    CloseSession();
    return S_OK;
}

HRESULT CConnection::OpenSession(const ConnectionString& cs, ErrorRecord& failure)
{
    const std::wstring dataSource = cs.DataSource();
    std::string host, port;
    bool local = IsLocalServer(dataSource);
    if (local) {
        pg::PgServer server = LocalServer();
        std::string error;
        if (!server.EnsureRunning(error)) {
            failure = ProviderRecord(E_FAIL, 17, L"08001",
                                     L"SQL Server does not exist or access denied. " + Utf8ToWide(error));
            return failure.number;
        }
        host = server.SocketDir();
        port = std::to_string(server.Port());
    } else {
        std::string ds = WideToUtf8(dataSource);
        size_t sep = ds.find_last_of(",:");
        if (sep != std::string::npos) {
            host = ds.substr(0, sep);
            port = ds.substr(sep + 1);
        } else {
            host = ds;
        }
        size_t slash = host.find('\\');
        if (slash != std::string::npos)
            host.resize(slash);
    }
    const bool integrated = cs.IntegratedSecurity() || (!cs.Has(L"User ID") && local);
    std::string user = integrated ? (local ? pg::PgServer::SuperUser() : OsUserName()) : WideToUtf8(cs.UserId());
    std::wstring database = cs.InitialCatalog();
    // master, the server's own database in SQL Server, is PostgreSQL's maintenance database.
    std::string dbname = database.empty() || tsql::FoldName(database) == L"master" ? "postgres" : WideToUtf8(database);
    std::string password = integrated ? std::string() : WideToUtf8(cs.Password());
    int timeout = cs.ConnectTimeout() >= 0 ? cs.ConnectTimeout() : m_connectionTimeout;
    std::string timeoutText = std::to_string(timeout > 0 ? std::max(timeout, 2) : 0);
    std::wstring appName = cs.ApplicationName();
    std::string appNameUtf8 = WideToUtf8(appName.substr(0, 63));

    std::vector<const char*> keys = {"host", "dbname", "user", "connect_timeout", "client_encoding"};
    std::vector<const char*> values = {host.c_str(), dbname.c_str(), user.c_str(), timeoutText.c_str(), "UTF8"};
    if (!port.empty()) {
        keys.push_back("port");
        values.push_back(port.c_str());
    }
    if (!password.empty()) {
        keys.push_back("password");
        values.push_back(password.c_str());
    }
    if (!appNameUtf8.empty()) {
        keys.push_back("application_name");
        values.push_back(appNameUtf8.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 0);
    // The password has done its work; wipe our copy.
    for (auto& c : password)
        reinterpret_cast<volatile char&>(c) = 0;
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        std::string message = conn ? PQerrorMessage(conn) : "out of memory";
        if (conn)
            PQfinish(conn);
        failure = LoginFailure(message, Utf8ToWide(user), database);
        return failure.number;
    }
    tsql::SessionOptions options;
    options.hostName = cs.Has(L"Workstation ID") ? cs.WorkstationId() : HostName();
    options.applicationName = appName;
    options.loginName = integrated ? Utf8ToWide(OsUserName()) : cs.UserId();
    options.databaseName = database.empty() ? std::wstring(L"postgres") : database;
    try {
        m_session = std::make_unique<tsql::Session>(conn, options);
    } catch (const std::exception& e) {
        PQfinish(conn);
        failure = ProviderRecord(E_FAIL, 0, L"08001", Utf8ToWide(e.what()));
        return failure.number;
    }
    m_conn = conn;
    m_database = options.databaseName;

    m_properties->Set(L"Data Source", dataSource.c_str());
    m_properties->Set(L"Initial Catalog", database.c_str());
    m_properties->Set(L"Current Catalog", m_database.c_str());
    m_properties->Set(L"User ID", cs.UserId().c_str());
    m_properties->Set(L"Workstation ID", options.hostName.c_str());
    m_properties->Set(L"Application Name", appName.c_str());
    m_properties->Set(L"Provider Name", L"SQLOLEDB.DLL");
    m_properties->Set(L"DBMS Name", L"Microsoft SQL Server");
    // The version SERVERPROPERTY('ProductVersion') gives, in OLE DB's form:
    // the code picks the 2005-and-later catalog forms by it.
    m_properties->Set(L"DBMS Version", L"15.00.2000");
    m_properties->Set(L"Server Process ID", static_cast<LONG>(PQbackendPID(conn)));
    return S_OK;
}

HRESULT CConnection::raw_Open(BSTR ConnectionString, BSTR UserID, BSTR Password, LONG Options)
{
    (void)Options;  // asynchronous opening is not offered; the connection opens at once
    if (IsOpen())
        return AdoError(adErrObjectOpen, kSource, __uuidof(_Connection));
    if (ConnectionString && *ConnectionString) {
        HRESULT hr = put_ConnectionString(ConnectionString);
        if (FAILED(hr))
            return hr;
    }
    ::tqx::ado::ConnectionString cs = std::move(m_cs);
    m_cs = ::tqx::ado::ConnectionString();
    if (UserID && *UserID)
        cs.Set(L"User ID", UserID);
    if (Password && *Password)
        cs.Set(L"Password", Password);
    if (!::tqx::ado::ConnectionString::IsSqlServerProvider(cs.Has(L"Provider") ? cs.Provider() : m_provider)) {
        m_cs = std::move(cs);
        m_errors->Set({ProviderRecord(AdoHResult(adErrProviderNotFound), 0, L"",
                                      AdoErrorText(adErrProviderNotFound))});
        return AdoError(adErrProviderNotFound, kSource, __uuidof(_Connection));
    }
    ErrorRecord failure;
    HRESULT hr = OpenSession(cs, failure);
    if (!cs.PersistSecurityInfo())
        cs.ForgetPassword();
    m_cs = std::move(cs);
    if (FAILED(hr))
        return ProviderError(m_errors, {failure}, __uuidof(_Connection));
    return S_OK;
}

HRESULT CConnection::Fail(std::vector<tsql::SqlMessage> messages, REFIID iid)
{
    if (ConnectionBroken(m_session ? m_session->Connection() : m_conn))
        return ConnectionLost(std::move(messages), iid);
    if (messages.empty()) {
        tsql::SqlMessage m;
        m.nativeError = 0;
        m.message = L"Unspecified error";
        messages.push_back(m);
    }
    return ProviderError(m_errors, RecordsFromMessages(messages), iid);
}

HRESULT CConnection::ConnectionLost(std::vector<tsql::SqlMessage> messages, REFIID iid)
{
    std::vector<ErrorRecord> records;
    std::wstring server;
    for (const auto& m : messages)
        if (m.severity > 10 && server.empty())
            server = m.message;
    if (server.empty() && m_conn)
        server = Utf8ToWide(PQerrorMessage(m_conn));
    while (!server.empty() && std::iswspace(server.back()))
        server.pop_back();
    records.push_back(ProviderRecord(E_FAIL, 10054, L"08S01",
                                     L"Communication link failure" + (server.empty() ? L"" : L": " + server)));
    // The connection is gone: close it, so that nothing is left half open.
    CloseSession();
    return ProviderError(m_errors, std::move(records), iid);
}

HRESULT CConnection::Run(RunRequest& request, ResultCollector& out, REFIID iid, const wchar_t* source)
{
    if (!IsOpen())
        return AdoError(adErrObjectClosed, source, iid);
    if (ConnectionBroken(m_session ? m_session->Connection() : m_conn))
        return ConnectionLost({}, iid);
    m_session->SetCommandTimeout(request.timeout >= 0 ? request.timeout : m_commandTimeout);
    std::vector<tsql::SqlMessage> errors;
    bool ok;
    try {
        ok = request.procedure ? m_session->ExecuteProcedure(request.text, request.params, out, errors)
                               : m_session->Execute(request.text, request.params, out, errors);
    } catch (const std::exception& e) {
        tsql::SqlMessage m;
        m.message = Utf8ToWide(e.what());
        errors.push_back(m);
        ok = false;
    }
    if (!ok) {
        // Messages of the statements before the failure come first, as the server sent them.
        std::vector<tsql::SqlMessage> all = out.messages;
        all.insert(all.end(), errors.begin(), errors.end());
        return Fail(std::move(all), iid);
    }
    if (!out.messages.empty())
        m_errors->Set(RecordsFromMessages(out.messages));
    return S_OK;
}

HRESULT CConnection::raw_Execute(BSTR CommandText, VARIANT* RecordsAffected, LONG Options, _Recordset** ppiRset)
{
    if (ppiRset)
        *ppiRset = nullptr;
    if (RecordsAffected) {
        VariantClear(RecordsAffected);
        RecordsAffected->vt = VT_I4;
        RecordsAffected->lVal = -1;
    }
    if (!IsOpen())
        return AdoError(adErrObjectClosed, kSource, __uuidof(_Connection));
    const bool noRecords = Options != adOptionUnspecified && (Options & adExecuteNoRecords);
    std::wstring text = CommandText ? CommandText : L"";
    if (text.empty())
        return ProviderError(m_errors, {ProviderRecord(kDbNoCommand, 0, L"",
                                                       L"Command text was not set for the command object.")},
                             __uuidof(_Connection));
    RunRequest request = RequestForText(text, Options);
    auto results = std::make_unique<ResultCollector>();
    HRESULT hr = Run(request, *results, __uuidof(_Connection), kSource);
    if (FAILED(hr))
        return hr;
    if (RecordsAffected) {
        int64_t n = results->TotalRowsAffected();
        RecordsAffected->lVal = static_cast<LONG>(n);
    }
    if (noRecords || !ppiRset)
        return S_OK;
    return CRecordset::CreateOpen(this, text, std::move(results), m_cursorLocation, ppiRset);
}

HRESULT CConnection::raw_BeginTrans(LONG* TransactionLevel)
{
    if (!IsOpen())
        return AdoError(adErrObjectClosed, kSource, __uuidof(_Connection));
    std::vector<tsql::SqlMessage> errors;
    if (!m_session->BeginTransaction(errors))
        return Fail(std::move(errors), __uuidof(_Connection));
    if (TransactionLevel)
        *TransactionLevel = m_session->TransactionCount();
    return S_OK;
}

HRESULT CConnection::raw_CommitTrans()
{
    return EndTransaction(true);
}

HRESULT CConnection::raw_RollbackTrans()
{
    return EndTransaction(false);
}

HRESULT CConnection::EndTransaction(bool commit)
{
    if (!IsOpen())
        return AdoError(adErrObjectClosed, kSource, __uuidof(_Connection));
    if (m_session->TransactionCount() == 0)
        return ProviderError(m_errors, {ProviderRecord(kXactNoTransaction, 0, L"", L"No transaction is active.")},
                             __uuidof(_Connection));
    std::vector<tsql::SqlMessage> errors;
    const bool ended = commit ? m_session->CommitTransaction(errors) : m_session->RollbackTransaction(errors);
    if (!ended)
        return Fail(std::move(errors), __uuidof(_Connection));
    return S_OK;
}

HRESULT CConnection::get_Errors(Errors** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    m_errors->AddRef();
    *ppvObject = m_errors;
    return S_OK;
}

HRESULT CConnection::get_DefaultDatabase(BSTR* pbstr)
{
    if (!pbstr)
        return E_POINTER;
    // The session's database of the moment: USE may have moved it.
    *pbstr = SysAllocString(IsOpen() ? m_session->Options().databaseName.c_str() : m_cs.InitialCatalog().c_str());
    return S_OK;
}

HRESULT CConnection::put_DefaultDatabase(BSTR bstr)
{
    std::wstring name = bstr ? bstr : L"";
    if (!IsOpen()) {
        m_cs.Set(L"Initial Catalog", name);
        return S_OK;
    }
    if (name == m_session->Options().databaseName)
        return S_OK;
    // As the provider does it: USE [name] on the connection.
    std::wstring text = L"USE [";
    for (wchar_t c : name)
        text += c == L']' ? std::wstring(L"]]") : std::wstring(1, c);
    RunRequest request;
    request.text = text + L"]";
    ResultCollector out;
    return Run(request, out, __uuidof(_Connection), kSource);
}

HRESULT CConnection::get_IsolationLevel(IsolationLevelEnum* Level)
{
    return OutValue(Level, m_isolation);
}

HRESULT CConnection::put_IsolationLevel(IsolationLevelEnum Level)
{
    m_isolation = Level;
    return S_OK;
}

HRESULT CConnection::get_Attributes(LONG* plAttr)
{
    return OutValue(plAttr, m_attributes);
}

HRESULT CConnection::put_Attributes(LONG lAttr)
{
    m_attributes = lAttr;
    return S_OK;
}

HRESULT CConnection::get_CursorLocation(CursorLocationEnum* plCursorLoc)
{
    return OutValue(plCursorLoc, m_cursorLocation);
}

HRESULT CConnection::put_CursorLocation(CursorLocationEnum lCursorLoc)
{
    if (lCursorLoc != adUseServer && lCursorLoc != adUseClient && lCursorLoc != adUseNone)
        return AdoError(adErrInvalidArgument, kSource, __uuidof(_Connection));
    m_cursorLocation = lCursorLoc == adUseNone ? adUseServer : lCursorLoc;
    return S_OK;
}

HRESULT CConnection::get_Mode(ConnectModeEnum* plMode)
{
    return OutValue(plMode, m_mode);
}

HRESULT CConnection::put_Mode(ConnectModeEnum lMode)
{
    if (IsOpen())
        return AdoError(adErrObjectOpen, kSource, __uuidof(_Connection));
    m_mode = lMode;
    return S_OK;
}

HRESULT CConnection::get_Provider(BSTR* pbstr)
{
    return OutText(pbstr, m_provider);
}

HRESULT CConnection::put_Provider(BSTR Provider)
{
    if (IsOpen())
        return AdoError(adErrObjectOpen, kSource, __uuidof(_Connection));
    if (!Provider)
        return AdoError(adErrInvalidArgument, kSource, __uuidof(_Connection));
    m_provider = Provider;
    return S_OK;
}

HRESULT CConnection::get_State(LONG* plObjState)
{
    return OutValue(plObjState, IsOpen() ? adStateOpen : adStateClosed);
}

HRESULT CConnection::raw_Cancel()
{
    if (m_conn) {
        // The session's connection of the moment: USE may have moved it to another database.
        if (PGcancel* cancel = PQgetCancel(m_session ? m_session->Connection() : m_conn)) {
            char buffer[256];
            PQcancel(cancel, buffer, sizeof(buffer));
            PQfreeCancel(cancel);
        }
    }
    return S_OK;
}

} // namespace tqx::ado
