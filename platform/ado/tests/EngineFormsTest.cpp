// The program's query, batch, trigger and report texts sent through ADO the
// way its code sends them (Connection.Execute, client-side static
// recordsets), on the test cluster: the stock of a goods item, a dictionary
// look-up by name, temporary tables per connection, a trigger created at run
// time and fired by an INSERT ... SELECT, SELECT IDENTITY() INTO, UPDATE ...
// FROM with a LEFT JOIN, and a WITH ROLLUP report read in its order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ado/Ado.h"
#include "support/AdoTestDatabase.h"

namespace {

// Every row of a recordset, each as its values joined by '|' ("NULL" for NULL).
std::vector<std::wstring> Rows(const _RecordsetPtr& rs)
{
    std::vector<std::wstring> rows;
    FieldsPtr fields = rs->GetFields();
    const long n = fields->GetCount();
    while (!rs->GetadoEOF()) {
        std::wstring row;
        for (long i = 0; i < n; ++i) {
            _variant_t v = fields->GetItem(i)->GetValue();
            if (i)
                row += L'|';
            if (v.vt == VT_NULL) {
                row += L"NULL";
            } else {
                v.ChangeType(VT_BSTR);
                row += v.bstrVal ? v.bstrVal : L"";
            }
        }
        rows.push_back(row);
        rs->MoveNext();
    }
    return rows;
}

_RecordsetPtr ClientQuery(const _ConnectionPtr& conn, const wchar_t* text)
{
    _RecordsetPtr rs;
    rs.CreateInstance(__uuidof(Recordset));
    rs->PutCursorLocation(adUseClient);
    rs->Open(text, _variant_t(static_cast<IDispatch*>(conn.GetInterfacePtr())), adOpenStatic, adLockBatchOptimistic,
             adCmdText);
    return rs;
}

long Execute(const _ConnectionPtr& conn, const wchar_t* text)
{
    _variant_t affected;
    conn->Execute(text, &affected, adCmdText | adExecuteNoRecords);
    return affected.vt == VT_EMPTY ? -1 : static_cast<long>(affected);
}

TEST(EngineFormsThroughAdo, TemporaryTablesBelongToTheirConnection)
{
    const wchar_t* setUp = L"IF object_id('tempdb..#tmp_CalcIdSum') IS NOT NULL DELETE FROM #tmp_CalcIdSum ELSE BEGIN "
                           L"CREATE TABLE #tmp_CalcIdSum ([tmdok_Id] [int] NOT NULL) CREATE INDEX [IX_tmp_CalcIdSum] ON "
                           L"#tmp_CalcIdSum([tmdok_Id]) END";
    _ConnectionPtr a = adotest::Open(), b = adotest::Open();
    Execute(a, setUp);
    Execute(a, L"INSERT INTO #tmp_CalcIdSum (tmdok_Id) VALUES (1) INSERT INTO #tmp_CalcIdSum (tmdok_Id) VALUES (2)");
    Execute(b, setUp);
    Execute(b, L"INSERT INTO #tmp_CalcIdSum (tmdok_Id) VALUES (7)");
    EXPECT_EQ(Rows(ClientQuery(a, L"SELECT COUNT(*) FROM #tmp_CalcIdSum")), std::vector<std::wstring>{L"2"});
    Execute(a, setUp);  // the second run empties the table
    EXPECT_EQ(Rows(ClientQuery(a, L"SELECT COUNT(*) FROM #tmp_CalcIdSum")), std::vector<std::wstring>{L"0"});
    EXPECT_EQ(Rows(ClientQuery(b, L"SELECT tmdok_Id FROM #tmp_CalcIdSum")), std::vector<std::wstring>{L"7"});
}

TEST(EngineFormsThroughAdo, TriggerCreatedAtRunTimeFiresForEveryRow)
{
    _ConnectionPtr conn = adotest::Open();
    Execute(conn, L"CREATE TABLE ado_ModelTw (mdt_Id int NOT NULL PRIMARY KEY, mdt_Nazwa varchar(50) NOT NULL)");
    Execute(conn, L"CREATE TABLE ado_ModelTwSynch (mt_SelvanId int NOT NULL, mt_ArdelId int NULL, "
                  L"mt_LastSynchDate datetime NULL, mt_LastChangeDate datetime NULL, mt_StateId int NOT NULL)");
    Execute(conn, L"IF OBJECT_ID('[dbo].[AdoModelTwSynchInsert]', 'TR') IS NOT NULL "
                  L"DROP TRIGGER [dbo].[AdoModelTwSynchInsert]");
    Execute(conn, L"CREATE TRIGGER [dbo].[AdoModelTwSynchInsert] ON [dbo].[ado_ModelTw] AFTER INSERT AS BEGIN "
                  L"SET NOCOUNT ON; INSERT INTO [ado_ModelTwSynch] SELECT mdt_Id, NULL, NULL, GETDATE(), 1 FROM "
                  L"INSERTED END");
    Execute(conn, L"CREATE TRIGGER [dbo].[AdoModelTwSynchUpdate] ON [dbo].[ado_ModelTw] AFTER UPDATE AS BEGIN "
                  L"SET NOCOUNT ON; UPDATE [ado_ModelTwSynch] SET mt_StateId = 2, mt_LastChangeDate = GETDATE() "
                  L"WHERE mt_SelvanId IN (SELECT mdt_Id FROM INSERTED) END");
    EXPECT_EQ(Execute(conn, L"INSERT INTO ado_ModelTw (mdt_Id, mdt_Nazwa) SELECT 1, 'Koszula' UNION ALL "
                            L"SELECT 2, 'Spodnie' UNION ALL SELECT 3, 'Żakiet'"),
              3);
    EXPECT_EQ(Execute(conn, L"UPDATE ado_ModelTw SET mdt_Nazwa = 'Spodnie długie' WHERE mdt_Id = 2"), 1);
    EXPECT_EQ(Rows(ClientQuery(conn, L"SELECT mt_SelvanId, mt_StateId, CASE WHEN mt_LastChangeDate IS NULL THEN 0 "
                                     L"ELSE 1 END FROM ado_ModelTwSynch ORDER BY mt_SelvanId")),
              (std::vector<std::wstring>{L"1|1|1", L"2|2|1", L"3|1|1"}));
}

TEST(EngineFormsThroughAdo, IdentityIntoAndUpdateFromAndRollup)
{
    _ConnectionPtr conn = adotest::Open();
    Execute(conn, L"CREATE TABLE ado_Wzorzec (wzw_Id int NOT NULL PRIMARY KEY, wzw_Nazwa varchar(50) NOT NULL, "
                  L"wzw_Typ int NOT NULL)");
    Execute(conn, L"INSERT INTO ado_Wzorzec VALUES (1, 'Zamówienie', 7) INSERT INTO ado_Wzorzec VALUES (2, 'Łącznik', 7) "
                  L"INSERT INTO ado_Wzorzec VALUES (3, 'faktura', 7) INSERT INTO ado_Wzorzec VALUES (4, 'Ćwiczenie', 7) "
                  L"INSERT INTO ado_Wzorzec VALUES (5, 'Lato', 8)");

    // SELECT IDENTITY() INTO numbers the rows in the collation order of the ORDER BY.
    Execute(conn, L"SELECT IDENTITY(int,1,1) AS lp, wzw_Id, wzw_Nazwa INTO #tmp_WzorceDlaTypu FROM ado_Wzorzec "
                  L"WHERE wzw_Typ = 7 ORDER BY wzw_Nazwa");
    _RecordsetPtr numbered = ClientQuery(conn, L"SELECT lp, wzw_Nazwa FROM #tmp_WzorceDlaTypu ORDER BY lp");
    EXPECT_EQ(numbered->GetFields()->GetItem(L"lp")->GetType(), adInteger);
    EXPECT_EQ(Rows(numbered),
              (std::vector<std::wstring>{L"1|Ćwiczenie", L"2|faktura", L"3|Łącznik", L"4|Zamówienie"}));

    // UPDATE ... FROM with a LEFT JOIN from the target keeps the rows without a match.
    Execute(conn, L"CREATE TABLE ado_Splata (nzs_Id int NOT NULL PRIMARY KEY, nzs_IdSplaty int NULL, "
                  L"nzs_IdKategorii int NULL)");
    Execute(conn, L"CREATE TABLE ado_Finanse (nzf_Id int NOT NULL PRIMARY KEY, nzf_IdKategorii int NULL)");
    Execute(conn, L"INSERT INTO ado_Splata VALUES (1, 10, NULL) INSERT INTO ado_Splata VALUES (2, 99, 5) "
                  L"INSERT INTO ado_Finanse VALUES (10, 3)");
    EXPECT_EQ(Execute(conn, L"UPDATE ado_Splata SET nzs_IdKategorii = nzf_IdKategorii FROM ado_Splata "
                            L"LEFT JOIN ado_Finanse ON nzf_Id = nzs_IdSplaty"),
              2);
    EXPECT_EQ(Rows(ClientQuery(conn, L"SELECT nzs_Id, nzs_IdKategorii FROM ado_Splata ORDER BY nzs_Id")),
              (std::vector<std::wstring>{L"1|3", L"2|NULL"}));

    // WITH ROLLUP without ORDER BY: each group's rows, then its total, the grand total last.
    EXPECT_EQ(Rows(ClientQuery(conn, L"SELECT wzw_Typ = CASE WHEN GROUPING(wzw_Typ) = 1 THEN 'Razem' ELSE "
                                     L"CAST(wzw_Typ AS varchar(10)) END, wzw_Nazwa = CASE WHEN GROUPING(wzw_Nazwa) = 1 "
                                     L"THEN '(suma)' ELSE wzw_Nazwa END, COUNT(*) AS n FROM ado_Wzorzec "
                                     L"GROUP BY wzw_Typ, wzw_Nazwa WITH ROLLUP")),
              (std::vector<std::wstring>{L"7|Ćwiczenie|1", L"7|faktura|1", L"7|Łącznik|1", L"7|Zamówienie|1",
                                         L"7|(suma)|4", L"8|Lato|1", L"8|(suma)|1", L"Razem|(suma)|5"}));
}

TEST(EngineFormsThroughAdo, StockOfAGoodsItemAndADictionaryLookup)
{
    _ConnectionPtr conn = adotest::Open();
    Execute(conn, L"CREATE TABLE tw_Stan (st_TowId int NOT NULL, st_MagId int NOT NULL, st_Stan money NOT NULL, "
                  L"st_StanRez money NOT NULL)");
    Execute(conn, L"CREATE TABLE dok_MagRuch (mr_Id int NOT NULL PRIMARY KEY, mr_TowId int NOT NULL, "
                  L"mr_MagId int NOT NULL)");
    Execute(conn, L"CREATE TABLE dok_MagDysp (md_Id int NOT NULL, md_PozId int NOT NULL, md_Ilosc money NOT NULL)");
    Execute(conn, L"INSERT INTO tw_Stan VALUES (5, 1, 12.5, 2) INSERT INTO tw_Stan VALUES (6, 1, 3, 0) "
                  L"INSERT INTO dok_MagRuch VALUES (1, 5, 1) INSERT INTO dok_MagRuch VALUES (2, 5, 2) "
                  L"INSERT INTO dok_MagDysp VALUES (1, 10, 1.25) INSERT INTO dok_MagDysp VALUES (1, 11, 0.5) "
                  L"INSERT INTO dok_MagDysp VALUES (2, 12, 9)");
    // The stock, the reservation and what dispositions hold of it in this warehouse (0 when none).
    auto stock = [&](int goods) {
        std::wstring text = L"SELECT st_Stan, st_StanRez, \tISNULL((SELECT SUM(md_Ilosc) FROM dok_MagDysp JOIN "
                            L"dok_MagRuch ON md_Id = mr_Id \t\tWHERE mr_TowId = st_TowId AND mr_MagId = st_MagId),0) "
                            L"st_StanDysp FROM tw_stan WHERE st_TowId = " +
                            std::to_wstring(goods) + L" AND st_MagId = 1";
        return ClientQuery(conn, text.c_str());
    };
    _RecordsetPtr five = stock(5);
    EXPECT_EQ(five->GetFields()->GetItem(L"st_StanDysp")->GetType(), adCurrency);
    EXPECT_EQ(Rows(five), std::vector<std::wstring>{L"12,5|2|1,75"});
    EXPECT_EQ(Rows(stock(6)), std::vector<std::wstring>{L"3|0|0"});

    // A dictionary entry found by its name as the database collation compares it.
    Execute(conn, L"CREATE TABLE sl_CechaKh (ckh_Id int NOT NULL PRIMARY KEY, ckh_Nazwa varchar(20) NOT NULL)");
    Execute(conn, L"INSERT INTO sl_CechaKh VALUES (1, 'Hurtownia łódzka')");
    for (const wchar_t* name : {L"Hurtownia łódzka", L"HURTOWNIA ŁÓDZKA", L"hurtownia łódzka "})
        EXPECT_EQ(Rows(ClientQuery(conn, (std::wstring(L"SELECT ckh_Id FROM sl_CechaKh WHERE ckh_Nazwa='") + name +
                                          L"'").c_str())),
                  std::vector<std::wstring>{L"1"});
    EXPECT_TRUE(Rows(ClientQuery(conn, L"SELECT ckh_Id FROM sl_CechaKh WHERE ckh_Nazwa='Hurtownia lodzka'")).empty());
}

} // namespace
