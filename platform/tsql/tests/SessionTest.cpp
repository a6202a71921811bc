// The system's statements run through a Session on the test cluster: the
// rows, the SQL Server types of the columns and the errors must be those SQL
// Server would give. Each test gets a database of its own with the tables it
// needs, written in plain PostgreSQL DDL over the engine's type domains.

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <map>
#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/pgserver/TestDatabase.h"
#include "platform/tsql/Session.h"
#include "platform/tsql/Types.h"
#include "support/SessionFixture.h"

using namespace tqx::tsql;
using namespace tqx::tsql::tests;
using tqx::Utf8ToWide;
using tqx::WideToUtf8;

namespace {

class SessionTest : public SessionFixture {
protected:
    static void SetUpTestSuite()
    {
        CreateDatabase("tsql_session", R"SQL(
            CREATE TABLE tav_blokada (obid integer NOT NULL, obextra integer NOT NULL, obtype integer NOT NULL,
                workstation varchar(50) COLLATE tqx_polish_ci_as, username varchar(50) COLLATE tqx_polish_ci_as,
                PRIMARY KEY (obid, obextra, obtype));
            CREATE TABLE "tw_Stan" ("st_TowId" integer NOT NULL, "st_MagId" integer NOT NULL, "st_Stan" t_money NOT NULL,
                "st_StanRez" t_money NOT NULL, PRIMARY KEY ("st_TowId", "st_MagId"));
            CREATE TABLE "dok_MagRuch" ("mr_Id" integer PRIMARY KEY, "mr_TowId" integer, "mr_MagId" integer);
            CREATE TABLE "dok_MagDysp" ("md_Id" integer REFERENCES "dok_MagRuch", "md_PozId" integer,
                "md_Ilosc" t_money, md_spid integer, md_czas t_datetime);
            CREATE TABLE "sl_CechaKh" ("ckh_Id" integer PRIMARY KEY, "ckh_Nazwa" varchar(50) COLLATE tqx_polish_ci_as);
            CREATE UNIQUE INDEX ix_cecha_nazwa ON "sl_CechaKh" ("ckh_Nazwa");
            CREATE TABLE typy (t_bit boolean, t_int integer, t_money t_money, t_dt t_datetime, t_txt varchar(20),
                t_num numeric(12,3), t_float double precision, t_tiny t_tinyint);
            INSERT INTO typy VALUES (true, 7, 12.5, '2024-01-31 10:20:30', 'abc', 1.5, 0.25, 200);
            CREATE TABLE "pd_RokObrotowy" ("robr_Id" integer PRIMARY KEY, "robr_Symbol" varchar(20) COLLATE tqx_polish_ci_as,
                "robr_DataOd" t_datetime, "robr_DataDo" t_datetime, "robr_Zamkniety" boolean);
            INSERT INTO "pd_RokObrotowy" VALUES (2, '2024', '2024-01-01', '2024-12-31', false),
                (1, '2023', '2023-01-01', '2023-12-31', true);
            CREATE FUNCTION fn_podwoj(wartosc integer) RETURNS integer LANGUAGE sql AS $$SELECT wartosc * 2$$;
            CREATE FUNCTION fn_cechy(od integer) RETURNS TABLE (id integer, nazwa varchar) LANGUAGE sql
                AS $$SELECT "ckh_Id", "ckh_Nazwa" FROM "sl_CechaKh" WHERE "ckh_Id" >= od ORDER BY 1$$;
            CREATE PROCEDURE sp_licz(IN liczba integer, INOUT wynik integer DEFAULT NULL) LANGUAGE plpgsql
                AS $$BEGIN wynik := liczba + 100; END$$;
            CREATE FUNCTION fn_czekaj(sekundy float) RETURNS integer LANGUAGE sql
                AS $$SELECT 1 FROM pg_sleep(sekundy)$$;
            CREATE FUNCTION fn_blad() RETURNS integer LANGUAGE plpgsql
                AS $$BEGIN RAISE EXCEPTION '<msg>Nie można zapisać</msg>'; END$$;
        )SQL");
    }

    void SetUp() override
    {
        SessionOptions o;
        o.hostName = L"STANOWISKO-1";
        o.applicationName = L"Tavarro Qx";
        Open(o);
        Run(L"DELETE FROM tav_blokada DELETE FROM dok_MagDysp DELETE FROM dok_MagRuch DELETE FROM tw_Stan "
            L"DELETE FROM sl_CechaKh");
    }

    std::string Scalar(const std::wstring& text)
    {
        Sink s = Run(text);
        if (s.sets.empty() || s.sets[0].rows.empty())
            return "<no row>";
        return s.sets[0].rows[0][0];
    }

