// Commands with output markers and the source-document queries, sent through
// ADO as the documents send them, on a company database (the amounts go
// through the schema's dbo.fnTavMul): "SELECT ? = ..." texts whose markers
// mix outputs and inputs, NULL when no row qualifies, and the
// sp_executesql queries of the source-document picker (one document, the
// attached documents, the two-level list) read as client recordsets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ado/Ado.h"
#include "platform/base/OleDateTime.h"
#include "support/CompanyTestDatabase.h"

namespace {

class CommandTexts : public companytest::CompanyDatabaseTest {
protected:
    static void SetUpTestSuite()
    {
        CreateDatabase("cmdtexts");
        _ConnectionPtr conn = Open();
        // Tables of the documents' modules the texts read (the company
        // schema does not hold them yet), in the engine's T-SQL.
        for (const wchar_t* ddl : {
                 L"CREATE TABLE nz__Finanse (nzf_Id int NOT NULL PRIMARY KEY, nzf_IdDokumentAuto int NULL)",
                 L"CREATE TABLE nz_FinanseSplata (nzs_Id int NOT NULL PRIMARY KEY, nzs_IdDlugu int NOT NULL, "
                 L"nzs_MetodaKasowa bit NOT NULL, nzs_StatusKsieg int NOT NULL)",
                 L"CREATE TABLE dok_MagRuch (mr_Id int NOT NULL PRIMARY KEY, mr_PozId int NOT NULL, "
                 L"mr_Ilosc money NOT NULL, mr_Pozostalo money NOT NULL)",
                 L"CREATE TABLE tw__Towar (tw_Id int NOT NULL PRIMARY KEY, tw_Rodzaj int NOT NULL)",
                 L"CREATE TABLE tw_Stan (st_TowId int NOT NULL, st_MagId int NOT NULL, st_Stan money NOT NULL, "
                 L"st_StanRez money NOT NULL)",
                 L"CREATE TABLE tw_Komplet (kpl_IdKomplet int NOT NULL, kpl_IdSkladnik int NOT NULL, "
                 L"kpl_Liczba money NOT NULL)",
                 L"CREATE TABLE adr_Historia (adrh_Id int NOT NULL PRIMARY KEY, adrh_Nazwa varchar(255) NOT NULL)",
                 L"CREATE TABLE dok__Dokument (dok_Id int NOT NULL PRIMARY KEY, dok_Typ int NOT NULL, "
                 L"dok_Podtyp int NOT NULL, dok_NrPelny varchar(30) NOT NULL, dok_DoDokId int NULL, "
                 L"dok_PlatnikAdreshId int NULL, dok_DataWyst datetime NOT NULL, dok_DataMag datetime NULL, "
                 L"dok_Status int NOT NULL, dok_WartBrutto money NOT NULL, dok_KwWartosc money NOT NULL, "
                 L"dok_KwGotowkaPrzedplata money NULL, dok_KwPrzelewPrzedplata money NULL, dok_KwGotowka money NULL, "
                 L"dok_KwKarta money NULL, dok_KwPrzelew money NULL, dok_KwDoZaplaty money NULL, "
                 L"dok_KwKredyt money NULL, dok_MetodaKasowa bit NOT NULL, dok_WartMagP money NULL, "
                 L"dok_WartMagR money NULL, dok_WartMag money NULL, dok_WartOpZwr money NULL, "
                 L"dok_WartOpWyd money NULL, dok_WartTwNetto money NULL, dok_WartTwBrutto money NULL, "
                 L"dok_WartUsNetto money NULL, dok_WartUsBrutto money NULL)",
                 L"INSERT INTO nz__Finanse VALUES (1, 70) INSERT INTO nz__Finanse VALUES (2, 71)",
                 L"INSERT INTO nz_FinanseSplata VALUES (1, 1, 1, 1) INSERT INTO nz_FinanseSplata VALUES (2, 1, 1, 2) "
                 L"INSERT INTO nz_FinanseSplata VALUES (3, 1, 0, 1) INSERT INTO nz_FinanseSplata VALUES (4, 1, 1, 3) "
                 L"INSERT INTO nz_FinanseSplata VALUES (5, 2, 1, 1)",
                 L"INSERT INTO dok_MagRuch VALUES (1, 10, 5, 5) INSERT INTO dok_MagRuch VALUES (2, 11, 5, 3)",
                 L"INSERT INTO tw__Towar VALUES (1, 1) INSERT INTO tw__Towar VALUES (2, 1) "
                 L"INSERT INTO tw__Towar VALUES (3, 2)",
                 L"INSERT INTO tw_Stan VALUES (1, 1, 10, 1) INSERT INTO tw_Stan VALUES (2, 1, 9, 4) "
                 L"INSERT INTO tw_Stan VALUES (3, 1, 0, 7)",
                 L"INSERT INTO tw_Komplet VALUES (50, 1, 4) INSERT INTO tw_Komplet VALUES (50, 2, 2) "
                 L"INSERT INTO tw_Komplet VALUES (50, 3, 1)",
                 L"INSERT INTO adr_Historia VALUES (1, 'Łukasz Ślęzak')",
                 // A sales document paid partly in cash and by card, two returns attached to it, and
                 // documents attached to the first return.
                 L"INSERT INTO dok__Dokument (dok_Id, dok_Typ, dok_Podtyp, dok_NrPelny, dok_DoDokId, "
                 L"dok_PlatnikAdreshId, dok_DataWyst, dok_Status, dok_WartBrutto, dok_KwWartosc, dok_KwGotowka, "
                 L"dok_KwKarta, dok_MetodaKasowa) VALUES (7, 2, 0, 'FS 7/2026', NULL, 1, '20260301', 1, 15.35, -10, "
                 L"12.345, -3.001, 0)",
                 L"INSERT INTO dok__Dokument (dok_Id, dok_Typ, dok_Podtyp, dok_NrPelny, dok_DoDokId, dok_DataWyst, "
                 L"dok_Status, dok_WartBrutto, dok_KwWartosc, dok_MetodaKasowa) VALUES (8, 35, 0, 'ZW 1/2026', 7, "
                 L"'20260305', 1, 1, 1, 0)",
                 L"INSERT INTO dok__Dokument (dok_Id, dok_Typ, dok_Podtyp, dok_NrPelny, dok_DoDokId, dok_DataWyst, "
                 L"dok_Status, dok_WartBrutto, dok_KwWartosc, dok_MetodaKasowa) VALUES (9, 36, 0, 'ZW 2/2026', 7, "
                 L"'20260302', 1, 1, 1, 0)",
                 L"INSERT INTO dok__Dokument (dok_Id, dok_Typ, dok_Podtyp, dok_NrPelny, dok_DoDokId, dok_DataWyst, "
                 L"dok_Status, dok_WartBrutto, dok_KwWartosc, dok_MetodaKasowa) VALUES (10, 6, 2, 'KW 1/2026', 8, "
                 L"'20260306', 1, 1, 1, 0)",
                 L"INSERT INTO dok__Dokument (dok_Id, dok_Typ, dok_Podtyp, dok_NrPelny, dok_DoDokId, dok_DataWyst, "
                 L"dok_Status, dok_WartBrutto, dok_KwWartosc, dok_MetodaKasowa) VALUES (11, 6, 0, 'KP 1/2026', 8, "
                 L"'20260306', 1, 1, 1, 0)",
                 L"INSERT INTO dok__Dokument (dok_Id, dok_Typ, dok_Podtyp, dok_NrPelny, dok_DoDokId, dok_DataWyst, "
                 L"dok_Status, dok_WartBrutto, dok_KwWartosc, dok_MetodaKasowa) VALUES (12, 16, 0, 'KOR 1/2026', 7, "
                 L"'20260307', 1, 1, 1, 0)",
             }) {
            _variant_t affected;
            conn->Execute(ddl, &affected, adCmdText | adExecuteNoRecords);
        }
    }

