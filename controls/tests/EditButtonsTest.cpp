// The edit with buttons inside its border: the strips the buttons take from
// the text area, the shortcuts (F2 for the list, Alt+Down as a system key
// for the drop-down), presses that end inside or outside a button, hidden
// buttons, read-only edits and the painting of the strip.
#include <gtest/gtest.h>

#include "controls/widgets/CTavBtnEdit.h"
#include "platform/base/Sync.h"
#include "platform/win/DisplayList.h"
#include "platform/win/Headless.h"
#include "support/ControlHost.h"

namespace {

constexpr int kEditId = 1001;
// Any GUID but GUID_NULL makes its button.
const GUID kSome = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};

class EditButtonsTest : public testing::Test {
protected:
    varnextest::ControlHost host;
    HWND edit = nullptr;
    CTavBtnEdit buttons;

    void SetUp() override
    {
        edit = host.Add(L"Edit", kEditId, WS_BORDER | WS_TABSTOP, 10, 10, 200, 22);
        buttons.SetAutoDelete(FALSE); // a member, not made with new
    }
    void TearDown() override
    {
        buttons.UnInstall();
        tqx::win::ResetInputState();
    }
    void Install(GUID add, GUID list, GUID more = GUID_NULL, GUID combo = GUID_NULL)
    {
        ASSERT_TRUE(buttons.Install(edit, add, list, more, combo, GUID_NULL, GUID_NULL, GUID_NULL));
    }
    int ClientWidth() const
    {
        RECT r{};
        GetClientRect(edit, &r);
        return r.right;
    }
    // The button notifications the parent got (the edit's own, 256 and up, left out).
    std::vector<WPARAM> Commands() const
    {
        std::vector<WPARAM> buttonsOnly;
        for (WPARAM wp : varnextest::ControlHost::Commands())
            if (HIWORD(wp) < 0x100)
                buttonsOnly.push_back(wp);
        return buttonsOnly;
    }
    void ClearCommands() { varnextest::ControlHost::Commands().clear(); }
    // Presses the button strip at its centre and releases at (x, y) of the
    // edit's window (the centre again when x is negative).
    void Press(const CTavEditBtnVur& btn, int x = -1, int y = -1)
    {
        RECT w{};
        GetWindowRect(edit, &w);
        const RECT& b = btn.GetBtnRect();
        const POINT down = {w.left + (b.left + b.right) / 2, w.top + (b.top + b.bottom) / 2};
        const POINT up = x < 0 ? down : POINT{w.left + x, w.top + y};
        s_moveTo = up;
        PostMessageW(edit, WM_NCMOUSEMOVE, HTBORDER, MAKELPARAM(up.x, up.y));
        PostMessageW(edit, WM_NCLBUTTONUP, HTBORDER, MAKELPARAM(up.x, up.y));
        SetCursorPos(down.x, down.y);
        HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, &FollowMouse, nullptr, GetCurrentThreadId());
        SendMessageW(edit, WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(down.x, down.y));
        UnhookWindowsHookEx(hook);
    }

private:
    // The pointer moves where the posted mouse messages say.
    static LRESULT CALLBACK FollowMouse(int code, WPARAM wParam, LPARAM lParam)
    {
        auto* msg = reinterpret_cast<MSG*>(lParam);
        if (code >= 0 && msg && (msg->message == WM_NCMOUSEMOVE || msg->message == WM_NCLBUTTONUP))
            SetCursorPos(s_moveTo.x, s_moveTo.y);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline POINT s_moveTo{};
};

TEST_F(EditButtonsTest, WithoutGuidsThereAreNoButtonsButCommandsStillRoute)
{
    const int full = ClientWidth();
    Install(GUID_NULL, GUID_NULL);
    EXPECT_EQ(full, ClientWidth());
    EXPECT_FALSE(buttons.BtnList().IsHooked());
    SendMessageW(edit, WM_COMMAND, MAKEWPARAM(0, CTavBtnEdit::kCodeShow), reinterpret_cast<LPARAM>(edit));
    ASSERT_EQ(1u, Commands().size());
    EXPECT_EQ(MAKEWPARAM(kEditId, CTavBtnEdit::kCodeShow), Commands()[0]);
}

