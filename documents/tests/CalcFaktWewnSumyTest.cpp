// Recalculating a whole internal invoice: header totals, the VAT table built
// per VAT rate from the summed net values, totals by goods kind and of
// packaging, manual VAT tables, the VAT-rate dictionary and its failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/internalinvoices/CCalcFaktWewn.h"
#include "support/FakeDokFaktWewn.h"

namespace {

using fwtest::Cy;
using fwtest::ErrorOf;
using fwtest::FakeDokFaktWewn;
using fwtest::Kw;
using fwtest::Null;

const wchar_t* const kSumy[] = {L"fwn_WartNetto",   L"fwn_WartVat",     L"fwn_WartBrutto",
                                L"fwn_WartUsNetto", L"fwn_WartUsBrutto", L"fwn_WartTwNetto",
                                L"fwn_WartTwBrutto", L"fwn_WartOpZwr",   L"fwn_WartOpWyd"};

std::vector<std::string> Sumy(FakeDokFaktWewn& doc)
{
    std::vector<std::string> out;
    for (const wchar_t* name : kSumy)
        out.push_back(Kw(doc.Naglowek(name)));
    return out;
}

void Stawki(FakeDokFaktWewn& doc)
{
    doc.queries.stawki[1] = {L"23%", L"23", Cy("23"), 1};
    doc.queries.stawki[2] = {L"8%", L"8", Cy("8"), 2};
    doc.queries.stawki[3] = {L"zw.", L"zw", Cy("0"), 4};
}

void Pozycja(FakeDokFaktWewn& doc, int id, int lp, const _variant_t& vatId, const char* vat, const char* ilosc,
             const char* cena, int rodzaj = 1)
{
    doc.AddPosition({{L"fwp_Id", id},
                     {L"fwp_Lp", lp},
                     {L"fwp_VatId", vatId},
                     {L"fwp_VatProc", Cy(vat)},
                     {L"fwp_Ilosc", Cy(ilosc)},
                     {L"fwp_CenaNetto", Cy(cena)},
                     {L"fwp_TowRodzaj", rodzaj}});
}

TEST(CalcFaktWewnSumy, DocumentWithoutPositionsZeroesTheTotalsAndEmptiesTheVatTable)
{
    FakeDokFaktWewn doc;
    for (const wchar_t* name : kSumy)
        doc.UstawNaglowek(name, Cy("5"));
    doc.AddVatRow(1, "10", "2.30", "12.30");
    doc.AddVatRow(2, "10", "0.80", "10.80");
    CCalcFaktWewn engine;
    engine.Recalculate(&doc);
    EXPECT_EQ(std::vector<std::string>(9, "0.0000"), Sumy(doc));
    EXPECT_EQ(0, doc.GetRecordsetPtr(2)->GetRecordCount());
    EXPECT_EQ(0, doc.queries.CountOf(L"Open"));
    EXPECT_EQ(&doc, engine.GetBound());
}

TEST(CalcFaktWewnSumy, OneVatRowPerRateFromTheSummedNetValues)
{
    FakeDokFaktWewn doc;
    Stawki(doc);
    // Stored out of rate order; 10.01 + 10.01 at 23 %: 460.46 / 100 = 4.6046 -> 4.60.
    Pozycja(doc, 11, 7, 2, "8", "1", "100.00");
    Pozycja(doc, 12, 3, 1, "23", "1", "10.01");
    Pozycja(doc, 13, 9, 3, "0", "2", "5.00");
    Pozycja(doc, 14, 5, 1, "23", "1", "10.01");
    doc.GetRecordsetPtr(1)->PutSort(L"fwp_Id DESC");
    doc.AddVatRow(9, "1", "1", "2");  // the automatic table is rebuilt
    CCalcFaktWewn engine;
    engine.Recalculate(&doc);

    EXPECT_EQ((std::vector<std::string>{"1.0000", "2.0000", "3.0000"}), doc.Kolumna(2, L"fwv_VatId"));
    EXPECT_EQ((std::vector<std::string>{"20.0200", "100.0000", "10.0000"}), doc.Kolumna(2, L"fwv_WartNetto"));
    EXPECT_EQ((std::vector<std::string>{"4.6000", "8.0000", "0.0000"}), doc.Kolumna(2, L"fwv_WartVat"));
    EXPECT_EQ((std::vector<std::string>{"24.6200", "108.0000", "10.0000"}), doc.Kolumna(2, L"fwv_WartBrutto"));
    EXPECT_EQ((std::vector<std::string>{"23.0000", "8.0000", "0.0000"}), doc.Kolumna(2, L"fwv_VatProc"));
    EXPECT_EQ((std::vector<std::string>{"1.0000", "2.0000", "4.0000"}), doc.Kolumna(2, L"vat_Pozycja"));
    doc.GetRecordsetPtr(2)->MoveFirst();
    EXPECT_EQ(L"23%", fwtest::Tekst(doc.GetRecordsetPtr(2)->GetFields()->GetItem(L"vat_Nazwa")->GetValue()));
    EXPECT_EQ(L"Open: SELECT vat_Nazwa, vat_Symbol, vat_Stawka, vat_Pozycja FROM sl_StawkaVat WHERE vat_id = 1",
              doc.queries.log.front());
    EXPECT_EQ(3, doc.queries.CountOf(L"Open"));

    EXPECT_EQ((std::vector<std::string>{"130.0200", "12.6000", "142.6200", "0.0000", "0.0000", "130.0200",
                                        "142.6200", "0.0000", "0.0000"}),
              Sumy(doc));
    EXPECT_EQ("130.0200", Kw(engine.GetSumaNetto()));

    // The positions keep their sort and are numbered in the order of fwp_Lp.
    EXPECT_EQ(L"fwp_Id DESC", doc.Sort(1));
    EXPECT_EQ((std::vector<std::string>{"2.0000", "4.0000", "1.0000", "3.0000"}), doc.Kolumna(1, L"fwp_Lp"));
    EXPECT_EQ((std::vector<std::string>{"12.3100", "10.0000", "12.3100", "108.0000"}),
              doc.Kolumna(1, L"fwp_WartBrutto"));
}

TEST(CalcFaktWewnSumy, TotalsByGoodsKindAndPackaging)
{
    FakeDokFaktWewn doc;
    Stawki(doc);
    Pozycja(doc, 1, 1, 1, "23", "1", "100.00", 1);  // goods
    Pozycja(doc, 2, 2, 1, "23", "1", "50.00", 2);   // service
    Pozycja(doc, 3, 3, 1, "23", "-2", "5.00", 4);   // packaging returned
    Pozycja(doc, 4, 4, 1, "23", "3", "5.00", 4);    // packaging issued
    Pozycja(doc, 5, 5, Null(), "23", "1", "7.00", 1);  // no VAT rate
    CCalcFaktWewn engine;
    engine.Recalculate(&doc);
    // Packaging counts in the packaging totals only; the position without a
    // VAT rate counts by its kind but not in the VAT table.
    EXPECT_EQ((std::vector<std::string>{"155.0000", "35.6500", "190.6500", "50.0000", "61.5000", "107.0000",
                                        "131.6100", "10.0000", "15.0000"}),
              Sumy(doc));
    EXPECT_EQ((std::vector<std::string>{"1.0000"}), doc.Kolumna(2, L"fwv_VatId"));
}

TEST(CalcFaktWewnSumy, ManualVatTableSurvivesAndGivesTheHeaderTotals)
{
    FakeDokFaktWewn doc(0, false);
    Stawki(doc);
    Pozycja(doc, 1, 1, 1, "23", "1", "100.00");
    doc.AddVatRow(1, "99.00", "22.77", "121.77");
    doc.AddVatRow(2, "1.00", "0.08", "1.08");
    CCalcFaktWewn engine;
    engine.Recalculate(&doc);
    EXPECT_EQ((std::vector<std::string>{"99.0000", "1.0000"}), doc.Kolumna(2, L"fwv_WartNetto"));
    EXPECT_EQ((std::vector<std::string>{"100.0000", "22.8500", "122.8500", "0.0000", "0.0000", "100.0000",
                                        "123.0000", "0.0000", "0.0000"}),
              Sumy(doc));
    EXPECT_EQ(0, doc.queries.CountOf(L"Open"));
    EXPECT_FALSE(engine.IsVatAuto());
    engine.ClearVatTable();
    EXPECT_EQ(2, doc.GetRecordsetPtr(2)->GetRecordCount());
}

TEST(CalcFaktWewnSumy, RefreshVatTotalsSumsTheVatRows)
{
    FakeDokFaktWewn doc;
    doc.UstawNaglowek(L"fwn_WartNetto", Cy("9"));
    CCalcFaktWewn engine;
    engine.RefreshVatTotals(&doc);
    EXPECT_EQ("0.0000", Kw(doc.Naglowek(L"fwn_WartNetto")));
    EXPECT_EQ("0.0000", Kw(doc.Naglowek(L"fwn_WartBrutto")));
    doc.AddVatRow(1, "10", "2.30", "12.30");
    doc.AddVatRow(2, "5.50", "0.44", "5.94");
    engine.RefreshVatTotals(&doc);
    EXPECT_EQ("15.5000", Kw(doc.Naglowek(L"fwn_WartNetto")));
    EXPECT_EQ("2.7400", Kw(doc.Naglowek(L"fwn_WartVat")));
    EXPECT_EQ("18.2400", Kw(doc.Naglowek(L"fwn_WartBrutto")));
    EXPECT_TRUE(doc.GetRecordsetPtr(2)->GetadoEOF());
    EXPECT_TRUE(engine.IsVatAuto());
}

TEST(CalcFaktWewnSumy, VatWayOutsideTheThreeChangesNothing)
{
    for (const _variant_t& typ : {_variant_t(3), Null()}) {
        FakeDokFaktWewn doc;
        doc.UstawNaglowek(L"fwn_VatTyp", typ);
        Stawki(doc);
        Pozycja(doc, 1, 4, 1, "23", "1", "100.00");
        CCalcFaktWewn engine;
        engine.Recalculate(&doc);
        EXPECT_EQ("0.0000", Kw(doc.Pozycja(L"fwp_WartNetto")));
        EXPECT_EQ(0, doc.GetRecordsetPtr(2)->GetRecordCount());
        EXPECT_EQ(std::vector<std::string>(9, "0.0000"), Sumy(doc));
    }
}

TEST(CalcFaktWewnSumy, TheFirstGroupTakesItsRateWhateverItsId)
{
    // A VAT rate whose id equals the engine's reset group key (0).
    FakeDokFaktWewn doc;
    doc.queries.stawki[0] = {L"23%", L"23", Cy("23"), 1};
    Pozycja(doc, 1, 1, 0, "23", "1", "100.00");
    CCalcFaktWewn engine;
    engine.Recalculate(&doc);
    EXPECT_EQ((std::vector<std::string>{"23.0000"}), doc.Kolumna(2, L"fwv_WartVat"));
    EXPECT_EQ("123.0000", Kw(doc.Naglowek(L"fwn_WartBrutto")));
}

TEST(CalcFaktWewnSumy, CopyAndSetVatRate)
{
    FakeDokFaktWewn doc;
    Stawki(doc);
    CCalcFaktWewn engine;
    doc.AddVatRow(5, "0", "0", "0");
    _RecordsetPtr stawka = doc.queries.Open(L"WHERE vat_id = 2");
    engine.CopyVatRate(stawka);  // no bound document
    EXPECT_EQ("NULL", Kw(doc.GetRecordsetPtr(2)->GetFields()->GetItem(L"fwv_VatProc")->GetValue()));

    engine.Bind(&doc);
    engine.CopyVatRate(stawka);
    FieldsPtr vat = doc.GetRecordsetPtr(2)->GetFields();
    EXPECT_EQ("8.0000", Kw(vat->GetItem(L"fwv_VatProc")->GetValue()));
    EXPECT_EQ(std::wstring(L"8%"), fwtest::Tekst(vat->GetItem(L"vat_Nazwa")->GetValue()));
    EXPECT_EQ(std::wstring(L"8"), fwtest::Tekst(vat->GetItem(L"vat_Symbol")->GetValue()));
    EXPECT_EQ("2.0000", Kw(vat->GetItem(L"vat_Pozycja")->GetValue()));
    EXPECT_EQ("5.0000", Kw(vat->GetItem(L"fwv_VatId")->GetValue()));

    engine.SetVatRate(_variant_t(3));
    EXPECT_EQ("3.0000", Kw(vat->GetItem(L"fwv_VatId")->GetValue()));
    EXPECT_EQ("0.0000", Kw(vat->GetItem(L"fwv_VatProc")->GetValue()));

    // A rate the dictionary does not hold leaves the row as it was.
    EXPECT_EQ(E_FAIL, ErrorOf([&] { engine.SetVatRate(_variant_t(77)); }));
    EXPECT_EQ("3.0000", Kw(vat->GetItem(L"fwv_VatId")->GetValue()));
    EXPECT_EQ(L"Open: SELECT vat_Nazwa, vat_Symbol, vat_Stawka, vat_Pozycja FROM sl_StawkaVat WHERE vat_id = 77",
              doc.queries.log.back());
}

TEST(CalcFaktWewnSumy, UnknownRateFailsTheRecalculationWithoutAPendingRow)
{
    // Rate 1 is not in the dictionary; its group closes inside the pass.
    FakeDokFaktWewn doc;
    doc.queries.stawki[6] = {L"5%", L"5", Cy("5"), 3};
    Pozycja(doc, 1, 1, 6, "5", "1", "10.00");
    Pozycja(doc, 2, 2, 1, "23", "1", "10.00");
    CCalcFaktWewn engine;
    EXPECT_EQ(E_FAIL, ErrorOf([&] { engine.Recalculate(&doc); }));
    EXPECT_EQ(0, doc.GetRecordsetPtr(2)->GetRecordCount());
    // The positions stay sorted by rate, as the pass left them.
    EXPECT_EQ(L"fwp_VatId", doc.Sort(1));
}

TEST(CalcFaktWewnSumy, EveryVatWayGroupsItsPositions)
{
    struct Case {
        LONG sposob;
        std::vector<std::string> sumy;
    };
    // Two positions at 23 % in currency 3.33 x 3 with the rate 4.2: way 1
    // converts the value (41.96 each), way 2 the price (41.97 each).
    const Case cases[] = {
        {1, {"83.9200", "19.3000", "103.2200"}},
        {2, {"83.9400", "19.3100", "103.2500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sposob);
        FakeDokFaktWewn doc(c.sposob);
        Stawki(doc);
        for (int id : {1, 2})
            doc.AddPosition({{L"fwp_Id", id},
                             {L"fwp_VatId", 1},
                             {L"fwp_VatProc", Cy("23")},
                             {L"fwp_Ilosc", Cy("3")},
                             {L"fwp_CenaWaluta", Cy("3.33")},
                             {L"fwp_WalutaKurs", Cy("4.2")}});
        CCalcFaktWewn engine;
        engine.Recalculate(&doc);
        EXPECT_EQ(c.sumy, (std::vector<std::string>{Kw(doc.Naglowek(L"fwn_WartNetto")),
                                                    Kw(doc.Naglowek(L"fwn_WartVat")),
                                                    Kw(doc.Naglowek(L"fwn_WartBrutto"))}));
    }
}

} // namespace
