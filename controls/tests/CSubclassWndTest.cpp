// Hook objects on windows: the chain per window, detaching, destruction with
// the window, visual styles spreading from dialogs, border painting and the
// theme library's fallbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/containers/CVisualStylesXP.h"
#include "controls/containers/ControlSubclassing.h"
#include "platform/win/CommCtrl.h"
#include "platform/win/DisplayList.h"
#include "platform/win/WinUser.h"
#include "support/TestWindowClass.h"

namespace {

constexpr UINT kProbe = WM_USER + 41;

// Records the probe message under its name and passes everything on.
class Recorder : public CSubclassWnd {
public:
    Recorder(std::vector<std::string>& log, std::string name, int autoDelete = 0, int* deleted = nullptr)
        : CSubclassWnd(autoDelete), m_log(log), m_name(std::move(name)), m_deleted(deleted)
    {
    }
    ~Recorder() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == kProbe)
            m_log.push_back(m_name);
        return CSubclassWnd::WindowProc(msg, wParam, lParam);
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
    int* m_deleted;
};

std::vector<std::string>* g_classLog = nullptr;

LRESULT ProbeClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == kProbe && g_classLog) {
        g_classLog->push_back("class");
        return 77;
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

class SubclassWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(varnextest::RegisterTestWindowClass(L"vnx_subclass_probe", &ProbeClassProc));
        g_classLog = &m_log;
        m_hWnd = CreateWindowExW(0, L"vnx_subclass_probe", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
    }
    void TearDown() override
    {
        if (IsWindow(m_hWnd))
            DestroyWindow(m_hWnd);
        g_classLog = nullptr;
    }

    std::vector<std::string> m_log;
    HWND m_hWnd = nullptr;
};

TEST_F(SubclassWndTest, TheLaterHookSeesEachMessageFirst)
{
    Recorder first(m_log, "first"), second(m_log, "second");
    first.HookWindow(m_hWnd);
    second.HookWindow(m_hWnd);
    EXPECT_EQ(CSubclassWnd::FromHandle(m_hWnd), &second);
    EXPECT_EQ(SendMessageW(m_hWnd, kProbe, 0, 0), 77);
    EXPECT_EQ(m_log, (std::vector<std::string>{"second", "first", "class"}));
    second.HookWindow(static_cast<HWND>(nullptr));
    first.HookWindow(static_cast<HWND>(nullptr));
}

TEST_F(SubclassWndTest, DetachingTheEarlierHookLeavesTheLaterWorking)
{
    Recorder first(m_log, "first"), second(m_log, "second");
    first.HookWindow(m_hWnd);
    second.HookWindow(m_hWnd);
    first.HookWindow(static_cast<HWND>(nullptr));
    EXPECT_FALSE(first.IsHooked());
    SendMessageW(m_hWnd, kProbe, 0, 0);
    EXPECT_EQ(m_log, (std::vector<std::string>{"second", "class"}));
    second.HookWindow(static_cast<HWND>(nullptr));
}

TEST_F(SubclassWndTest, DetachingTheOnlyHookGivesBackTheFormerProcedure)
{
    LONG_PTR before = GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC);
    Recorder only(m_log, "only");
    only.HookWindow(m_hWnd);
    EXPECT_NE(GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC), before);
    only.HookWindow(static_cast<HWND>(nullptr));
    EXPECT_EQ(GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC), before);
    EXPECT_EQ(CSubclassWnd::FromHandle(m_hWnd), nullptr);
    SendMessageW(m_hWnd, kProbe, 0, 0);
    EXPECT_EQ(m_log, (std::vector<std::string>{"class"}));
}

TEST_F(SubclassWndTest, AnAutoDeletingHookDeletesItselfWhenDetached)
{
    int deleted = 0;
    auto* hook = new Recorder(m_log, "auto", 1, &deleted);
    hook->HookWindow(m_hWnd);
    hook->HookWindow(static_cast<HWND>(nullptr));
    EXPECT_EQ(deleted, 1);
}

TEST_F(SubclassWndTest, DestroyingTheWindowDeletesItsHooksAndItsEntry)
{
    int deleted = 0;
    (new Recorder(m_log, "a", 1, &deleted))->HookWindow(m_hWnd);
    (new Recorder(m_log, "b", 1, &deleted))->HookWindow(m_hWnd);
    int before = CSubclassWndMap::Get().GetCount();
    DestroyWindow(m_hWnd);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(CSubclassWnd::FromHandle(m_hWnd), nullptr);
    EXPECT_EQ(CSubclassWndMap::Get().GetCount(), before - 1);
}

TEST_F(SubclassWndTest, TheOwnerMessageReachesEveryHook)
{
    Recorder first(m_log, "first"), second(m_log, "second");
    first.HookWindow(m_hWnd);
    second.HookWindow(m_hWnd);
    HWND owner = reinterpret_cast<HWND>(0x1234);
    SendMessageW(m_hWnd, VNX_WM_SETOWNER, reinterpret_cast<WPARAM>(owner), 0);
    EXPECT_EQ(first.GetOwner(), owner);
    EXPECT_EQ(second.GetOwner(), owner);
    second.HookWindow(static_cast<HWND>(nullptr));
    first.HookWindow(static_cast<HWND>(nullptr));
}

