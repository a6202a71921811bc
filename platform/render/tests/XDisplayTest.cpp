// The X11 display under Xvfb (scripts/test starts one and names it in
// TQX_XVFB_DISPLAY; without it these tests are skipped): Polish letters
// typed with AltGr through the X server, Tab and Enter, a click, and the X
// server's picture of a dialog equal to the headless rendering. Also what
// happens without a display, and when the X server goes away.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "RenderTestSupport.h"
#include "platform/base/CodePage.h"
#include "platform/render/Display.h"
#include "platform/render/Render.h"
#include "platform/win/Headless.h"
#include "platform/win/Windows.h"

extern char** environ;

using namespace rendertest;

namespace {

constexpr int IDD_KONTRAHENT = 100, IDD_WPIS = 102, IDC_NAZWA = 1001, IDC_MIASTO = 1002, IDC_AKTYWNY = 1006;

std::wstring g_name, g_city;
bool g_done = false;
INT_PTR g_result = 0;

INT_PTR CALLBACK ReadBack(HWND dlg, UINT msg, WPARAM wParam, LPARAM)
{
    if (msg == WM_INITDIALOG)
        return TRUE;
    if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        wchar_t buf[128];
        GetDlgItemTextW(dlg, IDC_NAZWA, buf, 128);
        g_name = buf;
        GetDlgItemTextW(dlg, IDC_MIASTO, buf, 128);
        g_city = buf;
        g_result = LOWORD(wParam);
        g_done = true;
        return TRUE;
    }
    return FALSE;
}

// Runs the message loop of modeless DLG (through the dialog manager) until
// DONE holds or MS milliseconds passed.
bool Pump(HWND dlg, int ms, const std::function<bool()>& done)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        if (done())
            return true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            if (!dlg || !IsWindow(dlg) || !IsDialogMessageW(dlg, &m)) {
                TranslateMessage(&m);
                DispatchMessageW(&m);
            }
    }
    return done();
}

int Sh(const std::string& cmd) { return std::system(cmd.c_str()); }

// The X server's keyboard with the Polish letters on AltGr, as the Polish
// (programmer's) layout has them: the right Alt is AltGr (Mode_switch on
// Mod5), and each letter's key has its Polish letter on the second group.
// Done with the core keyboard requests, which every X server takes.
bool PolishAltGr()
{
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return false;
    const KeySym letters[][4] = {
        {XK_a, XK_A, XK_aogonek, XK_Aogonek}, {XK_c, XK_C, XK_cacute, XK_Cacute}, {XK_e, XK_E, XK_eogonek, XK_Eogonek},
        {XK_l, XK_L, XK_lstroke, XK_Lstroke}, {XK_n, XK_N, XK_nacute, XK_Nacute}, {XK_o, XK_O, XK_oacute, XK_Oacute},
        {XK_s, XK_S, XK_sacute, XK_Sacute}, {XK_z, XK_Z, XK_zabovedot, XK_Zabovedot}, {XK_x, XK_X, XK_zacute, XK_Zacute},
    };
    for (auto& l : letters) {
        KeySym syms[4] = {l[0], l[1], l[2], l[3]};
        XChangeKeyboardMapping(dpy, XKeysymToKeycode(dpy, l[0]), 4, syms, 1);
    }
    KeyCode altGr = XKeysymToKeycode(dpy, XK_Alt_R);
    if (!altGr)
        altGr = XKeysymToKeycode(dpy, XK_Mode_switch);
    KeySym ms[2] = {XK_Mode_switch, XK_Mode_switch};
    XChangeKeyboardMapping(dpy, altGr, 2, ms, 1);
    XModifierKeymap* mm = XGetModifierMapping(dpy);
    for (int i = 0; i < 8; ++i)
        mm = XDeleteModifiermapEntry(mm, altGr, i);
    mm = XInsertModifiermapEntry(mm, altGr, Mod5MapIndex);
    bool ok = XSetModifierMapping(dpy, mm) == MappingSuccess;
    XFreeModifiermap(mm);
    XSync(dpy, False);
    XCloseDisplay(dpy);
    return ok;
}

class XDisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* d = std::getenv("TQX_XVFB_DISPLAY");
        if (!d || !*d || Sh("command -v xdotool >/dev/null 2>&1") != 0)
            return;
        setenv("DISPLAY", d, 1);
        setenv("TQX_DISPLAY", "x11", 1);
        tqx::render::StopDisplay();
        std::string message;
        // Connected first: an X server resets its keyboard when its last client goes.
        ready = tqx::render::StartDisplay(&message) == tqx::render::DisplayKind::X11 && PolishAltGr();
    }
    static void TearDownTestSuite()
    {
        if (ready)
            tqx::render::StopDisplay();
        ready = false;
    }
    void SetUp() override
    {
        if (!ready)
            GTEST_SKIP() << "no X server for the tests (scripts/test starts Xvfb and sets TQX_XVFB_DISPLAY; xdotool needed)";
        g_done = false;
        g_name.clear();
        g_city.clear();
    }
    void TearDown() override
    {
        for (HWND h : tqx::win::ThreadTopLevelWindows())
            DestroyWindow(h);
        Pump(nullptr, 100, [] { return false; });
    }
    static bool ready;
};
bool XDisplayTest::ready = false;

