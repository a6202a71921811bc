// A dialog built from a template with the usual controls, driven headless:
// focus on WM_INITDIALOG, Tab order, radio groups and arrows, Enter and the
// default button, Esc, mnemonics, WM_GETDLGCODE, notifications to the
// parent, and modal dialogs run by a pilot and ended with EndDialog.
#include "ControlsTestSupport.h"

using namespace ctltest;

namespace {

const char* const kScript = R"RC(
#define IDD_KONTRAHENT 100
#define IDC_NAZWA 1001
#define IDC_KRAJ 1002
#define IDC_LISTA 1003
#define IDC_AKTYWNY 1004
#define IDC_RODZAJ 1005
#define IDC_FIRMA 1006
#define IDC_OSOBA 1007
#define IDC_URZAD 1008
#define IDC_ZAKLADKI 1009
#define IDC_ILOSC 1010
#define IDC_SPIN 1011
#define IDC_POMOC 9

IDD_KONTRAHENT DIALOGEX 0, 0, 260, 200
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Kontrahent"
FONT 8, "MS Shell Dlg"
BEGIN
    LTEXT "&Nazwa:", IDC_STATIC, 7, 9, 40, 8
    EDITTEXT IDC_NAZWA, 50, 7, 120, 14, ES_AUTOHSCROLL
    LTEXT "&Kraj:", IDC_STATIC, 7, 27, 40, 8
    COMBOBOX IDC_KRAJ, 50, 25, 120, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL
    LISTBOX IDC_LISTA, 50, 43, 120, 40, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP
    AUTOCHECKBOX "&Aktywny", IDC_AKTYWNY, 7, 90, 80, 10
    GROUPBOX "&Rodzaj", IDC_RODZAJ, 7, 104, 120, 50
    AUTORADIOBUTTON "&Firma", IDC_FIRMA, 14, 116, 60, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "&Osoba", IDC_OSOBA, 14, 128, 60, 10
    AUTORADIOBUTTON "&Urząd", IDC_URZAD, 14, 140, 60, 10
    CONTROL "", IDC_ZAKLADKI, "SysTabControl32", WS_TABSTOP | WS_GROUP, 135, 90, 115, 40
    EDITTEXT IDC_ILOSC, 135, 140, 40, 14, ES_NUMBER | WS_GROUP
    CONTROL "", IDC_SPIN, UPDOWN_CLASS, UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_ALIGNRIGHT, 175, 140, 10, 14
    DEFPUSHBUTTON "OK", IDOK, 146, 179, 50, 14, WS_GROUP
    PUSHBUTTON "Anuluj", IDCANCEL, 203, 179, 50, 14
    PUSHBUTTON "&Pomoc", IDC_POMOC, 90, 179, 50, 14
END
)RC";

struct DialogFixture : ::testing::Test {
    Log log;
    HWND dlg = nullptr;

