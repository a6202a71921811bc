// What a display feeds in: keys whose characters an input method made (AltGr
// letters arrive once, as WM_CHAR, and dead keys make none), single mouse
// buttons with double clicks, the desktop's clipboard text, the display's
// hook before a thread sleeps, and message boxes shown for a person.
#include <gtest/gtest.h>

#include "platform/win/Headless.h"
#include "platform/win/WinControls.h"
#include "platform/win/Windows.h"

namespace {

std::vector<std::pair<UINT, WPARAM>> g_seen;

LRESULT CALLBACK Recorder(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if ((msg >= WM_KEYFIRST && msg <= WM_KEYLAST) || (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST))
        g_seen.emplace_back(msg, wParam);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

class DisplayInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = Recorder;
        wc.style = CS_DBLCLKS;
        wc.lpszClassName = L"tqxDisplayInputTest";
        RegisterClassExW(&wc);
        top = CreateWindowExW(0, L"tqxDisplayInputTest", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                              nullptr, nullptr, nullptr);
        SetFocus(top);
        tqx::win::PumpMessages();
        g_seen.clear();
        tqx::win::ResetInputState();
    }
    void TearDown() override
    {
        DestroyWindow(top);
        tqx::win::SetDisplayHooks({});
        tqx::win::SetInteractiveMessageBoxes(false);
    }
    HWND top = nullptr;
};

} // namespace

TEST_F(DisplayInputTest, KeysWithTheirCharactersArriveOnceWhateverTranslateMessageDoes)
{
    HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 20, top, nullptr, nullptr, nullptr);
    SetFocus(edit);
    // AltGr+A as a display sends it: Ctrl and Alt down, the key with its character.
    std::wstring ogonek = L"ą", none, capital = L"Ł";
    tqx::win::SimulateKeyEvent(nullptr, VK_CONTROL, false);
    tqx::win::SimulateKeyEvent(nullptr, VK_MENU, false);
    tqx::win::SimulateKeyEvent(nullptr, 'A', false, &ogonek);
    tqx::win::SimulateKeyEvent(nullptr, 'A', true);
    tqx::win::SimulateKeyEvent(nullptr, VK_MENU, true);
    tqx::win::SimulateKeyEvent(nullptr, VK_CONTROL, true);
    // A dead key makes no character; the next key brings the composed one.
    tqx::win::SimulateKeyEvent(nullptr, VK_OEM_7, false, &none);
    tqx::win::SimulateKeyEvent(nullptr, VK_OEM_7, true);
    tqx::win::SimulateKeyEvent(nullptr, 'L', false, &capital);
    tqx::win::SimulateKeyEvent(nullptr, 'L', true);
    tqx::win::PumpMessages(); // translates every key, as a program's loop does
    wchar_t text[16];
    GetWindowTextW(edit, text, 16);
    EXPECT_STREQ(text, L"ąŁ");
    // Keys without characters are translated as usual.
    SetFocus(top);
    g_seen.clear();
    tqx::win::SimulateKeyEvent(nullptr, 'B', false);
    tqx::win::SimulateKeyEvent(nullptr, 'B', true);
    tqx::win::PumpMessages();
    std::vector<std::pair<UINT, WPARAM>> expected{{WM_KEYDOWN, 'B'}, {WM_CHAR, L'b'}, {WM_KEYUP, 'B'}};
    EXPECT_EQ(g_seen, expected);
}

TEST_F(DisplayInputTest, MouseButtonsGoSeparatelyAndDoubleClicksWhereTheClassAsks)
{
    tqx::win::SimulateMouseButton(top, 10, 10, VK_LBUTTON, false);
    EXPECT_TRUE(GetAsyncKeyState(VK_LBUTTON) & 0x8000) << "held until it comes up";
    tqx::win::SimulateMouseButton(top, 10, 10, VK_LBUTTON, true);
    tqx::win::SimulateMouseButton(top, 10, 10, VK_LBUTTON, false, true);
    tqx::win::SimulateMouseButton(top, 10, 10, VK_LBUTTON, true);
    tqx::win::SimulateMouseButton(top, 12, 10, VK_RBUTTON, false);
    tqx::win::SimulateMouseButton(top, 12, 10, VK_RBUTTON, true);
    tqx::win::PumpMessages();
    std::vector<UINT> msgs;
    for (auto& [m, w] : g_seen)
        if (m != WM_MOUSEMOVE)
            msgs.push_back(m);
    std::vector<UINT> expected{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP};
    EXPECT_EQ(msgs, expected);
}

TEST_F(DisplayInputTest, TheDisplayRunsBeforeAThreadSleepsAndBringsTheDesktopClipboardIn)
{
    int calls = 0;
    tqx::win::DisplayHooks hooks;
    hooks.beforeWait = [&] {
        ++calls;
        return false;
    };
    hooks.importClipboard = [] { tqx::win::ImportClipboardText(L"z pulpitu: żółw"); };
    tqx::win::SetDisplayHooks(hooks);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 30, QS_ALLINPUT);
    EXPECT_GT(calls, 0);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE h = GetClipboardData(CF_UNICODETEXT);
    ASSERT_TRUE(h);
    EXPECT_STREQ(static_cast<const wchar_t*>(GlobalLock(h)), L"z pulpitu: żółw");
    GlobalUnlock(h);
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    DWORD seq = GetClipboardSequenceNumber();
    CloseClipboard();
    ASSERT_TRUE(OpenClipboard(nullptr)); // the same text again changes nothing
    CloseClipboard();
    EXPECT_EQ(GetClipboardSequenceNumber(), seq);
}

TEST_F(DisplayInputTest, AShownMessageBoxHasItsButtonsAndTakesOnlyTheirAnswers)
{
    tqx::win::SetInteractiveMessageBoxes(true);
    std::vector<std::wstring> buttons;
    HWND text = nullptr;
    tqx::win::PushModalPilot([&](HWND box) {
        for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            wchar_t t[64];
            GetWindowTextW(c, t, 64);
            wchar_t cls[32];
            GetClassNameW(c, cls, 32);
            if (std::wstring(cls) == L"Button")
                buttons.push_back(t);
            else if (std::wstring(t).find(L"Zapisać") != std::wstring::npos)
                text = c;
        }
        EXPECT_TRUE(IsWindowVisible(box));
        EXPECT_EQ(GetFocus(), GetDlgItem(box, IDYES)) << "the default button has the focus";
        SendMessageW(box, WM_COMMAND, IDCANCEL, 0); // Esc: no Cancel button, no answer
        RECT r;
        HWND no = GetDlgItem(box, IDNO);
        GetClientRect(no, &r);
        tqx::win::SimulateClick(no, r.right / 2, r.bottom / 2);
    });
    int answer = MessageBoxW(top, L"Zapisać zmiany?", L"Pytanie", MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(buttons, (std::vector<std::wstring>{L"&Tak", L"&Nie"}));
    EXPECT_TRUE(text);
}
