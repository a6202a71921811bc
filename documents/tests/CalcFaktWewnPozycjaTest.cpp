// The internal-invoice engine on one position: the shared instance and its
// binding, the small document operations, the recomputation of a position in
// each VAT way with the system's rounding, and the back-calculation of edited
// fields into master prices, quantities and discounts.
#include <gtest/gtest.h>

#include <map>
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
using fwtest::Pola;

// ---- instance and small operations

TEST(CalcFaktWewn, OneEngineBoundToEachCaller)
{
    FakeDokFaktWewn first, second;
    first.AddPosition({{L"fwp_Id", 1}, {L"fwp_VatId", 1}, {L"fwp_Ilosc", Cy("1")}, {L"fwp_CenaNetto", Cy("100")},
                       {L"fwp_VatProc", Cy("23")}});
    second.AddPosition({{L"fwp_Id", 1}, {L"fwp_VatId", 1}, {L"fwp_Ilosc", Cy("2")}, {L"fwp_CenaNetto", Cy("5")},
                        {L"fwp_VatProc", Cy("23")}});
    first.queries.stawki[1] = {L"23%", L"23", Cy("23"), 1};
    second.queries.stawki[1] = {L"23%", L"23", Cy("23"), 1};

    CCalcFaktWewn* engine = CCalcFaktWewn::GetInstance(&first);
    EXPECT_EQ(&first, engine->GetBound());
    engine->Recalculate(&first);
    EXPECT_EQ("100.0000", Kw(engine->GetSumaNetto()));

    EXPECT_EQ(engine, CCalcFaktWewn::GetInstance(&second));
    EXPECT_EQ(&second, engine->GetBound());
    engine->Recalculate(&second);
    EXPECT_EQ("10.0000", Kw(engine->GetSumaNetto()));
    EXPECT_EQ("12.3000", Kw(engine->GetSumaBrutto()));
    EXPECT_EQ("100.0000", Kw(first.Naglowek(L"fwn_WartNetto")));

    first.GetRecordsetPtr(1)->MoveFirst();
    engine->BindAndSetQuantity(&first, Cy("4"));
    EXPECT_EQ(&first, engine->GetBound());
    EXPECT_EQ("4.0000", Kw(first.Pozycja(L"fwp_Ilosc")));
    EXPECT_EQ("2.0000", Kw(second.Pozycja(L"fwp_Ilosc")));
}

TEST(CalcFaktWewn, IsPositionFixed)
{
    CCalcFaktWewn engine;
    FakeDokFaktWewn doc;
    EXPECT_EQ(1, engine.IsPositionFixed(&doc));  // no positions
    doc.AddPosition({{L"fwp_Id", 1}});
    EXPECT_EQ(0, engine.IsPositionFixed(&doc));
    doc.UstawNaglowek(L"fwn_Podtyp", 0);
    EXPECT_EQ(1, engine.IsPositionFixed(&doc));  // type 57, subtype 0
    doc.UstawNaglowek(L"fwn_Typ", 58);
    EXPECT_EQ(0, engine.IsPositionFixed(&doc));
    doc.GetRecordsetPtr(1)->MoveLast();
    doc.GetRecordsetPtr(1)->MoveNext();
    EXPECT_EQ(1, engine.IsPositionFixed(&doc));  // at end of file
    doc.GetRecordsetPtr(1)->MoveFirst();
    doc.typPodtypHr = E_FAIL;
    EXPECT_EQ(1, engine.IsPositionFixed(&doc));  // an error while asking
    EXPECT_EQ(nullptr, engine.GetBound());
}

