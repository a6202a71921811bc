#include "controls/widgets/CTavTooltipCtrl.h"

#include <algorithm>

#include "controls/drawing/CTavStock.h"
#include "controls/drawing/QxDraw.h"
#include "controls/drawing/VnxLibrary.h"
#include "controls/exchange/ExchangeSupport.h"
#include "platform/afx/CDC.h"
#include "platform/base/SysInfo.h"

IMPLEMENT_DYNAMIC(CTavTooltipCtrl, CWnd)

BEGIN_MESSAGE_MAP(CTavTooltipCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_NCHITTEST()
END_MESSAGE_MAP()

int CTavTooltipCtrl::s_nLineHeight = 0;
SIZE CTavTooltipCtrl::s_cursorSize = {0, 0};
DWORD CTavTooltipCtrl::s_dwFirstTick = 0;
BOOL CTavTooltipCtrl::m_bInMenuLoop = FALSE;

namespace {

constexpr int kMargin = 15 / 2;

SIZE Extent(HFONT font, const CStringA& text)
{
    HDC hdc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, font);
    const std::wstring w = varnex::Wide(text.GetString());
    SIZE size{};
    GetTextExtentPoint32W(hdc, w.c_str(), static_cast<int>(w.size()), &size);
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    return size;
}

CStringA Narrow(const CString& s) { return varnex::Narrow(s.GetString()); }

// The size of the current cursor's mask bitmap.
SIZE CursorSize()
{
    SIZE size = {32, 32};
    HCURSOR cursor = GetCursor();
    ICONINFO ii{};
    if (cursor && GetIconInfo(cursor, &ii)) {
        BITMAP bm{};
        if (ii.hbmMask && GetObjectW(ii.hbmMask, sizeof bm, &bm)) {
            size.cx = bm.bmWidth;
            size.cy = ii.hbmColor ? bm.bmHeight : bm.bmHeight / 2;
        }
        if (ii.hbmMask)
            DeleteObject(ii.hbmMask);
        if (ii.hbmColor)
            DeleteObject(ii.hbmColor);
    }
    return size;
}

} // namespace

CTavTooltipCtrl::CTavTooltipCtrl(CTavTooltipCtrlOwner* pOwner) : m_pOwner(pOwner) { RegisterClsWnd(); }

CTavTooltipCtrl::~CTavTooltipCtrl()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

const wchar_t* CTavTooltipCtrl::WndClassName() { return L"TAV_TOOLTIP"; }

void CTavTooltipCtrl::RegisterClsWnd()
{
    WNDCLASSW wc{};
    if (GetClassInfoW(varnex::LibraryInstance(), WndClassName(), &wc))
        return;
    OSVERSIONINFOW vi{};
    vi.dwOSVersionInfoSize = sizeof vi;
    GetVersionExW(&vi);
    wc.style = CS_SAVEBITS | CS_DBLCLKS;
    if (vi.dwMajorVersion > 5 || (vi.dwMajorVersion == 5 && vi.dwMinorVersion > 0))
        wc.style |= CS_DROPSHADOW;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.hInstance = varnex::LibraryInstance();
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    wc.lpszClassName = WndClassName();
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
}

BOOL CTavTooltipCtrl::Create(const RECT& rect, DWORD dwExStyle, DWORD)
{
    return CreateEx(dwExStyle | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WndClassName(), nullptr, WS_POPUP, rect.left,
                    rect.top, rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr);
}

void CTavTooltipCtrl::AddLine(const char* pszHeader, const char* pszData)
{
    m_headers.Add(CString(varnex::Wide(pszHeader).c_str()));
    m_data.Add(CString(varnex::Wide(pszData).c_str()));
}

void CTavTooltipCtrl::AddSeparator() { AddLine("", ""); }

void CTavTooltipCtrl::ResetData()
{
    m_headers.RemoveAll();
    m_data.RemoveAll();
}

int CTavTooltipCtrl::GetLineCount() const
{
    return static_cast<int>(std::min(m_headers.GetSize(), m_data.GetSize()));
}

int CTavTooltipCtrl::TextWidth(const CStringA& text) { return Extent(CTavStock::GetFont(0), text).cx; }

int CTavTooltipCtrl::GetLineHeight()
{
    if (!s_nLineHeight)
        s_nLineHeight = Extent(CTavStock::GetFont(0), "A").cy + 2;
    return s_nLineHeight;
}

int CTavTooltipCtrl::GetHeaderWidth()
{
    int w = 0;
    for (int i = 0; i < GetLineCount(); ++i)
        w = std::max(w, TextWidth(Narrow(m_headers[i])));
    return w;
}

int CTavTooltipCtrl::GetDataWidth()
{
    int w = 0;
    for (int i = 0; i < GetLineCount(); ++i)
        w = std::max(w, TextWidth(Narrow(m_data[i])));
    return w;
}

int CTavTooltipCtrl::GetPrefWidth() { return GetHeaderWidth() + GetDataWidth() + 2 * SpaceBetween(); }

