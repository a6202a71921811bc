// Connection on the test cluster: activation without registration, opening
// with the system's connection strings, Execute (the object lock statements),
// nested transactions, and the provider errors of bad logins, unknown
// databases, malformed strings and dropped connections.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ado/Ado.h"
#include "platform/base/CodePage.h"
#include "support/AdoTestDatabase.h"

namespace {

std::wstring W(const std::string& s)
{
    return tqx::Utf8ToWide(s);
}

// A BSTR property as text; a NULL BSTR (a string never set) is empty.
std::wstring W(const _bstr_t& b)
{
    const wchar_t* p = static_cast<const wchar_t*>(b);
    return p ? std::wstring(p, b.length()) : std::wstring();
}

struct Failure {
    HRESULT hr = S_OK;
    std::wstring description;
    std::wstring source;
};

// Runs f, which must fail with _com_error; gives what the error says.
template <class F>
Failure Fails(F&& f)
{
    try {
        f();
    } catch (const _com_error& e) {
        return Failure{e.Error(), e.Description().length() ? std::wstring(static_cast<const wchar_t*>(e.Description())) : L"",
                       e.Source().length() ? std::wstring(static_cast<const wchar_t*>(e.Source())) : L""};
    }
    ADD_FAILURE() << "no error";
    return {};
}

TEST(AdoActivation, ConnectionRecordsetCommandAreCreatableByClsidAndProgId)
{
    _ConnectionPtr byClsid;
    ASSERT_EQ(S_OK, byClsid.CreateInstance(__uuidof(Connection)));
    _ConnectionPtr byProgId;
    ASSERT_EQ(S_OK, byProgId.CreateInstance(L"ADODB.Connection"));
    _RecordsetPtr rs;
    ASSERT_EQ(S_OK, rs.CreateInstance(L"ADODB.Recordset"));
    _CommandPtr cmd;
    ASSERT_EQ(S_OK, cmd.CreateInstance(__uuidof(Command)));
    CLSID clsid{};
    ASSERT_EQ(S_OK, CLSIDFromProgID(L"ADODB.Recordset.6.0", &clsid));
    EXPECT_EQ(__uuidof(Recordset), clsid);

    EXPECT_EQ(adStateClosed, byClsid->GetState());
    EXPECT_EQ(30, byClsid->GetCommandTimeout());
    EXPECT_EQ(15, byClsid->GetConnectionTimeout());
    EXPECT_EQ(adUseServer, byClsid->GetCursorLocation());
    EXPECT_EQ(adOpenForwardOnly, rs->GetCursorType());
    EXPECT_EQ(adLockReadOnly, rs->GetLockType());
    EXPECT_EQ(adStateClosed, rs->GetState());
}

TEST(AdoConnection, OpensWithTheSystemsConnectionStringAndKnowsItsSession)
{
    _ConnectionPtr conn = adotest::Open();
    EXPECT_EQ(adStateOpen, conn->GetState());
    EXPECT_EQ(W(adotest::DatabaseName()), std::wstring(conn->GetDefaultDatabase()));
    EXPECT_EQ(std::wstring(L"SQLOLEDB.1"), std::wstring(conn->GetProvider()));

    // HOST_NAME() is the Workstation ID, APP_NAME() the Application Name.
    _RecordsetPtr rs = conn->Execute(L"SELECT HOST_NAME() AS h, APP_NAME() AS a, DB_NAME() AS d", nullptr, adCmdText);
    ASSERT_FALSE(rs->GetadoEOF());
    EXPECT_EQ(std::wstring(L"KASA1"), std::wstring(_bstr_t(rs->GetFields()->GetItem(L"h")->GetValue())));
    EXPECT_EQ(std::wstring(L"Testy ADO"), std::wstring(_bstr_t(rs->GetFields()->GetItem(L"a")->GetValue())));
    EXPECT_EQ(W(adotest::DatabaseName()), std::wstring(_bstr_t(rs->GetFields()->GetItem(L"d")->GetValue())));

    conn->Close();
    EXPECT_EQ(adStateClosed, conn->GetState());
    // Closing twice is ADO's "object closed" error.
    Failure f = Fails([&] { conn->Close(); });
    EXPECT_EQ(static_cast<HRESULT>(0x800A0E78), f.hr);
    EXPECT_EQ(std::wstring(L"ADODB.Connection"), f.source);
}

TEST(AdoConnection, PropertiesAndErrorsCollectionsAnswerByNameAndPosition)
{
    _ConnectionPtr conn = adotest::Open();
    PropertiesPtr props = conn->GetProperties();
    EXPECT_EQ(W(adotest::DatabaseName()),
              std::wstring(_bstr_t(props->GetItem(L"current catalog")->GetValue())));  // names ignore case
    EXPECT_EQ(std::wstring(L"KASA1"), std::wstring(_bstr_t(props->GetItem(L"Workstation ID")->GetValue())));
    EXPECT_THROW(props->GetItem(L"Nie ma takiej"), _com_error);

    ErrorsPtr errors = conn->GetErrors();
    EXPECT_THROW(conn->Execute(L"SELECT * FROM nie_ma", nullptr, adCmdText), _com_error);
    ASSERT_GE(errors->GetCount(), 1);
    EXPECT_EQ(std::wstring(L"OLE DB Provider for SQL Server"), std::wstring(errors->GetItem(0L)->GetSource()));
    EXPECT_THROW(errors->GetItem(errors->GetCount()), _com_error);
    // Enumeration gives the same errors.
    IUnknownPtr unknown;
    ASSERT_EQ(S_OK, errors->raw__NewEnum(&unknown));
    IEnumVARIANTPtr items(unknown);
    VARIANT item;
    VariantInit(&item);
    ULONG fetched = 0;
    ASSERT_EQ(S_OK, items->Next(1, &item, &fetched));
    EXPECT_EQ(VT_DISPATCH, item.vt);
    VariantClear(&item);
    errors->Clear();
    EXPECT_EQ(0, errors->GetCount());
}

TEST(AdoConnection, ConnectionStringGivenBackDropsThePassword)
{
    _ConnectionPtr conn;
    conn.CreateInstance(__uuidof(Connection));
    conn->PutConnectionString(L"Provider=SQLOLEDB.1;Data Source=(local);User ID=jan;Password=tajne;Initial Catalog=x");
    std::wstring text = static_cast<const wchar_t*>(conn->GetConnectionString());
    EXPECT_EQ(std::wstring::npos, text.find(L"tajne")) << text;
    EXPECT_NE(std::wstring::npos, text.find(L"User ID=jan")) << text;

    conn->PutConnectionString(
        L"Provider=SQLOLEDB.1;Data Source=(local);User ID=jan;Password=tajne;Persist Security Info=True");
    text = static_cast<const wchar_t*>(conn->GetConnectionString());
    EXPECT_NE(std::wstring::npos, text.find(L"Password=tajne")) << text;
}

// Texts never set (or set to NULL) read as a NULL BSTR, as ADO gives them; a
// Provider cannot be NULL. The default provider stays the system's own.
TEST(AdoConnection, UnsetTextsReadNullAndProviderTakesNoNull)
{
    _ConnectionPtr conn;
    ASSERT_EQ(S_OK, conn.CreateInstance(__uuidof(Connection)));
    _CommandPtr cmd;
    ASSERT_EQ(S_OK, cmd.CreateInstance(__uuidof(Command)));
    BSTR text = reinterpret_cast<BSTR>(1);
    const struct {
        const char* what;
        std::function<HRESULT()> put;  // null: read as created
        std::function<HRESULT(BSTR*)> get;
        const wchar_t* expected;       // null: a NULL BSTR
    } cases[] = {
        {"connection string as created", nullptr, [&](BSTR* b) { return conn->get_ConnectionString(b); }, nullptr},
        {"connection string set", [&] { return conn->put_ConnectionString(_bstr_t(L"Data Source=(local)")); },
         [&](BSTR* b) { return conn->get_ConnectionString(b); }, L"Provider=SQLOLEDB.1;Data Source=(local)"},
        {"connection string set to NULL", [&] { return conn->put_ConnectionString(nullptr); },
         [&](BSTR* b) { return conn->get_ConnectionString(b); }, nullptr},
        {"command text as created", nullptr, [&](BSTR* b) { return cmd->get_CommandText(b); }, nullptr},
        {"command text set to NULL", [&] { return cmd->put_CommandText(nullptr); },
         [&](BSTR* b) { return cmd->get_CommandText(b); }, nullptr},
        {"command text set empty", [&] { return cmd->put_CommandText(_bstr_t(L"")); },
         [&](BSTR* b) { return cmd->get_CommandText(b); }, L""},
        {"command text set", [&] { return cmd->put_CommandText(_bstr_t(L"SELECT 1")); },
         [&](BSTR* b) { return cmd->get_CommandText(b); }, L"SELECT 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.put) {
            ASSERT_EQ(S_OK, c.put());
        }
        ASSERT_EQ(S_OK, c.get(&text));
        if (!c.expected) {
            EXPECT_EQ(nullptr, text);
        } else {
            ASSERT_NE(nullptr, text);
            EXPECT_EQ(std::wstring(c.expected), std::wstring(text));
        }
        SysFreeString(text);
    }
    EXPECT_EQ(L"SQLOLEDB.1", W(conn->GetProvider()));
    EXPECT_EQ(static_cast<HRESULT>(0x800A0BB9), conn->put_Provider(nullptr));  // adErrInvalidArgument
    EXPECT_EQ(L"SQLOLEDB.1", W(conn->GetProvider()));
}

TEST(AdoConnection, ExecuteRunsTheObjectLockStatements)
{
    _ConnectionPtr conn = adotest::Open();
    adotest::Exec(conn, L"CREATE TABLE tav_blokada (obid int NOT NULL, obextra int NOT NULL, obtype int NOT NULL, "
                        L"workstation varchar(50) NULL, username varchar(50) NULL)");
    adotest::Exec(conn, L"CREATE UNIQUE INDEX IX_tav_blokada ON tav_blokada (obid, obextra, obtype)");

    // Taking the lock: no result set, one row affected.
    _variant_t affected;
    _RecordsetPtr none = conn->Execute(
        L"INSERT INTO tav_blokada (obid, obextra, obtype, workstation, username) VALUES (17, 0, 3, 'KASA1', 'Jan')",
        &affected, adCmdText | adExecuteNoRecords);
    EXPECT_EQ(nullptr, none.GetInterfacePtr());
    EXPECT_EQ(VT_I4, affected.vt);
    EXPECT_EQ(1, affected.lVal);

    // Another workstation trying the same lock fails on the key and reads the holder.
    _ConnectionPtr other = adotest::Open();
    Failure f = Fails([&] {
        other->Execute(
            L"INSERT INTO tav_blokada (obid, obextra, obtype, workstation, username) VALUES (17, 0, 3, 'KASA2', 'Ewa')",
            nullptr, adCmdText | adExecuteNoRecords);
    });
    EXPECT_TRUE(FAILED(f.hr));
    ErrorsPtr errors = other->GetErrors();
    ASSERT_GE(errors->GetCount(), 1);
    EXPECT_EQ(2601, errors->GetItem(0L)->GetNativeError());  // duplicate key of a unique index
    EXPECT_EQ(f.hr, errors->GetItem(0L)->GetNumber());
    EXPECT_FALSE(std::wstring(errors->GetItem(0L)->GetDescription()).empty());
    EXPECT_EQ(std::wstring(errors->GetItem(0L)->GetDescription()), f.description);

    _RecordsetPtr holder =
        other->Execute(L"SELECT workstation, username FROM tav_blokada WHERE obid=17 AND obextra=0 AND obtype=3",
                       nullptr, adCmdText);
    ASSERT_FALSE(holder->GetadoEOF());
    EXPECT_EQ(std::wstring(L"KASA1"), std::wstring(_bstr_t(holder->GetFields()->GetItem(0L)->GetValue())));
    EXPECT_EQ(std::wstring(L"Jan"), std::wstring(_bstr_t(holder->GetFields()->GetItem(1L)->GetValue())));

    // Releasing it.
    conn->Execute(L"DELETE FROM tav_blokada WHERE obid = 17 AND obextra = 0 AND obtype = 3", &affected,
                  adCmdText | adExecuteNoRecords);
    EXPECT_EQ(1, affected.lVal);
    _RecordsetPtr gone = other->Execute(L"SELECT COUNT(*) FROM tav_blokada", nullptr, adCmdText);
    EXPECT_EQ(0, static_cast<int>(gone->GetFields()->GetItem(0L)->GetValue()));
}

TEST(AdoConnection, NestedTransactionsCountLevelsAndRollBackEverything)
{
    _ConnectionPtr conn = adotest::Open();
    conn->Execute(L"CREATE TABLE trans_test (id int NOT NULL)", nullptr, adExecuteNoRecords);
    auto count = [&] {
        _RecordsetPtr rs = conn->Execute(L"SELECT COUNT(*) FROM trans_test", nullptr, adCmdText);
        return static_cast<int>(rs->GetFields()->GetItem(0L)->GetValue());
    };

    EXPECT_EQ(1, conn->BeginTrans());
    conn->Execute(L"INSERT INTO trans_test (id) VALUES (1)", nullptr, adExecuteNoRecords);
    EXPECT_EQ(2, conn->BeginTrans());
    conn->Execute(L"INSERT INTO trans_test (id) VALUES (2)", nullptr, adExecuteNoRecords);
    conn->CommitTrans();  // the inner level: nothing is committed yet
    conn->CommitTrans();
    EXPECT_EQ(2, count());

    EXPECT_EQ(1, conn->BeginTrans());
    EXPECT_EQ(2, conn->BeginTrans());
    conn->Execute(L"INSERT INTO trans_test (id) VALUES (3)", nullptr, adExecuteNoRecords);
    conn->RollbackTrans();  // rolls back every level, as SQL Server does
    EXPECT_EQ(2, count());
    _RecordsetPtr level = conn->Execute(L"SELECT @@TRANCOUNT", nullptr, adCmdText);
    EXPECT_EQ(0, static_cast<int>(level->GetFields()->GetItem(0L)->GetValue()));

    Failure f = Fails([&] { conn->CommitTrans(); });
    EXPECT_EQ(static_cast<HRESULT>(0x8004D00E), f.hr);
}

// ---------------------------------------------------------------------------
// Bad input gives ADO errors, never a half-open connection.

struct BadOpen {
    const char* name;
    std::wstring connectionString;
    LONG nativeError;   // -1: not checked
    HRESULT hr;
    const wchar_t* descriptionPart;
};

TEST(AdoConnectionErrors, BadLoginsDatabasesAndStringsFailCleanly)
{
    adotest::AdminExec("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'ado_kasjer') THEN "
                       "CREATE ROLE ado_kasjer LOGIN PASSWORD 'dobre-haslo'; END IF; END $$");
    const std::wstring db = W(adotest::DatabaseName());
    const BadOpen cases[] = {
        {"wrong password",
         L"Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=" + db + L";User ID=ado_kasjer;Password=zle-haslo",
         18456, E_FAIL, L"Login failed for user 'ado_kasjer'."},
        {"unknown login", L"Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=" + db + L";User ID=nikt;Password=x",
         18456, E_FAIL, L"Login failed for user 'nikt'."},
        {"unknown database", L"Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=brak_bazy;Integrated Security=SSPI",
         4060, E_FAIL, L"Cannot open database \"brak_bazy\""},
        {"unknown server", L"Provider=SQLOLEDB.1;Data Source=serwer-ktorego-nie-ma.invalid;Initial Catalog=x;User ID=a;Password=b;Connect Timeout=2",
         -1, E_FAIL, L""},
        {"unterminated quote", L"Provider=SQLOLEDB.1;Data Source=\"(local);Initial Catalog=x", 0,
         static_cast<HRESULT>(0x80040E73), L"initialization string"},
        {"pair without equals", L"Provider=SQLOLEDB.1;Data Source(local)", 0, static_cast<HRESULT>(0x80040E73),
         L"initialization string"},
        {"unknown provider", L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=c:\\baza.mdb", -1,
         static_cast<HRESULT>(0x800A0E7A), L"Provider cannot be found"},
    };
    for (const BadOpen& c : cases) {
        SCOPED_TRACE(c.name);
        _ConnectionPtr conn;
        ASSERT_EQ(S_OK, conn.CreateInstance(__uuidof(Connection)));
        Failure f = Fails([&] { conn->Open(c.connectionString.c_str(), L"", L"", adConnectUnspecified); });
        EXPECT_EQ(c.hr, f.hr);
        EXPECT_NE(std::wstring::npos, f.description.find(c.descriptionPart)) << f.description;
        EXPECT_EQ(adStateClosed, conn->GetState());
        ErrorsPtr errors = conn->GetErrors();
        ASSERT_GE(errors->GetCount(), 1);
        ErrorPtr e = errors->GetItem(0L);
        EXPECT_EQ(c.hr, e->GetNumber());
        if (c.nativeError >= 0) {
            EXPECT_EQ(c.nativeError, e->GetNativeError());
        }
        EXPECT_FALSE(std::wstring(e->GetDescription()).empty());
        // The connection string given back never shows a password.
        EXPECT_EQ(std::wstring::npos, W(conn->GetConnectionString()).find(L"zle-haslo"));
    }

    // The right password opens.
    _ConnectionPtr good;
    good.CreateInstance(__uuidof(Connection));
    good->Open((L"Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=" + db +
                L";User ID=ado_kasjer;Password=dobre-haslo;Persist Security Info=False")
                   .c_str(),
               L"", L"", adConnectUnspecified);
    EXPECT_EQ(adStateOpen, good->GetState());
    EXPECT_EQ(std::wstring::npos, W(good->GetConnectionString()).find(L"dobre-haslo"));
}

TEST(AdoConnectionErrors, SqlErrorsCarryTheServersNumberAndText)
{
    _ConnectionPtr conn = adotest::Open();
    Failure f = Fails([&] { conn->Execute(L"SELECT * FROM tabela_ktorej_nie_ma", nullptr, adCmdText); });
    EXPECT_TRUE(FAILED(f.hr));
    EXPECT_NE(std::wstring::npos, f.description.find(L"tabela_ktorej_nie_ma")) << f.description;
    ErrorPtr e = conn->GetErrors()->GetItem(0L);
    EXPECT_EQ(208, e->GetNativeError());  // invalid object name
    EXPECT_EQ(5u, std::wstring(e->GetSQLState()).size());
    // The connection stays usable after a failed statement.
    _RecordsetPtr rs = conn->Execute(L"SELECT 1", nullptr, adCmdText);
    EXPECT_EQ(1, static_cast<int>(rs->GetFields()->GetItem(0L)->GetValue()));
}

TEST(AdoConnectionErrors, DroppedConnectionGivesACommunicationErrorAndCloses)
{
    _ConnectionPtr victim = adotest::Open();
    _RecordsetPtr pid = adotest::Query(victim, L"SELECT @@SPID");
    const int spid = static_cast<int>(pid->GetFields()->GetItem(0L)->GetValue());
    ASSERT_GT(spid, 0);

    // Another connection ends the session's server process, as an administrator would.
    adotest::AdminExec("SELECT pg_terminate_backend(" + std::to_string(spid) + ")");

    Failure f = Fails([&] { victim->Execute(L"SELECT 1", nullptr, adCmdText); });
    EXPECT_TRUE(FAILED(f.hr));
    EXPECT_FALSE(f.description.empty());
    ErrorPtr e = victim->GetErrors()->GetItem(0L);
    EXPECT_EQ(10054, e->GetNativeError());
    EXPECT_EQ(std::wstring(L"08S01"), std::wstring(e->GetSQLState()));
    // Nothing is left half open: the connection is closed and may be opened again.
    EXPECT_EQ(adStateClosed, victim->GetState());
    victim->Open(adotest::ConnectionString().c_str(), L"", L"", adConnectUnspecified);
    _RecordsetPtr again = victim->Execute(L"SELECT 2", nullptr, adCmdText);
    EXPECT_EQ(2, static_cast<int>(again->GetFields()->GetItem(0L)->GetValue()));
}

} // namespace

