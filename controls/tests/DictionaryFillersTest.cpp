// The dictionary fillers on a company database made from the schema, with a
// few dictionary rows seeded here: rows in the dictionary's order with their
// keys as item data, the extra items in their places, NULL texts, a missing
// table (a database without the schema) that leaves the box as it was, the
// payment forms from the program's cache, the distinct sources of the
// completing edit and the object information read by key.
#include <gtest/gtest.h>

#include <memory>

#include "controls/base/CRtInstance.h"
#include "controls/exchange/ListExchange.h"
#include "controls/exchange/ListFill.h"
#include "controls/fillers/PersonnelFillers.h"
#include "controls/fillers/RecordsetFills.h"
#include "controls/fillers/TradeFillers.h"
#include "controls/widgets/CObjectInfo.h"
#include "controls/widgets/CTavAutoFill.h"
#include "support/ControlHost.h"
#include "support/FakeProgram.h"
#include "support/TestHelpers.h"

namespace {

using varnextest::FakeProgram;
using Items = std::vector<std::pair<std::string, LONG>>;

constexpr int kCombo = 100;
constexpr int kList = 101;
constexpr int kEdit = 102;
constexpr LONG kNoValue = static_cast<LONG>(0x80000000u);

// The dictionary rows the tests read.
const wchar_t* const kFixture[] = {
    L"INSERT INTO sl_StawkaVAT (vat_Id, vat_Nazwa, vat_CzyWidoczna, vat_Pozycja) VALUES "
    L"(100001, '23%', 1, 1), (100002, '8%', 1, 2), (100003, 'zw', 1, 4), (100004, 'np', 0, 3)",
    L"INSERT INTO sl_FormaPlatnosci (fp_Id, fp_Nazwa, fp_Termin, fp_Typ) VALUES "
    L"(1, 'gotówka', 0, 0), (2, 'przelew', 14, 0), (3, 'karta', NULL, 1)",
    L"INSERT INTO sl_Wojewodztwo (woj_Id, woj_Nazwa) VALUES (1, 'mazowieckie'), (2, NULL), (3, 'łódzkie')",
    L"INSERT INTO sl_GrupaTw (grt_Id, grt_Nazwa) VALUES (1, 'Napoje'), (2, 'Chemia'), (3, 'Pieczywo O''Hary')",
    L"INSERT INTO sl_GrupaPrac (grp_Id, grp_Nazwa) VALUES (5, 'Biuro'), (6, 'Magazyn')",
    L"INSERT INTO sl_Zawod (zw_Id, zw_Kod, zw_Opis) VALUES (1, '2411', 'Księgowy'), (2, '9321', 'Pakowacz')",
    L"INSERT INTO pl_ListaPlac (lp_Id, lp_Data) VALUES (1, '20210131'), (2, '20230228'), (3, '20230331')",
    L"INSERT INTO pl_UmowaCP (ucp_Id, ucp_PowodRozwiazania) VALUES (1, 'porozumienie stron'), (2, '')",
    L"INSERT INTO pl_UmowaOPrace (up_Id, up_PowodRozwiazania) VALUES (1, 'porozumienie stron'), (2, 'wypowiedzenie')",
    L"INSERT INTO tw_Parametr (twp_Id, twp_NazwaCeny1, twp_NazwaCeny2, twp_NazwaCeny3, twp_NazwaCeny4, "
    L"twp_WalutaCeny1, twp_WalutaCeny2, twp_WalutaCeny4) VALUES (1, 'detaliczna', 'hurtowa', '', 'eksportowa', "
    L"'PLN', 'PLN', 'EUR')",
    L"INSERT INTO uf_sterownik (ust_Id, ust_Typ, ust_Stanowisko) VALUES (1, 1, 'INNY'), (2, 2, 'INNY')",
    L"INSERT INTO uf_Urzadzenie (uur_Id, uur_IdSterownik) VALUES (1, 1), (2, 2)",
    L"INSERT INTO uf_konfiguracja (uko_Id, uko_Nazwa, uko_Komputer, uko_IdUrzadzenie, uko_Usunieta, uko_Siec) VALUES "
    L"(1, 'Kasa sieciowa', 'SERWER', 1, 0, 1), (2, 'Kasa stara', 'SERWER', 1, 1, 1), "
    L"(3, 'Drukarka', 'SERWER', 2, 0, 1)",
};

// The company database, an empty one, and the program whose connection
// reaches the company database.
class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("TQX_LOCAL_SERVER", "test", 1);
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        company = std::make_unique<tqx::pg::TestDatabase>("varnex_fillers", "tqx_company_template");
        empty = std::make_unique<tqx::pg::TestDatabase>("varnex_fillers_empty");
        IFlgInstancePtr instance = FakeProgram::Create(&program);
        program->makeConnection = [this](LONG) { return IDispatchPtr(varnextest::OpenConnection(*company)); };
        CRtInstance::SetInstance(instance);
        _ConnectionPtr conn = CRtInstance::GetConnection();
        for (const wchar_t* sql : kFixture)
            conn->Execute(sql, nullptr, adCmdText | adExecuteNoRecords);
    }
    void TearDown() override
    {
        CRtInstance::SetInstance(nullptr);
        company.reset();
        empty.reset();
        CoUninitialize();
    }
    std::unique_ptr<tqx::pg::TestDatabase> company, empty;
    FakeProgram* program = nullptr;
};
Environment* const g_env = static_cast<Environment*>(::testing::AddGlobalTestEnvironment(new Environment));