    void SetUp() override
    {
        CurrentLog() = &log;
        RegisterScript(kScript);
    }
    void TearDown() override
    {
        if (dlg && IsWindow(dlg))
            DestroyWindow(dlg);
        Pump(nullptr);
        tqx::win::ClearModalPilots();
        CurrentLog() = nullptr;
        tqx::win::ResetInputState();
    }
    void Open()
    {
        dlg = CreateDialogParamW(TestModule(), MAKEINTRESOURCEW(100), nullptr, RecordingDlgProc, 0);
        ASSERT_NE(dlg, nullptr);
        ShowWindow(dlg, SW_SHOW);
        SetActiveWindow(dlg);
        SendDlgItemMessageW(dlg, 1002, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Polska"));
        SendDlgItemMessageW(dlg, 1002, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Czechy"));
        SendDlgItemMessageW(dlg, 1002, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Łotwa"));
        SendDlgItemMessageW(dlg, 1003, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"pierwszy"));
        SendDlgItemMessageW(dlg, 1003, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"drugi"));
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(L"Ogólne");
        SendDlgItemMessageW(dlg, 1009, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        item.pszText = const_cast<wchar_t*>(L"Adresy");
        SendDlgItemMessageW(dlg, 1009, TCM_INSERTITEMW, 1, reinterpret_cast<LPARAM>(&item));
        log.Clear();
    }
    HWND Item(int id) { return GetDlgItem(dlg, id); }
};

TEST_F(DialogFixture, TemplateBuildsTheDialogAndItsControls)
{
    Open();
    wchar_t cls[64];
    GetClassNameW(dlg, cls, 64);
    EXPECT_STREQ(cls, L"#32770");
    EXPECT_EQ(Text(dlg), L"Kontrahent");
    const struct {
        int id;
        const wchar_t* cls;
        const wchar_t* text;
    } expected[] = {
        {1001, L"Edit", L""},           {1002, L"ComboBox", L""},        {1003, L"ListBox", L""},
        {1004, L"Button", L"&Aktywny"}, {1005, L"Button", L"&Rodzaj"},   {1008, L"Button", L"&Urząd"},
        {1009, L"SysTabControl32", L""}, {1011, L"msctls_updown32", L""}, {IDOK, L"Button", L"OK"},
    };
    for (const auto& e : expected) {
        HWND c = Item(e.id);
        ASSERT_NE(c, nullptr) << e.id;
        GetClassNameW(c, cls, 64);
        EXPECT_STREQ(cls, e.cls) << e.id;
        EXPECT_EQ(Text(c), e.text) << e.id;
        EXPECT_TRUE(GetWindowLongW(c, GWL_STYLE) & WS_CHILD);
    }
    // Dialog units through the dialog font: the OK button where MapDialogRect puts it.
    RECT want{146, 179, 146 + 50, 179 + 14};
    MapDialogRect(dlg, &want);
    RECT got;
    GetWindowRect(Item(IDOK), &got);
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&got), 2);
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.right - got.left, want.right - want.left);
    EXPECT_EQ(got.bottom - got.top, want.bottom - want.top);
    RECT client;
    GetClientRect(dlg, &client);
    RECT size{0, 0, 260, 200};
    MapDialogRect(dlg, &size);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);
}

TEST_F(DialogFixture, FontGoesToTheDialogBeforeInitAndToEveryControl)
{
    Open();
    auto& m = log.messages;
    auto setFont = std::find(m.begin(), m.end(), static_cast<UINT>(WM_SETFONT));
    auto init = std::find(m.begin(), m.end(), static_cast<UINT>(WM_INITDIALOG));
    ASSERT_NE(setFont, m.end());
    ASSERT_NE(init, m.end());
    EXPECT_LT(setFont - m.begin(), init - m.begin());
    auto font = SendMessageW(dlg, WM_GETFONT, 0, 0);
    EXPECT_NE(font, 0);
    for (int id : {1001, 1002, 1003, 1004, IDOK})
        EXPECT_EQ(SendMessageW(Item(id), WM_GETFONT, 0, 0), font) << id;
}

