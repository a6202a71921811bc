// Start-up of the control library in a headless program: its window classes,
// the CBT hook that subclasses new controls by class name, the switches and
// the subclass map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/containers/ControlSubclassing.h"
#include "controls/dialogs/CHookSupp.h"
#include "controls/tools/VnxState.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinUser.h"
#include "platform/win/WinControls.h"

namespace {

std::vector<std::string> g_probeCalls;
int g_guardDuringProc = -1;

void ProbeProc(HWND, LPCREATESTRUCT) { g_probeCalls.push_back("probe"); g_guardDuringProc = CHookSupp::m_nHookGuard; }
void OtherProc(HWND, LPCREATESTRUCT) { g_probeCalls.push_back("other"); }

void RegisterPlainClass(const wchar_t* name)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

HWND Create(const wchar_t* cls, DWORD style = WS_POPUP | WS_BORDER)
{
    return CreateWindowExW(0, cls, L"", style, 0, 0, 100, 24, nullptr, nullptr, nullptr, nullptr);
}

// The hooks attached to a window, first of the chain (the last attached) first.
std::vector<std::string> Hooks(HWND hWnd)
{
    std::vector<std::string> names;
    for (CSubclassWnd* p = CSubclassWnd::FromHandle(hWnd); p; p = p->GetNextHook())
        names.push_back(p->GetRuntimeClass()->m_lpszClassName);
    return names;
}

class HookSuppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CHookSupp::InitCtrlsDll();
        CHookSupp::InitTavControls();
        CHookSupp::InitSubclass();
        CHookSupp::InitGrid(2);
    }
    void SetUp() override
    {
        CHookSupp::InstallUIHook();
        AllowHook();
        g_probeCalls.clear();
    }
    void TearDown() override
    {
        for (HWND w : m_windows)
            if (IsWindow(w))
                DestroyWindow(w);
        CHookSupp::RemoveUIHook();
        AllowHook();
    }
    HWND Make(const wchar_t* cls, DWORD style = WS_POPUP | WS_BORDER)
    {
        HWND w = Create(cls, style);
        m_windows.push_back(w);
        return w;
    }
    std::vector<HWND> m_windows;
};

TEST_F(HookSuppTest, InstallsItsHookOnceOnTheCallingThread)
{
    HHOOK hook = VnxGetThreadState()->m_hHookOldCbtFilter;
    EXPECT_NE(hook, nullptr);
    CHookSupp::SetCbtFilter();
    EXPECT_EQ(VnxGetThreadState()->m_hHookOldCbtFilter, hook);
    EXPECT_EQ(CHookSupp::m_bInitialized, 1);
}

TEST_F(HookSuppTest, ControlsCreatedByClassGetTheirHooks)
{
    struct Case {
        const wchar_t* cls;
        std::vector<std::string> hooks;
    };
    const Case cases[] = {
        // Edits: the border, the flat painting and the information mark (the newest first).
        {L"Edit", {"CInfoBtnImpl", "CEditSubclass", "CDefBorderVSSubclass"}},
        {L"Button", {"CInfoBtnImpl", "CButtonSubclass"}},
        {L"ComboBox", {"CInfoBtnImpl"}},
        {L"Static", {"CStaticSubclass"}},
        {L"SysTabControl32", {"CTabctrlSubclass"}},
        {L"msctls_updown32", {"CUpdownSubclass"}},
        {L"msctls_statusbar32", {"CStatusbarSubclass"}},
        {L"#32770", {"CDialogSubclass"}},
        {L"tav_bkgnd", {}},
    };
    for (const Case& c : cases) {
        HWND w = Make(c.cls);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Hooks(w), c.hooks);
    }
}

TEST_F(HookSuppTest, HotkeyAndTreeviewClassesGetTwoHooks)
{
    RegisterPlainClass(L"msctls_hotkey32");
    RegisterPlainClass(L"SysTreeView32");
    EXPECT_EQ(Hooks(Make(L"msctls_hotkey32")), (std::vector<std::string>{"CDefBorderVSSubclass", "CHotkeySubclass"}));
    EXPECT_EQ(Hooks(Make(L"SysTreeView32")), (std::vector<std::string>{"CDefBorderVSSubclass", "CTreeviewSubclass"}));
}

TEST_F(HookSuppTest, ForbidHookLeavesNewControlsAlone)
{
    ForbidHook();
    EXPECT_TRUE(Hooks(Make(L"Edit")).empty());
    AllowHook();
    EXPECT_EQ(Hooks(Make(L"Edit")), (std::vector<std::string>{"CInfoBtnImpl", "CEditSubclass", "CDefBorderVSSubclass"}));
}

