// The standard controls' messages and notifications: buttons, statics, edit
// fields, list boxes, combo boxes and scroll bars, each in a parent dialog
// that records what it is told.
#include "ControlsTestSupport.h"

using namespace ctltest;

namespace {

using Controls = ParentFixture;

// ---- Button -------------------------------------------------------------------

TEST_F(Controls, ButtonClicksChangeAutomaticStatesThenNotify)
{
    const struct {
        DWORD style;
        std::vector<UINT> checksAfterClicks;
    } cases[] = {
        {BS_PUSHBUTTON, {0, 0, 0}},
        {BS_CHECKBOX, {0, 0, 0}},
        {BS_AUTOCHECKBOX, {1, 0, 1}},
        {BS_AUTO3STATE, {1, 2, 0}},
        {BS_3STATE, {0, 0, 0}},
        {BS_AUTORADIOBUTTON, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        HWND b = Make(L"Button", c.style, 100 + static_cast<int>(c.style), L"&Przycisk");
        for (UINT expected : c.checksAfterClicks) {
            SendMessageW(b, BM_CLICK, 0, 0);
            EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), static_cast<LRESULT>(expected)) << c.style;
        }
        EXPECT_EQ(log.Commands(BN_CLICKED).size(), c.checksAfterClicks.size()) << c.style;
        DestroyWindow(b);
    }
}

