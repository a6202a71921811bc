// Sort, Find, Clone and bookmarks of the client cursor: sorting on several
// columns in Polish order (stable, NULL first ascending), searching forward
// and backward with skipped records and a start bookmark, clones with their
// own position and filter over shared rows and changes, bookmarks that keep
// naming the same record through Filter, Sort and Clone, CompareBookmarks,
// and AbsolutePosition/AbsolutePage in a filtered, sorted view.
#include <gtest/gtest.h>

#include "support/ClientRecordset.h"

namespace {

using adotest::AdoErr;
using adotest::ErrorOf;
using adotest::Id;
using adotest::Ids;
using adotest::kNullable;
using adotest::Null;

// Kontrahenci: Polish names (one NULL), groups with ties for stability.
_RecordsetPtr Kontrahenci()
{
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, adFldUpdatable},
                                           {L"nazwa", adVarWChar, 40, kNullable},
                                           {L"grupa", adInteger, 4, kNullable},
                                           {L"saldo", adCurrency, 8, kNullable}});
    const struct {
        LONG id;
        const wchar_t* nazwa;
        LONG grupa;
        double saldo;
    } rows[] = {{1, L"żaba", 2, 10}, {2, L"Zebra", 1, 5},   {3, L"łąka", 2, 10}, {4, L"Lampa", 1, 7},
                {5, L"ćma", 2, 3},   {6, L"Cebula", 1, 5}, {7, L"Ala", 2, 10},  {8, L"źródło", 1, 1}};
    for (const auto& r : rows) {
        _variant_t saldo(r.saldo);
        saldo.ChangeType(VT_CY);
        adotest::AddRow(rs, {r.id, r.nazwa, r.grupa, saldo});
    }
    adotest::AddRow(rs, {9L, Null(), Null(), Null()});
    rs->MoveFirst();
    return rs;
}

struct SortCase {
    const wchar_t* sort;
    std::vector<LONG> ids;
};

class AdoSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(AdoSort, OrdersTheRecords)
{
    _RecordsetPtr rs = Kontrahenci();
    rs->PutSort(GetParam().sort);
    EXPECT_EQ(GetParam().ids, Ids(rs)) << adotest::N(GetParam().sort);
    EXPECT_EQ(std::wstring(GetParam().sort), adotest::W(rs->GetSort()));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AdoSort,
    ::testing::Values(
        // Polish order ignoring case: a c ć l ł z ź ż; NULL first ascending, last descending.
        SortCase{L"nazwa", {9, 7, 6, 5, 4, 3, 2, 8, 1}}, SortCase{L"nazwa ASC", {9, 7, 6, 5, 4, 3, 2, 8, 1}},
        SortCase{L"nazwa DESC", {1, 8, 2, 3, 4, 5, 6, 7, 9}},
        // Ties keep their order (stable), on one and on several keys.
        SortCase{L"grupa", {9, 2, 4, 6, 8, 1, 3, 5, 7}},
        SortCase{L"grupa DESC, saldo", {5, 1, 3, 7, 8, 2, 6, 4, 9}},
        SortCase{L"saldo desc, [nazwa] asc", {7, 3, 1, 4, 6, 2, 5, 8, 9}},
        SortCase{L"  grupa ASC ,  nazwa DESC ", {9, 8, 2, 4, 6, 1, 3, 5, 7}}, SortCase{L"", {1, 2, 3, 4, 5, 6, 7, 8, 9}}));

TEST(AdoSortErrors, UnknownColumnsAndMalformedTextAreRefused)
{
    _RecordsetPtr rs = Kontrahenci();
    rs->PutSort(L"nazwa");
    EXPECT_EQ(AdoErr(adErrItemNotFound), ErrorOf([&] { rs->PutSort(L"brak"); }));
    EXPECT_EQ(AdoErr(adErrItemNotFound), ErrorOf([&] { rs->PutSort(L"nazwa, grupa DOWN"); }));
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->PutSort(L"nazwa,"); }));
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->PutSort(L"'nazwa'"); }));
    // The sort set before stays.
    EXPECT_EQ(std::wstring(L"nazwa"), adotest::W(rs->GetSort()));
    EXPECT_EQ(1, Id(rs));  // the record current before the sort
}

TEST(AdoSortAndFilter, SortKeepsTheCurrentRecordAndWorksUnderAFilter)
{
    _RecordsetPtr rs = Kontrahenci();
    rs->PutFilter(L"grupa = 1");
    rs->MoveLast();  // 8
    rs->PutSort(L"nazwa DESC");
    EXPECT_EQ(8, Id(rs));
    EXPECT_EQ(1, static_cast<int>(rs->GetAbsolutePosition()));
    EXPECT_EQ((std::vector<LONG>{8, 2, 4, 6}), Ids(rs));
    // The sort stays when the filter changes.
    rs->PutFilter(L"");
    EXPECT_EQ((std::vector<LONG>{1, 8, 2, 3, 4, 5, 6, 7, 9}), Ids(rs));
    rs->PutSort(L"");
    EXPECT_EQ((std::vector<LONG>{1, 2, 3, 4, 5, 6, 7, 8, 9}), Ids(rs));
}