class DictionaryFillersTest : public testing::Test {
protected:
    varnextest::ControlHost host;
    CFlgDataExchange dx{nullptr, host.Wnd(), "test", true};
    _ConnectionPtr conn = CRtInstance::GetConnection();

    void SetUp() override
    {
        host.Combo(kCombo);
        host.List(kList);
    }
    Items Combo() const { return host.Items(kCombo); }
    Items List() const { return host.Items(kList); }
};

TEST_F(DictionaryFillersTest, RowsComeInTheDictionaryOrderWithTheirKeys)
{
    ASSERT_EQ(1, CB_FillStawkiVAT(conn, dx, kCombo));
    EXPECT_EQ((Items{{"23%", 100001}, {"8%", 100002}, {"zw", 100003}}), Combo());

    // The selected value goes both ways through the item data.
    EXPECT_EQ(1, DLX_CBIdent(dx, kCombo, LONG{100002}));
    LONG vat = 0;
    DSX_CBIdent(dx, kCombo, vat);
    EXPECT_EQ(100002, vat);

    ASSERT_NE(0, CB_FillFormyPlatnosci(conn, dx, kCombo, 0));
    EXPECT_EQ((Items{{"gotówka (0 dni)", 1}, {"przelew (14 dni)", 2}}), Combo());
    ASSERT_NE(0, CB_FillFormyPlatnosci(conn, dx, kCombo, 1));
    EXPECT_EQ((Items{{"karta", 3}}), Combo());
    CB_FillFormyPlatnosci2(conn, dx, kCombo, 1, 1);
    EXPECT_EQ((Items{{"karta", 3}}), Combo());
    CB_FillFormyPlatnosci2(conn, dx, kCombo, 0, 1);
    EXPECT_EQ((std::pair<std::string, LONG>{"(nieokreślony)", kNoValue}), Combo().front());
}

TEST_F(DictionaryFillersTest, ExtraItemsGoOnTopInTheirOrderOrAfterTheRows)
{
    ASSERT_NE(0, LB_FillGrupaPrac(conn, dx, kList, 1, 1));
    EXPECT_EQ((Items{{"(dowolna)", -2}, {"(brak)", kNoValue}, {"Biuro", 5}, {"Magazyn", 6}}), List());

    ASSERT_NE(0, CB_FillZawod(conn, dx, kCombo));
    EXPECT_EQ((Items{{"2411 - Księgowy", 1}, {"9321 - Pakowacz", 2}, {"(brak)", kNoValue}}), Combo());

    ASSERT_NE(0, CB_FillGrupaTowaru4Promocja(conn, dx, kCombo, 1));
    EXPECT_EQ((std::pair<std::string, LONG>{"(dowolna)", kNoValue}), Combo().front());
    EXPECT_EQ("Chemia", Combo()[1].first);
}

TEST_F(DictionaryFillersTest, ANullNameGivesAnEmptyItemAndTheRestStay)
{
    ASSERT_NE(0, CB_FillWojewodztwo(conn, dx, kCombo, 0, 0));
    const Items items = Combo();
    ASSERT_EQ(3u, items.size());
    bool emptyForNull = false;
    for (const auto& item : items)
        emptyForNull = emptyForNull || (item.second == 2 && item.first == " ");
    EXPECT_TRUE(emptyForNull) << testing::PrintToString(items);
}

