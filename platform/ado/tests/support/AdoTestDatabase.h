// The test database of one test executable and connections to it through the
// system's connection-string form. "(local)" reaches the test cluster because
// the tests set TQX_LOCAL_SERVER=test before the first connection opens.
#pragma once

#include <string>

#include "platform/ado/Ado.h"

struct pg_conn;

namespace adotest {

// Creates the database on first use (and drops it when the executable ends).
const std::string& DatabaseName();
// "Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=<db>;Integrated Security=SSPI;..." plus `extra`.
std::wstring ConnectionString(const std::wstring& extra = L"");
// An open connection to the test database.
_ConnectionPtr Open();
// Runs SQL on the test database directly through libpq as the superuser (setup
// the system's code would not do through ADO: roles, PostgreSQL functions).
void AdminExec(const std::string& sql);
// A superuser session of its own through libpq, for what a test does beside
// the system's connections: holding locks in an open transaction, watching
// or ending other sessions. Exec runs SQL and gives the first value of the
// first row ("" when there is none); a failure throws std::runtime_error.
class AdminSession {
public:
    AdminSession();
    ~AdminSession();
    AdminSession(const AdminSession&) = delete;
    AdminSession& operator=(const AdminSession&) = delete;
    std::string Exec(const std::string& sql);

private:
    ::pg_conn* m_conn;
};
// Runs a text without records; a failure becomes std::runtime_error with the
// provider's description, so that the test shows the server's message.
void Exec(const _ConnectionPtr& connection, const std::wstring& text);
// The same for a text that gives a recordset.
_RecordsetPtr Query(const _ConnectionPtr& connection, const std::wstring& text);

} // namespace adotest