TEST(AdoPages, PositionAndPagesCountInTheView)
{
    _RecordsetPtr rs = Kontrahenci();
    rs->PutPageSize(2);
    rs->PutFilter(L"grupa = 2");  // 1 3 5 7
    rs->PutSort(L"nazwa");        // 7 5 3 1
    EXPECT_EQ(2, rs->GetPageCount());
    rs->PutAbsolutePosition(static_cast<PositionEnum>(3));
    EXPECT_EQ(3, Id(rs));
    EXPECT_EQ(2, static_cast<int>(rs->GetAbsolutePage()));
    rs->PutAbsolutePage(static_cast<PositionEnum>(1));
    EXPECT_EQ(7, Id(rs));
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->PutAbsolutePosition(static_cast<PositionEnum>(5)); }));
    rs->MoveLast();
    rs->MoveNext();
    EXPECT_EQ(adPosEOF, rs->GetAbsolutePosition());
}

struct FindCase {
    const char* name;
    LONG currentId;  // the record current before Find (0: BOF)
    const wchar_t* criteria;
    LONG skip;
    SearchDirectionEnum direction;
    LONG startId;    // a bookmark to start at (0: none, -1: adBookmarkFirst, -2: adBookmarkLast)
    LONG foundId;    // 0: not found
};

class AdoFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(AdoFind, FindsFromTheStartInTheDirection)
{
    const FindCase& c = GetParam();
    _RecordsetPtr rs = Kontrahenci();
    _variant_t start = adotest::detail_missing();
    if (c.startId > 0) {
        rs->Find((L"id = " + std::to_wstring(c.startId)).c_str(), 0, adSearchForward,
                 _variant_t(static_cast<LONG>(adBookmarkFirst)));
        start = rs->GetBookmark();
    } else if (c.startId < 0) {
        start = _variant_t(static_cast<LONG>(c.startId == -1 ? adBookmarkFirst : adBookmarkLast));
    }
    if (c.currentId > 0) {
        rs->Find((L"id = " + std::to_wstring(c.currentId)).c_str(), 0, adSearchForward,
                 _variant_t(static_cast<LONG>(adBookmarkFirst)));
    } else {
        rs->MoveFirst();
        rs->MovePrevious();
    }
    rs->Find(c.criteria, c.skip, c.direction, start);
    if (c.foundId) {
        ASSERT_FALSE(rs->GetadoEOF() || rs->GetBOF()) << c.name;
        EXPECT_EQ(c.foundId, Id(rs)) << c.name;
    } else if (c.direction == adSearchForward) {
        EXPECT_TRUE(rs->GetadoEOF()) << c.name;
    } else {
        EXPECT_TRUE(rs->GetBOF()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Searches, AdoFind,
    ::testing::Values(
        FindCase{"current record counts", 1, L"grupa = 2", 0, adSearchForward, 0, 1},
        FindCase{"skip one", 1, L"grupa = 2", 1, adSearchForward, 0, 3},
        FindCase{"from BOF", 0, L"grupa = 1", 0, adSearchForward, 0, 2},
        FindCase{"backward", 6, L"grupa = 2", 0, adSearchBackward, 0, 5},
        FindCase{"backward skipping", 5, L"grupa = 2", 1, adSearchBackward, 0, 3},
        FindCase{"start bookmark", 1, L"grupa = 1", 0, adSearchForward, 5, 6},
        FindCase{"start bookmark, skip", 1, L"grupa = 1", 1, adSearchForward, 4, 6},
        FindCase{"first", 9, L"saldo = 10", 0, adSearchForward, -1, 1},
        FindCase{"last backward", 1, L"grupa = 1", 0, adSearchBackward, -2, 8},
        FindCase{"text in Polish order", 1, L"nazwa = 'ŁĄKA'", 0, adSearchForward, 0, 3},
        FindCase{"LIKE", 1, L"nazwa LIKE 'ź*'", 0, adSearchForward, 0, 8},
        FindCase{"NULL", 1, L"nazwa = NULL", 0, adSearchForward, 0, 9},
        FindCase{"not found forward: EOF", 1, L"grupa = 7", 0, adSearchForward, 0, 0},
        FindCase{"not found backward: BOF", 9, L"grupa = 7", 0, adSearchBackward, 0, 0},
        FindCase{"nothing after the start", 8, L"id < 8", 0, adSearchForward, 0, 0}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return "case" + std::to_string(info.index); });

TEST(AdoFindErrors, FindTakesOneConditionOnly)
{
    _RecordsetPtr rs = Kontrahenci();
    rs->MoveLast();
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->Find(L"id = 1 AND grupa = 2"); }));
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->Find(L"id ="); }));
    EXPECT_EQ(AdoErr(adErrItemNotFound), ErrorOf([&] { rs->Find(L"brak = 1"); }));
    EXPECT_EQ(9, Id(rs));  // the position stays
}