    static Param Marker(Value v)
    {
        Param p;
        p.value = std::move(v);
        return p;
    }
    static Value Int(int64_t i)
    {
        Value v;
        v.kind = Value::Kind::Int;
        v.i = i;
        return v;
    }
    static Value Text(const std::wstring& t)
    {
        Value v;
        v.kind = Value::Kind::Text;
        v.text = t;
        return v;
    }
};

TEST_F(SessionTest, ObjectLockRows)
{
    // The apostrophe of a workstation name arrives doubled, as SqlOkString writes it.
    const wchar_t* insert = L"INSERT INTO tav_blokada (obid, obextra, obtype, workstation, username) "
                            L"VALUES (15, 0, 3, 'KASA ''2''', 'Łukasz')";
    Sink s = Run(insert);
    ASSERT_EQ(s.counts, std::vector<int64_t>{1});
    EXPECT_TRUE(s.sets.empty());

    SqlMessage dup = Fails(insert);
    EXPECT_EQ(dup.nativeError, 2627);
    EXPECT_EQ(dup.sqlState, L"23000");

    Sink holder = Run(L"SELECT workstation, username FROM tav_blokada WHERE obid=15 AND obextra=0 AND obtype=3");
    ASSERT_EQ(holder.sets.size(), 1u);
    ASSERT_EQ(holder.sets[0].rows.size(), 1u);
    EXPECT_EQ(holder.sets[0].rows[0], (std::vector<std::string>{"KASA '2'", "Łukasz"}));
    EXPECT_EQ(holder.sets[0].columns[0].name, L"workstation");
    EXPECT_EQ(holder.sets[0].columns[0].type, SqlType::VarChar);
    EXPECT_EQ(holder.sets[0].columns[0].size, 50);
    EXPECT_EQ(holder.sets[0].columns[0].baseTable, L"tav_blokada");

    Sink del = Run(L"DELETE FROM tav_blokada WHERE obid = 15 AND obextra = 0 AND obtype = 3");
    EXPECT_EQ(del.counts, std::vector<int64_t>{1});
}

TEST_F(SessionTest, StockOfAGoodsItem)
{
    const wchar_t* query = L"SELECT st_Stan, st_StanRez, \tISNULL((SELECT SUM(md_Ilosc) FROM dok_MagDysp JOIN dok_MagRuch "
                           L"ON md_Id = mr_Id \t\tWHERE mr_TowId = st_TowId AND mr_MagId = st_MagId),0) st_StanDysp "
                           L"FROM tw_stan WHERE st_TowId = 5 AND st_MagId = 1";
    Run(L"INSERT INTO tw_Stan VALUES (5, 1, 10, 2.5) INSERT INTO dok_MagRuch VALUES (1, 5, 1) "
        L"INSERT INTO dok_MagRuch VALUES (2, 5, 1)");

    Sink none = Run(query);
    ASSERT_EQ(none.sets.size(), 1u);
    ASSERT_EQ(none.sets[0].rows.size(), 1u);
    EXPECT_EQ(none.sets[0].rows[0], (std::vector<std::string>{"10.0000", "2.5000", "0.0000"}));
    for (const ColumnInfo& c : none.sets[0].columns)
        EXPECT_EQ(c.type, SqlType::Money) << WideToUtf8(c.name);
    EXPECT_EQ(none.sets[0].columns[2].name, L"st_StanDysp");
    EXPECT_TRUE(none.sets[0].columns[0].key == false);

    Run(L"INSERT INTO dok_MagDysp (md_Id, md_PozId, md_Ilosc, md_spid) VALUES (1, 1, 1.5, @@SPID) "
        L"INSERT INTO dok_MagDysp (md_Id, md_PozId, md_Ilosc, md_spid) VALUES (2, 1, 0.5, @@SPID)");
    Sink two = Run(query);
    ASSERT_EQ(two.sets[0].rows.size(), 1u);
    EXPECT_EQ(two.sets[0].rows[0][2], "2.0000");
    EXPECT_EQ(two.sets[0].columns[2].type, SqlType::Money);

    Sink empty = Run(L"SELECT st_Stan FROM tw_stan WHERE st_TowId = 6");
    ASSERT_EQ(empty.sets.size(), 1u);
    EXPECT_TRUE(empty.sets[0].rows.empty());
}

TEST_F(SessionTest, PeriodListText)
{
    Sink s = Run(L"SELECT robr_Id, robr_Symbol + '  (od ' + LEFT(CONVERT(VARCHAR, robr_DataOd, 120), 10) + ' do ' + "
                 L"LEFT(CONVERT(VARCHAR, robr_DataDo, 120), 10) + ')' + CASE WHEN robr_Zamkniety = 1 THEN ' - zamknięty' "
                 L"ELSE '' END AS Nazwa FROM pd_RokObrotowy ORDER BY robr_DataOd ");
    ASSERT_EQ(s.sets.size(), 1u);
    EXPECT_EQ(s.sets[0].rows, (std::vector<std::vector<std::string>>{
                                  {"1", "2023  (od 2023-01-01 do 2023-12-31) - zamknięty"},
                                  {"2", "2024  (od 2024-01-01 do 2024-12-31)"}}));
    EXPECT_EQ(s.sets[0].columns[1].name, L"Nazwa");
    EXPECT_EQ(s.sets[0].columns[1].type, SqlType::VarChar);
}

// The query forms the system's texts use, each with the rows SQL Server gives.
TEST_F(SessionTest, QueryForms)
{
    Run(L"INSERT INTO dok_MagRuch VALUES (1, 5, 1) INSERT INTO dok_MagRuch VALUES (2, 5, 2) "
        L"INSERT INTO dok_MagRuch VALUES (3, 6, 1) "
        L"INSERT INTO dok_MagDysp (md_Id, md_PozId, md_Ilosc) VALUES (1, 10, 1) "
        L"INSERT INTO dok_MagDysp (md_Id, md_PozId, md_Ilosc) VALUES (1, 11, 2) "
        L"INSERT INTO dok_MagDysp (md_Id, md_PozId, md_Ilosc) VALUES (3, 12, 4)");
    using Rows = std::vector<std::vector<std::string>>;
    struct {
        const wchar_t* text;
        Rows rows;
    } cases[] = {
        {L"SELECT mr_Id FROM dok_MagRuch r WHERE EXISTS (SELECT * FROM dok_MagDysp WHERE md_Id = r.mr_Id) ORDER BY 1",
         {{"1"}, {"3"}}},
        {L"SELECT mr_Id FROM dok_MagRuch WHERE mr_Id = ANY (SELECT md_Id FROM dok_MagDysp) AND mr_Id NOT IN (3)",
         {{"1"}}},
        {L"SELECT TOP 2 mr_Id FROM dok_MagRuch ORDER BY mr_Id DESC", {{"3"}, {"2"}}},
        {L"SELECT (SELECT TOP 1 md_PozId FROM dok_MagDysp WHERE md_Id = mr_Id ORDER BY md_PozId DESC) FROM dok_MagRuch "
         L"WHERE mr_Id = 1",
         {{"11"}}},
        {L"SELECT d.id, d.ile FROM (SELECT md_Id AS id, SUM(md_Ilosc) AS ile FROM dok_MagDysp GROUP BY md_Id) AS d "
         L"WHERE d.ile > 2 ORDER BY d.id",
         {{"1", "3.0000"}, {"3", "4.0000"}}},
        {L"SELECT mr_TowId FROM dok_MagRuch WHERE mr_MagId = 1 UNION SELECT mr_TowId FROM dok_MagRuch ORDER BY mr_TowId",
         {{"5"}, {"6"}}},
        {L"SELECT r.mr_TowId, COUNT(d.md_PozId) FROM dok_MagRuch r LEFT JOIN dok_MagDysp d ON d.md_Id = r.mr_Id "
         L"GROUP BY r.mr_TowId HAVING COUNT(*) >= 1 ORDER BY r.mr_TowId",
         {{"5", "2"}, {"6", "1"}}},
        {L"SELECT CASE WHEN GROUPING(mr_TowId) = 1 THEN 'Razem' ELSE CONVERT(varchar(5), mr_TowId) END, COUNT(*) "
         L"FROM dok_MagRuch GROUP BY mr_TowId WITH ROLLUP ORDER BY GROUPING(mr_TowId), mr_TowId",
         {{"5", "2"}, {"6", "1"}, {"Razem", "3"}}},
        {L"SELECT DISTINCT mr_MagId FROM dok_MagRuch ORDER BY mr_MagId", {{"1"}, {"2"}}},
        {L"SELECT 'm' + CAST(mr_MagId AS varchar(3)) AS Nazwa FROM dok_MagRuch WHERE mr_Id < 3 ORDER BY Nazwa DESC",
         {{"m2"}, {"m1"}}},
        {L"SELECT [mr_Id] FROM [dbo].[dok_MagRuch] WHERE (mr_TowId & 4) = 4 AND mr_MagId = 2", {{"2"}}},
        {L"SELECT Ilosc = SUM(md_Ilosc) FROM dok_MagDysp dbo_alias WITH (NOLOCK)", {{"7.0000"}}},
    };
    for (const auto& c : cases) {
        Sink s = Run(c.text);
        ASSERT_EQ(s.sets.size(), 1u) << WideToUtf8(c.text);
        EXPECT_EQ(s.sets[0].rows, c.rows) << WideToUtf8(c.text);
    }

    // UPDATE ... FROM with a join, DELETE without FROM, INSERT without a column list.
    Sink u = Run(L"UPDATE dok_MagDysp SET md_spid = mr_MagId FROM dok_MagDysp JOIN dok_MagRuch ON mr_Id = md_Id "
                 L"WHERE mr_TowId = 5");
    EXPECT_EQ(u.counts, std::vector<int64_t>{2});
    EXPECT_EQ(Scalar(L"SELECT SUM(md_spid) FROM dok_MagDysp"), "2");
    Sink d = Run(L"DELETE dok_MagDysp WHERE md_PozId = 12");
    EXPECT_EQ(d.counts, std::vector<int64_t>{1});
    Run(L"insert into dok_MagRuch values (4, 7, 1)");
    EXPECT_EQ(Scalar(L"SELECT mr_TowId FROM dok_MagRuch WHERE mr_Id = 4"), "7");
}

TEST_F(SessionTest, PolishCaseInsensitiveLookup)
{
    Run(L"INSERT INTO sl_CechaKh (ckh_Id, ckh_Nazwa) VALUES (1, 'Łódź ')");
    struct {
        const wchar_t* name;
        const char* id;
    } cases[] = {
        {L"łódź", "1"}, {L"ŁÓDŹ", "1"}, {L"Łódź ", "1"}, {L"lodz", "<no row>"}, {L"Lódź", "<no row>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scalar(std::wstring(L"SELECT ckh_Id FROM sl_CechaKh WHERE ckh_Nazwa='") + c.name + L"'"), c.id)
            << WideToUtf8(c.name);
    EXPECT_EQ(Scalar(L"SELECT COUNT(*) FROM sl_CechaKh WHERE ckh_Nazwa LIKE 'łó%'"), "1");
    EXPECT_EQ(Scalar(L"SELECT COUNT(*) FROM sl_CechaKh WHERE ckh_Nazwa LIKE '[ł]ódź%'"), "1");
    EXPECT_EQ(Scalar(L"SELECT COUNT(*) FROM sl_CechaKh WHERE ckh_Nazwa LIKE 'lo%'"), "0");
    // The unique index compares the same way: a name differing in case only is a duplicate.
    EXPECT_EQ(Fails(L"INSERT INTO sl_CechaKh (ckh_Id, ckh_Nazwa) VALUES (2, 'ŁÓDŹ ')").nativeError, 2601);
}

TEST_F(SessionTest, FunctionsGiveSqlServersValues)
{
    struct {
        const wchar_t* expr;
        const char* value;
    } cases[] = {
        {L"LEN('ab  ')", "2"},
        {L"LEN(N'łódź')", "4"},
        {L"CHARINDEX('Ł', 'abł')", "3"},
        {L"CHARINDEX('b', 'abcabc', 3)", "5"},
        {L"CHARINDEX('x', 'abc')", "0"},
        {L"REPLACE('Ala ma ALA', 'ala', 'Ola')", "Ola ma Ola"},
        {L"REPLACE('a.b.c', '.', '\\')", "a\\b\\c"},
        {L"UPPER('łódź żółć')", "ŁÓDŹ ŻÓŁĆ"},
        {L"LOWER('ĄĘ')", "ąę"},
        {L"LEFT('abcdef', 2) + RIGHT('abcdef', 2) + SUBSTRING('abcdef', 2, 3)", "abefbcd"},
        {L"LTRIM('  a ') + '|' + RTRIM(' a  ') + '|'", "a | a|"},
        {L"7 / 2", "3"},
        {L"-7 / 2", "-3"},
        {L"7 % 3", "1"},
        {L"ROUND(2.345, 2)", "2.350"},
        {L"ROUND(2.345, 2, 1)", "2.340"},
        {L"ROUND(1234, -2)", "1200"},
        {L"STR(12.5, 6, 1)", "  12.5"},
        {L"STR(123456, 3)", "***"},
        {L"ABS(-3)", "3"},
        {L"ISNULL(NULL, 5)", "5"},
        {L"NULLIF(3, 3)", "<NULL>"},
        {L"COALESCE(NULL, NULL, 'x')", "x"},
        {L"CASE WHEN 1 = 1 THEN 'tak' ELSE 'nie' END", "tak"},
        {L"CASE 2 WHEN 1 THEN 'a' WHEN 2 THEN 'b' END", "b"},
        {L"CONVERT(varchar(8), CONVERT(datetime, '2024-01-31 10:20:30', 120), 112)", "20240131"},
        {L"CONVERT(varchar(10), CONVERT(datetime, '31.01.2024', 104), 104)", "31.01.2024"},
        {L"CONVERT(varchar(10), CONVERT(datetime, '2024.01.31', 102), 105)", "31-01-2024"},
        {L"CONVERT(varchar(19), CONVERT(datetime, '2024-01-31 10:20:30', 120), 126)", "2024-01-31T10:20:30"},
        {L"CONVERT(varchar(30), CONVERT(datetime, '2024-01-31 10:20:30.5', 121), 126)", "2024-01-31T10:20:30.500"},
        {L"CONVERT(varchar, CONVERT(datetime, '2024-01-31 10:20:30', 120), 120)", "2024-01-31 10:20:30"},
        {L"LEFT(CONVERT(VARCHAR, CONVERT(datetime, '20240105'), 120), 10)", "2024-01-05"},
        {L"CONVERT(varchar(25), CONVERT(money, 1.23456), 2)", "1.2346"},
        {L"CONVERT(varchar(10), CONVERT(money, 1234.5))", "1234.50"},
        {L"CONVERT(int, 2.7)", "2"},
        {L"CAST(-2.7 AS int)", "-2"},
        {L"CAST('12.5' AS money)", "12.5000"},
        {L"CONVERT(varchar(3), 'abcdef')", "abc"},
        {L"CONVERT(bit, 5)", "t"},
        {L"CAST(CONVERT(bit, 1) AS int) + 1", "2"},
        {L"'1' + 2", "3"},
        {L"'a' + CAST(2 AS varchar(5))", "a2"},
        {L"DATEADD(month, 1, CONVERT(datetime, '20240131'))", "2024-02-29 00:00:00"},
        {L"DATEADD(day, -1, CONVERT(datetime, '20240301'))", "2024-02-29 00:00:00"},
        {L"DATEDIFF(month, '20231231', '20240101')", "1"},
        {L"DATEDIFF(year, '20231231', '20240101')", "1"},
        {L"DATEDIFF(day, '20240101 23:59', '20240102 00:01')", "1"},
        {L"DATEDIFF(minute, '20240101 10:00:59', '20240101 10:01:00')", "1"},
        {L"DATEPART(yyyy, '20240131')", "2024"},
        {L"DATEPART(weekday, '20240107')", "1"},
        {L"YEAR('20240131') * 100 + MONTH('20240131')", "202401"},
        {L"DAY(CONVERT(datetime, '20240131'))", "31"},
        {L"CONVERT(datetime, '20240131') + 1", "2024-02-01 00:00:00"},
        {L"@@TRANCOUNT", "0"},
        {L"HOST_NAME()", "STANOWISKO-1"},
        {L"APP_NAME()", "Tavarro Qx"},
        {L"CASE WHEN @@SPID > 0 THEN 1 ELSE 0 END", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scalar(std::wstring(L"SELECT ") + c.expr), c.value) << WideToUtf8(c.expr);
}

TEST_F(SessionTest, ColumnTypesAsSqlServerGivesThem)
{
    Sink s = Run(L"SELECT t_bit, t_int, t_money, t_dt, t_txt, t_num, t_float, t_tiny, t_int * 2 AS x, "
                 L"CONVERT(money, 0) AS m, CAST(1 AS bit) AS b, GETDATE() AS d, COUNT(*) OVER () AS n FROM typy");
    ASSERT_EQ(s.sets.size(), 1u);
    const auto& c = s.sets[0].columns;
    ASSERT_EQ(c.size(), 13u);
    const SqlType expected[] = {SqlType::Bit, SqlType::Int, SqlType::Money, SqlType::DateTime, SqlType::VarChar,
                                SqlType::Numeric, SqlType::Float, SqlType::TinyInt, SqlType::Int, SqlType::Money,
                                SqlType::Bit, SqlType::DateTime, SqlType::Int};
    for (size_t i = 0; i < c.size(); ++i)
        EXPECT_EQ(c[i].type, expected[i]) << WideToUtf8(c[i].name);
    EXPECT_EQ(c[5].precision, 12);
    EXPECT_EQ(c[5].scale, 3);
    EXPECT_EQ(c[4].size, 20);
    EXPECT_EQ(c[0].baseColumn, L"t_bit");
    EXPECT_EQ(s.sets[0].rows[0][0], "t");
    EXPECT_EQ(s.sets[0].rows[0][3], "2024-01-31 10:20:30");

    // SELECT * describes every column from the catalog, keys included.
    Sink star = Run(L"SELECT * FROM tav_blokada WHERE 1 = 0");
    ASSERT_EQ(star.sets[0].columns.size(), 5u);
    EXPECT_TRUE(star.sets[0].columns[0].key);
    EXPECT_FALSE(star.sets[0].columns[0].nullable);
    EXPECT_FALSE(star.sets[0].columns[3].key);
}

TEST_F(SessionTest, ErrorsCarrySqlServerNumbers)
{
    Run(L"INSERT INTO dok_MagRuch (mr_Id, mr_TowId, mr_MagId) VALUES (1, 1, 1)");
    struct {
        const wchar_t* text;
        int32_t number;
        const wchar_t* state;
    } cases[] = {
        {L"SELECT 1 / 0", 8134, L"22012"},
        {L"SELECT CAST('abc' AS int)", 245, L"22018"},
        {L"SELECT CAST('abc' AS money)", 235, L"22018"},
        {L"INSERT INTO dok_MagDysp (md_Id, md_PozId) VALUES (99, 1)", 547, L"23000"},
        {L"DELETE FROM dok_MagRuch", 0, nullptr},
        {L"SELECT fn_blad()", 50000, L"42000"},
        {L"SELECT * FROM nie_ma_takiej", 208, L"42S02"},
        {L"SELECT brak FROM tav_blokada", 207, L"42S22"},
        {L"SELECT FROM", 102, L"42000"},
    };
    Run(L"INSERT INTO dok_MagDysp (md_Id, md_PozId) VALUES (1, 1)");
    for (const auto& c : cases) {
        if (!c.state) {
            EXPECT_EQ(Fails(c.text).nativeError, 547);
            continue;
        }
        SqlMessage m = Fails(c.text);
        EXPECT_EQ(m.nativeError, c.number) << WideToUtf8(c.text) << ": " << WideToUtf8(m.message);
        EXPECT_EQ(m.sqlState, c.state) << WideToUtf8(c.text);
    }
    EXPECT_EQ(Fails(L"SELECT fn_blad()").message, L"<msg>Nie można zapisać</msg>");
    SqlMessage syntax = Fails(L"SELECT 1\nFROM WHERE");
    EXPECT_EQ(syntax.line, 2u);
    EXPECT_EQ(syntax.column, 6u);
    SqlMessage raised = Fails(L"RAISERROR('Nie można %s: %d', 16, 1, 'zapisać', 5)");
    EXPECT_EQ(raised.nativeError, 50000);
    EXPECT_EQ(raised.message, L"Nie można zapisać: 5");
}

TEST_F(SessionTest, TransactionsNestByCount)
{
    PGconn* other = PQconnectdb(db->ConnInfo().c_str());
    // The session goes before its connection (its destructor hands the connection back).
    auto observer = std::make_unique<Session>(other, SessionOptions{});
    auto visible = [&]() {
        Sink s;
        std::vector<SqlMessage> errors;
        std::vector<Param> params;
        observer->Execute(L"SELECT COUNT(*) FROM tav_blokada", params, s, errors);
        return s.sets.empty() ? std::string("?") : s.sets[0].rows[0][0];
    };
    std::vector<SqlMessage> errors;
    ASSERT_TRUE(session->BeginTransaction(errors));
    ASSERT_TRUE(session->BeginTransaction(errors));
    EXPECT_EQ(session->TransactionCount(), 2);
    EXPECT_EQ(Scalar(L"SELECT @@TRANCOUNT"), "2");
    Run(L"INSERT INTO tav_blokada VALUES (1, 0, 1, 'a', 'b')");
    // A failed statement undoes itself only; the transaction goes on.
    EXPECT_EQ(Fails(L"INSERT INTO tav_blokada VALUES (1, 0, 1, 'a', 'b')").nativeError, 2627);
    Run(L"INSERT INTO sl_CechaKh VALUES (1, 'x')");
    EXPECT_EQ(Fails(L"INSERT INTO sl_CechaKh VALUES (2, 'X')").nativeError, 2601);
    Run(L"INSERT INTO tav_blokada VALUES (2, 0, 1, 'a', 'b')");
    ASSERT_TRUE(session->CommitTransaction(errors));
    EXPECT_EQ(session->TransactionCount(), 1);
    EXPECT_EQ(visible(), "0");
    ASSERT_TRUE(session->CommitTransaction(errors));
    EXPECT_EQ(visible(), "2");

    ASSERT_TRUE(session->BeginTransaction(errors));
    ASSERT_TRUE(session->BeginTransaction(errors));
    Run(L"DELETE FROM tav_blokada");
    ASSERT_TRUE(session->RollbackTransaction(errors));
    EXPECT_EQ(session->TransactionCount(), 0);
    EXPECT_EQ(visible(), "2");
    EXPECT_FALSE(session->CommitTransaction(errors));
    EXPECT_EQ(errors.back().nativeError, 3902);

    // Transactions written in the text count the same way.
    Run(L"BEGIN TRANSACTION T1 DELETE FROM tav_blokada WHERE obid = 1; COMMIT TRANSACTION T1");
    EXPECT_EQ(session->TransactionCount(), 0);
    EXPECT_EQ(visible(), "1");
    observer.reset();
    PQfinish(other);
}

// Values of markers fit where they go as SQL Server fits them: a datetime
// keeps 1/300 of a second, a variable its length and range.
TEST_F(SessionTest, MarkerValuesFitTheirTarget)
{
    Run(L"DELETE FROM typy");
    std::vector<Param> late = {Marker(Text(L"2024-01-31 23:59:59.999"))};
    Run(L"INSERT INTO typy (t_dt) VALUES (?)", late);
    EXPECT_EQ(Scalar(L"SELECT t_dt FROM typy"), "2024-02-01 00:00:00");
    std::vector<Param> same = {Marker(Text(L"2024-01-31 23:59:59.999"))};
    EXPECT_EQ(Run(L"SELECT COUNT(*) FROM typy WHERE t_dt = ?", same).sets[0].rows[0][0], "1");
    std::vector<Param> word = {Marker(Text(L"abcdef"))};
    EXPECT_EQ(Run(L"DECLARE @v varchar(3) SET @v = ? SELECT @v", word).sets[0].rows[0][0], "abc");
    std::vector<Param> big = {Marker(Int(300))};
    Sink sink;
    std::vector<SqlMessage> errors;
    EXPECT_FALSE(session->Execute(L"DECLARE @t tinyint SET @t = ? SELECT @t", big, sink, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].nativeError, 220);
    Run(L"DELETE FROM typy INSERT INTO typy VALUES (1, 7, 12.5, '2024-01-31 10:20:30', 'abc', 1.5, 0.25, 200)");
}

TEST_F(SessionTest, MarkersAndOutputMarkers)
{
    Run(L"INSERT INTO tw_Stan VALUES (5, 1, 10, 2) INSERT INTO tw_Stan VALUES (6, 1, 20, 3)");
    std::vector<Param> params = {Param{}, Param{}, Marker(Int(1))};
    params[0].direction = ParamDirection::Output;
    params[1].direction = ParamDirection::Output;
    Sink s = Run(L"SELECT ?=MIN(st_Stan/3), ?=MAX(st_StanRez) FROM tw_Stan WHERE st_MagId = ?", params);
    // Run takes a copy; run again on our own vector to see the outputs.
    std::vector<SqlMessage> errors;
    Sink sink;
    ASSERT_TRUE(session->Execute(L"SELECT ?=MIN(st_Stan/3), ?=MAX(st_StanRez) FROM tw_Stan WHERE st_MagId = ?", params,
                                 sink, errors));
    EXPECT_TRUE(sink.sets.empty());
    ASSERT_EQ(params[0].value.kind, Value::Kind::Currency);
    EXPECT_EQ(params[0].value.i, 33333); // 3.3333
    ASSERT_EQ(params[1].value.kind, Value::Kind::Currency);
    EXPECT_EQ(params[1].value.i, 30000);

    std::vector<Param> none = {Param{}, Marker(Int(999))};
    none[0].direction = ParamDirection::Output;
    none[0].value = Int(7);
    ASSERT_TRUE(session->Execute(L"select ? = 1 where exists( select * from tw_Stan where st_TowId = ?)", none, sink,
                                 errors));
    EXPECT_TRUE(none[0].value.IsNull());

    std::vector<Param> text = {Marker(Text(L"x' OR '1'='1"))};
    Sink t = Run(L"SELECT COUNT(*) FROM tav_blokada WHERE workstation = ?", text);
    EXPECT_EQ(t.sets[0].rows[0][0], "0");

    std::vector<Param> missing;
    EXPECT_FALSE(session->Execute(L"SELECT ? + 1", missing, sink, errors));
    EXPECT_EQ(errors.back().nativeError, 8178);
}

TEST_F(SessionTest, BatchesWithVariables)
{
    Run(L"INSERT INTO dok_MagRuch VALUES (1, 5, 1)");
    const wchar_t* batch = L"DECLARE @PozId INT  SET @PozId = ? DELETE FROM dok_MagDysp WHERE md_PozId = @PozId "
                           L"INSERT INTO dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas) "
                           L"SELECT mr_Id, @PozId, @@spid, 0, GetDate() FROM dok_magruch WHERE mr_TowId = 5";
    std::vector<Param> params = {Marker(Int(44))};
    Run(batch, params);
    Run(batch, params);
    EXPECT_EQ(Scalar(L"SELECT COUNT(*) FROM dok_MagDysp WHERE md_PozId = 44 AND md_spid = @@SPID"), "1");

    Sink s = Run(L"DECLARE @n int, @t varchar(10) SELECT @n = COUNT(*) FROM dok_MagDysp SET @t = 'n=' + "
                 L"CAST(@n AS varchar(5)) IF @n > 0 BEGIN SELECT @t AS t END ELSE SELECT 'pusto' AS t");
    ASSERT_EQ(s.sets.size(), 1u);
    EXPECT_EQ(s.sets[0].rows[0][0], "n=1");
    EXPECT_EQ(s.sets[0].columns[0].name, L"t");

    Sink r = Run(L"DECLARE @x money SET @x = 1.5 IF @x IS NULL RETURN SELECT @x * 2");
    EXPECT_EQ(r.sets[0].rows[0][0], "3.0000");
    Sink ret = Run(L"DECLARE @x money IF @x IS NULL RETURN SELECT 1");
    EXPECT_TRUE(ret.sets.empty());
}

TEST_F(SessionTest, DynamicTextsAndProcedureCalls)
{
    Run(L"INSERT INTO sl_CechaKh VALUES (1, 'a') INSERT INTO sl_CechaKh VALUES (2, 'b') "
        L"INSERT INTO sl_CechaKh VALUES (3, 'c')");
    Sink s = Run(L"execute sp_executesql N'SELECT ckh_Nazwa AS n FROM sl_CechaKh WHERE ckh_Id >= @od ORDER BY ckh_Id DESC', "
                 L"N'@od int', @od = 2");
    ASSERT_EQ(s.sets.size(), 1u);
    EXPECT_EQ(s.sets[0].rows, (std::vector<std::vector<std::string>>{{"c"}, {"b"}}));

    Sink p = Run(L"DECLARE @w int EXEC sp_licz 5, @w OUTPUT SELECT @w AS w");
    ASSERT_EQ(p.sets.size(), 1u);
    EXPECT_EQ(p.sets[0].rows[0][0], "105");
    Sink f = Run(L"DECLARE @r int EXEC @r = fn_podwoj 4 SELECT @r");
    EXPECT_EQ(f.sets[0].rows[0][0], "8");
    EXPECT_EQ(Scalar(L"SELECT dbo.fn_podwoj(ckh_Id) FROM sl_CechaKh WHERE ckh_Nazwa = 'C'"), "6");
    EXPECT_EQ(Fails(L"EXEC sp_nie_ma 1").nativeError, 2812);
}

TEST_F(SessionTest, TemporaryTablesBelongToTheirConnection)
{
    const wchar_t* setup = L"IF object_id('tempdb..#tmp_CalcIdSum') IS NOT NULL DELETE FROM #tmp_CalcIdSum ELSE BEGIN "
                           L"CREATE TABLE #tmp_CalcIdSum ([tmdok_Id] [int] NOT NULL) CREATE INDEX [IX_tmp_CalcIdSum] ON "
                           L"#tmp_CalcIdSum([tmdok_Id]) END";
    Run(setup);
    Run(L"INSERT INTO #tmp_CalcIdSum (tmdok_Id) VALUES (1)");
    EXPECT_EQ(Scalar(L"SELECT COUNT(*) FROM #tmp_CalcIdSum"), "1");
    Run(setup);
    EXPECT_EQ(Scalar(L"SELECT COUNT(*) FROM #tmp_CalcIdSum"), "0");

    PGconn* other = PQconnectdb(db->ConnInfo().c_str());
    {
        Session second(other, {});
        EXPECT_EQ(Fails(second, L"SELECT COUNT(*) FROM #tmp_CalcIdSum").nativeError, 208);
    }
    PQfinish(other);

    // SELECT INTO a temporary table, read in the same batch and in the next one.
    Run(L"INSERT INTO tw_Stan VALUES (5, 1, 10, 2.5)");
    Sink s = Run(L"SELECT st_TowId AS id, st_Stan * 2 AS ile INTO #tmp_Stan FROM tw_Stan SELECT ile FROM #tmp_Stan");
    ASSERT_EQ(s.sets.size(), 1u);
    EXPECT_EQ(s.sets[0].rows[0][0], "20.0000");
    EXPECT_EQ(s.sets[0].columns[0].type, SqlType::Money);
    EXPECT_EQ(Scalar(L"SELECT id FROM #tmp_Stan"), "5");
    Sink again = Run(L"SELECT ile FROM #tmp_Stan");
    EXPECT_EQ(again.sets[0].columns[0].type, SqlType::Money);
    Run(L"DROP TABLE #tmp_Stan");
    EXPECT_EQ(Fails(L"SELECT id FROM #tmp_Stan").nativeError, 208);
}

TEST_F(SessionTest, StoredProceduresByName)
{
    Run(L"INSERT INTO sl_CechaKh VALUES (1, 'a') INSERT INTO sl_CechaKh VALUES (2, 'b')");
    std::vector<SqlMessage> errors;
    Sink sink;
    Param in;
    in.name = L"@liczba";
    in.value = Int(5);
    Param out;
    out.name = L"@wynik";
    out.direction = ParamDirection::Output;
    out.type = SqlType::Int;
    std::vector<Param> params = {in, out};
    ASSERT_TRUE(session->ExecuteProcedure(L"dbo.sp_Licz", params, sink, errors))
        << (errors.empty() ? "" : WideToUtf8(errors[0].message));
    EXPECT_EQ(params[1].value.kind, Value::Kind::Int);
    EXPECT_EQ(params[1].value.i, 105);

    Param rv;
    rv.direction = ParamDirection::ReturnValue;
    Param w;
    w.name = L"@Wartosc";
    w.value = Int(21);
    std::vector<Param> fn = {rv, w};
    ASSERT_TRUE(session->ExecuteProcedure(L"fn_Podwoj", fn, sink, errors));
    EXPECT_EQ(fn[0].value.i, 42);

    Param od;
    od.name = L"@od";
    od.value = Int(2);
    std::vector<Param> set = {od};
    ASSERT_TRUE(session->ExecuteProcedure(L"fn_cechy", set, sink, errors));
    ASSERT_EQ(sink.sets.size(), 1u);
    EXPECT_EQ(sink.sets[0].rows, (std::vector<std::vector<std::string>>{{"2", "b"}}));

    // The ADO layer reads a procedure's parameters from INFORMATION_SCHEMA.
    Sink info = Run(L"SELECT PARAMETER_NAME, DATA_TYPE, PARAMETER_MODE FROM INFORMATION_SCHEMA.PARAMETERS "
                    L"WHERE SPECIFIC_NAME LIKE 'sp_licz%' ORDER BY ORDINAL_POSITION");
    ASSERT_EQ(info.sets.size(), 1u);
    EXPECT_EQ(info.sets[0].rows, (std::vector<std::vector<std::string>>{{"liczba", "integer", "IN"},
                                                                         {"wynik", "integer", "INOUT"}}));
    EXPECT_EQ(info.sets[0].columns[0].type, SqlType::NVarChar);

    std::vector<Param> nothing;
    EXPECT_FALSE(session->ExecuteProcedure(L"sp_NieMa", nothing, sink, errors));
    EXPECT_EQ(errors.back().nativeError, 2812);
}

TEST_F(SessionTest, TablesChangedByAnotherProgram)
{
    PGconn* admin = PQconnectdb(db->ConnInfo().c_str());
    Admin(admin, "SET client_min_messages = warning; DROP TABLE IF EXISTS zmiana; CREATE TABLE zmiana (a integer); INSERT INTO zmiana VALUES (1)");
    EXPECT_EQ(Scalar(L"SELECT a FROM zmiana"), "1");
    Admin(admin, "ALTER TABLE zmiana RENAME a TO b");
    EXPECT_EQ(Fails(L"SELECT a FROM zmiana").nativeError, 207);
    EXPECT_EQ(Scalar(L"SELECT b FROM zmiana"), "1");
    PQfinish(admin);
}

TEST_F(SessionTest, LockTimeoutZeroDoesNotWait)
{
    Run(L"INSERT INTO tav_blokada VALUES (7, 0, 1, 'a', 'b')");
    std::vector<SqlMessage> errors;
    ASSERT_TRUE(session->BeginTransaction(errors));
    Run(L"UPDATE tav_blokada SET username = 'c' WHERE obid = 7");

    PGconn* other = PQconnectdb(db->ConnInfo().c_str());
    {
        Session second(other, {});
        Sink sink;
        std::vector<Param> params;
        ASSERT_TRUE(second.Execute(L"SET LOCK_TIMEOUT 0", params, sink, errors));
        SqlMessage m = Fails(second, L"UPDATE tav_blokada SET username = 'd' WHERE obid = 7");
        EXPECT_EQ(m.nativeError, 1222);
        // Rows nobody holds are written at once.
        ASSERT_TRUE(second.Execute(L"INSERT INTO tav_blokada VALUES (8, 0, 1, 'a', 'b')", params, sink, errors));
        ASSERT_TRUE(session->RollbackTransaction(errors));
    }
    PQfinish(other);
    EXPECT_EQ(Scalar(L"SELECT COUNT(*) FROM tav_blokada WHERE obid = 8"), "1");
}

TEST_F(SessionTest, BitColumnsTakeNumbers)
{
    Run(L"DELETE FROM typy WHERE t_int = 2 INSERT INTO typy (t_bit, t_int) SELECT 1, 2");
    EXPECT_EQ(Scalar(L"SELECT t_bit FROM typy WHERE t_int = 2"), "t");
    Run(L"UPDATE typy SET t_bit = 0 WHERE t_int = 2");
    EXPECT_EQ(Scalar(L"SELECT COUNT(*) FROM typy WHERE t_bit = 0 AND t_int = 2"), "1");
    EXPECT_EQ(Scalar(L"SELECT SUM(CASE WHEN t_bit = 1 THEN 1 ELSE 0 END) FROM typy"), "1");
    Sink print = Run(L"PRINT 'Gotowe' RAISERROR('uwaga', 10, 1)");
    ASSERT_EQ(print.messages.size(), 2u);
    EXPECT_EQ(print.messages[0].message, L"Gotowe");
    EXPECT_EQ(print.messages[1].message, L"uwaga");
    EXPECT_LE(print.messages[1].severity, 10);
    Run(L"DELETE FROM typy WHERE t_int = 2");
}

TEST_F(SessionTest, CatalogCompatibility)
{
    struct {
        const wchar_t* text;
        const char* value;
    } cases[] = {
        {L"SELECT COUNT(*) FROM sysobjects WHERE name = 'TAV_BLOKADA' AND xtype = 'U'", "1"},
        {L"SELECT CASE WHEN OBJECT_ID('dbo.tav_blokada') = (SELECT id FROM sysobjects WHERE name = 'tav_blokada') "
         L"THEN 1 ELSE 0 END",
         "1"},
        {L"SELECT OBJECTPROPERTY(OBJECT_ID('tav_blokada'), 'IsUserTable')", "1"},
        {L"SELECT OBJECTPROPERTY(OBJECT_ID('sp_licz'), 'IsProcedure')", "1"},
        {L"SELECT COUNT(*) FROM sysobjects WHERE name = 'sp_licz' AND xtype = 'P'", "1"},
        {L"SELECT ISNULL(OBJECT_ID('nie_ma'), 0)", "0"},
        {L"SELECT COUNT(*) FROM sysprocesses WHERE spid = @@SPID AND db_name(dbid) = db_name()", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scalar(c.text), c.value) << WideToUtf8(c.text);
}

TEST_F(SessionTest, CommandTimeoutStopsALongStatement)
{
    session->SetCommandTimeout(1);
    SqlMessage m = Fails(L"SELECT dbo.fn_czekaj(3)");
    EXPECT_EQ(m.sqlState, L"HYT00");
    session->SetCommandTimeout(0);
}

} // namespace

namespace {

// The dispositions of a correction position: a batch with variables, derived
// tables with joins and grouping, ISNULL over money, @@spid and GetDate().
TEST(CorrectionBatchTest, DispositionsAfterAllCorrections)
{
    tqx::pg::TestDatabase db("tsql_correction");
    PGconn* c = PQconnectdb(db.ConnInfo().c_str());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK);
    PQclear(PQexec(c, SupportSql()));
    PGresult* r = PQexec(c, R"SQL(
        CREATE TABLE dok_magruch (mr_id integer PRIMARY KEY, mr_doid integer, mr_pozid integer, mr_ilosc t_money);
        CREATE TABLE dok_pozycja (ob_id integer PRIMARY KEY, ob_znak smallint);
        CREATE TABLE dok_magdysp (md_id integer, md_pozid integer, md_spid integer, md_ilosc t_money, md_czas t_datetime,
            md_doid integer, md_doilosc t_money);
        INSERT INTO dok_pozycja VALUES (100, 1), (200, -1), (300, -1);
        INSERT INTO dok_magruch VALUES (1, NULL, 100, 10), (2, NULL, 100, 5), (3, 1, 200, 2), (4, 1, 300, 1);
    )SQL");
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    {
        Session session(c, {});
        const wchar_t* batch =
            L"DECLARE @PozId INT \nSET @PozId = 200 \nDECLARE @DoId INT \nSET @DoId = 100 \n \n"
            L"INSERT INTO dok_magdysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc) \n"
            L"\tSELECT r.mr_Id, @PozId, @@spid, ISNULL(r.mr_Ilosc,0)+ISNULL(k.mr_Ilosc,0)+ISNULL(d.mr_Ilosc,0), GetDate(),  \n"
            L"         k.mr_Id, \n"
            L"         CASE WHEN k.mr_Id IS NULL THEN 0 ELSE ISNULL(r.mr_Ilosc,0)+ISNULL(d.mr_Ilosc,0) END \n"
            L"\tFROM dok_magruch r \n"
            L"\tLEFT JOIN ( SELECT MAX(mr_Id) AS mr_Id, mr_DoId , SUM(ISNULL(mr_Ilosc,0)*ISNULL(ob_Znak,1)) AS mr_Ilosc \n"
            L"                FROM dok_magruch \n"
            L"                LEFT JOIN dok_Pozycja ON ob_Id = mr_PozId \n"
            L"                WHERE mr_pozid = @PozId \n"
            L"                GROUP BY mr_DoId \n"
            L"             ) AS k ON r.mr_id = k.mr_DoId \n"
            L"\tLEFT JOIN ( SELECT MAX(k.mr_Id) AS mr_Id, k.mr_DoId AS mr_DoId, SUM(k.mr_Ilosc*p.ob_Znak) AS mr_Ilosc \n"
            L"                FROM dok_magruch r  \n"
            L"                LEFT JOIN dok_MagRuch k ON r.mr_Id = k.mr_DoId AND k.mr_pozid <> @PozId \n"
            L"                LEFT JOIN dok_Pozycja p ON p.ob_Id = k.mr_PozId  \n"
            L"                WHERE r.mr_pozid = @DoId  \n"
            L"                GROUP BY k.mr_DoId \n"
            L"             ) AS d ON r.mr_id = d.mr_DoId  \n"
            L"\tWHERE r.mr_pozid = @DoId \n";
        Sink sink;
        std::vector<SqlMessage> errors;
        std::vector<Param> params;
        ASSERT_TRUE(session.Execute(batch, params, sink, errors)) << WideToUtf8(errors[0].message);
        ASSERT_TRUE(session.Execute(L"SELECT md_Id, md_Ilosc, md_DoId, md_DoIlosc, CASE WHEN md_spid = @@SPID THEN 1 "
                                    L"ELSE 0 END FROM dok_magdysp ORDER BY md_Id",
                                    params, sink, errors));
        ASSERT_EQ(sink.sets.size(), 1u);
        EXPECT_EQ(sink.sets[0].rows, (std::vector<std::vector<std::string>>{{"1", "7.0000", "3", "9.0000", "1"},
                                                                             {"2", "5.0000", "<NULL>", "0.0000", "1"}}));
        EXPECT_EQ(sink.sets[0].columns[1].type, SqlType::Money);
    }
    PQfinish(c);
}

} // namespace

namespace {

// A database without the engine's support objects gets them on first use.
TEST(SupportTest, InstalledOnFirstUse)
{
    tqx::pg::TestDatabase db("tsql_support");
    PGconn* c = PQconnectdb(db.ConnInfo().c_str());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK);
    {
        Session session(c, {});
        Sink sink;
        std::vector<SqlMessage> errors;
        std::vector<Param> params;
        ASSERT_TRUE(session.Execute(L"SELECT UPPER('łódź') + CAST(CHARINDEX('Ź', 'abź') AS varchar(2)) AS x "
                                    L"WHERE 'A' = 'a'",
                                    params, sink, errors))
            << WideToUtf8(errors.empty() ? L"" : errors[0].message);
        ASSERT_EQ(sink.sets.size(), 1u);
        EXPECT_EQ(sink.sets[0].rows, (std::vector<std::vector<std::string>>{{"ŁÓDŹ3"}}));
        EXPECT_TRUE(errors.empty());
    }
    PQfinish(c);
}

// A database holding the support objects of an older build gets this build's
// set on first use, also where a compatibility view had other columns; two
// sessions starting at once both find a whole set.
TEST(SupportTest, OlderSetIsReplaced)
{
    tqx::pg::TestDatabase db("tsql_support_old");
    PGconn* admin = PQconnectdb(db.ConnInfo().c_str());
    ASSERT_EQ(PQstatus(admin), CONNECTION_OK);
    Admin(admin, SupportSql());
    Admin(admin, "DROP VIEW sysfiles; CREATE VIEW sysfiles AS SELECT 1 AS stary;"
                 "CREATE OR REPLACE FUNCTION tqx_support_version() RETURNS integer LANGUAGE sql AS $$SELECT 1$$;");
    PGconn* c[2] = {PQconnectdb(db.ConnInfo().c_str()), PQconnectdb(db.ConnInfo().c_str())};
    {
        Session first(c[0], {}), second(c[1], {});
        Sink a = tests::Run(first, L"SELECT COUNT(*) FROM sysfiles WHERE name IS NOT NULL");
        Sink b = tests::Run(second, L"SELECT UPPER('ż')");
        EXPECT_EQ(b.LastRows(), (Rows{{"Ż"}}));
    }
    PGresult* r = PQexec(admin, "SELECT tqx_support_version()");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    EXPECT_EQ(std::atoi(PQgetvalue(r, 0, 0)), SupportVersion());
    PQclear(r);
    PQfinish(c[0]);
    PQfinish(c[1]);
    PQfinish(admin);
}

} // namespace
