// A window class for tests that records the messages its windows receive
// (in order, with their parameters) and lets a test answer chosen messages.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/win/Headless.h"
#include "platform/win/Windows.h"

namespace wintest {

struct Received {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

struct Recorder {
    std::vector<Received> log;
    // Answers for messages; the default procedure handles the rest.
    std::map<UINT, std::function<LRESULT(HWND, WPARAM, LPARAM)>> answers;
    std::vector<UINT> ignored{WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_GETTEXT, WM_GETTEXTLENGTH, WM_GETICON,
                              WM_SETCURSOR, WM_NCHITTEST, WM_GETFONT, WM_NOTIFYFORMAT, WM_QUERYUISTATE};

    // Messages to HWND (every window when null), without the ignored ones.
    std::vector<UINT> Messages(HWND hwnd = nullptr) const
    {
        std::vector<UINT> out;
        for (auto& r : log)
            if ((!hwnd || r.hwnd == hwnd) && std::find(ignored.begin(), ignored.end(), r.msg) == ignored.end())
                out.push_back(r.msg);
        return out;
    }
    std::vector<std::pair<HWND, UINT>> Pairs() const
    {
        std::vector<std::pair<HWND, UINT>> out;
        for (auto& r : log)
            if (std::find(ignored.begin(), ignored.end(), r.msg) == ignored.end())
                out.emplace_back(r.hwnd, r.msg);
        return out;
    }
    const Received* Last(UINT msg) const
    {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->msg == msg)
                return &*it;
        return nullptr;
    }
};

inline Recorder*& CurrentRecorder()
{
    static Recorder* r = nullptr;
    return r;
}

inline LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Recorder* r = CurrentRecorder();
    if (r) {
        r->log.push_back(Received{hwnd, msg, wParam, lParam});
        auto it = r->answers.find(msg);
        if (it != r->answers.end())
            return it->second(hwnd, wParam, lParam);
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

inline const wchar_t* RecorderClass()
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = L"tqx_test_recorder";
        wc.cbWndExtra = 2 * sizeof(LONG_PTR);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.style = CS_DBLCLKS;
        RegisterClassExW(&wc);
        registered = true;
    }
    return L"tqx_test_recorder";
}

// Installs a recorder for the lifetime of a test.
struct RecorderScope {
    Recorder rec;
    RecorderScope() { CurrentRecorder() = &rec; }
    ~RecorderScope() { CurrentRecorder() = nullptr; }
};

// Destroys the top-level windows the test thread left and runs what that posts.
inline void DestroyTestWindows()
{
    for (HWND h : tqx::win::ThreadTopLevelWindows())
        DestroyWindow(h);
    tqx::win::PumpMessages();
}

// A fixture with a recorder installed; at the end the answers go first (they
// capture locals of the test), then the test's windows.
class RecorderTest : public ::testing::Test {
protected:
    RecorderScope scope;
    Recorder& rec = scope.rec;
    void TearDown() override
    {
        rec.answers.clear();
        DestroyTestWindows();
    }
};

inline HWND TopLevel(const wchar_t* title = L"top", DWORD style = WS_OVERLAPPEDWINDOW, HWND owner = nullptr)
{
    return CreateWindowExW(0, RecorderClass(), title, style, 10, 20, 300, 200, owner, nullptr, nullptr, nullptr);
}

inline HWND Child(HWND parent, int id, DWORD style = WS_CHILD | WS_VISIBLE, RECT r = RECT{5, 5, 105, 35})
{
    return CreateWindowExW(0, RecorderClass(), L"child", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

} // namespace wintest
