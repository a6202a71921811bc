// The internal-invoice engine's database side over ADO on a database of its
// own: the VAT-rate query, the one-value discount queries with their outer
// joins, the three stored procedures of the stock code called by name with
// their outputs, failures raised as COM errors, and a recalculation whose VAT
// rows come from the database. The procedures here are stand-ins with fixed
// answers (what they compute belongs to the company schema); the tests check
// what reaches them and what comes back.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/internalinvoices/CCalcFaktWewn.h"
#include "documents/internalinvoices/CFaktWewnQueriesAdo.h"
#include "documents/internalinvoices/CRabatDomyslny.h"
#include "platform/base/CodePage.h"
#include "platform/pgserver/TestDatabase.h"
#include "platform/tsql/Types.h"
#include "support/FakeDokFaktWewn.h"

namespace {

using fwtest::Cy;
using fwtest::ErrorOf;
using fwtest::FakeDokFaktWewn;
using fwtest::Kw;
using fwtest::Null;

void Admin(const tqx::pg::TestDatabase& db, const char* sql)
{
    PGconn* c = PQconnectdb(db.ConnInfo().c_str());
    PGresult* r = PQexec(c, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string message = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    if (!ok)
        throw std::runtime_error(message);
}

class FaktWewnQueriesAdo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("TQX_LOCAL_SERVER", "test", 1);
        s_db = new tqx::pg::TestDatabase("dokument_fw");
        Admin(*s_db, tqx::tsql::SupportSql());
        Admin(*s_db, R"SQL(
            CREATE PROCEDURE "spSel_TowPodajJmPrzelicznik"("TowId" integer, "Jm" varchar,
                INOUT "Przelicznik" t_money DEFAULT NULL) LANGUAGE plpgsql AS $$
            BEGIN
                "Przelicznik" := CASE WHEN "Jm" = 'kart.' THEN 4 WHEN "Jm" = 'brak' THEN NULL ELSE 1 END;
            END $$;
            CREATE PROCEDURE "spSel_TowPodajIlosc"("TowId" integer, "MagId" integer, "PozId" integer,
                "Data" t_datetime, INOUT "Ilosc" t_money DEFAULT NULL, INOUT "IloscRez" t_money DEFAULT NULL,
                INOUT "IloscDysp" t_money DEFAULT NULL) LANGUAGE plpgsql AS $$
            BEGIN
                IF "MagId" = 666 THEN
                    RAISE EXCEPTION 'Nie ma takiego magazynu';
                END IF;
                "Ilosc" := 10 + coalesce("TowId", 0);
                "IloscRez" := 4;
                "IloscDysp" := "PozId";
            END $$;
            CREATE PROCEDURE "spSel_Promocja3"("TowId" integer, "KhId" integer, "CenyPoziom" integer,
                "Data" t_datetime, INOUT "Rabat" t_money DEFAULT NULL) LANGUAGE plpgsql AS $$
            BEGIN
                "Rabat" := "TowId" + "KhId" / 100.0 + "CenyPoziom" / 10000.0 + extract(day FROM "Data") * 1000;
            END $$;
        )SQL");
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        _ConnectionPtr conn = Open();
        for (const wchar_t* sql : {
                 L"CREATE TABLE sl_StawkaVat (vat_Id int NOT NULL PRIMARY KEY, vat_Nazwa varchar(50) NOT NULL, "
                 L"vat_Symbol varchar(20) NULL, vat_Stawka money NOT NULL, vat_Pozycja int NULL)",
                 L"INSERT INTO sl_StawkaVat VALUES (100001, N'23%', N'23', 23, 1)",
                 L"INSERT INTO sl_StawkaVat VALUES (100002, N'8%', N'8', 8, 2)",
                 L"CREATE TABLE sl_rabat (rt_Id int NOT NULL PRIMARY KEY, rt_Procent money NULL)",
                 L"INSERT INTO sl_rabat VALUES (1, 7.5)",
                 L"INSERT INTO sl_rabat VALUES (2, NULL)",
                 L"CREATE TABLE kh__Kontrahent (kh_Id int NOT NULL PRIMARY KEY, kh_IdRabat int NULL)",
                 L"INSERT INTO kh__Kontrahent VALUES (10, NULL)",
                 L"INSERT INTO kh__Kontrahent VALUES (11, 1)",
                 L"CREATE TABLE tw__Towar (tw_Id int NOT NULL PRIMARY KEY, tw_IdRabat int NULL)",
                 L"INSERT INTO tw__Towar VALUES (20, 1)",
                 L"INSERT INTO tw__Towar VALUES (21, 2)",
             })
            conn->Execute(sql, nullptr, adCmdText | adExecuteNoRecords);
    }