TEST_F(DictionaryFillersTest, AMissingTableLeavesTheBoxAsItWas)
{
    _ConnectionPtr bare = varnextest::OpenConnection(*g_env->empty);
    CB_Add(host.Wnd(), kCombo, "stary", 9);
    EXPECT_EQ(0, CB_FillStawkiVAT(bare, dx, kCombo));
    EXPECT_EQ(0, CB_FillGrupaPrac(bare, dx, kCombo, 1));
    EXPECT_EQ(0, CB_FillBrevPrzycznaRozwiazaniaUmowy(bare, dx, kCombo, 1));
    EXPECT_EQ(0, CB_FillFormyPlatnosci(bare, dx, kCombo, 0));
    EXPECT_EQ((Items{{"stary", 9}}), Combo());
    // No connection at all: the same.
    EXPECT_EQ(0, CB_FillStawkiVAT(nullptr, dx, kCombo));
    EXPECT_EQ((Items{{"stary", 9}}), Combo());
}

TEST_F(DictionaryFillersTest, PayrollYearsSelectTheLastAndWithoutRowsGiveNothing)
{
    ASSERT_EQ(1, CB_FillLataWyplat(conn, dx, kCombo, 0));
    EXPECT_EQ((Items{{"2021", 2021}, {"2023", 2023}}), Combo());
    EXPECT_EQ(1, SendMessageW(GetDlgItem(host.Wnd(), kCombo), CB_GETCURSEL, 0, 0));

    _ConnectionPtr bare = varnextest::OpenConnection(*g_env->empty);
    EXPECT_EQ(0, CB_FillLataWyplat(bare, dx, kCombo, 0));
    EXPECT_TRUE(Combo().empty());
}

TEST_F(DictionaryFillersTest, TerminationReasonsFromBothContractKindsOnce)
{
    ASSERT_NE(0, CB_FillPowodRozwiazania(conn, dx, kCombo));
    const std::vector<std::string> texts = {"porozumienie stron", "wypowiedzenie"};
    EXPECT_EQ(texts, host.Texts(kCombo));
}

TEST_F(DictionaryFillersTest, PriceLevelsSkipUnnamedOnesAndKeepTheirCodes)
{
    ASSERT_NE(0, CB_FillCenyKartotekowe(conn, dx, kCombo, 1));
    EXPECT_EQ((std::vector<LONG>{1, 2, 4}), host.Codes(kCombo));
    EXPECT_EQ("eksportowa [EUR]", Combo()[2].first);

    SendMessageW(GetDlgItem(host.Wnd(), kCombo), CB_RESETCONTENT, 0, 0);
    CB_FillPoziomyCen(conn, dx, kCombo);
    EXPECT_EQ((std::pair<std::string, LONG>{"(brak)", kNoValue}), Combo().back());
}

TEST_F(DictionaryFillersTest, ADeletedCashRegisterStaysWhenItIsTheStoredOne)
{
    ASSERT_NE(0, CB_FillKasyFiskalne(conn, dx, kCombo, _variant_t(static_cast<LONG>(2))));
    EXPECT_EQ((std::vector<LONG>{1, 2}), host.Codes(kCombo));
    ASSERT_NE(0, CB_FillKasyFiskalne(conn, dx, kCombo, _variant_t(static_cast<LONG>(1))));
    EXPECT_EQ((std::vector<LONG>{1}), host.Codes(kCombo));
    ASSERT_NE(0, CB_FillDrukarkiFiskalne(conn, dx, kCombo));
    EXPECT_EQ((Items{{"Drukarka (SERWER)", 3}}), Combo());
}

TEST_F(DictionaryFillersTest, PaymentFormsFromTheProgramsCache)
{
    _RecordsetPtr forms;
    forms.CreateInstance(__uuidof(Recordset));
    forms->PutCursorLocation(adUseClient);
    forms->Open(_variant_t(L"SELECT fp_Id, fp_Nazwa, fp_Termin, fp_Typ FROM sl_FormaPlatnosci ORDER BY fp_Id"),
                _variant_t(static_cast<IDispatch*>(conn)), adOpenStatic, adLockReadOnly, adCmdText);
    ULONG asked = 0;
    g_env->program->getParam = [&](ULONG type, IDispatch** pp) {
        asked = type;
        return forms->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(pp));
    };
    IFlgInstancePtr instance = CRtInstance::GetInstance();
    ASSERT_NE(0, CB_FillFormyPlatnosciCache(instance, dx, kCombo, 0, 1));
    EXPECT_EQ(158u, asked);
    EXPECT_EQ((Items{{"(nieokreślony)", kNoValue}, {"gotówka (0 dni)", 1}, {"przelew (14 dni)", 2}}), Combo());

    // A null instance and a parameter that is no recordset raise.
    EXPECT_EQ(E_POINTER, varnextest::Raised([&] { CB_FillFormyPlatnosciCache(nullptr, dx, kCombo, 0, 0); }));
    g_env->program->getParam = [](ULONG, IDispatch**) { return E_FAIL; };
    EXPECT_NE(S_OK, varnextest::Raised([&] { CB_FillFormyPlatnosciCache(instance, dx, kCombo, 0, 0); }));
    g_env->program->getParam = {};
}

