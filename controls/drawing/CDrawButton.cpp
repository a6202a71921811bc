#include "controls/drawing/CDrawButton.h"

#include <algorithm>

#include "controls/drawing/CBrushDC.h"
#include "controls/drawing/CPenDC.h"
#include "controls/drawing/ColorConversion.h"

namespace {

constexpr UINT_PTR kNoTimer = 0;

void FillBox(HDC hDC, const CRect& r, COLORREF pen, COLORREF fill)
{
    CPenDC p(hDC, pen);
    CBrushDC b(hDC, fill);
    Rectangle(hDC, r.left, r.top, r.right, r.bottom);
}

// A triangle of rows, each one pixel wider on both sides than the last.
void Triangle(HDC hDC, int xc, int yApex, int rows, bool down, COLORREF clr)
{
    CPenDC p(hDC, clr);
    for (int i = 0; i < rows; ++i) {
        const int y = down ? yApex - i : yApex + i;
        MoveToEx(hDC, xc - i, y, nullptr);
        LineTo(hDC, xc + i + 1, y);
    }
}

} // namespace

CDrawButton::CDrawButton(DWORD dwStyle) : m_dwStyle(dwStyle) {}

CDrawButton::CDrawButton(DWORD dwStyle, const RECT* pRect) : m_dwStyle(dwStyle)
{
    if (pRect)
        m_rect = *pRect;
}

void CDrawButton::SetRect(const RECT* pRect)
{
    if (pRect)
        m_rect = *pRect;
}

BOOL CDrawButton::PtInRect(POINT pt) const { return m_rect.PtInRect(pt); }

void CDrawButton::Draw(CDC* pDC, DWORD dwStyle)
{
    if (pDC)
        DrawInto(pDC->GetSafeHdc(), dwStyle ? dwStyle : m_dwStyle);
}

void CDrawButton::DrawInto(HDC hDC, DWORD style)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    CPenDC facePen(hDC, face);
    CBrushDC faceBrush(hDC, face);
    CRect r = m_rect;
    const bool flat = (style & kFlat) != 0;
    const bool disabled = (style & kDisabled) != 0;
    const bool hot = (style & kHot) != 0;
    const bool pressed = (style & (kPressed | kLowerPressed)) != 0;
    if ((m_dwStyle & kBordered) && !flat) {
        MoveToEx(hDC, r.right - 1, r.top, nullptr);
        LineTo(hDC, r.left, r.top);
        LineTo(hDC, r.left, r.bottom);
        SetPixel(hDC, r.right - 1, r.top, GetSysColor(COLOR_3DDKSHADOW));
        r.left += 1;
        r.top += 1;
    }
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF pressedFill = HLS_TRANSFORM(highlight, 50, -50);
    const COLORREF hotFill = HLS_TRANSFORM(highlight, 70, -57);

    auto background = [&](const CRect& area, bool down) {
        if (!flat) {
            RECT a = area;
            DrawFrameControl(hDC, &a, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0));
        } else if (!disabled && hot) {
            FillBox(hDC, area, highlight, down ? pressedFill : hotFill);
        } else if (!hot && !(style & kNoOutline)) {
            FillBox(hDC, area, (style & kBordered) ? GetSysColor(COLOR_BTNSHADOW) : GetSysColor(COLOR_WINDOW), face);
        }
    };
    auto glyphColor = [&](bool down) {
        if (!flat)
            return disabled ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_BTNTEXT);
        if (down)
            return RGB(240, 240, 240);
        if (disabled)
            return GetSysColor(COLOR_GRAYTEXT);
        return GetPixel(hDC, r.left + 1, r.top + 1) == hotFill ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNTEXT);
    };

    const DWORD kind = style & 0xFF;
    if (kind == kSpin) {
        const int mid = r.top + r.Height() / 2;
        CRect upper(r.left, r.top, r.right, mid), lower(r.left, mid, r.right, r.bottom);
        const bool upDown = (style & kPressed) != 0, lowDown = (style & kLowerPressed) != 0;
        background(upper, upDown);
        background(lower, lowDown);
        if (!flat && !upDown && !lowDown) {
            CPenDC line(hDC, GetSysColor(COLOR_BTNSHADOW));
            MoveToEx(hDC, r.left, mid, nullptr);
            LineTo(hDC, r.right, mid);
        }
        const int xc = (r.left + r.right) / 2;
        const int moveUp = (upDown || flat) ? 1 : 0, moveLow = (lowDown || flat) ? 1 : 0;
        Triangle(hDC, xc + moveUp, r.top + r.Height() / 4 + moveUp - 1, 3, false, glyphColor(upDown));
        Triangle(hDC, xc + moveLow, r.top + r.Height() * 3 / 4 + moveLow, 3, true, glyphColor(lowDown));
        return;
    }
    background(r, pressed);
    const COLORREF glyph = glyphColor(pressed);
    const int d = (pressed || flat) ? 2 : 1;
    const int shift = (pressed && !flat) ? 1 : 0;
    const int xc = (r.left + r.right) / 2 + shift, yc = (r.top + r.bottom) / 2;
    switch (kind) {
    case kArrowUp: Triangle(hDC, xc, yc + d - 3, 4, false, glyph); break;
    case kArrowDown: Triangle(hDC, xc, yc + d, 4, true, glyph); break;
    case kEllipsis: {
        CRect t = r;
        t.OffsetRect(d, 0);
        if (shift)
            t.bottom += 1;
        const int oldMode = SetBkMode(hDC, TRANSPARENT);
        const COLORREF oldColor = SetTextColor(hDC, glyph);
        DrawTextW(hDC, L"...", 3, &t, DT_SINGLELINE | DT_BOTTOM | DT_CENTER);
        SetTextColor(hDC, oldColor);
        SetBkMode(hDC, oldMode);
        break;
    }
    case kCross: {
        const int grow = (pressed || flat) ? 1 : 0;
        const int x1 = r.left + r.Width() / 3 - grow, x2 = r.left + r.Width() * 2 / 3 + grow;
        const int y1 = r.top + r.Height() / 3 - grow, y2 = r.top + r.Height() * 2 / 3 + grow;
        CPenDC p(hDC, glyph);
        for (int t = 0; t < 2; ++t) {
            MoveToEx(hDC, x1 + t + shift, y1, nullptr);
            LineTo(hDC, x2 + t + shift, y2);
            MoveToEx(hDC, x2 - 1 + t + shift, y1, nullptr);
            LineTo(hDC, x1 - 1 + t + shift, y2);
        }
        break;
    }
    default: break;
    }
}