TEST_F(EditButtonsTest, ListTakesTheRightmostStripAndAddTheOneBeforeIt)
{
    const int full = ClientWidth();
    Install(kSome, kSome);
    EXPECT_EQ(full - 36, ClientWidth());
    const RECT& list = buttons.BtnList().GetBtnRect();
    const RECT& add = buttons.BtnAdd().GetBtnRect();
    EXPECT_EQ(18, list.right - list.left);
    EXPECT_EQ(18, add.right - add.left);
    EXPECT_EQ(list.left, add.right);

    // A hidden button gives its strip back; its shortcut still works.
    buttons.BtnAdd().SetVisible(FALSE);
    EXPECT_EQ(full - 18, ClientWidth());
    tqx::win::SimulateKey(edit, VK_INSERT);
    tqx::win::PumpMessages();
    ASSERT_EQ(1u, Commands().size());
    EXPECT_EQ(MAKEWPARAM(kEditId, CTavBtnEdit::kCodeAdd), Commands()[0]);
}

TEST_F(EditButtonsTest, KeysFireTheirButtons)
{
    Install(kSome, kSome, GUID_NULL, kSome);
    SetFocus(edit);
    struct Case {
        const char* name;
        UINT vk;
        UINT modifiers;
        int code; // -1: nothing
    } cases[] = {
        {"F2", VK_F2, 0, CTavBtnEdit::kCodeList},
        {"Alt+Down", VK_DOWN, TQX_MOD_ALT, CTavBtnEdit::kCodeCombo},
        {"Down", VK_DOWN, 0, -1},
        {"Ctrl+Alt+Down", VK_DOWN, TQX_MOD_ALT | TQX_MOD_CONTROL, -1},
        {"Insert", VK_INSERT, 0, CTavBtnEdit::kCodeAdd},
    };
    for (const Case& c : cases) {
        ClearCommands();
        tqx::win::SimulateKey(edit, c.vk, c.modifiers);
        tqx::win::PumpMessages();
        if (c.code < 0) {
            EXPECT_TRUE(Commands().empty()) << c.name;
        } else {
            ASSERT_EQ(1u, Commands().size()) << c.name;
            EXPECT_EQ(MAKEWPARAM(kEditId, c.code), Commands()[0]) << c.name;
        }
    }
}

TEST_F(EditButtonsTest, APressCountsOnlyWhenReleasedOnTheButton)
{
    Install(GUID_NULL, kSome);
    Press(buttons.BtnList());
    ASSERT_EQ(1u, Commands().size());
    EXPECT_EQ(MAKEWPARAM(kEditId, CTavBtnEdit::kCodeList), Commands()[0]);
    EXPECT_EQ(edit, GetFocus());

    ClearCommands();
    Press(buttons.BtnList(), 5, 5); // released over the text
    EXPECT_TRUE(Commands().empty());
}

TEST_F(EditButtonsTest, AReadOnlyEditPaintsGreyAndIgnoresItsButtons)
{
    Install(GUID_NULL, kSome);
    SendMessageW(edit, EM_SETREADONLY, TRUE, 0);
    EXPECT_FALSE(buttons.BtnList().IsActive());
    Press(buttons.BtnList());
    tqx::win::SimulateKey(edit, VK_F2);
    tqx::win::PumpMessages();
    EXPECT_TRUE(Commands().empty());

    tqx::win::ClearWindowDisplayList(edit);
    SendMessageW(edit, WM_NCPAINT, 1, 0);
    const auto list = tqx::win::GetWindowDisplayList(edit);
    EXPECT_FALSE(tqx::win::FindCalls(list, "DrawState").empty()) << tqx::win::DumpDisplayList(list);

    // Active when read-only, the button catches the press, yet the plain
    // edit with buttons still hands nothing on while it is read-only.
    buttons.BtnList().SetActiveWhenReadOnly(TRUE);
    EXPECT_TRUE(buttons.BtnList().IsActive());
    Press(buttons.BtnList());
    EXPECT_TRUE(Commands().empty());
}

TEST_F(EditButtonsTest, TheStripIsPaintedWithTheButtonsBitmap)
{
    Install(GUID_NULL, kSome);
    tqx::win::ClearWindowDisplayList(edit);
    SendMessageW(edit, WM_NCPAINT, 1, 0);
    const auto list = tqx::win::GetWindowDisplayList(edit);
    const auto fills = tqx::win::FindCalls(list, "FillRect");
    ASSERT_FALSE(fills.empty());
    bool strip = false;
    for (const auto& f : fills)
        strip = strip || (f.rect.right - f.rect.left == 18);
    EXPECT_TRUE(strip) << tqx::win::DumpDisplayList(list);
    EXPECT_FALSE(tqx::win::FindCalls(list, "BitBlt").empty());
}

} // namespace
