// The exeSql_ family against a database of its own on the test cluster,
// reached as module code reaches it: through the connection that a program's
// data factory hands the calling thread (CRtInstance::GetConnection). Values
// through output parameters, several parameters in both directions, commands,
// existence checks, retries on the query time-out (made by a row another
// connection holds locked), command binding, recordset helpers and the shared
// recordset of the script extension.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/base/CQm2StaticRsHelper.h"
#include "controls/base/CRtInstance.h"
#include "controls/base/exeSql.h"
#include "platform/base/CodePage.h"
#include "support/FakeProgram.h"
#include "support/TestHelpers.h"

using varnextest::FakeProgram;
using varnextest::Raised;

namespace {

void Exec(const _ConnectionPtr& conn, const wchar_t* text)
{
    conn->Execute(text, nullptr, adCmdText | adExecuteNoRecords);
}

// The database and a program whose data factory opens a connection to it
// for each thread.
class Environment : public varnextest::DatabaseEnvironment {
public:
    Environment() : DatabaseEnvironment("varnex_exesql") {}
    void SetUp() override
    {
        DatabaseEnvironment::SetUp();
        FakeProgram* program = nullptr;
        IFlgInstancePtr instance = FakeProgram::Create(&program);
        program->makeConnection = [this](LONG) { return IDispatchPtr(Open()); };
        CRtInstance::SetInstance(instance);

        _ConnectionPtr conn = CRtInstance::GetConnection();
        Exec(conn, L"CREATE TABLE kh__Kontrahent (kh_Id int NOT NULL PRIMARY KEY, kh_Symbol nvarchar(20) NOT NULL, "
                   L"kh_Saldo money NULL, kh_Data datetime NULL, kh_Aktywny bit NULL, kh_Uwagi nvarchar(50) NULL)");
        Exec(conn, L"INSERT INTO kh__Kontrahent VALUES (1, N'Kowalski', 12.34, '20240131 13:45:00', 1, NULL)");
        Exec(conn, L"INSERT INTO kh__Kontrahent VALUES (2, N'Żółć', NULL, NULL, NULL, N'O''Brien')");
    }
    void TearDown() override
    {
        CRtInstance::SetInstance(nullptr);
        DatabaseEnvironment::TearDown();
    }
};
Environment* const g_environment =
    static_cast<Environment*>(::testing::AddGlobalTestEnvironment(new Environment));

_ConnectionPtr OpenConnection()
{
    return g_environment->Open();
}

std::wstring Text(const _bstr_t& b)
{
    return b.length() ? static_cast<const wchar_t*>(b) : L"";
}

class ExeSql : public ::testing::Test {
protected:
    IDispatch* Conn() { return m_conn.GetInterfacePtr(); }
    _ConnectionPtr m_conn = CRtInstance::GetConnection();
};

// ---------------------------------------------------------------------------
// Values through one output parameter

TEST_F(ExeSql, SingleValuesComeBackInTheirTypes)
{
    _variant_t v;
    EXPECT_EQ(S_OK, exeSql_GetLongValue(Conn(), L"SELECT ?=kh_Id FROM kh__Kontrahent WHERE kh_Symbol=N'Żółć'", v));
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(2, v.lVal);

    EXPECT_EQ(S_OK, exeSql_GetCurrencyValue(Conn(), L"SELECT ?=kh_Saldo FROM kh__Kontrahent WHERE kh_Id=1", v));
    EXPECT_EQ(VT_CY, v.vt);
    EXPECT_EQ(123400, v.cyVal.int64);

    EXPECT_EQ(S_OK, exeSql_GetDateValue(Conn(), L"SELECT ?=kh_Data FROM kh__Kontrahent WHERE kh_Id=1", v));
    EXPECT_EQ(VT_DATE, v.vt);
    EXPECT_NEAR(45322.0 + (13 * 60 + 45) / 1440.0, v.date, 1e-6);

    EXPECT_EQ(S_OK, exeSql_GetVariant(Conn(), L"SELECT ?=kh_Uwagi FROM kh__Kontrahent WHERE kh_Id=2", v, adVarWChar, 50));
    EXPECT_EQ(VT_BSTR, v.vt);
    EXPECT_EQ(std::wstring(L"O'Brien"), v.bstrVal);
}

TEST_F(ExeSql, StringsAndBooleansTellANullApartWithSFalse)
{
    const struct {
        const wchar_t* sql;
        HRESULT hr;
        const wchar_t* text;
    } strings[] = {
        {L"SELECT ?=kh_Symbol FROM kh__Kontrahent WHERE kh_Id=2", S_OK, L"Żółć"},
        {L"SELECT ?=kh_Uwagi FROM kh__Kontrahent WHERE kh_Id=1", S_FALSE, L""},
        {L"SELECT ?=kh_Symbol FROM kh__Kontrahent WHERE kh_Id=99", S_FALSE, L""},
    };
    for (const auto& c : strings) {
        SCOPED_TRACE(tqx::WideToUtf8(c.sql));
        _bstr_t text(L"poprzedni");
        EXPECT_EQ(c.hr, exeSql_GetStringValue(Conn(), c.sql, 20, text));
        EXPECT_EQ(std::wstring(c.text), Text(text));
    }

    const struct {
        const wchar_t* sql;
        HRESULT hr;
        bool value;
    } booleans[] = {
        {L"SELECT ?=kh_Aktywny FROM kh__Kontrahent WHERE kh_Id=1", S_OK, true},
        {L"SELECT ?=CONVERT(bit, 0)", S_OK, false},
        {L"SELECT ?=kh_Aktywny FROM kh__Kontrahent WHERE kh_Id=2", S_FALSE, false},
    };
    for (const auto& c : booleans) {
        SCOPED_TRACE(tqx::WideToUtf8(c.sql));
        bool value = !c.value;
        EXPECT_EQ(c.hr, exeSql_GetBoolean(Conn(), c.sql, value));
        EXPECT_EQ(c.value, value);
    }
}

TEST_F(ExeSql, FailuresAreReturnedAndLeaveTheOutputsAlone)
{
    _RecordsetPtr notAConnection;
    notAConnection.CreateInstance(__uuidof(Recordset));
    const struct {
        const char* name;
        IDispatch* conn;
        const wchar_t* sql;
        HRESULT hr;  // S_OK: any failure
    } cases[] = {
        {"no connection", nullptr, L"SELECT ?=1", E_POINTER},
        {"not a connection", notAConnection.GetInterfacePtr(), L"SELECT ?=1", E_POINTER},
        {"unknown table", Conn(), L"SELECT ?=kh_Id FROM brak_tabeli", S_OK},
        {"syntax error", Conn(), L"SELEKT ?=1", S_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _variant_t v(static_cast<LONG>(99));
        _bstr_t text(L"bez zmian");
        bool flag = true;
        CArray<_variant_t> values;
        values.Add(_variant_t(static_cast<LONG>(7)));
        SqlParamEntry entry = {adInteger, 4};
        ExSqlParamEntry exEntry = {adParamOutput, adInteger, 4, _variant_t(static_cast<LONG>(5))};
        const HRESULT results[] = {
            exeSql_GetLongValue(c.conn, c.sql, v),
            exeSql_GetStringValue(c.conn, c.sql, 10, text),
            exeSql_GetBoolean(c.conn, c.sql, flag),
            exeSql_GetParams(c.conn, c.sql, &entry, 1, values),
            exeSql_GetParamsEx(c.conn, c.sql, &exEntry, 1),
            exeSql_Command(c.conn, c.sql),
        };
        for (HRESULT hr : results) {
            EXPECT_TRUE(FAILED(hr));
            if (c.hr != S_OK) {
                EXPECT_EQ(c.hr, hr);
            }
        }
        EXPECT_EQ(99, v.lVal);
        EXPECT_EQ(std::wstring(L"bez zmian"), Text(text));
        EXPECT_TRUE(flag);
        EXPECT_EQ(1, values.GetSize());
        EXPECT_EQ(5, exEntry.vtValue.lVal);
    }
}

// ---------------------------------------------------------------------------
// Several parameters

TEST_F(ExeSql, GetParamsAppendsTheValuesInMarkerOrder)
{
    SqlParamEntry entries[] = {{adVarWChar, 20}, {adInteger, 4}};
    CArray<_variant_t> values;
    values.Add(_variant_t(L"już był"));
    EXPECT_EQ(S_OK, exeSql_GetParams(Conn(), L"SELECT ?=kh_Symbol, ?=kh_Id FROM kh__Kontrahent WHERE kh_Id=1", entries,
                                     2, values));
    ASSERT_EQ(3, values.GetSize());
    EXPECT_EQ(std::wstring(L"już był"), values[0].bstrVal);
    EXPECT_EQ(std::wstring(L"Kowalski"), values[1].bstrVal);
    EXPECT_EQ(1, values[2].lVal);
}

TEST_F(ExeSql, WithoutEntriesTheParameterFunctionsFailBeforeTouchingTheConnection)
{
    // A missing connection would answer E_POINTER; E_FAIL shows it was never asked.
    SqlParamEntry entry = {adInteger, 4};
    ExSqlParamEntry exEntry = {adParamOutput, adInteger, 4, _variant_t()};
    CArray<_variant_t> values;
    EXPECT_EQ(E_FAIL, exeSql_GetParams(nullptr, L"SELECT ?=1", &entry, 0, values));
    EXPECT_EQ(E_FAIL, exeSql_GetParams(nullptr, L"SELECT ?=1", nullptr, 1, values));
    EXPECT_EQ(E_FAIL, exeSql_GetParamsEx(nullptr, L"SELECT ?=1", &exEntry, 0));
    EXPECT_EQ(E_FAIL, exeSql_GetParamsEx(nullptr, L"SELECT ?=1", nullptr, 1));
    EXPECT_EQ(0, values.GetSize());
}

TEST_F(ExeSql, GetParamsExSendsInputsAndReadsBackOutputsAndInOuts)
{
    ExSqlParamEntry entries[] = {
        {adParamOutput, adVarWChar, 20, _variant_t(L"przed")},
        {adParamInputOutput, adInteger, 4, _variant_t(static_cast<LONG>(5))},
        {adParamInput, adInteger, 4, _variant_t(static_cast<LONG>(2))},
    };
    EXPECT_EQ(S_OK, exeSql_GetParamsEx(Conn(), L"SELECT ?=kh_Symbol, ?=kh_Id * 10 FROM kh__Kontrahent WHERE kh_Id=?",
                                       entries, 3));
    EXPECT_EQ(std::wstring(L"Żółć"), entries[0].vtValue.bstrVal);
    EXPECT_EQ(VT_I4, entries[1].vtValue.vt);
    EXPECT_EQ(20, entries[1].vtValue.lVal);
    EXPECT_EQ(VT_I4, entries[2].vtValue.vt);
    EXPECT_EQ(2, entries[2].vtValue.lVal);
}

// ---------------------------------------------------------------------------
// Commands and existence

TEST_F(ExeSql, CommandsWriteAndExistenceChecksSeeTheirRows)
{
    bool exists = true;
    EXPECT_EQ(S_OK, exeExistSql(Conn(), L"SELECT * FROM kh__Kontrahent WHERE kh_Id = 30", exists));
    EXPECT_FALSE(exists);

    EXPECT_EQ(S_OK, exeSql_Command(Conn(), L"INSERT INTO kh__Kontrahent (kh_Id, kh_Symbol) VALUES (30, N'Nowy')"));
    EXPECT_EQ(S_OK, exeExistSql(Conn(), L"SELECT * FROM kh__Kontrahent WHERE kh_Id = 30", exists));
    EXPECT_TRUE(exists);

    EXPECT_EQ(S_OK, exeSql_Command(Conn(), L"DELETE FROM kh__Kontrahent WHERE kh_Id = 30"));
    EXPECT_EQ(S_OK, exeExistSql(Conn(), L"SELECT * FROM kh__Kontrahent WHERE kh_Id = 30", exists));
    EXPECT_FALSE(exists);

    exists = true;
    EXPECT_TRUE(FAILED(exeExistSql(Conn(), L"SELECT * FROM brak_tabeli", exists)));
    EXPECT_TRUE(exists);
    // A duplicate key is the server's failure, returned as it is.
    EXPECT_TRUE(FAILED(exeSql_Command(Conn(), L"INSERT INTO kh__Kontrahent (kh_Id, kh_Symbol) VALUES (1, N'x')")));
}

// ---------------------------------------------------------------------------
// Retries on the query time-out

// Holds row 1 locked in an open transaction of another connection, so that
// writing it on the work connection waits until the command times out.
class LockedRow {
public:
    LockedRow() : m_holder(OpenConnection())
    {
        m_holder->BeginTrans();
        Exec(m_holder, L"UPDATE kh__Kontrahent SET kh_Uwagi = N'zajęty' WHERE kh_Id = 1");
    }
    ~LockedRow() { m_holder->RollbackTrans(); }

private:
    _ConnectionPtr m_holder;
};

class ExeSqlRetry : public ExeSql {
protected:
    void SetUp() override
    {
        m_timeout = m_conn->GetCommandTimeout();
        m_conn->PutCommandTimeout(1);
    }
    void TearDown() override { m_conn->PutCommandTimeout(m_timeout); }

    static constexpr const char* kWriteLocked = "UPDATE kh__Kontrahent SET kh_Uwagi = N'x' WHERE kh_Id = 1";
    LONG m_timeout = 0;
};

TEST_F(ExeSqlRetry, ARetriedTextGivesItsRecordsetOrNullWhenEveryAttemptTimedOut)
{
    _RecordsetPtr rs =
        exeSql_ExecuteWithRetry(2, Conn(), "SELECT kh_Symbol FROM kh__Kontrahent ORDER BY kh_Id", nullptr, adCmdText);
    ASSERT_TRUE(rs);
    EXPECT_EQ(std::wstring(L"Kowalski"), rs->GetFields()->GetItem(0L)->GetValue().bstrVal);

    _variant_t affected;
    exeSql_ExecuteWithRetry(1, Conn(), "UPDATE kh__Kontrahent SET kh_Uwagi = kh_Uwagi WHERE kh_Id = 1", &affected,
                            adCmdText | adExecuteNoRecords);
    EXPECT_EQ(1, static_cast<LONG>(affected));

    LockedRow lock;
    // The helpers retry on the provider's query time-out, DB_E_ABORTLIMITREACHED.
    const HRESULT timeout = Raised([this] { Exec(m_conn, tqx::Utf8ToWide(kWriteLocked).c_str()); });
    ASSERT_EQ(static_cast<HRESULT>(0x80040E31), timeout) << "the provider's query time-out code";
    EXPECT_EQ(S_OK, Raised([this] {
                  EXPECT_FALSE(exeSql_ExecuteWithRetry(2, Conn(), kWriteLocked, nullptr, adCmdText));
                  EXPECT_FALSE(exeSql_ExecuteWithProgressiveRetry(2, 10, Conn(), kWriteLocked));
              }));
}

TEST_F(ExeSqlRetry, ErrorsOtherThanTheTimeOutAreRaisedAtOnce)
{
    for (int tries : {1, 3}) {
        SCOPED_TRACE(tries);
        EXPECT_TRUE(FAILED(Raised([this, tries] {
            exeSql_ExecuteWithRetry(tries, Conn(), "SELECT * FROM brak_tabeli", nullptr, adCmdText);
        })));
        EXPECT_TRUE(FAILED(
            Raised([this, tries] { exeSql_ExecuteWithProgressiveRetry(tries, 10, Conn(), "SELECT * FROM brak_tabeli"); })));
    }
    // No attempt at all without tries.
    EXPECT_EQ(S_OK, Raised([this] {
                  EXPECT_FALSE(exeSql_ExecuteWithRetry(0, Conn(), "SELECT * FROM brak_tabeli", nullptr, adCmdText));
                  EXPECT_FALSE(exeSql_ExecuteWithProgressiveRetry(0, 10, Conn(), "SELECT * FROM brak_tabeli"));
              }));
}

// ---------------------------------------------------------------------------
// Binding, recordset helpers, type names

TEST_F(ExeSql, ABoundCommandTakesTheConnectionsTimeOut)
{
    const LONG saved = m_conn->GetCommandTimeout();
    m_conn->PutCommandTimeout(77);
    const struct {
        const char* name;
        std::function<void(const _CommandPtr&)> bind;
    } binders[] = {
        {"by reference", [this](const _CommandPtr& cmd) { utCmdPutRefActiveConnection(cmd, m_conn); }},
        {"by value", [this](const _CommandPtr& cmd) { utCmdPutActiveConnection(cmd, IDispatchPtr(m_conn)); }},
    };
    for (const auto& b : binders) {
        SCOPED_TRACE(b.name);
        _CommandPtr cmd;
        ASSERT_EQ(S_OK, cmd.CreateInstance(__uuidof(Command)));
        b.bind(cmd);
        EXPECT_EQ(77, cmd->GetCommandTimeout());
        EXPECT_TRUE(cmd->GetActiveConnection());
        EXPECT_EQ(E_POINTER, Raised([&] { b.bind(nullptr); }));
    }
    _CommandPtr cmd;
    cmd.CreateInstance(__uuidof(Command));
    EXPECT_EQ(E_POINTER, Raised([&] { utCmdPutRefActiveConnection(cmd, nullptr); }));
    EXPECT_EQ(E_POINTER, Raised([&] { utCmdPutActiveConnection(cmd, nullptr); }));
    m_conn->PutCommandTimeout(saved);
}

TEST_F(ExeSql, FieldInRsComparesNamesExactly)
{
    _RecordsetPtr rs = m_conn->Execute(L"SELECT kh_Id, kh_Symbol FROM kh__Kontrahent", nullptr, adCmdText);
    const struct {
        const wchar_t* name;
        bool found;
    } cases[] = {{L"kh_Id", true}, {L"kh_Symbol", true}, {L"KH_ID", false}, {L"kh_", false}, {L"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(tqx::WideToUtf8(c.name));
        EXPECT_EQ(c.found, FieldInRs(rs, c.name));
    }
    _RecordsetPtr none;
    EXPECT_EQ(E_POINTER, Raised([&] { FieldInRs(none, L"kh_Id"); }));
}

TEST_F(ExeSql, RsDeleteAllEmptiesARecordset)
{
    _RecordsetPtr rs;
    ASSERT_EQ(S_OK, rs.CreateInstance(__uuidof(Recordset)));
    rs->GetFields()->Append(L"id", adInteger, 4);
    rs->Open(detail::Missing(), detail::Missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
    EXPECT_EQ(S_OK, Raised([&] { RsDeleteAll(rs); }));  // nothing to delete
    for (LONG i = 1; i <= 3; ++i) {
        rs->AddNew();
        rs->GetFields()->GetItem(0L)->PutValue(_variant_t(i));
        rs->Update();
    }
    ASSERT_EQ(3, rs->GetRecordCount());
    RsDeleteAll(rs);
    EXPECT_EQ(0, rs->GetRecordCount());
    EXPECT_EQ(E_POINTER, Raised([] { RsDeleteAll(nullptr); }));
}

TEST(AdoDataType2str, NamesEveryAdoTypeAndOnlyThose)
{
    const struct {
        LONG type;
        const char* name;
    } cases[] = {
        {0, "adEmpty"},          {3, "adInteger"},        {6, "adCurrency"},    {11, "adBoolean"},
        {72, "adGUID"},          {135, "adDBTimeStamp"},  {202, "adVarWChar"},  {205, "adLongVarBinary"},
        {138, "adPropVariant"},  {139, "adVarNumeric"},   {8192, "adArray"},    {21, "adUnsignedBigInt"},
        {999, "<nieznany typ pola ADODB>"}, {1, "<nieznany typ pola ADODB>"}, {8195, "<nieznany typ pola ADODB>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_STREQ(c.name, AdoDataType2str(static_cast<DataTypeEnum>(c.type)));
    }
}

// ---------------------------------------------------------------------------
// The shared recordset of the script extension

TEST_F(ExeSql, TheScriptOperationsAreReadOnceAndKeptUntilClosed)
{
    // Without the tables the recordset quietly stays closed.
    CQm2StaticRsHelper::OpenQm2Recordset();
    EXPECT_FALSE(CQm2StaticRsHelper::GetQm2Recordset());

    Exec(m_conn, L"CREATE TABLE qm2_KomponentQuelmowy (qm2ks_Id int, qm2ks_Guid nvarchar(40), qm2ks_Obiekt int, "
                 L"qm2ks_Timer int, qm2ks_Grid int, qm2ks_IdDefinicji int NULL)");
    Exec(m_conn, L"CREATE TABLE qm2_RozszerzenieGrida (qm2rg_IdRozszerzenia int, qm2rg_IdKomponentu int)");
    Exec(m_conn, L"CREATE TABLE qm2_OperacjaQuelmowa (qm2os_Id int, qm2os_IdOperacji int, qm2os_NazwaFunkcji "
                 L"nvarchar(50), qm2os_NazwaWyswietlana nvarchar(50), qm2os_Typ int, qm2os_SkrotKlawiszowy int, "
                 L"qm2os_IdKomponentu int, qm2os_Stan int, qm2os_Kolejnosc int)");
    Exec(m_conn, L"INSERT INTO qm2_KomponentQuelmowy VALUES (1, N'{G}', 3, 0, 0, NULL)");
    Exec(m_conn, L"INSERT INTO qm2_OperacjaQuelmowa VALUES (10, 1, N'Druga', N'Druga', 0, 0, 1, 1, 2), "
                 L"(11, 2, N'Pierwsza', N'Pierwsza', 0, 0, 1, 1, 1), (12, 3, N'Wylaczona', N'Wylaczona', 0, 0, 1, 0, 0)");

    CQm2StaticRsHelper::OpenQm2Recordset();
    _RecordsetPtr rs = CQm2StaticRsHelper::GetQm2Recordset();
    ASSERT_TRUE(rs);
    ASSERT_EQ(2, rs->GetRecordCount());
    EXPECT_EQ(11, rs->GetFields()->GetItem(L"qm2os_Id")->GetValue().lVal);
    EXPECT_EQ(0, rs->GetFields()->GetItem(L"qm2ks_IdDefinicji")->GetValue().lVal);

    // Already open: the same recordset, not read again.
    Exec(m_conn, L"DELETE FROM qm2_OperacjaQuelmowa");
    CQm2StaticRsHelper::OpenQm2Recordset();
    EXPECT_EQ(rs, CQm2StaticRsHelper::GetQm2Recordset());

    CQm2StaticRsHelper::CloseQm2Recordset();
    EXPECT_FALSE(CQm2StaticRsHelper::GetQm2Recordset());
    EXPECT_EQ(S_OK, Raised([] { CQm2StaticRsHelper::CloseQm2Recordset(); }));
}

} // namespace
