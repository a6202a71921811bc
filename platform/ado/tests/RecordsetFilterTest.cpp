// Recordset.Filter of the client cursor: the criteria grammar (comparisons,
// LIKE, AND/OR with parentheses, quoted text with doubled quotes, #dates# and
// dates in quotes, numbers with a decimal point, NULL), text compared
// case-insensitively in Polish order, malformed criteria answered with ADO's
// errors, the filter groups, arrays of bookmarks, and RecordCount/BOF/EOF
// under a filter. Most cases run on a fabricated recordset; one runs on a
// server result, whose values are converted from the server's text.
#include <gtest/gtest.h>

#include "platform/com/Dispatch.h"
#include "support/AdoTestDatabase.h"
#include "support/ClientRecordset.h"

namespace {

using adotest::AdoErr;
using adotest::ErrorOf;
using adotest::Ids;
using adotest::Null;

DATE Date(int y, int m, int d, int hh = 0, int mi = 0, int ss = 0)
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(y);
    st.wMonth = static_cast<WORD>(m);
    st.wDay = static_cast<WORD>(d);
    st.wHour = static_cast<WORD>(hh);
    st.wMinute = static_cast<WORD>(mi);
    st.wSecond = static_cast<WORD>(ss);
    DATE out = 0;
    SystemTimeToVariantTime(&st, &out);
    return out;
}

_variant_t D(DATE d)
{
    _variant_t v;
    v.vt = VT_DATE;
    v.date = d;
    return v;
}

_variant_t Cy(double value)
{
    _variant_t v(value);
    v.ChangeType(VT_CY);
    return v;
}

// Towary: names with Polish letters, a NULL row, money, dates with and without time.
_RecordsetPtr Towary(LockTypeEnum lock = adLockOptimistic)
{
    const LONG nullable = adFldIsNullable | adFldMayBeNull | adFldUpdatable;
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, adFldUpdatable | adFldKeyColumn},
                                           {L"nazwa", adVarWChar, 40, nullable},
                                           {L"cena", adCurrency, 8, nullable},
                                           {L"data", adDBTimeStamp, 16, nullable},
                                           {L"ilosc", adDouble, 8, nullable},
                                           {L"aktywny", adBoolean, 2, adFldUpdatable}},
                                          lock);
    adotest::AddRow(rs, {1L, L"Śruba M6", Cy(0.45), D(Date(2024, 3, 5, 10, 20, 30)), 1000.0, true});
    adotest::AddRow(rs, {2L, L"Nakrętka", Cy(12.3456), D(Date(1999, 12, 31)), 2.5, false});
    adotest::AddRow(rs, {3L, Null(), Null(), Null(), Null(), false});
    adotest::AddRow(rs, {4L, L"O'Brien klucz", Cy(7.5), D(Date(2024, 3, 6)), 0.0, true});
    adotest::AddRow(rs, {5L, L"śruba m8", Cy(0.55), D(Date(2024, 1, 15)), 500.0, true});
    adotest::AddRow(rs, {6L, L"Łożysko", Cy(120), D(Date(2023, 12, 31, 23, 59, 59)), 1.0, false});
    adotest::AddRow(rs, {7L, L"Zębatka", Cy(45), D(Date(2024, 3, 5)), 3.0, true});
    rs->MoveFirst();
    return rs;
}

struct FilterCase {
    const wchar_t* criteria;
    std::vector<LONG> ids;
};

class AdoFilterGrammar : public ::testing::TestWithParam<FilterCase> {};

TEST_P(AdoFilterGrammar, SelectsTheMatchingRecords)
{
    _RecordsetPtr rs = Towary();
    rs->PutFilter(GetParam().criteria);
    EXPECT_EQ(static_cast<LONG>(GetParam().ids.size()), rs->GetRecordCount()) << adotest::N(GetParam().criteria);
    EXPECT_EQ(GetParam().ids, Ids(rs)) << adotest::N(GetParam().criteria);
}

