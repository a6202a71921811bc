// ADODB.Connection: one database connection of a firm, with its T-SQL
// session, transactions with SQL Server's nesting levels, the Errors
// collection of its provider errors, and the settings recordsets and commands
// opened on it inherit (CommandTimeout, CursorLocation).
//
// The server named by "Data Source" is reached as follows: "(local)", "." or
// empty (also with an instance name, ".\SQLEXPRESS") is the private server of
// this user, started on demand; when the environment variable
// TQX_LOCAL_SERVER is set, it names the cluster instead ("test" for the test
// cluster of the build tree, or the folder of a cluster). Any other name is
// "host[:port]" (or "host,port") of a PostgreSQL server on the network.
// Integrated Security logs in as the cluster's superuser by peer
// authentication; SQL logins use their password, which is forgotten once the
// connection is open unless "Persist Security Info=True".
#pragma once

#include <memory>
#include <string>

#include "platform/ado/AdoError.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/Execution.h"
#include "platform/ado/Properties.h"

namespace tqx::ado {

class CConnection : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
                    public ATL::CComCoClass<CConnection, &__uuidof(ADODB::Connection)>,
                    public ATL::IDispatchImpl<ADODB::_Connection>,
                    public ATL::ISupportErrorInfoImpl<&__uuidof(ADODB::_Connection)>,
                    public IAdoImpl {
public:
    DECLARE_NO_REGISTRY()
    DECLARE_NOT_AGGREGATABLE(CConnection)

    BEGIN_COM_MAP(CConnection)
    COM_INTERFACE_ENTRY(ADODB::_Connection)
    COM_INTERFACE_ENTRY(ADODB::_ADO)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    COM_INTERFACE_ENTRY(IAdoImpl)
    END_COM_MAP()

    CConnection();
    ~CConnection();
    HRESULT FinalConstruct();

    // _ADO
    HRESULT get_Properties(ADODB::Properties** ppvObject) override;
    // _Connection
    HRESULT get_ConnectionString(BSTR* pbstr) override;
    HRESULT put_ConnectionString(BSTR bstr) override;
    HRESULT get_CommandTimeout(LONG* plTimeout) override;
    HRESULT put_CommandTimeout(LONG lTimeout) override;
    HRESULT get_ConnectionTimeout(LONG* plTimeout) override;
    HRESULT put_ConnectionTimeout(LONG lTimeout) override;
    HRESULT get_Version(BSTR* pbstr) override;
    HRESULT raw_Close() override;
    HRESULT raw_Execute(BSTR CommandText, VARIANT* RecordsAffected, LONG Options,
                        ADODB::_Recordset** ppiRset) override;
    HRESULT raw_BeginTrans(LONG* TransactionLevel) override;
    HRESULT raw_CommitTrans() override;
    HRESULT raw_RollbackTrans() override;
    HRESULT raw_Open(BSTR ConnectionString, BSTR UserID, BSTR Password, LONG Options) override;
    HRESULT get_Errors(ADODB::Errors** ppvObject) override;
    HRESULT get_DefaultDatabase(BSTR* pbstr) override;
    HRESULT put_DefaultDatabase(BSTR bstr) override;
    HRESULT get_IsolationLevel(ADODB::IsolationLevelEnum* Level) override;
    HRESULT put_IsolationLevel(ADODB::IsolationLevelEnum Level) override;
    HRESULT get_Attributes(LONG* plAttr) override;
    HRESULT put_Attributes(LONG lAttr) override;
    HRESULT get_CursorLocation(ADODB::CursorLocationEnum* plCursorLoc) override;
    HRESULT put_CursorLocation(ADODB::CursorLocationEnum lCursorLoc) override;
    HRESULT get_Mode(ADODB::ConnectModeEnum* plMode) override;
    HRESULT put_Mode(ADODB::ConnectModeEnum lMode) override;
    HRESULT get_Provider(BSTR* pbstr) override;
    HRESULT put_Provider(BSTR Provider) override;
    HRESULT get_State(LONG* plObjState) override;
    HRESULT raw_Cancel() override;

    // IAdoImpl
    CConnection* AsConnection() override { return this; }

    // For the recordsets and commands of this connection.
    bool IsOpen() const { return m_session != nullptr; }
    ADODB::CursorLocationEnum Location() const { return m_cursorLocation; }
    CErrors* ErrorsObject() const { return m_errors; }
    // The session's transaction level (@@TRANCOUNT; 0 when closed).
    int32_t TransactionLevel() const { return m_session ? m_session->TransactionCount() : 0; }
    // The server connection the session works on now (USE may have moved it).
    PGconn* ServerConnection() const { return m_session ? m_session->Connection() : m_conn; }
    // Runs a request; on failure fills Errors and sets error info for iid
    // (source of ADO's own errors: `source`). A connection found dropped is closed.
    HRESULT Run(RunRequest& request, ResultCollector& out, REFIID iid, const wchar_t* source);

private:
    HRESULT OpenSession(const ConnectionString& cs, ErrorRecord& failure);
    HRESULT ConnectionLost(std::vector<tsql::SqlMessage> messages, REFIID iid);
    void CloseSession();
    HRESULT Fail(std::vector<tsql::SqlMessage> messages, REFIID iid);
    // CommitTrans (commit) and RollbackTrans: ends the open transaction.
    HRESULT EndTransaction(bool commit);

    ConnectionString m_cs;
    bool m_connectionStringGiven = false;  // set to a text (not NULL) since created
    std::wstring m_provider = L"SQLOLEDB.1";
    std::wstring m_database;
    LONG m_commandTimeout = 30;
    LONG m_connectionTimeout = 15;
    ADODB::CursorLocationEnum m_cursorLocation = ADODB::adUseServer;
    ADODB::IsolationLevelEnum m_isolation = ADODB::adXactReadCommitted;
    ADODB::ConnectModeEnum m_mode = ADODB::adModeUnknown;
    LONG m_attributes = 0;
    PGconn* m_conn = nullptr;
    std::unique_ptr<tsql::Session> m_session;
    CErrors* m_errors = nullptr;
    CProperties* m_properties = nullptr;
};

} // namespace tqx::ado
