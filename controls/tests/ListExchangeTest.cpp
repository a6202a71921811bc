// List and combo boxes: filling from fixed entries, texts, another box and
// recordsets (with item data only from 32-bit identifier columns, NULL texts
// and rows skipped), and exchanging the selection by text, position and
// identifier, with the no-value item standing for NULL.
#include <gtest/gtest.h>

#include "controls/exchange/ListExchange.h"
#include "controls/exchange/ListFill.h"
#include "support/Fixtures.h"
#include "support/TestHelpers.h"

namespace {

using varnextest::Null;

constexpr int kCombo = 100;
constexpr int kList = 101;
constexpr int kOther = 102;
constexpr LONG kNoValue = static_cast<LONG>(0x80000000u);

class ListExchangeTest : public varnextest::ExchangeTest {
protected:
    HWND Combo() const { return GetDlgItem(host.Wnd(), kCombo); }
    HWND List() const { return GetDlgItem(host.Wnd(), kList); }
    int ComboSel() const { return static_cast<int>(SendMessageW(Combo(), CB_GETCURSEL, 0, 0)); }
};

// id (adInteger or adSmallInt), nazwa (NULL allowed), opis.
_RecordsetPtr Rows(DataTypeEnum idType, std::initializer_list<std::tuple<int, const wchar_t*, const wchar_t*>> rows)
{
    _RecordsetPtr rs;
    rs.CreateInstance(__uuidof(Recordset));
    rs->GetFields()->Append(L"id", idType, idType == adSmallInt ? 2 : 4);
    rs->GetFields()->Append(L"nazwa", adVarWChar, 40, adFldIsNullable);
    rs->GetFields()->Append(L"opis", adVarWChar, 40, adFldIsNullable);
    rs->Open(detail::Missing(), detail::Missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
    for (auto& [id, name, text] : rows) {
        rs->AddNew();
        rs->GetFields()->GetItem(L"id")->PutValue(idType == adSmallInt ? _variant_t(static_cast<short>(id))
                                                                        : _variant_t(static_cast<LONG>(id)));
        rs->GetFields()->GetItem(L"nazwa")->PutValue(name ? _variant_t(name) : Null());
        rs->GetFields()->GetItem(L"opis")->PutValue(text ? _variant_t(text) : Null());
        rs->Update();
    }
    if (!rs->GetadoEOF() || !rs->GetBOF())
        rs->MoveFirst();
    return rs;
}

// ---- filling

TEST_F(ListExchangeTest, EntryFillAppendsSkipsExcludedAndIgnoresAnEmptyTable)
{
    host.Combo(kCombo);
    const LBEntry entries[] = {{1, "Jeden"}, {2, "Dwa"}, {3, "Trzy"}};
    const LONG excluded[] = {2};
    ASSERT_EQ(1, CB_Fill(dx, kCombo, entries, 3, 1, excluded, 1));
    EXPECT_EQ((std::vector<LONG>{1, 3}), host.Codes(kCombo));
    CB_Fill(dx, kCombo, entries, 1, 0, nullptr, 0);
    EXPECT_EQ((std::vector<std::string>{"Jeden", "Trzy", "Jeden"}), host.Texts(kCombo));

    EXPECT_EQ(0, CB_Fill(dx, kCombo, entries, 0, 1, nullptr, 0));
    EXPECT_EQ(3u, host.Items(kCombo).size());
    // A missing box: nothing runs.
    EXPECT_EQ(0, CB_Fill(dx, 999, entries, 3, 1, nullptr, 0));
}

TEST_F(ListExchangeTest, TextFillGivesEmptyPiecesASpaceAndMissingIdentifiersZero)
{
    host.List(kList);
    ASSERT_EQ(1, LB_Fill(dx, kList, "A\n\nC", "1\n2"));
    const std::vector<std::pair<std::string, LONG>> expected = {{"A", 1}, {" ", 2}, {"C", 0}};
    EXPECT_EQ(expected, host.Items(kList));
}

TEST_F(ListExchangeTest, ArrayFillWithTooFewIdentifiersRaisesAfterTheItemsThatHaveOne)
{
    host.Combo(kCombo);
    CStringArray texts;
    texts.Add("x");
    texts.Add("y");
    CDWordArray ids;
    ids.Add(5);
    EXPECT_ANY_THROW(CB_Fill(dx, kCombo, texts, &ids));
    EXPECT_EQ((std::vector<LONG>{5}), host.Codes(kCombo));
}

TEST_F(ListExchangeTest, RecordsetFillUsesTheTemplateAndOnlyIntegerIdentifiers)
{
    host.Combo(kCombo);
    host.Combo(kOther);
    auto rs = Rows(adInteger, {{7, L"Kraków", L"małopolskie"}, {9, L"Gdańsk", nullptr}});
    ASSERT_EQ(1, CB_Fill(dx, kCombo, rs, L"id", "%1!ls! (%2!ls!)", L"nazwa", L"opis", nullptr, nullptr, nullptr, 1));
    const std::vector<std::pair<std::string, LONG>> expected = {{"Kraków (małopolskie)", 7}, {"Gdańsk ()", 9}};
    EXPECT_EQ(expected, host.Items(kCombo));

    // A 16-bit identifier column gives no item data.
    auto small = Rows(adSmallInt, {{4, L"a", L"b"}});
    CB_Fill(dx, kOther, small, L"id", "%1!ls!", L"nazwa", nullptr, nullptr, nullptr, nullptr, 1);
    ASSERT_EQ(1u, host.Items(kOther).size());
    EXPECT_EQ(0, host.Codes(kOther)[0]);
}

TEST_F(ListExchangeTest, PositionalFillSkipsRowsWithoutAName)
{
    host.Combo(kCombo);
    auto rs = Rows(adInteger, {{1, L"Pierwszy", nullptr}, {2, nullptr, nullptr}, {3, L"Trzeci", nullptr}});
    CB_FillRSItems(dx, kCombo, rs, true);
    EXPECT_EQ((std::vector<LONG>{1, 3}), host.Codes(kCombo));
}

TEST_F(ListExchangeTest, CopyDuplicateAndNullConnection)
{
    host.Combo(kCombo);
    host.Combo(kOther);
    CB_Add(host.Wnd(), kCombo, "Ala", 11);
    CB_Add(host.Wnd(), kCombo, "Ola", 12);
    EXPECT_EQ(0, CB_DuplicateEntry(dx, kCombo, kOther));
    SendMessageW(Combo(), CB_SETCURSEL, 1, 0);
    EXPECT_EQ(1, CB_DuplicateEntry(dx, kCombo, kOther));
    const std::vector<std::pair<std::string, LONG>> dup = {{"Ola", 12}};
    EXPECT_EQ(dup, host.Items(kOther));

    CB_Fill(dx, kOther, kCombo);
    EXPECT_EQ(host.Items(kCombo), host.Items(kOther));

    _RecordsetPtr rs;
    EXPECT_EQ(E_INVALIDARG, OpenRS(nullptr, rs, L"SELECT 1", adOpenStatic, adLockReadOnly));
    EXPECT_TRUE(rs != nullptr);
    EXPECT_EQ(nullptr, OpenRSForScan(nullptr, L"SELECT 1").GetInterfacePtr());
}

// ---- exchange

TEST_F(ListExchangeTest, IdentifierSelectsTheFirstMatchOrClears)
{
    host.Combo(kCombo);
    EXPECT_EQ(-1, DLX_CBIdent(dx, kCombo, LONG{10}));
    for (LONG data : {10, 20, 10})
        CB_Add(host.Wnd(), kCombo, "x", static_cast<DWORD>(data));
    EXPECT_EQ(0, DLX_CBIdent(dx, kCombo, LONG{10}));
    EXPECT_EQ(0, ComboSel());
    EXPECT_EQ(1, DLX_CBIdent(dx, kCombo, LONG{20}));
    EXPECT_EQ(-1, DLX_CBIdent(dx, kCombo, LONG{30}));
    EXPECT_EQ(-1, ComboSel());
}

TEST_F(ListExchangeTest, TheNoValueItemStandsForNullBothWays)
{
    host.Combo(kCombo);
    CB_Add(host.Wnd(), kCombo, "(brak)", static_cast<DWORD>(kNoValue));
    CB_Add(host.Wnd(), kCombo, "Tak", 1);
    SendMessageW(Combo(), CB_SETCURSEL, 0, 0);
    _variant_t v(static_cast<LONG>(5));
    DSX_CBIdent(dx, kCombo, v);
    EXPECT_EQ(VT_NULL, v.vt);

    SendMessageW(Combo(), CB_SETCURSEL, 1, 0);
    EXPECT_EQ(0, DLX_CBIdent(dx, kCombo, Null()));
    EXPECT_EQ(0, ComboSel());

    // Nothing selected saves NULL into a field; a selection saves its data.
    _RecordsetPtr withChoice;
    withChoice.CreateInstance(__uuidof(Recordset));
    withChoice->GetFields()->Append(L"wybor", adInteger, 4, adFldIsNullable);
    withChoice->Open(detail::Missing(), detail::Missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
    withChoice->AddNew();
    withChoice->GetFields()->GetItem(L"wybor")->PutValue(_variant_t(static_cast<LONG>(9)));
    SendMessageW(Combo(), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    DSX_CBIdent(dx, kCombo, withChoice, L"wybor", VT_I4);
    EXPECT_EQ(VT_NULL, withChoice->GetFields()->GetItem(L"wybor")->GetValue().vt);
    SendMessageW(Combo(), CB_SETCURSEL, 1, 0);
    DSX_CBIdent(dx, kCombo, withChoice, L"wybor", VT_I4);
    EXPECT_EQ(1, static_cast<LONG>(withChoice->GetFields()->GetItem(L"wybor")->GetValue()));
}

TEST_F(ListExchangeTest, TextExchangeFallsBackToTheEditOfADropDown)
{
    host.Combo(kCombo, CBS_DROPDOWN);
    CB_Add(host.Wnd(), kCombo, "Kraków", 1);
    CB_Add(host.Wnd(), kCombo, "Kielce", 2);
    DLX_CBString(dx, kCombo, "Kie");
    EXPECT_EQ(1, ComboSel());
    DLX_CBString(dx, kCombo, "Warszawa");
    EXPECT_EQ(L"Warszawa", host.Text(kCombo));

    DLX_CBStringExact(dx, kCombo, "Kraków");
    CStringA text;
    DSX_CBString(dx, kCombo, text);
    EXPECT_STREQ("Kraków", text.GetString());
}

TEST_F(ListExchangeTest, ListBoxValueFallbackOnlyWithoutASelection)
{
    host.List(kList);
    LB_Add(host.Wnd(), kList, "a", 1);
    LB_Add(host.Wnd(), kList, "b", 2);
    LONG value = 99;
    ValidateListBoxValue(dx, kList, value, 2);
    EXPECT_EQ(2, value);
    EXPECT_EQ(1, SendMessageW(List(), LB_GETCURSEL, 0, 0));

    SendMessageW(List(), LB_SETCURSEL, 0, 0);
    value = 99;
    ValidateListBoxValue(dx, kList, value, 2);
    EXPECT_EQ(99, value);
    EXPECT_EQ(0, SendMessageW(List(), LB_GETCURSEL, 0, 0));

    LONG ident = 0;
    DSX_LBIdent(dx, kList, ident);
    EXPECT_EQ(1, ident);
    int index = -1;
    DSX_LBIndex(dx, kList, index);
    EXPECT_EQ(0, index);
}

TEST_F(ListExchangeTest, CheckListIdentifiersIncludeIndeterminateItems)
{
    host.List(kList);
    CCheckListBox checks;
    checks.SubclassWindow(List());
    checks.SetCheckStyle(BS_AUTO3STATE);
    for (DWORD data : {1u, 2u, 3u, 4u})
        LB_Add(host.Wnd(), kList, "x", data);
    checks.SetCheck(0, 1);
    checks.SetCheck(1, 2);
    checks.SetCheck(2, 1);
    CDWordArray ids;
    DSX_CLBIdent(dx, kList, ids);
    ASSERT_EQ(3, ids.GetSize());
    EXPECT_EQ(1u, ids[0]);
    EXPECT_EQ(2u, ids[1]);
    EXPECT_EQ(3u, ids[2]);
    CDWordArray indexes;
    DSX_CLBIndex(dx, kList, indexes);
    ASSERT_EQ(3, indexes.GetSize());
    EXPECT_EQ(2u, indexes[2]);
    checks.UnsubclassWindow();
}

} // namespace