INSTANTIATE_TEST_SUITE_P(
    Criteria, AdoFilterGrammar,
    ::testing::Values(
        FilterCase{L"id = 3", {3}}, FilterCase{L"id <> 3", {1, 2, 4, 5, 6, 7}}, FilterCase{L"id > 5", {6, 7}},
        FilterCase{L"id >= 5", {5, 6, 7}}, FilterCase{L"id < 2", {1}}, FilterCase{L"id <= 2", {1, 2}},
        FilterCase{L"  id=4  ", {4}}, FilterCase{L"[nazwa] = 'Łożysko'", {6}},
        // Text: case-insensitive, accent-sensitive, Polish order.
        FilterCase{L"nazwa = 'ŚRUBA M6'", {1}}, FilterCase{L"nazwa = 'Sruba M6'", {}},
        FilterCase{L"nazwa < 'M'", {6}}, FilterCase{L"nazwa >= 'Z'", {7}},
        FilterCase{L"nazwa = 'O''Brien klucz'", {4}},
        FilterCase{L"nazwa LIKE 'śruba*'", {1, 5}}, FilterCase{L"nazwa LIKE '%KLUCZ'", {4}},
        FilterCase{L"nazwa LIKE '*ęt*'", {2}}, FilterCase{L"nazwa LIKE 'Sruba%'", {}},
        FilterCase{L"nazwa LIKE 'o''b*'", {4}},
        // NULL
        FilterCase{L"nazwa = NULL", {3}}, FilterCase{L"nazwa <> NULL", {1, 2, 4, 5, 6, 7}},
        FilterCase{L"cena IS NULL", {3}}, FilterCase{L"cena <> 7.5", {1, 2, 5, 6, 7}},
        // Numbers with a decimal point against money and doubles.
        FilterCase{L"cena > 10", {2, 6, 7}}, FilterCase{L"cena = 12.3456", {2}}, FilterCase{L"ilosc < 2.5", {4, 6}},
        FilterCase{L"ilosc >= -1", {1, 2, 4, 5, 6, 7}},
        // Dates: #ISO#, #month/day/year#, #day.month.year time#, and in quotes.
        FilterCase{L"data >= #2024-03-05#", {1, 4, 7}}, FilterCase{L"data = #3/5/2024#", {7}},
        FilterCase{L"data > #05.03.2024 10:00#", {1, 4}}, FilterCase{L"data < '2024-01-01'", {2, 6}},
        FilterCase{L"data = '2023-12-31 23:59:59'", {6}},
        // AND binds tighter than OR; parentheses group.
        FilterCase{L"id > 2 AND id < 6", {3, 4, 5}}, FilterCase{L"id = 1 OR id = 7", {1, 7}},
        FilterCase{L"aktywny = TRUE AND id = 2 OR id = 6", {6}},
        FilterCase{L"(id < 3 AND cena > 1) OR (nazwa LIKE 'Z*')", {2, 7}},
        FilterCase{L"(id = 1 OR id = 2) and aktywny = true", {1}},
        FilterCase{L"((id = 1))", {1}},
        // A bit against TRUE/FALSE or a number.
        FilterCase{L"aktywny = 1", {1, 4, 5, 7}}, FilterCase{L"aktywny = FALSE", {2, 3, 6}},
        FilterCase{L"aktywny <> 0", {1, 4, 5, 7}}));