    // A text command on a new connection with the given parameters appended.
    struct Command {
        _ConnectionPtr conn = Open();
        _CommandPtr cmd;
        explicit Command(const wchar_t* text)
        {
            cmd.CreateInstance(__uuidof(::Command));
            cmd->PutRefActiveConnection(conn);
            cmd->PutCommandText(text);
            cmd->PutCommandType(adCmdText);
        }
        _ParameterPtr Out(DataTypeEnum type, long size = 0)
        {
            _ParameterPtr p = cmd->CreateParameter(L"", type, adParamOutput, size);
            cmd->GetParameters()->Append(p);
            return p;
        }
        void In(long value)
        {
            cmd->GetParameters()->Append(cmd->CreateParameter(L"", adInteger, adParamInput, 4, _variant_t(value)));
        }
        void Run() { cmd->Execute(nullptr, nullptr, adCmdText | adExecuteNoRecords); }
    };

    static _RecordsetPtr ClientQuery(const std::wstring& text)
    {
        _RecordsetPtr rs;
        rs.CreateInstance(__uuidof(Recordset));
        rs->PutCursorLocation(adUseClient);
        rs->Open(text.c_str(), _variant_t(static_cast<IDispatch*>(Open().GetInterfacePtr())), adOpenStatic,
                 adLockBatchOptimistic, adCmdText);
        rs->PutSort(L"dok_id");
        return rs;
    }