TEST_F(SubclassWndTest, HooksReadTheWindowText)
{
    SetWindowTextW(m_hWnd, L"Zażółć");
    Recorder hook(m_log, "text");
    hook.HookWindow(m_hWnd);
    CStringA text;
    hook.GetWindowTextA(text);
    EXPECT_EQ(text, CStringA("Zażółć"));
    hook.HookWindow(static_cast<HWND>(nullptr));
}

TEST_F(SubclassWndTest, TheStyleLeavesTheWindowWithItsHooks)
{
    auto* hook = new CStatusbarSubclass;
    hook->HookWindow(m_hWnd);
    hook->SetVisualStyle(TAV_VS_FLAT);
    EXPECT_EQ(CSubclassWnd::GetWindowStyle(m_hWnd), TAV_VS_FLAT);
    SendMessageW(m_hWnd, WM_NCDESTROY, 0, 0);  // as the last message of a window
    EXPECT_EQ(CSubclassWnd::GetWindowStyle(m_hWnd), TAV_VS_DEFAULT);
}

// A dialog with a hooked edit, a hooked tab control with a hooked static
// child, and a nested dialog with a hooked static.
TEST(SubclassVisualStyle, SpreadsFromADialogButStopsAtNestedDialogs)
{
    HWND dlg = CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(dlg, nullptr);
    HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_BORDER, 0, 0, 50, 20, dlg, nullptr, nullptr, nullptr);
    HWND tab = CreateWindowExW(0, L"SysTabControl32", L"", WS_CHILD, 0, 30, 200, 100, dlg, nullptr, nullptr, nullptr);
    HWND inTab = CreateWindowExW(0, L"Static", L"", WS_CHILD, 5, 5, 50, 20, tab, nullptr, nullptr, nullptr);
    HWND inner = CreateWindowExW(0, L"#32770", L"", WS_CHILD, 0, 140, 100, 50, dlg, nullptr, nullptr, nullptr);
    HWND inInner = CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 50, 20, inner, nullptr, nullptr, nullptr);
    ASSERT_TRUE(edit && tab && inTab && inner && inInner);

    VnxSubclassDialog(dlg, nullptr);
    VnxSubclassTreeview(edit, nullptr);  // two hooks on one child
    VnxSubclassTabctrl(tab, nullptr);
    VnxSubclassStatic(inTab, nullptr);
    VnxSubclassDialog(inner, nullptr);
    VnxSubclassStatic(inInner, nullptr);

    CSubclassWnd::FromHandle(dlg)->SetVisualStyle(TAV_VS_FLAT);

    struct Case {
        HWND hWnd;
        TAV_VISUAL_STYLE expected;
    };
    const Case cases[] = {{dlg, TAV_VS_FLAT}, {edit, TAV_VS_FLAT},        {tab, TAV_VS_FLAT},
                          {inTab, TAV_VS_FLAT}, {inner, TAV_VS_DEFAULT}, {inInner, TAV_VS_DEFAULT}};
    for (const Case& c : cases)
        EXPECT_EQ(CSubclassWnd::GetWindowStyle(c.hWnd), c.expected);
    DestroyWindow(dlg);
    EXPECT_EQ(CSubclassWnd::FromHandle(edit), nullptr);
}

TEST(SubclassTabctrl, AnswersEraseBackgroundWithoutErasing)
{
    HWND parent = CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    HWND tab = CreateWindowExW(0, L"SysTabControl32", L"", WS_CHILD, 0, 0, 200, 100, parent, nullptr, nullptr, nullptr);
    VnxSubclassTabctrl(tab, nullptr);
    EXPECT_EQ(SendMessageW(tab, WM_ERASEBKGND, 0, 0), 1);
    DestroyWindow(parent);
}

