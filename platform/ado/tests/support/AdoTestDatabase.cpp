// The test database of one test executable (see AdoTestDatabase.h).
#include "support/AdoTestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/base/CodePage.h"
#include "platform/pgserver/TestDatabase.h"
#include "platform/tsql/Types.h"

namespace adotest {

namespace {

class ComEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("TQX_LOCAL_SERVER", "test", 1);
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    }
    void TearDown() override { CoUninitialize(); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ComEnvironment);

tqx::pg::TestDatabase& Database()
{
    static tqx::pg::TestDatabase db("ado");
    // The engine's compatibility objects go in up front, as a company
    // database made from the schema template has them.
    static const bool supported = [] {
        PGconn* c = PQconnectdb(db.ConnInfo().c_str());
        PQclear(PQexec(c, tqx::tsql::SupportSql()));
        PQfinish(c);
        return true;
    }();
    (void)supported;
    return db;
}

} // namespace

const std::string& DatabaseName()
{
    return Database().Name();
}

std::wstring ConnectionString(const std::wstring& extra)
{
    std::wstring cs = L"Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=" + tqx::Utf8ToWide(DatabaseName()) +
                      L";Integrated Security=SSPI;Workstation ID=KASA1;Application Name=Testy ADO;OLE DB Services=-2";
    if (!extra.empty())
        cs += L";" + extra;
    return cs;
}

_ConnectionPtr Open()
{
    _ConnectionPtr conn;
    HRESULT hr = conn.CreateInstance(__uuidof(Connection));
    if (FAILED(hr))
        throw _com_error(hr);
    conn->Open(ConnectionString().c_str(), L"", L"", adConnectUnspecified);
    return conn;
}

void AdminExec(const std::string& sql)
{
    AdminSession().Exec(sql);
}

AdminSession::AdminSession() : m_conn(PQconnectdb(Database().ConnInfo().c_str()))
{
    if (PQstatus(m_conn) != CONNECTION_OK) {
        std::string message = PQerrorMessage(m_conn);
        PQfinish(m_conn);
        throw std::runtime_error(message);
    }
}

AdminSession::~AdminSession()
{
    PQfinish(m_conn);
}

std::string AdminSession::Exec(const std::string& sql)
{
    PGresult* r = PQexec(m_conn, sql.c_str());
    const ExecStatusType status = PQresultStatus(r);
    const std::string message = PQresultErrorMessage(r);
    std::string first;
    if (status == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0)
        first = PQgetvalue(r, 0, 0);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(message);
    return first;
}

namespace {
[[noreturn]] void Rethrow(const _com_error& e, const std::wstring& text)
{
    std::wstring description = e.Description().length() ? static_cast<const wchar_t*>(e.Description()) : L"";
    char hr[16];
    snprintf(hr, sizeof(hr), "0x%08X", static_cast<unsigned>(e.Error()));
    throw std::runtime_error(std::string(hr) + " " + tqx::WideToUtf8(description) + " in: " + tqx::WideToUtf8(text));
}
} // namespace

void Exec(const _ConnectionPtr& connection, const std::wstring& text)
{
    try {
        connection->Execute(text.c_str(), nullptr, adCmdText | adExecuteNoRecords);
    } catch (const _com_error& e) {
        Rethrow(e, text);
    }
}

_RecordsetPtr Query(const _ConnectionPtr& connection, const std::wstring& text)
{
    try {
        return connection->Execute(text.c_str(), nullptr, adCmdText);
    } catch (const _com_error& e) {
        Rethrow(e, text);
    }
}

} // namespace adotest
