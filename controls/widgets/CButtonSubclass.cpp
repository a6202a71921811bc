#include "controls/widgets/CButtonSubclass.h"

#include <string>

#include "controls/containers/CVisualStylesXP.h"
#include "controls/drawing/CTavStock.h"
#include "controls/tools/RemoveAccelAmpersands.h"
#include "controls/widgets/CInfoBtnImpl.h"
#include "platform/win/WinControls.h"

IMPLEMENT_DYNAMIC(CButtonSubclass, CSubclassWnd)

namespace {

bool GroupBoxStyle(HWND hWnd) { return (GetWindowLongW(hWnd, GWL_STYLE) & 0x7) == BS_GROUPBOX; }

} // namespace

LRESULT CButtonSubclass::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: {
        const LRESULT r = Default();
        if (r == -1)
            return r;
        if (GroupBoxStyle(m_hWnd))
            m_bGroupBox = TRUE;
        else if (GetWindowLongW(m_hWnd, GWL_STYLE) & BS_FLAT)
            CVisualStylesXP::SetWindowTheme(m_hWnd, nullptr, L"");
        return 0;
    }
    case WM_PAINT:
        if (!m_bGroupBox)
            return Default();
        ValidateRect(m_hWnd, nullptr);
        PaintGroupBox();
        return 0;
    case WM_ENABLE: {
        const LRESULT r = Default();
        if (m_bGroupBox)
            PaintGroupBox();
        return r;
    }
    case WM_UPDATEUISTATE: {
        const LRESULT r = Default();
        if (GroupBoxStyle(m_hWnd))
            InvalidateRect(m_hWnd, nullptr, TRUE);
        return r;
    }
    case 0x8010: {
        RECT r;
        GetWindowRect(m_hWnd, &r);
        return r.right - r.left;
    }
    default: return CSubclassWnd::WindowProc(msg, wParam, lParam);
    }
}

void CButtonSubclass::PaintGroupBox()
{
    if (!m_hWnd)
        return;
    HDC hdc = GetDC(m_hWnd);
    RECT clip;
    GetClipBox(hdc, &clip);
    // The controls inside the box are not painted over.
    HWND hParent = GetParent(m_hWnd);
    for (HWND h = GetWindow(hParent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (h == m_hWnd || !IsWindowVisible(h))
            continue;
        RECT r, common;
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
        if (IntersectRect(&common, &r, &clip))
            ExcludeClipRect(hdc, r.left, r.top, r.right, r.bottom);
    }
    const int len = GetWindowTextLengthW(m_hWnd);
    std::wstring text(static_cast<size_t>(len) + 1, L'\0');
    GetWindowTextW(m_hWnd, text.data(), len + 1);
    text.resize(static_cast<size_t>(len));
    std::wstring caption = L" " + text + L" ";
    if (SendMessageW(m_hWnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL)
        caption = RemoveAccelAmpersands(caption.c_str());
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = font ? SelectObject(hdc, font) : nullptr;
    RECT client;
    GetClientRect(m_hWnd, &client);
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        SendMessageW(hParent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(m_hWnd)));
    FillRect(hdc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    SIZE qq{};
    GetTextExtentPoint32W(hdc, L"Qq", 2, &qq);
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(hdc, CTavStock::GetColorPen(16));
    RoundRect(hdc, client.left, client.top + qq.cy / 2, client.right, client.bottom, 6, 6);
    RECT textRect = {client.left + 10, client.top, client.right - 10, client.bottom};
    DrawTextW(hdc, caption.c_str(), static_cast<int>(caption.size()), &textRect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_TOP);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    if (oldFont)
        SelectObject(hdc, oldFont);
    ReleaseDC(m_hWnd, hdc);
}

void VnxSubclassButton(HWND hWnd, LPCREATESTRUCT)
{
    (new CButtonSubclass)->HookWindow(hWnd);
    (new CInfoBtnImpl)->HookWindow(hWnd);
}
