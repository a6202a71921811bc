// Triggers the system creates with T-SQL texts run as PostgreSQL triggers:
// the online-shop synchronisation triggers record inserts, updates and
// deletes of goods models; a trigger's RAISERROR fails the statement with
// error 50000 and its "<msg>...</msg>" text; triggers are dropped when they
// exist, switched off and on around an update, and altered.

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/pgserver/TestDatabase.h"
#include "platform/tsql/Parser.h"
#include "platform/tsql/Session.h"
#include "platform/tsql/Types.h"
#include "support/SessionFixture.h"

using namespace tqx::tsql;
using namespace tqx::tsql::tests;
using tqx::WideToUtf8;

namespace {

// The texts that re-create the synchronisation triggers of goods models,
// properties of features and their values, in the order they run.
const wchar_t* const kDropShopTriggers[] = {
    L"IF OBJECT_ID('[dbo].[ArdelModelTwSynchInsert]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[ArdelModelTwSynchInsert]",
    L"IF OBJECT_ID('[dbo].[ArdelModelTwSynchUpdate]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[ArdelModelTwSynchUpdate]",
    L"IF OBJECT_ID('[dbo].[ArdelModelTwSynchDelete]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[ArdelModelTwSynchDelete]",
    L"IF OBJECT_ID('[dbo].[ArdelWlasciwoscTwSynchInsert]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[ArdelWlasciwoscTwSynchInsert]",
    L"IF OBJECT_ID('[dbo].[ArdelWlasciwoscTwSynchUpdate]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[ArdelWlasciwoscTwSynchUpdate]",
    L"IF OBJECT_ID('[dbo].[ArdelWlasciwoscTwSynchDelete]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[ArdelWlasciwoscTwSynchDelete]",
    L"IF OBJECT_ID('[dbo].[ArdelWlasciwoscCechaTwSynchInsert]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[ArdelWlasciwoscCechaTwSynchInsert]",
    L"IF OBJECT_ID('[dbo].[ArdelWlasciwoscCechaTwSynchUpdate]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[ArdelWlasciwoscCechaTwSynchUpdate]",
    L"IF OBJECT_ID('[dbo].[ArdelWlasciwoscCechaTwSynchDelete]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[ArdelWlasciwoscCechaTwSynchDelete]",
    L"IF OBJECT_ID('[dbo].[ArdelPowiazanieModelTowarSynchDelete]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[ArdelPowiazanieModelTowarSynchDelete]",
};

const wchar_t* const kCreateShopTriggers[] = {
    L"CREATE TRIGGER [dbo].[ArdelModelTwSynchInsert] ON [dbo].[sl_ModelTw] AFTER INSERT AS BEGIN SET NOCOUNT ON; "
    L"INSERT INTO [qdx_SlModelTwSynch] SELECT mdt_Id, NULL, NULL, GETDATE(), 1 FROM INSERTED END",
    L"CREATE TRIGGER [dbo].[ArdelModelTwSynchUpdate] ON [dbo].[sl_ModelTw] AFTER UPDATE AS BEGIN SET NOCOUNT ON; "
    L"UPDATE [qdx_SlModelTwSynch] SET mt_StateId = 2, mt_LastChangeDate = GETDATE() WHERE mt_SelvanId IN (SELECT "
    L"mdt_Id FROM deleted) END",
    L"CREATE TRIGGER [dbo].[ArdelModelTwSynchDelete] ON [dbo].[sl_ModelTw] AFTER DELETE AS BEGIN SET NOCOUNT ON; "
    L"UPDATE [qdx_SlModelTwSynch] SET mt_StateId = 3, mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT "
    L"mdt_Id FROM deleted) END",
    L"CREATE TRIGGER [dbo].[ArdelWlasciwoscTwSynchInsert] ON [dbo].[sl_WlasciwCechTw] AFTER INSERT AS BEGIN SET "
    L"NOCOUNT ON; INSERT INTO [qdx_SlWlasciwoscTwSynch] SELECT wct_Id, NULL, NULL, GETDATE(), 1 FROM INSERTED END",
    L"CREATE TRIGGER [dbo].[ArdelWlasciwoscTwSynchUpdate] ON [dbo].[sl_WlasciwCechTw] AFTER UPDATE AS BEGIN SET "
    L"NOCOUNT ON; UPDATE [qdx_SlWlasciwoscTwSynch] SET mt_StateId = 2, mt_LastChangeDate = GETDATE() WHERE "
    L"mt_SelvanId IN (SELECT wct_Id FROM deleted) END",
    L"CREATE TRIGGER [dbo].[ArdelWlasciwoscTwSynchDelete] ON [dbo].[sl_WlasciwCechTw] AFTER DELETE AS BEGIN SET "
    L"NOCOUNT ON; UPDATE [qdx_SlWlasciwoscTwSynch] SET mt_StateId = 3, mt_LastChangeDate = GetDate() WHERE "
    L"mt_SelvanId IN (SELECT wct_Id FROM deleted) END",
    L"CREATE TRIGGER [dbo].[ArdelWlasciwoscCechaTwSynchInsert] ON [dbo].[sl_WlasciwoscCecha] AFTER INSERT AS BEGIN "
    L"SET NOCOUNT ON; INSERT INTO [qdx_SlWlasciwoscCechaTwSynch] SELECT wch_Id, NULL, NULL, GETDATE(), 1 FROM "
    L"INSERTED; UPDATE qdx_CechaTwSynch SET mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT cht_Id FROM "
    L"inserted INNER JOIN tw_CechaTw ON tw_CechaTw.cht_IdCecha = inserted.wch_IdCecha) UPDATE qdx_CechaTwSynch SET "
    L"mt_StateId = 2 WHERE mt_SelvanId IN (SELECT cht_Id FROM inserted INNER JOIN tw_CechaTw ON "
    L"tw_CechaTw.cht_IdCecha = inserted.wch_IdCecha) AND mt_StateId = 1 END",
    L"CREATE TRIGGER [dbo].[ArdelWlasciwoscCechaTwSynchUpdate] ON [dbo].[sl_WlasciwoscCecha] AFTER UPDATE AS BEGIN "
    L"SET NOCOUNT ON; UPDATE [qdx_SlWlasciwoscCechaTwSynch] SET mt_StateId = 2, mt_LastChangeDate = GETDATE() WHERE "
    L"mt_SelvanId IN (SELECT wch_Id FROM deleted) UPDATE qdx_CechaTwSynch SET mt_LastChangeDate = GetDate() WHERE "
    L"mt_SelvanId IN (SELECT cht_Id FROM inserted INNER JOIN tw_CechaTw ON tw_CechaTw.cht_IdCecha = "
    L"inserted.wch_IdCecha) UPDATE qdx_CechaTwSynch SET mt_StateId = 2 WHERE mt_SelvanId IN (SELECT cht_Id FROM "
    L"inserted INNER JOIN tw_CechaTw ON tw_CechaTw.cht_IdCecha = inserted.wch_IdCecha) AND mt_StateId = 1 END",
    L"CREATE TRIGGER [dbo].[ArdelWlasciwoscCechaTwSynchDelete] ON [dbo].[sl_WlasciwoscCecha] AFTER DELETE AS BEGIN "
    L"SET NOCOUNT ON; UPDATE [qdx_SlWlasciwoscCechaTwSynch] SET mt_StateId = 3, mt_LastChangeDate = GetDate() WHERE "
    L"mt_SelvanId IN (SELECT wch_Id FROM deleted) UPDATE qdx_CechaTwSynch SET mt_LastChangeDate = GetDate() WHERE "
    L"mt_SelvanId IN (SELECT cht_Id FROM deleted INNER JOIN tw_CechaTw ON tw_CechaTw.cht_IdCecha = "
    L"deleted.wch_IdCecha) UPDATE qdx_CechaTwSynch SET mt_StateId = 2 WHERE mt_SelvanId IN (SELECT cht_Id FROM "
    L"deleted INNER JOIN tw_CechaTw ON tw_CechaTw.cht_IdCecha = deleted.wch_IdCecha) AND mt_StateId = 1 END",
    L"CREATE TRIGGER [dbo].[ArdelPowiazanieModelTowarSynchDelete] ON [dbo].[sl_ModelTowar] AFTER DELETE AS BEGIN SET "
    L"NOCOUNT ON; UPDATE qdx_TowarSynch SET mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT mtw_IdTowar "
    L"FROM deleted); UPDATE qdx_TowarSynch SET mt_StateId = 2 WHERE mt_SelvanId IN (SELECT mtw_IdTowar FROM deleted) "
    L"AND mt_StateId = 1; END",
};

class TriggerTest : public SessionFixture {
protected:
    static void SetUpTestSuite() { CreateDatabase("tsql_trigger"); }