void CDrawButton::Redraw(CWnd* pWnd, DWORD dwStyle)
{
    HWND hWnd = pWnd->GetSafeHwnd();
    HDC hDC = (m_dwStyle & kNonClient) ? GetWindowDC(hWnd) : GetDC(hWnd);
    DrawInto(hDC, dwStyle);
    ReleaseDC(hWnd, hDC);
}

DWORD CDrawButton::Click(CWnd* pWnd, CPoint pt, UINT nRepeatTimer)
{
    HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (!hWnd || GetCapture() || (m_dwStyle & kDisabled))
        return 0;
    SetCapture(hWnd);
    const DWORD kind = m_dwStyle & 0xFF;
    DWORD flag = kPressed;
    CRect tracked = m_rect;
    WORD repeatCode = 0;
    UINT_PTR timer = kNoTimer;
    if (kind == kSpin) {
        const int mid = m_rect.top + m_rect.Height() / 2;
        const bool lower = pt.y >= mid;
        tracked = lower ? CRect(m_rect.left, mid, m_rect.right, m_rect.bottom)
                        : CRect(m_rect.left, m_rect.top, m_rect.right, mid);
        flag = lower ? kLowerPressed : kPressed;
        if (nRepeatTimer) {
            repeatCode = lower ? HIWORD(nRepeatTimer) : LOWORD(nRepeatTimer);
            timer = SetTimer(hWnd, nRepeatTimer, 100, nullptr);
        }
    }
    bool inside = tracked.PtInRect(pt) != 0;
    bool drawn = false;
    bool clicked = false;
    auto sync = [&]() {
        if (inside != drawn) {
            drawn = inside;
            Redraw(pWnd, drawn ? (m_dwStyle | flag) : m_dwStyle);
        }
    };
    sync();
    MSG msg;
    for (;;) {
        if (!GetMessageW(&msg, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (GetCapture() != hWnd) {
            DispatchMessageW(&msg);
            break;
        }
        bool end = false;
        switch (msg.message) {
        case WM_CANCELMODE:
        case WM_RBUTTONDOWN: end = true; break;
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE)
                end = true;
            break;
        case WM_KEYUP:
        case WM_CHAR:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP: break;
        case WM_TIMER:
            if (timer && msg.wParam == nRepeatTimer && msg.hwnd == hWnd) {
                if (inside)
                    SendMessageW(GetParent(hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hWnd), repeatCode),
                                 reinterpret_cast<LPARAM>(hWnd));
            } else {
                DispatchMessageW(&msg);
            }
            break;
        case WM_MOUSEMOVE: {
            CPoint p(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
            if (m_dwStyle & kNonClient) {
                ClientToScreen(hWnd, &p);
                CRect w;
                GetWindowRect(hWnd, &w);
                p.Offset(-w.left, -w.top);
            }
            inside = tracked.PtInRect(p) != 0;
            break;
        }
        case WM_LBUTTONUP:
            clicked = inside;
            end = true;
            break;
        default: DispatchMessageW(&msg); break;
        }
        if (end)
            break;
        sync();
    }
    if (GetCapture() == hWnd)
        ReleaseCapture();
    if (timer)
        KillTimer(hWnd, nRepeatTimer);
    if (drawn)
        Redraw(pWnd, m_dwStyle);
    return clicked ? (kind | flag) : 0;
}

void CDrawButton::CheckForMouseOver(CWnd* pWnd, CPoint pt)
{
    if (!(m_dwStyle & kFlat) || !pWnd)
        return;
    const bool hot = (m_dwStyle & kHot) != 0;
    const bool inside = m_rect.PtInRect(pt) != 0;
    if (!hot && inside) {
        pWnd->SetTimer(kHoverTimer, 300);
        m_dwStyle |= kHot;
        Redraw(pWnd, m_dwStyle);
    } else if (hot && !inside) {
        pWnd->KillTimer(kHoverTimer);
        m_dwStyle &= ~static_cast<DWORD>(kHot);
        pWnd->InvalidateRect(&m_rect, TRUE);
    }
}

void CDrawButton::OnHoverTimer(CWnd* pWnd)
{
    HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (!hWnd)
        return;
    POINT cursor;
    GetCursorPos(&cursor);
    if (WindowFromPoint(cursor) == hWnd)
        return;
    ScreenToClient(hWnd, &cursor);
    PostMessageW(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
}
