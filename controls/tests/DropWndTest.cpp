// The drop-down windows under an edit, by keyboard and mouse: Alt+Down opens
// and closes the list of an edit with a list, Enter chooses (once, however
// long it is held), Esc and a press elsewhere close without a choice, the
// wheel scrolls the open list, the height follows the rows, a drop-down near
// the bottom of the screen opens above, a second one closes the first; the
// filter strip of the extended list; and the filtered list box itself.
#include <gtest/gtest.h>

#include "controls/widgets/CListWithFilter.h"
#include "controls/widgets/CTavBtnEditWithList.h"
#include "controls/widgets/CTavListDropWnd.h"
#include "controls/widgets/CTavListDropWndEx.h"
#include "platform/win/DisplayList.h"
#include "platform/win/Headless.h"
#include "support/ControlHost.h"

namespace {

using tqx::win::PumpMessages;
using tqx::win::SimulateKey;

const GUID kSome = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr int kRowHeight = 16;

// An edit with a list that keeps what its drop window tells it.
template <class TDrop>
class ListEdit : public CTavBtnEditWithList {
public:
    ListEdit() : CTavBtnEditWithList(m_drop) { SetAutoDelete(FALSE); }
    ~ListEdit() override { UnInstall(); }
    BOOL Install(HWND hEdit)
    {
        if (!CTavBtnEdit::Install(hEdit, GUID_NULL, GUID_NULL, GUID_NULL, kSome, GUID_NULL, GUID_NULL, GUID_NULL))
            return FALSE;
        return CreateDropWnd();
    }
    void OnCommand(UINT nCode, UINT nId, HWND hControl) override
    {
        if (nId == CTavDropWnd::DROP_WND_CTRLID)
            notifications.push_back(nCode);
        CTavBtnEditWithList::OnCommand(nCode, nId, hControl);
    }
    void OnMeasureItem(MEASUREITEMSTRUCT* pMis) override { pMis->itemHeight = kRowHeight; }
    TDrop& Drop() { return m_drop; }
    bool Open() { return m_drop.GetSafeHwnd() && m_drop.IsWindowVisible(); }
    void AddRows(int n)
    {
        for (int i = 0; i < n; ++i)
            m_drop.GetListBox().AddString(CString(L"Wiersz ") + CString(std::to_wstring(i).c_str()));
    }
    std::vector<UINT> notifications;

private:
    TDrop m_drop;
};

class DropWndTest : public testing::Test {
protected:
    varnextest::ControlHost host;
    HWND edit = nullptr;