TEST(AdoFilter, MalformedCriteriaGiveAnAdoErrorAndKeepTheFilter)
{
    struct Case {
        const wchar_t* criteria;
        ErrorValueEnum error;
    };
    const Case cases[] = {
        {L"id =", adErrInvalidArgument},          {L"id = 'abc", adErrInvalidArgument},
        {L"= 5", adErrInvalidArgument},           {L"id 5", adErrInvalidArgument},
        {L"id = 1 AND", adErrInvalidArgument},    {L"(id = 1", adErrInvalidArgument},
        {L"id = 1)", adErrInvalidArgument},       {L"id > NULL", adErrInvalidArgument},
        {L"nazwa LIKE 5", adErrInvalidArgument},  {L"data = #2024-13-01#", adErrInvalidArgument},
        {L"data = #2024-03-05", adErrInvalidArgument}, {L"id = 1 XOR id = 2", adErrInvalidArgument},
        {L"id == 1", adErrInvalidArgument},       {L"cena = 'abc'", adErrInvalidArgument},
        {L"[nazwa = 1", adErrInvalidArgument},    {L"id = 1.2.3", adErrInvalidArgument},
        {L"brak = 1", adErrItemNotFound},         {L"id = 1 OR brak = 2", adErrItemNotFound},
    };
    _RecordsetPtr rs = Towary();
    rs->PutFilter(L"id > 5");
    for (const Case& c : cases) {
        try {
            rs->PutFilter(c.criteria);
            ADD_FAILURE() << "accepted: " << adotest::N(c.criteria);
        } catch (const _com_error& e) {
            EXPECT_EQ(AdoErr(c.error), e.Error()) << adotest::N(c.criteria);
            EXPECT_GT(e.Description().length(), 0u) << adotest::N(c.criteria);
        }
        // The filter set before stays in force.
        EXPECT_EQ(2, rs->GetRecordCount()) << adotest::N(c.criteria);
        EXPECT_EQ(L"id > 5", adotest::W(rs->GetFilter())) << adotest::N(c.criteria);
    }
}

TEST(AdoFilter, CountAndBofEofFollowTheFilter)
{
    _RecordsetPtr rs = Towary();
    rs->MoveLast();
    rs->PutFilter(L"aktywny = FALSE");
    // A new filter starts at its first record.
    EXPECT_EQ(3, rs->GetRecordCount());
    EXPECT_EQ(2, adotest::Id(rs));
    EXPECT_EQ(1, static_cast<int>(rs->GetAbsolutePosition()));
    rs->MoveLast();
    EXPECT_EQ(6, adotest::Id(rs));
    rs->MoveNext();
    EXPECT_TRUE(rs->GetadoEOF());

    rs->PutFilter(L"id > 100");
    EXPECT_EQ(0, rs->GetRecordCount());
    EXPECT_TRUE(rs->GetadoEOF());
    EXPECT_TRUE(rs->GetBOF());
    EXPECT_EQ(AdoErr(adErrNoCurrentRecord), ErrorOf([&] { rs->GetFields()->GetItem(L"id")->GetValue(); }));

    // Clearing by "" and by adFilterNone.
    rs->PutFilter(L"");
    EXPECT_EQ(7, rs->GetRecordCount());
    rs->PutFilter(L"id = 1");
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterNone)));
    EXPECT_EQ(7, rs->GetRecordCount());
    EXPECT_EQ(static_cast<LONG>(adFilterNone), static_cast<LONG>(rs->GetFilter()));
}

