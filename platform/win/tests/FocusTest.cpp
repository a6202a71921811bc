// Focus, activation and capture with their messages; clicks and mouse
// activation; accelerators.
#include <gtest/gtest.h>

#include "MessageRecorder.h"
#include "platform/win/Headless.h"

using namespace wintest;

namespace {

class FocusTest : public RecorderTest {
protected:
    void TearDown() override
    {
        RecorderTest::TearDown();
        tqx::win::ResetInputState();
    }
    std::vector<std::pair<HWND, UINT>> Focusing() const
    {
        std::vector<std::pair<HWND, UINT>> out;
        for (auto& p : rec.Pairs())
            if (p.second == WM_SETFOCUS || p.second == WM_KILLFOCUS || p.second == WM_ACTIVATE ||
                p.second == WM_NCACTIVATE)
                out.push_back(p);
        return out;
    }
};

TEST_F(FocusTest, KillFocusGoesBeforeSetFocusWithEachOthersHandles)
{
    HWND top = TopLevel(L"t", WS_POPUP | WS_VISIBLE);
    HWND a = Child(top, 1), b = Child(top, 2);
    SetFocus(a);
    rec.log.clear();
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(Focusing(), (std::vector<std::pair<HWND, UINT>>{{a, WM_KILLFOCUS}, {b, WM_SETFOCUS}}));
    EXPECT_EQ(reinterpret_cast<HWND>(rec.Last(WM_KILLFOCUS)->wParam), b);
    EXPECT_EQ(reinterpret_cast<HWND>(rec.Last(WM_SETFOCUS)->wParam), a);
    rec.log.clear();
    EXPECT_EQ(SetFocus(b), b); // no change, no messages
    EXPECT_TRUE(Focusing().empty());
}

TEST_F(FocusTest, FocusInAnotherWindowActivatesItsTopLevelWindowFirst)
{
    HWND one = TopLevel(L"1", WS_POPUP | WS_VISIBLE);
    HWND two = TopLevel(L"2", WS_POPUP | WS_VISIBLE, nullptr);
    HWND c = Child(one, 1);
    ASSERT_EQ(GetActiveWindow(), two);
    rec.log.clear();
    SetFocus(c);
    std::vector<std::pair<HWND, UINT>> expected = {
        {two, WM_NCACTIVATE}, {two, WM_ACTIVATE}, {two, WM_KILLFOCUS}, {one, WM_NCACTIVATE},
        {one, WM_ACTIVATE},   {one, WM_SETFOCUS}, {one, WM_KILLFOCUS}, {c, WM_SETFOCUS}};
    EXPECT_EQ(Focusing(), expected);
    EXPECT_EQ(GetActiveWindow(), one);
    EXPECT_EQ(GetFocus(), c);
}

TEST_F(FocusTest, DestroyingOrDisablingTheFocusMovesIt)
{
    HWND top = TopLevel(L"t", WS_POPUP | WS_VISIBLE);
    HWND panel = Child(top, 1);
    HWND field = Child(panel, 2);
    SetFocus(field);
    DestroyWindow(field);
    EXPECT_EQ(GetFocus(), panel); // a destroyed child hands the focus to its parent
    EnableWindow(panel, FALSE);
    EXPECT_EQ(GetFocus(), nullptr); // a disabled window loses it
    HWND owned = TopLevel(L"owned", WS_POPUP | WS_VISIBLE, top);
    EXPECT_EQ(GetActiveWindow(), owned);
    DestroyWindow(owned);
    EXPECT_EQ(GetActiveWindow(), top); // activation returns to the owner
}

TEST_F(FocusTest, CbtHookCanRefuseFocus)
{
    HWND top = TopLevel(L"t", WS_POPUP | WS_VISIBLE);
    HWND a = Child(top, 1);
    HHOOK hook = SetWindowsHookExW(WH_CBT, [](int code, WPARAM, LPARAM) -> LRESULT { return code == HCBT_SETFOCUS; },
                                   nullptr, GetCurrentThreadId());
    HWND before = GetFocus();
    EXPECT_EQ(SetFocus(a), nullptr);
    EXPECT_EQ(GetFocus(), before);
    UnhookWindowsHookEx(hook);
}

TEST_F(FocusTest, CaptureChangesAreAnnounced)
{
    HWND top = TopLevel(L"t", WS_POPUP | WS_VISIBLE);
    HWND a = Child(top, 1), b = Child(top, 2);
    EXPECT_EQ(SetCapture(a), nullptr);
    EXPECT_EQ(GetCapture(), a);
    rec.log.clear();
    EXPECT_EQ(SetCapture(b), a);
    ASSERT_TRUE(rec.Last(WM_CAPTURECHANGED));
    EXPECT_EQ(rec.Last(WM_CAPTURECHANGED)->hwnd, a);
    EXPECT_EQ(reinterpret_cast<HWND>(rec.Last(WM_CAPTURECHANGED)->lParam), b);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(FocusTest, ClickActivatesAndDeliversButtonMessages)
{
    HWND one = TopLevel(L"1", WS_POPUP | WS_VISIBLE);
    HWND c = Child(one, 1);
    HWND two = TopLevel(L"2", WS_POPUP | WS_VISIBLE);
    ASSERT_EQ(GetActiveWindow(), two);
    rec.log.clear();
    tqx::win::SimulateClick(c, 4, 6);
    tqx::win::PumpMessages();
    std::vector<UINT> mouse;
    for (auto& r : rec.log)
        if (r.hwnd == c && (r.msg == WM_MOUSEMOVE || r.msg == WM_LBUTTONDOWN || r.msg == WM_LBUTTONUP ||
                            r.msg == WM_MOUSEACTIVATE))
            mouse.push_back(r.msg);
    EXPECT_EQ(mouse, (std::vector<UINT>{WM_MOUSEMOVE, WM_MOUSEACTIVATE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(rec.Last(WM_LBUTTONDOWN)->lParam, MAKELPARAM(4, 6));
    EXPECT_EQ(rec.Last(WM_LBUTTONDOWN)->wParam, WPARAM(MK_LBUTTON));
    EXPECT_EQ(GetActiveWindow(), one);
    // A right click ends in WM_CONTEXTMENU, passed up to the parent.
    rec.log.clear();
    tqx::win::SimulateClick(c, 1, 1, VK_RBUTTON);
    tqx::win::PumpMessages();
    std::vector<HWND> menus;
    for (auto& r : rec.log)
        if (r.msg == WM_CONTEXTMENU)
            menus.push_back(r.hwnd);
    EXPECT_EQ(menus, (std::vector<HWND>{c, one}));
}

TEST_F(FocusTest, AcceleratorsMatchKeysWithTheirExactModifiers)
{
    HWND top = TopLevel(L"t", WS_POPUP | WS_VISIBLE);
    ACCEL table[] = {{FVIRTKEY | FCONTROL, 'S', 100}, {FVIRTKEY, VK_F5, 101}, {FVIRTKEY | FSHIFT, VK_F5, 102}, {0, L'?', 103}};
    HACCEL accel = CreateAcceleratorTableW(table, 4);
    ASSERT_TRUE(accel);
    auto run = [&](UINT vk, UINT mods) {
        rec.log.clear();
        tqx::win::SimulateKey(top, vk, mods);
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            if (!TranslateAcceleratorW(top, accel, &m)) {
                TranslateMessage(&m);
                DispatchMessageW(&m);
            }
        const Received* cmd = rec.Last(WM_COMMAND);
        return cmd ? static_cast<int>(LOWORD(cmd->wParam)) : 0;
    };
    EXPECT_EQ(run('S', TQX_MOD_CONTROL), 100);
    EXPECT_EQ(HIWORD(rec.Last(WM_COMMAND)->wParam), 1); // from an accelerator
    EXPECT_EQ(run('S', 0), 0);
    EXPECT_EQ(run('S', TQX_MOD_CONTROL | TQX_MOD_SHIFT), 0);
    EXPECT_EQ(run(VK_F5, 0), 101);
    EXPECT_EQ(run(VK_F5, TQX_MOD_SHIFT), 102);
    EXPECT_EQ(run(VK_OEM_2, TQX_MOD_SHIFT), 103); // '?' as a character
    EXPECT_TRUE(DestroyAcceleratorTable(accel));
    MSG m{top, WM_KEYDOWN, VK_F5, 0, 0, {}};
    EXPECT_EQ(TranslateAcceleratorW(top, accel, &m), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ACCEL_HANDLE));
}

} // namespace

namespace {

TEST_F(FocusTest, MouseLeaveIsPostedOnceToTheTrackingWindowAndWheelGoesToTheFocus)
{
    HWND top = TopLevel(L"t", WS_POPUP | WS_VISIBLE);
    HWND a = Child(top, 1), b = Child(top, 2, WS_CHILD | WS_VISIBLE, RECT{5, 50, 105, 80});
    tqx::win::SimulateMouseMove(a, 3, 3);
    TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, a, HOVER_DEFAULT};
    ASSERT_TRUE(TrackMouseEvent(&t));
    tqx::win::PumpMessages();
    rec.log.clear();
    tqx::win::SimulateMouseMove(b, 3, 3);
    tqx::win::SimulateMouseMove(b, 4, 4);
    tqx::win::PumpMessages();
    int leaves = 0;
    for (auto& r : rec.log)
        leaves += r.msg == WM_MOUSELEAVE;
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(rec.Last(WM_MOUSELEAVE)->hwnd, a);

    SetFocus(b);
    tqx::win::SimulateWheel(nullptr, -WHEEL_DELTA);
    tqx::win::PumpMessages();
    ASSERT_TRUE(rec.Last(WM_MOUSEWHEEL));
    EXPECT_EQ(rec.Last(WM_MOUSEWHEEL)->hwnd, top); // passed up by DefWindowProc after b
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(rec.Last(WM_MOUSEWHEEL)->wParam), -WHEEL_DELTA);
}

} // namespace
