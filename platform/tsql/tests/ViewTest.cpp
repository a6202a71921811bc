// CREATE VIEW, ALTER VIEW and CREATE OR ALTER VIEW run through a Session on
// the test cluster, as the database manager's upgrade batches send them: the
// view is made (or replaced, also with other columns) on the server, and a
// query against it through the engine gives SQL Server's rows and types.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/tsql/Session.h"
#include "support/SessionFixture.h"

using namespace tqx::tsql;
using namespace tqx::tsql::tests;
using tqx::WideToUtf8;

namespace {

class ViewTest : public SessionFixture {
protected:
    static void SetUpTestSuite()
    {
        CreateDatabase("tsql_view", R"SQL(
            CREATE TABLE "tw__Towar" ("tw_Id" integer PRIMARY KEY, "tw_Symbol" varchar(20) COLLATE tqx_polish_ci_as,
                "tw_Nazwa" varchar(50) COLLATE tqx_polish_ci_as, "tw_IdGrupa" integer);
            CREATE TABLE "sl_GrupaTw" ("grt_Id" integer PRIMARY KEY, "grt_Nazwa" varchar(50) COLLATE tqx_polish_ci_as);
            CREATE TABLE "tw_Cena" ("tc_IdTowar" integer PRIMARY KEY, "tc_CenaNetto" t_money, "tc_Aktywna" boolean,
                "tc_Data" t_datetime);
            INSERT INTO "sl_GrupaTw" VALUES (1, 'Dżemy'), (2, 'Ćwikły');
            INSERT INTO "tw__Towar" VALUES (1, 'DW', 'Dżem wiśniowy', 1), (2, 'ĆW', 'Ćwikła', 2), (3, 'TR', 'Transport', NULL);
            INSERT INTO "tw_Cena" VALUES (1, 12.5, true, '2024-01-31 10:20:30'), (2, 3.25, false, '2024-02-01');
        )SQL");
    }