int CTavTooltipCtrl::GetPrefHeight()
{
    int h = SpaceBetween();
    for (int i = 0; i < GetLineCount(); ++i)
        h += (m_headers[i].IsEmpty() && m_data[i].IsEmpty()) ? GetEmptyLineHeight() : GetLineHeight();
    return h;
}

void CTavTooltipCtrl::Show()
{
    if (!m_hWnd || !::IsWindow(m_hWnd)) {
        RECT r = {0, 0, 0, 0};
        if (!Create(r, 0, 0))
            return;
    }
    if (IsWindowVisible())
        return;
    if (s_cursorSize.cx == 0)
        s_cursorSize = CursorSize();
    const int width = GetPrefWidth(), height = GetPrefHeight();
    POINT pos;
    GetCursorPos(&pos);
    pos.x += s_cursorSize.cx;
    pos.y += s_cursorSize.cy;
    RECT desktop;
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    if (pos.x + width > desktop.right)
        pos.x = pos.x - width - 2 * s_cursorSize.cx;
    if (pos.y + height > desktop.bottom)
        pos.y = pos.y - height - 2 * s_cursorSize.cy;
    SetWindowPos(&wndTopMost, pos.x, pos.y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void CTavTooltipCtrl::Hide()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ShowWindow(SW_HIDE);
}

BOOL CTavTooltipCtrl::TimeToShow()
{
    const DWORD now = GetTickCount();
    if (m_dwHoverStart == 0)
        m_dwHoverStart = now;
    if (m_hWnd && IsWindowVisible())
        return FALSE;
    return now - m_dwHoverStart > 500;
}

void CTavTooltipCtrl::OnTimer()
{
    const DWORD now = GetTickCount();
    if (s_dwFirstTick == 0)
        s_dwFirstTick = now ? now : 1;
    if (now - s_dwFirstTick < 100)
        return;
    if (m_bInMenuLoop || !m_pOwner)
        return;
    if (!m_pOwner->IsTooltipAllowed()) {
        m_dwHoverStart = now;
        Hide();
        return;
    }
    const LONG key = m_pOwner->GetHotItem();
    if (key == 0)
        m_dwHoverStart = now;
    if (key != m_nCurrentItem) {
        Hide();
        m_nCurrentItem = key;
        m_dwHoverStart = now;
    } else if (m_nCurrentItem != 0 && TimeToShow()) {
        ResetData();
        m_pOwner->FillTooltip(this);
        Show();
    }
}

void CTavTooltipCtrl::DrawBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    HDC hdc = pDC->GetSafeHdc();
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, client.left, client.top, client.right, client.bottom);
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(pen);
    CRect inside = client;
    inside.DeflateRect(1, 1);
    qxFillGradientRect(hdc, &inside, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_INFOBK), GRADIENT_FILL_RECT_V);
    if (m_pImage) {
        Gdiplus::Graphics g(hdc);
        Gdiplus::ColorMatrix matrix{};
        for (int i = 0; i < 5; ++i)
            matrix.m[i][i] = 1.0f;
        matrix.m[3][3] = 0.1f;
        Gdiplus::ImageAttributes attributes;
        attributes.SetColorMatrix(&matrix);
        const INT w = static_cast<INT>(m_pImage->GetWidth()), h = static_cast<INT>(m_pImage->GetHeight());
        g.DrawImage(m_pImage, Gdiplus::Rect(0, 0, w * 4, h * 4), 0, 0, w, h, Gdiplus::UnitPixel, &attributes);
    }
}

void CTavTooltipCtrl::OnPaint()
{
    CPaintDC dc(this);
    DrawBkgnd(&dc);
    HDC hdc = dc.GetSafeHdc();
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const int dataX = SpaceBetween() + GetHeaderWidth() + kMargin;
    int y = kMargin;
    HGDIOBJ oldFont = SelectObject(hdc, CTavStock::GetFont(0));
    for (int i = 0; i < GetLineCount(); ++i) {
        const std::wstring header = m_headers[i].GetString(), data = m_data[i].GetString();
        const bool hasHeader = !header.empty();
        if (hasHeader) {
            SelectObject(hdc, CTavStock::GetFont(0));
            TextOutW(hdc, kMargin, y, header.c_str(), static_cast<int>(header.size()));
        }
        if (data.empty()) {
            y += hasHeader ? GetLineHeight() : GetEmptyLineHeight();
            continue;
        }
        SelectObject(hdc, CTavStock::GetFont(y == kMargin ? 1 : 0));
        TextOutW(hdc, hasHeader ? dataX : kMargin, y, data.c_str(), static_cast<int>(data.size()));
        y += GetLineHeight();
    }
    SelectObject(hdc, oldFont);
    SetBkMode(hdc, oldMode);
}

LRESULT CTavTooltipCtrl::OnNcHitTest(CPoint) { return HTTRANSPARENT; }
