#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/tools/VnxPopupRouting.h"
#include "platform/win/Headless.h"
#include "support/TestWindowClass.h"

namespace {

std::vector<std::string> g_keys;

LRESULT KeyProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_KEYDOWN || msg == WM_KEYUP) {
        wchar_t name[32] = {};
        GetWindowTextW(hWnd, name, 32);
        std::string who(name, name + wcslen(name));
        g_keys.push_back(who + (msg == WM_KEYDOWN ? " down " : " up ") + std::to_string(wParam));
        return 0;
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

class PopupRoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        varnextest::RegisterTestWindowClass(L"vnx_KeyWindow", &KeyProc);
        g_keys.clear();
        m_focus = CreateWindowExW(0, L"vnx_KeyWindow", L"focus", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                  nullptr, nullptr, nullptr);
        m_popup = CreateWindowExW(0, L"vnx_KeyWindow", L"popup", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
        SetFocus(m_focus);
        tqx::win::PumpMessages();
        g_keys.clear();
    }
    void TearDown() override
    {
        RemoveKeyboardRedirect();
        RemoveMouseFilter();
        DestroyWindow(m_focus);
        DestroyWindow(m_popup);
        tqx::win::ResetInputState();
    }
    HWND m_focus = nullptr;
    HWND m_popup = nullptr;
};

TEST_F(PopupRoutingTest, KeysGoToThePopupOnlyTabGoesOnToo)
{
    InstallKeyboardRedirect(m_popup);
    tqx::win::SimulateKey(m_focus, 'A');
    tqx::win::PumpMessages();
    EXPECT_EQ(g_keys, (std::vector<std::string>{"popup down 65", "popup up 65"}));
    g_keys.clear();
    tqx::win::SimulateKey(m_focus, VK_TAB);
    tqx::win::PumpMessages();
    EXPECT_EQ(g_keys, (std::vector<std::string>{"popup down 9", "focus down 9", "popup up 9", "focus up 9"}));
}

TEST_F(PopupRoutingTest, AfterRemovalKeysGoWhereTheyWent)
{
    InstallKeyboardRedirect(m_popup);
    RemoveKeyboardRedirect();
    tqx::win::SimulateKey(m_focus, 'B');
    tqx::win::PumpMessages();
    EXPECT_EQ(g_keys, (std::vector<std::string>{"focus down 66", "focus up 66"}));
}

TEST_F(PopupRoutingTest, ADestroyedTargetLetsKeysThrough)
{
    HWND gone = CreateWindowExW(0, L"vnx_KeyWindow", L"gone", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    InstallKeyboardRedirect(gone);
    DestroyWindow(gone);
    tqx::win::SimulateKey(m_focus, 'C');
    tqx::win::PumpMessages();
    EXPECT_EQ(g_keys, (std::vector<std::string>{"focus down 67", "focus up 67"}));
}

class Swallower : public CVnxMouseHookHandler {
public:
    bool OnMouseHook(int, WPARAM wParam, LPARAM, LRESULT* pResult) override
    {
        seen.push_back(static_cast<UINT>(wParam));
        *pResult = 1;
        return swallow;
    }
    std::vector<UINT> seen;
    bool swallow = true;
};

UINT g_clicks = 0;
LRESULT ClickProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_LBUTTONDOWN)
        ++g_clicks;
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

TEST_F(PopupRoutingTest, TheMouseHandlerDecidesWhatTheWindowsSee)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &ClickProc;
    wc.lpszClassName = L"vnx_ClickWindow";
    RegisterClassExW(&wc);
    HWND w = CreateWindowExW(0, L"vnx_ClickWindow", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                             nullptr, nullptr);
    Swallower handler;
    InstallMouseFilter(&handler);
    g_clicks = 0;
    tqx::win::SimulateClick(w, 10, 10);
    tqx::win::PumpMessages();
    EXPECT_EQ(g_clicks, 0u);
    EXPECT_FALSE(handler.seen.empty());

    handler.swallow = false;
    tqx::win::SimulateClick(w, 10, 10);
    tqx::win::PumpMessages();
    EXPECT_EQ(g_clicks, 1u);

    RemoveMouseFilter();
    handler.seen.clear();
    tqx::win::SimulateClick(w, 10, 10);
    tqx::win::PumpMessages();
    EXPECT_TRUE(handler.seen.empty());
    EXPECT_EQ(g_clicks, 2u);
    DestroyWindow(w);
}

} // namespace