    static void TearDownTestSuite()
    {
        CoUninitialize();
        delete s_db;
        s_db = nullptr;
    }

    static _ConnectionPtr Open()
    {
        _ConnectionPtr conn;
        EXPECT_EQ(S_OK, conn.CreateInstance(__uuidof(Connection)));
        const std::wstring cs = L"Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=" +
                                tqx::Utf8ToWide(s_db->Name()) +
                                L";Integrated Security=SSPI;Workstation ID=KASA1;Application Name=Dokument;"
                                L"OLE DB Services=-2";
        conn->Open(cs.c_str(), L"", L"", adConnectUnspecified);
        return conn;
    }

    void SetUp() override
    {
        m_conn = Open();
        m_queries = std::make_unique<CFaktWewnQueriesAdo>(m_conn);
    }

    _ConnectionPtr m_conn;
    std::unique_ptr<CFaktWewnQueriesAdo> m_queries;
    static tqx::pg::TestDatabase* s_db;
};

tqx::pg::TestDatabase* FaktWewnQueriesAdo::s_db = nullptr;

TEST_F(FaktWewnQueriesAdo, VatRateQuery)
{
    _RecordsetPtr rs = m_queries->Open(
        L"SELECT vat_Nazwa, vat_Symbol, vat_Stawka, vat_Pozycja FROM sl_StawkaVat WHERE vat_id = 100002");
    ASSERT_FALSE(rs->GetadoEOF());
    EXPECT_EQ(L"8%", fwtest::Tekst(rs->GetFields()->GetItem(L"vat_Nazwa")->GetValue()));
    EXPECT_EQ(VT_CY, rs->GetFields()->GetItem(L"vat_Stawka")->GetValue().vt);
    EXPECT_EQ("8.0000", Kw(rs->GetFields()->GetItem(L"vat_Stawka")->GetValue()));
    rs = m_queries->Open(L"SELECT vat_Nazwa FROM sl_StawkaVat WHERE vat_id = 5");
    EXPECT_TRUE(rs->GetBOF() && rs->GetadoEOF());
    EXPECT_NE(S_OK, ErrorOf([&] { m_queries->Open(L"SELECT nic FROM sl_Brak"); }));
}

