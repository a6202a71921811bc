#include <gtest/gtest.h>

#include <vector>

#include "controls/tools/VnxWindowNotify.h"
#include "support/TestWindowClass.h"

namespace {

struct Seen {
    UINT msg;
    WPARAM wParam;
    HWND from;
    UINT_PTR idFrom;
    UINT code;
    LPARAM lParam;
};
std::vector<Seen> g_seen;

LRESULT RecordingProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        g_seen.push_back({msg, wParam, hdr->hwndFrom, hdr->idFrom, hdr->code, lParam});
        return 99;
    }
    if (msg == WM_COMMAND) {
        g_seen.push_back({msg, wParam, nullptr, 0, 0, lParam});
        return 98;
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

class WindowNotifyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        varnextest::RegisterTestWindowClass(L"vnx_NotifyTarget", &RecordingProc);
        g_seen.clear();
        m_parent = CreateWindowExW(0, L"vnx_NotifyTarget", L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr,
                                   nullptr);
        m_child = CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 20, 20, m_parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(1234)), nullptr, nullptr);
        ASSERT_TRUE(m_parent && m_child);
    }
    void TearDown() override { DestroyWindow(m_parent); }
    HWND m_parent = nullptr;
    HWND m_child = nullptr;
};

TEST_F(WindowNotifyTest, NotifyWndSendsAHeaderOfTheSource)
{
    EXPECT_EQ(NotifyWnd(m_child, m_parent, 7u), 99);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].wParam, 1234u);
    EXPECT_EQ(g_seen[0].from, m_child);
    EXPECT_EQ(g_seen[0].idFrom, 1234u);
    EXPECT_EQ(g_seen[0].code, 7u);
}

TEST_F(WindowNotifyTest, TheCallersHeaderIsFilledAndSent)
{
    struct Larger {
        NMHDR hdr;
        int extra;
    } data{{}, 42};
    NotifyWnd(m_child, m_parent, static_cast<UINT>(-12), &data.hdr);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].lParam, reinterpret_cast<LPARAM>(&data.hdr));
    EXPECT_EQ(data.hdr.hwndFrom, m_child);
    EXPECT_EQ(data.hdr.code, static_cast<UINT>(-12));
    EXPECT_EQ(data.extra, 42);
}

TEST_F(WindowNotifyTest, NotifyParentReachesTheParent)
{
    EXPECT_EQ(NotifyParent(m_child, 3u), 99);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].from, m_child);
}

TEST_F(WindowNotifyTest, CmdNotifyWndPacksIdentifierAndCode)
{
    EXPECT_EQ(CmdNotifyWnd(m_child, m_parent, 0x0300), 98);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(LOWORD(g_seen[0].wParam), 1234);
    EXPECT_EQ(HIWORD(g_seen[0].wParam), 0x0300);
    EXPECT_EQ(g_seen[0].lParam, reinterpret_cast<LPARAM>(m_child));
}

TEST_F(WindowNotifyTest, ClassNamesCompareWithoutLetterCase)
{
    struct Case {
        HWND hWnd;
        const char* name;
        BOOL expected;
    };
    const Case cases[] = {
        {m_child, "Static", TRUE},         {m_child, "STATIC", TRUE}, {m_child, "Stat", FALSE},
        {m_parent, "vnx_notifytarget", TRUE}, {nullptr, "Static", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareClassName(c.hWnd, c.name), c.expected) << c.name;
}

} // namespace