TEST_F(DialogFixture, InitDialogFocusesTheFirstTabStopUnlessItReturnsFalse)
{
    Open();
    EXPECT_EQ(FocusId(), 1001);
    DestroyWindow(dlg);
    log.initDialogResult = false;
    SetFocus(nullptr);
    dlg = CreateDialogParamW(TestModule(), MAKEINTRESOURCEW(100), nullptr, RecordingDlgProc, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_NE(FocusId(), 1001);
}

TEST_F(DialogFixture, TabAndShiftTabWalkTheTabStopsInZOrder)
{
    Open();
    const int forward[] = {1002, 1003, 1004, 1006, 1009, 1010, IDOK, IDCANCEL, 9, 1001};
    for (int id : forward) {
        Key(dlg, VK_TAB);
        EXPECT_EQ(FocusId(), id);
    }
    const int backward[] = {9, IDCANCEL, IDOK, 1010, 1009, 1006, 1004};
    for (int id : backward) {
        Key(dlg, VK_TAB, TQX_MOD_SHIFT);
        EXPECT_EQ(FocusId(), id);
    }
    EXPECT_EQ(GetNextDlgTabItem(dlg, nullptr, FALSE), Item(1001));
    EXPECT_EQ(GetNextDlgTabItem(dlg, nullptr, TRUE), Item(9));
}

TEST_F(DialogFixture, DisabledAndHiddenControlsAreSkipped)
{
    Open();
    EnableWindow(Item(1002), FALSE);
    ShowWindow(Item(1003), SW_HIDE);
    Key(dlg, VK_TAB);
    EXPECT_EQ(FocusId(), 1004);
}

TEST_F(DialogFixture, RadioGroupTakesOneTabStopAndArrowsCheckAsTheyMove)
{
    Open();
    CheckRadioButton(dlg, 1006, 1008, 1007);
    SetFocus(Item(1004));
    Key(dlg, VK_TAB);
    EXPECT_EQ(FocusId(), 1007) << "Tab enters the group at its checked button";
    Key(dlg, VK_DOWN);
    EXPECT_EQ(FocusId(), 1008);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 1008), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 1007), BST_UNCHECKED);
    Key(dlg, VK_DOWN);
    EXPECT_EQ(FocusId(), 1006) << "arrows wrap inside the group";
    EXPECT_EQ(IsDlgButtonChecked(dlg, 1006), BST_CHECKED);
    Key(dlg, VK_UP);
    EXPECT_EQ(FocusId(), 1008);
    EXPECT_EQ(log.Commands(BN_CLICKED).back(), Cmd(1008, BN_CLICKED));
    Key(dlg, VK_TAB);
    EXPECT_EQ(FocusId(), 1009);
    EXPECT_EQ(GetNextDlgGroupItem(dlg, Item(1006), TRUE), Item(1008));
    EXPECT_EQ(GetNextDlgGroupItem(dlg, Item(1008), FALSE), Item(1006));
}

TEST_F(DialogFixture, EnterPressesTheDefaultButtonEscapeCancels)
{
    Open();
    Key(dlg, VK_RETURN);
    EXPECT_EQ(log.notes.back(), Cmd(IDOK, BN_CLICKED));
    log.Clear();
    Key(dlg, VK_ESCAPE);
    ASSERT_FALSE(log.notes.empty());
    EXPECT_EQ(log.notes.back(), Cmd(IDCANCEL, BN_CLICKED));
    // A focused push button takes Enter itself.
    SetFocus(Item(IDCANCEL));
    log.Clear();
    Key(dlg, VK_RETURN);
    EXPECT_EQ(log.notes.back(), Cmd(IDCANCEL, BN_CLICKED));
    // A disabled default button takes nothing.
    SetFocus(Item(1001));
    EnableWindow(Item(IDOK), FALSE);
    log.Clear();
    Key(dlg, VK_RETURN);
    EXPECT_TRUE(log.Commands(BN_CLICKED).empty());
}