TEST(AdoFilter, ArrayOfBookmarksShowsExactlyThoseRecords)
{
    _RecordsetPtr rs = Towary();
    std::vector<_variant_t> marks;
    for (LONG want : {6, 2, 4}) {
        rs->Find((L"id = " + std::to_wstring(want)).c_str(), 0, adSearchForward, _variant_t(static_cast<LONG>(adBookmarkFirst)));
        marks.push_back(rs->GetBookmark());
    }
    SAFEARRAYBOUND bound{static_cast<ULONG>(marks.size()), 0};
    SAFEARRAY* sa = SafeArrayCreate(VT_VARIANT, 1, &bound);
    for (LONG i = 0; i < static_cast<LONG>(marks.size()); ++i)
        SafeArrayPutElement(sa, &i, &marks[static_cast<size_t>(i)]);
    _variant_t filter;
    filter.vt = VT_ARRAY | VT_VARIANT;
    filter.parray = sa;
    rs->PutFilter(filter);
    // In the recordset's own order, whatever the order of the array.
    EXPECT_EQ((std::vector<LONG>{2, 4, 6}), Ids(rs));
    _variant_t back = rs->GetFilter();
    EXPECT_EQ(VT_ARRAY | VT_VARIANT, back.vt);

    // A bookmark the rows never had is refused.
    _variant_t bad(12345.0);
    SAFEARRAY* sb = SafeArrayCreate(VT_VARIANT, 1, &bound);
    LONG zero = 0;
    SafeArrayPutElement(sb, &zero, &bad);
    _variant_t badFilter;
    badFilter.vt = VT_ARRAY | VT_VARIANT;
    badFilter.parray = sb;
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->PutFilter(badFilter); }));
}

TEST(AdoFilter, GroupsShowPendingAndAffectedRecordsOfABatch)
{
    _RecordsetPtr rs = Towary(adLockBatchOptimistic);
    // Every row was added in batch mode: all pending.
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
    EXPECT_EQ(7, rs->GetRecordCount());
    EXPECT_EQ(static_cast<LONG>(adFilterPendingRecords), static_cast<LONG>(rs->GetFilter()));
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterFetchedRecords)));
    EXPECT_EQ(7, rs->GetRecordCount());
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterConflictingRecords)));
    EXPECT_EQ(0, rs->GetRecordCount());
    rs->PutFilter(L"id = 3");
    rs->Delete(adAffectCurrent);
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterAffectedRecords)));
    // A new row deleted in a batch is simply gone: it was never on the server.
    EXPECT_EQ(0, rs->GetRecordCount());
    rs->PutFilter(L"");
    EXPECT_EQ(6, rs->GetRecordCount());
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->PutFilter(_variant_t(4L)); }));
}

// Server rows are kept as text and converted when read: the filter compares
// the converted values (money, dates, Polish text).
TEST(AdoFilter, WorksOnAServerResult)
{
    _ConnectionPtr conn = adotest::Open();
    adotest::Exec(conn, L"CREATE TABLE filtr_towary (id int NOT NULL PRIMARY KEY, nazwa varchar(40) NULL, "
                        L"cena money NULL, dodany datetime NULL)");
    adotest::Exec(conn, L"INSERT INTO filtr_towary VALUES (1, 'Łopata', 19.99, '2024-03-05 10:00:00')");
    adotest::Exec(conn, L"INSERT INTO filtr_towary VALUES (2, 'lina', 5.00, '2024-02-01')");
    adotest::Exec(conn, L"INSERT INTO filtr_towary VALUES (3, NULL, NULL, NULL)");
    adotest::Exec(conn, L"INSERT INTO filtr_towary VALUES (4, 'Młotek', 45.50, '2023-11-30')");
    _RecordsetPtr rs;
    rs.CreateInstance(__uuidof(Recordset));
    rs->PutCursorLocation(adUseClient);
    rs->Open(L"SELECT id, nazwa, cena, dodany FROM filtr_towary ORDER BY id",
             _variant_t(static_cast<IDispatch*>(conn.GetInterfacePtr())), adOpenStatic, adLockReadOnly, adCmdText);
    rs->PutFilter(L"nazwa > 'LINA' AND nazwa < 'M'");
    EXPECT_EQ((std::vector<LONG>{1}), Ids(rs));
    rs->PutFilter(L"cena >= 19.99 OR dodany < #2024-01-01#");
    EXPECT_EQ((std::vector<LONG>{1, 4}), Ids(rs));
    rs->PutFilter(L"dodany = NULL");
    EXPECT_EQ((std::vector<LONG>{3}), Ids(rs));
}

} // namespace

