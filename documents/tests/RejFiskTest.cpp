// Fiscal receipt line records: unit prices of at least 0.01, line values,
// price and value steps, the candidate line values around the current price
// (ceiling, floor, no duplicates, cached until the price changes), the
// receipt total, the order by value step and the key rules of the maps that
// find lines by value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/caches/CArrPozycjeRejFisk.h"
#include "documents/caches/RejFiskKlucze.h"
#include "support/FakeDokFaktWewn.h"

namespace {

using fwtest::Cy;
using fwtest::Kw;

std::vector<std::string> Lista(const CWartosciRejFisk& w)
{
    std::vector<std::string> out;
    for (LONG i = 0; i < w.GetCount(); ++i)
        out.push_back(Kw(w.GetAt(i)));
    return out;
}

TEST(PozycjaRejFisk, PricesAreAtLeastOneGroszAndSettingThePriceMarksTheLineChanged)
{
    CPozycjaRejFisk p(4, Cy("2"), Cy("0"), Cy("-5"));
    EXPECT_EQ(4, p.GetKey());
    EXPECT_EQ("0.0100", Kw(p.GetPrice()));
    EXPECT_EQ("0.0100", Kw(p.GetMaxPrice()));
    EXPECT_TRUE(p.IsChanged());

    p.GetCandidateValues();
    EXPECT_FALSE(p.IsChanged());
    p.SetMaxPrice(Cy("3.50"));
    EXPECT_FALSE(p.IsChanged());
    EXPECT_EQ("3.5000", Kw(p.GetMaxPrice()));
    p.SetPrice(Cy("-1.25"));
    EXPECT_TRUE(p.IsChanged());
    EXPECT_EQ("0.0100", Kw(p.GetPrice()));
    p.SetPrice(Cy("1.2345"));
    EXPECT_EQ("1.2345", Kw(p.GetPrice()));
    EXPECT_EQ("2.4700", Kw(p.GetValue()));  // 2.469 rounded
}

TEST(PozycjaRejFisk, PriceAndValueSteps)
{
    struct Case {
        const char* ilosc;
        const char* krokCeny;
        const char* krokWartosci;
    };
    const Case cases[] = {
        {"0.25", "0.0400", "0.0100"},
        {"0", "0.0100", "0.0100"},
        {"3", "0.0100", "0.0300"},
        {"0.3", "0.0300", "0.0100"},    // 0.0333 to 2 places; 0.3 x 0.03 = 0.009 -> 0.01
        {"0.001", "10.0000", "0.0100"},
        {"-2", "0.0100", "0.0100"},     // a negative step is lifted to one grosz
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ilosc);
        CPozycjaRejFisk p(1, Cy(c.ilosc), Cy("1"), Cy("1"));
        EXPECT_EQ(c.krokCeny, Kw(p.GetPriceStep()));
        EXPECT_EQ(c.krokWartosci, Kw(p.GetValueStep()));
    }
}