    void SetUp() override
    {
        edit = host.Add(L"Edit", 300, WS_BORDER, 20, 20, 200, 22);
        SetFocus(edit);
    }
    void TearDown() override
    {
        PumpMessages();
        tqx::win::ResetInputState();
    }
    // Code 2 notifications (the Combo button) the host got from the edit.
    int ComboPresses() const
    {
        int n = 0;
        for (WPARAM wp : varnextest::ControlHost::Commands())
            n += HIWORD(wp) == CTavBtnEdit::kCodeCombo ? 1 : 0;
        return n;
    }
    static void Key(HWND h, UINT vk, UINT modifiers = 0)
    {
        SimulateKey(h, vk, modifiers);
        PumpMessages();
    }
};

TEST_F(DropWndTest, AltDownOpensAndClosesAndMovesTheSelectionOnTheWay)
{
    ListEdit<CTavListDropWnd> list;
    ASSERT_TRUE(list.Install(edit));
    list.AddRows(5);
    list.Drop().GetListBox().SetCurSel(1);
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    EXPECT_TRUE(list.Open());
    EXPECT_EQ(&list.Drop(), CTavDropWnd::GetOpen());
    EXPECT_EQ(edit, GetFocus()); // the focus stays in the edit
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    EXPECT_FALSE(list.Open());
    EXPECT_EQ(2, ComboPresses());
    EXPECT_EQ(2, list.Drop().GetListBox().GetCurSel());
    EXPECT_EQ(nullptr, CTavDropWnd::GetOpen());
}

TEST_F(DropWndTest, EnterChoosesOnceAndEscapeClosesWithoutAChoice)
{
    ListEdit<CTavListDropWnd> list;
    ASSERT_TRUE(list.Install(edit));
    list.AddRows(3);
    list.Drop().GetListBox().SetCurSel(0);
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    Key(edit, VK_DOWN);
    EXPECT_EQ(1, list.Drop().GetListBox().GetCurSel());
    // A held Enter: the repeats do not choose again.
    tqx::win::SimulateKeyDown(edit, VK_RETURN);
    tqx::win::SimulateKeyDown(edit, VK_RETURN);
    tqx::win::SimulateKeyUp(edit, VK_RETURN);
    PumpMessages();
    EXPECT_FALSE(list.Open());
    EXPECT_EQ(1, std::count(list.notifications.begin(), list.notifications.end(), CTavDropWnd::kChosen));

    list.notifications.clear();
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    ASSERT_TRUE(list.Open());
    Key(edit, VK_ESCAPE);
    EXPECT_FALSE(list.Open());
    EXPECT_EQ(0, std::count(list.notifications.begin(), list.notifications.end(), CTavDropWnd::kChosen));
}

TEST_F(DropWndTest, APressOutsideClosesTheListAndIsEaten)
{
    ListEdit<CTavListDropWnd> list;
    ASSERT_TRUE(list.Install(edit));
    list.AddRows(3);
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    ASSERT_TRUE(list.Open());
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SetWindowTextW(edit, L"abcdef");
    tqx::win::SimulateClick(edit, 30, 5);
    PumpMessages();
    EXPECT_FALSE(list.Open());
    // The edit did not get the press: its caret did not move.
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(0u, start);
}

TEST_F(DropWndTest, AClickOnARowChoosesIt)
{
    ListEdit<CTavListDropWnd> list;
    ASSERT_TRUE(list.Install(edit));
    list.AddRows(4);
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    ASSERT_TRUE(list.Open());
    tqx::win::SimulateClick(list.Drop().GetListBox().GetSafeHwnd(), 10, 2 * kRowHeight + 3);
    PumpMessages();
    EXPECT_FALSE(list.Open());
    EXPECT_EQ(2, list.Drop().GetListBox().GetCurSel());
    EXPECT_EQ(1, std::count(list.notifications.begin(), list.notifications.end(), CTavDropWnd::kChosen));
}

TEST_F(DropWndTest, TheWheelScrollsTheOpenListAndTheFontFollowsTheEdit)
{
    ListEdit<CTavListDropWnd> list;
    ASSERT_TRUE(list.Install(edit));
    list.AddRows(25);
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    ASSERT_TRUE(list.Open());
    EXPECT_EQ(0, list.Drop().GetListBox().GetTopIndex());
    SendMessageW(edit, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_GT(list.Drop().GetListBox().GetTopIndex(), 0);

    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    EXPECT_EQ(reinterpret_cast<LRESULT>(font), list.Drop().GetListBox().SendMessage(WM_GETFONT));
}

TEST_F(DropWndTest, TheHeightFollowsTheRowsUpToTen)
{
    ListEdit<CTavListDropWnd> few;
    ASSERT_TRUE(few.Install(edit));
    few.AddRows(3);
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    ASSERT_TRUE(few.Open());
    RECT list{}, drop{};
    GetClientRect(few.Drop().GetListBox().GetSafeHwnd(), &list);
    GetWindowRect(few.Drop().GetSafeHwnd(), &drop);
    EXPECT_EQ(3 * kRowHeight, list.bottom);
    EXPECT_GT(drop.bottom - drop.top, 3 * kRowHeight);
    Key(edit, VK_ESCAPE);

    HWND second = host.Add(L"Edit", 301, WS_BORDER, 20, 60, 200, 22);
    ListEdit<CTavListDropWnd> many;
    ASSERT_TRUE(many.Install(second));
    many.AddRows(25);
    SetFocus(second);
    Key(second, VK_DOWN, TQX_MOD_ALT);
    ASSERT_TRUE(many.Open());
    GetClientRect(many.Drop().GetListBox().GetSafeHwnd(), &list);
    EXPECT_EQ(10 * kRowHeight, list.bottom);
    // Under the edit, as wide as the edit.
    RECT e{};
    GetWindowRect(second, &e);
    GetWindowRect(many.Drop().GetSafeHwnd(), &drop);
    EXPECT_EQ(e.bottom, drop.top);
    EXPECT_EQ(e.right - e.left, drop.right - drop.left);

    // Opening another closes this one.
    SetFocus(edit);
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    EXPECT_TRUE(few.Open());
    EXPECT_FALSE(many.Open());
    Key(edit, VK_ESCAPE);
}

TEST_F(DropWndTest, NearTheBottomOfTheScreenItOpensAbove)
{
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    SetWindowPos(host.Wnd(), nullptr, 100, cy - 80, 400, 80, SWP_NOZORDER);
    ListEdit<CTavListDropWnd> list;
    ASSERT_TRUE(list.Install(edit));
    list.AddRows(5);
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    ASSERT_TRUE(list.Open());
    RECT e{}, drop{};
    GetWindowRect(edit, &e);
    GetWindowRect(list.Drop().GetSafeHwnd(), &drop);
    EXPECT_EQ(e.top, drop.bottom);
    Key(edit, VK_ESCAPE);
}

// ---- the list with a filter strip

// The texts drawn on the filter strip since the last look, and whether the
// last of them was italic.
std::vector<std::wstring> StripTexts(HWND strip, bool* italic = nullptr)
{
    UpdateWindow(strip);
    const auto list = tqx::win::GetWindowDisplayList(strip);
    std::vector<std::wstring> texts;
    for (const auto& c : list)
        if (!c.text.empty()) {
            texts.push_back(c.text);
            if (italic)
                *italic = c.state.fontInfo.lfItalic != 0;
        }
    tqx::win::ClearWindowDisplayList(strip);
    return texts;
}

TEST_F(DropWndTest, TypingFiltersTheListAndTheStripShowsIt)
{
    ListEdit<CTavListDropWndEx> list;
    ASSERT_TRUE(list.Install(edit));
    CListBox& box = list.Drop().GetListBox();
    DWORD data = 1;
    for (const wchar_t* name : {L"Kowalski", L"Nowak", L"Nowakowski", L"Zieliński"})
        box.SetItemData(box.AddString(name), data++);
    _RecordsetPtr none;
    list.Drop().InitFilter(none, nullptr, nullptr, nullptr);
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    ASSERT_TRUE(list.Open());
    HWND strip = list.Drop().GetFilterStatic().GetSafeHwnd();
    bool italic = false;
    const auto placeholder = StripTexts(strip, &italic);
    ASSERT_FALSE(placeholder.empty());
    EXPECT_TRUE(italic);

    Key(edit, 'N');
    Key(edit, 'O');
    EXPECT_STREQ("no", list.Drop().GetFilterText().GetString());
    auto shown = StripTexts(strip, &italic);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(L"no_", shown.back());
    EXPECT_FALSE(italic);
    EXPECT_EQ(2, box.GetCount());
    // The edit's own text did not change.
    EXPECT_EQ(0, GetWindowTextLengthW(edit));

    Key(edit, VK_BACK);
    Key(edit, VK_BACK);
    EXPECT_EQ(4, box.GetCount());
    shown = StripTexts(strip, &italic);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(placeholder.back(), shown.back());
    EXPECT_TRUE(italic);

    Key(edit, 'W');
    EXPECT_EQ(3, box.GetCount()); // "w" is in Kowalski too
    list.Drop().OnBtnClicked(); // the clear button
    EXPECT_EQ(4, box.GetCount());
    EXPECT_TRUE(list.Drop().GetFilterText().IsEmpty());

    // A row chosen from a filtered list is selected in the full one next time.
    Key(edit, 'Z');
    ASSERT_EQ(1, box.GetCount());
    box.SetCurSel(0);
    Key(edit, VK_RETURN);
    EXPECT_FALSE(list.Open());
    Key(edit, VK_DOWN, TQX_MOD_ALT);
    ASSERT_TRUE(list.Open());
    EXPECT_EQ(4, box.GetCount());
    ASSERT_GE(box.GetCurSel(), 0);
    EXPECT_EQ(4u, box.GetItemData(box.GetCurSel()));
    Key(edit, VK_ESCAPE);
}

// ---- the filtered list box

class ListFilterTest : public testing::Test {
protected:
    static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
    static void TearDownTestSuite() { CoUninitialize(); }
    varnextest::ControlHost host;
    CListWithFilter<CListBox, CGetItemText<CListBox>> filter;
    HWND list = nullptr;
    void SetUp() override
    {
        list = host.List(100);
        for (auto [name, id] : {std::pair{L"Kowalski", 1}, {L"Nowak", 2}, {L"Nowakowski", 3}}) {
            const int i = static_cast<int>(SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name)));
            SendMessageW(list, LB_SETITEMDATA, i, id);
        }
        filter.SetControl(list);
    }
};

