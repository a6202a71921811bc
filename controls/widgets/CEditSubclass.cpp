#include "controls/widgets/CEditSubclass.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "controls/drawing/CTavStock.h"
#include "controls/exchange/ExchangeSupport.h"
#include "controls/tools/DrawHelpers.h"
#include "platform/win/WinControls.h"

IMPLEMENT_DYNAMIC(CEditSubclass, CSubclassWnd)

namespace {

bool MultiLine(HWND h) { return (GetWindowLongW(h, GWL_STYLE) & ES_MULTILINE) != 0; }

int LineHeight(HWND h, HDC hdc)
{
    HGDIOBJ old = SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)));
    TEXTMETRICW tm{};
    GetTextMetricsW(hdc, &tm);
    SelectObject(hdc, old);
    return std::max<int>(1, tm.tmHeight);
}

} // namespace

void CEditSubclass::DrawRuledLines(HDC hdc)
{
    RECT client, format;
    GetClientRect(m_hWnd, &client);
    SendMessageW(m_hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    RECT area;
    UnionRect(&area, &client, &format);
    const int h = LineHeight(m_hWnd, hdc);
    const COLORREF oldText = SetTextColor(hdc, CTavStock::GetColor(16));
    const COLORREF oldBk = SetBkColor(hdc, CTavStock::GetColor(0));
    for (int y = area.top + h + 1; y < area.bottom; y += h)
        DrawHorzDotLine(hdc, area.left, area.right, y);
    SetTextColor(hdc, oldText);
    SetBkColor(hdc, oldBk);
    // The vertical scroll bar only when the lines fill the edit.
    const std::string text = varnex::WindowTextA(m_hWnd).GetString();
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    const BOOL show = lines * h + 2 >= client.bottom - client.top;
    if (show != m_bVScrollVisible) {
        m_bVScrollVisible = show;
        ShowScrollBar(m_hWnd, SB_VERT, show);
    }
    ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
}

void CEditSubclass::DrawCue(HDC hdc)
{
    if (m_strCue.IsEmpty() || GetWindowTextLengthW(m_hWnd) > 0)
        return;
    LOGFONTW lf{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    lf.lfItalic = TRUE;
    HFONT italic = CreateFontIndirectW(&lf);
    HGDIOBJ oldFont = SelectObject(hdc, italic);
    SendMessageW(GetParent(m_hWnd), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(m_hWnd));
    SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    RECT r;
    GetClientRect(m_hWnd, &r);
    InflateRect(&r, -3, -2);
    const std::wstring cue = varnex::Wide(m_strCue.GetString());
    ExtTextOutW(hdc, r.left, r.top, ETO_CLIPPED, &r, cue.c_str(), static_cast<UINT>(cue.size()), nullptr);
    SelectObject(hdc, oldFont);
    DeleteObject(italic);
}

void CEditSubclass::DrawExtras()
{
    HideCaret(m_hWnd);
    HDC hdc = GetDC(m_hWnd);
    if (MultiLine(m_hWnd)) {
        const bool focused = GetFocus() == m_hWnd;
        const COLORREF old = focused ? SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHT)) : 0;
        DrawRuledLines(hdc);
        if (focused)
            SetTextColor(hdc, old);
    }
    DrawCue(hdc);
    ReleaseDC(m_hWnd, hdc);
    ShowCaret(m_hWnd);
}

void CEditSubclass::PaintBorder()
{
    HDC hdc = GetWindowDC(m_hWnd);
    RECT r;
    GetWindowRect(m_hWnd, &r);
    OffsetRect(&r, -r.left, -r.top);
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(m_hWnd), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(m_hWnd)));
    HGDIOBJ oldBrush = SelectObject(hdc, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
    const int cx = GetHBorderWidth(m_hWnd, hdc), cy = GetVBorderWidth(m_hWnd, hdc);
    if (MultiLine(m_hWnd)) {
        DrawNoneFrame(hdc, r, cy, cx, false);
    } else {
        const COLORREF old = SetTextColor(hdc, CTavStock::GetColor(16));
        DrawDotFrame(hdc, r, cy, cx);
        SetTextColor(hdc, old);
    }
    SelectObject(hdc, oldBrush);
    ReleaseDC(m_hWnd, hdc);
}

LRESULT CEditSubclass::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_PAINT:
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN: {
        const LRESULT r = Default();
        if (m_hWnd && Flat())
            DrawExtras();
        return r;
    }
    case WM_MOUSEMOVE: {
        const LRESULT r = Default();
        if (m_hWnd && Flat() && GetCapture() == m_hWnd)
            DrawExtras();
        return r;
    }
    case WM_ERASEBKGND: {
        const LRESULT r = Default();
        if (!Flat())
            return r;
        if (MultiLine(m_hWnd))
            DrawRuledLines(reinterpret_cast<HDC>(wParam));
        return 1;
    }
    case WM_NCPAINT: {
        const LRESULT r = Default();
        if (!Flat())
            return r;
        PaintBorder();
        return 0;
    }
    case 0x8010: {
        RECT r;
        GetWindowRect(m_hWnd, &r);
        return r.right - r.left;
    }
    case VNX_WM_SETCUETEXT:
        m_strCue = reinterpret_cast<const char*>(lParam) ? reinterpret_cast<const char*>(lParam) : "";
        InvalidateRect(m_hWnd, nullptr, TRUE);
        return 0;
    case VNX_WM_GETCUETEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        // Whole characters only, at most wParam - 1 bytes.
        std::string cue = m_strCue.GetString();
        varnex::TruncateUtf8(cue, wParam - 1);
        std::memcpy(buffer, cue.c_str(), cue.size() + 1);
        return static_cast<LRESULT>(varnex::CharCount(cue.c_str()));
    }
    case VNX_WM_GETCUETEXTLEN: return varnex::CharCount(m_strCue.GetString());
    default: return CSubclassWnd::WindowProc(msg, wParam, lParam);
    }
}