TEST_F(FaktWewnQueriesAdo, DefaultDiscountsThroughTheOuterJoins)
{
    FakeDokFaktWewn doc;
    doc.connection = m_conn;
    CRabatDomyslny rabat(&doc);
    struct Case {
        LONG rodzaj, id;
        const char* wynik;
    };
    const Case cases[] = {
        {CRabatDomyslny::kKontrahent, 10, "0.0000"},  // no discount
        {CRabatDomyslny::kKontrahent, 11, "7.5000"},
        {CRabatDomyslny::kKontrahent, 99, "NULL"},    // no such contractor
        {CRabatDomyslny::kTowar, 20, "7.5000"},
        {CRabatDomyslny::kTowar, 21, "0.0000"},       // a discount without a percentage
        {CRabatDomyslny::kTowar, 99, "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rodzaj) + "/" + std::to_string(c.id));
        _variant_t wynik = Cy("-1");
        rabat.Pobierz(c.rodzaj, _variant_t(static_cast<int>(c.id)), wynik);
        EXPECT_EQ(c.wynik, Kw(wynik));
    }
}

TEST_F(FaktWewnQueriesAdo, StoredProceduresByName)
{
    EXPECT_EQ("4.0000", Kw(m_queries->TowPodajJmPrzelicznik(_variant_t(7), _variant_t(L"kart."))));
    EXPECT_EQ("1.0000", Kw(m_queries->TowPodajJmPrzelicznik(_variant_t(7), _variant_t(L"szt."))));
    EXPECT_EQ("NULL", Kw(m_queries->TowPodajJmPrzelicznik(_variant_t(7), _variant_t(L"brak"))));

    _variant_t ilosc = Cy("1"), rez = Cy("1"), dysp = Cy("1");
    m_queries->TowPodajIlosc(_variant_t(7), _variant_t(3), _variant_t(-1), _variant_t(45306.0, VT_DATE), ilosc, rez,
                             dysp);
    EXPECT_EQ("17.0000", Kw(ilosc));
    EXPECT_EQ("4.0000", Kw(rez));
    EXPECT_EQ("-1.0000", Kw(dysp));

    // A failing procedure raises and leaves the outputs alone.
    ilosc = Cy("2");
    EXPECT_NE(S_OK, ErrorOf([&] {
                  m_queries->TowPodajIlosc(_variant_t(7), _variant_t(666), _variant_t(-1),
                                           _variant_t(45306.0, VT_DATE), ilosc, rez, dysp);
              }));
    EXPECT_EQ("2.0000", Kw(ilosc));

    // 2024-01-15: goods 7, contractor 15, price level 2.
    EXPECT_EQ("15007.1502",
              Kw(m_queries->Promocja3(_variant_t(7), _variant_t(15), _variant_t(2), _variant_t(45306.0, VT_DATE))));
}

TEST_F(FaktWewnQueriesAdo, EngineOnTheDatabase)
{
    FakeDokFaktWewn doc;
    doc.connection = m_conn;
    for (int id : {1, 2})
        doc.AddPosition({{L"fwp_Id", id},
                         {L"fwp_Lp", id},
                         {L"fwp_VatId", 100000 + id},
                         {L"fwp_VatProc", Cy(id == 1 ? "23" : "8")},
                         {L"fwp_Ilosc", Cy("1")},
                         {L"fwp_CenaNetto", Cy("10")},
                         {L"fwp_TowId", 7},
                         {L"fwp_Jm", L"szt."}});
    CCalcFaktWewn engine;
    engine.Recalculate(&doc);
    EXPECT_EQ((std::vector<std::string>{"23.0000", "8.0000"}), doc.Kolumna(2, L"fwv_VatProc"));
    EXPECT_EQ((std::vector<std::string>{"1.0000", "2.0000"}), doc.Kolumna(2, L"vat_Pozycja"));
    EXPECT_EQ("23.1000", Kw(doc.Naglowek(L"fwn_WartBrutto")));

    // Stock and unit factor from the procedures: 17 - 4 available, in boxes of 4.
    doc.GoToPosition(1);
    doc.AddPosition({{L"fwp_Id", 3}, {L"fwp_TowId", 7}, {L"fwp_Jm", L"kart."}});
    engine.SetQuantityToAvailable();
    EXPECT_EQ("3.2500", Kw(doc.Pozycja(L"fwp_Ilosc")));

    // A warehouse the stock procedure refuses: no error, nothing available.
    doc.UstawNaglowek(L"fwn_MagId", 666);
    engine.SetQuantityToAvailable();
    EXPECT_EQ("0.0000", Kw(doc.Pozycja(L"fwp_Ilosc")));

    _variant_t rabat;
    CRabatDomyslny(&doc).PobierzPromocyjny(_variant_t(7), rabat);
    EXPECT_EQ("15007.1502", Kw(rabat));
}

} // namespace
