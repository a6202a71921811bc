#include "controls/widgets/CTavEditBtnVur.h"

#include "controls/drawing/CTavStock.h"
#include "controls/exchange/ExchangeSupport.h"
#include "controls/tools/DrawHelpers.h"
#include "controls/tools/VnxWindowNotify.h"
#include "controls/widgets/CTavTooltip.h"
#include "platform/win/WinControls.h"

IMPLEMENT_DYNAMIC(CTavEditBtnVur, CSubclassWnd)

namespace {

constexpr UINT kFrameChanged = SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

bool KeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

} // namespace

CTavEditBtnVur::CTavEditBtnVur(BOOL bAutoDelete) : CSubclassWnd(bAutoDelete) {}

CTavEditBtnVur::~CTavEditBtnVur()
{
    if (m_hBitmap)
        DeleteObject(m_hBitmap);
}

void CTavEditBtnVur::Setup(HBITMAP hBitmap, UINT nCode, LPCSTR pszTooltip, UINT nKey, bool bCtrl, bool bShift,
                           bool bAlt)
{
    if (m_hBitmap && m_hBitmap != hBitmap)
        DeleteObject(m_hBitmap);
    m_hBitmap = hBitmap;
    m_nCode = nCode;
    m_strTooltip = pszTooltip ? pszTooltip : "";
    m_nKey = nKey;
    m_bCtrl = bCtrl;
    m_bShift = bShift;
    m_bAlt = bAlt;
}

BOOL CTavEditBtnVur::StdInstall(HWND hEdit, HBITMAP hBitmap, UINT nCode, LPCSTR pszTooltip, UINT nKey, bool bCtrl,
                                bool bShift, bool bAlt)
{
    Setup(hBitmap, nCode, pszTooltip, nKey, bCtrl, bShift, bAlt);
    return HookWindow(hEdit);
}

void CTavEditBtnVur::RecalcFrame(HWND hWnd) { SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, kFrameChanged); }

BOOL CTavEditBtnVur::HookWindow(HWND hWnd)
{
    HWND former = m_hWnd;
    if (!CSubclassWnd::HookWindow(hWnd))
        return 0;
    if (hWnd)
        RecalcFrame(hWnd);
    else if (former)
        CTavTooltip::DelTool(former, m_nCode);
    return 1;
}

void CTavEditBtnVur::UnInstall()
{
    HWND former = m_hWnd;
    HookWindow(static_cast<HWND>(nullptr));
    if (former && IsWindow(former))
        RecalcFrame(former);
}

void CTavEditBtnVur::SetVisible(BOOL bVisible)
{
    if ((bVisible != 0) == (m_bVisible != 0))
        return;
    m_bVisible = bVisible;
    if (m_hWnd)
        RecalcFrame(m_hWnd);
}

BOOL CTavEditBtnVur::IsActive() const
{
    if (!m_hWnd)
        return FALSE;
    return !((GetWindowLongW(m_hWnd, GWL_STYLE) & ES_READONLY) && !m_bActiveWhenReadOnly);
}

LRESULT CTavEditBtnVur::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_NCCALCSIZE: {
        OnNcCalcSize(wParam, lParam);
        return 0;
    }
    case WM_NCHITTEST: {
        const LRESULT hit = Default();
        return (m_bVisible && hit == HTNOWHERE) ? HTBORDER : hit;
    }
    case WM_NCPAINT: {
        const LRESULT r = Default();
        if (m_bVisible && m_hWnd) {
            HDC hdc = GetWindowDC(m_hWnd);
            CDC* pDC = CDC::FromHandle(hdc);
            DrawBtn(pDC, FALSE);
            ReleaseDC(m_hWnd, hdc);
        }
        return r;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: OnBtnPress(); return 0;
    case WM_KEYDOWN: OnKeyPress(static_cast<UINT>(wParam), KeyDown(VK_CONTROL), KeyDown(VK_SHIFT), KeyDown(VK_MENU)); return 0;
    case WM_SYSKEYDOWN:
        OnKeyPress(static_cast<UINT>(wParam), KeyDown(VK_CONTROL), KeyDown(VK_SHIFT), (lParam & (1 << 29)) != 0);
        return 0;
    case WM_SETCURSOR: {
        if (m_hWnd && IsWindowEnabled(m_hWnd) && IsActive() && m_bVisible) {
            POINT pt;
            GetCursorPos(&pt);
            RECT w;
            GetWindowRect(m_hWnd, &w);
            RECT screen = m_rect;
            OffsetRect(&screen, w.left, w.top);
            if (PtInRect(&screen, pt)) {
                SetCursor(reinterpret_cast<HCURSOR>(CTavStock::GetTavCursor(0)));
                return TRUE;
            }
        }
        return Default();
    }
    case WM_ENABLE: {
        const LRESULT r = Default();
        RedrawWindow(m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        return r;
    }
    default: return CSubclassWnd::WindowProc(msg, wParam, lParam);
    }
}

