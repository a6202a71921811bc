// Batches with table variables, EXEC (text), TRY/CATCH, cursors and the
// session's date settings, run through a Session on the test cluster: the rows
// they give and the errors they end with must be SQL Server's.

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/pgserver/TestDatabase.h"
#include "platform/tsql/BatchFlow.h"
#include "platform/tsql/Parser.h"
#include "platform/tsql/Session.h"
#include "platform/tsql/Types.h"
#include "support/SessionFixture.h"

using namespace tqx::tsql;
using namespace tqx::tsql::tests;
using tqx::WideToUtf8;

namespace {

// A sequence of batches on one session; the last one gives `rows` and fails
// with `error` (0: succeeds).
struct Case {
    const char* name;
    std::vector<const wchar_t*> batches;
    std::vector<std::string> rows;
    int32_t error = 0;
};

class BatchFlowTest : public SessionFixture {
protected:
    static void SetUpTestSuite()
    {
        CreateDatabase("tsql_batchflow", R"SQL(
            CREATE TABLE "sl_CechaKh" ("ckh_Id" integer PRIMARY KEY, "ckh_Nazwa" varchar(50) COLLATE tqx_polish_ci_as);
        )SQL");
    }

    void SetUp() override
    {
        Open();
        Admin(conn, R"SQL(DELETE FROM "sl_CechaKh";
            INSERT INTO "sl_CechaKh" VALUES (1, 'alfa'), (2, 'beta'), (3, 'gamma');)SQL");
    }

    bool Execute(const std::wstring& text, Sink& sink, std::vector<SqlMessage>& errors)
    {
        std::vector<Param> params;
        return session->Execute(text, params, sink, errors);
    }

    void Check(const Case& c)
    {
        SCOPED_TRACE(c.name);
        Sink sink;
        std::vector<SqlMessage> errors;
        for (size_t i = 0; i < c.batches.size(); ++i) {
            sink = Sink{};
            errors.clear();
            bool ok = Execute(c.batches[i], sink, errors);
            if (c.error == 0 && i + 1 == c.batches.size()) {
                EXPECT_TRUE(ok) << WideToUtf8(c.batches[i]) << ": "
                                << (errors.empty() ? "" : WideToUtf8(errors[0].message));
            }
        }
        if (c.error) {
            EXPECT_FALSE(errors.empty());
            if (!errors.empty()) {
                EXPECT_EQ(errors[0].nativeError, c.error) << WideToUtf8(errors[0].message);
            }
        }
        // The rows of every result set of the last batch, each as "v1|v2".
        EXPECT_EQ(sink.JoinedRows(), c.rows);
    }