TEST(SubclassBorder, BorderedWindowsGetTheRoundedBorderOthersNot)
{
    struct Case {
        DWORD style;
        DWORD exStyle;
        bool bordered;
    };
    const Case cases[] = {{WS_BORDER, 0, true}, {0, WS_EX_CLIENTEDGE, true}, {0, 0, false}};
    for (const Case& c : cases) {
        HWND w = CreateWindowExW(c.exStyle, L"Edit", L"", WS_POPUP | c.style, 0, 0, 80, 24, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(w, nullptr);
        auto* hook = new CDefBorderVSSubclass;
        hook->HookWindow(w);
        tqx::win::ClearWindowDisplayList(w);
        EXPECT_EQ(SendMessageW(w, WM_NCPAINT, 1, 0), 0);
        auto rounds = tqx::win::FindCalls(tqx::win::GetWindowDisplayList(w), "RoundRect");
        EXPECT_EQ(rounds.size(), c.bordered ? 1u : 0u) << c.style << " " << c.exStyle;
        if (!rounds.empty()) {
            RECT wr;
            GetWindowRect(w, &wr);
            EXPECT_EQ(rounds[0].rect.right - rounds[0].rect.left, wr.right - wr.left);
            EXPECT_EQ(rounds[0].state.penInfo.lopnColor, GetSysColor(COLOR_BTNSHADOW));
        }
        DestroyWindow(w);
    }
}

TEST(SubclassStatic, FlatBorderedStaticsGetADottedBorder)
{
    struct Case {
        DWORD style;
        TAV_VISUAL_STYLE visual;
        bool dotted;
    };
    const Case cases[] = {{WS_BORDER, TAV_VS_FLAT, true}, {WS_BORDER, TAV_VS_DEFAULT, false}, {0, TAV_VS_FLAT, false}};
    for (const Case& c : cases) {
        HWND w = CreateWindowExW(0, L"Static", L"", WS_POPUP | c.style, 0, 0, 60, 20, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(w, nullptr);
        VnxSubclassStatic(w, nullptr);
        CSubclassWnd::FromHandle(w)->SetVisualStyle(c.visual);
        tqx::win::ClearWindowDisplayList(w);
        EXPECT_EQ(SendMessageW(w, WM_NCPAINT, 1, 0), 0);
        bool dotted = false;
        for (const auto& call : tqx::win::FindCalls(tqx::win::GetWindowDisplayList(w), "Rectangle"))
            dotted = dotted || call.state.penInfo.lopnStyle == PS_DOT;
        EXPECT_EQ(dotted, c.dotted) << c.style << " " << c.visual;
        DestroyWindow(w);
    }
}

// Tips of the two triangles of an up-down control of 40 x 20 client pixels.
TEST(SubclassUpdown, DrawsTwoTrianglesTurnedByItsOrientation)
{
    struct Case {
        DWORD style;
        POINT firstTip;
        POINT secondTip;
    };
    const Case cases[] = {
        {UDS_HORZ, {10 - 4, 10}, {30 + 4, 10}},  // d = w / 10
        {0, {20, 5 - 2}, {20, 15 + 2}},          // d = h / 10
    };
    for (const Case& c : cases) {
        HWND w = CreateWindowExW(0, L"msctls_updown32", L"", WS_POPUP | WS_VISIBLE | c.style, 0, 0, 40, 20, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(w, nullptr);
        RECT rc;
        GetClientRect(w, &rc);
        ASSERT_EQ(rc.right, 40);
        ASSERT_EQ(rc.bottom, 20);
        VnxSubclassUpdown(w, nullptr);
        tqx::win::ClearWindowDisplayList(w);
        InvalidateRect(w, nullptr, TRUE);
        UpdateWindow(w);
        auto polygons = tqx::win::FindCalls(tqx::win::GetWindowDisplayList(w), "Polygon");
        ASSERT_EQ(polygons.size(), 2u) << tqx::win::DumpDisplayList(tqx::win::GetWindowDisplayList(w));
        EXPECT_EQ(polygons[0].points[0].x, c.firstTip.x);
        EXPECT_EQ(polygons[0].points[0].y, c.firstTip.y);
        EXPECT_EQ(polygons[1].points[0].x, c.secondTip.x);
        EXPECT_EQ(polygons[1].points[0].y, c.secondTip.y);
        EXPECT_EQ(polygons[0].state.brushInfo.lbColor, RGB(0, 0, 0));
        EXPECT_EQ(tqx::win::FindCalls(tqx::win::GetWindowDisplayList(w), "Rectangle").size(), 1u);
        DestroyWindow(w);
    }
}

TEST(VisualStylesXP, WithoutTheThemeLibraryNoThemeIsActive)
{
    CVisualStylesXP& vs = CVisualStylesXP::GetObjectA();
    EXPECT_EQ(&vs, &CVisualStylesXP::GetObjectA());
    EXPECT_FALSE(vs.IsLoaded());
    EXPECT_FALSE(CVisualStylesXP::IsAppThemed());
    EXPECT_FALSE(CVisualStylesXP::IsThemeActive());
    EXPECT_EQ(CVisualStylesXP::GetThemeSysColor(nullptr, COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(CVisualStylesXP::OpenThemeData(nullptr, L"Edit"), nullptr);
    EXPECT_EQ(CVisualStylesXP::CloseThemeData(nullptr), E_FAIL);
    EXPECT_EQ(CVisualStylesXP::GetThemeAppProperties(), 0u);
    CVisualStylesXP::SetThemeAppProperties(3);
    for (const char* name : CVisualStylesXP::s_names)
        EXPECT_NE(vs.Function(name), nullptr) << name;
    EXPECT_EQ(vs.Function("NoSuchThemeFunction"), nullptr);
    int dummy = 0;
    EXPECT_EQ(vs.GetProc("IsAppThemed", &dummy), &dummy);
}

} // namespace