TEST_F(HookSuppTest, AfterRemoveUIHookNothingIsSubclassed)
{
    CHookSupp::RemoveUIHook();
    EXPECT_EQ(VnxGetThreadState()->m_hHookOldCbtFilter, nullptr);
    EXPECT_TRUE(Hooks(Make(L"Edit")).empty());
}

TEST_F(HookSuppTest, RemoveUIHookDestroysTheThreadsTooltip)
{
    HWND tip = Create(L"Static", WS_POPUP);
    VnxGetThreadState()->m_hToolTipWnd = tip;
    CHookSupp::RemoveUIHook();
    EXPECT_FALSE(IsWindow(tip));
    EXPECT_EQ(VnxGetThreadState()->m_hToolTipWnd, nullptr);
}

TEST_F(HookSuppTest, ClassNamesAreMatchedExactly)
{
    RegisterPlainClass(L"vnx_Probe");
    CHookSupp::AddSubclassProc("VNX_PROBE", &ProbeProc);
    Make(L"vnx_Probe");
    EXPECT_TRUE(g_probeCalls.empty());
    CHookSupp::AddSubclassProc("vnx_Probe", &ProbeProc);
    Make(L"vnx_Probe");
    EXPECT_EQ(g_probeCalls, (std::vector<std::string>{"probe"}));
    EXPECT_EQ(g_guardDuringProc, 1);
    EXPECT_EQ(CHookSupp::m_nHookGuard, 0);
    CHookSupp::RemoveSubclassProc("VNX_PROBE");
    CHookSupp::RemoveSubclassProc("vnx_Probe");
}

TEST_F(HookSuppTest, AddingAClassAgainReplacesItsProcedure)
{
    RegisterPlainClass(L"vnx_Replaced");
    CHookSupp::AddSubclassProc("vnx_Replaced", &ProbeProc);
    CHookSupp::AddSubclassProc("vnx_Replaced", &OtherProc);
    Make(L"vnx_Replaced");
    EXPECT_EQ(g_probeCalls, (std::vector<std::string>{"other"}));
    CHookSupp::RemoveSubclassProc("vnx_Replaced");
    EXPECT_EQ(CHookSupp::FindSubclassProc("vnx_Replaced"), nullptr);
}

TEST_F(HookSuppTest, RemovingAProcedureRemovesOneEntryOnly)
{
    CHookSupp::AddSubclassProc("vnx_shared_a", &ProbeProc);
    CHookSupp::AddSubclassProc("vnx_shared_b", &ProbeProc);
    CHookSupp::RemoveSubclassProc(&ProbeProc);
    int left = (CHookSupp::FindSubclassProc("vnx_shared_a") == &ProbeProc) +
               (CHookSupp::FindSubclassProc("vnx_shared_b") == &ProbeProc);
    EXPECT_EQ(left, 1);
    CHookSupp::RemoveSubclassProc("vnx_shared_a");
    CHookSupp::RemoveSubclassProc("vnx_shared_b");
}

TEST_F(HookSuppTest, VisualStyleOfWindows)
{
    HWND plain = Make(L"tav_bkgnd");
    EXPECT_EQ(CHookSupp::GetVisualStyle(plain), TAV_VS_DEFAULT);
    CHookSupp::SetVisualStyle(plain, TAV_VS_FLAT);  // nothing hooked, nothing stored
    EXPECT_EQ(CHookSupp::GetVisualStyle(plain), TAV_VS_DEFAULT);

    HWND hotkey = Make(L"msctls_hotkey32");
    CHookSupp::SetVisualStyle(hotkey, TAV_VS_FLAT);
    EXPECT_EQ(CHookSupp::GetVisualStyle(hotkey), TAV_VS_FLAT);
}

TEST_F(HookSuppTest, FlatHeadersLoseTheirButtonsWithoutATheme)
{
    RegisterPlainClass(L"SysHeader32");
    HWND header = Make(L"SysHeader32", WS_POPUP | 0x0002);
    EXPECT_EQ(Hooks(header), (std::vector<std::string>{"CHeaderSubclass"}));
    CHookSupp::SetVisualStyle(header, TAV_VS_DEFAULT);
    EXPECT_NE(GetWindowLongW(header, GWL_STYLE) & 0x0002, 0);
    CHookSupp::SetVisualStyle(header, TAV_VS_FLAT);
    EXPECT_EQ(GetWindowLongW(header, GWL_STYLE) & 0x0002, 0);
}