    static std::vector<long> Ids(const _RecordsetPtr& rs)
    {
        std::vector<long> ids;
        for (rs->MoveFirst(); !rs->GetadoEOF(); rs->MoveNext())
            ids.push_back(static_cast<long>(rs->GetFields()->GetItem(L"dok_id")->GetValue()));
        return ids;
    }
};

TEST_F(CommandTexts, OutputMarkersCountAndAskAndAreNullWithoutARow)
{
    // Booked cash payments of the documents made from an automatic one.
    Command count(L"SELECT ? = COUNT(*) FROM nz_FinanseSplata WHERE nzs_IdDlugu IN (SELECT nzf_Id FROM nz__Finanse "
                  L"WHERE nzf_IdDokumentAuto = 70) AND nzs_MetodaKasowa = 1 AND nzs_StatusKsieg NOT IN (0, 2, 5)");
    _ParameterPtr n = count.Out(adInteger);
    count.Run();
    EXPECT_EQ(VT_I4, n->GetValue().vt);
    EXPECT_EQ(2, n->GetValue().lVal);

    // Is anything of the position's stock already issued? 1, or NULL when nothing qualifies.
    struct {
        long position;
        bool used;
    } cases[] = {{11, true}, {10, false}, {99, false}};
    for (const auto& c : cases) {
        Command used(L"select ? = 1 where exists( select * from dok_magruch where mr_pozid = ? and "
                     L"mr_ilosc!=mr_pozostalo)");
        _ParameterPtr answer = used.Out(adInteger);
        used.In(c.position);
        used.Run();
        if (c.used) {
            EXPECT_EQ(1, static_cast<long>(answer->GetValue())) << c.position;
        } else {
            EXPECT_EQ(VT_NULL, answer->GetValue().vt) << c.position;
        }
    }

    Command correction(L"select ?=dok_NrPelny from dok__Dokument where dok_DoDokId = ? and dok_Typ = 16 and "
                       L"dok_Podtyp = 0");
    _ParameterPtr number = correction.Out(adVarChar, 30);
    correction.In(7);
    correction.Run();
    EXPECT_EQ(std::wstring(L"KOR 1/2026"), std::wstring(number->GetValue().bstrVal));
}

TEST_F(CommandTexts, SetStockComesFromItsComponents)
{
    // A set of goods: how many sets its components' stock makes, and the
    // largest reservation among them; services (tw_Rodzaj 2) do not count.
    Command stock(L"SELECT ?=MIN(st_Stan/kpl_Liczba), ?=MAX(st_StanRez)\nFROM tw_Komplet\n JOIN tw_Stan ON st_TowId = "
                  L"kpl_IdSkladnik\n  JOIN tw__towar ON tw_Id = st_TowId\nWHERE kpl_IdKomplet = ? AND st_MagId = ? AND "
                  L"tw_Rodzaj<>2");
    _ParameterPtr sets = stock.Out(adCurrency), reserved = stock.Out(adCurrency);
    stock.In(50);
    stock.In(1);
    stock.Run();
    ASSERT_EQ(VT_CY, sets->GetValue().vt);
    EXPECT_EQ(25000, sets->GetValue().cyVal.int64);  // 10 / 4 = 2.5
    ASSERT_EQ(VT_CY, reserved->GetValue().vt);
    EXPECT_EQ(40000, reserved->GetValue().cyVal.int64);
}

TEST_F(CommandTexts, SourceDocumentQueries)
{
    const std::wstring columns =
        L"SELECT dok_id, dok_DataWyst, dok_NrPelny, a.adrh_nazwa, dok_WartBrutto, dok_Status, dok_typ, dok_podtyp, "
        L"dok_DataMag, dbo.fnTavMul((CASE WHEN dok_KwWartosc>=0.0 THEN 1.0 ELSE -1.0 END), \t"
        L"ABS(ISNULL(dok_KwGotowkaPrzedplata,0.0))+ABS(ISNULL(dok_KwPrzelewPrzedplata,0.0))+ \t"
        L"ABS(ISNULL(dok_KwGotowka,0.0))+ABS(ISNULL(dok_KwKarta,0.0))+ABS(ISNULL(dok_KwPrzelew,0.0))+ \t"
        L"ABS(ISNULL(dok_KwDoZaplaty,0.0))+ABS(ISNULL(dok_KwKredyt,0.0)), 2) AS dok_WplatyWaluta, \t"
        L"dok_MetodaKasowa, zwm_Id, zwm_DataWyst, dok_WartMagP, dok_WartMagR, dok_WartMag, dok_WartOpZwr, "
        L"dok_WartOpWyd, dok_WartTwNetto, dok_WartTwBrutto, dok_WartUsNetto, dok_WartUsBrutto FROM dok__dokument d "
        L"LEFT JOIN adr_historia a ON d.dok_platnikAdreshid = a.adrh_id \tLEFT JOIN (SELECT MAX(dok_Id) AS zwm_Id, "
        L"dok_DoDokId AS zwm_DoDokId, MAX(dok_DataWyst) AS zwm_DataWyst \t\tFROM dok__Dokument WHERE dok_Typ IN "
        L"(35,36) GROUP BY dok_DoDokId) AS z ON d.dok_Id = z.zwm_DoDokId ";
    auto execute = [](const std::wstring& select, const wchar_t* id) {
        return L"execute sp_executesql N'" + select + L"',  N'@dokid int', @dokid = " + id;
    };

    // One document: the payments summed with the sign of its value, and its latest return.
    _RecordsetPtr one = ClientQuery(execute(columns + L"WHERE d.dok_Id = @dokid ", L"7"));
    ASSERT_EQ(std::vector<long>{7}, Ids(one));
    one->MoveFirst();
    FieldsPtr f = one->GetFields();
    EXPECT_EQ(std::wstring(L"Łukasz Ślęzak"), std::wstring(f->GetItem(L"adrh_nazwa")->GetValue().bstrVal));
    EXPECT_DOUBLE_EQ(-15.35, static_cast<double>(f->GetItem(L"dok_WplatyWaluta")->GetValue()));
    EXPECT_EQ(9, static_cast<long>(f->GetItem(L"zwm_Id")->GetValue()));
    EXPECT_EQ(COleDateTime(2026, 3, 5, 0, 0, 0), COleDateTime(f->GetItem(L"zwm_DataWyst")->GetValue().date));
    EXPECT_EQ(adBoolean, f->GetItem(L"dok_MetodaKasowa")->GetType());
    EXPECT_EQ(VT_NULL, f->GetItem(L"dok_WartMag")->GetValue().vt);

    // The attached documents; the extra condition binds to the link only,
    // so the document itself is always there.
    EXPECT_EQ((std::vector<long>{7, 8, 9, 12}),
              Ids(ClientQuery(execute(columns + L"WHERE d.dok_DoDokId = @dokid  or d.dok_id = @dokid", L"7"))));
    EXPECT_EQ((std::vector<long>{7, 8}),
              Ids(ClientQuery(execute(
                  columns + L"WHERE d.dok_DoDokId = @dokid AND d.dok_Typ = 35 or d.dok_id = @dokid", L"7"))));

    // Two levels: the attached documents and, of the documents attached to
    // those, the ones of the given type and subtype; no return columns.
    const std::wstring level =
        L"SELECT dok_id, dok_DataWyst, dok_NrPelny, a.adrh_nazwa, dok_WartBrutto, dok_Status, \tdok_typ, dok_podtyp, "
        L"dok_DataMag, dbo.fnTavMul((CASE WHEN dok_KwWartosc>=0.0 THEN 1.0 ELSE -1.0 END), \t"
        L"ABS(ISNULL(dok_KwGotowkaPrzedplata,0.0))+ABS(ISNULL(dok_KwPrzelewPrzedplata,0.0))+ \t"
        L"ABS(ISNULL(dok_KwGotowka,0.0))+ABS(ISNULL(dok_KwKarta,0.0))+ABS(ISNULL(dok_KwPrzelew,0.0))+ \t"
        L"ABS(ISNULL(dok_KwDoZaplaty,0.0))+ABS(ISNULL(dok_KwKredyt,0.0)), 2) AS dok_WplatyWaluta, \t"
        L"dok_MetodaKasowa, CAST(NULL AS INT) AS zwm_Id, CAST(NULL AS DATETIME) AS zwm_DataWyst, \tdok_WartMagP, "
        L"dok_WartMagR, dok_WartMag, dok_WartOpZwr, dok_WartOpWyd, dok_WartTwNetto, \tdok_WartTwBrutto, "
        L"dok_WartUsNetto, dok_WartUsBrutto FROM dok__dokument d \tLEFT JOIN adr_historia a ON "
        L"d.dok_platnikAdreshid = a.adrh_id ";
    _RecordsetPtr two = ClientQuery(
        execute(level + L"WHERE d.dok_DoDokId = @dokid  OR d.dok_id = @dokid UNION " + level +
                    L"WHERE d.dok_DoDokId IN (SELECT dok_Id FROM dok__Dokument WHERE dok_DoDokId = @dokid)     AND "
                    L"d.dok_Typ=6 AND d.dok_Podtyp=2",
                L"7"));
    EXPECT_EQ((std::vector<long>{7, 8, 9, 10, 12}), Ids(two));
    EXPECT_EQ(adInteger, two->GetFields()->GetItem(L"zwm_Id")->GetType());
    EXPECT_EQ(adDBTimeStamp, two->GetFields()->GetItem(L"zwm_DataWyst")->GetType());
}

} // namespace
