// sp_setapprole on the test cluster: the session logs in as the application
// role with the password it is given, so the server checks the password and
// the session then has the role's rights and no longer the login's. The
// session starts as an ordinary login (not the cluster's superuser, who may
// read everything), so that rights can be told apart: `tajne` is granted only
// to the application role, `wlasne` only to the login.

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <cwctype>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/base/CodePage.h"
#include "platform/pgserver/TestDatabase.h"
#include "platform/tsql/Session.h"
#include "platform/tsql/Translator.h"
#include "support/SessionFixture.h"

using namespace tqx::tsql;
using namespace tqx::tsql::tests;
using tqx::Utf8ToWide;
using tqx::WideToUtf8;

namespace {

const std::string kSuffix = std::to_string(getpid());
const std::string kLogin = "tqx_kasjer_" + kSuffix;
const std::string kAppRole = "tqx_aplikacja_" + kSuffix;
const char* const kLoginPassword = "Kasa-2024!";
const char* const kRolePassword = "Xq7'v\"Rola";  // a quote, doubled in the literal form

std::wstring W(const std::string& s)
{
    return Utf8ToWide(s);
}

// The password doubled for a T-SQL literal, as a careful caller writes it.
std::wstring Literal(const char* text)
{
    std::wstring out;
    for (wchar_t c : W(text)) {
        out += c;
        if (c == L'\'')
            out += c;
    }
    return out;
}

// Runs plain PostgreSQL as the cluster's superuser; fails the test when the server refuses.
void AdminSql(PGconn* c, const std::string& sql)
{
    PGresult* r = PQexec(c, sql.c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << sql << ": " << PQresultErrorMessage(r);
    PQclear(r);
}

// CREATE ROLE with the scram-sha-256 verifier made here, so that the
// password itself never reaches the server's statement text.
void CreateLoginRole(PGconn* c, const std::string& name, const char* password)
{
    char* verifier = PQencryptPasswordConn(c, password, name.c_str(), "scram-sha-256");
    ASSERT_NE(verifier, nullptr) << PQerrorMessage(c);
    AdminSql(c, "DROP ROLE IF EXISTS " + tqx::pg::QuoteIdent(name));
    AdminSql(c, "CREATE ROLE " + tqx::pg::QuoteIdent(name) + " LOGIN PASSWORD '" + verifier + "'");
    PQfreemem(verifier);
}

Param Text(const wchar_t* name, const std::wstring& value)
{
    Param p;
    p.name = name;
    p.type = SqlType::VarChar;
    p.value.kind = Value::Kind::Text;
    p.value.text = value;
    return p;
}

class AppRoleTest : public SessionFixture {
protected:
    static void SetUpTestSuite()
    {
        CreateDatabase("tsql_approle", R"SQL(
            CREATE TABLE tajne (kwota integer);
            INSERT INTO tajne VALUES (42);
            CREATE TABLE wlasne (numer integer);
            INSERT INTO wlasne VALUES (7);
        )SQL");
        PGconn* c = PQconnectdb(db->ConnInfo().c_str());
        ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
        PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
        CreateLoginRole(c, kLogin, kLoginPassword);
        CreateLoginRole(c, kAppRole, kRolePassword);
        AdminSql(c, "GRANT SELECT ON tajne TO " + tqx::pg::QuoteIdent(kAppRole));
        AdminSql(c, "GRANT SELECT ON wlasne TO " + tqx::pg::QuoteIdent(kLogin));
        PQfinish(c);
    }

    static void TearDownTestSuite()
    {
        SessionFixture::TearDownTestSuite(); // the database and its grants go first
        std::string error;
        for (const std::string& role : {kLogin, kAppRole})
            EXPECT_TRUE(tqx::pg::TestDatabase::ExecAdmin("DROP ROLE IF EXISTS " + tqx::pg::QuoteIdent(role), error))
                << error;
    }

    // The session starts as the login, with its password.
    void SetUp() override
    {
        std::string info = db->ConnInfo() + " user=" + kLogin + " password='" + kLoginPassword + "'";
        conn = PQconnectdb(info.c_str());
        ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
        session = std::make_unique<Session>(conn, SessionOptions{});
    }

    bool Readable(const wchar_t* table)
    {
        Sink sink;
        std::vector<SqlMessage> errors;
        std::vector<Param> none;
        return session->Execute(std::wstring(L"SELECT COUNT(*) FROM ") + table, none, sink, errors);
    }

    // Whose rights the session has: the login's (wlasne) or the role's (tajne).
    void ExpectRights(bool role)
    {
        EXPECT_EQ(Readable(L"tajne"), role);
        EXPECT_EQ(Readable(L"wlasne"), !role);
    }

    bool Call(const std::wstring& text, std::vector<Param> params, std::vector<SqlMessage>& errors)
    {
        Sink sink;
        return session->Execute(text, params, sink, errors);
    }

    // The translation cache's name of the session's database.
    static std::string CacheKey(PGconn* c)
    {
        return std::string(PQdb(c)) + "@" + PQhost(c) + ":" + PQport(c);
    }
};

// Every way the system calls it, with the right password, gives the role's
// rights; the login's own rights are gone, SUSER_SNAME() stays the login.
TEST_F(AppRoleTest, RightPasswordGivesTheRolesRights)
{
    struct Case {
        const char* what;
        std::wstring text;
        std::vector<Param> params;
        bool procedure;
    };
    const std::wstring upper = [] {
        std::wstring s = W(kAppRole);
        for (wchar_t& c : s)
            c = static_cast<wchar_t>(std::towupper(c));
        return s;
    }();
    const std::vector<Case> cases = {
        {"literals", L"EXEC sp_setapprole '" + W(kAppRole) + L"', '" + Literal(kRolePassword) + L"'", {}, false},
        {"name in another case, N literals", L"EXEC sp_setapprole N'" + upper + L"', N'" + Literal(kRolePassword) + L"'",
         {}, false},
        {"markers", L"EXEC sp_setapprole ?, ?", {Text(L"", W(kAppRole)), Text(L"", W(kRolePassword))}, false},
        {"named arguments", L"EXEC sp_setapprole @rolename = ?, @password = ?, @encrypt = 'none'",
         {Text(L"", W(kAppRole)), Text(L"", W(kRolePassword))}, false},
        {"variables", L"DECLARE @r sysname, @p sysname SET @r = ? SET @p = ? EXEC sys.sp_setapprole @r, @p",
         {Text(L"", W(kAppRole)), Text(L"", W(kRolePassword))}, false},
        {"stored procedure", L"sp_setapprole",
         {Text(L"@rolename", W(kAppRole)), Text(L"@password", W(kRolePassword))}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases.front()) { // a new session for each form
            TearDown();
            SetUp();
        }
        ExpectRights(false);
        std::vector<SqlMessage> errors;
        std::vector<Param> params = c.params;
        Sink sink;
        bool ok = c.procedure ? session->ExecuteProcedure(c.text, params, sink, errors)
                              : session->Execute(c.text, params, sink, errors);
        ASSERT_TRUE(ok) << (errors.empty() ? std::string() : WideToUtf8(errors[0].message));
        ExpectRights(true);
        EXPECT_EQ(Run(L"SELECT SUSER_SNAME()").LastRows().at(0).at(0), kLogin);
        EXPECT_EQ(Run(L"SELECT kwota FROM tajne").LastRows().at(0).at(0), "42");
    }
}

// A wrong name or password (or a call the server cannot take) fails with
// SQL Server's error and leaves the session as it was: the login's rights,
// the same connection; no error text shows the password.
TEST_F(AppRoleTest, RefusedCallsLeaveTheSessionAsItWas)
{
    const std::wstring role = W(kAppRole);
    struct Case {
        const char* what;
        std::wstring text;
        int32_t error;
        bool inTransaction = false;
    };
    const std::vector<Case> cases = {
        {"wrong password", L"EXEC sp_setapprole '" + role + L"', 'Xq7v-zle'", 15151},
        {"password of another case", L"EXEC sp_setapprole '" + role + L"', 'XQ7''V\"ROLA'", 15151},
        {"unknown role", L"EXEC sp_setapprole 'nie_ma_takiej_roli', '" + Literal(kRolePassword) + L"'", 15151},
        {"the login's password", L"EXEC sp_setapprole '" + role + L"', '" + W(kLoginPassword) + L"'", 15151},
        {"empty password", L"EXEC sp_setapprole '" + role + L"', ''", 15151},
        {"NULL password", L"EXEC sp_setapprole '" + role + L"', NULL", 15151},
        {"the superuser", L"EXEC sp_setapprole 'postgres', 'postgres'", 15151},
        {"unknown encryption", L"EXEC sp_setapprole '" + role + L"', '" + Literal(kRolePassword) + L"', 'rot13'", 15600},
        {"cookie", L"EXEC sp_setapprole '" + role + L"', '" + Literal(kRolePassword) + L"', 'none', 1", 15600},
        {"inside a transaction", L"EXEC sp_setapprole '" + role + L"', '" + Literal(kRolePassword) + L"'", 15422, true},
        {"inside EXEC (text)", L"EXEC ('EXEC sp_setapprole ''" + role + L"'', ''Xq7-zle''')", 15422},
        {"no password", L"EXEC sp_setapprole '" + role + L"'", 201},
        {"unknown parameter", L"EXEC sp_setapprole @rola = '" + role + L"', @password = 'x'", 8145},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PGconn* before = session->Connection();
        std::vector<SqlMessage> errors;
        if (c.inTransaction) {
            ASSERT_TRUE(session->BeginTransaction(errors));
        }
        EXPECT_FALSE(Call(c.text, {}, errors));
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors[0].nativeError, c.error) << WideToUtf8(errors[0].message);
        for (const SqlMessage& m : errors)
            EXPECT_EQ(m.message.find(L"Xq7"), std::wstring::npos) << WideToUtf8(m.message);
        if (c.inTransaction) {
            EXPECT_EQ(session->TransactionCount(), 1);
            ASSERT_TRUE(session->RollbackTransaction(errors));
        }
        EXPECT_EQ(session->Connection(), before);
        ExpectRights(false);
    }
    // A refused role ends the batch: nothing written after it runs, not even
    // what a password formatted into the text without doubling its quotes
    // would slip in.
    {
        Sink sink;
        std::vector<SqlMessage> batchErrors;
        std::vector<Param> none;
        EXPECT_FALSE(session->Execute(L"EXEC sp_setapprole '" + role + L"', 'x' SELECT numer FROM wlasne --'", none,
                                      sink, batchErrors));
        EXPECT_TRUE(sink.sets.empty());
        ASSERT_EQ(batchErrors.size(), 1u);
        EXPECT_EQ(batchErrors[0].nativeError, 15151);
    }
    // A wrong password given as a parameter, as the login manager passes it.
    std::vector<SqlMessage> errors;
    EXPECT_FALSE(Call(L"EXEC sp_setapprole ?, ?", {Text(L"", role), Text(L"", L"zle")}, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].nativeError, 15151);
    EXPECT_EQ(WideToUtf8(errors[0].message),
              "Cannot find the application role '" + kAppRole +
                  "', because it does not exist or you do not have permission.");
    ExpectRights(false);
    // After all that, the right password still works.
    errors.clear();
    EXPECT_TRUE(Call(L"EXEC sp_setapprole ?, ?", {Text(L"", role), Text(L"", W(kRolePassword))}, errors));
    ExpectRights(true);
}

// The text of the call holds the password: neither the text nor its plan
// stays in the translation cache, and a text that cannot be parsed is not
// quoted back in the error.
TEST_F(AppRoleTest, ThePasswordStaysInNoCache)
{
    TranslationCache& cache = TranslationCache::Instance();
    const std::string database = CacheKey(session->Connection());
    const std::wstring call = L"EXEC sp_setapprole '" + W(kAppRole) + L"', '" + Literal(kRolePassword) + L"'";
    Run(L"SELECT 1");
    size_t size = cache.Size();
    std::vector<SqlMessage> errors;
    EXPECT_FALSE(Call(L"EXEC sp_setapprole '" + W(kAppRole) + L"', 'Xq7-zle'", {}, errors));
    EXPECT_TRUE(Call(call, {}, errors));
    EXPECT_EQ(cache.Size(), size);
    EXPECT_EQ(cache.Find(database, call, cache.Generation()), nullptr);
    EXPECT_EQ(cache.Find(database, L"EXEC sp_setapprole '" + W(kAppRole) + L"', 'Xq7-zle'", cache.Generation()),
              nullptr);
    // The password written with a single quote, as a careless caller formats it:
    // the text is refused without quoting its pieces.
    errors.clear();
    EXPECT_FALSE(Call(L"EXEC sp_setapprole 'r', 'Xq7'vRola'", {}, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].message.find(L"Xq7"), std::wstring::npos) << WideToUtf8(errors[0].message);
    EXPECT_EQ(errors[0].message.find(L"vRola"), std::wstring::npos) << WideToUtf8(errors[0].message);
    EXPECT_EQ(cache.Size(), size);
}

// Once the role is active the login's rights cannot come back: USE to
// another database and back connects as the role, and a second application
// role is refused, as in SQL Server.
TEST_F(AppRoleTest, TheRoleLastsForTheSession)
{
    Run(L"SET LOCK_TIMEOUT 1500");
    Run(L"EXEC sp_setapprole '" + W(kAppRole) + L"', '" + Literal(kRolePassword) + L"'");
    ExpectRights(true);
    PGresult* r = PQexec(session->Connection(), "SHOW lock_timeout");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1500ms");
    PQclear(r);
    Run(L"USE master");
    Run(L"USE " + DatabaseName());
    ExpectRights(true);
    std::vector<SqlMessage> errors;
    EXPECT_FALSE(Call(L"EXEC sp_setapprole '" + W(kLogin) + L"', '" + W(kLoginPassword) + L"'", {}, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].nativeError, 15151);
    ExpectRights(true);
}

} // namespace