TEST_F(HookSuppTest, QxAXCopiesAreRegisteredAndTheirEditSubclassed)
{
    AFX_MODULE_STATE* before = CHookSupp::m_pQxAXState;
    CHookSupp::InitQxAXTavControls(AfxGetModuleState());
    EXPECT_EQ(CHookSupp::m_pQxAXState, before);  // the library was initialised already
    for (const char* name : {"QxAX_Edit", "QxAX_ListBox", "QxAX_ComboBox"}) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        EXPECT_TRUE(GetClassInfoExA(nullptr, name, &wc)) << name;
        EXPECT_NE(wc.style & CS_GLOBALCLASS, 0u) << name;
    }
    CHookSupp::InitQxAXSubclass();
    EXPECT_EQ(Hooks(Make(L"QxAX_Edit")), (std::vector<std::string>{"CInfoBtnImpl", "CEditSubclass", "CDefBorderVSSubclass"}));
    CHookSupp::RemoveSubclassProc("QxAX_Edit");
    EXPECT_TRUE(Hooks(Make(L"QxAX_Edit")).empty());
}

TEST(HookSuppClasses, TavClassesAreRegisteredGlobally)
{
    CHookSupp::InitTavControls();
    const UINT redraw = CS_VREDRAW | CS_HREDRAW;
    struct Case {
        const char* name;
        UINT style;
        INT_PTR background;  // colour index + 1, or 0 for none
    };
    const Case cases[] = {
        {"tav_addbtn", redraw | CS_DBLCLKS, 0},
        {"tav_deletebtn", redraw | CS_DBLCLKS, 0},
        {"tav_bkgnd", CS_OWNDC, 0},
        {"tav_bmpbutton", redraw | CS_DBLCLKS, COLOR_WINDOW + 1},
        {"tav_combohyperlinkex", redraw, 0},
        {"tav_htmlcnt", 0, 0},
        {"tav_infoframe", CS_OWNDC | redraw | CS_DBLCLKS, COLOR_INFOBK + 1},
        {"tav_calculator", CS_OWNDC | redraw, COLOR_WINDOW + 1},
        {"tav_gridcnt", redraw | CS_DBLCLKS, COLOR_WINDOW + 1},
        {"tav_eyes", 0, 0},
        {"tav_piepercent", redraw, 0},
    };
    for (const Case& c : cases) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        ASSERT_TRUE(GetClassInfoExA(nullptr, c.name, &wc)) << c.name;
        EXPECT_EQ(wc.style, c.style | CS_GLOBALCLASS) << c.name;
        EXPECT_EQ(reinterpret_cast<INT_PTR>(wc.hbrBackground), c.background) << c.name;
        EXPECT_NE(wc.hCursor, nullptr) << c.name;
    }
}

TEST(HookSuppClasses, EditCopiesBehaveAsEdits)
{
    CHookSupp::InitTavControls();
    CHookSupp::InitGrid(2);
    WNDCLASSEXA edit{};
    edit.cbSize = sizeof edit;
    ASSERT_TRUE(GetClassInfoExA(nullptr, "Edit", &edit));
    for (const char* name : {"tav_numeredit", "tav_timeeditex", "tav_adresedit", "gxedit"}) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        ASSERT_TRUE(GetClassInfoExA(nullptr, name, &wc)) << name;
        EXPECT_EQ(wc.lpfnWndProc, edit.lpfnWndProc) << name;
        EXPECT_EQ(wc.style, edit.style | CS_GLOBALCLASS) << name;
    }
    HWND w = CreateWindowExA(0, "tav_numeredit", "12", WS_POPUP, 0, 0, 80, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    SendMessageW(w, EM_SETSEL, 2, 2);
    SendMessageW(w, WM_CHAR, '3', 0);
    char text[16] = {};
    GetWindowTextA(w, text, 16);
    EXPECT_STREQ(text, "123");
    DestroyWindow(w);
}

TEST(HookSuppPlanner, UsesTheNullBrush)
{
    CHookSupp::InitTavControls();
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    ASSERT_TRUE(GetClassInfoExA(nullptr, "tav_planner", &wc));
    EXPECT_EQ(wc.hbrBackground, GetStockObject(NULL_BRUSH));
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_DBLCLKS | CS_GLOBALCLASS));
}

} // namespace