    // Temporary tables of table variables left in the session.
    int LeftoverTableVariables()
    {
        PGresult* r = PQexec(conn, "SELECT count(*) FROM pg_class WHERE relname LIKE '#tv%' AND relpersistence = 't' "
                                   "AND pg_table_is_visible(oid)");
        int n = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
        PQclear(r);
        return n;
    }
};

TEST_F(BatchFlowTest, TableVariables)
{
    const Case cases[] = {
        {"insert update delete select",
         {L"DECLARE @n int, @t TABLE (id int PRIMARY KEY, nazwa varchar(20) NOT NULL)\n"
          L"INSERT INTO @t VALUES (2, 'b'), (1, 'a'), (4, 'd')\n"
          L"UPDATE @t SET nazwa = nazwa + 'x' WHERE id = 2\n"
          L"DELETE FROM @t WHERE id = 4\n"
          L"SELECT @n = COUNT(*) FROM @t\n"
          L"SELECT id, nazwa, @n FROM @t ORDER BY id"},
         {"1|a|2", "2|bx|2"}},
        {"joined with a table, filled by INSERT SELECT",
         {L"DECLARE @k TABLE (id int)\n"
          L"INSERT @k (id) SELECT ckh_Id FROM sl_CechaKh WHERE ckh_Id > 1\n"
          L"SELECT c.ckh_Nazwa FROM sl_CechaKh c INNER JOIN @k AS k ON k.id = c.ckh_Id ORDER BY c.ckh_Nazwa"},
         {"beta", "gamma"}},
        {"a composite primary key holds",
         {L"DECLARE @t TABLE (a int, b int, PRIMARY KEY (a, b))\n"
          L"INSERT @t VALUES (1, 1)\nINSERT @t VALUES (1, 2)\nINSERT @t VALUES (1, 1)\nSELECT COUNT(*) FROM @t"},
         {"2"},
         2627},
        {"the same batch runs again, after a failure too",
         {L"DECLARE @t TABLE (a int PRIMARY KEY) INSERT @t VALUES (1) INSERT @t VALUES (1) SELECT a FROM @t",
          L"DECLARE @t TABLE (a int PRIMARY KEY) INSERT @t VALUES (1) INSERT @t VALUES (1) SELECT a FROM @t"},
         {"1"},
         2627},
        {"an undeclared table variable", {L"INSERT INTO @x VALUES (1)"}, {}, 1087},
        {"in a subquery",
         {L"DECLARE @t TABLE (id int) INSERT @t VALUES (3)\n"
          L"SELECT ckh_Nazwa FROM sl_CechaKh WHERE ckh_Id IN (SELECT id FROM @t)"},
         {"gamma"}},
    };
    for (const Case& c : cases)
        Check(c);
    EXPECT_EQ(LeftoverTableVariables(), 0);
}

TEST_F(BatchFlowTest, ExecText)
{
    const Case cases[] = {
        {"EXEC (@sql)",
         {L"DECLARE @sql nvarchar(200)\nSET @sql = N'SELECT ' + CAST(40 + 2 AS varchar(10)) + N' AS x'\nEXEC (@sql)"},
         {"42"}},
        {"EXECUTE of a concatenation",
         {L"DECLARE @a varchar(50), @b varchar(50) SET @a = 'SELECT ckh_Nazwa FROM sl_CechaKh ' SET @b = 'WHERE ckh_Id = 2'\n"
          L"EXECUTE (@a + @b)"},
         {"beta"}},
        {"sp_executesql with a built text, parameters and OUTPUT",
         {L"DECLARE @s nvarchar(200), @n int\n"
          L"SET @s = N'SELECT @wynik = COUNT(*) FROM sl_CechaKh WHERE ckh_Id >= @od'\n"
          L"EXEC sp_executesql @s, N'@od int, @wynik int OUTPUT', @od = 2, @wynik = @n OUTPUT\n"
          L"SELECT @n"},
         {"2"}},
        {"a literal text with an OUTPUT parameter",
         {L"DECLARE @n int EXEC sp_executesql N'SELECT @w = 5', N'@w int OUTPUT', @w = @n OUTPUT SELECT @n"}, {"5"}},
        {"positional arguments", {L"DECLARE @s nvarchar(100) SET @s = N'SELECT @a + @b' EXEC sp_executesql @s, N'@a int, @b int', 40, 2"}, {"42"}},
        {"the nested batch has its own variables",
         {L"DECLARE @a int SET @a = 1 EXEC ('SELECT @a')"}, {}, 137},
        {"its text is T-SQL, never the server's own language", {L"EXEC ('SELECT 1::int')"}, {}, 102},
        {"quotes stay values", {L"EXEC ('SELECT ''a''''b''')"}, {"a'b"}},
        {"EXEC (NULL) does nothing", {L"DECLARE @s varchar(10) EXEC (@s) SELECT 1"}, {"1"}},
        {"a temporary table it creates lives with the session",
         {L"EXEC ('CREATE TABLE #dyn (a int) INSERT INTO #dyn VALUES (5)')", L"SELECT a FROM #dyn"},
         {"5"}},
        {"a table variable of the nested batch",
         {L"DECLARE @t TABLE (a int) INSERT @t VALUES (1) EXEC ('DECLARE @t TABLE (a int) INSERT @t VALUES (7) SELECT a FROM @t') "
          L"SELECT a FROM @t"},
         {"7", "1"}},
    };
    for (const Case& c : cases)
        Check(c);
    EXPECT_EQ(LeftoverTableVariables(), 0);
}

TEST_F(BatchFlowTest, TryCatch)
{
    const Case cases[] = {
        {"a failed statement goes to CATCH; the ERROR_ functions",
         {L"BEGIN TRY\n"
          L"  INSERT INTO sl_CechaKh VALUES (1, 'dup')\n"
          L"  SELECT 'not here'\n"
          L"END TRY\n"
          L"BEGIN CATCH\n"
          L"  SELECT ERROR_NUMBER(), ERROR_SEVERITY(), ERROR_STATE(), ERROR_LINE(), ERROR_PROCEDURE()\n"
          L"END CATCH\n"
          L"SELECT ERROR_NUMBER(), @@ERROR"},
         {"2627|16|1|2|<NULL>", "<NULL>|0"}},
        {"RAISERROR, its state and @@ERROR in CATCH",
         {L"BEGIN TRY RAISERROR('Zły stan %d', 16, 3, 5) END TRY BEGIN CATCH SELECT ERROR_MESSAGE(), ERROR_STATE(), @@ERROR END CATCH"},
         {"Zły stan 5|3|50000"}},
        {"inside a transaction the transaction goes on",
         {L"BEGIN TRAN\nINSERT sl_CechaKh VALUES (10, 'x')\n"
          L"BEGIN TRY INSERT sl_CechaKh VALUES (10, 'y') END TRY BEGIN CATCH SELECT XACT_STATE(), @@TRANCOUNT END CATCH\n"
          L"COMMIT\nSELECT ckh_Nazwa, XACT_STATE() FROM sl_CechaKh WHERE ckh_Id = 10"},
         {"1|1", "x|0"}},
        {"TRY inside CATCH; the outer error comes back",
         {L"BEGIN TRY SELECT 1/0 END TRY BEGIN CATCH\n"
          L"  BEGIN TRY RAISERROR('inner', 16, 1) END TRY BEGIN CATCH SELECT ERROR_MESSAGE() END CATCH\n"
          L"  SELECT ERROR_NUMBER()\nEND CATCH"},
         {"inner", "8134"}},
        {"an error in CATCH reaches the caller",
         {L"BEGIN TRY SELECT 1/0 END TRY BEGIN CATCH RAISERROR('again', 16, 1) END CATCH"}, {}, 50000},
        {"an error of EXEC (text) is caught outside",
         {L"BEGIN TRY EXEC ('SELECT 1/0') END TRY BEGIN CATCH SELECT ERROR_NUMBER() END CATCH"}, {"8134"}},
        {"BREAK out of TRY: a later error is not caught",
         {L"DECLARE @i int SET @i = 0\n"
          L"WHILE @i < 3 BEGIN BEGIN TRY SET @i = @i + 1 IF @i = 2 BREAK END TRY BEGIN CATCH SELECT 'zle' END CATCH END\n"
          L"SELECT @i\nSELECT 1/0"},
         {"2"},
         8134},
        {"@@ERROR without TRY", {L"INSERT INTO sl_CechaKh VALUES (1, 'dup')\nSELECT @@ERROR\nSELECT @@ERROR"}, {"2627", "0"}, 2627},
        {"XACT_ABORT: caught, the transaction cannot commit",
         {L"SET XACT_ABORT ON\nBEGIN TRAN\nINSERT sl_CechaKh VALUES (11, 'x')\n"
          L"BEGIN TRY INSERT sl_CechaKh VALUES (11, 'y') END TRY BEGIN CATCH SELECT XACT_STATE() END CATCH\n"
          L"BEGIN TRY INSERT sl_CechaKh VALUES (12, 'z') END TRY BEGIN CATCH SELECT ERROR_NUMBER() END CATCH\n"
          L"IF XACT_STATE() = -1 ROLLBACK\nSET XACT_ABORT OFF\nSELECT COUNT(*), XACT_STATE() FROM sl_CechaKh WHERE ckh_Id > 10"},
         {"-1", "3930", "0|0"}},
        {"XACT_ABORT: uncaught, the batch and the transaction end",
         {L"SET XACT_ABORT ON BEGIN TRAN INSERT sl_CechaKh VALUES (13, 'x') INSERT sl_CechaKh VALUES (13, 'y') "
          L"SELECT 'not here'",
          L"SET XACT_ABORT OFF SELECT COUNT(*), @@TRANCOUNT FROM sl_CechaKh WHERE ckh_Id = 13"},
         {"0|0"}},
        {"XACT_ABORT: an uncommittable transaction left at the end of the batch",
         {L"SET XACT_ABORT ON BEGIN TRAN BEGIN TRY SELECT 1/0 END TRY BEGIN CATCH END CATCH"}, {}, 3998},
    };
    for (const Case& c : cases)
        Check(c);
    EXPECT_EQ(session->TransactionCount(), 0);
}

TEST_F(BatchFlowTest, Cursors)
{
    const Case cases[] = {
        {"the WHILE @@FETCH_STATUS = 0 loop",
         {L"DECLARE @id int, @n varchar(50), @s varchar(200)\nSET @s = ''\n"
          L"DECLARE c CURSOR LOCAL FAST_FORWARD FOR SELECT ckh_Id, ckh_Nazwa FROM sl_CechaKh ORDER BY ckh_Id\n"
          L"OPEN c\nFETCH NEXT FROM c INTO @id, @n\n"
          L"WHILE @@FETCH_STATUS = 0\nBEGIN\n"
          L"  SET @s = @s + CAST(@id AS varchar(10)) + ':' + @n + ';'\n"
          L"  FETCH NEXT FROM c INTO @id, @n\nEND\n"
          L"CLOSE c\nDEALLOCATE c\nSELECT @s, @@FETCH_STATUS"},
         {"1:alfa;2:beta;3:gamma;|-1"}},
        {"variables are read at OPEN; rows stay as OPEN saw them",
         {L"DECLARE @od int, @id int SET @od = 1\n"
          L"DECLARE c CURSOR LOCAL STATIC FOR SELECT ckh_Id FROM sl_CechaKh WHERE ckh_Id >= @od ORDER BY ckh_Id\n"
          L"SET @od = 2\nOPEN c\nDELETE FROM sl_CechaKh WHERE ckh_Id = 3\n"
          L"FETCH LAST FROM c INTO @id SELECT @id, @@FETCH_STATUS\n"
          L"FETCH PRIOR FROM c INTO @id SELECT @id, @@FETCH_STATUS\n"
          L"FETCH PRIOR FROM c INTO @id SELECT @id, @@FETCH_STATUS\n"
          L"FETCH ABSOLUTE 1 FROM c INTO @id SELECT @id, @@FETCH_STATUS\n"
          L"FETCH RELATIVE 5 FROM c INTO @id SELECT @id, @@FETCH_STATUS\n"
          L"CLOSE c DEALLOCATE c"},
         {"3|0", "2|0", "2|-1", "2|0", "2|-1"}},
        {"a GLOBAL cursor lives with the session",
         {L"DECLARE g CURSOR GLOBAL FOR SELECT ckh_Nazwa FROM sl_CechaKh WHERE ckh_Id = 2 OPEN g",
          L"DECLARE @x varchar(50) FETCH NEXT FROM g INTO @x SELECT @x CLOSE g DEALLOCATE g"},
         {"beta"}},
        {"a LOCAL cursor ends with its batch",
         {L"DECLARE l CURSOR LOCAL FOR SELECT 1 OPEN l", L"OPEN l"}, {}, 16916},
        {"FETCH from a closed cursor",
         {L"DECLARE @x int DECLARE c CURSOR LOCAL FOR SELECT 1 FETCH NEXT FROM c INTO @x"}, {}, 16917},
        {"the INTO list must match the columns",
         {L"DECLARE @x int DECLARE c CURSOR LOCAL FOR SELECT 1, 2 OPEN c FETCH NEXT FROM c INTO @x"}, {}, 16924},
        {"FETCH without INTO gives the row as a result set",
         {L"DECLARE c CURSOR LOCAL SCROLL FOR SELECT ckh_Id, ckh_Nazwa FROM sl_CechaKh ORDER BY ckh_Id OPEN c "
          L"FETCH LAST FROM c FETCH NEXT FROM c SELECT @@FETCH_STATUS FETCH FIRST FROM c"},
         {"2|beta", "-1", "1|alfa"}}, // 3 was deleted above
        {"a LOCAL cursor of EXEC (text) ends with it",
         {L"EXEC ('DECLARE n CURSOR LOCAL FOR SELECT 1 OPEN n') OPEN n"}, {}, 16916},
        {"RELATIVE far past the end leaves the cursor after the last row",
         {L"DECLARE @id int DECLARE c CURSOR LOCAL SCROLL FOR SELECT ckh_Id FROM sl_CechaKh ORDER BY ckh_Id OPEN c "
          L"FETCH LAST FROM c INTO @id FETCH RELATIVE 9223372036854775807 FROM c INTO @id SELECT @@FETCH_STATUS "
          L"FETCH PRIOR FROM c INTO @id SELECT @id, @@FETCH_STATUS"},
         {"-1", "2|0"}},
        {"DEALLOCATE frees the name",
         {L"DECLARE c CURSOR LOCAL FOR SELECT 1 DEALLOCATE c DECLARE c CURSOR LOCAL FOR SELECT 2 "
          L"DECLARE @x int OPEN c FETCH NEXT FROM c INTO @x SELECT @x"},
         {"2"}},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST_F(BatchFlowTest, DateSettings)
{
    const Case cases[] = {
        {"DATEFORMAT dmy, then mdy: the same text reads its date again",
         {L"SET DATEFORMAT dmy",
          L"SELECT CAST('02/01/2024' AS datetime)"},
         {"2024-01-02 00:00:00"}},
        {"... mdy",
         {L"SET DATEFORMAT mdy", L"SELECT CAST('02/01/2024' AS datetime)"},
         {"2024-02-01 00:00:00"}},
        {"a variable's text is read by the setting",
         {L"SET DATEFORMAT dmy DECLARE @s varchar(20), @d datetime SET @s = '13/01/2024' SET @d = @s SELECT @d"},
         {"2024-01-13 00:00:00"}},
        {"DATEFIRST 7: Sunday is 1", {L"SELECT DATEPART(weekday, '2024-01-01'), @@DATEFIRST"}, {"2|7"}},
        {"DATEFIRST 1: Monday is 1",
         {L"SET DATEFIRST 1", L"SELECT DATEPART(weekday, '2024-01-01'), DATEPART(dw, '2024-01-07'), @@DATEFIRST"},
         {"1|7|1"}},
        {"orders PostgreSQL cannot read are refused", {L"SET DATEFORMAT ydm"}, {}, 102},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(BatchFlow, Grammar)
{
    struct Form {
        const wchar_t* text;
        StmtKind kind;
    } forms[] = {
        {L"DECLARE c INSENSITIVE SCROLL CURSOR FOR SELECT a FROM t FOR READ ONLY", StmtKind::Cursor},
        {L"DECLARE c CURSOR GLOBAL FORWARD_ONLY STATIC READ_ONLY FOR SELECT a FROM t FOR UPDATE OF a, b", StmtKind::Cursor},
        {L"FETCH ABSOLUTE @n FROM GLOBAL c INTO @a, @b", StmtKind::Cursor},
        {L"FETCH c", StmtKind::Cursor},
        {L"DECLARE @t AS TABLE (a int, b int, CONSTRAINT pk PRIMARY KEY CLUSTERED (a ASC, b))", StmtKind::Declare},
        {L"BEGIN TRY; SELECT 1; END TRY; BEGIN CATCH; END CATCH", StmtKind::TryCatch},
        {L"EXECUTE (N'SELECT ' + @a)", StmtKind::ExecString},
    };
    for (const Form& f : forms) {
        Batch b;
        ParseError e;
        ASSERT_TRUE(ParseBatch(f.text, b, e)) << WideToUtf8(f.text) << ": " << WideToUtf8(e.message);
        ASSERT_EQ(b.statements.size(), 1u) << WideToUtf8(f.text);
        EXPECT_EQ(b.statements[0]->kind, f.kind) << WideToUtf8(f.text);
    }
    Batch b;
    ParseError e;
    ASSERT_TRUE(ParseBatch(L"DECLARE @t TABLE (a int, PRIMARY KEY (a)) FETCH PRIOR FROM c INTO @x", b, e));
    ASSERT_EQ(b.statements[0]->variables[0].constraints.size(), 1u);
    EXPECT_EQ(b.statements[0]->variables[0].constraints[0].kind, TableConstraint::PrimaryKey);
    EXPECT_EQ(b.statements[0]->variables[0].constraints[0].columns, std::vector<std::wstring>{L"a"});
    EXPECT_EQ(b.statements[1]->optionValue, L"PRIOR");
    EXPECT_EQ(b.statements[1]->exprs.size(), 1u);
    const wchar_t* const wrong[] = {
        L"BEGIN TRY SELECT 1 END CATCH",
        L"BEGIN TRY SELECT 1 END TRY",
        L"FETCH NEXT FROM c INTO a",
        L"DECLARE c CURSOR FOR",
        L"DECLARE c CURSOR FOR SELECT 1 FOR READ",
    };
    for (const wchar_t* text : wrong)
        EXPECT_FALSE(ParseBatch(text, b, e)) << WideToUtf8(text);
}

TEST(BatchFlow, MoveCursor)
{
    struct Move {
        CursorOp op;
        int64_t n, from, to;
        bool row;
    } moves[] = {
        {CursorOp::Next, 0, -1, 0, true},     {CursorOp::Next, 0, 2, 3, false},    {CursorOp::Next, 0, 3, 3, false},
        {CursorOp::Prior, 0, 0, -1, false},   {CursorOp::Prior, 0, 3, 2, true},    {CursorOp::First, 0, 2, 0, true},
        {CursorOp::Last, 0, -1, 2, true},     {CursorOp::Absolute, -1, 0, 2, true}, {CursorOp::Absolute, 0, 1, -1, false},
        {CursorOp::Absolute, 9, 0, 3, false}, {CursorOp::Relative, -5, 1, -1, false}, {CursorOp::Relative, 1, 0, 1, true},
    };
    for (const Move& m : moves) {
        int64_t p = m.from;
        EXPECT_EQ(MoveCursor(m.op, m.n, 3, p), m.row) << static_cast<int>(m.op) << " from " << m.from;
        EXPECT_EQ(p, m.to) << static_cast<int>(m.op) << " from " << m.from;
    }
    int64_t p = -1;
    EXPECT_FALSE(MoveCursor(CursorOp::Last, 0, 0, p));
}

TEST(BatchFlow, ParameterList)
{
    std::vector<DynamicParam> params;
    std::wstring declaration, error;
    ASSERT_TRUE(ParseParameterList(L"@Od int, @Wynik money OUTPUT, @Tekst varchar(10) out", params, declaration, error))
        << WideToUtf8(error);
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0].name, L"@od");
    EXPECT_FALSE(params[0].output);
    EXPECT_TRUE(params[1].output);
    EXPECT_TRUE(params[2].output);
    EXPECT_EQ(declaration.find(L"OUTPUT"), std::wstring::npos);
    EXPECT_FALSE(ParseParameterList(L"@a int; DROP TABLE x", params, declaration, error));
}

} // namespace