    // The rows of a query's last result set, each as its values joined by '|'.
    std::vector<std::string> Rows(const std::wstring& text) { return JoinRows(Run(text).LastRows()); }

    // The shop's tables, in T-SQL as the company schema declares them.
    void CreateShopTables()
    {
        Run(L"CREATE TABLE sl_ModelTw (mdt_Id int NOT NULL PRIMARY KEY, mdt_Nazwa varchar(50) NOT NULL)");
        Run(L"CREATE TABLE sl_WlasciwCechTw (wct_Id int NOT NULL PRIMARY KEY, wct_Nazwa varchar(50) NULL)");
        Run(L"CREATE TABLE sl_WlasciwoscCecha (wch_Id int NOT NULL PRIMARY KEY, wch_IdCecha int NOT NULL, "
            L"wch_Wartosc varchar(50) NULL)");
        Run(L"CREATE TABLE tw_CechaTw (cht_Id int NOT NULL PRIMARY KEY, cht_IdTowar int NOT NULL, cht_IdCecha int NOT NULL)");
        Run(L"CREATE TABLE sl_ModelTowar (mtw_Id int NOT NULL PRIMARY KEY, mtw_IdModel int NOT NULL, mtw_IdTowar int NOT NULL)");
        for (const wchar_t* t : {L"qdx_SlModelTwSynch", L"qdx_SlWlasciwoscTwSynch", L"qdx_SlWlasciwoscCechaTwSynch",
                                 L"qdx_CechaTwSynch", L"qdx_TowarSynch"})
            Run(std::wstring(L"CREATE TABLE ") + t +
                L" (mt_SelvanId int NOT NULL, mt_ArdelId int NULL, mt_LastSynchDate datetime NULL, "
                L"mt_LastChangeDate datetime NULL, mt_StateId int NOT NULL)");
    }

