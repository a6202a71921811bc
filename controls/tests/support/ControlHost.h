// A parent window with child controls made by class, identifier and style,
// as a dialog holds them, for the tests of exchanges, fillers and controls.
// It keeps the WM_COMMAND messages its children send it.
#pragma once

#include <string>
#include <vector>

#include "controls/dialogs/CObjErrorInfoArray.h"
#include "platform/base/CodePage.h"
#include "platform/win/WinControls.h"
#include "platform/win/WinUser.h"

namespace varnextest {

class ControlHost {
public:
    ControlHost()
    {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &Proc;
        wc.lpszClassName = L"VarnexTestHost";
        RegisterClassExW(&wc);
        m_hWnd = CreateWindowExW(0, L"VarnexTestHost", L"host", WS_POPUP | WS_VISIBLE, 100, 100, 600, 400, nullptr,
                                 nullptr, nullptr, nullptr);
        Commands().clear();
    }
    ~ControlHost()
    {
        if (IsWindow(m_hWnd))
            DestroyWindow(m_hWnd);
    }
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    HWND Wnd() const { return m_hWnd; }
    HWND Add(const wchar_t* cls, int id, DWORD style = 0, int x = 10, int y = 10, int cx = 150, int cy = 20)
    {
        return CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, m_hWnd,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    HWND Edit(int id, DWORD style = 0) { return Add(L"Edit", id, style | WS_BORDER); }
    HWND Combo(int id, DWORD style = CBS_DROPDOWNLIST) { return Add(L"ComboBox", id, style, 10, 40, 150, 200); }
    HWND List(int id, DWORD style = LBS_NOTIFY) { return Add(L"ListBox", id, style, 10, 60, 150, 200); }
    void SetText(int id, const std::wstring& text) { SetWindowTextW(GetDlgItem(m_hWnd, id), text.c_str()); }
    std::wstring Text(int id) const
    {
        wchar_t buffer[1024] = {};
        GetWindowTextW(GetDlgItem(m_hWnd, id), buffer, 1024);
        return buffer;
    }
    // The items of a list or combo box: texts (UTF-8) and item data.
    std::vector<std::pair<std::string, LONG>> Items(int id) const
    {
        HWND h = GetDlgItem(m_hWnd, id);
        wchar_t cls[32] = {};
        GetClassNameW(h, cls, 32);
        const bool combo = std::wstring(cls) == L"ComboBox";
        const int count = static_cast<int>(SendMessageW(h, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
        std::vector<std::pair<std::string, LONG>> items;
        for (int i = 0; i < count; ++i) {
            wchar_t text[512] = {};
            SendMessageW(h, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            const LONG data = static_cast<LONG>(SendMessageW(h, combo ? CB_GETITEMDATA : LB_GETITEMDATA, i, 0));
            items.emplace_back(tqx::WideToUtf8(text), data);
        }
        return items;
    }
    std::vector<std::string> Texts(int id) const
    {
        std::vector<std::string> texts;
        for (auto& item : Items(id))
            texts.push_back(item.first);
        return texts;
    }
    std::vector<LONG> Codes(int id) const
    {
        std::vector<LONG> codes;
        for (auto& item : Items(id))
            codes.push_back(item.second);
        return codes;
    }

    // The wParam of every WM_COMMAND received, oldest first.
    static std::vector<WPARAM>& Commands()
    {
        static std::vector<WPARAM> commands;
        return commands;
    }

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_COMMAND)
            Commands().push_back(wParam);
        return DefWindowProcW(hWnd, msg, wParam, lParam);
    }

    HWND m_hWnd;
};

// The message of the error entry of a control, in UTF-8 ("" when none).
inline std::string ErrorOf(const CObjErrorInfoArray& errors, int ctrlId)
{
    for (INT_PTR i = 0; i < errors.GetSize(); ++i)
        if (errors[i].nCtrlID == ctrlId)
            return tqx::WideToUtf8(errors[i].strMessage.GetString());
    return "";
}

} // namespace varnextest
