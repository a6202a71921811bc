// The stock-disposition batches as the documents send them: the rebuild of a
// corrected position's dispositions while its document is edited (IF NOT
// EXISTS ... BEGIN DELETE ... INSERT ... SELECT over a UNION ... END), and the
// release of a disposition (SELECT @v = ..., IF ... RETURN, IF/ELSE with
// nested IF). Each case starts from its own rows and compares the tables
// afterwards; md_spid must be the connection's @@SPID.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/tsql/Session.h"
#include "support/SessionFixture.h"

using namespace tqx::tsql;
using namespace tqx::tsql::tests;

namespace {

class DispositionBatchTest : public SessionFixture {
protected:
    static void SetUpTestSuite()
    {
        CreateDatabase("tsql_disposition", R"SQL(
            CREATE TABLE "dok_MagRuch" ("mr_Id" integer PRIMARY KEY, "mr_DoId" integer, "mr_PozId" integer,
                "mr_Ilosc" t_money, "mr_Pozostalo" t_money);
            CREATE TABLE "dok_MagDysp" ("md_Id" integer, "md_PozId" integer, "md_spid" integer, "md_Ilosc" t_money,
                "md_czas" t_datetime, "md_DoId" integer, "md_DoIlosc" t_money);
        )SQL");
    }

    // Replaces both tables' rows with the given plain inserts.
    void Fixture(const char* rows)
    {
        Admin(conn, (std::string("DELETE FROM \"dok_MagRuch\"; DELETE FROM \"dok_MagDysp\";") + rows).c_str());
    }

    std::vector<std::string> Rows(const std::wstring& text) { return Run(text).JoinedRows(); }

    std::vector<std::string> Dispositions()
    {
        return Rows(L"SELECT md_Id, md_PozId, CASE WHEN md_spid = @@SPID THEN 'me' ELSE CAST(md_spid AS varchar(10)) "
                    L"END, md_Ilosc, md_DoId, md_DoIlosc FROM dok_MagDysp ORDER BY md_PozId, md_Id, md_DoId");
    }
};

// Two deliveries (100, 200) issued by three movements of position 10.
const char kMovements[] = R"SQL(
    INSERT INTO "dok_MagRuch" VALUES (100, NULL, 5, 10, 7), (200, NULL, 6, 10, 1),
        (1, 100, 10, 4, 3), (2, 100, 10, 6, 2), (3, 200, 10, 5, 5);
)SQL";

TEST_F(DispositionBatchTest, CorrectedPositionRebuildsItsDispositionsWhileEdited)
{
    const std::wstring batch =
        L"DECLARE @PozId INT  SET @PozId = 10  IF NOT EXISTS(SELECT * FROM dok_MagDysp WHERE md_PozId = @PozId AND "
        L"ISNULL(md_DoId,0)>0 AND md_ilosc>0) BEGIN \tDELETE FROM dok_MagDysp WHERE md_PozId = @PozId \tINSERT INTO "
        L"dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc) \tSELECT mr_DoId, @PozId, "
        L"@@spid, 0, GetDate(), MAX(mr_id), SUM( ilosc ) \tFROM ( \tSELECT mr_DoId AS mr_DoId, SUM(mr_Pozostalo) AS "
        L"ilosc , MAX(mr_id) AS mr_id \tFROM dok_MagRuch WHERE mr_PozId = @PozId \tGROUP BY mr_DoId \tUNION \tSELECT "
        L"r2.mr_Id AS mr_DoId, SUM(r2.mr_Pozostalo)  AS ilosc, 0 AS mr_Id \tFROM dok_MagRuch r1 \tJOIN dok_MagRuch r2 "
        L"ON r1.mr_DoId = r2.mr_Id \tWHERE r1.mr_PozId = @PozId \tGROUP BY r2.mr_Id ) AS d \tGROUP BY mr_DoId END ";
    // Per delivery: its movements' remainders plus the delivery's own remainder once per movement.
    const std::vector<std::string> rebuilt = {"100|10|me|0.0000|2|19.0000", "200|10|me|0.0000|3|6.0000"};
    struct {
        const char* name;
        const char* dispositions;
        std::vector<std::string> expected;
    } cases[] = {
        {"no dispositions", "", rebuilt},
        {"a disposition with a quantity stays",
         R"SQL(INSERT INTO "dok_MagDysp" VALUES (100, 10, 1, 2, now(), 1, 3), (100, 11, 1, 4, now(), 1, 4);)SQL",
         {"100|10|1|2.0000|1|3.0000", "100|11|1|4.0000|1|4.0000"}},
        {"a remembered movement without a quantity is rebuilt",
         R"SQL(INSERT INTO "dok_MagDysp" VALUES (100, 10, 1, 0, now(), 1, 3), (300, 10, 1, 5, now(), NULL, NULL),
                   (100, 11, 1, 4, now(), 1, 4);)SQL",
         {rebuilt[0], rebuilt[1], "100|11|1|4.0000|1|4.0000"}},
    };
    for (const auto& c : cases) {
        Fixture((std::string(kMovements) + c.dispositions).c_str());
        Run(batch);
        EXPECT_EQ(Dispositions(), c.expected) << c.name;
        EXPECT_EQ(Rows(L"SELECT SUM(mr_Pozostalo) FROM dok_MagRuch"), std::vector<std::string>{"18.0000"}) << c.name;
    }
}