TEST(AdoBookmarks, NameTheSameRecordThroughFilterSortAndClone)
{
    _RecordsetPtr rs = Kontrahenci();
    rs->Find(L"id = 5");
    const _variant_t five = rs->GetBookmark();
    rs->Find(L"id = 2", 0, adSearchForward, _variant_t(static_cast<LONG>(adBookmarkFirst)));
    const _variant_t two = rs->GetBookmark();

    rs->PutFilter(L"grupa = 2");
    rs->PutBookmark(five);
    EXPECT_EQ(5, Id(rs));
    // A record the filter hides cannot be current.
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->PutBookmark(two); }));
    EXPECT_EQ(five.dblVal, rs->GetBookmark().dblVal);

    rs->PutFilter(L"");
    rs->PutSort(L"nazwa DESC");
    rs->PutBookmark(two);
    EXPECT_EQ(2, Id(rs));
    rs->PutBookmark(five);
    EXPECT_EQ(5, Id(rs));

    _RecordsetPtr clone = rs->Clone();
    clone->PutBookmark(two);
    EXPECT_EQ(2, Id(clone));
    EXPECT_EQ(5, Id(rs));  // each keeps its own position
    clone->MoveNext();
    rs->PutBookmark(clone->GetBookmark());
    EXPECT_EQ(Id(clone), Id(rs));
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->PutBookmark(_variant_t(777.0)); }));
}

TEST(AdoBookmarks, CompareInTheCurrentOrder)
{
    _RecordsetPtr rs = Kontrahenci();
    rs->Find(L"id = 1");
    const _variant_t one = rs->GetBookmark();
    rs->Find(L"id = 8");
    const _variant_t eight = rs->GetBookmark();
    EXPECT_EQ(adCompareLessThan, rs->CompareBookmarks(one, eight));
    EXPECT_EQ(adCompareGreaterThan, rs->CompareBookmarks(eight, one));
    EXPECT_EQ(adCompareEqual, rs->CompareBookmarks(eight, eight));
    rs->PutSort(L"nazwa DESC");  // żaba (1) first, źródło (8) second
    EXPECT_EQ(adCompareLessThan, rs->CompareBookmarks(one, eight));
    rs->PutSort(L"nazwa");
    EXPECT_EQ(adCompareGreaterThan, rs->CompareBookmarks(one, eight));
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->CompareBookmarks(one, _variant_t(L"x")); }));
}

TEST(AdoClone, OwnPositionAndFilterOverSharedRowsAndChanges)
{
    _RecordsetPtr rs = Kontrahenci();
    rs->PutFilter(L"grupa = 1");
    rs->PutSort(L"nazwa");
    _RecordsetPtr clone = rs->Clone();
    // The clone starts unfiltered, unsorted, on its first record.
    EXPECT_EQ(9, clone->GetRecordCount());
    EXPECT_EQ(1, Id(clone));
    EXPECT_EQ(static_cast<LONG>(adFilterNone), static_cast<LONG>(clone->GetFilter()));
    EXPECT_EQ(std::wstring(L""), adotest::W(clone->GetSort()));
    EXPECT_EQ(4, rs->GetRecordCount());

    // A change through the clone shows in the original.
    clone->Find(L"id = 6");
    clone->GetFields()->GetItem(L"nazwa")->PutValue(L"Ananas");
    clone->Update();
    rs->MoveFirst();
    EXPECT_EQ(std::wstring(L"Ananas"), adotest::W(_bstr_t(rs->GetFields()->GetItem(L"nazwa")->GetValue())));

    // A record added through the clone joins the original's view when it passes its filter.
    clone->AddNew();
    clone->GetFields()->GetItem(L"id")->PutValue(10L);
    clone->GetFields()->GetItem(L"grupa")->PutValue(1L);
    clone->Update();
    EXPECT_EQ(5, rs->GetRecordCount());
    EXPECT_EQ(10, clone->GetRecordCount());

    // A record deleted through the original leaves the clone.
    rs->Find(L"id = 4", 0, adSearchForward, _variant_t(static_cast<LONG>(adBookmarkFirst)));
    const _variant_t four = rs->GetBookmark();
    rs->Delete(adAffectCurrent);
    EXPECT_EQ(9, clone->GetRecordCount());
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { clone->PutBookmark(four); }));
    std::vector<LONG> ids = Ids(clone);
    EXPECT_EQ(ids.end(), std::find(ids.begin(), ids.end(), 4));

    // A read-only clone refuses changes; closing one leaves the other open.
    _RecordsetPtr readOnly = rs->Clone(adLockReadOnly);
    readOnly->MoveFirst();
    EXPECT_EQ(AdoErr(adErrFeatureNotAvailable),
              ErrorOf([&] { readOnly->GetFields()->GetItem(L"nazwa")->PutValue(L"x"); }));
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->Clone(adLockOptimistic); }));
    clone->Close();
    EXPECT_EQ(4, rs->GetRecordCount());
}

} // namespace