TEST(CalcFaktWewn, WarehouseAndDeletionWorkOnTheDocumentGivenWithoutBinding)
{
    CCalcFaktWewn engine;
    FakeDokFaktWewn bound, other;
    engine.Bind(&bound);
    engine.SetWarehouse(&other, _variant_t(9));
    EXPECT_EQ("9.0000", Kw(other.Naglowek(L"fwn_MagId")));
    EXPECT_EQ("3.0000", Kw(bound.Naglowek(L"fwn_MagId")));
    EXPECT_EQ("57.0000", Kw(other.Naglowek(L"fwn_Typ")));
    EXPECT_EQ(&bound, engine.GetBound());

    for (int id : {1, 2, 3})
        other.AddPosition({{L"fwp_Id", id}});
    other.GoToPosition(2);
    engine.DeletePosition(&other);
    EXPECT_EQ((std::vector<std::string>{"1.0000", "3.0000"}), other.Kolumna(1, L"fwp_Id"));
    other.GoToPosition(3);
    engine.DeletePosition(&other);
    EXPECT_EQ("1.0000", Kw(other.Pozycja(L"fwp_Id")));  // moved to the first
    engine.DeletePosition(&other);
    EXPECT_EQ(0, other.GetRecordsetPtr(1)->GetRecordCount());
    EXPECT_EQ(&bound, engine.GetBound());
}

TEST(CalcFaktWewn, KindParametersAndDocumentMethods)
{
    FakeDokFaktWewn doc;
    doc.SetKindParamCodes(57, 3);
    doc.params[{(57u << 16) | 3u, L"dkp_TypDatyKursu"}] = _variant_t(2);
    _variant_t out;
    EXPECT_EQ(&out, &doc.GetKindParam(out, L"dkp_TypDatyKursu"));
    EXPECT_EQ("2.0000", Kw(out));
    EXPECT_EQ(E_INVALIDARG, ErrorOf([&] { doc.GetKindParam(out, L"dkp_Brak"); }));

    EXPECT_FALSE(doc.HasMessage());
    doc.SetMessage(L"Pozycja", L"");
    EXPECT_FALSE(doc.HasMessage());
    doc.SetMessage(L"Pozycja", L"Brak kursu waluty.");
    EXPECT_TRUE(doc.HasMessage());

    doc.AddPosition({{L"fwp_Id", 1}});
    doc.SetPositionLp(_variant_t(5));
    EXPECT_EQ("5.0000", Kw(doc.Pozycja(L"fwp_Lp")));
    EXPECT_EQ("1.0000", Kw(doc.GetKurs()));
    EXPECT_EQ(VT_CY, doc.GetKurs().vt);
    EXPECT_EQ(VT_I4, doc.GetLiczbaJednostek().vt);
}

// ---- recomputing a position

struct Wynik {
    const char *cenaBrutto, *nettoPoRabacie, *bruttoPoRabacie, *wartNetto, *wartBrutto, *wartVat, *cenaWaluta,
        *wartWaluta;
};

void ExpectPozycja(FakeDokFaktWewn& doc, const Wynik& w)
{
    EXPECT_EQ(w.cenaBrutto, Kw(doc.Pozycja(L"fwp_CenaBrutto")));
    EXPECT_EQ(w.nettoPoRabacie, Kw(doc.Pozycja(L"poz_CenaNettoPoRabacie")));
    EXPECT_EQ(w.bruttoPoRabacie, Kw(doc.Pozycja(L"poz_CenaBruttoPoRabacie")));
    EXPECT_EQ(w.wartNetto, Kw(doc.Pozycja(L"fwp_WartNetto")));
    EXPECT_EQ(w.wartBrutto, Kw(doc.Pozycja(L"fwp_WartBrutto")));
    EXPECT_EQ(w.wartVat, Kw(doc.Pozycja(L"fwp_WartVat")));
    EXPECT_EQ(w.cenaWaluta, Kw(doc.Pozycja(L"fwp_CenaWaluta")));
    EXPECT_EQ(w.wartWaluta, Kw(doc.Pozycja(L"fwp_WartWaluta")));
}

