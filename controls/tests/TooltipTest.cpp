// Tooltips: the thread's standard tooltip (its settings, tools with their
// texts, tools only inside the program's frame) and the library's table
// tooltip, which appears after the mouse has rested half a second on one item
// of its owner, goes at once when the item changes, keeps away from the
// screen's edges and measures and draws its two columns.
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/base/CRtInstance.h"
#include "controls/widgets/CTavTooltip.h"
#include "controls/widgets/CTavTooltipCtrl.h"
#include "platform/base/Clock.h"
#include "platform/win/CommCtrl.h"
#include "platform/win/DisplayList.h"
#include "platform/win/Headless.h"
#include "support/ControlHost.h"
#include "support/FakeFrame.h"
#include "support/FakeProgram.h"

namespace {

using tqx::win::AdvanceTime;

TEST(TavTooltipTest, TheThreadsTooltipKeepsItsToolsAndTheirTexts)
{
    varnextest::ControlHost host;
    HWND button = host.Add(L"Button", 10, BS_PUSHBUTTON, 10, 10, 60, 20);
    CTavTooltip::CreateToolTip(host.Wnd());
    HWND tip = CTavTooltip::GetToolTip();
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ(300, SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0));
    EXPECT_EQ(10000, SendMessageW(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0));
    EXPECT_NE(0, GetWindowLongW(tip, GWL_EXSTYLE) & WS_EX_TOPMOST);

    // Without a program every window may have tools.
    EXPECT_TRUE(CTavTooltip::AddTool(button, "Zapisz dokument", 0));
    EXPECT_EQ(L"Zapisz dokument", tqx::GetToolTipText(tip, button, reinterpret_cast<UINT_PTR>(button)));
    const RECT hot = {0, 0, 20, 20};
    EXPECT_TRUE(CTavTooltip::AddTool(host.Wnd(), hot, 7, "Obszar", 0));
    EXPECT_EQ(2, SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
    CTavTooltip::UpdateTipText(host.Wnd(), 7, "Nowy opis");
    EXPECT_EQ(L"Nowy opis", tqx::GetToolTipText(tip, host.Wnd(), 7));
    CTavTooltip::DelTool(host.Wnd(), 7);
    EXPECT_EQ(1, SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));

    // With a program, only windows inside its frame.
    varnextest::FakeProgram* program = nullptr;
    IFlgInstancePtr instance = varnextest::FakeProgram::Create(&program);
    varnextest::ControlHost frame;
    HWND inside = frame.Add(L"Button", 11);
    program->frame.Attach(new varnextest::FakeFrame(frame.Wnd()));
    program->frameResult = S_OK;
    CRtInstance::SetInstance(instance);
    EXPECT_FALSE(CTavTooltip::AddTool(host.Add(L"Button", 12), "Poza ramą", 0));
    EXPECT_TRUE(CTavTooltip::AddTool(inside, "W ramie", 0));
    EXPECT_EQ(2, SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
    CRtInstance::SetInstance(nullptr);
    DestroyWindow(tip);
}

// An owner whose hot item the test sets.
class Owner : public CTavTooltipCtrlOwner {
public:
    LONG hot = 0;
    BOOL allowed = TRUE;
    int fills = 0;
    LONG GetHotItem() override { return hot; }
    void FillTooltip(CTavTooltipCtrl* pTooltip) override
    {
        ++fills;
        pTooltip->AddLine("Kontrahent:", "Kowalski i S-ka");
        pTooltip->AddLine("Saldo:", "120,00");
        pTooltip->AddSeparator();
        pTooltip->AddLine("", "bez nagłówka");
    }
    BOOL IsTooltipAllowed() override { return allowed; }
};

class TooltipCtrlTest : public testing::Test {
protected:
    tqx::FixedClockScope clock{2024, 5, 6, 12};
    Owner owner;
    CTavTooltipCtrl tip{&owner};

    void SetUp() override
    {
        SetCursorPos(200, 200);
        CTavTooltipCtrl::SetInMenuLoop(FALSE);
        tip.OnTimer(); // the first tick starts the clock of the control
        AdvanceTime(200);
    }
    void TearDown() override
    {
        if (tip.GetSafeHwnd())
            tip.DestroyWindow();
    }
    bool Shown() { return tip.GetSafeHwnd() && tip.IsWindowVisible(); }
    // Ticks of the owner's timer over ms milliseconds.
    void Rest(DWORD ms)
    {
        for (DWORD t = 0; t < ms; t += 100) {
            AdvanceTime(100);
            tip.OnTimer();
        }
    }
};

TEST_F(TooltipCtrlTest, ItAppearsAfterHalfASecondOnOneItemAndGoesWhenTheItemChanges)
{
    owner.hot = 5;
    Rest(500);
    EXPECT_FALSE(Shown());
    Rest(200);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(1, owner.fills);
    EXPECT_EQ(4, tip.GetLineCount());

    owner.hot = 6;
    tip.OnTimer();
    EXPECT_FALSE(Shown());
    Rest(300);
    EXPECT_FALSE(Shown());
    Rest(400);
    EXPECT_TRUE(Shown());

    // While a menu is open nothing changes.
    CTavTooltipCtrl::SetInMenuLoop(TRUE);
    owner.hot = 0;
    tip.OnTimer();
    EXPECT_TRUE(Shown());
    CTavTooltipCtrl::SetInMenuLoop(FALSE);
    tip.OnTimer();
    EXPECT_FALSE(Shown());

    owner.hot = 7;
    owner.allowed = FALSE;
    Rest(1000);
    EXPECT_FALSE(Shown());
}

TEST_F(TooltipCtrlTest, ItMeasuresItsTableAndKeepsOffTheScreenEdges)
{
    tip.AddLine("Nazwa:", "Wartość");
    tip.AddSeparator();
    EXPECT_EQ(tip.GetHeaderWidth() + tip.GetDataWidth() + 30, tip.GetPrefWidth());
    EXPECT_EQ(15 + tip.GetLineHeight() + 8, tip.GetPrefHeight());

    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    SetCursorPos(cx - 5, cy - 5);
    tip.Show();
    RECT r{};
    tip.GetWindowRect(&r);
    EXPECT_LT(r.right, cx - 5);
    EXPECT_LT(r.bottom, cy - 5);
    EXPECT_EQ(tip.GetPrefWidth(), r.right - r.left);
}

TEST_F(TooltipCtrlTest, TheFirstDataTextIsBoldAndAnEmptyHeaderStartsAtTheMargin)
{
    owner.hot = 3;
    Rest(700);
    ASSERT_TRUE(Shown());
    tqx::win::ClearWindowDisplayList(tip.GetSafeHwnd());
    tip.RedrawWindow();
    const auto list = tqx::win::GetWindowDisplayList(tip.GetSafeHwnd());
    bool firstBold = false, laterNormal = false;
    int marginX = -1, headerX = -1;
    for (const auto& c : list) {
        if (c.text == L"Kowalski i S-ka")
            firstBold = c.state.fontInfo.lfWeight >= FW_BOLD;
        if (c.text == L"120,00")
            laterNormal = c.state.fontInfo.lfWeight < FW_BOLD;
        if (c.text == L"bez nagłówka")
            marginX = c.rect.left;
        if (c.text == L"Kontrahent:")
            headerX = c.rect.left;
    }
    EXPECT_TRUE(firstBold) << tqx::win::DumpDisplayList(list);
    EXPECT_TRUE(laterNormal);
    EXPECT_EQ(headerX, marginX);
    EXPECT_FALSE(tqx::win::FindCalls(list, "GradientFill").empty());
}

} // namespace