TEST_F(DialogFixture, DefaultButtonLookFollowsFocusAndDmSetDefId)
{
    Open();
    auto isDefault = [&](int id) { return (GetWindowLongW(Item(id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; };
    EXPECT_EQ(SendMessageW(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    EXPECT_TRUE(isDefault(IDOK));
    SetFocus(Item(1010));
    Key(dlg, VK_TAB);
    Key(dlg, VK_TAB);
    ASSERT_EQ(FocusId(), IDCANCEL);
    EXPECT_TRUE(isDefault(IDCANCEL));
    EXPECT_FALSE(isDefault(IDOK));
    Key(dlg, VK_TAB);
    Key(dlg, VK_TAB);
    ASSERT_EQ(FocusId(), 1001);
    EXPECT_TRUE(isDefault(IDOK)) << "the look returns when focus leaves the push buttons";
    EXPECT_FALSE(isDefault(IDCANCEL));
    SendMessageW(dlg, DM_SETDEFID, 9, 0);
    EXPECT_EQ(SendMessageW(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(9, DC_HASDEFID));
    EXPECT_TRUE(isDefault(9));
    EXPECT_FALSE(isDefault(IDOK));
    log.Clear();
    Key(dlg, VK_RETURN);
    EXPECT_EQ(log.notes.back(), Cmd(9, BN_CLICKED));
}

TEST_F(DialogFixture, MnemonicsWithAndWithoutAlt)
{
    Open();
    SetFocus(Item(IDOK));
    Key(dlg, 'N', TQX_MOD_ALT);
    EXPECT_EQ(FocusId(), 1001) << "a label's mnemonic focuses the control after it";
    Key(dlg, 'A', TQX_MOD_ALT);
    EXPECT_EQ(FocusId(), 1004);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 1004), BST_CHECKED);
    // A plain letter works where the focus takes no characters (a check box) ...
    Type(dlg, L"o");
    EXPECT_EQ(FocusId(), 1007);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 1007), BST_CHECKED);
    // ... Polish letters too, case-insensitively ...
    Type(dlg, L"U");
    EXPECT_EQ(IsDlgButtonChecked(dlg, 1008), BST_CHECKED);
    // ... but an edit field keeps its characters.
    SetFocus(Item(1001));
    Type(dlg, L"a");
    EXPECT_EQ(Text(Item(1001)), L"a");
    EXPECT_EQ(IsDlgButtonChecked(dlg, 1004), BST_CHECKED);
    log.Clear();
    Key(dlg, 'P', TQX_MOD_ALT);
    EXPECT_EQ(log.notes.back(), Cmd(9, BN_CLICKED));
    Key(dlg, 'R', TQX_MOD_ALT);
    EXPECT_EQ(FocusId(), 1008) << "a group box's mnemonic moves on to the next tab stop, the checked radio button";
}

LRESULT WantAllKeys(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (msg == WM_GETDLGCODE)
        return DefSubclassProc(hwnd, msg, wParam, lParam) | DLGC_WANTALLKEYS;
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

TEST_F(DialogFixture, ControlsWantingAllKeysKeepEnterTabAndEscape)
{
    Open();
    SetWindowSubclass(Item(1001), WantAllKeys, 1, 0);
    SetFocus(Item(1001));
    Key(dlg, VK_RETURN);
    Key(dlg, VK_TAB);
    Key(dlg, VK_ESCAPE);
    EXPECT_TRUE(log.Commands(BN_CLICKED).empty());
    EXPECT_EQ(FocusId(), 1001);
    RemoveWindowSubclass(Item(1001), WantAllKeys, 1);
}

TEST_F(DialogFixture, NotificationsReachTheParent)
{
    Open();
    SetFocus(Item(1001));
    log.Clear();
    Type(dlg, L"Ab");
    EXPECT_EQ(log.Commands(EN_CHANGE).size(), 2u);
    EXPECT_EQ(log.Commands(EN_UPDATE).size(), 2u);
    Key(dlg, VK_TAB);
    EXPECT_EQ(log.Commands(EN_KILLFOCUS), std::vector<Note>{Cmd(1001, EN_KILLFOCUS)});
    log.Clear();
    Key(dlg, VK_DOWN); // the drop-down list picks its first (sorted) item
    EXPECT_EQ(SendDlgItemMessageW(dlg, 1002, CB_GETCURSEL, 0, 0), 0);
    wchar_t buf[32];
    SendDlgItemMessageW(dlg, 1002, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(buf));
    EXPECT_STREQ(buf, L"Czechy");
    EXPECT_EQ(log.notes, (std::vector<Note>{Cmd(1002, CBN_SELENDOK), Cmd(1002, CBN_SELCHANGE)}));
    // The tab control: the user's change asks first and then tells.
    SetFocus(Item(1009));
    log.Clear();
    Key(dlg, VK_RIGHT);
    EXPECT_EQ(SendDlgItemMessageW(dlg, 1009, TCM_GETCURSEL, 0, 0), 1);
    std::vector<Note> tabNotes;
    for (auto& n : log.notes)
        if (n.code == static_cast<int>(TCN_SELCHANGING) || n.code == static_cast<int>(TCN_SELCHANGE))
            tabNotes.push_back(n);
    EXPECT_EQ(tabNotes, (std::vector<Note>{Ntf(1009, TCN_SELCHANGING), Ntf(1009, TCN_SELCHANGE)}));
    // The up-down control steps its buddy with the arrow keys.
    SendDlgItemMessageW(dlg, 1011, UDM_SETRANGE32, 0, 10);
    SendDlgItemMessageW(dlg, 1011, UDM_SETPOS32, 0, 3);
    EXPECT_EQ(Text(Item(1010)), L"3");
    SetFocus(Item(1010));
    log.Clear();
    Key(dlg, VK_UP);
    EXPECT_EQ(Text(Item(1010)), L"4");
    ASSERT_FALSE(log.notes.empty());
    EXPECT_EQ(log.notes.front(), Ntf(1011, UDN_DELTAPOS));
}

TEST_F(DialogFixture, DialogItemFunctions)
{
    Open();
    const struct {
        const wchar_t* text;
        BOOL isSigned;
        UINT value;
        BOOL ok;
    } cases[] = {
        {L"123", FALSE, 123, TRUE},       {L"  42 ", TRUE, 42, TRUE},     {L"-17", TRUE, static_cast<UINT>(-17), TRUE},
        {L"-17", FALSE, 0, FALSE},        {L"12a", FALSE, 0, FALSE},      {L"", FALSE, 0, FALSE},
        {L"4294967295", FALSE, 4294967295u, TRUE}, {L"4294967296", FALSE, 0, FALSE}, {L"2147483648", TRUE, 0, FALSE},
    };
    for (const auto& c : cases) {
        SetDlgItemTextW(dlg, 1001, c.text);
        BOOL ok = -1;
        EXPECT_EQ(GetDlgItemInt(dlg, 1001, &ok, c.isSigned), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    SetDlgItemInt(dlg, 1001, static_cast<UINT>(-5), TRUE);
    EXPECT_EQ(Text(Item(1001)), L"-5");
    wchar_t buf[8];
    EXPECT_EQ(GetDlgItemTextW(dlg, 1001, buf, 8), 2u);
    EXPECT_EQ(GetDlgItemTextW(dlg, 4242, buf, 8), 0u);
    EXPECT_EQ(buf[0], 0);
    EXPECT_FALSE(SetDlgItemTextW(dlg, 4242, L"x"));
    EXPECT_TRUE(CheckDlgButton(dlg, 1004, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dlg, 1004), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 4242), 0u);
    EXPECT_EQ(SendDlgItemMessageW(dlg, 4242, WM_GETTEXTLENGTH, 0, 0), 0);
}

TEST_F(DialogFixture, WmCloseSendsCancel)
{
    Open();
    SendMessageW(dlg, WM_CLOSE, 0, 0);
    Pump(dlg);
    ASSERT_FALSE(log.notes.empty());
    EXPECT_EQ(log.notes.back(), Cmd(IDCANCEL, BN_CLICKED));
}

TEST_F(DialogFixture, ModalDialogIsDrivenByAPilotAndEndedWithItsResult)
{
    log.endOn = IDOK;
    std::wstring seen;
    tqx::win::PushModalPilot(
        [&](HWND modal) {
            EXPECT_EQ(GetFocus(), GetDlgItem(modal, 1001));
            tqx::win::SimulateText(nullptr, L"Zażółć");
            tqx::win::PumpMessages();
            seen = Text(GetDlgItem(modal, 1001));
            tqx::win::SimulateKey(nullptr, VK_RETURN);
        },
        tqx::win::MatchCaption(L"Kontrahent"));
    INT_PTR r = DialogBoxParamW(TestModule(), MAKEINTRESOURCEW(100), nullptr, RecordingDlgProc, 0);
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(seen, L"Zażółć");
    EXPECT_EQ(log.Commands(BN_CLICKED), std::vector<Note>{Cmd(IDOK, BN_CLICKED)});

    tqx::win::PushModalPilot([&](HWND modal) { EndDialog(modal, 42); });
    EXPECT_EQ(DialogBoxParamW(TestModule(), MAKEINTRESOURCEW(100), nullptr, RecordingDlgProc, 0), 42);

    tqx::win::PushModalPilot([&](HWND) { tqx::win::SimulateKey(nullptr, VK_ESCAPE); });
    EXPECT_EQ(DialogBoxParamW(TestModule(), MAKEINTRESOURCEW(100), nullptr, RecordingDlgProc, 0), IDCANCEL);
    EXPECT_EQ(tqx::win::PendingModalPilots(), 0u);
}

TEST_F(DialogFixture, AnUnansweredModalDialogIsCancelled)
{
    log.endOn = IDCANCEL;
    DWORD old = tqx::win::SetModalIdleTimeout(20);
    INT_PTR r = DialogBoxParamW(TestModule(), MAKEINTRESOURCEW(100), nullptr, RecordingDlgProc, 0);
    tqx::win::SetModalIdleTimeout(old);
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(log.Commands(BN_CLICKED), std::vector<Note>{Cmd(IDCANCEL, BN_CLICKED)});
}

TEST_F(DialogFixture, ModalDialogDisablesItsOwnerWhileItRuns)
{
    Open(); // a modeless dialog serves as the owner
    bool ownerEnabledInside = true;
    tqx::win::PushModalPilot([&](HWND modal) {
        ownerEnabledInside = IsWindowEnabled(dlg) != FALSE;
        EndDialog(modal, 7);
    });
    EXPECT_EQ(DialogBoxParamW(TestModule(), MAKEINTRESOURCEW(100), dlg, RecordingDlgProc, 0), 7);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(dlg));
}

TEST_F(DialogFixture, BadArgumentsFailAsWindowsDocuments)
{
    EXPECT_EQ(CreateDialogParamW(TestModule(), MAKEINTRESOURCEW(999), nullptr, RecordingDlgProc, 0), nullptr);
    EXPECT_EQ(DialogBoxParamW(TestModule(), MAKEINTRESOURCEW(999), nullptr, RecordingDlgProc, 0), -1);
    EXPECT_EQ(CreateDialogIndirectParamW(nullptr, nullptr, nullptr, RecordingDlgProc, 0), nullptr);
    EXPECT_FALSE(EndDialog(nullptr, 1));
    EXPECT_FALSE(IsDialogMessageW(nullptr, nullptr));
    EXPECT_EQ(GetNextDlgTabItem(nullptr, nullptr, FALSE), nullptr);
}

TEST(DialogTemplate, BinaryFormsRoundTrip)
{
    tqx::DialogTemplateData t;
    t.style = WS_POPUP | DS_SETFONT | WS_CAPTION;
    t.cx = 100;
    t.cy = 50;
    t.caption = L"Zmiana hasła \U0001F511";
    t.pointSize = 8;
    t.faceName = L"MS Shell Dlg";
    tqx::DialogItemTemplate item;
    item.className = tqx::TemplateName::Ordinal(0x81);
    item.id = 11001;
    item.style = WS_CHILD | ES_PASSWORD;
    item.cx = 40;
    item.cy = 14;
    item.creationData = {1, 2, 3};
    t.items.push_back(item);
    item.className = tqx::TemplateName::Text(L"tav_hyperlink");
    item.text = tqx::TemplateName::Ordinal(132);
    item.creationData.clear();
    t.items.push_back(item);
    for (bool extended : {true, false}) {
        t.extended = extended;
        auto bytes = tqx::BuildDialogTemplate(t);
        tqx::DialogTemplateData back;
        ASSERT_TRUE(tqx::ParseDialogTemplate(bytes.data(), bytes.size(), back));
        EXPECT_EQ(back.extended, extended);
        EXPECT_EQ(back.caption, t.caption);
        EXPECT_EQ(back.faceName, L"MS Shell Dlg");
        ASSERT_EQ(back.items.size(), 2u);
        EXPECT_EQ(back.items[0].id, 11001u);
        EXPECT_EQ(tqx::DialogItemClassName(back.items[0].className), L"Edit");
        EXPECT_EQ(back.items[0].creationData, (std::vector<BYTE>{1, 2, 3}));
        EXPECT_EQ(back.items[1].className.text, L"tav_hyperlink");
        EXPECT_TRUE(back.items[1].text.isOrdinal);
        EXPECT_EQ(back.items[1].text.ordinal, 132);
        // A template cut short (or a resource of size 0) is refused, never read
        // past its end.
        for (size_t cut : {size_t(0), size_t(3), bytes.size() / 2, bytes.size() - 5}) {
            tqx::DialogTemplateData partial;
            EXPECT_FALSE(tqx::ParseDialogTemplate(bytes.data(), cut, partial)) << cut;
        }
    }
}

} // namespace
