#include "support/SessionFixture.h"

#include "platform/base/CodePage.h"
#include "platform/tsql/Types.h"

namespace tqx::tsql::tests {

namespace {

std::string FirstError(const std::vector<SqlMessage>& errors)
{
    return errors.empty() ? std::string() : WideToUtf8(errors[0].message);
}

} // namespace

void Sink::OnResultSet(ResultSet&& r)
{
    Set s;
    s.columns = r.columns;
    for (int i = 0; i < PQntuples(r.rows); ++i) {
        std::vector<std::string> row;
        for (int j = 0; j < PQnfields(r.rows); ++j)
            row.push_back(PQgetisnull(r.rows, i, j) ? "<NULL>" : PQgetvalue(r.rows, i, j));
        s.rows.push_back(std::move(row));
    }
    PQclear(r.rows);
    sets.push_back(std::move(s));
}

std::vector<std::string> Sink::Set::ColumnNames() const
{
    std::vector<std::string> names;
    for (const ColumnInfo& c : columns)
        names.push_back(WideToUtf8(c.name));
    return names;
}

const Rows& Sink::LastRows() const
{
    static const Rows none;
    return sets.empty() ? none : sets.back().rows;
}

std::vector<std::string> Sink::JoinedRows(const char* separator) const
{
    std::vector<std::string> out;
    for (const Set& s : sets)
        for (std::string& line : JoinRows(s.rows, separator))
            out.push_back(std::move(line));
    return out;
}

std::vector<std::string> JoinRows(const Rows& rows, const char* separator)
{
    std::vector<std::string> out;
    for (const auto& row : rows) {
        std::string line;
        for (size_t i = 0; i < row.size(); ++i)
            line += (i ? separator : "") + row[i];
        out.push_back(std::move(line));
    }
    return out;
}

Sink Run(Session& session, const std::wstring& text, std::vector<Param> params)
{
    Sink sink;
    std::vector<SqlMessage> errors;
    bool ok = session.Execute(text, params, sink, errors);
    EXPECT_TRUE(ok) << WideToUtf8(text) << ": " << FirstError(errors);
    return sink;
}

SqlMessage Fails(Session& session, const std::wstring& text, std::vector<Param> params)
{
    Sink sink;
    std::vector<SqlMessage> errors;
    EXPECT_FALSE(session.Execute(text, params, sink, errors)) << WideToUtf8(text);
    return errors.empty() ? SqlMessage{} : errors[0];
}

void Admin(PGconn* conn, const char* sql)
{
    PGresult* r = PQexec(conn, sql);
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
}

Connection::Connection(const pg::TestDatabase& db, const SessionOptions& options)
{
    conn = PQconnectdb(db.ConnInfo().c_str());
    EXPECT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
    session = std::make_unique<Session>(conn, options);
}

Connection::~Connection()
{
    session.reset();
    PQfinish(conn);
}

pg::TestDatabase* SessionFixture::db = nullptr;

void SessionFixture::CreateDatabase(const char* prefix, const char* ddl)
{
    db = new pg::TestDatabase(prefix);
    PGconn* c = PQconnectdb(db->ConnInfo().c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        ADD_FAILURE() << PQerrorMessage(c);
    } else {
        Admin(c, SupportSql());
        if (ddl)
            Admin(c, ddl);
    }
    PQfinish(c);
}

void SessionFixture::TearDownTestSuite()
{
    delete db;
    db = nullptr;
}

std::wstring SessionFixture::DatabaseName()
{
    return Utf8ToWide(db->Name());
}

void SessionFixture::Open(const SessionOptions& options)
{
    conn = PQconnectdb(db->ConnInfo().c_str());
    ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
    session = std::make_unique<Session>(conn, options);
}

void SessionFixture::TearDown()
{
    session.reset();
    PQfinish(conn);
    conn = nullptr;
}

} // namespace tqx::tsql::tests