void CTavEditBtnVur::OnNcCalcSize(WPARAM wParam, LPARAM lParam)
{
    RECT* pRect = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    const RECT window = *pRect;
    Default();
    if (!m_bVisible)
        return;
    m_rect = *pRect;
    OffsetRect(&m_rect, -window.left, -window.top);
    m_rect.left = m_rect.right - (m_nWidth + 4);
    pRect->right -= m_nWidth + 4;
    if (m_hWnd && IsWindowEnabled(m_hWnd) && IsActive() && !m_strTooltip.IsEmpty()) {
        CTavTooltip::DelTool(m_hWnd, m_nCode);
        RECT client = m_rect;
        // The client area starts where the computed client rectangle does.
        OffsetRect(&client, window.left - pRect->left, window.top - pRect->top);
        CTavTooltip::AddTool(m_hWnd, client, m_nCode, const_cast<char*>(m_strTooltip.GetString()), 0);
    }
}

void CTavEditBtnVur::OnBtnPress()
{
    if (!m_hWnd || !IsWindowEnabled(m_hWnd) || !IsActive() || !m_bVisible) {
        Default();
        return;
    }
    HWND hWnd = m_hWnd;
    if (GetFocus() != hWnd)
        SetFocus(hWnd);
    RECT w;
    GetWindowRect(hWnd, &w);
    RECT screen = m_rect;
    OffsetRect(&screen, w.left, w.top);
    POINT pt;
    GetCursorPos(&pt);
    if (!PtInRect(&screen, pt)) {
        Default();
        return;
    }
    bool inside = true;
    MSG msg;
    for (;;) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (!got) {
            PostQuitMessage(0);
            break;
        }
        if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) {
            GetCursorPos(&pt);
            inside = PtInRect(&screen, pt) != 0;
            break;
        }
        GetCursorPos(&pt);
        inside = PtInRect(&screen, pt) != 0;
    }
    if (inside && IsWindow(hWnd))
        Notify();
}

void CTavEditBtnVur::OnKeyPress(UINT nKey, bool bCtrl, bool bShift, bool bAlt)
{
    if (!m_hWnd || !IsWindowEnabled(m_hWnd))
        return;
    if (nKey == m_nKey && bCtrl == m_bCtrl && bShift == m_bShift && bAlt == m_bAlt) {
        Notify();
        return;
    }
    Default();
}

void CTavEditBtnVur::Notify() { CmdNotifyWnd(m_hWnd, m_hWnd, m_nCode); }

void CTavEditBtnVur::DrawBtn(CDC* pDC, BOOL bPressed)
{
    if (!pDC || !m_hWnd)
        return;
    HDC hdc = pDC->GetSafeHdc();
    const bool enabled = IsWindowEnabled(m_hWnd) && IsActive();
    const UINT ctl = enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(m_hWnd), ctl, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(m_hWnd)));
    if (!brush)
        brush = GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    FillRect(hdc, &m_rect, brush);
    if (m_hBitmap) {
        BITMAP bm{};
        GetObjectW(m_hBitmap, sizeof bm, &bm);
        int x = (m_rect.left + m_rect.right) / 2 - bm.bmWidth / 2;
        int y = (m_rect.top + m_rect.bottom) / 2 - bm.bmHeight / 2;
        if (bPressed) {
            ++x;
            ++y;
        }
        if (!enabled)
            DrawStateW(hdc, nullptr, nullptr, reinterpret_cast<LPARAM>(m_hBitmap), 0, x, y, bm.bmWidth, bm.bmHeight,
                       DST_BITMAP | DSS_DISABLED);
        else
            DrawTransparent(hdc, m_hBitmap, x, y, bm.bmWidth, bm.bmHeight, 0, 0, nullptr);
        return;
    }
    HGDIOBJ oldFont = SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
    const std::wstring glyph = varnex::Wide(m_strTooltip.GetString()).substr(0, 1);
    SIZE size{};
    GetTextExtentPoint32W(hdc, glyph.c_str(), static_cast<int>(glyph.size()), &size);
    const COLORREF oldColor = SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
    ExtTextOutW(hdc, (m_rect.left + m_rect.right - size.cx) / 2, (m_rect.top + m_rect.bottom - size.cy) / 2,
                ETO_OPAQUE, &m_rect, glyph.c_str(), static_cast<UINT>(glyph.size()), nullptr);
    SetTextColor(hdc, oldColor);
    ExcludeClipRect(hdc, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    SelectObject(hdc, oldFont);
}