TEST_F(Controls, ButtonCheckStateMessages)
{
    HWND check = Make(L"Button", BS_CHECKBOX, 1);
    HWND three = Make(L"Button", BS_3STATE, 2);
    HWND push = Make(L"Button", BS_PUSHBUTTON, 3);
    const struct {
        HWND hwnd;
        WPARAM set;
        LRESULT get;
    } cases[] = {
        {check, BST_CHECKED, BST_CHECKED},    {check, BST_INDETERMINATE, BST_CHECKED}, {check, BST_UNCHECKED, 0},
        {three, BST_INDETERMINATE, BST_INDETERMINATE}, {push, BST_CHECKED, 0},
    };
    for (const auto& c : cases) {
        SendMessageW(c.hwnd, BM_SETCHECK, c.set, 0);
        EXPECT_EQ(SendMessageW(c.hwnd, BM_GETCHECK, 0, 0), c.get);
    }
    SendMessageW(push, BM_SETSTATE, TRUE, 0);
    EXPECT_TRUE(SendMessageW(push, BM_GETSTATE, 0, 0) & BST_PUSHED);
    SendMessageW(push, BM_SETSTATE, FALSE, 0);
    EXPECT_FALSE(SendMessageW(push, BM_GETSTATE, 0, 0) & BST_PUSHED);
    SendMessageW(push, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessageW(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessageW(check, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
    // Disabled buttons ignore BM_CLICK.
    EnableWindow(push, FALSE);
    log.Clear();
    SendMessageW(push, BM_CLICK, 0, 0);
    EXPECT_TRUE(log.notes.empty());
}

TEST_F(Controls, AutoRadioButtonsUncheckTheirGroupOnly)
{
    HWND a = Make(L"Button", BS_AUTORADIOBUTTON | WS_GROUP, 1);
    HWND b = Make(L"Button", BS_AUTORADIOBUTTON, 2);
    HWND c = Make(L"Button", BS_AUTORADIOBUTTON, 3);
    HWND other = Make(L"Button", BS_AUTORADIOBUTTON | WS_GROUP, 4);
    SendMessageW(a, BM_CLICK, 0, 0);
    SendMessageW(other, BM_CLICK, 0, 0);
    SendMessageW(c, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(c, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(other, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(GetWindowLongW(c, GWL_STYLE) & WS_TABSTOP) << "the checked radio button is the tab stop";
    EXPECT_FALSE(GetWindowLongW(a, GWL_STYLE) & WS_TABSTOP);
}

TEST_F(Controls, MouseAndSpaceClickAButton)
{
    HWND b = Make(L"Button", BS_AUTOCHECKBOX, 7, L"x", 100, 20);
    SendMessageW(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
    SendMessageW(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_CHECKED);
    // Released outside: no click.
    SendMessageW(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(b, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageW(b, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(b, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(log.Commands(BN_CLICKED).size(), 2u);
}

TEST_F(Controls, OwnerDrawnButtonAsksItsParentToDraw)
{
    UINT type = 0, id = 0;
    log.messages.clear();
    HWND b = Make(L"Button", BS_OWNERDRAW, 55);
    UpdateWindow(b);
    RedrawWindow(b, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    (void)type;
    (void)id;
    EXPECT_NE(std::find(log.messages.begin(), log.messages.end(), static_cast<UINT>(WM_DRAWITEM)), log.messages.end());
}

// ---- Static -------------------------------------------------------------------

TEST_F(Controls, StaticNotifiesOnlyWithSsNotify)
{
    HWND plain = Make(L"Static", SS_LEFT, 10, L"Etykieta");
    HWND notify = Make(L"Static", SS_LEFT | SS_NOTIFY, 11, L"Odnośnik");
    SendMessageW(plain, WM_LBUTTONDOWN, 0, 0);
    SendMessageW(notify, WM_LBUTTONDOWN, 0, 0);
    SendMessageW(notify, WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(log.notes, (std::vector<Note>{Cmd(11, STN_CLICKED), Cmd(11, STN_DBLCLK)}));
    EXPECT_EQ(SendMessageW(plain, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    EXPECT_EQ(SendMessageW(plain, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
}

TEST_F(Controls, StaticImagesMatchTheirStyle)
{
    HWND icon = Make(L"Static", SS_ICON, 12);
    HWND text = Make(L"Static", SS_LEFT, 13);
    HICON h = LoadIconW(nullptr, IDI_APPLICATION);
    EXPECT_EQ(SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(h), 0), 0);
    EXPECT_EQ(SendMessageW(icon, STM_GETICON, 0, 0), reinterpret_cast<LRESULT>(h));
    EXPECT_EQ(SendMessageW(icon, STM_GETIMAGE, IMAGE_ICON, 0), reinterpret_cast<LRESULT>(h));
    EXPECT_EQ(SendMessageW(text, STM_SETICON, reinterpret_cast<WPARAM>(h), 0), 0);
    EXPECT_EQ(SendMessageW(text, STM_GETICON, 0, 0), 0);
}

// ---- Edit ---------------------------------------------------------------------

struct EditCase {
    DWORD style;
    const wchar_t* typed;
    const wchar_t* text;
};

TEST_F(Controls, EditStylesFilterTypedText)
{
    const EditCase cases[] = {
        {0, L"Abc", L"Abc"},
        {ES_UPPERCASE, L"zażółć gęślą", L"ZAŻÓŁĆ GĘŚLĄ"},
        {ES_LOWERCASE, L"ŁÓDŹ", L"łódź"},
        {ES_NUMBER, L"1a2-3", L"123"},
        {ES_READONLY, L"abc", L""},
        {ES_MULTILINE | ES_WANTRETURN, L"a\rb", L"a\r\nb"},
        {0, L"a\rb", L"ab"},
    };
    for (const auto& c : cases) {
        HWND e = Make(L"Edit", c.style, 20);
        for (const wchar_t* p = c.typed; *p; ++p)
            SendMessageW(e, WM_CHAR, *p, 0);
        EXPECT_EQ(Text(e), c.text) << c.typed;
        DestroyWindow(e);
    }
}

TEST_F(Controls, EditLimitSelectionAndReplace)
{
    HWND e = Make(L"Edit", ES_AUTOHSCROLL, 21);
    SendMessageW(e, EM_LIMITTEXT, 5, 0);
    EXPECT_EQ(SendMessageW(e, EM_GETLIMITTEXT, 0, 0), 5);
    for (wchar_t ch : std::wstring(L"abcdefg"))
        SendMessageW(e, WM_CHAR, ch, 0);
    EXPECT_EQ(Text(e), L"abcde");
    EXPECT_EQ(log.Commands(EN_MAXTEXT).size(), 2u);
    EXPECT_EQ(log.Commands(EN_CHANGE).size(), 5u);

    DWORD start = 99, end = 99;
    SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 5u);
    EXPECT_EQ(end, 5u);
    const struct {
        LPARAM from, to;
        const wchar_t* replacement;
        const wchar_t* result;
        LRESULT sel;
    } cases[] = {
        {1, 3, L"X", L"aXde", MAKELRESULT(2, 2)},
        {0, -1, L"", L"", MAKELRESULT(0, 0)},
        {3, 1, L"", L"", MAKELRESULT(0, 0)},
    };
    for (const auto& c : cases) {
        SendMessageW(e, EM_SETSEL, static_cast<WPARAM>(c.from), c.to);
        SendMessageW(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.replacement));
        EXPECT_EQ(Text(e), c.result);
        EXPECT_EQ(SendMessageW(e, EM_GETSEL, 0, 0), c.sel);
    }
    SetWindowTextW(e, L"0123456789");
    EXPECT_EQ(Text(e), L"0123456789") << "the limit binds typing, not WM_SETTEXT";
    SendMessageW(e, EM_SETSEL, 8, 20);
    EXPECT_EQ(SendMessageW(e, EM_GETSEL, 0, 0), MAKELRESULT(8, 10));
}

TEST_F(Controls, EditModifyAndUndo)
{
    HWND e = Make(L"Edit", 0, 22, L"start");
    EXPECT_FALSE(SendMessageW(e, EM_GETMODIFY, 0, 0));
    EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
    SendMessageW(e, EM_SETSEL, 5, 5);
    SendMessageW(e, WM_CHAR, L'1', 0);
    SendMessageW(e, WM_CHAR, L'2', 0);
    EXPECT_TRUE(SendMessageW(e, EM_GETMODIFY, 0, 0));
    EXPECT_TRUE(SendMessageW(e, EM_CANUNDO, 0, 0));
    EXPECT_TRUE(SendMessageW(e, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(e), L"start") << "typing undoes as one step";
    EXPECT_TRUE(SendMessageW(e, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(e), L"start12") << "undo of undo redoes";
    SendMessageW(e, EM_SETMODIFY, FALSE, 0);
    EXPECT_FALSE(SendMessageW(e, EM_GETMODIFY, 0, 0));
    SetWindowTextW(e, L"nowy");
    EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
    EXPECT_FALSE(SendMessageW(e, EM_UNDO, 0, 0));
}

TEST_F(Controls, EditNotificationsOnSetText)
{
    HWND single = Make(L"Edit", 0, 23);
    HWND multi = Make(L"Edit", ES_MULTILINE, 24);
    SetWindowTextW(single, L"a");
    SetWindowTextW(multi, L"a");
    EXPECT_EQ(log.notes, (std::vector<Note>{Cmd(23, EN_UPDATE), Cmd(23, EN_CHANGE)}))
        << "a multi-line edit says nothing about WM_SETTEXT";
    log.Clear();
    SetFocus(single);
    SetFocus(multi);
    EXPECT_EQ(log.notes, (std::vector<Note>{Cmd(23, EN_SETFOCUS), Cmd(23, EN_KILLFOCUS), Cmd(24, EN_SETFOCUS)}));
}

TEST_F(Controls, EditKeyboardEditing)
{
    HWND e = Make(L"Edit", 0, 25, L"abc def");
    SendMessageW(e, EM_SETSEL, 7, 7);
    const struct {
        UINT msg;
        WPARAM key;
        const wchar_t* text;
        LRESULT sel;
    } steps[] = {
        {WM_KEYDOWN, VK_LEFT, L"abc def", MAKELRESULT(6, 6)},
        {WM_CHAR, 0x08, L"abc df", MAKELRESULT(5, 5)},
        {WM_KEYDOWN, VK_HOME, L"abc df", MAKELRESULT(0, 0)},
        {WM_KEYDOWN, VK_DELETE, L"bc df", MAKELRESULT(0, 0)},
        {WM_KEYDOWN, VK_END, L"bc df", MAKELRESULT(5, 5)},
        {WM_CHAR, L'!', L"bc df!", MAKELRESULT(6, 6)},
        {WM_CHAR, 0x01, L"bc df!", MAKELRESULT(0, 6)},
        {WM_CHAR, L'z', L"z", MAKELRESULT(1, 1)},
        {WM_CHAR, 0x08, L"", MAKELRESULT(0, 0)},
        {WM_CHAR, 0x08, L"", MAKELRESULT(0, 0)},
    };
    for (const auto& s : steps) {
        SendMessageW(e, s.msg, s.key, 0);
        EXPECT_EQ(Text(e), s.text) << s.key;
        EXPECT_EQ(SendMessageW(e, EM_GETSEL, 0, 0), s.sel) << s.key;
    }
}

TEST_F(Controls, EditShiftArrowsExtendTheSelection)
{
    HWND e = Make(L"Edit", 0, 26, L"abcd");
    SetFocus(e);
    SendMessageW(e, EM_SETSEL, 1, 1);
    tqx::win::SimulateKey(e, VK_RIGHT, TQX_MOD_SHIFT);
    tqx::win::SimulateKey(e, VK_RIGHT, TQX_MOD_SHIFT);
    tqx::win::PumpMessages();
    EXPECT_EQ(SendMessageW(e, EM_GETSEL, 0, 0), MAKELRESULT(1, 3));
}

TEST_F(Controls, EditClipboard)
{
    HWND e = Make(L"Edit", 0, 27, L"kopiuj to");
    HWND target = Make(L"Edit", 0, 28, L"[]");
    HWND password = Make(L"Edit", ES_PASSWORD, 29, L"tajne");
    HWND ro = Make(L"Edit", ES_READONLY, 30, L"stałe");
    SendMessageW(e, EM_SETSEL, 0, 6);
    SendMessageW(e, WM_CUT, 0, 0);
    EXPECT_EQ(Text(e), L" to");
    SendMessageW(target, EM_SETSEL, 1, 1);
    SendMessageW(target, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(target), L"[kopiuj]");
    // A password is never copied; a read-only field copies but never changes.
    SendMessageW(password, EM_SETSEL, 0, -1);
    SendMessageW(password, WM_COPY, 0, 0);
    SendMessageW(ro, EM_SETSEL, 0, -1);
    SendMessageW(ro, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(ro), L"stałe");
    SendMessageW(ro, WM_COPY, 0, 0);
    SendMessageW(ro, WM_CUT, 0, 0);
    SendMessageW(ro, WM_CLEAR, 0, 0);
    EXPECT_EQ(Text(ro), L"stałe");
    SendMessageW(target, EM_SETSEL, 0, -1);
    SendMessageW(target, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(target), L"stałe");
    SendMessageW(target, EM_SETSEL, 0, 2);
    SendMessageW(target, WM_CLEAR, 0, 0);
    EXPECT_EQ(Text(target), L"ałe");
    EXPECT_EQ(SendMessageW(password, EM_GETPASSWORDCHAR, 0, 0), L'*');
    SendMessageW(password, EM_SETPASSWORDCHAR, 0, 0);
    EXPECT_FALSE(GetWindowLongW(password, GWL_STYLE) & ES_PASSWORD);
    SendMessageW(ro, EM_SETREADONLY, FALSE, 0);
    EXPECT_FALSE(GetWindowLongW(ro, GWL_STYLE) & ES_READONLY);
}

TEST_F(Controls, MultiLineEditLines)
{
    HWND e = Make(L"Edit", ES_MULTILINE | ES_WANTRETURN, 31, L"", 200, 100);
    SetWindowTextW(e, L"pierwsza\ndruga\r\n\r\nczwarta");
    EXPECT_EQ(Text(e), L"pierwsza\r\ndruga\r\n\r\nczwarta") << "line feeds become CR LF";
    EXPECT_EQ(SendMessageW(e, EM_GETLINECOUNT, 0, 0), 4);
    const struct {
        WPARAM line;
        LRESULT index;
        LRESULT length;
        const wchar_t* text;
    } lines[] = {{0, 0, 8, L"pierwsza"}, {1, 10, 5, L"druga"}, {2, 17, 0, L""}, {3, 19, 7, L"czwarta"}};
    for (const auto& l : lines) {
        EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, l.line, 0), l.index);
        EXPECT_EQ(SendMessageW(e, EM_LINELENGTH, static_cast<WPARAM>(l.index), 0), l.length);
        EXPECT_EQ(SendMessageW(e, EM_LINEFROMCHAR, static_cast<WPARAM>(l.index), 0), static_cast<LRESULT>(l.line));
        wchar_t buf[32] = {};
        *reinterpret_cast<WORD*>(buf) = 31;
        EXPECT_EQ(SendMessageW(e, EM_GETLINE, l.line, reinterpret_cast<LPARAM>(buf)), l.length);
        EXPECT_EQ(std::wstring(buf, static_cast<size_t>(l.length)), l.text);
    }
    EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, 4, 0), -1);
    SendMessageW(e, EM_SETSEL, 12, 12);
    SendMessageW(e, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(SendMessageW(e, EM_GETSEL, 0, 0), MAKELRESULT(17, 17)) << "an empty line holds the caret at its start";
    SendMessageW(e, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(SendMessageW(e, EM_GETSEL, 0, 0), MAKELRESULT(19, 19));
    SendMessageW(e, EM_SETSEL, 10, 10);
    SendMessageW(e, WM_CHAR, 0x08, 0);
    EXPECT_EQ(SendMessageW(e, EM_GETLINECOUNT, 0, 0), 3) << "backspace takes the whole line break";
    MSG tab{e, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    MSG enter{e, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_FALSE(SendMessageW(e, WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&tab)) & DLGC_WANTALLKEYS);
    EXPECT_TRUE(SendMessageW(e, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS);
}

// ---- List box -----------------------------------------------------------------

TEST_F(Controls, ListBoxSortsInPolishOrderAndFinds)
{
    HWND lb = Make(L"ListBox", LBS_SORT | LBS_NOTIFY, 40, L"", 120, 100);
    for (const wchar_t* s : {L"żurek", L"Łódź", L"lody", L"ćma", L"cebula", L"zupa", L"ananas"})
        SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    const wchar_t* order[] = {L"ananas", L"cebula", L"ćma", L"lody", L"Łódź", L"zupa", L"żurek"};
    ASSERT_EQ(SendMessageW(lb, LB_GETCOUNT, 0, 0), 7);
    for (int i = 0; i < 7; ++i) {
        wchar_t buf[32];
        EXPECT_EQ(SendMessageW(lb, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf)),
                  static_cast<LRESULT>(std::wcslen(order[i])));
        EXPECT_STREQ(buf, order[i]);
    }
    const struct {
        UINT msg;
        int start;
        const wchar_t* text;
        LRESULT found;
    } finds[] = {
        {LB_FINDSTRING, -1, L"ŁÓ", 4},      {LB_FINDSTRING, -1, L"z", 5},        {LB_FINDSTRING, 5, L"z", 5},
        {LB_FINDSTRING, 5, L"ż", 6},        {LB_FINDSTRINGEXACT, -1, L"ZUPA", 5}, {LB_FINDSTRINGEXACT, -1, L"zup", LB_ERR},
        {LB_FINDSTRING, -1, L"x", LB_ERR},  {LB_FINDSTRING, 6, L"a", 0},
    };
    for (const auto& f : finds)
        EXPECT_EQ(SendMessageW(lb, f.msg, static_cast<WPARAM>(f.start), reinterpret_cast<LPARAM>(f.text)), f.found)
            << f.text;
    EXPECT_EQ(SendMessageW(lb, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"ćm")), 2);
    EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), 2);
    EXPECT_TRUE(log.notes.empty()) << "programmatic selection does not notify";
}

TEST_F(Controls, ListBoxSingleSelectionAndErrors)
{
    HWND lb = Make(L"ListBox", LBS_NOTIFY, 41, L"", 120, 100);
    for (const wchar_t* s : {L"a", L"b", L"c"})
        SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT result;
    } cases[] = {
        {LB_GETCURSEL, 0, 0, LB_ERR},
        {LB_SETCURSEL, 1, 0, 1},
        {LB_GETCURSEL, 0, 0, 1},
        {LB_SETCURSEL, 7, 0, LB_ERR},
        {LB_GETCURSEL, 0, 0, 1},
        {LB_SETITEMDATA, 2, 77, TRUE},
        {LB_GETITEMDATA, 2, 0, 77},
        {LB_GETITEMDATA, 3, 0, LB_ERR},
        {LB_GETTEXTLEN, 0, 0, 1},
        {LB_GETTEXTLEN, 9, 0, LB_ERR},
        {LB_GETSELCOUNT, 0, 0, LB_ERR},
        {LB_SETSEL, TRUE, 0, LB_ERR},
        {LB_GETSEL, 1, 0, 1},
        {LB_GETSEL, 0, 0, 0},
        {LB_GETSEL, 5, 0, LB_ERR},
        {LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>(L"x"), 1},
        {LB_GETCURSEL, 0, 0, 2},
        {LB_INSERTSTRING, 9, reinterpret_cast<LPARAM>(L"y"), LB_ERR},
        {LB_DELETESTRING, 9, 0, LB_ERR},
        {LB_DELETESTRING, 2, 0, 3},
        {LB_GETCURSEL, 0, 0, LB_ERR},
        {LB_SETTOPINDEX, 2, 0, 0},
        {LB_GETTOPINDEX, 0, 0, 2},
        {LB_SETTOPINDEX, 8, 0, LB_ERR},
        {LB_SETCURSEL, static_cast<WPARAM>(-1), 0, LB_ERR},
        {LB_RESETCONTENT, 0, 0, 0},
        {LB_GETCOUNT, 0, 0, 0},
    };
    int step = 0;
    for (const auto& c : cases)
        EXPECT_EQ(SendMessageW(lb, c.msg, c.w, c.l), c.result) << "step " << step++;
    EXPECT_TRUE(log.notes.empty());
}

TEST_F(Controls, ListBoxUserSelectionNotifies)
{
    HWND lb = Make(L"ListBox", LBS_NOTIFY, 42, L"", 120, 100);
    for (const wchar_t* s : {L"jeden", L"dwa", L"trzy"})
        SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    RECT r;
    ASSERT_EQ(SendMessageW(lb, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)), 1);
    SendMessageW(lb, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.left + 2, r.top + 1));
    EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), 1);
    SendMessageW(lb, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(r.left + 2, r.top + 1));
    SendMessageW(lb, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), 2);
    SendMessageW(lb, WM_KEYDOWN, VK_DOWN, 0); // already at the end: nothing changes
    SendMessageW(lb, WM_CHAR, L'j', 0);
    EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(log.notes, (std::vector<Note>{Cmd(42, LBN_SETFOCUS), Cmd(42, LBN_SELCHANGE), Cmd(42, LBN_DBLCLK), Cmd(42, LBN_SELCHANGE),
                                            Cmd(42, LBN_SELCHANGE)}));
    EXPECT_EQ(SendMessageW(lb, LB_ITEMFROMPOINT, 0, MAKELPARAM(2, r.top + 1)), MAKELRESULT(1, 0));
}

TEST_F(Controls, ListBoxWheelScrollsThreeRowsANotchWithinTheList)
{
    HWND lb = Make(L"ListBox", LBS_NOTIFY, 43, L"", 120, 100);
    for (int i = 0; i < 20; ++i)
        SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"wiersz"));
    SendMessageW(lb, LB_SETCURSEL, 4, 0);
    SendMessageW(lb, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(SendMessageW(lb, LB_GETTOPINDEX, 0, 0), 3);
    SendMessageW(lb, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-10 * WHEEL_DELTA)), 0);
    RECT rc;
    GetClientRect(lb, &rc);
    const int visible = static_cast<int>(rc.bottom / SendMessageW(lb, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(SendMessageW(lb, LB_GETTOPINDEX, 0, 0), 20 - visible);
    SendMessageW(lb, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(10 * WHEEL_DELTA)), 0);
    EXPECT_EQ(SendMessageW(lb, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(SendMessageW(lb, LB_GETCURSEL, 0, 0), 4);
}

TEST_F(Controls, ListBoxMultipleAndExtendedSelection)
{
    HWND multi = Make(L"ListBox", LBS_MULTIPLESEL | LBS_NOTIFY, 43, L"", 120, 200);
    HWND ext = Make(L"ListBox", LBS_EXTENDEDSEL | LBS_NOTIFY, 44, L"", 120, 200);
    for (HWND lb : {multi, ext})
        for (const wchar_t* s : {L"a", L"b", L"c", L"d", L"e"})
            SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    auto click = [](HWND lb, int i, WPARAM keys) {
        RECT r;
        SendMessageW(lb, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
        SendMessageW(lb, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(2, r.top + 1));
    };
    auto selected = [](HWND lb) {
        int items[8] = {};
        auto n = static_cast<int>(SendMessageW(lb, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items)));
        return std::vector<int>(items, items + std::max(n, 0));
    };
    click(multi, 1, 0);
    click(multi, 3, 0);
    click(multi, 1, 0);
    EXPECT_EQ(selected(multi), std::vector<int>{3}) << "each click toggles";
    EXPECT_EQ(SendMessageW(multi, LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageW(multi, LB_SETCURSEL, 0, 0), LB_ERR);
    SendMessageW(multi, LB_SETSEL, TRUE, -1);
    EXPECT_EQ(SendMessageW(multi, LB_GETSELCOUNT, 0, 0), 5);

    click(ext, 1, 0);
    click(ext, 3, MK_SHIFT);
    EXPECT_EQ(selected(ext), (std::vector<int>{1, 2, 3}));
    click(ext, 2, MK_CONTROL);
    EXPECT_EQ(selected(ext), (std::vector<int>{1, 3}));
    click(ext, 4, 0);
    EXPECT_EQ(selected(ext), std::vector<int>{4});
    SendMessageW(ext, LB_SELITEMRANGEEX, 0, 2);
    EXPECT_EQ(selected(ext), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(SendMessageW(ext, LB_GETCARETINDEX, 0, 0), 4);
}

INT_PTR OwnerDrawProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_MEASUREITEM) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 24;
        return TRUE;
    }
    if (msg == WM_COMPAREITEM) {
        auto* c = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam);
        return c->itemData1 < c->itemData2 ? -1 : c->itemData1 > c->itemData2 ? 1 : 0;
    }
    return RecordingDlgProc(hwnd, msg, wParam, lParam);
}

TEST_F(Controls, OwnerDrawnListBoxMeasuresComparesAndDraws)
{
    SetWindowLongPtrW(parent, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(OwnerDrawProc));
    HWND lb = Make(L"ListBox", LBS_OWNERDRAWFIXED | LBS_SORT, 45, L"", 120, 200);
    EXPECT_EQ(SendMessageW(lb, LB_GETITEMHEIGHT, 0, 0), 24);
    for (LPARAM v : {30, 10, 20})
        SendMessageW(lb, LB_ADDSTRING, 0, v);
    EXPECT_EQ(SendMessageW(lb, LB_GETITEMDATA, 0, 0), 10);
    EXPECT_EQ(SendMessageW(lb, LB_GETITEMDATA, 2, 0), 30);
    EXPECT_EQ(SendMessageW(lb, LB_FINDSTRING, static_cast<WPARAM>(-1), 20), 1) << "data is what is found";
    log.messages.clear();
    RedrawWindow(lb, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(std::count(log.messages.begin(), log.messages.end(), static_cast<UINT>(WM_DRAWITEM)), 3);
    log.messages.clear();
    DestroyWindow(lb);
    EXPECT_EQ(std::count(log.messages.begin(), log.messages.end(), static_cast<UINT>(WM_DELETEITEM)), 3);
}

std::vector<DELETEITEMSTRUCT>& DeletedItems()
{
    static std::vector<DELETEITEMSTRUCT> items;
    return items;
}

INT_PTR DeleteRecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DELETEITEM)
        DeletedItems().push_back(*reinterpret_cast<DELETEITEMSTRUCT*>(lParam));
    return OwnerDrawProc(hwnd, msg, wParam, lParam);
}

TEST_F(Controls, OwnerDrawnListsTellWhichControlAndItemWasDeleted)
{
    SetWindowLongPtrW(parent, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(DeleteRecordingProc));
    const struct {
        const wchar_t* cls;
        DWORD style;
        UINT add, remove, reset, ctlType;
    } cases[] = {
        {L"ListBox", LBS_OWNERDRAWFIXED, LB_ADDSTRING, LB_DELETESTRING, LB_RESETCONTENT, ODT_LISTBOX},
        {L"ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, CB_ADDSTRING, CB_DELETESTRING, CB_RESETCONTENT,
         ODT_COMBOBOX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ctlType == ODT_LISTBOX ? "list box" : "combo box");
        HWND h = Make(c.cls, c.style, 46, L"", 120, 100);
        for (LPARAM v : {101, 102, 103})
            SendMessageW(h, c.add, 0, v);
        DeletedItems().clear();
        SendMessageW(h, c.remove, 1, 0);
        SendMessageW(h, c.reset, 0, 0);
        ASSERT_EQ(DeletedItems().size(), 3u);
        const std::vector<std::pair<UINT, ULONG_PTR>> expected = {{1, 102}, {0, 101}, {1, 103}};
        for (size_t i = 0; i < expected.size(); ++i) {
            const DELETEITEMSTRUCT& d = DeletedItems()[i];
            EXPECT_EQ(d.CtlType, c.ctlType);
            EXPECT_EQ(d.CtlID, 46u);
            EXPECT_EQ(d.hwndItem, h);
            EXPECT_EQ(d.itemID, expected[i].first) << i;
            EXPECT_EQ(d.itemData, expected[i].second) << i;
        }
        DestroyWindow(h);
    }
}

// ---- Combo box ----------------------------------------------------------------

TEST_F(Controls, ComboBoxItemsSelectionAndErrors)
{
    HWND cb = Make(L"ComboBox", CBS_DROPDOWN | CBS_SORT, 50, L"", 120, 100);
    for (const wchar_t* s : {L"Złoty", L"Euro", L"Dolar"})
        SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    const struct {
        UINT msg;
        WPARAM w;
        LPARAM l;
        LRESULT result;
        const wchar_t* text;
    } cases[] = {
        {CB_GETCOUNT, 0, 0, 3, L""},
        {CB_GETCURSEL, 0, 0, CB_ERR, L""},
        {CB_SETCURSEL, 1, 0, 1, L"Euro"},
        {CB_SETITEMDATA, 1, 978, TRUE, L"Euro"},
        {CB_GETITEMDATA, 1, 0, 978, L"Euro"},
        {CB_GETITEMDATA, 7, 0, CB_ERR, L"Euro"},
        {CB_SETCURSEL, 9, 0, CB_ERR, L""},
        {CB_GETCURSEL, 0, 0, CB_ERR, L""},
        {CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"zł"), 2, L"Złoty"},
        {CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"funt"), CB_ERR, L"Złoty"},
        {CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"DOLAR"), 0, L"Złoty"},
        {CB_GETLBTEXTLEN, 2, 0, 5, L"Złoty"},
        {CB_GETLBTEXTLEN, 3, 0, CB_ERR, L"Złoty"},
        {CB_DELETESTRING, 0, 0, 2, L"Złoty"},
        {CB_GETCURSEL, 0, 0, 1, L"Złoty"},
        {CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"Jen"), 0, L"Złoty"},
        {CB_GETCURSEL, 0, 0, 2, L"Złoty"},
        {CB_INSERTSTRING, 9, reinterpret_cast<LPARAM>(L"x"), CB_ERR, L"Złoty"},
        {CB_RESETCONTENT, 0, 0, CB_OKAY, L""},
        {CB_GETCOUNT, 0, 0, 0, L""},
    };
    int step = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(SendMessageW(cb, c.msg, c.w, c.l), c.result) << "step " << step;
        EXPECT_EQ(Text(cb), c.text) << "step " << step;
        ++step;
    }
    EXPECT_TRUE(log.Commands(CBN_SELCHANGE).empty()) << "messages from code do not notify";
    EXPECT_TRUE(log.Commands(CBN_EDITCHANGE).empty());
}

