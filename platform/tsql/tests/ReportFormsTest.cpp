// Reports and the rarer statement forms run through a Session on the test
// cluster: GROUP BY ... WITH ROLLUP in SQL Server's row order, SELECT ...
// INTO with IDENTITY(), UPDATE/DELETE over joins that name the target again,
// TOP on UPDATE/DELETE, TOP ... PERCENT and TOP of a variable.

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/pgserver/TestDatabase.h"
#include "platform/tsql/Session.h"
#include "platform/tsql/Types.h"
#include "support/SessionFixture.h"

using namespace tqx::tsql;
using namespace tqx::tsql::tests;
using tqx::WideToUtf8;

namespace {

class ReportFormsTest : public SessionFixture {
protected:
    static void SetUpTestSuite()
    {
        CreateDatabase("tsql_reports", R"SQL(
            CREATE TABLE "adr__Ewid" ("adr_Id" integer PRIMARY KEY, "adr_Nazwa" varchar(50) COLLATE tqx_polish_ci_as,
                "adr_Symbol" varchar(20) COLLATE tqx_polish_ci_as, "adr_TypAdresu" integer);
            CREATE TABLE "adr_Historia" ("adrh_Id" integer PRIMARY KEY, "adrh_IdAdresu" integer);
            CREATE TABLE "kh__Kontrahent" ("kh_Id" integer PRIMARY KEY);
            CREATE TABLE "sl_GrupaTw" ("grt_Id" integer PRIMARY KEY, "grt_Nazwa" varchar(50) COLLATE tqx_polish_ci_as);
            CREATE TABLE "tw__Towar" ("tw_Id" integer PRIMARY KEY, "tw_IdGrupa" integer,
                "tw_Nazwa" varchar(50) COLLATE tqx_polish_ci_as, "tw_Symbol" varchar(20) COLLATE tqx_polish_ci_as,
                "tw_JednMiary" varchar(10) COLLATE tqx_polish_ci_as);
            CREATE TABLE "dok__Dokument" ("dok_Id" integer PRIMARY KEY, "dok_Status" integer, "dok_OdbiorcaId" integer,
                "dok_OdbiorcaAdreshId" integer);
            CREATE TABLE "dok_Pozycja" ("ob_Id" integer PRIMARY KEY, "ob_DokHanId" integer, "ob_TowId" integer,
                "ob_TowRodzaj" integer, "ob_IloscMag" numeric(19,4), "ob_WartBrutto" t_money, "ob_WartNetto" t_money,
                "ob_WartMag" t_money);
            INSERT INTO "adr__Ewid" VALUES (1, 'Mazur', 'MAZ', 1), (2, 'Łuczniczka', 'ŁUCZ', 1);
            INSERT INTO "adr_Historia" VALUES (11, 1), (12, 2);
            INSERT INTO "kh__Kontrahent" VALUES (1), (2);
            INSERT INTO "sl_GrupaTw" VALUES (1, 'Dżemy'), (2, 'Ćwikły');
            INSERT INTO "tw__Towar" VALUES (1, 1, 'Dżem wiśniowy', 'DW', 'szt'), (2, 1, 'Dżem śliwkowy', 'DS', 'szt'),
                (3, 2, 'Ćwikła', 'ĆW', 'kg'), (4, NULL, 'Transport', 'TR', 'usł');
            INSERT INTO "dok__Dokument" VALUES (1, 1, 2, 12), (2, 1, 1, 11), (3, 2, 1, 11);
            INSERT INTO "dok_Pozycja" VALUES
                (1, 1, 1, 1, 2, 24.60, 20, 15), (2, 1, 3, 1, 1, 12.30, 10, 7),
                (3, 2, 2, 1, 3, 36.90, 30, 21), (4, 2, 1, 1, 1, 12.30, 10, 7.5), (5, 2, 4, 2, 1, 123, 100, 50),
                (6, 3, 1, 1, 9, 99, 99, 99);
            CREATE VIEW "vwZstPrzWgKhnt" AS SELECT "dok_Id", "dok_Status", "dok_OdbiorcaId", "dok_OdbiorcaAdreshId",
                "ob_Id", "ob_TowId", "ob_TowRodzaj", "ob_IloscMag", "ob_WartBrutto", "ob_WartNetto", "ob_WartMag"
                FROM "dok__Dokument" JOIN "dok_Pozycja" ON "ob_DokHanId" = "dok_Id";

            CREATE TABLE "wy_Wzorzec" ("wzw_Id" integer PRIMARY KEY, "wzw_Typ" integer,
                "wzw_Nazwa" varchar(100) COLLATE tqx_polish_ci_as, "wzw_IloscKopii" integer,
                "wzw_Zablokowany" boolean, "wzw_Widoczny" boolean);
            INSERT INTO "wy_Wzorzec" VALUES (1, 7, 'Zamówienie', 1, false, true), (2, 7, 'Łącznik', 2, false, true),
                (3, 7, 'Faktura', 1, false, true), (4, 7, 'ala', 3, false, true), (5, 7, 'Ćwiczenie', 1, false, true),
                (6, 7, 'Blokowany', 1, true, true), (7, 8, 'Inny typ', 1, false, true);

            CREATE TABLE "nz__Finanse" ("nzf_Id" integer PRIMARY KEY, "nzf_IdKategorii" integer);
            CREATE TABLE "nz_FinanseSplata" ("nzs_Id" integer PRIMARY KEY, "nzs_IdSplaty" integer,
                "nzs_IdKategorii" integer);
        )SQL");
    }