    // The rows of a query, each as "v1|v2".
    std::vector<std::string> Rows(const std::wstring& text) { return Run(text).JoinedRows(); }
};

// Each case is a sequence of batches; the query after them gives the rows, and
// its columns have the SQL Server types listed.
TEST_F(ViewTest, ViewsAreMadeAndReplacedThroughTheEngine)
{
    struct Case {
        const char* name;
        std::vector<const wchar_t*> batches;
        const wchar_t* query;
        std::vector<std::string> rows;
        std::vector<std::string> columns;
        std::vector<SqlType> types;
    };
    const Case cases[] = {
        {"a view over a join with aliases",
         {L"CREATE VIEW [dbo].[vwTowaryGrup] AS\nSELECT t.tw_Id, t.tw_Symbol AS Symbol, g.grt_Nazwa AS Grupa, "
          L"c.tc_CenaNetto AS Cena, c.tc_Aktywna, c.tc_Data\nFROM tw__Towar t\nJOIN sl_GrupaTw g ON g.grt_Id = "
          L"t.tw_IdGrupa\nLEFT OUTER JOIN tw_Cena AS c ON c.tc_IdTowar = t.tw_Id\nWHERE t.tw_Symbol <> N'XX' AND g.grt_Nazwa LIKE '%y'"},
         L"SELECT * FROM vwTowaryGrup ORDER BY tw_Id",
         {"1|DW|Dżemy|12.5000|t|2024-01-31 10:20:30", "2|ĆW|Ćwikły|3.2500|f|2024-02-01 00:00:00"},
         {"tw_Id", "Symbol", "Grupa", "Cena", "tc_Aktywna", "tc_Data"},
         {SqlType::Int, SqlType::VarChar, SqlType::VarChar, SqlType::Money, SqlType::Bit, SqlType::DateTime}},
        {"a view with a column list, read with another spelling of its name",
         {L"CREATE VIEW vwCeny (Id, Netto, Brutto) AS SELECT tc_IdTowar, tc_CenaNetto, tc_CenaNetto * 1.23 FROM "
          L"tw_Cena WHERE tc_Aktywna = 1"},
         L"SELECT Id, Netto FROM VWCENY",
         {"1|12.5000"},
         {"Id", "Netto"},
         {SqlType::Int, SqlType::Money}},
        {"ALTER VIEW with the same columns keeps the name's spelling",
         {L"CREATE VIEW vwSymbole AS SELECT tw_Id, tw_Symbol FROM tw__Towar WHERE tw_Id = 1",
          L"ALTER VIEW dbo.VWSYMBOLE AS SELECT tw_Id, tw_Symbol FROM tw__Towar WHERE tw_Id = 2"},
         L"SELECT tw_Symbol FROM vwSymbole",
         {"ĆW"},
         {"tw_Symbol"},
         {SqlType::VarChar}},
        {"ALTER VIEW changing the columns",
         {L"CREATE VIEW vwZmiana AS SELECT tw_Id, tw_Symbol, tw_Nazwa FROM tw__Towar",
          L"ALTER VIEW vwZmiana AS SELECT tw_Nazwa AS Nazwa, tw_Id * 10 AS Numer FROM tw__Towar WHERE tw_IdGrupa IS NULL"},
         L"SELECT * FROM vwZmiana",
         {"Transport|30"},
         {"Nazwa", "Numer"},
         {SqlType::VarChar, SqlType::Int}},
        {"CREATE OR ALTER VIEW makes and then replaces",
         {L"CREATE OR ALTER VIEW vwGrupy AS SELECT grt_Id FROM sl_GrupaTw",
          L"CREATE OR ALTER VIEW vwGrupy AS SELECT grt_Nazwa FROM sl_GrupaTw WHERE grt_Id = 2"},
         L"SELECT * FROM vwGrupy",
         {"Ćwikły"},
         {"grt_Nazwa"},
         {SqlType::VarChar}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const wchar_t* batch : c.batches)
            Run(batch);
        Sink s = Run(c.query);
        ASSERT_EQ(s.sets.size(), 1u);
        EXPECT_EQ(s.JoinedRows(), c.rows);
        EXPECT_EQ(s.sets[0].ColumnNames(), c.columns);
        std::vector<SqlType> types;
        for (const ColumnInfo& col : s.sets[0].columns)
            types.push_back(col.type);
        EXPECT_EQ(types, c.types);
    }
}

// What SQL Server refuses is refused with its number, and a failed ALTER
// leaves the view as it was.
TEST_F(ViewTest, ViewDefinitionsFailAsOnSqlServer)
{
    Run(L"CREATE VIEW vwStala AS SELECT tw_Id FROM tw__Towar WHERE tw_Id = 3");
    Run(L"CREATE VIEW vwNaStalej AS SELECT tw_Id FROM vwStala");
    struct Case {
        const wchar_t* text;
        int32_t error;
    } cases[] = {
        {L"CREATE VIEW VWSTALA AS SELECT 1 AS a", 2714},
        {L"CREATE VIEW tw__Towar AS SELECT 1 AS a", 2714},
        {L"ALTER VIEW vwBrak AS SELECT 1 AS a", 208},
        {L"CREATE VIEW vwZly AS SELECT x_Kolumna FROM tw__Towar", 207},
        {L"CREATE VIEW vwZly AS SELECT * FROM tw_Brak", 208},
        {L"CREATE VIEW vwZly AS SELECT tw_Id FROM tw__Towar SELECT 1", 156},
        {L"CREATE VIEW vwZly AS SELECT tw_Id FROM tw__Towar\nGO\nSELECT 1", 111},
        {L"SELECT 1 AS a\nCREATE VIEW vwZly AS SELECT tw_Id FROM tw__Towar", 111},
        {L"CREATE VIEW vwZly AS CREATE VIEW vwZly2 AS SELECT tw_Id FROM tw__Towar", 156},
        {L"CREATE VIEW vwZly AS SELECT tw_Id, HOST_NAME() AS h FROM tw__Towar", 156},
        {L"CREATE VIEW vwZly AS SELECT tw_Id FROM #tmp_Towary", 4508},
        {L"CREATE VIEW vwZly AS SELECT tw_Id, tw_Id + 1 FROM tw__Towar", 4511},
        {L"CREATE VIEW vwZly AS SELECT t.tw_Id, c.tc_IdTowar AS TW_ID FROM tw__Towar t JOIN tw_Cena c ON 1 = 1", 4506},
        {L"CREATE VIEW vwZly (a) AS SELECT tw_Id, tw_Symbol FROM tw__Towar", 8158},
        {L"CREATE VIEW vwZly (a, b) AS SELECT tw_Id FROM tw__Towar", 8159},
        // Another view reads this one: its columns cannot change under it.
        {L"ALTER VIEW vwStala AS SELECT tw_Symbol FROM tw__Towar", 50000},
    };
    Run(L"CREATE TABLE #tmp_Towary (tw_Id int)");
    for (const auto& c : cases) {
        SqlMessage m = Fails(c.text);
        EXPECT_EQ(m.nativeError, c.error) << WideToUtf8(c.text) << ": " << WideToUtf8(m.message);
    }
    EXPECT_EQ(Rows(L"SELECT * FROM vwNaStalej"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(Rows(L"SELECT COUNT(*) FROM sysobjects WHERE name LIKE 'vwZly%'"), (std::vector<std::string>{"0"}));
}

} // namespace
