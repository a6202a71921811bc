// What the tests that run texts through a Session on the test cluster share:
// a database per suite (the engine's support objects, then the suite's own
// tables in plain PostgreSQL DDL), a connection and a session per test, and a
// sink that keeps everything a text produced as text, so that a test compares
// rows, counts, messages and the SQL Server types of the columns directly.
#pragma once

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pgserver/TestDatabase.h"
#include "platform/tsql/Session.h"

namespace tqx::tsql::tests {

using Rows = std::vector<std::vector<std::string>>;

// Every result set (its columns and its values as the server's text, "<NULL>"
// for NULL), the counts of rows affected and the messages of a text.
struct Sink : ResultSink {
    struct Set {
        std::vector<ColumnInfo> columns;
        Rows rows;
        std::vector<std::string> ColumnNames() const;
    };
    std::vector<Set> sets;
    std::vector<int64_t> counts;
    std::vector<SqlMessage> messages;

    void OnResultSet(ResultSet&& r) override;
    void OnRowsAffected(int64_t n) override { counts.push_back(n); }
    void OnMessage(const SqlMessage& m) override { messages.push_back(m); }

    // The rows of the last result set; none when the text gave no set.
    const Rows& LastRows() const;
    // The rows of every set, each as its values joined by `separator`.
    std::vector<std::string> JoinedRows(const char* separator = "|") const;
};

// Each row as its values joined by `separator`.
std::vector<std::string> JoinRows(const Rows& rows, const char* separator = "|");

// Runs `text` on `session`; fails the test (with the first error) when it fails.
Sink Run(Session& session, const std::wstring& text, std::vector<Param> params = {});
// Runs `text`, which must fail, on `session`; returns the first error.
SqlMessage Fails(Session& session, const std::wstring& text, std::vector<Param> params = {});
// Runs plain PostgreSQL on `conn`; fails the test when the server refuses it.
void Admin(PGconn* conn, const char* sql);

// A connection of its own to a test database with a session on it.
struct Connection {
    explicit Connection(const pg::TestDatabase& db, const SessionOptions& options = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    PGconn* conn = nullptr;
    std::unique_ptr<Session> session;
};

// A suite's database and each test's session on it. A suite calls
// CreateDatabase from its SetUpTestSuite; SetUp opens a session with the
// default options (a suite that needs others calls Open itself).
class SessionFixture : public ::testing::Test {
protected:
    // Creates "<prefix>_<pid>_<n>" with the engine's support objects, then runs `ddl` in it.
    static void CreateDatabase(const char* prefix, const char* ddl = nullptr);
    static void TearDownTestSuite();
    static std::wstring DatabaseName();

    void SetUp() override { Open(); }
    void TearDown() override;
    void Open(const SessionOptions& options = {});

    Sink Run(const std::wstring& text, std::vector<Param> params = {})
    {
        return tests::Run(*session, text, std::move(params));
    }
    SqlMessage Fails(const std::wstring& text) { return tests::Fails(*session, text); }
    // The same on another session (the names above hide the free functions).
    static Sink Run(Session& other, const std::wstring& text, std::vector<Param> params = {})
    {
        return tests::Run(other, text, std::move(params));
    }
    static SqlMessage Fails(Session& other, const std::wstring& text) { return tests::Fails(other, text); }

    static pg::TestDatabase* db;
    PGconn* conn = nullptr;
    std::unique_ptr<Session> session;
};

} // namespace tqx::tsql::tests