TEST(CalcFaktWewn, PositionFromNetPrice)
{
    struct Case {
        const char *netto, *ilosc, *vat, *rabat, *kurs;
        int jednostki;
        Wynik w;
    };
    const Case cases[] = {
        {"10.00", "3", "23", "0", "1", 1,
         {"12.3000", "10.0000", "12.3000", "30.0000", "36.9000", "6.9000", "10.0000", "30.0000"}},
        {"10.00", "3", "23", "10", "1", 1,
         {"12.3000", "9.0000", "11.0700", "27.0000", "33.2100", "6.2100", "9.0000", "27.0000"}},
        // 0.0123 rounds to 0.01.
        {"0.01", "1", "23", "0", "1", 1,
         {"0.0100", "0.0100", "0.0100", "0.0100", "0.0100", "0.0000", "0.0100", "0.0100"}},
        // 0.01665 is cut to 0.0166 and rounded to 0.02.
        {"0.05", "0.333", "0", "0", "1", 1,
         {"0.0500", "0.0500", "0.0500", "0.0200", "0.0200", "0.0000", "0.0500", "0.0200"}},
        // 0.00499999 is cut to 0.0049 and rounded to 0.00, not 0.01.
        // The prices round to 50.00, whose product 0.005 rounds up again.
        {"49.9999", "0.0001", "0", "0", "1", 1,
         {"50.0000", "49.9999", "50.0000", "0.0000", "0.0000", "0.0000", "50.0000", "0.0100"}},
        // Returned packaging: the exact negatives of the values for 3.
        {"10.00", "-3", "23", "10", "1", 1,
         {"12.3000", "9.0000", "11.0700", "-27.0000", "-33.2100", "-6.2100", "9.0000", "-27.0000"}},
        // Home to currency: 10 x 1 / 3 = 3.3333 -> 3.33.
        {"10.00", "2", "8", "0", "3", 1,
         {"10.8000", "10.0000", "10.8000", "20.0000", "21.6000", "1.6000", "3.3300", "6.6600"}},
        // The quotient is cut at the fourth place before it is rounded:
        // 10.0049 / 3 = 3.334966 gives 3.3349 and 3.33, not 3.34.
        {"10.0049", "1", "0", "0", "3", 1,
         {"10.0000", "10.0049", "10.0000", "10.0000", "10.0000", "0.0000", "3.3300", "3.3300"}},
        // Rates quoted per 100 units: 400 x 100 / 425.50 = 94.0070...
        {"400", "1", "0", "0", "425.50", 100,
         {"400.0000", "400.0000", "400.0000", "400.0000", "400.0000", "0.0000", "94.0100", "94.0100"}},
        // A zero rate makes the price in currency 0.
        {"10.00", "1", "0", "0", "0", 1,
         {"10.0000", "10.0000", "10.0000", "10.0000", "10.0000", "0.0000", "0.0000", "0.0000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.netto) + " x " + c.ilosc + " rabat " + c.rabat + " kurs " + c.kurs);
        FakeDokFaktWewn doc(0);
        doc.AddPosition({{L"fwp_CenaNetto", Cy(c.netto)},
                         {L"fwp_Ilosc", Cy(c.ilosc)},
                         {L"fwp_VatProc", Cy(c.vat)},
                         {L"fwp_Rabat", Cy(c.rabat)},
                         {L"fwp_WalutaKurs", Cy(c.kurs)},
                         {L"fwp_WalutaLiczbaJednostek", c.jednostki}});
        CCalcFaktWewn engine;
        engine.Bind(&doc);
        engine.PositionFromNetPrice();
        ExpectPozycja(doc, c.w);
        EXPECT_EQ(Kw(Cy(c.netto)), Kw(doc.Pozycja(L"fwp_CenaNetto")));  // the master stays
        EXPECT_EQ(c.w.wartNetto, Kw(engine.GetWartNetto()));
        EXPECT_EQ(c.w.wartVat, Kw(engine.GetWartVat()));
    }
}

TEST(CalcFaktWewn, PositionFromCurrencyValueAndPrice)
{
    struct Case {
        int sposob;
        const char *cenaWaluta, *ilosc, *rabat, *kurs;
        int jednostki;
        const char *cenaNetto, *cenaBrutto, *wartWaluta;  // written before the discount step
        Wynik w;
    };
    const Case cases[] = {
        // 3.33 x 4.2 = 13.986 -> 13.99; the net value 9.99 x 4.2 = 41.958 -> 41.96 ...
        {1, "3.33", "3", "0", "4.2", 1, "13.9900", "17.2100", "9.9900",
         {"17.2100", "13.9900", "17.2100", "41.9600", "51.6100", "9.6500", "3.3300", "9.9900"}},
        // ... where way 2 gives 3 x 13.99 = 41.97.
        {2, "3.33", "3", "0", "4.2", 1, "13.9900", "17.2100", "9.9900",
         {"17.2100", "13.9900", "17.2100", "41.9700", "51.6200", "9.6500", "3.3300", "9.9900"}},
        // Way 1 discounts the price in currency: 3.33 x 0.9 = 3.00 (2.997).
        {1, "3.33", "3", "10", "4.2", 1, "13.9900", "17.2100", "9.9900",
         {"17.2100", "12.6000", "15.5000", "37.8000", "46.4900", "8.6900", "3.3300", "9.9900"}},
        // Way 2 discounts the net price: 13.99 x 0.9 = 12.59 (12.591).
        {2, "3.33", "3", "10", "4.2", 1, "13.9900", "17.2100", "9.9900",
         {"17.2100", "12.5900", "15.4900", "37.7700", "46.4600", "8.6900", "3.3300", "9.9900"}},
        // A zero unit count makes every converted amount 0.
        {1, "3.33", "3", "0", "4.2", 0, "0.0000", "0.0000", "9.9900",
         {"0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "3.3300", "9.9900"}},
        // Rates per 100 units: 250 x 425.50 / 100 = 1063.75.
        {2, "250", "2", "0", "425.50", 100, "1063.7500", "1308.4100", "500.0000",
         {"1308.4100", "1063.7500", "1308.4100", "2127.5000", "2616.8300", "489.3300", "250.0000", "500.0000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sposob) + ": " + c.cenaWaluta + " x " + c.ilosc + " rabat " + c.rabat);
        FakeDokFaktWewn doc(c.sposob);
        doc.AddPosition({{L"fwp_CenaWaluta", Cy(c.cenaWaluta)},
                         {L"fwp_Ilosc", Cy(c.ilosc)},
                         {L"fwp_VatProc", Cy("23")},
                         {L"fwp_Rabat", Cy(c.rabat)},
                         {L"fwp_WalutaKurs", Cy(c.kurs)},
                         {L"fwp_WalutaLiczbaJednostek", c.jednostki}});
        CCalcFaktWewn engine;
        engine.Bind(&doc);
        if (c.sposob == 1)
            engine.PositionFromCurrencyValue();
        else
            engine.PositionFromCurrencyPrice();
        EXPECT_EQ(c.cenaNetto, Kw(doc.Pozycja(L"fwp_CenaNetto")));
        EXPECT_EQ(c.cenaBrutto, Kw(doc.Pozycja(L"fwp_CenaBrutto")));
        ExpectPozycja(doc, c.w);
    }
}

TEST(CalcFaktWewn, DiscountStepRunsForEveryDiscountButCurrencyZero)
{
    // A NULL discount is not currency zero: the step runs with no discount and
    // rounds the net price to 2 places; currency zero leaves it as it is.
    struct Case {
        _variant_t rabat;
        const char* nettoPoRabacie;
    };
    const Case cases[] = {{Null(), "10.1200"}, {Cy("0"), "10.1234"}};
    for (const Case& c : cases) {
        FakeDokFaktWewn doc;
        doc.AddPosition({{L"fwp_CenaNetto", Cy("10.1234")}, {L"fwp_Ilosc", Cy("1")}, {L"fwp_Rabat", c.rabat}});
        CCalcFaktWewn engine;
        engine.Bind(&doc);
        engine.PositionFromNetPrice();
        EXPECT_EQ(c.nettoPoRabacie, Kw(doc.Pozycja(L"poz_CenaNettoPoRabacie"))) << Kw(c.rabat);
    }
}

TEST(CalcFaktWewn, PositionRecomputationNeedsABoundDocument)
{
    FakeDokFaktWewn doc;
    doc.AddPosition({{L"fwp_CenaNetto", Cy("10")}, {L"fwp_Ilosc", Cy("1")}});
    CCalcFaktWewn engine;
    engine.PositionFromNetPrice();
    engine.PositionFromCurrencyValue();
    engine.PositionFromCurrencyPrice();
    EXPECT_EQ("0.0000", Kw(doc.Pozycja(L"fwp_WartNetto")));
}

// ---- working edited fields back

struct Edycja {
    const char* nazwa;
    void (CCalcFaktWewn::*operacja)(CCoDokFaktWewn*);
    int sposob;
    Pola pola;
    // The fields that must change, with their new values; every other field
    // of those listed in kPilnowane must stay.
    std::vector<std::pair<const wchar_t*, const char*>> zmiany;
};

const wchar_t* const kPilnowane[] = {L"fwp_CenaNetto", L"fwp_CenaWaluta", L"fwp_CenaBrutto", L"fwp_Rabat",
                                     L"fwp_Ilosc", L"fwp_WartNetto", L"fwp_WartBrutto", L"fwp_WartWaluta"};

TEST(CalcFaktWewn, BackCalculationOfEditedFields)
{
    const Pola kurs = {{L"fwp_WalutaKurs", Cy("4")}, {L"fwp_WalutaLiczbaJednostek", 1}};
    auto z = [&](Pola p) {
        p.insert(p.end(), kurs.begin(), kurs.end());
        return p;
    };
    const Edycja cases[] = {
        {"gross value", &CCalcFaktWewn::PriceFromGrossValue, 0,
         z({{L"fwp_WartBrutto", Cy("36.90")}, {L"fwp_Ilosc", Cy("3")}, {L"fwp_VatProc", Cy("23")}}),
         {{L"fwp_CenaNetto", "10.0000"}}},
        // 12.30 / 0.9 = 13.6667 at 4 places, 11.11 net.
        {"gross value, discount", &CCalcFaktWewn::PriceFromGrossValue, 0,
         z({{L"fwp_WartBrutto", Cy("36.90")}, {L"fwp_Ilosc", Cy("3")}, {L"fwp_VatProc", Cy("23")},
            {L"fwp_Rabat", Cy("10")}}),
         {{L"fwp_CenaNetto", "11.1100"}}},
        {"gross value, zero quantity", &CCalcFaktWewn::PriceFromGrossValue, 2,
         z({{L"fwp_WartBrutto", Cy("36.90")}, {L"fwp_CenaBrutto", Cy("24.60")}, {L"fwp_VatProc", Cy("23")}}),
         {{L"fwp_CenaNetto", "20.0000"}, {L"fwp_CenaWaluta", "5.0000"}}},
        {"gross price", &CCalcFaktWewn::PriceFromGrossPrice, 1,
         z({{L"fwp_CenaBrutto", Cy("12.30")}, {L"fwp_VatProc", Cy("23")}, {L"fwp_Rabat", Cy("10")}}),
         {{L"fwp_CenaNetto", "10.0000"}, {L"fwp_CenaWaluta", "2.5000"}}},
        {"net price, way 0", &CCalcFaktWewn::CurrencyPriceFromNetPrice, 0, z({{L"fwp_CenaNetto", Cy("10")}}), {}},
        // Home to currency rounds here: 10.01 / 4 = 2.5025 -> 2.50, 10.02 / 4 -> 2.51.
        {"net price, way 2", &CCalcFaktWewn::CurrencyPriceFromNetPrice, 2, z({{L"fwp_CenaNetto", Cy("10.02")}}),
         {{L"fwp_CenaWaluta", "2.5100"}}},
        {"net value, negative", &CCalcFaktWewn::PriceFromNetValue, 0,
         z({{L"fwp_WartNetto", Cy("-30.00")}, {L"fwp_Ilosc", Cy("3")}}), {{L"fwp_CenaNetto", "10.0000"}}},
        // 10 / 3 = 3.3333, / 0.9 = 3.7037, to 2 places.
        {"net value, discount", &CCalcFaktWewn::PriceFromNetValue, 1,
         z({{L"fwp_WartNetto", Cy("10")}, {L"fwp_Ilosc", Cy("3")}, {L"fwp_Rabat", Cy("10")}}),
         {{L"fwp_CenaNetto", "3.7000"}, {L"fwp_CenaWaluta", "0.9300"}}},
        {"price in currency, way 1", &CCalcFaktWewn::NetPriceFromCurrencyPrice, 1,
         z({{L"fwp_CenaWaluta", Cy("3")}}), {}},
        {"price in currency, way 0", &CCalcFaktWewn::NetPriceFromCurrencyPrice, 0,
         z({{L"fwp_CenaWaluta", Cy("3.33")}}), {{L"fwp_CenaNetto", "13.3200"}}},
        // 10 / 3 = 3.3333 -> 3.33; no discount is undone.
        {"value in currency, way 0", &CCalcFaktWewn::PriceFromCurrencyValue, 0,
         z({{L"fwp_WartWaluta", Cy("10")}, {L"fwp_Ilosc", Cy("-3")}, {L"fwp_Rabat", Cy("50")}}),
         {{L"fwp_CenaWaluta", "3.3300"}, {L"fwp_CenaNetto", "13.3200"}}},
        {"value in currency, way 2", &CCalcFaktWewn::PriceFromCurrencyValue, 2,
         z({{L"fwp_WartWaluta", Cy("10")}, {L"fwp_Ilosc", Cy("4")}}), {{L"fwp_CenaWaluta", "2.5000"}}},
        {"quantity from net value", &CCalcFaktWewn::QuantityFromNetValue, 0,
         z({{L"fwp_WartNetto", Cy("10")}, {L"fwp_CenaNetto", Cy("3")}, {L"fwp_Ilosc", Cy("1")}}),
         {{L"fwp_Ilosc", "3.3330"}}},
        {"quantity from net value, discount", &CCalcFaktWewn::QuantityFromNetValue, 0,
         z({{L"fwp_WartNetto", Cy("27")}, {L"fwp_CenaNetto", Cy("10")}, {L"fwp_Rabat", Cy("10")}}),
         {{L"fwp_Ilosc", "3.0000"}}},
        {"quantity from net value, zero price", &CCalcFaktWewn::QuantityFromNetValue, 0,
         z({{L"fwp_WartNetto", Cy("10")}, {L"fwp_Ilosc", Cy("7")}}), {{L"fwp_Ilosc", "0.0000"}}},
        {"quantity from gross value", &CCalcFaktWewn::QuantityFromGrossValue, 0,
         z({{L"fwp_WartBrutto", Cy("33.21")}, {L"fwp_CenaNetto", Cy("10")}, {L"fwp_Rabat", Cy("10")},
            {L"fwp_VatProc", Cy("23")}}),
         {{L"fwp_Ilosc", "3.0000"}}},
        {"quantity from gross value, zero price", &CCalcFaktWewn::QuantityFromGrossValue, 0,
         z({{L"fwp_WartBrutto", Cy("33.21")}, {L"fwp_Ilosc", Cy("7")}}), {}},
        {"quantity from value in currency", &CCalcFaktWewn::QuantityFromCurrencyValue, 1,
         z({{L"fwp_WartWaluta", Cy("10")}, {L"fwp_CenaWaluta", Cy("6")}, {L"fwp_Rabat", Cy("50")}}),
         {{L"fwp_Ilosc", "1.6670"}}},
        {"quantity from value in currency, zero price", &CCalcFaktWewn::QuantityFromCurrencyValue, 1,
         z({{L"fwp_WartWaluta", Cy("10")}, {L"fwp_Ilosc", Cy("7")}}), {{L"fwp_Ilosc", "0.0000"}}},
        {"discount from net value", &CCalcFaktWewn::DiscountFromNetValue, 0,
         z({{L"fwp_WartNetto", Cy("27")}, {L"fwp_Ilosc", Cy("3")}, {L"fwp_CenaNetto", Cy("10")}}),
         {{L"fwp_Rabat", "10.0000"}}},
        // A negative value keeps its sign: the discount goes above 100.
        {"discount from net value, negative", &CCalcFaktWewn::DiscountFromNetValue, 0,
         z({{L"fwp_WartNetto", Cy("-27")}, {L"fwp_Ilosc", Cy("3")}, {L"fwp_CenaNetto", Cy("10")}}),
         {{L"fwp_Rabat", "190.0000"}}},
        // A zero list price divides by 1.
        {"discount from net value, zero price", &CCalcFaktWewn::DiscountFromNetValue, 0,
         z({{L"fwp_WartNetto", Cy("-3")}, {L"fwp_Ilosc", Cy("3")}}), {{L"fwp_Rabat", "100.0000"}}},
        {"discount from gross value", &CCalcFaktWewn::DiscountFromGrossValue, 0,
         z({{L"fwp_WartBrutto", Cy("33.21")}, {L"fwp_Ilosc", Cy("3")}, {L"fwp_CenaNetto", Cy("10")},
            {L"fwp_VatProc", Cy("23")}}),
         {{L"fwp_Rabat", "10.0000"}}},
        {"discount from gross value, zero quantity", &CCalcFaktWewn::DiscountFromGrossValue, 0,
         z({{L"fwp_WartBrutto", Cy("33.21")}, {L"fwp_CenaBrutto", Cy("11.07")}, {L"fwp_CenaNetto", Cy("10")},
            {L"fwp_VatProc", Cy("23")}}),
         {{L"fwp_Rabat", "10.0000"}}},
        {"discount from net price after discount", &CCalcFaktWewn::DiscountFromNetPriceAfterDiscount, 0,
         z({{L"poz_CenaNettoPoRabacie", Cy("9")}, {L"fwp_CenaNetto", Cy("10")}}), {{L"fwp_Rabat", "10.0000"}}},
        {"discount from net price after discount, zero price", &CCalcFaktWewn::DiscountFromNetPriceAfterDiscount,
         0, z({{L"poz_CenaNettoPoRabacie", Cy("9")}, {L"fwp_Rabat", Cy("5")}}), {{L"fwp_Rabat", "0.0000"}}},
        // 11.00 / 1.23 = 8.9431 at 4 places: 10.5690 %.
        {"discount from gross price after discount", &CCalcFaktWewn::DiscountFromGrossPriceAfterDiscount, 0,
         z({{L"poz_CenaBruttoPoRabacie", Cy("11")}, {L"fwp_CenaNetto", Cy("10")}, {L"fwp_VatProc", Cy("23")}}),
         {{L"fwp_Rabat", "10.5690"}}},
    };
    for (const Edycja& c : cases) {
        SCOPED_TRACE(c.nazwa);
        FakeDokFaktWewn doc(c.sposob);
        doc.AddPosition(c.pola);
        std::map<std::wstring, std::string> przed;
        for (const wchar_t* pole : kPilnowane)
            przed[pole] = Kw(doc.Pozycja(pole));
        CCalcFaktWewn engine;
        (engine.*c.operacja)(&doc);
        for (const wchar_t* pole : kPilnowane) {
            std::string oczekiwane = przed[pole];
            for (const auto& [zmienione, wartosc] : c.zmiany)
                if (std::wstring(zmienione) == pole)
                    oczekiwane = wartosc;
            EXPECT_EQ(oczekiwane, Kw(doc.Pozycja(pole))) << static_cast<const char*>(_bstr_t(pole));
        }
    }
}

TEST(CalcFaktWewn, BackCalculationBindsExceptForThePricesAfterDiscount)
{
    FakeDokFaktWewn bound, edited;
    edited.AddPosition({{L"fwp_CenaNetto", Cy("10")}, {L"poz_CenaNettoPoRabacie", Cy("8")}});
    CCalcFaktWewn engine;
    engine.Bind(&bound);
    engine.DiscountFromNetPriceAfterDiscount(&edited);
    engine.DiscountFromGrossPriceAfterDiscount(&edited);
    EXPECT_EQ(&bound, engine.GetBound());
    engine.PriceFromGrossPrice(&edited);
    EXPECT_EQ(&edited, engine.GetBound());
}

} // namespace
