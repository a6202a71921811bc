// The information balloon and what stands on it: where its tail points and how
// its body keeps on the monitor, how it is drawn, the ways it closes (time-out,
// keys but Ctrl alone, mouse movement beyond the tolerance, clicks) and its
// details; the tip message box with its icons; and the information mark of a
// control with its indicator square.
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/dialogs/CHookSupp.h"
#include "controls/tools/TipMsgBox.h"
#include "controls/widgets/CBalloonHelp.h"
#include "controls/widgets/CInfoBtnImpl.h"
#include "platform/afx/AfxWin.h"
#include "platform/base/Clock.h"
#include "platform/win/DisplayList.h"
#include "platform/win/Headless.h"
#include "support/ControlHost.h"

namespace {

using tqx::win::AdvanceTime;
using tqx::win::PumpMessages;

std::vector<HWND> Balloons()
{
    std::vector<HWND> found;
    for (HWND h : tqx::win::ThreadTopLevelWindows()) {
        wchar_t cls[64] = {};
        GetClassNameW(h, cls, 64);
        if (std::wstring(cls) == L"BalloonHelpClass" && IsWindow(h))
            found.push_back(h);
    }
    return found;
}

CBalloonHelp* Balloon(HWND h) { return dynamic_cast<CBalloonHelp*>(CWnd::FromHandlePermanent(h)); }

RECT Monitor()
{
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

class BalloonTest : public testing::Test {
protected:
    tqx::FixedClockScope clock{2024, 5, 6, 12};
    varnextest::ControlHost host;

    void TearDown() override
    {
        for (HWND h : Balloons())
            DestroyWindow(h);
        PumpMessages();
        tqx::win::ResetInputState();
    }
    HWND Launch(const char* title, const char* text, POINT anchor, unsigned options, unsigned timeout = 0,
                const char* details = "", UINT icon = 0)
    {
        return CBalloonHelp::LaunchBalloon(title, text, anchor, nullptr, icon,
                                           options | CBalloonHelp::unDELETE_THIS_ON_CLOSE, host.Wnd(), CStringA(),
                                           timeout, 0, BQ_TOPRIGHT, details);
    }
};

TEST_F(BalloonTest, TheTailTouchesTheAnchorAndTheBodyStaysOnTheMonitor)
{
    const RECT mon = Monitor();
    const POINT anchor = {mon.right - 3, mon.bottom * 3 / 4};
    HWND h = Launch("Uwaga", "Treść dymku, która jest trochę dłuższa.", anchor, 0);
    ASSERT_NE(nullptr, h);
    CBalloonHelp* b = Balloon(h);
    ASSERT_NE(nullptr, b);
    RECT w{};
    GetWindowRect(h, &w);
    const POINT* tail = b->GetTail();
    // Lower right quarter: the tail is at the bottom edge, the tip on the anchor.
    EXPECT_EQ(w.bottom - w.top - 2, tail[1].y);
    EXPECT_EQ(anchor.x, w.left + tail[1].x);
    EXPECT_EQ(anchor.y, w.top + tail[1].y);
    EXPECT_LE(w.right, mon.right);
    EXPECT_GT(tail[1].x, (w.right - w.left) / 2);

    // Upper left quarter: the tail on top, the body to the right.
    HWND top = Launch("Uwaga", "Treść", POINT{100, 100}, 0);
    RECT t{};
    GetWindowRect(top, &t);
    const POINT* tt = Balloon(top)->GetTail();
    EXPECT_EQ(1, tt[1].y);
    EXPECT_EQ(100, t.left + tt[1].x);
    EXPECT_EQ(100, t.top + tt[1].y);
}

TEST_F(BalloonTest, AnEmptyBalloonHasItsTailAtTheMargin)
{
    HWND h = Launch("", "", POINT{300, 300}, 0);
    ASSERT_NE(nullptr, h);
    RECT w{};
    GetWindowRect(h, &w);
    EXPECT_EQ(16, w.right - w.left);
    const POINT* tail = Balloon(h)->GetTail();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(8, tail[i].x) << i;
}

TEST_F(BalloonTest, ItDrawsItsRoundedOutlineTitleAndText)
{
    HWND h = Launch("Tytuł", "Tekst dymku", POINT{200, 200}, CBalloonHelp::unSHOW_CLOSE_BUTTON, 0, "",
                    32516);
    UpdateWindow(h);
    SendMessageW(h, WM_NCPAINT, 1, 0);
    const auto list = tqx::win::GetWindowDisplayList(h);
    const auto texts = tqx::win::DrawnTexts(list);
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), L"Tytuł")) << tqx::win::DumpDisplayList(list);
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), L"Tekst dymku"));
    EXPECT_FALSE(tqx::win::FindCalls(list, "FrameRgn").empty());
    const auto close = tqx::win::FindCalls(list, "DrawFrameControl");
    ASSERT_FALSE(close.empty());
    EXPECT_EQ(static_cast<LONG>(DFC_CAPTION), close[0].args.back());
    // The window's region is the rounded body and the tail.
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(ERROR, GetWindowRgn(h, rgn));
    RECT box{};
    GetRgnBox(rgn, &box);
    RECT w{};
    GetWindowRect(h, &w);
    EXPECT_EQ(w.right - w.left, box.right - box.left);
    EXPECT_FALSE(PtInRegion(rgn, 0, 0)); // a rounded corner
    DeleteObject(rgn);
}

