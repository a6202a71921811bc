// The goods side of internal-invoice positions: unit factors, stock and the
// quantity set to what is available, quantities carried down the chain of
// returnable packaging, a change of unit, the numbering of the positions and
// the default and promotional discounts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/internalinvoices/CCalcFaktWewn.h"
#include "documents/internalinvoices/CRabatDomyslny.h"
#include "support/FakeDokFaktWewn.h"

namespace {

using fwtest::Cy;
using fwtest::ErrorOf;
using fwtest::FakeDokFaktWewn;
using fwtest::Kw;
using fwtest::Null;

// Goods 7 sold in boxes of 4 ("kart.") and pieces; its crate (goods 8) holds 20.
void Towary(FakeDokFaktWewn& doc)
{
    doc.queries.przeliczniki[{7, L"kart."}] = Cy("4");
    doc.queries.przeliczniki[{7, L"op12"}] = Cy("12");
    doc.queries.przeliczniki[{7, L"para"}] = Cy("1");
    doc.queries.przeliczniki[{8, L"skrz."}] = Cy("20");
    doc.queries.przeliczniki[{9, L"szt."}] = Cy("2");
}

TEST(CalcFaktWewnTowar, UnitFactor)
{
    FakeDokFaktWewn doc;
    Towary(doc);
    CCalcFaktWewn engine;
    EXPECT_EQ(VT_NULL, engine.GetUnitFactor().vt);
    engine.Bind(&doc);
    doc.AddPosition({{L"fwp_Jm", L"kart."}});
    EXPECT_EQ("1.0000", Kw(engine.GetUnitFactor()));  // no goods: no query
    EXPECT_EQ(0, doc.queries.CountOf(L"TowPodajJmPrzelicznik"));
    doc.AddPosition({{L"fwp_TowId", 7}, {L"fwp_Jm", L"kart."}});
    EXPECT_EQ("4.0000", Kw(engine.GetUnitFactor()));
    EXPECT_EQ(L"TowPodajJmPrzelicznik: 7, kart.", doc.queries.log.back());
}

TEST(CalcFaktWewnTowar, QuantitySetToTheAvailableStock)
{
    struct Case {
        const char *stan, *rez;
        bool zawodzi;
        const char* ilosc;
    };
    const Case cases[] = {
        {"10", "12", false, "0.0000"},
        {"10", "4", false, "1.5000"},  // a box of four
        {"10", "0", false, "2.5000"},
        {"7", "0", false, "1.7500"},
        {"10", "4", true, "0.0000"},   // the stock that cannot be read counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stan) + " - " + c.rez);
        FakeDokFaktWewn doc;
        Towary(doc);
        doc.queries.ilosc = Cy(c.stan);
        doc.queries.iloscRez = Cy(c.rez);
        doc.queries.iloscDysp = Cy("100");
        doc.queries.stanZawodzi = c.zawodzi;
        doc.AddPosition({{L"fwp_TowId", 7}, {L"fwp_Jm", L"kart."}, {L"fwp_Ilosc", Cy("9")}});
        CCalcFaktWewn engine;
        engine.Bind(&doc);
        engine.SetQuantityToAvailable();
        EXPECT_EQ(c.ilosc, Kw(doc.Pozycja(L"fwp_Ilosc")));
    }
}

TEST(CalcFaktWewnTowar, StockIsAskedForTheIssueDateAndTheWarehouse)
{
    FakeDokFaktWewn doc;
    doc.AddPosition({});
    CCalcFaktWewn engine;
    _variant_t ilosc = Cy("1"), rez = Cy("2"), dysp = Cy("3");
    engine.GetStock(ilosc, rez, dysp);  // no bound document
    EXPECT_EQ(0, doc.queries.CountOf(L"TowPodajIlosc"));

    engine.Bind(&doc);
    doc.queries.stanZawodzi = true;
    engine.GetStock(ilosc, rez, dysp);
    EXPECT_EQ("1.0000", Kw(ilosc));
    EXPECT_EQ("2.0000", Kw(rez));
    EXPECT_EQ("3.0000", Kw(dysp));
    // A position without goods asks the stock of goods NULL.
    ASSERT_EQ(1, doc.queries.CountOf(L"TowPodajIlosc"));
    EXPECT_EQ(L"TowPodajIlosc: NULL, 3, -1, " + fwtest::Tekst(doc.Naglowek(L"fwn_DataWyst")),
              doc.queries.log.back());

    doc.queries.stanZawodzi = false;
    doc.queries.ilosc = Cy("5");
    doc.queries.iloscRez = Cy("1");
    doc.queries.iloscDysp = Cy("2");
    engine.GetStockOnIssueDate(_variant_t(4), _variant_t(7), _variant_t(99), ilosc, rez, dysp);
    EXPECT_EQ("5.0000", Kw(ilosc));
    EXPECT_EQ("1.0000", Kw(rez));
    EXPECT_EQ("2.0000", Kw(dysp));
    EXPECT_EQ(0, doc.queries.log.back().find(L"TowPodajIlosc: 7, 4, 99, "));
}

// A position of goods 7 in `jm`, its crate position 2 and the crate's pallet 3.
void Lancuch(FakeDokFaktWewn& doc, const wchar_t* jm)
{
    Towary(doc);
    doc.AddPosition({{L"fwp_Id", 2}, {L"fwp_TowId", 8}, {L"fwp_Jm", L"skrz."}, {L"poz_IdOpakowanie", 3}});
    doc.AddPosition({{L"fwp_Id", 3}, {L"fwp_TowId", 9}, {L"fwp_Jm", L"szt."}});
    doc.AddPosition({{L"fwp_Id", 1}, {L"fwp_TowId", 7}, {L"fwp_Jm", jm}, {L"poz_IdOpakowanie", 2},
                     {L"fwp_CenaNetto", Cy("1.25")}, {L"fwp_CenaWaluta", Cy("0.30")}, {L"fwp_Ilosc", Cy("5")}});
}

TEST(CalcFaktWewnTowar, QuantityGoesDownThePackagingChainInBaseUnits)
{
    FakeDokFaktWewn doc;
    Lancuch(doc, L"kart.");
    CCalcFaktWewn engine;
    engine.BindAndSetQuantity(&doc, Cy("3"));
    // 3 boxes of 4: 12 base units; the crate of 20 gets 0.6, the pallet of 2 gets 6.
    EXPECT_EQ((std::vector<std::string>{"0.6000", "6.0000", "3.0000"}), doc.Kolumna(1, L"fwp_Ilosc"));

    doc.GoToPosition(1);
    engine.SetQuantity(Cy("2.5"));
    EXPECT_EQ((std::vector<std::string>{"0.5000", "5.0000", "2.5000"}), doc.Kolumna(1, L"fwp_Ilosc"));

    // The quantity itself is written as given; the base quantity is rounded to 3 places.
    doc.GoToPosition(1);
    engine.SetQuantity(Cy("0.0001"));
    EXPECT_EQ((std::vector<std::string>{"0.0000", "0.0000", "0.0001"}), doc.Kolumna(1, L"fwp_Ilosc"));
}

TEST(CalcFaktWewnTowar, PackagingLinkToAMissingPositionIsCleared)
{
    FakeDokFaktWewn doc;
    Towary(doc);
    doc.AddPosition({{L"fwp_Id", 1}, {L"fwp_Ilosc", Cy("1")}});
    doc.AddPosition({{L"fwp_Id", 2}, {L"fwp_TowId", 7}, {L"fwp_Jm", L"kart."}, {L"poz_IdOpakowanie", 40}});
    CCalcFaktWewn engine;
    engine.BindAndSetQuantity(&doc, Cy("2"));
    EXPECT_EQ("2.0000", Kw(doc.Pozycja(L"fwp_Id")));
    EXPECT_EQ("NULL", Kw(doc.Pozycja(L"poz_IdOpakowanie")));
    EXPECT_EQ((std::vector<std::string>{"1.0000", "2.0000"}), doc.Kolumna(1, L"fwp_Ilosc"));
}

TEST(CalcFaktWewnTowar, PackagingChainThatComesBackEnds)
{
    FakeDokFaktWewn doc;
    Towary(doc);
    doc.AddPosition({{L"fwp_Id", 2}, {L"fwp_TowId", 8}, {L"fwp_Jm", L"skrz."}, {L"poz_IdOpakowanie", 3}});
    doc.AddPosition({{L"fwp_Id", 3}, {L"fwp_TowId", 9}, {L"fwp_Jm", L"szt."}, {L"poz_IdOpakowanie", 2}});
    doc.AddPosition({{L"fwp_Id", 1}, {L"fwp_TowId", 7}, {L"fwp_Jm", L"kart."}, {L"poz_IdOpakowanie", 2}});
    CCalcFaktWewn engine;
    engine.BindAndSetQuantity(&doc, Cy("10"));
    EXPECT_EQ((std::vector<std::string>{"2.0000", "20.0000", "10.0000"}), doc.Kolumna(1, L"fwp_Ilosc"));
}

TEST(CalcFaktWewnTowar, AvailableQuantityGoesToThePackagingInBaseUnits)
{
    FakeDokFaktWewn doc;
    Lancuch(doc, L"kart.");
    doc.queries.ilosc = Cy("40");
    doc.queries.iloscRez = Cy("0");
    CCalcFaktWewn engine;
    engine.Bind(&doc);
    engine.SetQuantityToAvailable();
    // 10 boxes of 4 are available: 40 base units, two crates, twenty on the pallet.
    EXPECT_EQ((std::vector<std::string>{"2.0000", "20.0000", "10.0000"}), doc.Kolumna(1, L"fwp_Ilosc"));
}

TEST(CalcFaktWewnTowar, ChangeOfUnit)
{
    struct Case {
        const wchar_t* jm;
        const char* przelicznik;
        std::vector<std::string> ilosci;  // crate, pallet, goods
        const char *cenaNetto, *cenaWaluta;
    };
    const Case cases[] = {
        // From a box of 4 to a pack of 12: 1.25 x 12 / 4 = 3.75, the packaging gets 5 x 12.
        {L"op12", "12", {"3.0000", "30.0000", "5.0000"}, "3.7500", "0.9000"},
        // The same factor only renames the unit.
        {L"karton", "4", {"0.0000", "0.0000", "5.0000"}, "1.2500", "0.3000"},
        // The unit the position has already: nothing changes.
        {L"kart.", "12", {"0.0000", "0.0000", "5.0000"}, "1.2500", "0.3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<const char*>(_bstr_t(c.jm)));
        FakeDokFaktWewn doc;
        Lancuch(doc, L"kart.");
        CCalcFaktWewn engine;
        engine.SetUnit(&doc, _variant_t(c.jm), Cy(c.przelicznik));
        EXPECT_EQ(&doc, engine.GetBound());
        EXPECT_EQ(c.ilosci, doc.Kolumna(1, L"fwp_Ilosc"));
        doc.GoToPosition(1);
        EXPECT_EQ(c.cenaNetto, Kw(doc.Pozycja(L"fwp_CenaNetto")));
        EXPECT_EQ(c.cenaWaluta, Kw(doc.Pozycja(L"fwp_CenaWaluta")));
        EXPECT_EQ(std::wstring(c.jm), fwtest::Tekst(doc.Pozycja(L"fwp_Jm")));
    }

    // From pieces (no goods, factor 1) to a dozen: 1.25 becomes 15.00.
    FakeDokFaktWewn doc;
    doc.AddPosition({{L"fwp_CenaNetto", Cy("1.25")}, {L"fwp_Ilosc", Cy("2")}});
    CCalcFaktWewn engine;
    engine.SetUnit(&doc, _variant_t(L"tuz."), Cy("12"));
    EXPECT_EQ("15.0000", Kw(doc.Pozycja(L"fwp_CenaNetto")));
    EXPECT_EQ("2.0000", Kw(doc.Pozycja(L"fwp_Ilosc")));
}

TEST(CalcFaktWewnTowar, RenumberPositions)
{
    FakeDokFaktWewn doc;
    CCalcFaktWewn engine;
    engine.RenumberPositions(&doc, 0);
    EXPECT_EQ(nullptr, engine.GetBound());  // no positions: not even bound

    doc.AddPosition({{L"fwp_Id", 1}, {L"fwp_Lp", 7}});
    doc.AddPosition({{L"fwp_Id", 2}, {L"fwp_Lp", 1}});
    doc.AddPosition({{L"fwp_Id", 3}, {L"fwp_Lp", 3}});
    engine.RenumberPositions(&doc, 1);
    EXPECT_EQ(&doc, engine.GetBound());
    EXPECT_EQ((std::vector<std::string>{"7.0000", "1.0000", "3.0000"}), doc.Kolumna(1, L"fwp_Lp"));

    doc.GetRecordsetPtr(1)->PutSort(L"fwp_Id DESC");
    engine.RenumberPositions(&doc, 0);
    EXPECT_EQ(L"fwp_Id DESC", doc.Sort(1));
    EXPECT_EQ((std::vector<std::string>{"2.0000", "1.0000", "3.0000"}), doc.Kolumna(1, L"fwp_Lp"));

    // Numbers that grow past the rows still to come: each row is numbered once.
    FakeDokFaktWewn zera;
    for (int id : {1, 2, 3, 4})
        zera.AddPosition({{L"fwp_Id", id}, {L"fwp_Lp", id == 4 ? -5 : 0}});
    engine.RenumberPositions(&zera, 0);
    EXPECT_EQ((std::vector<std::string>{"2.0000", "3.0000", "4.0000", "1.0000"}), zera.Kolumna(1, L"fwp_Lp"));
}

TEST(RabatDomyslny, DefaultDiscountsOfContractorsAndGoods)
{
    FakeDokFaktWewn doc;
    doc.queries.outputValue = Cy("7.5");
    _variant_t wynik = Cy("1");
    CRabatDomyslny unbound;
    unbound.Pobierz(CRabatDomyslny::kTowar, _variant_t(5), wynik);
    EXPECT_EQ("1.0000", Kw(wynik));

    CRabatDomyslny rabat(&doc);
    rabat.Pobierz(CRabatDomyslny::kTowar, _variant_t(5), wynik);
    EXPECT_EQ("7.5000", Kw(wynik));
    EXPECT_EQ(L"OutputValue: select ? = cast(isnull(rt_procent, 0) as money)\n"
              L"from tw__Towar t full join sl_rabat r on r.rt_id = t.tw_IdRabat\n"
              L"where t.tw_id = 5",
              doc.queries.log.back());
    doc.queries.outputValue = Null();
    rabat.Pobierz(CRabatDomyslny::kKontrahent, _variant_t(12), wynik);
    EXPECT_EQ("NULL", Kw(wynik));
    EXPECT_EQ(L"OutputValue: select ? = cast(isnull(rt_procent, 0) as money)\n"
              L"from kh__Kontrahent k full join sl_rabat r on r.rt_id = k.kh_IdRabat\n"
              L"where k.kh_id = 12",
              doc.queries.log.back());
    wynik = Cy("3");
    rabat.Pobierz(2, _variant_t(12), wynik);
    EXPECT_EQ("3.0000", Kw(wynik));
    EXPECT_EQ(2, doc.queries.CountOf(L"OutputValue"));
    EXPECT_EQ(DISP_E_TYPEMISMATCH, ErrorOf([&] { rabat.Pobierz(0, _variant_t(L"x"), wynik); }));
}

TEST(RabatDomyslny, PromotionalDiscountForTheInvoice)
{
    FakeDokFaktWewn doc;
    doc.queries.rabatPromocyjny = Cy("12.5");
    _variant_t wynik;
    CRabatDomyslny rabat(&doc);
    rabat.PobierzPromocyjny(_variant_t(7), wynik);
    EXPECT_EQ("12.5000", Kw(wynik));
    EXPECT_EQ(L"Promocja3: 7, 15, 2, " + fwtest::Tekst(doc.Naglowek(L"fwn_DataWyst")), doc.queries.log.back());
}

} // namespace