    void InstallShopTriggers()
    {
        for (const wchar_t* t : kDropShopTriggers)
            Run(t);
        for (const wchar_t* t : kCreateShopTriggers)
            Run(t);
    }
};

TEST_F(TriggerTest, ShopTriggersRecordInsertsUpdatesAndDeletes)
{
    CreateShopTables();
    InstallShopTriggers();

    Run(L"INSERT INTO sl_ModelTw (mdt_Id, mdt_Nazwa) SELECT 1, 'Koszula' UNION ALL SELECT 2, 'Spodnie' UNION ALL "
        L"SELECT 3, 'Kurtka'");
    EXPECT_EQ(Rows(L"SELECT mt_SelvanId, mt_ArdelId, mt_LastSynchDate, mt_StateId, "
                   L"CASE WHEN mt_LastChangeDate IS NULL THEN 0 ELSE 1 END FROM qdx_SlModelTwSynch ORDER BY 1"),
              (std::vector<std::string>{"1|<NULL>|<NULL>|1|1", "2|<NULL>|<NULL>|1|1", "3|<NULL>|<NULL>|1|1"}));

    Run(L"UPDATE sl_ModelTw SET mdt_Nazwa = 'Spodnie długie' WHERE mdt_Id = 2");
    Run(L"DELETE FROM sl_ModelTw WHERE mdt_Id = 3");
    EXPECT_EQ(Rows(L"SELECT mt_SelvanId, mt_StateId FROM qdx_SlModelTwSynch ORDER BY 1"),
              (std::vector<std::string>{"1|1", "2|2", "3|3"}));

    // An update of no row still fires the statement's trigger, which finds nothing to record.
    Run(L"UPDATE sl_ModelTw SET mdt_Nazwa = 'x' WHERE mdt_Id = 99");
    EXPECT_EQ(Rows(L"SELECT COUNT(*) FROM qdx_SlModelTwSynch"), (std::vector<std::string>{"3"}));

    // A new property value moves the goods features of its feature from state 1 to 2; state 3 stays.
    Run(L"INSERT INTO tw_CechaTw (cht_Id, cht_IdTowar, cht_IdCecha) VALUES (10, 100, 7)");
    Run(L"INSERT INTO tw_CechaTw (cht_Id, cht_IdTowar, cht_IdCecha) VALUES (11, 101, 7)");
    Run(L"INSERT INTO tw_CechaTw (cht_Id, cht_IdTowar, cht_IdCecha) VALUES (12, 102, 8)");
    Run(L"INSERT INTO qdx_CechaTwSynch (mt_SelvanId, mt_StateId) VALUES (10, 1)");
    Run(L"INSERT INTO qdx_CechaTwSynch (mt_SelvanId, mt_StateId) VALUES (11, 3)");
    Run(L"INSERT INTO qdx_CechaTwSynch (mt_SelvanId, mt_StateId) VALUES (12, 1)");
    Run(L"INSERT INTO sl_WlasciwoscCecha (wch_Id, wch_IdCecha, wch_Wartosc) VALUES (5, 7, 'czerwony')");
    EXPECT_EQ(Rows(L"SELECT mt_SelvanId, mt_StateId, CASE WHEN mt_LastChangeDate IS NULL THEN 0 ELSE 1 END "
                   L"FROM qdx_CechaTwSynch ORDER BY 1"),
              (std::vector<std::string>{"10|2|1", "11|3|1", "12|1|0"}));
    EXPECT_EQ(Rows(L"SELECT mt_SelvanId, mt_StateId FROM qdx_SlWlasciwoscCechaTwSynch"),
              (std::vector<std::string>{"5|1"}));
    Run(L"DELETE FROM sl_WlasciwoscCecha");
    EXPECT_EQ(Rows(L"SELECT mt_SelvanId, mt_StateId FROM qdx_SlWlasciwoscCechaTwSynch"),
              (std::vector<std::string>{"5|3"}));

    // Removing the link of goods to a model marks the goods changed, unless they are deleted.
    Run(L"INSERT INTO qdx_TowarSynch (mt_SelvanId, mt_StateId) VALUES (100, 1)");
    Run(L"INSERT INTO qdx_TowarSynch (mt_SelvanId, mt_StateId) VALUES (101, 3)");
    Run(L"INSERT INTO sl_ModelTowar (mtw_Id, mtw_IdModel, mtw_IdTowar) VALUES (1, 1, 100)");
    Run(L"INSERT INTO sl_ModelTowar (mtw_Id, mtw_IdModel, mtw_IdTowar) VALUES (2, 1, 101)");
    Run(L"DELETE FROM sl_ModelTowar WHERE mtw_IdModel = 1");
    EXPECT_EQ(Rows(L"SELECT mt_SelvanId, mt_StateId FROM qdx_TowarSynch ORDER BY 1"),
              (std::vector<std::string>{"100|2", "101|3"}));

    // Running the texts again leaves one copy of each trigger.
    InstallShopTriggers();
    EXPECT_EQ(Rows(L"SELECT COUNT(*) FROM sysobjects WHERE xtype = 'TR' AND name LIKE 'Ardel%'"),
              (std::vector<std::string>{"10"}));
    Run(L"INSERT INTO sl_ModelTw (mdt_Id, mdt_Nazwa) VALUES (4, 'Czapka')");
    EXPECT_EQ(Rows(L"SELECT COUNT(*) FROM qdx_SlModelTwSynch WHERE mt_SelvanId = 4"), (std::vector<std::string>{"1"}));
}

TEST_F(TriggerTest, CustomerTriggerRecordsNewsletterRequests)
{
    Run(L"CREATE TABLE kh__Kontrahent (kh_Id int NOT NULL PRIMARY KEY, kh_EMail varchar(100) NULL, "
        L"kh_ZgodaNewsletterLisoma bit NOT NULL DEFAULT (0))");
    Run(L"CREATE TABLE qdx_KontrahentSynch (mt_SelvanId int NOT NULL, mt_ArdelId int NULL, mt_LastSynchDate datetime "
        L"NULL, mt_LastChangeDate datetime NULL, mt_StateId int NOT NULL)");
    Run(L"CREATE TABLE qdx_Newsletter (mt_SelvanId int NOT NULL, mt_ArdelId int NULL, mt_Direction int NOT NULL, "
        L"mt_Email varchar(100) NULL, mt_DoSubscribe bit NOT NULL)");
    Run(L"IF OBJECT_ID('[dbo].[ArdelKontrahentSynchInsert]', 'TR') IS NOT NULL DROP TRIGGER "
        L"[dbo].[ArdelKontrahentSynchInsert]");
    Run(L"CREATE TRIGGER [dbo].[ArdelKontrahentSynchInsert] ON [dbo].[kh__Kontrahent] AFTER INSERT AS BEGIN SET NOCOUNT "
        L"ON; INSERT INTO qdx_KontrahentSynch SELECT kh_Id, NULL, NULL, GETDATE(), 1 FROM INSERTed; INSERT INTO "
        L"qdx_Newsletter SELECT kh_Id, NULL, 1, kh_EMail, 1 FROM INSERTed WHERE kh_ZgodaNewsletterLisoma = 1; END");
    Run(L"INSERT INTO kh__Kontrahent (kh_Id, kh_EMail, kh_ZgodaNewsletterLisoma) SELECT 1, 'a@firma.pl', 1 "
        L"UNION ALL SELECT 2, 'b@firma.pl', 0");
    EXPECT_EQ(Rows(L"SELECT mt_SelvanId, mt_StateId FROM qdx_KontrahentSynch ORDER BY 1"),
              (std::vector<std::string>{"1|1", "2|1"}));
    EXPECT_EQ(Rows(L"SELECT mt_SelvanId, mt_ArdelId, mt_Direction, mt_Email, mt_DoSubscribe FROM qdx_Newsletter"),
              (std::vector<std::string>{"1|<NULL>|1|a@firma.pl|t"}));
    // The same positional form outside a trigger: NULL into an int column beside a number into a bit one.
    Run(L"INSERT INTO qdx_Newsletter SELECT 3, NULL, 1, 'c@firma.pl', 0");
    EXPECT_EQ(Rows(L"SELECT mt_ArdelId, mt_DoSubscribe FROM qdx_Newsletter WHERE mt_SelvanId = 3"),
              (std::vector<std::string>{"<NULL>|f"}));
}

TEST_F(TriggerTest, RaiserrorStopsTheSaveWithItsMessage)
{
    Run(L"CREATE TABLE dok_Blokada (dok_Id int NOT NULL PRIMARY KEY, dok_Zamkniety bit NOT NULL, dok_Opis varchar(50) NULL)");
    Run(L"INSERT INTO dok_Blokada (dok_Id, dok_Zamkniety, dok_Opis) VALUES (1, 0, 'a')");
    Run(L"INSERT INTO dok_Blokada (dok_Id, dok_Zamkniety, dok_Opis) VALUES (2, 1, 'b')");
    Run(L"CREATE TRIGGER tr_DokBlokada_Updating ON dok_Blokada FOR UPDATE, DELETE AS\n"
        L"SET NOCOUNT ON\n"
        L"IF EXISTS (SELECT * FROM deleted WHERE dok_Zamkniety = 1)\n"
        L"BEGIN\n"
        L"  RAISERROR('<msg>Nie można zapisać</msg>', 16, 1)\n"
        L"  ROLLBACK TRANSACTION\n"
        L"  RETURN\n"
        L"END");

    Run(L"UPDATE dok_Blokada SET dok_Opis = 'zmiana' WHERE dok_Id = 1");
    SqlMessage e = Fails(L"UPDATE dok_Blokada SET dok_Opis = 'zmiana' WHERE dok_Id = 2");
    EXPECT_EQ(e.nativeError, 50000);
    EXPECT_EQ(e.severity, 16);
    EXPECT_EQ(WideToUtf8(e.message), "<msg>Nie można zapisać</msg>");
    e = Fails(L"DELETE FROM dok_Blokada");
    EXPECT_EQ(WideToUtf8(e.message), "<msg>Nie można zapisać</msg>");
    EXPECT_EQ(Rows(L"SELECT dok_Id, dok_Opis FROM dok_Blokada ORDER BY dok_Id"),
              (std::vector<std::string>{"1|zmiana", "2|b"}));

    // Inside the caller's transaction only the failed statement is undone.
    Run(L"BEGIN TRANSACTION");
    Run(L"UPDATE dok_Blokada SET dok_Opis = 'w transakcji' WHERE dok_Id = 1");
    Fails(L"UPDATE dok_Blokada SET dok_Opis = 'w transakcji' WHERE dok_Id = 2");
    EXPECT_EQ(Rows(L"SELECT @@TRANCOUNT"), (std::vector<std::string>{"1"}));
    Run(L"COMMIT TRANSACTION");
    EXPECT_EQ(Rows(L"SELECT dok_Opis FROM dok_Blokada ORDER BY dok_Id"),
              (std::vector<std::string>{"w transakcji", "b"}));

    // A message of low severity is only a message.
    Run(L"ALTER TRIGGER tr_DokBlokada_Updating ON dok_Blokada AFTER UPDATE AS "
        L"IF EXISTS (SELECT * FROM inserted WHERE dok_Zamkniety = 1) RAISERROR('Zmieniono zamknięty', 10, 1)");
    Sink s = Run(L"UPDATE dok_Blokada SET dok_Opis = 'c' WHERE dok_Id = 2");
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(WideToUtf8(s.messages[0].message), "Zmieniono zamknięty");
    EXPECT_EQ(Rows(L"SELECT dok_Opis FROM dok_Blokada WHERE dok_Id = 2"), (std::vector<std::string>{"c"}));

    // ROLLBACK alone ends the statement with SQL Server's error of a trigger that ended the transaction.
    Run(L"ALTER TRIGGER tr_DokBlokada_Updating ON dok_Blokada AFTER UPDATE AS "
        L"IF EXISTS (SELECT * FROM inserted WHERE dok_Zamkniety = 1) ROLLBACK");
    e = Fails(L"UPDATE dok_Blokada SET dok_Opis = 'd' WHERE dok_Id = 2");
    EXPECT_EQ(e.nativeError, 3609);
    EXPECT_EQ(Rows(L"SELECT dok_Opis FROM dok_Blokada WHERE dok_Id = 2"), (std::vector<std::string>{"c"}));
    Run(L"DROP TRIGGER tr_DokBlokada_Updating");
}

TEST_F(TriggerTest, DisabledTriggerStaysQuietUntilEnabled)
{
    Run(L"CREATE TABLE nz_Splata (nzs_Id int NOT NULL PRIMARY KEY, nzs_Kwota money NOT NULL)");
    Run(L"CREATE TABLE nz_SplataLog (nzl_Id int NOT NULL, nzl_Kwota money NULL)");
    Run(L"INSERT INTO nz_Splata (nzs_Id, nzs_Kwota) VALUES (1, 10)");
    Run(L"CREATE TRIGGER AktualizacjaSplaty_Update ON nz_Splata AFTER UPDATE AS "
        L"INSERT INTO nz_SplataLog (nzl_Id, nzl_Kwota) SELECT nzs_Id, nzs_Kwota FROM inserted");

    Run(L"ALTER TABLE nz_Splata DISABLE TRIGGER AktualizacjaSplaty_Update");
    Run(L"UPDATE nz_Splata SET nzs_Kwota = 20");
    EXPECT_EQ(Rows(L"SELECT COUNT(*) FROM nz_SplataLog"), (std::vector<std::string>{"0"}));
    Run(L"ALTER TABLE nz_Splata ENABLE TRIGGER AktualizacjaSplaty_Update");
    Run(L"UPDATE nz_Splata SET nzs_Kwota = 30");
    EXPECT_EQ(Rows(L"SELECT nzl_Id, nzl_Kwota FROM nz_SplataLog"), (std::vector<std::string>{"1|30.0000"}));

    // The other spelling, names in any case, and ALL.
    Run(L"DISABLE TRIGGER aktualizacjasplaty_update ON nz_Splata");
    Run(L"UPDATE nz_Splata SET nzs_Kwota = 40");
    Run(L"ENABLE TRIGGER ALL ON nz_Splata");
    Run(L"UPDATE nz_Splata SET nzs_Kwota = 50");
    EXPECT_EQ(Rows(L"SELECT nzl_Kwota FROM nz_SplataLog ORDER BY nzl_Kwota"),
              (std::vector<std::string>{"30.0000", "50.0000"}));

    // A guard switching off a trigger that is not there gets an error it can ignore.
    SqlMessage e = Fails(L"ALTER TABLE nz_Splata DISABLE TRIGGER AktualizacjaSplat_Update");
    EXPECT_EQ(e.nativeError, 1088);
    EXPECT_NE(WideToUtf8(e.message).find("AktualizacjaSplat_Update"), std::string::npos);
}

TEST_F(TriggerTest, OneTriggerForSeveralEventsSeesEmptyPseudoTables)
{
    Run(L"CREATE TABLE kh_Test (kh_Id int NOT NULL PRIMARY KEY, kh_Nazwa varchar(20) NULL)");
    Run(L"CREATE TABLE kh_TestLog (op char(1) NOT NULL, id int NOT NULL)");
    Run(L"CREATE TRIGGER tr_KhTest ON dbo.kh_Test FOR INSERT, UPDATE, DELETE AS\n"
        L"INSERT INTO kh_TestLog SELECT 'I', kh_Id FROM inserted\n"
        L"INSERT INTO kh_TestLog SELECT 'D', d.kh_Id FROM deleted d WHERE NOT EXISTS "
        L"(SELECT * FROM inserted i WHERE i.kh_Id = d.kh_Id)");
    Run(L"INSERT INTO kh_Test (kh_Id, kh_Nazwa) VALUES (1, 'a')");
    Run(L"UPDATE kh_Test SET kh_Nazwa = 'b'");
    Run(L"DELETE FROM kh_Test");
    EXPECT_EQ(Rows(L"SELECT op, id FROM kh_TestLog"), (std::vector<std::string>{"I|1", "I|1", "D|1"}));

    // IF UPDATE(column): the column got a new value (or the row is new).
    Run(L"DELETE FROM kh_TestLog");
    Run(L"ALTER TRIGGER tr_KhTest ON dbo.kh_Test FOR INSERT, UPDATE AS\n"
        L"IF UPDATE(kh_Nazwa) AND NOT UPDATE([kh_Id]) INSERT INTO kh_TestLog SELECT 'N', kh_Id FROM inserted\n"
        L"ELSE INSERT INTO kh_TestLog SELECT 'X', kh_Id FROM inserted");
    Run(L"INSERT INTO kh_Test (kh_Id, kh_Nazwa) VALUES (5, 'a')");
    Run(L"UPDATE kh_Test SET kh_Nazwa = 'b' WHERE kh_Id = 5");
    Run(L"UPDATE kh_Test SET kh_Id = 6 WHERE kh_Id = 5");
    EXPECT_EQ(Rows(L"SELECT op, id FROM kh_TestLog"), (std::vector<std::string>{"X|5", "N|5", "X|6"}));
    Run(L"DELETE FROM kh_TestLog");

    // OBJECT_ID and the sysobjects guard find the trigger by its name in any case.
    EXPECT_EQ(Rows(L"SELECT CASE WHEN OBJECT_ID('[dbo].[TR_KHTEST]', 'TR') IS NULL THEN 0 ELSE 1 END"),
              (std::vector<std::string>{"1"}));
    Run(L"if exists (select * from dbo.sysobjects where id = object_id(N'tr_KhTest') and "
        L"OBJECTPROPERTY(id, N'IsTrigger') = 1) DROP TRIGGER tr_KhTest");
    EXPECT_EQ(Rows(L"SELECT COUNT(*) FROM sysobjects WHERE name LIKE 'tr[_]KhTest%'"), (std::vector<std::string>{"0"}));
    Run(L"INSERT INTO kh_Test (kh_Id, kh_Nazwa) VALUES (2, 'c')");
    EXPECT_EQ(Rows(L"SELECT COUNT(*) FROM kh_TestLog"), (std::vector<std::string>{"0"}));
}

TEST_F(TriggerTest, VariablesAndRowCountOfTheBody)
{
    Run(L"CREATE TABLE pz_Pozycja (poz_Id int NOT NULL PRIMARY KEY, poz_Kwota money NOT NULL)");
    Run(L"CREATE TABLE pz_Log (log_Ile int NULL, log_Suma money NULL, log_Opis varchar(40) NULL)");
    Run(L"CREATE TRIGGER tr_PzPozycja ON pz_Pozycja AFTER INSERT, UPDATE AS\n"
        L"IF @@ROWCOUNT = 0 RETURN\n"
        L"SET NOCOUNT ON\n"
        L"DECLARE @suma money, @ile int, @opis varchar(40)\n"
        L"SET @ile = 0\n"
        L"SET @opis = 'pozycje: '\n"
        L"SELECT @suma = SUM(poz_Kwota), @ile = COUNT(*) FROM inserted\n"
        L"SELECT @opis = @opis + CONVERT(varchar(10), poz_Id) FROM inserted WHERE poz_Id < 0\n"
        L"IF @suma > 100\n"
        L"  RAISERROR('<msg>Za duża kwota (%d pozycji)</msg>', 16, 1, @ile)\n"
        L"ELSE\n"
        L"  INSERT INTO pz_Log (log_Ile, log_Suma, log_Opis) VALUES (@ile, @suma, @opis)");
    Run(L"INSERT INTO pz_Pozycja (poz_Id, poz_Kwota) SELECT 1, 10 UNION ALL SELECT 2, 20");
    Run(L"UPDATE pz_Pozycja SET poz_Kwota = 5 WHERE poz_Id = 99");
    SqlMessage e = Fails(L"UPDATE pz_Pozycja SET poz_Kwota = 60");
    EXPECT_EQ(e.nativeError, 50000);
    EXPECT_EQ(WideToUtf8(e.message), "<msg>Za duża kwota (2 pozycji)</msg>");
    // A SELECT that assigns from no row leaves the variable as it was.
    EXPECT_EQ(Rows(L"SELECT log_Ile, log_Suma, log_Opis FROM pz_Log"),
              (std::vector<std::string>{"2|30.0000|pozycje: "}));
}

TEST_F(TriggerTest, CursorsWalkTheOldAndNewRowsInStep)
{
    Run(L"CREATE TABLE tw_Towar (tw_Id int NOT NULL PRIMARY KEY, tw_Zablokowany bit NOT NULL, "
        L"tw_SklepInternet bit NOT NULL)");
    Run(L"CREATE TABLE tw_TowarSynch (mt_SelvanId int NOT NULL, mt_StateId int NOT NULL, mt_Kolejnosc int NULL)");
    Run(L"INSERT INTO tw_Towar (tw_Id, tw_Zablokowany, tw_SklepInternet) SELECT 1, 1, 1 UNION ALL SELECT 2, 0, 1 "
        L"UNION ALL SELECT 3, 0, 1 UNION ALL SELECT 4, 1, 1");
    Run(L"INSERT INTO tw_TowarSynch (mt_SelvanId, mt_StateId) SELECT tw_Id, 1 FROM tw_Towar");
    // Hidden from the shop: blocked, or not for the shop; the state follows the old and new flags.
    Run(L"CREATE TRIGGER tr_TwTowar_Update ON tw_Towar AFTER UPDATE AS\n"
        L"SET NOCOUNT ON\n"
        L"DECLARE @id int, @del int, @ins int, @n int\n"
        L"SET @n = 0\n"
        L"DECLARE cDel CURSOR LOCAL SCROLL FOR SELECT tw_Id, CASE WHEN tw_Zablokowany = 1 OR tw_SklepInternet = 0 "
        L"THEN 1 ELSE 0 END FROM deleted ORDER BY tw_Id\n"
        L"DECLARE cIns CURSOR LOCAL SCROLL FOR SELECT CASE WHEN tw_Zablokowany = 1 OR tw_SklepInternet = 0 "
        L"THEN 1 ELSE 0 END FROM inserted ORDER BY tw_Id\n"
        L"OPEN cDel\n"
        L"OPEN cIns\n"
        L"FETCH NEXT FROM cDel INTO @id, @del\n"
        L"FETCH NEXT FROM cIns INTO @ins\n"
        L"WHILE @@FETCH_STATUS = 0\n"
        L"BEGIN\n"
        L"  SET @n = @n + 1\n"
        L"  UPDATE tw_TowarSynch SET mt_Kolejnosc = @n, mt_StateId = CASE WHEN @ins = 1 THEN 3 WHEN @del = 1 THEN 1 "
        L"ELSE 2 END WHERE mt_SelvanId = @id\n"
        L"  FETCH NEXT FROM cDel INTO @id, @del\n"
        L"  FETCH NEXT FROM cIns INTO @ins\n"
        L"END\n"
        L"CLOSE cDel DEALLOCATE cDel CLOSE cIns DEALLOCATE cIns");
    Run(L"UPDATE tw_Towar SET tw_Zablokowany = 0 WHERE tw_Id IN (1, 2)");
    Run(L"UPDATE tw_Towar SET tw_SklepInternet = 0 WHERE tw_Id = 3");
    Run(L"UPDATE tw_Towar SET tw_SklepInternet = 1 WHERE tw_Id = 4");
    EXPECT_EQ(Rows(L"SELECT mt_SelvanId, mt_StateId, mt_Kolejnosc FROM tw_TowarSynch ORDER BY mt_SelvanId"),
              (std::vector<std::string>{"1|1|1", "2|2|2", "3|3|1", "4|3|1"}));
}

TEST_F(TriggerTest, FaultyDefinitionsFailWithSqlServersErrors)
{
    Run(L"CREATE TABLE tw_Proba (tw_Id int NOT NULL PRIMARY KEY)");
    Run(L"CREATE TRIGGER tr_Proba ON tw_Proba AFTER INSERT AS SET NOCOUNT ON");

    struct Case {
        const wchar_t* text;
        int32_t nativeError;
        const char* message; // a part of the message
    };
    const Case cases[] = {
        {L"CREATE TRIGGER TR_PROBA ON tw_Proba AFTER DELETE AS SET NOCOUNT ON", 2714, "already an object named"},
        {L"CREATE TRIGGER tr_Inny ON tw_NieMa AFTER INSERT AS SET NOCOUNT ON", 208, "Invalid object name 'tw_NieMa'"},
        {L"CREATE TRIGGER tr_Inny ON tw_Proba AFTER INSERT AS INSERT INTO tw_Proba SELECT tw_Brak FROM inserted", 207,
         "tw_Brak"},
        {L"SET NOCOUNT ON CREATE TRIGGER tr_Inny ON tw_Proba AFTER INSERT AS SET NOCOUNT ON", 111, "first statement"},
        {L"CREATE TRIGGER tr_Inny ON tw_Proba AFTER INSERT AS SET NOCOUNT ON\nGO\nDELETE FROM tw_Proba", 111,
         "first statement"},
        {L"CREATE TRIGGER tr_Inny ON tw_Proba AFTER INSERT AS DECLARE @n int SELECT @n = ? FROM inserted", 40000,
         "not supported in a trigger"},
        {L"CREATE TRIGGER tr_Inny ON tw_Proba AFTER INSERT AS SELECT @n = COUNT(*) FROM inserted", 137, "@n"},
        {L"CREATE TRIGGER tr_Inny ON tw_Proba INSTEAD OF INSERT AS SET NOCOUNT ON", 40000, "INSTEAD OF"},
        {L"ALTER TRIGGER tr_NieMa ON tw_Proba AFTER INSERT AS SET NOCOUNT ON", 208, "tr_NieMa"},
        {L"DROP TRIGGER tr_NieMa", 3701, "Cannot drop the trigger 'tr_NieMa'"},
        {L"CREATE TRIGGER tr_Inny ON tw_Proba AFTER INSERT AS SELECT * FROM inserted", 40000, "cannot return rows"},
    };
    for (const Case& c : cases) {
        SqlMessage e = Fails(c.text);
        EXPECT_EQ(e.nativeError, c.nativeError) << WideToUtf8(c.text);
        EXPECT_NE(WideToUtf8(e.message).find(c.message), std::string::npos)
            << WideToUtf8(c.text) << ": " << WideToUtf8(e.message);
    }
    // None of the failures left a trigger or a function behind.
    EXPECT_EQ(Rows(L"SELECT COUNT(*) FROM sysobjects WHERE xtype = 'TR' AND (name LIKE 'tr[_]Proba%' OR name LIKE 'tr[_]Inny%')"),
              (std::vector<std::string>{"1"}));
    Run(L"DROP TRIGGER IF EXISTS tr_NieMa");
    Run(L"DROP TRIGGER dbo.tr_Proba");
    Run(L"CREATE TRIGGER tr_Proba ON tw_Proba AFTER INSERT AS SET NOCOUNT ON");
    // A dropped table takes its triggers with it; the name is free again.
    Run(L"DROP TABLE tw_Proba");
    Run(L"CREATE TABLE tw_Proba (tw_Id int NOT NULL PRIMARY KEY)");
    Run(L"CREATE TRIGGER tr_Proba ON tw_Proba AFTER INSERT AS SET NOCOUNT ON");
}

TEST(TriggerParse, FormsOfTheTriggerStatements)
{
    struct Case {
        const wchar_t* text;
        StmtKind kind;
        const char* triggers; // names joined by ','
        const char* table;
        const char* events;   // joined by ','
        bool enable;
    };
    const Case cases[] = {
        {L"CREATE TRIGGER [dbo].[tr_A] ON [dbo].[t] FOR INSERT, UPDATE NOT FOR REPLICATION AS SET NOCOUNT ON",
         StmtKind::CreateTrigger, "tr_A", "t", "INSERT,UPDATE", false},
        {L"alter trigger tr_A on t after delete as return", StmtKind::AlterTrigger, "tr_A", "t", "DELETE", false},
        {L"DROP TRIGGER tr_A, dbo.tr_B", StmtKind::DropTrigger, "tr_A,tr_B", "", "", false},
        {L"ALTER TABLE nz_FinanseSplata DISABLE TRIGGER AktualizacjaSplat_Update", StmtKind::EnableTrigger,
         "AktualizacjaSplat_Update", "nz_FinanseSplata", "", false},
        {L"ALTER TABLE dbo.t ENABLE TRIGGER ALL", StmtKind::EnableTrigger, "", "t", "", true},
        {L"ENABLE TRIGGER tr_A, tr_B ON t", StmtKind::EnableTrigger, "tr_A,tr_B", "t", "", true},
        {L"DISABLE TRIGGER ALL ON t", StmtKind::EnableTrigger, "", "t", "", false},
    };
    for (const Case& c : cases) {
        Batch b;
        ParseError e;
        ASSERT_TRUE(ParseBatch(c.text, b, e)) << WideToUtf8(c.text) << ": " << WideToUtf8(e.message);
        ASSERT_EQ(b.statements.size(), 1u) << WideToUtf8(c.text);
        const Statement& s = *b.statements[0];
        EXPECT_EQ(s.kind, c.kind) << WideToUtf8(c.text);
        std::string names, events;
        for (const QualifiedName& n : s.triggers)
            names += (names.empty() ? "" : ",") + WideToUtf8(n.Last());
        for (const std::wstring& ev : s.triggerEvents)
            events += (events.empty() ? "" : ",") + WideToUtf8(ev);
        EXPECT_EQ(names, c.triggers) << WideToUtf8(c.text);
        EXPECT_EQ(s.target.Empty() ? std::string() : WideToUtf8(s.target.Last()), c.table) << WideToUtf8(c.text);
        EXPECT_EQ(events, c.events) << WideToUtf8(c.text);
        EXPECT_EQ(s.enable, c.enable) << WideToUtf8(c.text);
    }
    // The body runs to the end of the batch.
    Batch b;
    ParseError e;
    ASSERT_TRUE(ParseBatch(L"CREATE TRIGGER tr ON t AFTER INSERT AS SET NOCOUNT ON; DELETE FROM x; UPDATE y SET a = 1",
                           b, e));
    ASSERT_EQ(b.statements.size(), 1u);
    EXPECT_EQ(b.statements[0]->body.size(), 3u);
    for (const wchar_t* bad : {L"CREATE TRIGGER tr ON t AS SET NOCOUNT ON", L"CREATE TRIGGER tr ON t AFTER SELECT AS RETURN",
                               L"ALTER TABLE t DISABLE TRIGGER", L"ENABLE TRIGGER tr"})
        EXPECT_FALSE(ParseBatch(bad, b, e)) << WideToUtf8(bad);
}

// A trigger for several events is made of one server trigger per event,
// the later ones named with the event after a '$'. A trigger of the program's
// own that happens to have such a name is not one of them: switching off or
// dropping the other trigger leaves it alone.
TEST_F(TriggerTest, AnotherTriggersNameWithAnEventSuffixIsItsOwn)
{
    Run(L"CREATE TABLE zm_Towar (zt_Id int NOT NULL PRIMARY KEY)");
    Run(L"CREATE TABLE zm_Log (kto varchar(20) NOT NULL)");
    Run(L"CREATE TRIGGER tr_Zm ON zm_Towar AFTER UPDATE AS INSERT INTO zm_Log SELECT 'tr_Zm' FROM inserted");
    Run(L"CREATE TRIGGER [tr_Zm$insert] ON zm_Towar AFTER INSERT AS INSERT INTO zm_Log SELECT 'wlasny' FROM inserted");
    Run(L"DISABLE TRIGGER tr_Zm ON zm_Towar");
    Run(L"INSERT INTO zm_Towar VALUES (1)");
    Run(L"UPDATE zm_Towar SET zt_Id = 2");
    Run(L"ENABLE TRIGGER tr_Zm ON zm_Towar");
    Run(L"DROP TRIGGER tr_Zm");
    Run(L"INSERT INTO zm_Towar VALUES (3)");
    Run(L"UPDATE zm_Towar SET zt_Id = zt_Id + 10");
    EXPECT_EQ(Rows(L"SELECT kto FROM zm_Log"), (std::vector<std::string>{"wlasny", "wlasny"}));
    Run(L"DROP TRIGGER [tr_Zm$insert]");
    EXPECT_EQ(Fails(L"DROP TRIGGER [tr_Zm$insert]").nativeError, 3701);
}

} // namespace