TEST_F(DictionaryFillersTest, QueryFillTakesATableNameOrAStatement)
{
    ASSERT_EQ(1, CB_Fill(dx, kCombo, conn, L"sl_GrupaTw", L"grt_Id", "%1!ls!", L"grt_Nazwa", nullptr, nullptr, nullptr,
                         nullptr));
    EXPECT_EQ(3u, Combo().size());
    ASSERT_EQ(1, CB_Fill(dx, kCombo, conn, L"SELECT grt_Id, grt_Nazwa FROM sl_GrupaTw WHERE grt_Id = 1", L"grt_Id",
                         "%1!ls!", L"grt_Nazwa", nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ((Items{{"Napoje", 1}}), Combo());
    EXPECT_EQ(0, CB_Fill(dx, kCombo, conn, L"sl_Brak", L"id", "%1!ls!", L"x", nullptr, nullptr, nullptr, nullptr));
}

TEST_F(DictionaryFillersTest, DistinctSourcesOfTheCompletingEdit)
{
    host.Edit(kEdit);
    CTavAutoFill fill;
    EXPECT_EQ(0, CB_FillDisctinct(conn, CRtInstance::GetInstance(), dx, kEdit, fill, nullptr, L"grt_Nazwa", nullptr,
                                  nullptr));
    ASSERT_NE(0, CB_FillDisctinct(conn, CRtInstance::GetInstance(), dx, kEdit, fill, L"sl_GrupaTw", L"grt_Nazwa",
                                  nullptr, nullptr));
    _RecordsetPtr rs = fill.GetSource();
    ASSERT_TRUE(rs != nullptr);
    std::vector<std::wstring> texts;
    for (rs->MoveFirst(); !rs->GetadoEOF(); rs->MoveNext()) {
        EXPECT_EQ(1, static_cast<LONG>(rs->GetFields()->GetItem(_variant_t(static_cast<LONG>(0)))->GetValue()));
        texts.push_back(static_cast<const wchar_t*>(_bstr_t(rs->GetFields()->GetItem(_variant_t(static_cast<LONG>(1)))->GetValue())));
    }
    EXPECT_EQ((std::vector<std::wstring>{L"Chemia", L"Napoje", L"Pieczywo O'Hary"}), texts);
    fill.UnInstall();

    // Rows kept in memory join the database's, each text once.
    _RecordsetPtr extra;
    extra.CreateInstance(__uuidof(Recordset));
    extra->GetFields()->Append(L"grt_Nazwa", adVarWChar, 50, adFldIsNullable);
    extra->Open(detail::Missing(), detail::Missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
    for (const wchar_t* text : {L"Pieczywo O'Hary", L"Alkohole"}) {
        extra->AddNew();
        extra->GetFields()->GetItem(L"grt_Nazwa")->PutValue(_variant_t(text));
        extra->Update();
    }
    CTavAutoFill merged;
    ASSERT_NE(0, CB_FillDistinct(conn, CRtInstance::GetInstance(), dx, kEdit, merged, extra, L"sl_GrupaTw",
                                 L"grt_Nazwa", nullptr, nullptr));
    EXPECT_EQ(4, merged.GetSource()->GetRecordCount());
    merged.UnInstall();
}

TEST_F(DictionaryFillersTest, ObjectInformationByKey)
{
    CObjectInfo info(L"grt_Id", L"sl_GrupaTw", std::vector<LONG>{1, 3, 9});
    info.AddField(L"grt_Nazwa");
    info.AddField(L"grt_Id");
    EXPECT_EQ(L"1,3,9", std::wstring(info.StringWithIDs().GetString()));
    EXPECT_EQ(L" grt_Nazwa, grt_Id", std::wstring(info.ColumnList().GetString()));
    EXPECT_EQ(L"Pieczywo O'Hary", std::wstring(info.GetFieldData(3, L"grt_Nazwa").GetString()));
    EXPECT_EQ(L"3", std::wstring(info.GetFieldData(3, L"grt_Id").GetString()));
    EXPECT_EQ(VT_NULL, info.GetFieldDataVariant(9, L"grt_Nazwa").vt);
    EXPECT_EQ(L"", std::wstring(info.GetFieldData(9, L"grt_Nazwa").GetString()));

    CObjectInfo broken(L"x_Id", L"sl_Brak", 1);
    broken.AddField(L"x_Nazwa");
    EXPECT_EQ(E_POINTER, varnextest::Raised([&] { broken.GetFieldData(1, L"x_Nazwa"); }));
}

} // namespace