TEST_F(DispositionBatchTest, ReleasingADisposition)
{
    auto batch = [](int id, int position, const wchar_t* quantity) {
        return L"DECLARE @Id INT DECLARE @PozId INT DECLARE @Ilosc MONEY DECLARE @md_Ilosc MONEY DECLARE @md_DoId INT "
               L"DECLARE @md_DoIlosc MONEY SET @Id = " +
               std::to_wstring(id) + L" SET @PozId = " + std::to_wstring(position) + L" SET @Ilosc = " + quantity +
               L" SELECT @md_Ilosc = md_Ilosc, @md_DoId = md_DoId, @md_DoIlosc = md_DoIlosc FROM dok_MagDysp WHERE "
               L"md_Id = @Id AND md_PozId = @PozId IF @md_Ilosc IS NULL \tRETURN IF @md_Ilosc>@Ilosc BEGIN \tUPDATE "
               L"dok_MagDysp \t\tSET md_ilosc = md_ilosc - @Ilosc, md_czas = getdate() \t\tWHERE md_Id = @Id AND "
               L"md_PozId = @PozId \tIF @md_Ilosc>@md_DoIlosc \t\tUPDATE dok_MagRuch \t\t\tSET mr_pozostalo = "
               L"mr_pozostalo + CASE WHEN @Ilosc <= @md_Ilosc-@md_DoIlosc THEN @Ilosc ELSE @md_Ilosc-@md_DoIlosc END\t"
               L"\t\tWHERE mr_Id = @Id END ELSE BEGIN \tDELETE dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId \t"
               L"INSERT INTO dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc) \t\tSELECT "
               L"mr_DoId, mr_PozId, @@spid, 0, GetDate(), mr_id, mr_Ilosc FROM dok_magruch WHERE mr_DoId=@Id AND "
               L"mr_PozId = @PozId END";
    };
    const char* disposition = R"SQL(INSERT INTO "dok_MagDysp" VALUES (100, 10, 1, 5, now(), NULL, 2);)SQL";
    struct {
        const char* name;
        int position;
        const wchar_t* quantity;
        std::vector<std::string> dispositions;
        const char* deliveryRemainder;
    } cases[] = {
        {"no disposition: nothing changes", 11, L"2", {"100|10|1|5.0000|<NULL>|2.0000"}, "7.0000"},
        {"part of it, within what is free", 10, L"2", {"100|10|1|3.0000|<NULL>|2.0000"}, "9.0000"},
        {"part of it, more than is free", 10, L"4", {"100|10|1|1.0000|<NULL>|2.0000"}, "10.0000"},
        {"all of it: the movements are remembered", 10, L"5",
         {"100|10|me|0.0000|1|4.0000", "100|10|me|0.0000|2|6.0000"}, "7.0000"},
    };
    for (const auto& c : cases) {
        Fixture((std::string(kMovements) + disposition).c_str());
        Run(batch(100, c.position, c.quantity));
        EXPECT_EQ(Dispositions(), c.dispositions) << c.name;
        EXPECT_EQ(Rows(L"SELECT mr_Pozostalo FROM dok_MagRuch WHERE mr_Id = 100"),
                  std::vector<std::string>{c.deliveryRemainder})
            << c.name;
    }
}

} // namespace