TEST_F(BalloonTest, WithoutFadeItIsOpaqueAtOnceAndGoesAfterItsTimeout)
{
    HWND h = Launch("", "Znika", POINT{200, 200}, CBalloonHelp::unDISABLE_FADE, 1000);
    CBalloonHelp* b = Balloon(h);
    AdvanceTime(25);
    EXPECT_EQ(255, b->GetAlpha());
    AdvanceTime(900);
    EXPECT_TRUE(IsWindow(h));
    AdvanceTime(100);
    AdvanceTime(25);
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(BalloonTest, AnyKeyButCtrlAloneClosesTheBalloonsThatCloseOnKeys)
{
    HWND first = Launch("", "Pierwszy", POINT{200, 200}, CBalloonHelp::unCLOSE_ON_KEYPRESS);
    HWND second = Launch("", "Drugi", POINT{400, 400}, CBalloonHelp::unCLOSE_ON_KEYPRESS);
    AdvanceTime(25);
    ASSERT_TRUE(CBalloonHelp::HooksInstalled());

    // One balloon going leaves the hook for the other.
    DestroyWindow(first);
    EXPECT_TRUE(CBalloonHelp::HooksInstalled());
    EXPECT_EQ(1u, CBalloonHelp::CloseWindows().size());

    tqx::win::SimulateKey(host.Wnd(), VK_CONTROL);
    PumpMessages();
    AdvanceTime(50);
    EXPECT_TRUE(IsWindow(second));

    tqx::win::SimulateKey(host.Wnd(), 'A');
    PumpMessages();
    AdvanceTime(50);
    EXPECT_FALSE(IsWindow(second));
    EXPECT_FALSE(CBalloonHelp::HooksInstalled());
}

TEST_F(BalloonTest, AMouseMoveBeyondTheToleranceClosesItOnceFadedIn)
{
    SetCursorPos(500, 500);
    HWND h = Launch("", "Ruch", POINT{300, 300}, CBalloonHelp::unCLOSE_ON_MOUSE_MOVE);
    AdvanceTime(25);
    SetCursorPos(503, 500);
    AdvanceTime(100);
    EXPECT_TRUE(IsWindow(h));
    SetCursorPos(504, 500);
    AdvanceTime(100);
    AdvanceTime(50);
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(BalloonTest, DetailsOpenWithAClickInRed)
{
    HWND h = Launch("Błąd", "Nie zapisano.", POINT{300, 300}, CBalloonHelp::unCLOSE_ON_KEYPRESS, 0,
                    "Szczegóły serwera");
    UpdateWindow(h);
    auto texts = [h] { return tqx::win::GetWindowDisplayList(h); };
    bool blueLink = false;
    for (const auto& c : texts())
        blueLink = blueLink || (c.text.find(L"(kliknij aby zobaczyć więcej informacji)") != std::wstring::npos &&
                                c.state.textColor == RGB(0, 0, 255));
    EXPECT_TRUE(blueLink) << tqx::win::DumpDisplayList(texts());

    tqx::win::ClearWindowDisplayList(h);
    tqx::win::SimulateClick(h, 20, 30);
    PumpMessages();
    EXPECT_TRUE(Balloon(h)->DetailsShown());
    UpdateWindow(h);
    bool redDetails = false;
    for (const auto& c : texts())
        redDetails = redDetails ||
                     (c.text.find(L"Szczegóły serwera") != std::wstring::npos && c.state.textColor == RGB(255, 0, 0));
    EXPECT_TRUE(redDetails) << tqx::win::DumpDisplayList(texts());
}

// ---- the tip message box

TEST_F(BalloonTest, TipIconsFollowTheMessageBoxType)
{
    EXPECT_EQ(32515u, TipIconForType(MB_ICONEXCLAMATION));
    EXPECT_EQ(32513u, TipIconForType(MB_ICONSTOP));
    EXPECT_EQ(32516u, TipIconForType(MB_ICONQUESTION));
    EXPECT_EQ(32516u, TipIconForType(MB_ICONINFORMATION));
}

TEST_F(BalloonTest, ATipAppearsAtItsControlAndGoesWithAClickOrAfterTenSeconds)
{
    tqx::win::ClearMessageBoxLog();
    HWND edit = host.Edit(100);
    TipMsgBox(edit, "Uwaga", "Pole jest wymagane.", MB_ICONEXCLAMATION, nullptr);
    auto balloons = Balloons();
    ASSERT_EQ(1u, balloons.size());
    RECT er{}, br{};
    GetWindowRect(edit, &er);
    GetWindowRect(balloons[0], &br);
    const POINT* tail = Balloon(balloons[0])->GetTail();
    EXPECT_EQ(er.left + 5, br.left + tail[1].x);
    EXPECT_EQ(er.top + 5, br.top + tail[1].y);
    EXPECT_TRUE(tqx::win::MessageBoxLog().empty());

    tqx::win::SimulateClick(host.Wnd(), 5, 5);
    PumpMessages();
    AdvanceTime(50);
    EXPECT_TRUE(Balloons().empty());

    TipMsgBox(edit, "Uwaga", "Drugi raz.", MB_ICONSTOP, nullptr);
    ASSERT_EQ(1u, Balloons().size());
    AdvanceTime(25); // shown; the ten seconds start
    AdvanceTime(9900);
    EXPECT_EQ(1u, Balloons().size());
    AdvanceTime(200);
    AdvanceTime(50);
    EXPECT_TRUE(Balloons().empty());
}

TEST_F(BalloonTest, ATipWithDetailsStaysOnAClickAndGoesOnAKey)
{
    HWND edit = host.Edit(100);
    TipMsgBox(edit, "Błąd", "Nie zapisano.", MB_ICONSTOP, "Szczegóły");
    ASSERT_EQ(1u, Balloons().size());
    tqx::win::SimulateClick(host.Wnd(), 5, 5);
    PumpMessages();
    AdvanceTime(50);
    EXPECT_EQ(1u, Balloons().size());
    tqx::win::SimulateKey(edit, VK_SPACE);
    PumpMessages();
    AdvanceTime(50);
    EXPECT_TRUE(Balloons().empty());
    // A control that is no window, and no main window: nothing, and no failure.
    TipMsgBox(reinterpret_cast<HWND>(0x7777), "x", "y", 0, nullptr);
    EXPECT_TRUE(Balloons().empty());
}

// ---- the information mark

class InfoMarkTest : public BalloonTest {
protected:
    HWND edit = nullptr, other = nullptr;
    void SetUp() override
    {
        edit = host.Add(L"Edit", 100, WS_BORDER, 40, 40, 120, 20);
        other = host.Add(L"Edit", 101, WS_BORDER, 40, 80, 120, 20);
        ASSERT_TRUE((new CInfoBtnImpl)->HookWindow(edit));
    }
    CInfoBtnImpl* Mark() const { return dynamic_cast<CInfoBtnImpl*>(CSubclassWnd::FromHandle(edit)); }
    HWND Indicator() const { return GetDlgItem(host.Wnd(), 0xFFFE); }
};

TEST_F(InfoMarkTest, TheIndicatorSitsLeftOfTheControlAndFollowsIt)
{
    ShowInfoIcon(edit, "Błąd", "Zły NIP.", 32513, 0, 1, 1, 0);
    ASSERT_NE(nullptr, Mark());
    EXPECT_TRUE(Mark()->IsInfoActive());
    HWND ind = Indicator();
    ASSERT_NE(nullptr, ind);
    RECT r{};
    GetWindowRect(ind, &r);
    MapWindowPoints(nullptr, host.Wnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(30, r.left);
    EXPECT_EQ(40, r.top);
    EXPECT_EQ(10, r.right - r.left);

    MoveWindow(edit, 60, 50, 120, 20, TRUE);
    GetWindowRect(ind, &r);
    MapWindowPoints(nullptr, host.Wnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(50, r.left);
    EXPECT_EQ(50, r.top);

    // Painted with its outline and the picture of its kind.
    UpdateWindow(ind);
    EXPECT_FALSE(tqx::win::GetWindowDisplayList(ind).empty());

    HideInfoIcon(edit);
    EXPECT_EQ(nullptr, Indicator());
    EXPECT_FALSE(Mark()->IsInfoActive());
}

TEST_F(InfoMarkTest, ALockedMarkRefusesRemoval)
{
    ShowInfoIcon(edit, "Błąd", "Zły NIP.", 32513, 0, 1, 1, 0);
    SendMessageW(edit, VNX_WM_INFO_LOCK, 1, 0);
    HideInfoIcon(edit);
    EXPECT_NE(nullptr, Indicator());
    SendMessageW(edit, VNX_WM_INFO_LOCK, 0, 0);
    HideInfoIcon(edit);
    EXPECT_EQ(nullptr, Indicator());
}

TEST_F(InfoMarkTest, FocusShowsTheBalloonUnlessShowOnFocusIsOff)
{
    SetFocus(other);
    ShowInfoIcon(edit, "Błąd", "Zły NIP.", 32513, 0, 1, 1, 0);
    EXPECT_TRUE(Balloons().empty());
    SetFocus(edit);
    PumpMessages();
    ASSERT_EQ(1u, Balloons().size());
    EXPECT_STREQ("Zły NIP.", Balloon(Balloons()[0])->GetContent().GetString());
    SetFocus(other);
    PumpMessages();
    AdvanceTime(50);
    EXPECT_TRUE(Balloons().empty());

    int showOnFocus = 0, hideOnKill = 1;
    SendMessageW(edit, VNX_WM_INFO_FOCUSFLAGS, reinterpret_cast<WPARAM>(&showOnFocus),
                 reinterpret_cast<LPARAM>(&hideOnKill));
    EXPECT_EQ(1, showOnFocus); // the old value comes back
    SetFocus(edit);
    PumpMessages();
    EXPECT_TRUE(Balloons().empty());

    // A click on the indicator still shows it.
    SetFocus(other);
    PumpMessages();
    tqx::win::SimulateClick(Indicator(), 5, 5);
    PumpMessages();
    EXPECT_EQ(1u, Balloons().size());
}

TEST_F(InfoMarkTest, ClickingTheIndicatorFocusesTheControlWithOneBalloon)
{
    SetFocus(other);
    ShowInfoIcon(edit, "Uwaga", "Sprawdź.", 32515, 1, 1, 1, 0);
    tqx::win::SimulateClick(Indicator(), 5, 5);
    PumpMessages();
    EXPECT_EQ(edit, GetFocus());
    ASSERT_EQ(1u, Balloons().size());
    // The balloon points at the indicator's centre.
    RECT ir{}, br{};
    GetWindowRect(Indicator(), &ir);
    GetWindowRect(Balloons()[0], &br);
    const POINT* tail = Balloon(Balloons()[0])->GetTail();
    EXPECT_EQ((ir.left + ir.right) / 2, br.left + tail[1].x);
    // Show-on-focus came back on.
    int showOnFocus = 1, hideOnKill = 1;
    SendMessageW(edit, VNX_WM_INFO_FOCUSFLAGS, reinterpret_cast<WPARAM>(&showOnFocus),
                 reinterpret_cast<LPARAM>(&hideOnKill));
    EXPECT_EQ(1, showOnFocus);
}

} // namespace