// USE moves the connection to another database; DefaultDatabase follows it
// and setting it runs USE, as the provider does; master is the server's own.
TEST(AdoConnection, UseAndDefaultDatabaseMoveTheConnection)
{
    _ConnectionPtr conn = adotest::Open();
    conn->Execute(L"use [master]", nullptr, adCmdText | adExecuteNoRecords);
    EXPECT_EQ(std::wstring(L"master"), std::wstring(conn->GetDefaultDatabase()));
    _RecordsetPtr rs = conn->Execute(L"SELECT DB_NAME() AS d", nullptr, adCmdText);
    EXPECT_EQ(std::wstring(L"master"), std::wstring(_bstr_t(rs->GetFields()->GetItem(L"d")->GetValue())));
    rs->Close();
    // The connection's properties tell the database and server process of now,
    // the one @@SPID names.
    rs = conn->Execute(L"SELECT @@SPID AS s", nullptr, adCmdText);
    const int spid = static_cast<int>(rs->GetFields()->GetItem(L"s")->GetValue());
    rs->Close();
    EXPECT_EQ(std::wstring(L"master"),
              std::wstring(_bstr_t(conn->GetProperties()->GetItem(L"Current Catalog")->GetValue())));
    EXPECT_EQ(spid, static_cast<int>(conn->GetProperties()->GetItem(L"Server Process ID")->GetValue()));
    conn->PutDefaultDatabase(_bstr_t(W(adotest::DatabaseName()).c_str()));
    EXPECT_EQ(W(adotest::DatabaseName()), std::wstring(conn->GetDefaultDatabase()));
    Failure f = Fails([&] { conn->PutDefaultDatabase(L"brak_takiej_bazy"); });
    EXPECT_NE(std::wstring::npos, f.description.find(L"brak_takiej_bazy")) << tqx::WideToUtf8(f.description);
    EXPECT_EQ(W(adotest::DatabaseName()), std::wstring(conn->GetDefaultDatabase()));
    conn->Close();
}