namespace {

// Scripts set Filter and Sort by name.
TEST(AdoFilter, ScriptsSetFilterAndSortThroughIDispatch)
{
    _RecordsetPtr rs = Towary();
    IDispatch* disp = rs.GetInterfacePtr();
    _variant_t filterText(L"aktywny = TRUE"), sortText(L"cena DESC");
    ASSERT_EQ(S_OK, tqx::DispInvokeByName(disp, L"Filter", DISPATCH_PROPERTYPUT, &filterText, 1, nullptr));
    ASSERT_EQ(S_OK, tqx::DispInvokeByName(disp, L"Sort", DISPATCH_PROPERTYPUT, &sortText, 1, nullptr));
    EXPECT_EQ((std::vector<LONG>{7, 4, 5, 1}), Ids(rs));
    _variant_t filter;
    ASSERT_EQ(S_OK, tqx::DispGetProperty(disp, L"Filter", &filter));
    EXPECT_EQ(L"aktywny = TRUE", adotest::W(filter));
    EXCEPINFO info{};
    _variant_t bad(L"id = ");
    EXPECT_EQ(DISP_E_EXCEPTION, tqx::DispInvokeByName(disp, L"Filter", DISPATCH_PROPERTYPUT, &bad, 1, nullptr, &info));
    EXPECT_EQ(AdoErr(adErrInvalidArgument), info.scode);
    tqx::ClearExcepInfo(&info);
}

} // namespace

namespace {

// A client recordset of a query in batch mode keeps its edits pending beside
// the values read from the server (writing them back comes with UpdateBatch);
// with immediate updates Update writes the row at once, so nothing is pending.
TEST(AdoFilter, PendingEditsOfAServerResult)
{
    _ConnectionPtr conn = adotest::Open();
    adotest::Exec(conn, L"CREATE TABLE filtr_pozycje (id int NOT NULL PRIMARY KEY, ilosc numeric(12,3) NULL)");
    adotest::Exec(conn, L"INSERT INTO filtr_pozycje VALUES (1, 2.5)");
    adotest::Exec(conn, L"INSERT INTO filtr_pozycje VALUES (2, NULL)");
    auto open = [&](LockTypeEnum lock) {
        _RecordsetPtr rs;
        rs.CreateInstance(__uuidof(Recordset));
        rs->PutCursorLocation(adUseClient);
        rs->Open(L"SELECT id, ilosc FROM filtr_pozycje ORDER BY id",
                 _variant_t(static_cast<IDispatch*>(conn.GetInterfacePtr())), adOpenStatic, lock, adCmdText);
        return rs;
    };
    _RecordsetPtr rs = open(adLockBatchOptimistic);
    FieldPtr ilosc = rs->GetFields()->GetItem(L"ilosc");
    ilosc->PutValue(7.25);
    rs->Update();
    EXPECT_EQ(adRecModified, rs->GetStatus());
    EXPECT_DOUBLE_EQ(7.25, static_cast<double>(ilosc->GetValue()));
    EXPECT_DOUBLE_EQ(2.5, static_cast<double>(ilosc->GetOriginalValue()));
    rs->MoveNext();
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
    EXPECT_EQ((std::vector<LONG>{1}), Ids(rs));
    rs->PutFilter(L"ilosc > 7");
    EXPECT_EQ((std::vector<LONG>{1}), Ids(rs));

    _RecordsetPtr immediate = open(adLockOptimistic);
    immediate->GetFields()->GetItem(L"ilosc")->PutValue(1.0);
    immediate->Update();
    EXPECT_EQ(adRecUnmodified, immediate->GetStatus());
    immediate->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
    EXPECT_EQ(0, immediate->GetRecordCount());
    immediate->PutFilter(_variant_t(static_cast<LONG>(adFilterNone)));
    EXPECT_DOUBLE_EQ(1.0, static_cast<double>(immediate->GetFields()->GetItem(L"ilosc")->GetOriginalValue()));
}

} // namespace