// The X window titled TITLE on a connection of our own.
Window FindWindowNamed(Display* dpy, const std::string& title)
{
    Window root = DefaultRootWindow(dpy), parent, *kids = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (!XQueryTree(dpy, root, &root, &parent, &kids, &n))
        return 0;
    Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False), utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    for (unsigned i = 0; i < n && !found; ++i) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(dpy, kids[i], netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
            data) {
            if (std::string(reinterpret_cast<char*>(data), count) == title)
                found = kids[i];
            XFree(data);
        }
    }
    if (kids)
        XFree(kids);
    return found;
}

} // namespace

TEST_F(XDisplayTest, PolishLettersTypedWithAltGrTabAndEnterArriveInTheDialog)
{
    HWND dlg = CreateDialogParamW(SampleModule(), MAKEINTRESOURCEW(IDD_WPIS), nullptr, ReadBack, 0);
    ASSERT_TRUE(dlg);
    ShowWindow(dlg, SW_SHOW);
    Display* dpy = XOpenDisplay(nullptr);
    ASSERT_TRUE(dpy);
    ASSERT_TRUE(Pump(dlg, 5000, [&] { return FindWindowNamed(dpy, "Wpis") != 0; })) << "the dialog shows as an X window";
    Pump(dlg, 200, [] { return false; });
    // Every Polish letter through AltGr (Shift for the capitals), on the Polish layout.
    std::string keys;
    for (char c : std::string("acelnoszx"))
        keys += std::string(" Mode_switch+") + c;
    for (char c : std::string("acelnoszx"))
        keys += std::string(" shift+Mode_switch+") + c;
    ASSERT_EQ(Sh("xdotool key --delay 20" + keys), 0);
    ASSERT_EQ(Sh("xdotool key Tab"), 0);
    ASSERT_EQ(Sh("xdotool type --delay 20 'Krak' && xdotool key Mode_switch+o && xdotool type --delay 20 'w 3'"), 0);
    ASSERT_EQ(Sh("xdotool key Return"), 0);
    EXPECT_TRUE(Pump(dlg, 5000, [] { return g_done; })) << "Enter confirms the dialog";
    EXPECT_EQ(g_result, IDOK);
    EXPECT_EQ(g_name, L"ąćęłńóśżźĄĆĘŁŃÓŚŻŹ");
    EXPECT_EQ(g_city, L"Kraków 3");
    XCloseDisplay(dpy);
}