TEST_F(Controls, DropDownListNotificationsInWindowsOrder)
{
    HWND cb = Make(L"ComboBox", CBS_DROPDOWNLIST, 51, L"", 120, 100);
    for (const wchar_t* s : {L"styczeń", L"luty", L"marzec"})
        SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SetFocus(cb);
    log.Clear();
    SendMessageW(cb, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_TRUE(SendMessageW(cb, CB_GETDROPPEDSTATE, 0, 0));
    SendMessageW(cb, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageW(cb, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(SendMessageW(cb, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(log.notes, (std::vector<Note>{Cmd(51, CBN_DROPDOWN), Cmd(51, CBN_SELCHANGE), Cmd(51, CBN_SELENDOK),
                                            Cmd(51, CBN_CLOSEUP)}));
    EXPECT_EQ(Text(cb), L"styczeń");
    log.Clear();
    EXPECT_TRUE(tqx::ChooseComboItem(cb, 2));
    EXPECT_EQ(log.notes, (std::vector<Note>{Cmd(51, CBN_DROPDOWN), Cmd(51, CBN_SELENDOK), Cmd(51, CBN_CLOSEUP),
                                            Cmd(51, CBN_SELCHANGE)}));
    EXPECT_EQ(SendMessageW(cb, CB_GETCURSEL, 0, 0), 2);
    log.Clear();
    SendMessageW(cb, CB_SHOWDROPDOWN, TRUE, 0);
    SendMessageW(cb, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(log.notes, (std::vector<Note>{Cmd(51, CBN_DROPDOWN), Cmd(51, CBN_SELENDCANCEL), Cmd(51, CBN_CLOSEUP)}));
    log.Clear();
    SendMessageW(cb, WM_CHAR, L'l', 0);
    EXPECT_EQ(SendMessageW(cb, CB_GETCURSEL, 0, 0), 1) << "a typed letter selects";
    EXPECT_EQ(log.notes, (std::vector<Note>{Cmd(51, CBN_SELENDOK), Cmd(51, CBN_SELCHANGE)}));
    EXPECT_FALSE(tqx::ChooseComboItem(cb, 5));
    EXPECT_EQ(SendMessageW(cb, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"nie ma")), CB_ERR);
}

TEST_F(Controls, DropDownComboEditField)
{
    HWND cb = Make(L"ComboBox", CBS_DROPDOWN | CBS_UPPERCASE, 52, L"", 120, 100);
    HWND edit = GetDlgItem(cb, 1001);
    ASSERT_NE(edit, nullptr) << "the edit field of a combo box has id 1001";
    SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"pln"));
    SendMessageW(cb, CB_LIMITTEXT, 3, 0);
    SetFocus(cb);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(log.notes, std::vector<Note>{Cmd(52, CBN_SETFOCUS)});
    log.Clear();
    for (wchar_t ch : std::wstring(L"usdx"))
        SendMessageW(edit, WM_CHAR, ch, 0);
    EXPECT_EQ(Text(cb), L"USD");
    EXPECT_EQ(log.Commands(CBN_EDITCHANGE).size(), 3u);
    EXPECT_EQ(log.Commands(CBN_EDITUPDATE).size(), 3u);
    log.Clear();
    SendMessageW(cb, CB_SETCURSEL, 0, 0);
    EXPECT_EQ(Text(cb), L"PLN");
    EXPECT_TRUE(log.notes.empty()) << "text set by the combo itself is no edit change";
    SendMessageW(cb, CB_SETEDITSEL, 0, MAKELPARAM(1, 2));
    EXPECT_EQ(SendMessageW(cb, CB_GETEDITSEL, 0, 0), MAKELRESULT(1, 2));
    SetFocus(parent);
    EXPECT_EQ(log.notes, std::vector<Note>{Cmd(52, CBN_KILLFOCUS)});
}

// ---- Scroll bar ---------------------------------------------------------------

TEST_F(Controls, ScrollInfoClampsThePositionToTheRangeAndPage)
{
    HWND sb = Make(L"ScrollBar", SBS_HORZ, 60, L"", 200, 17);
    const struct {
        UINT mask;
        int min, max;
        UINT page;
        int pos;
        int expectedPos;
    } cases[] = {
        {SIF_RANGE | SIF_POS, 0, 100, 0, 50, 50},
        {SIF_POS, 0, 0, 0, 500, 100},
        {SIF_PAGE, 0, 0, 10, 0, 91},
        {SIF_POS, 0, 0, 0, -5, 0},
        {SIF_ALL, 10, 20, 100, 15, 10},
    };
    for (const auto& c : cases) {
        SCROLLINFO si{sizeof si, c.mask, c.min, c.max, c.page, c.pos, 0};
        EXPECT_EQ(SetScrollInfo(sb, SB_CTL, &si, TRUE), c.expectedPos);
        SCROLLINFO got{sizeof got, SIF_ALL, 0, 0, 0, 0, 0};
        EXPECT_TRUE(GetScrollInfo(sb, SB_CTL, &got));
        EXPECT_EQ(got.nPos, c.expectedPos);
    }
    EXPECT_EQ(SetScrollPos(sb, SB_CTL, 12, TRUE), 10);
    EXPECT_EQ(GetScrollPos(sb, SB_CTL), 10) << "a page as large as the range leaves one position";
    int lo = -1, hi = -1;
    GetScrollRange(sb, SB_CTL, &lo, &hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 20);
    SCROLLINFO bad{0, SIF_ALL, 0, 0, 0, 0, 0};
    EXPECT_EQ(SetScrollInfo(sb, SB_CTL, &bad, TRUE), 0);
    EXPECT_FALSE(GetScrollInfo(sb, SB_CTL, nullptr));
    SendMessageW(sb, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_NE(std::find(log.messages.begin(), log.messages.end(), static_cast<UINT>(WM_HSCROLL)), log.messages.end());
}

TEST_F(Controls, WindowScrollBars)
{
    HWND w = Make(L"Static", 0, 61, L"", 100, 100);
    EXPECT_FALSE(GetScrollInfo(w, SB_VERT, nullptr));
    EXPECT_TRUE(SetScrollRange(w, SB_VERT, 0, 300, TRUE));
    EXPECT_TRUE(GetWindowLongW(w, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(SetScrollPos(w, SB_VERT, 120, TRUE), 0);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 120);
    EXPECT_EQ(GetScrollPos(w, SB_HORZ), 0);
    SetScrollRange(w, SB_VERT, 0, 0, TRUE);
    EXPECT_FALSE(GetWindowLongW(w, GWL_STYLE) & WS_VSCROLL) << "nothing to scroll hides the bar";
}

} // namespace
