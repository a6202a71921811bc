// The fixed code lists of finance and trade: the codes and texts are those
// the company database stores, in display order; some lists leave items out
// by a flag, some append, and a few insert their any-value item on top.
#include <gtest/gtest.h>

#include <functional>

#include "controls/fillers/FinanceLists.h"
#include "controls/fillers/TradeLists.h"
#include "support/ControlHost.h"

namespace {

constexpr int kCombo = 100;
constexpr int kList = 101;
using Items = std::vector<std::pair<std::string, LONG>>;

class FixedListsTest : public testing::Test {
protected:
    varnextest::ControlHost host;
    CFlgDataExchange dx{nullptr, host.Wnd(), "test", true};

    void SetUp() override
    {
        host.Combo(kCombo);
        host.List(kList);
    }
    // Fills the combo (or list) box afresh and gives its items.
    Items Fill(const std::function<int(CFlgDataExchange&, int)>& filler, bool list = false)
    {
        const int id = list ? kList : kCombo;
        SendMessageW(GetDlgItem(host.Wnd(), id), list ? LB_RESETCONTENT : CB_RESETCONTENT, 0, 0);
        EXPECT_NE(0, filler(dx, id));
        return host.Items(id);
    }
};

TEST_F(FixedListsTest, FinanceListsGiveTheirCodesInTableOrder)
{
    struct Case {
        const char* name;
        std::function<int(CFlgDataExchange&, int)> filler;
        bool list;
        Items items;
    } cases[] = {
        {"interest, all", [](auto& d, int id) { return CB_FillTypOdsetkow(d, id, 1); }, false,
         {{"ustawowe", 1}, {"własne", 2}, {"kwotowe", 3}}},
        {"interest, short", [](auto& d, int id) { return CB_FillTypOdsetkow(d, id, 0); }, false,
         {{"ustawowe", 1}, {"własne", 2}}},
        {"parties without employees", [](auto& d, int id) { return CB_FillTypyFirm(0, d, id); }, false,
         {{"Kontrahenta", 1}, {"Instytucji", 3}, {"Wspólnika", 4}}},
        {"parties of waiting transactions", CB_FillTypyFirmTransakcjeOczekujace, false,
         {{"Kontrahenta", 1}, {"Pracownika", 2}, {"Instytucji", 3}, {"Wspólnika", 4}}},
        {"payment kinds only", [](auto& d, int id) { return CB_FillRodzajeSplat(d, id, 1); }, false,
         {{"gotówka", 0}, {"przelew", 1}}},
        {"payment kinds", [](auto& d, int id) { return CB_FillRodzajeSplat(d, id, 0); }, false,
         {{"(wszystkie)", -2}, {"(nieokreślony)", VNX_NO_VALUE}, {"gotówka", 0}, {"przelew", 1}}},
        {"automatic settlements", CB_FillAutomatyczneWprowadzanieRorachunkow, false,
         {{"utwórz", 2}, {"utwórz w tle", 1}, {"podłącz, umożliwiaj tworzenie", 4}, {"podłącz", 3}}},
        {"settlement kinds with any", LB_FillTypRozrachunku, true,
         {{"(dowolny)", -2},
          {"należność", 39},
          {"zobowiązanie", 40},
          {"spłata należności", 41},
          {"spłata zobowiązania", 42}}},
        {"rate date of orders", CB_FillTypDatyKursuWalutyZam, false,
         {{"data wystawienia", 0}, {"dzień poprzedzający datę wystawienia", 2}}},
        {"bank symbols", CB_FillSymbolEbank, false, {{"mBank", 114}, {"ING", 105}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.items, Fill(c.filler, c.list)) << c.name;
}

TEST_F(FixedListsTest, SettlementSubkindsHaveSeparatorsAndAnyOnTop)
{
    const Items items = Fill(LB_FillPodtypRozrachunku, true);
    ASSERT_EQ(12u, items.size());
    EXPECT_EQ((std::pair<std::string, LONG>{"(wszystkie)", -2}), items[0]);
    EXPECT_EQ((std::pair<std::string, LONG>{"(wszystkie bez PA)", 5}), items[1]);
    EXPECT_EQ(-1, items[2].second);
    EXPECT_EQ(-1, items[7].second);
}

TEST_F(FixedListsTest, CreditItemsGoAboveWhatTheBoxHolds)
{
    const HWND list = GetDlgItem(host.Wnd(), kList);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"wcześniejszy"));
    EXPECT_EQ(1, LB_FillKredytKupiecki(dx, kList));
    const std::vector<std::string> texts = {"Zapłacono przelewem", "Kredyt kupiecki", "wcześniejszy"};
    EXPECT_EQ(texts, host.Texts(kList));
    EXPECT_EQ(0, LB_FillKredytKupiecki(dx, 999));
}

TEST_F(FixedListsTest, DynamicPricesAppendOrReplaceAndLeaveOutASet)
{
    EXPECT_NE(0, CB_FillCenyDynamiczne(dx, kCombo, 0));
    EXPECT_NE(0, CB_FillCenyDynamiczne(dx, kCombo, 0));
    EXPECT_EQ(46u, host.Items(kCombo).size());
    EXPECT_NE(0, CB_FillCenyDynamiczne(dx, kCombo, 1));
    const Items items = host.Items(kCombo);
    ASSERT_EQ(23u, items.size());
    EXPECT_EQ((std::pair<std::string, LONG>{"Cena kartotekowa towaru [PLN]", 0}), items.front());
    EXPECT_EQ((std::pair<std::string, LONG>{"Ostatnia cena zakupu kontrahenta w walucie obcej", -22}), items.back());

    EXPECT_NE(0, CB_FillCenyDynamiczne(dx, kCombo, 1, g_cdrWalutoweSet));
    for (const auto& item : host.Items(kCombo))
        EXPECT_FALSE(item.second <= -17 && item.second >= -22) << item.first;
    EXPECT_EQ(17u, host.Items(kCombo).size());
}

TEST_F(FixedListsTest, TradeListsKeepTheirOrderAndOrdinaryNegativeCodes)
{
    Items rounding = Fill(CB_FillZaokragleniePrzeliczaniaCen);
    ASSERT_FALSE(rounding.empty());
    EXPECT_EQ((std::pair<std::string, LONG>{"0,01", 2}), rounding.front());

    const HWND combo = GetDlgItem(host.Wnd(), kCombo);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"stary"));
    EXPECT_NE(0, CB_FillRodzajCeny(dx, kCombo));
    const Items kinds = host.Items(kCombo);
    ASSERT_EQ(3u, kinds.size());
    EXPECT_EQ("stary", kinds[0].first);
    EXPECT_EQ((std::pair<std::string, LONG>{"netto", 1}), kinds[1]);
    EXPECT_EQ((std::pair<std::string, LONG>{"brutto", 0}), kinds[2]);

    bool minusOne = false;
    for (const auto& item : Fill(CB_FillFakturaRR))
        minusOne = minusOne || item.second == -1;
    EXPECT_TRUE(minusOne);

    EXPECT_EQ(0, CB_FillRodzajCeny(dx, 999));
}

} // namespace