TEST_F(XDisplayTest, AClickOnACheckBoxChecksIt)
{
    HWND dlg = ShowSampleDialog(IDD_KONTRAHENT, ReadBack);
    ASSERT_TRUE(dlg);
    Display* dpy = XOpenDisplay(nullptr);
    ASSERT_TRUE(dpy);
    ASSERT_TRUE(Pump(dlg, 5000, [&] { return FindWindowNamed(dpy, "Kontrahent – edycja") != 0; }));
    Pump(dlg, 200, [] { return false; });
    HWND box = GetDlgItem(dlg, IDC_AKTYWNY);
    RECT r;
    GetWindowRect(box, &r);
    ASSERT_EQ(Sh("xdotool mousemove " + std::to_string(r.left + 6) + " " + std::to_string((r.top + r.bottom) / 2) + " click 1"), 0);
    EXPECT_TRUE(Pump(dlg, 3000, [&] { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    EXPECT_EQ(GetFocus(), box);
    XCloseDisplay(dpy);
}

TEST_F(XDisplayTest, AComboBoxDropsOnAClickAndTakesTheItemClicked)
{
    HWND dlg = ShowSampleDialog(IDD_KONTRAHENT, ReadBack);
    ASSERT_TRUE(dlg);
    HWND combo = GetDlgItem(dlg, 1004);
    for (const wchar_t* g : {L"Hurtownie", L"Detaliści", L"Dostawcy"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g));
    Display* dpy = XOpenDisplay(nullptr);
    ASSERT_TRUE(dpy);
    ASSERT_TRUE(Pump(dlg, 5000, [&] { return FindWindowNamed(dpy, "Kontrahent – edycja") != 0; }));
    Pump(dlg, 200, [] { return false; });
    RECT r;
    GetWindowRect(combo, &r);
    int fieldH = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) + 6;
    int itemH = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    ASSERT_EQ(Sh("xdotool mousemove " + std::to_string(r.right - 8) + " " + std::to_string(r.top + fieldH / 2) + " click 1"), 0);
    ASSERT_TRUE(Pump(dlg, 3000, [&] { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; })) << "the list drops";
    // The third item of the list, under the field.
    ASSERT_EQ(Sh("xdotool mousemove " + std::to_string(r.left + 20) + " " + std::to_string(r.top + fieldH + 2 * itemH + itemH / 2 + 1) +
                 " click 1"),
              0);
    EXPECT_TRUE(Pump(dlg, 3000, [&] { return SendMessageW(combo, CB_GETCURSEL, 0, 0) == 2; }));
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    XCloseDisplay(dpy);
}

TEST_F(XDisplayTest, TheXServerShowsWhatTheHeadlessRendererDraws)
{
    HWND dlg = ShowSampleDialog(IDD_KONTRAHENT, ReadBack);
    ASSERT_TRUE(dlg);
    SetDlgItemTextW(dlg, IDC_NAZWA, L"Przedsiębiorstwo Handlowe „Łąka”");
    Display* dpy = XOpenDisplay(nullptr);
    ASSERT_TRUE(dpy);
    Window xw = 0;
    ASSERT_TRUE(Pump(dlg, 5000, [&] { return (xw = FindWindowNamed(dpy, "Kontrahent – edycja")) != 0; }));
    RECT wr;
    GetWindowRect(dlg, &wr);
    int w = wr.right - wr.left, h = wr.bottom - wr.top;
    tqx::render::Image shown;
    int differing = -1;
    // The X picture follows a moment later: compare until they agree.
    Pump(dlg, 5000, [&] {
        XImage* img = XGetImage(dpy, xw, 0, 0, w, h, AllPlanes, ZPixmap);
        if (!img)
            return false;
        tqx::render::Image headless = tqx::render::RenderWindow(dlg);
        differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differing += (XGetPixel(img, x, y) & 0xFFFFFF) != headless.pixels[static_cast<size_t>(y) * w + x];
        XDestroyImage(img);
        return differing == 0;
    });
    EXPECT_EQ(differing, 0) << "pixels that differ between the X server and the headless rendering";
    XCloseDisplay(dpy);
}

// Without an X server: a clear message, and the program goes on headless.
TEST(DisplayChoiceTest, AMissingXServerLeavesTheProgramHeadlessWithAMessage)
{
    std::string oldDisplay = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    setenv("DISPLAY", ":97531", 1);
    setenv("TQX_DISPLAY", "x11", 1);
    tqx::render::StopDisplay();
    std::string message;
    EXPECT_EQ(tqx::render::StartDisplay(&message), tqx::render::DisplayKind::Headless);
    EXPECT_NE(message.find("cannot open the X display \":97531\""), std::string::npos) << message;
    HWND w = CreateWindowExW(0, L"Static", L"x", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(w);
    tqx::win::PumpMessages();
    DestroyWindow(w);
    tqx::render::StopDisplay();
    setenv("TQX_DISPLAY", "headless", 1);
    if (oldDisplay.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", oldDisplay.c_str(), 1);
}

// The child of the test below: a private X server, a window on it, the
// server killed, and the message loop run until it ends.
[[noreturn]] void RunUntilTheServerGoes()
{
    int fds[2];
    if (pipe(fds) != 0)
        _exit(3);
    std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x480x24", nullptr};
    pid_t xvfb;
    if (posix_spawnp(&xvfb, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        _exit(3);
    close(fds[1]);
    char num[16] = {};
    if (read(fds[0], num, sizeof num - 1) <= 0)
        _exit(3);
    setenv("DISPLAY", (":" + std::string(num, strcspn(num, "\n"))).c_str(), 1);
    setenv("TQX_DISPLAY", "x11", 1);
    alarm(20); // a hang fails the test rather than the suite
    tqx::render::StopDisplay();
    if (tqx::render::StartDisplay() != tqx::render::DisplayKind::X11)
        _exit(4);
    HWND w = CreateWindowExW(0, L"Static", L"Okno", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                             nullptr, nullptr, nullptr);
    SetTimer(w, 1, 100, nullptr); // something to wake the loop while the server is still there
    MSG m;
    auto start = std::chrono::steady_clock::now();
    bool killed = false;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        if (!killed && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(500)) {
            kill(xvfb, SIGKILL);
            waitpid(xvfb, nullptr, 0);
            killed = true;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    std::fflush(stderr);
    _exit(killed ? 0 : 5);
}

// An X server that goes away while the program runs: it says so and its
// message loop ends (WM_QUIT), without hanging or crashing.
TEST(DisplayChoiceTest, AnXServerGoingAwayEndsTheLoopCleanly)
{
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb missing";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunUntilTheServerGoes(), ::testing::ExitedWithCode(0), "the X display went away");
}
