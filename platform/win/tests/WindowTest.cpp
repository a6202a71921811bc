// Windows and classes: the messages of creation and destruction in Windows'
// order, failing creation, handles, classes, window longs, properties, text,
// the tree, geometry, and the errors of bad handles and parameters.
#include <gtest/gtest.h>

#include <algorithm>

#include "MessageRecorder.h"
#include "platform/win/Headless.h"

using namespace wintest;

namespace {

class WindowTest : public RecorderTest {};

TEST_F(WindowTest, CreationSendsMessagesInWindowsOrder)
{
    struct Case {
        const char* name;
        DWORD style;
        bool child;
        std::vector<UINT> expected;
    };
    const std::vector<Case> cases = {
        // An overlapped window hears of its size and place with its first ShowWindow.
        {"hidden top-level", WS_OVERLAPPEDWINDOW, false, {WM_NCCREATE, WM_CREATE}},
        {"hidden popup", WS_POPUP, false, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}},
        {"visible popup",
         WS_POPUP | WS_VISIBLE,
         false,
         {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_ACTIVATEAPP,
          WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_WINDOWPOSCHANGED}},
        {"hidden child", WS_CHILD, true, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}},
        {"visible child",
         WS_CHILD | WS_VISIBLE,
         true,
         {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND parent = c.child ? TopLevel() : nullptr;
        rec.log.clear();
        HWND h = CreateWindowExW(0, RecorderClass(), L"x", c.style, 1, 2, 50, 40, parent, nullptr, nullptr, nullptr);
        ASSERT_TRUE(h);
        EXPECT_EQ(rec.Messages(h), c.expected);
        if (c.child) {
            // The parent hears of the new child after its WM_CREATE.
            const Received* pn = rec.Last(WM_PARENTNOTIFY);
            ASSERT_TRUE(pn);
            EXPECT_EQ(pn->hwnd, parent);
            EXPECT_EQ(LOWORD(pn->wParam), WM_CREATE);
            EXPECT_EQ(reinterpret_cast<HWND>(pn->lParam), h);
        }
        DestroyWindow(parent ? parent : h);
    }
}

// A hidden overlapped window gets WM_SIZE and WM_MOVE after the messages of
// its first ShowWindow, whatever the command, and never again from ShowWindow.
TEST_F(WindowTest, FirstShowOfAnOverlappedWindowSendsItsSizeAndPlace)
{
    const std::vector<UINT> shown = {WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_ACTIVATEAPP, WM_NCACTIVATE,
                                     WM_ACTIVATE,   WM_SETFOCUS,          WM_WINDOWPOSCHANGED};
    std::vector<UINT> firstShow = shown;
    firstShow.insert(firstShow.end(), {WM_SIZE, WM_MOVE});
    const struct {
        int cmd;
        std::vector<UINT> first;
    } cases[] = {
        {SW_SHOW, firstShow},
        {SW_SHOWNORMAL, firstShow},
        {SW_SHOWNA, {WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd);
        HWND h = TopLevel();
        rec.log.clear();
        ShowWindow(h, c.cmd);
        EXPECT_EQ(rec.Messages(h), c.first);
        const Received* size = rec.Last(WM_SIZE);
        ASSERT_TRUE(size);
        RECT cr;
        GetClientRect(h, &cr);
        EXPECT_EQ(size->lParam, MAKELPARAM(cr.right, cr.bottom));
        ShowWindow(h, SW_HIDE);
        rec.log.clear();
        ShowWindow(h, c.cmd);
        std::vector<UINT> again = rec.Messages(h);
        EXPECT_EQ(std::count(again.begin(), again.end(), WM_SIZE), 0);
        EXPECT_EQ(std::count(again.begin(), again.end(), WM_MOVE), 0);
        DestroyWindow(h);
    }
    // Shown maximised, the window hears of its size once, from the change itself.
    HWND h = TopLevel();
    rec.log.clear();
    ShowWindow(h, SW_SHOWMAXIMIZED);
    std::vector<UINT> got = rec.Messages(h);
    EXPECT_EQ(std::count(got.begin(), got.end(), WM_SIZE), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), WM_MOVE), 1);
    EXPECT_EQ(rec.Last(WM_SIZE)->wParam, WPARAM(SIZE_MAXIMIZED));
    // Created visible, it hears of them after the show.
    rec.log.clear();
    HWND visible = TopLevel(L"v", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    got = rec.Messages(visible);
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ((std::vector<UINT>(got.end() - 3, got.end())), (std::vector<UINT>{WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}));
}

TEST_F(WindowTest, CreateStructCarriesTheArguments)
{
    CREATESTRUCTW seen{};
    std::wstring name;
    rec.answers[WM_CREATE] = [&](HWND, WPARAM, LPARAM lp) {
        seen = *reinterpret_cast<CREATESTRUCTW*>(lp);
        name = seen.lpszName;
        return LRESULT(0);
    };
    int param = 7;
    HWND parent = TopLevel();
    HWND h = CreateWindowExW(WS_EX_CLIENTEDGE, RecorderClass(), L"Nazwa", WS_CHILD, 3, 4, 50, 60, parent,
                             reinterpret_cast<HMENU>(1234), nullptr, &param);
    ASSERT_TRUE(h);
    EXPECT_EQ(seen.lpCreateParams, &param);
    EXPECT_EQ(seen.hwndParent, parent);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(seen.hMenu), 1234);
    EXPECT_EQ(seen.x, 3);
    EXPECT_EQ(seen.y, 4);
    EXPECT_EQ(seen.cx, 50);
    EXPECT_EQ(seen.cy, 60);
    EXPECT_EQ(seen.dwExStyle, static_cast<DWORD>(WS_EX_CLIENTEDGE));
    EXPECT_EQ(name, L"Nazwa");
    EXPECT_EQ(GetDlgCtrlID(h), 1234);
}