    Rows Query(const std::wstring& text)
    {
        Sink s = Run(text);
        if (s.sets.size() != 1) {
            ADD_FAILURE() << s.sets.size() << " result sets of " << WideToUtf8(text);
            return {};
        }
        return s.sets[0].rows;
    }

    // nz__Finanse: 10 -> category 5, 11 -> 6; repayments 1, 2, 3 of documents
    // 10, 11 and 99 (missing), all in category 7.
    void FinanceRows()
    {
        Run(L"DELETE FROM nz__Finanse DELETE FROM nz_FinanseSplata "
            L"INSERT INTO nz__Finanse VALUES (10, 5) INSERT INTO nz__Finanse VALUES (11, 6) "
            L"INSERT INTO nz_FinanseSplata VALUES (1, 10, 7) INSERT INTO nz_FinanseSplata VALUES (2, 11, 7) "
            L"INSERT INTO nz_FinanseSplata VALUES (3, 99, 7)");
    }
    Rows Repayments() { return Query(L"SELECT nzs_Id, nzs_IdKategorii FROM nz_FinanseSplata ORDER BY nzs_Id"); }
};

// The receipts-by-contractor report: detail rows of a goods group, then the
// group's subtotal, the contractor's subtotal after its groups, the grand
// total last; contractors and groups in Polish order (Ł before M, Ć before D),
// a real NULL group before the others and before the subtotal.
TEST_F(ReportFormsTest, RollupRowsComeInSqlServersOrder)
{
    const wchar_t* report =
        L"SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '    (Razem przyjęcia)' ELSE ISNULL(adr_Nazwa, "
        L"'(Kontrahent nieokreślony)') END, adr_Symbol = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '    (Razem przyjęcia)' "
        L"ELSE CASE WHEN MAX(adr_Symbol) IS NULL THEN '(Kontrahent nieokreślony)' ELSE MAX(adr_Symbol) END END, "
        L"grt_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(grt_Nazwa) = 1 "
        L"THEN '(Razem kontrahent)' ELSE ISNULL(grt_Nazwa, '(Grupa nieokreślona)') END, tw_Nazwa = CASE WHEN "
        L"GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Symbol) = 1 THEN '(Razem grupa)' "
        L"ELSE CASE WHEN MAX(tw_Nazwa) IS NULL AND GROUPING(tw_Symbol)=0 THEN '(Usługa jednorazowa)' ELSE MAX(tw_Nazwa) "
        L"END END, tw_Symbol = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND "
        L"GROUPING(tw_Symbol) = 1 THEN '(Razem grupa)' WHEN tw_Symbol = '' THEN '(Brak symbolu towaru)' ELSE CASE WHEN "
        L"tw_Symbol IS NULL AND GROUPING(tw_Symbol)=0 THEN '(Usługa jednorazowa)' ELSE tw_Symbol END END, "
        L"SUM(ob_IloscMag) as ob_IloscMag,  tw_JednMiary = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN "
        L"GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Symbol) = 1 THEN '' ELSE MAX(tw_JednMiary) END, SUM(ob_WartBrutto) as "
        L"ob_WartBrutto, SUM(ob_WartNetto) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) "
        L"as ob_WartMag FROM vwZstPrzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = "
        L"grt_Id LEFT JOIN kh__Kontrahent ON dok_OdbiorcaId = kh_Id LEFT JOIN adr_Historia ON dok_OdbiorcaAdreshId = "
        L"adrh_Id  \nLEFT JOIN adr__Ewid ON adrh_IdAdresu = adr_Id WHERE dok_Status <> 2 AND ((adr_TypAdresu = 1) OR "
        L"(dok_OdbiorcaAdreshId IS NULL))  GROUP BY adr_Nazwa, grt_Nazwa, tw_Symbol WITH ROLLUP";
    const std::string total = "    (Razem przyjęcia)";
    Rows expected = {
        {"Łuczniczka", "ŁUCZ", "Ćwikły", "Ćwikła", "ĆW", "1.0000", "kg", "12.3000", "10.0000", "7.0000"},
        {"Łuczniczka", "ŁUCZ", "Ćwikły", "(Razem grupa)", "(Razem grupa)", "1.0000", "", "12.3000", "10.0000", "7.0000"},
        {"Łuczniczka", "ŁUCZ", "Dżemy", "Dżem wiśniowy", "DW", "2.0000", "szt", "24.6000", "20.0000", "15.0000"},
        {"Łuczniczka", "ŁUCZ", "Dżemy", "(Razem grupa)", "(Razem grupa)", "2.0000", "", "24.6000", "20.0000", "15.0000"},
        {"Łuczniczka", "ŁUCZ", "(Razem kontrahent)", "", "", "3.0000", "", "36.9000", "30.0000", "22.0000"},
        {"Mazur", "MAZ", "(Grupa nieokreślona)", "Transport", "TR", "1.0000", "usł", "123.0000", "100.0000", "0.0000"},
        {"Mazur", "MAZ", "(Grupa nieokreślona)", "(Razem grupa)", "(Razem grupa)", "1.0000", "", "123.0000", "100.0000",
         "0.0000"},
        {"Mazur", "MAZ", "Dżemy", "Dżem śliwkowy", "DS", "3.0000", "szt", "36.9000", "30.0000", "21.0000"},
        {"Mazur", "MAZ", "Dżemy", "Dżem wiśniowy", "DW", "1.0000", "szt", "12.3000", "10.0000", "7.5000"},
        {"Mazur", "MAZ", "Dżemy", "(Razem grupa)", "(Razem grupa)", "4.0000", "", "49.2000", "40.0000", "28.5000"},
        {"Mazur", "MAZ", "(Razem kontrahent)", "", "", "5.0000", "", "172.2000", "140.0000", "28.5000"},
        {total, total, "", "", "", "8.0000", "", "209.1000", "170.0000", "50.5000"},
    };
    Sink s = Run(report);
    ASSERT_EQ(s.sets.size(), 1u);
    EXPECT_EQ(s.sets[0].rows, expected);
    ASSERT_EQ(s.sets[0].columns.size(), 10u);
    EXPECT_EQ(s.sets[0].columns[0].name, L"adr_Nazwa");
    EXPECT_EQ(s.sets[0].columns[9].type, SqlType::Money);

    // ROLLUP(...) is the same grouping; an ORDER BY of the text wins over the
    // implied one.
    struct {
        const wchar_t* text;
        Rows rows;
    } cases[] = {
        {L"SELECT ISNULL(adr_Nazwa, 'Razem'), COUNT(*) FROM vwZstPrzWgKhnt JOIN adr_Historia ON dok_OdbiorcaAdreshId = "
         L"adrh_Id JOIN adr__Ewid ON adrh_IdAdresu = adr_Id WHERE dok_Status = 1 GROUP BY ROLLUP (adr_Nazwa)",
         {{"Łuczniczka", "2"}, {"Mazur", "3"}, {"Razem", "5"}}},
        {L"SELECT adr_Nazwa, COUNT(*) FROM vwZstPrzWgKhnt JOIN adr_Historia ON dok_OdbiorcaAdreshId = adrh_Id "
         L"JOIN adr__Ewid ON adrh_IdAdresu = adr_Id WHERE dok_Status = 1 GROUP BY adr_Nazwa WITH ROLLUP "
         L"ORDER BY COUNT(*) DESC",
         {{"<NULL>", "5"}, {"Mazur", "3"}, {"Łuczniczka", "2"}}},
        {L"SELECT grt_Nazwa, GROUPING(grt_Nazwa), SUM(ob_IloscMag) FROM dok_Pozycja JOIN tw__Towar ON ob_TowId = tw_Id "
         L"LEFT JOIN sl_GrupaTw ON grt_Id = tw_IdGrupa WHERE ob_DokHanId < 3 GROUP BY grt_Nazwa WITH ROLLUP",
         {{"<NULL>", "0", "1.0000"}, {"Ćwikły", "0", "1.0000"}, {"Dżemy", "0", "6.0000"}, {"<NULL>", "1", "8.0000"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Query(c.text), c.rows) << WideToUtf8(c.text);
}

// SELECT IDENTITY(int, 1, 1) AS lp ... INTO #t ... ORDER BY: lp numbers the
// rows in the order of the ORDER BY (Polish, case-insensitive) and stays an
// identity column of the new table.
TEST_F(ReportFormsTest, SelectIntoWithIdentityNumbersInOrder)
{
    const wchar_t* drop = L"IF object_id('tempdb..#tmp_WzorceDlaTypu') IS NOT NULL  DROP TABLE #tmp_WzorceDlaTypu";
    const wchar_t* fill = L"SELECT IDENTITY(int,1,1) AS lp, wzw_Id, wzw_Nazwa, wzw_IloscKopii INTO #tmp_WzorceDlaTypu "
                          L"FROM wy_Wzorzec WHERE wzw_Typ = 7 AND wzw_Zablokowany = 0 AND wzw_Widoczny = 1 "
                          L"ORDER BY wzw_Nazwa";
    Rows expected = {{"1", "4", "ala", "3"}, {"2", "5", "Ćwiczenie", "1"}, {"3", "3", "Faktura", "1"},
                     {"4", "2", "Łącznik", "2"}, {"5", "1", "Zamówienie", "1"}};
    for (int pass = 0; pass < 2; ++pass) { // the second pass drops the first one's table
        Run(drop);
        Sink filled = Run(fill);
        EXPECT_EQ(filled.counts, std::vector<int64_t>{5});
        Sink s = Run(L"SELECT * FROM #tmp_WzorceDlaTypu ORDER BY lp");
        ASSERT_EQ(s.sets.size(), 1u);
        EXPECT_EQ(s.sets[0].rows, expected);
        EXPECT_EQ(s.sets[0].columns[0].name, L"lp");
        EXPECT_EQ(s.sets[0].columns[0].type, SqlType::Int);
    }
    // The next row takes the next number; SELECT @@IDENTITY-free check through MAX.
    Run(L"INSERT INTO #tmp_WzorceDlaTypu (wzw_Id, wzw_Nazwa, wzw_IloscKopii) VALUES (9, 'Nowy', 1)");
    EXPECT_EQ(Query(L"SELECT lp FROM #tmp_WzorceDlaTypu WHERE wzw_Id = 9"), (Rows{{"6"}}));

    // Other seeds and steps, descending order, and a plain SELECT INTO an ordinary table.
    struct {
        const wchar_t* text;
        const wchar_t* read;
        Rows rows;
    } cases[] = {
        {L"SELECT IDENTITY(int, 10, 5) AS nr, wzw_Nazwa INTO #tmp_Kroki FROM wy_Wzorzec WHERE wzw_Id < 4 "
         L"ORDER BY wzw_Nazwa DESC",
         L"SELECT nr, wzw_Nazwa FROM #tmp_Kroki ORDER BY nr",
         {{"10", "Zamówienie"}, {"15", "Łącznik"}, {"20", "Faktura"}}},
        {L"SELECT wzw_Id AS id, wzw_Nazwa AS nazwa INTO wy_WzorzecKopia FROM wy_Wzorzec WHERE wzw_Typ = 8",
         L"SELECT id, nazwa FROM wy_WzorzecKopia",
         {{"7", "Inny typ"}}},
    };
    for (const auto& c : cases) {
        Run(c.text);
        EXPECT_EQ(Query(c.read), c.rows) << WideToUtf8(c.text);
    }
    Run(L"DROP TABLE wy_WzorzecKopia");

    // IDENTITY() only numbers the rows of a new table, and only with a whole-number type.
    struct {
        const wchar_t* text;
        int32_t error;
    } faults[] = {
        {L"SELECT IDENTITY(int, 1, 1) AS lp, wzw_Id FROM wy_Wzorzec", 177},
        {L"SELECT IDENTITY(varchar(10), 1, 1) AS lp, wzw_Id INTO #tmp_Zle FROM wy_Wzorzec", 2749},
        {L"SELECT IDENTITY(numeric(10, 2), 1, 1) AS lp, wzw_Id INTO #tmp_Zle FROM wy_Wzorzec", 2749},
    };
    for (const auto& f : faults) {
        Sink sink;
        std::vector<SqlMessage> errors;
        std::vector<Param> params;
        EXPECT_FALSE(session->Execute(f.text, params, sink, errors)) << WideToUtf8(f.text);
        ASSERT_FALSE(errors.empty()) << WideToUtf8(f.text);
        EXPECT_EQ(errors[0].nativeError, f.error) << WideToUtf8(f.text);
    }
}

// UPDATE/DELETE ... FROM where the FROM names the target again: the target is
// that row of the FROM, never a cross join; a LEFT JOIN keeps the target rows
// without a match.
TEST_F(ReportFormsTest, UpdateAndDeleteThroughJoins)
{
    struct {
        const wchar_t* text;
        int64_t count;
        Rows after;
    } cases[] = {
        {L"UPDATE nz_FinanseSplata SET nzs_IdKategorii = nzf_IdKategorii FROM nz_FinanseSplata LEFT JOIN nz__Finanse "
         L"ON nzf_Id = nzs_IdSplaty",
         3, {{"1", "5"}, {"2", "6"}, {"3", "<NULL>"}}},
        {L"UPDATE s SET nzs_IdKategorii = f.nzf_IdKategorii FROM nz_FinanseSplata s JOIN nz__Finanse f "
         L"ON f.nzf_Id = s.nzs_IdSplaty WHERE f.nzf_Id = 11",
         1, {{"1", "7"}, {"2", "6"}, {"3", "7"}}},
        {L"UPDATE nz_FinanseSplata SET nzs_IdKategorii = nzf_IdKategorii FROM nz__Finanse WHERE nzf_Id = nzs_IdSplaty",
         2, {{"1", "5"}, {"2", "6"}, {"3", "7"}}},
        {L"UPDATE a SET a.nzs_IdKategorii = b.nzs_Id FROM nz_FinanseSplata AS a JOIN nz_FinanseSplata AS b "
         L"ON b.nzs_Id = a.nzs_Id + 1",
         2, {{"1", "2"}, {"2", "3"}, {"3", "7"}}},
        {L"UPDATE nz_FinanseSplata SET nzs_IdKategorii += 1 FROM nz_FinanseSplata JOIN nz__Finanse ON nzf_Id = "
         L"nzs_IdSplaty",
         2, {{"1", "8"}, {"2", "8"}, {"3", "7"}}},
        {L"DELETE nz_FinanseSplata FROM nz_FinanseSplata LEFT JOIN nz__Finanse ON nzf_Id = nzs_IdSplaty "
         L"WHERE nzf_Id IS NULL",
         1, {{"1", "7"}, {"2", "7"}}},
        {L"DELETE FROM nz_FinanseSplata FROM nz_FinanseSplata JOIN nz__Finanse ON nzf_Id = nzs_IdSplaty "
         L"WHERE nzf_IdKategorii = 5",
         1, {{"2", "7"}, {"3", "7"}}},
        {L"DELETE s FROM nz_FinanseSplata s INNER JOIN nz__Finanse f ON f.nzf_Id = s.nzs_IdSplaty", 2, {{"3", "7"}}},
        {L"DELETE nz_FinanseSplata FROM nz__Finanse WHERE nzf_Id = nzs_IdSplaty AND nzf_IdKategorii = 6", 1,
         {{"1", "7"}, {"3", "7"}}},
    };
    for (const auto& c : cases) {
        FinanceRows();
        Sink s = Run(c.text);
        EXPECT_EQ(s.counts, std::vector<int64_t>{c.count}) << WideToUtf8(c.text);
        EXPECT_EQ(Repayments(), c.after) << WideToUtf8(c.text);
    }

    // The target's table twice in the FROM, both aliased: SQL Server cannot
    // tell which is the target; never every row of a cross join.
    FinanceRows();
    Sink sink;
    std::vector<SqlMessage> errors;
    std::vector<Param> params;
    EXPECT_FALSE(session->Execute(L"UPDATE nz_FinanseSplata SET nzs_IdKategorii = 0 FROM nz_FinanseSplata a "
                                  L"JOIN nz_FinanseSplata b ON b.nzs_Id = a.nzs_Id + 1",
                                  params, sink, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].nativeError, 8154);
    EXPECT_EQ(Repayments(), (Rows{{"1", "7"}, {"2", "7"}, {"3", "7"}}));
}

// TOP on UPDATE and DELETE takes that many of the rows the statement would
// touch; TOP n PERCENT rounds up as SQL Server does; TOP of a variable.
TEST_F(ReportFormsTest, TopForms)
{
    struct {
        const wchar_t* text;
        int64_t count;
        Rows after;
    } changes[] = {
        {L"UPDATE TOP (2) nz_FinanseSplata SET nzs_IdKategorii = 1 WHERE nzs_IdKategorii = 7", 2, {}},
        {L"DELETE TOP (1) FROM nz_FinanseSplata WHERE nzs_Id > 1", 1, {}},
        {L"DELETE TOP (5) nz_FinanseSplata", 3, {}},
        {L"UPDATE TOP (1) s SET nzs_IdKategorii = nzf_IdKategorii FROM nz_FinanseSplata s JOIN nz__Finanse "
         L"ON nzf_Id = nzs_IdSplaty",
         1, {}},
        {L"DECLARE @n int SET @n = 2 DELETE TOP (@n) nz_FinanseSplata FROM nz_FinanseSplata JOIN nz__Finanse "
         L"ON nzf_Id = nzs_IdSplaty",
         2, {}},
    };
    for (const auto& c : changes) {
        FinanceRows();
        Sink s = Run(c.text);
        ASSERT_FALSE(s.counts.empty()) << WideToUtf8(c.text);
        EXPECT_EQ(s.counts.back(), c.count) << WideToUtf8(c.text);
    }
    FinanceRows();
    EXPECT_EQ(Query(L"UPDATE TOP (1) nz_FinanseSplata SET nzs_IdKategorii = 1 WHERE nzs_Id >= 2 "
                    L"SELECT COUNT(*) FROM nz_FinanseSplata WHERE nzs_IdKategorii = 1 AND nzs_Id >= 2"),
              (Rows{{"1"}}));

    struct {
        const wchar_t* text;
        Rows rows;
    } reads[] = {
        {L"SELECT TOP 50 PERCENT wzw_Id FROM wy_Wzorzec ORDER BY wzw_Id", {{"1"}, {"2"}, {"3"}, {"4"}}},
        {L"SELECT TOP (10) PERCENT wzw_Id FROM wy_Wzorzec ORDER BY wzw_Id DESC", {{"7"}}},
        {L"SELECT TOP 0 PERCENT wzw_Id FROM wy_Wzorzec", {}},
        {L"SELECT TOP 100 PERCENT wzw_Id FROM wy_Wzorzec WHERE wzw_Typ = 8", {{"7"}}},
        {L"DECLARE @ile int SET @ile = 2 SELECT TOP (@ile) wzw_Id FROM wy_Wzorzec ORDER BY wzw_Id", {{"1"}, {"2"}}},
        {L"SELECT TOP 30 PERCENT WITH TIES wzw_IloscKopii FROM wy_Wzorzec ORDER BY wzw_IloscKopii",
         {{"1"}, {"1"}, {"1"}, {"1"}, {"1"}}},
    };
    for (const auto& c : reads)
        EXPECT_EQ(Query(c.text), c.rows) << WideToUtf8(c.text);
}

} // namespace