// The filter with its delayed fill reachable, as its owners have it.
struct OwnedFilter : CListWithFilter<CListBox, CGetItemText<CListBox>> {
    using CListWithFilter::DelayedInitControlData;
};

TEST_F(ListFilterTest, StoredRowsMatchBySubstringWithoutCase)
{
    _RecordsetPtr none;
    filter.InitFilter(none, nullptr, nullptr, nullptr); // a snapshot of the rows
    struct Case {
        const char* text;
        std::vector<std::string> rows;
    } cases[] = {
        {"owa", {"Kowalski", "Nowak", "Nowakowski"}},
        {"NOWAK", {"Nowak", "Nowakowski"}},
        {"x", {}},
        {"", {"Kowalski", "Nowak", "Nowakowski"}},
    };
    for (const Case& c : cases) {
        filter.ApplyFilter(c.text);
        EXPECT_EQ(c.rows, host.Texts(100)) << c.text;
    }
    EXPECT_EQ((std::vector<LONG>{1, 2, 3}), host.Codes(100));
}

TEST_F(ListFilterTest, ARecordsetFilterGetsItsQuotesDoubled)
{
    _RecordsetPtr rs;
    rs.CreateInstance(__uuidof(Recordset));
    rs->GetFields()->Append(L"id", adInteger, 4);
    rs->GetFields()->Append(L"nazwa", adVarWChar, 40);
    rs->GetFields()->Append(L"kwota", adCurrency, 8, adFldIsNullable);
    rs->Open(detail::Missing(), detail::Missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
    int id = 1;
    for (const wchar_t* name : {L"O'Brien", L"Obrien", L"Nowak"}) {
        rs->AddNew();
        rs->GetFields()->GetItem(L"id")->PutValue(_variant_t(static_cast<LONG>(id++)));
        rs->GetFields()->GetItem(L"nazwa")->PutValue(_variant_t(name));
        _variant_t none;
        none.vt = VT_NULL;
        rs->GetFields()->GetItem(L"kwota")->PutValue(none);
        rs->Update();
    }
    rs->MoveFirst();
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    OwnedFilter owned;
    owned.SetControl(list);
    owned.SetDelayedFill(true);
    owned.SetDelayedIdent(2);
    LISTFILTERFORMAT format = {"%1!ls! [%2!ls!]", L"id", L"nazwa", L"kwota", L"", L""};
    owned.InitFilter(rs, L"nazwa LIKE '{val}%'", L"nazwa", &format);
    EXPECT_TRUE(host.Texts(100).empty()); // the rows come on demand
    rs->MoveFirst();
    owned.DelayedInitControlData();
    EXPECT_EQ((std::vector<std::string>{"Nowak []", "O'Brien []", "Obrien []"}), host.Texts(100));
    EXPECT_EQ(2, SendMessageW(list, LB_GETITEMDATA, SendMessageW(list, LB_GETCURSEL, 0, 0), 0));

    owned.ApplyFilter("O'B");
    EXPECT_EQ((std::vector<std::string>{"O'Brien []"}), host.Texts(100));
    EXPECT_EQ((std::vector<LONG>{1}), host.Codes(100));
    EXPECT_EQ(_bstr_t(L"nazwa LIKE 'O''B%'"), _bstr_t(rs->GetFilter()));
    owned.ApplyFilter("");
    EXPECT_EQ(3u, host.Texts(100).size());
}

} // namespace