TEST_F(WindowTest, CreateFailsWhenWmCreateOrNcCreateRefuses)
{
    rec.answers[WM_CREATE] = [](HWND, WPARAM, LPARAM) { return LRESULT(-1); };
    size_t before = tqx::win::LiveWindowCount();
    EXPECT_EQ(CreateWindowExW(0, RecorderClass(), L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    // A refused WM_CREATE still destroys the window properly.
    EXPECT_EQ(rec.Messages(), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(tqx::win::LiveWindowCount(), before);

    rec.log.clear();
    rec.answers.clear();
    rec.answers[WM_NCCREATE] = [](HWND, WPARAM, LPARAM) { return LRESULT(FALSE); };
    EXPECT_EQ(CreateWindowExW(0, RecorderClass(), L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(rec.Messages(), (std::vector<UINT>{WM_NCCREATE, WM_NCDESTROY}));
    EXPECT_EQ(tqx::win::LiveWindowCount(), before);
}

TEST_F(WindowTest, DestroySendsDestroyParentFirstAndNcDestroyChildrenFirst)
{
    HWND top = TopLevel();
    HWND a = Child(top, 1);
    HWND a1 = Child(a, 11);
    HWND b = Child(top, 2);
    HWND owned = TopLevel(L"owned", WS_POPUP, top);
    rec.log.clear();
    ASSERT_TRUE(DestroyWindow(top));
    std::vector<std::pair<HWND, UINT>> got;
    for (auto& p : rec.Pairs())
        if (p.second == WM_DESTROY || p.second == WM_NCDESTROY)
            got.push_back(p);
    std::vector<std::pair<HWND, UINT>> expected = {
        {owned, WM_DESTROY}, {owned, WM_NCDESTROY}, // owned windows go first
        {top, WM_DESTROY},   {a, WM_DESTROY},       {a1, WM_DESTROY},   {b, WM_DESTROY},
        {a1, WM_NCDESTROY},  {a, WM_NCDESTROY},     {b, WM_NCDESTROY},  {top, WM_NCDESTROY},
    };
    EXPECT_EQ(got, expected);
    for (HWND h : {top, a, a1, b, owned})
        EXPECT_FALSE(IsWindow(h));
}

// Destroying a focused visible child: the parent hears of it, the child is
// hidden as ShowWindow hides it, then the focus goes to the parent, then the
// child is destroyed.
TEST_F(WindowTest, DestroyingAFocusedChildHidesItThenMovesTheFocus)
{
    HWND top = TopLevel(L"t", WS_POPUP | WS_VISIBLE);
    HWND c = Child(top, 1);
    SetFocus(c);
    ASSERT_EQ(GetFocus(), c);
    rec.log.clear();
    ASSERT_TRUE(DestroyWindow(c));
    std::vector<std::pair<HWND, UINT>> got;
    for (auto& p : rec.Pairs())
        if (p.second != WM_ERASEBKGND && p.second != WM_NCPAINT && p.second != WM_PAINT)
            got.push_back(p);
    std::vector<std::pair<HWND, UINT>> expected = {
        {top, WM_PARENTNOTIFY}, {c, WM_SHOWWINDOW}, {c, WM_WINDOWPOSCHANGING}, {c, WM_WINDOWPOSCHANGED},
        {c, WM_KILLFOCUS},      {top, WM_SETFOCUS}, {c, WM_DESTROY},           {c, WM_NCDESTROY},
    };
    EXPECT_EQ(got, expected);
    const Received* show = rec.Last(WM_SHOWWINDOW);
    ASSERT_TRUE(show);
    EXPECT_EQ(show->wParam, WPARAM(FALSE));
    EXPECT_EQ(GetFocus(), top);
}

TEST_F(WindowTest, WmCloseDestroysThroughDefWindowProc)
{
    HWND h = TopLevel();
    SendMessageW(h, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowTest, BadHandlesFailWithWindowsErrors)
{
    HWND h = TopLevel();
    DestroyWindow(h);
    HWND bogus = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x12345678));
    for (HWND bad : {h, bogus}) {
        SCOPED_TRACE(reinterpret_cast<ULONG_PTR>(bad));
        auto check = [&](auto result, auto failed) {
            EXPECT_EQ(result, failed);
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
            SetLastError(0);
        };
        SetLastError(0);
        check(SendMessageW(bad, WM_USER, 0, 0), LRESULT(0));
        check(PostMessageW(bad, WM_USER, 0, 0), FALSE);
        check(DestroyWindow(bad), FALSE);
        check(SetWindowTextW(bad, L"x"), FALSE);
        check(GetWindowLongPtrW(bad, GWL_STYLE), LONG_PTR(0));
        check(SetWindowLongPtrW(bad, GWLP_USERDATA, 1), LONG_PTR(0));
        check(GetParent(bad), static_cast<HWND>(nullptr));
        RECT r;
        check(GetWindowRect(bad, &r), FALSE);
        check(GetClientRect(bad, &r), FALSE);
        check(ShowWindow(bad, SW_SHOW), FALSE);
        check(EnableWindow(bad, TRUE), FALSE);
        check(SetTimer(bad, 1, 100, nullptr), UINT_PTR(0));
        check(SetPropW(bad, L"p", nullptr), FALSE);
        check(SetFocus(bad), static_cast<HWND>(nullptr));
        EXPECT_FALSE(IsWindow(bad));
    }
    // A child without a parent and an unknown class fail as on Windows.
    EXPECT_EQ(CreateWindowExW(0, RecorderClass(), L"", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TLW_WITH_WSCHILD));
    EXPECT_EQ(CreateWindowExW(0, L"no such class", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowTest, HandlesAreNotReusedSoon)
{
    std::vector<HWND> seen;
    for (int i = 0; i < 200; ++i) {
        HWND h = TopLevel();
        ASSERT_TRUE(h);
        EXPECT_EQ(std::find(seen.begin(), seen.end(), h), seen.end());
        seen.push_back(h);
        DestroyWindow(h);
    }
}

LRESULT PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcW(h, m, w, l); }

TEST_F(WindowTest, ClassesRegisterOnceAndKeepTheirData)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = L"tqx_test_Klasa";
    wc.cbClsExtra = sizeof(LONG_PTR);
    wc.cbWndExtra = 16;
    wc.style = CS_DBLCLKS | CS_HREDRAW;
    ATOM atom = RegisterClassExW(&wc);
    ASSERT_NE(atom, 0);
    EXPECT_EQ(RegisterClassExW(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

    WNDCLASSEXW info{};
    info.cbSize = sizeof info;
    // Class names are case-insensitive; the atom names the class too.
    ASSERT_TRUE(GetClassInfoExW(nullptr, L"TQX_TEST_KLASA", &info));
    EXPECT_EQ(info.lpfnWndProc, PlainProc);
    EXPECT_EQ(info.cbWndExtra, 16);
    EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW));
    HWND h = CreateWindowExW(0, MAKEINTATOM(atom), L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(h);
    wchar_t name[64];
    EXPECT_EQ(GetClassNameW(h, name, 64), 14);
    EXPECT_STREQ(name, L"tqx_test_Klasa");
    char narrow[8];
    EXPECT_EQ(GetClassNameA(h, narrow, 8), 7); // truncated like Windows
    EXPECT_STREQ(narrow, "tqx_tes");

    // Extra bytes: in range they work, past the end they fail.
    SetLastError(0);
    EXPECT_EQ(SetWindowLongPtrW(h, 8, 42), 0);
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(GetWindowLongPtrW(h, 8), 42);
    EXPECT_EQ(GetWindowLongPtrW(h, 9), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    EXPECT_EQ(SetClassLongPtrW(h, 0, 99), 0u);
    EXPECT_EQ(GetClassLongPtrW(h, 0), 99u);

    EXPECT_FALSE(UnregisterClassW(L"tqx_test_klasa", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
    DestroyWindow(h);
    EXPECT_TRUE(UnregisterClassW(L"tqx_test_klasa", nullptr));
    EXPECT_FALSE(GetClassInfoExW(nullptr, L"tqx_test_klasa", &info));
}

TEST_F(WindowTest, StyleChangesSendStyleMessages)
{
    HWND h = TopLevel();
    rec.log.clear();
    LONG old = GetWindowLongW(h, GWL_STYLE);
    EXPECT_EQ(SetWindowLongW(h, GWL_STYLE, old | WS_VSCROLL), old);
    EXPECT_EQ(rec.Messages(h), (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
    EXPECT_EQ(rec.Last(WM_STYLECHANGED)->wParam, static_cast<WPARAM>(GWL_STYLE));
    EXPECT_TRUE(GetWindowLongW(h, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(SetWindowLongPtrW(h, GWLP_USERDATA, 5), 0);
    EXPECT_EQ(GetWindowLongPtrW(h, GWLP_USERDATA), 5);
}

TEST_F(WindowTest, PropertiesAreKeptPerWindowByNameOrAtom)
{
    HWND h = TopLevel();
    int a = 1, b = 2;
    EXPECT_TRUE(SetPropW(h, L"Wlasnosc", &a));
    EXPECT_TRUE(SetPropA(h, "inna", &b));
    EXPECT_EQ(GetPropW(h, L"WLASNOSC"), &a);
    EXPECT_EQ(GetPropW(h, L"inna"), &b);
    EXPECT_TRUE(SetPropW(h, MAKEINTATOM(0xC123), &b));
    EXPECT_EQ(GetPropW(h, MAKEINTATOM(0xC123)), &b);
    EXPECT_EQ(RemovePropW(h, L"wlasnosc"), &a);
    EXPECT_EQ(GetPropW(h, L"wlasnosc"), nullptr);
}

TEST_F(WindowTest, NamesIgnoreTheCaseOfPolishLettersToo)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = L"tqx_test_Żółw";
    ASSERT_NE(RegisterClassExW(&wc), 0);
    wc.lpszClassName = L"TQX_TEST_ŻÓŁW";
    EXPECT_EQ(RegisterClassExW(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    HWND h = CreateWindowExW(0, L"tqx_test_żółw", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(h);
    EXPECT_EQ(FindWindowW(L"TQX_TEST_ŻÓŁW", nullptr), h);

    int a = 1;
    EXPECT_TRUE(SetPropW(h, L"Łąka", &a));
    EXPECT_EQ(GetPropW(h, L"ŁĄKA"), &a);
    EXPECT_EQ(RegisterWindowMessageW(L"tqx_Gęś"), RegisterWindowMessageW(L"TQX_GĘŚ"));

    DestroyWindow(h);
    EXPECT_TRUE(UnregisterClassW(L"TQX_TEST_ŻÓŁW", nullptr));
}

TEST_F(WindowTest, NarrowCallsTakeTextNamesAndIntegerAtoms)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = "tqx_test_Wąski";
    ATOM atom = RegisterClassExA(&wc);
    ASSERT_NE(atom, 0);
    LPCSTR byAtom = MAKEINTRESOURCEA(atom);
    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    EXPECT_TRUE(GetClassInfoExA(nullptr, "TQX_TEST_WĄSKI", &info));
    EXPECT_TRUE(GetClassInfoExA(nullptr, byAtom, &info));
    EXPECT_STREQ(info.lpszClassName, "tqx_test_Wąski");

    HWND h = CreateWindowExA(0, byAtom, "Okno", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(h);
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "tqx_test_wąski", nullptr), h);
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, byAtom, "Okno"), h);

    int a = 1, b = 2;
    EXPECT_TRUE(SetPropA(h, "Łąka", &a));
    EXPECT_TRUE(SetPropA(h, MAKEINTRESOURCEA(0xC124), &b));
    EXPECT_EQ(GetPropW(h, L"ŁĄKA"), &a);
    EXPECT_EQ(GetPropA(h, MAKEINTRESOURCEA(0xC124)), &b);
    EXPECT_EQ(RemovePropA(h, "łąka"), &a);

    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)), LoadCursorW(nullptr, IDC_ARROW));

    DestroyWindow(h);
    EXPECT_TRUE(UnregisterClassA(byAtom, nullptr));
    EXPECT_FALSE(GetClassInfoExA(nullptr, "tqx_test_Wąski", &info));
}

TEST_F(WindowTest, TextGoesThroughMessagesInBothForms)
{
    HWND h = TopLevel(L"Początek");
    EXPECT_EQ(GetWindowTextLengthW(h), 8);
    rec.log.clear();
    EXPECT_TRUE(SetWindowTextW(h, L"Zażółć gęślą jaźń"));
    EXPECT_EQ(rec.Last(WM_SETTEXT)->hwnd, h);
    wchar_t buf[64];
    EXPECT_EQ(GetWindowTextW(h, buf, 64), 17);
    EXPECT_STREQ(buf, L"Zażółć gęślą jaźń");
    EXPECT_EQ(GetWindowTextW(h, buf, 4), 3);
    EXPECT_STREQ(buf, L"Zaż");
    char narrow[64];
    EXPECT_EQ(GetWindowTextA(h, narrow, 64), static_cast<int>(strlen("Zażółć gęślą jaźń")));
    EXPECT_STREQ(narrow, "Zażółć gęślą jaźń");
    // A narrow buffer never ends in half a character.
    EXPECT_EQ(GetWindowTextA(h, narrow, 4), 2);
    EXPECT_STREQ(narrow, "Za");
    EXPECT_TRUE(SetWindowTextA(h, "Łódź"));
    EXPECT_EQ(GetWindowTextLengthW(h), 4);
    EXPECT_EQ(GetWindowTextLengthA(h), 7);
}

TEST_F(WindowTest, TreeNavigationFollowsCreationOrder)
{
    HWND top = TopLevel();
    HWND c1 = Child(top, 101), c2 = Child(top, 102), c3 = Child(top, 103);
    HWND g = Child(c2, 201);
    EXPECT_EQ(GetWindow(top, GW_CHILD), c1);
    EXPECT_EQ(GetWindow(c1, GW_HWNDNEXT), c2);
    EXPECT_EQ(GetWindow(c3, GW_HWNDPREV), c2);
    EXPECT_EQ(GetWindow(c2, GW_HWNDLAST), c3);
    EXPECT_EQ(GetDlgItem(top, 102), c2);
    EXPECT_EQ(GetDlgItem(top, 201), nullptr); // only direct children
    EXPECT_EQ(GetParent(g), c2);
    EXPECT_EQ(GetAncestor(g, GA_ROOT), top);
    EXPECT_TRUE(IsChild(top, g));
    EXPECT_FALSE(IsChild(c1, g));
    std::vector<HWND> all;
    EnumChildWindows(top, [](HWND h, LPARAM lp) {
        reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&all));
    EXPECT_EQ(all, (std::vector<HWND>{c1, c2, g, c3}));
    // Moving a child keeps it on screen where it was.
    RECT before, after;
    GetWindowRect(g, &before);
    EXPECT_EQ(SetParent(g, c3), c2);
    GetWindowRect(g, &after);
    EXPECT_EQ(before.left, after.left);
    EXPECT_EQ(before.top, after.top);
    EXPECT_TRUE(IsChild(c3, g));
    EXPECT_FALSE(SetParent(c3, g)); // a window cannot go under its own descendant
}

TEST_F(WindowTest, OwnerOfPopupIsItsParent)
{
    HWND top = TopLevel();
    HWND child = Child(top, 5);
    HWND popup = TopLevel(L"popup", WS_POPUP, child); // owned by the child's top-level window
    EXPECT_EQ(GetWindow(popup, GW_OWNER), top);
    EXPECT_EQ(GetParent(popup), top);
    EXPECT_EQ(GetAncestor(popup, GA_ROOTOWNER), top);
}

TEST_F(WindowTest, AChildOfTheDesktopIsATopLevelWindowThatIsNeverActivated)
{
    HWND top = TopLevel(L"top", WS_POPUP | WS_VISIBLE);
    SetActiveWindow(top);
    HWND drop = Child(GetDesktopWindow(), 2001, WS_CHILD, RECT{400, 300, 500, 400});
    ASSERT_NE(nullptr, drop);
    EXPECT_EQ(2001, GetDlgCtrlID(drop));
    EXPECT_EQ(nullptr, GetWindow(drop, GW_OWNER));
    RECT r{};
    GetWindowRect(drop, &r);
    EXPECT_EQ(400, r.left); // screen coordinates
    EXPECT_EQ(300, r.top);
    const auto tops = tqx::win::ThreadTopLevelWindows();
    EXPECT_NE(tops.end(), std::find(tops.begin(), tops.end(), drop));

    ShowWindow(drop, SW_SHOW);
    tqx::win::SimulateClick(drop, 10, 10);
    tqx::win::PumpMessages();
    EXPECT_EQ(top, GetActiveWindow());
    // Without any parent a child window still cannot be made.
    EXPECT_EQ(nullptr, Child(nullptr, 1));
    // The desktop's rectangle is the screen's.
    RECT screen{};
    EXPECT_TRUE(GetWindowRect(GetDesktopWindow(), &screen));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.right);
    EXPECT_TRUE(GetClientRect(GetDesktopWindow(), &screen));
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.bottom);
    // No window ever gets the desktop's handle.
    for (int i = 0; i < 40; ++i) {
        HWND h = TopLevel(L"n", WS_POPUP);
        EXPECT_NE(GetDesktopWindow(), h);
        DestroyWindow(h);
    }
}

TEST_F(WindowTest, RectanglesFollowTheFrameStyles)
{
    struct Case {
        DWORD style, exStyle;
        RECT client; // expected client rectangle in window coordinates
    };
    const Case cases[] = {
        {WS_POPUP, 0, {0, 0, 200, 100}},
        {WS_POPUP | WS_BORDER, 0, {1, 1, 199, 99}},
        {WS_POPUP | WS_CAPTION, 0, {3, 26, 197, 97}},
        {WS_OVERLAPPEDWINDOW, 0, {4, 27, 196, 96}},
        {WS_POPUP, WS_EX_CLIENTEDGE, {2, 2, 198, 98}},
        {WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, {0, 0, 183, 83}},
    };
    for (const auto& c : cases) {
        HWND h = CreateWindowExW(c.exStyle, RecorderClass(), L"", c.style, 100, 50, 200, 100, nullptr, nullptr, nullptr, nullptr);
        RECT wr, cr;
        GetWindowRect(h, &wr);
        GetClientRect(h, &cr);
        POINT o{0, 0};
        ClientToScreen(h, &o);
        EXPECT_EQ(wr.left, 100);
        EXPECT_EQ(wr.right, 300);
        EXPECT_EQ(o.x - wr.left, c.client.left) << c.style;
        EXPECT_EQ(o.y - wr.top, c.client.top) << c.style;
        EXPECT_EQ(cr.right, c.client.right - c.client.left) << c.style;
        EXPECT_EQ(cr.bottom, c.client.bottom - c.client.top) << c.style;
        RECT adj{0, 0, cr.right, cr.bottom};
        AdjustWindowRectEx(&adj, c.style, FALSE, c.exStyle);
        EXPECT_EQ(adj.right - adj.left, 200) << c.style;
        EXPECT_EQ(adj.bottom - adj.top, 100) << c.style;
        DestroyWindow(h);
    }
}

TEST_F(WindowTest, MovingSendsSizeAndMoveOnlyWhenTheyChange)
{
    HWND top = TopLevel(L"t", WS_POPUP | WS_VISIBLE);
    HWND c = Child(top, 1);
    rec.log.clear();
    MoveWindow(c, 10, 10, 100, 30, TRUE);
    EXPECT_EQ(rec.Messages(c), (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}));
    rec.log.clear();
    SetWindowPos(c, nullptr, 0, 0, 50, 60, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(rec.Messages(c), (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE}));
    EXPECT_EQ(rec.Last(WM_SIZE)->lParam, MAKELPARAM(50, 60));
    POINT pts[2] = {{0, 0}, {5, 5}};
    MapWindowPoints(c, top, pts, 2);
    EXPECT_EQ(pts[0].x, 10);
    EXPECT_EQ(pts[1].y, 15);
}

TEST_F(WindowTest, ShowAndEnableSendTheirMessagesOnlyOnChange)
{
    HWND top = TopLevel(L"t", WS_POPUP | WS_VISIBLE);
    HWND c = Child(top, 1, WS_CHILD);
    rec.log.clear();
    EXPECT_FALSE(ShowWindow(c, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(c));
    EXPECT_EQ(rec.Messages(c), (std::vector<UINT>{WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}));
    rec.log.clear();
    EXPECT_TRUE(ShowWindow(c, SW_SHOW)); // already visible: no messages
    EXPECT_TRUE(rec.Messages(c).empty());
    ShowWindow(top, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(c)); // visible only with every ancestor visible
    rec.log.clear();
    EXPECT_FALSE(EnableWindow(c, FALSE));
    EXPECT_TRUE(EnableWindow(c, FALSE));
    EXPECT_FALSE(IsWindowEnabled(c));
    EXPECT_EQ(rec.Messages(c), (std::vector<UINT>{WM_CANCELMODE, WM_ENABLE}));
    EXPECT_EQ(rec.Last(WM_ENABLE)->wParam, WPARAM(FALSE));
}

} // namespace

namespace {

TEST(SystemTest, ColoursMetricsAndCursorsHaveWindowsDefaults)
{
    struct Colour {
        int index;
        COLORREF value;
    };
    const Colour colours[] = {{COLOR_WINDOW, RGB(255, 255, 255)},  {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
                              {COLOR_BTNFACE, RGB(240, 240, 240)}, {COLOR_BTNSHADOW, RGB(160, 160, 160)},
                              {COLOR_HIGHLIGHT, RGB(0, 120, 215)}, {COLOR_GRAYTEXT, RGB(109, 109, 109)},
                              {COLOR_INFOBK, RGB(255, 255, 225)}};
    for (const auto& c : colours) {
        EXPECT_EQ(GetSysColor(c.index), c.value) << c.index;
        LOGBRUSH lb;
        ASSERT_TRUE(GetObjectW(GetSysColorBrush(c.index), sizeof lb, &lb));
        EXPECT_EQ(lb.lbColor, c.value) << c.index;
    }
    struct Metric {
        int index, value;
    };
    const Metric metrics[] = {{SM_CXSCREEN, 1920}, {SM_CYSCREEN, 1080}, {SM_CXVSCROLL, 17}, {SM_CYCAPTION, 23},
                              {SM_CXBORDER, 1},    {SM_CXEDGE, 2},      {SM_CXSMICON, 16},  {SM_CMONITORS, 1}};
    for (const auto& m : metrics)
        EXPECT_EQ(GetSystemMetrics(m.index), m.value) << m.index;
    RECT work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.bottom, 1040);

    HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
    ASSERT_TRUE(wait);
    EXPECT_EQ(LoadCursorW(nullptr, IDC_WAIT), wait); // shared
    EXPECT_NE(LoadCursorW(nullptr, IDC_ARROW), wait);
    HCURSOR before = SetCursor(wait);
    EXPECT_EQ(GetCursor(), wait);
    SetCursor(before);
    EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(1)), nullptr);
    int shown = ShowCursor(FALSE);
    EXPECT_EQ(ShowCursor(TRUE), shown + 1);
}

} // namespace

namespace {

TEST(SizingTest, SizableWindowsKeepToTheirMinMaxInfo)
{
    RecorderScope scope;
    scope.rec.answers[WM_GETMINMAXINFO] = [](HWND, WPARAM, LPARAM lp) {
        auto* mmi = reinterpret_cast<MINMAXINFO*>(lp);
        mmi->ptMinTrackSize = POINT{330, 114}; // a dialog's template size is its minimum
        mmi->ptMaxTrackSize = POINT{800, 600};
        return LRESULT(0);
    };
    HWND sizable = TopLevel(L"s", WS_POPUP | WS_THICKFRAME);
    HWND fixed = TopLevel(L"f", WS_POPUP);
    struct Case {
        int cx, cy, sizableCx, sizableCy;
    };
    const Case cases[] = {{100, 50, 330, 114}, {500, 300, 500, 300}, {1000, 900, 800, 600}};
    for (const auto& c : cases) {
        for (HWND h : {sizable, fixed})
            SetWindowPos(h, nullptr, 0, 0, c.cx, c.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT r;
        GetWindowRect(sizable, &r);
        EXPECT_EQ(r.right - r.left, c.sizableCx);
        EXPECT_EQ(r.bottom - r.top, c.sizableCy);
        GetWindowRect(fixed, &r);
        EXPECT_EQ(r.right - r.left, c.cx); // a plain popup takes any size
    }
    scope.rec.answers.clear();
    DestroyWindow(sizable);
    DestroyWindow(fixed);
}

} // namespace