TEST(PozycjaRejFisk, CandidateValuesAroundTheCurrentPrice)
{
    struct Case {
        const char *ilosc, *cena, *cenaMax;
        std::vector<std::string> wartosci;
    };
    const Case cases[] = {
        // Every upward price is above the ceiling: 1.00 down to 0.95.
        {"3", "1.00", "1.00", {"3.0000", "2.9700", "2.9400", "2.9100", "2.8800", "2.8500"}},
        // Both ways: the step that reaches six values still adds its second one.
        {"3", "1.00", "5.00", {"3.0000", "3.0300", "2.9700", "3.0600", "2.9400", "3.0900", "2.9100"}},
        // 0.00 and 0.02 are both refused at the first step.
        {"1", "0.01", "0.01", {"0.0100"}},
        // Prices that reach a value already listed count as accepted; the
        // walk goes on until new values appear (0.3 x 1.02 = 0.306 -> 0.31,
        // 0.3 x 0.95 = 0.285 -> 0.29 again).
        {"0.3", "1.00", "2.00", {"0.3000", "0.3100", "0.2900", "0.3200", "0.2800", "0.3300", "0.2700"}},
        // Values below one grosz are refused.
        {"2", "0.02", "0.02", {"0.0400", "0.0200"}},
        {"-3", "1.00", "9.00", {"-3.0000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ilosc) + " x " + c.cena);
        CPozycjaRejFisk p(1, Cy(c.ilosc), Cy(c.cena), Cy(c.cenaMax));
        EXPECT_EQ(c.wartosci, Lista(p.GetCandidateValues()));
    }
}

TEST(PozycjaRejFisk, CandidateValuesAreCachedUntilThePriceChanges)
{
    CPozycjaRejFisk p(1, Cy("3"), Cy("1.00"), Cy("5.00"));
    const std::vector<std::string> first = Lista(p.GetCandidateValues());
    // The ceiling alone does not recompute the list.
    p.SetMaxPrice(Cy("1.00"));
    EXPECT_EQ(first, Lista(p.GetCandidateValues()));
    p.SetPrice(Cy("1.00"));
    EXPECT_EQ((std::vector<std::string>{"3.0000", "2.9700", "2.9400", "2.9100", "2.8800", "2.8500"}),
              Lista(p.GetCandidateValues()));
}

TEST(PozycjaRejFisk, CopiesCarryTheCandidateList)
{
    CPozycjaRejFisk p(7, Cy("3"), Cy("1.00"), Cy("1.00"));
    p.GetCandidateValues();
    CPozycjaRejFisk copy(p);
    EXPECT_EQ(7, copy.GetKey());
    EXPECT_FALSE(copy.IsChanged());
    EXPECT_EQ(Lista(p.GetCandidateValues()), Lista(copy.GetCandidateValues()));
}

TEST(WartosciRejFisk, HoldsSevenValuesAndComparesAmounts)
{
    CWartosciRejFisk w;
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(w.Add(Cy(std::to_string(i).c_str())));
    EXPECT_FALSE(w.Add(Cy("8")));
    EXPECT_EQ(7, w.GetCount());
    EXPECT_TRUE(w.Contains(_variant_t(3)));  // the same amount in another type
    EXPECT_FALSE(w.Contains(Cy("3.0001")));
    w.Clear();
    EXPECT_EQ(0, w.GetCount());
    EXPECT_FALSE(w.Contains(Cy("0")));
    EXPECT_EQ("0.0000", Kw(w.GetAt(6)));
}

TEST(ArrPozycjeRejFisk, TotalAndOrderByValueStep)
{
    CArrPozycjeRejFisk arr;
    EXPECT_EQ("0.0000", Kw(arr.GetTotal()));
    arr.Add(CPozycjaRejFisk(1, Cy("1"), Cy("2.50"), Cy("9")));     // step 0.01
    arr.Add(CPozycjaRejFisk(2, Cy("3"), Cy("1.00"), Cy("9")));     // step 0.03
    arr.Add(CPozycjaRejFisk(3, Cy("0.25"), Cy("4.00"), Cy("9")));  // step 0.01
    arr.Add(CPozycjaRejFisk(4, Cy("10"), Cy("0.10"), Cy("9")));    // step 0.10
    EXPECT_EQ("7.5000", Kw(arr.GetTotal()));
    arr.SortByValueStep();
    std::vector<LONG> keys;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        keys.push_back(arr[i].GetKey());
    EXPECT_EQ((std::vector<LONG>{4, 2, 1, 3}), keys);

    // Two lines, the smaller step first: the last pair is ordered too.
    CArrPozycjeRejFisk two;
    two.Add(CPozycjaRejFisk(1, Cy("1"), Cy("1"), Cy("1")));
    two.Add(CPozycjaRejFisk(2, Cy("5"), Cy("1"), Cy("1")));
    two.SortByValueStep();
    EXPECT_EQ(2, two[0].GetKey());
    EXPECT_EQ(1, two[1].GetKey());
}

TEST(RejFiskKlucze, KeysAreEqualByAmountAndHashTheLowBits)
{
    const _variant_t a = Cy("12.3400"), b = Cy("12.3401"), c = _variant_t(12), d = Cy("12");
    EXPECT_FALSE((CompareElements<_variant_t, _variant_t>(&a, &b)));
    EXPECT_TRUE((CompareElements<_variant_t, _variant_t>(&c, &d)));
    EXPECT_EQ(HashKey<const _variant_t&>(a), HashKey<const _variant_t&>(Cy("12.34")));
    EXPECT_EQ(123400u >> 4, HashKey<const _variant_t&>(a));

    CMapWartoscPozycjaRejFisk map;
    CPozycjaRejFisk p1(1, Cy("1"), Cy("12.34"), Cy("20")), p2(2, Cy("1"), Cy("5"), Cy("20"));
    map.SetAt(p1.GetValue(), &p1);
    map.SetAt(p2.GetValue(), &p2);
    CPozycjaRejFisk* found = nullptr;
    EXPECT_TRUE(map.Lookup(Cy("12.34"), found));
    EXPECT_EQ(&p1, found);
    EXPECT_FALSE(map.Lookup(Cy("12.35"), found));
}

} // namespace
