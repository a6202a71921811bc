#include "controls/widgets/CBalloonHelp.h"

#include <algorithm>
#include <string>

#include "controls/drawing/CTavStock.h"
#include "controls/drawing/VnxLibrary.h"
#include "controls/exchange/ExchangeSupport.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CWinApp.h"
#include "platform/base/Process.h"
#include "platform/win/CommCtrl.h"

#ifndef SPI_GETTOOLTIPANIMATION
#define SPI_GETTOOLTIPANIMATION 0x1016
#endif
#ifndef SPI_GETTOOLTIPFADE
#define SPI_GETTOOLTIPFADE 0x1018
#endif

IMPLEMENT_DYNAMIC(CBalloonHelp, CWnd)

BEGIN_MESSAGE_MAP(CBalloonHelp, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_NCCALCSIZE()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_DESTROY()
    ON_WM_RBUTTONUP()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

ATOM CBalloonHelp::m_ClassAtom = 0;
HHOOK CBalloonHelp::s_hKeyboardHook = nullptr;
HHOOK CBalloonHelp::s_hMouseHook = nullptr;
std::vector<HWND> CBalloonHelp::s_apCloseWnds;
std::vector<HWND> CBalloonHelp::s_apMouseOutsideParentWnds;
CCriticalSection CBalloonHelp::s_DataAccessSection;

namespace {

const wchar_t kClassName[] = L"BalloonHelpClass";
const char kMoreInfo[] = "(kliknij aby zobaczyć więcej informacji)";

class SectionLock {
public:
    explicit SectionLock(CCriticalSection& s) : m_s(s) { m_s.Lock(); }
    ~SectionLock() { m_s.Unlock(); }

private:
    CCriticalSection& m_s;
};

void AddUnique(std::vector<HWND>& list, HWND h)
{
    if (std::find(list.begin(), list.end(), h) == list.end())
        list.push_back(h);
}

std::wstring W(const CStringA& s) { return varnex::Wide(s.GetString()); }

BOOL DefaultSetLayered(HWND hWnd, COLORREF key, BYTE alpha, DWORD flags)
{
    return ::SetLayeredWindowAttributes(hWnd, key, alpha, flags);
}

} // namespace

CBalloonHelp::CBalloonHelp()
    : m_pfnSetLayeredWindowAttributes(&DefaultSetLayered),
      m_crBackground(::GetSysColor(COLOR_INFOBK)),
      m_crForeground(::GetSysColor(COLOR_INFOTEXT))
{
}

CBalloonHelp::~CBalloonHelp()
{
    delete m_pTitleFont;
    delete m_pContentFont;
    m_ilIcon.DeleteImageList();
    m_rgnComplete.DeleteObject();
}

HWND CBalloonHelp::LaunchBalloon(const CStringA& strTitle, const CStringA& strContent, const CPoint& ptAnchor,
                                 HWND hFocus, LPCSTR pszIcon, unsigned int unOptions, HWND hParent, CStringA strURL,
                                 unsigned int unTimeout, int bForceQuadrant, BALLOON_QUADRANT eQuadrant,
                                 const CStringA& strDetails)
{
    auto* pBalloon = new CBalloonHelp;
    if (pszIcon) {
        // A system icon (a resource number) or a resource of no module, shared, 16 x 16.
        LPCWSTR name = IS_INTRESOURCE(pszIcon) ? reinterpret_cast<LPCWSTR>(pszIcon) : nullptr;
        std::wstring wide;
        if (!name) {
            wide = varnex::Wide(pszIcon);
            name = wide.c_str();
        }
        HICON hIcon = static_cast<HICON>(::LoadImageW(nullptr, name, IMAGE_ICON, 16, 16, LR_SHARED));
        if (hIcon) {
            HDC screen = ::GetDC(nullptr);
            HDC big = ::CreateCompatibleDC(screen), small = ::CreateCompatibleDC(screen);
            HBITMAP bmBig = ::CreateCompatibleBitmap(screen, 32, 32), bmSmall = ::CreateCompatibleBitmap(screen, 16, 16);
            HGDIOBJ oldBig = ::SelectObject(big, bmBig), oldSmall = ::SelectObject(small, bmSmall);
            HBRUSH bg = ::CreateSolidBrush(pBalloon->m_crBackground);
            RECT r32 = {0, 0, 32, 32};
            ::FillRect(big, &r32, bg);
            ::DeleteObject(bg);
            ::DrawIconEx(big, 0, 0, hIcon, 32, 32, 0, nullptr, DI_NORMAL);
            ::SetStretchBltMode(small, HALFTONE);
            ::StretchBlt(small, 0, 0, 16, 16, big, 0, 0, 32, 32, SRCCOPY);
            ::SelectObject(big, oldBig);
            ::SelectObject(small, oldSmall);
            ::DeleteDC(big);
            ::DeleteDC(small);
            ::ReleaseDC(nullptr, screen);
            pBalloon->SetIcon(bmSmall, pBalloon->m_crBackground);
            ::DeleteObject(bmBig);
            ::DeleteObject(bmSmall);
        }
    }
    if (!pBalloon->Create(strTitle, strContent, ptAnchor, hFocus, unOptions | unDELETE_THIS_ON_CLOSE, hParent, strURL,
                          unTimeout, nullptr, bForceQuadrant, eQuadrant, strDetails)) {
        delete pBalloon;
        return nullptr;
    }
    return pBalloon->m_hWnd;
}

HWND CBalloonHelp::LaunchBalloon(const CStringA& strTitle, const CStringA& strContent, const CPoint& ptAnchor,
                                 HWND hFocus, UINT nIconId, unsigned int unOptions, HWND hParent, CStringA strURL,
                                 unsigned int unTimeout, int bForceQuadrant, BALLOON_QUADRANT eQuadrant,
                                 const CStringA& strDetails)
{
    return LaunchBalloon(strTitle, strContent, ptAnchor, hFocus,
                         reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(nIconId)), unOptions, hParent, strURL,
                         unTimeout, bForceQuadrant, eQuadrant, strDetails);
}

ATOM CBalloonHelp::GetClassAtom()
{
    if (m_ClassAtom)
        return m_ClassAtom;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS | CS_DROPSHADOW;
    wc.lpfnWndProc = &::DefWindowProcW;
    wc.hInstance = varnex::LibraryInstance();
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = ::GetSysColorBrush(COLOR_INFOBK);
    wc.lpszClassName = kClassName;
    m_ClassAtom = ::RegisterClassExW(&wc);
    if (!m_ClassAtom) {
        wc.style &= ~static_cast<UINT>(CS_DROPSHADOW);
        m_ClassAtom = ::RegisterClassExW(&wc);
    }
    return m_ClassAtom;
}

BOOL CBalloonHelp::Create(const CStringA& strTitle, const CStringA& strContent, const CPoint& ptAnchor, HWND hFocus,
                          unsigned int unOptions, HWND hParent, CStringA strURL, unsigned int unTimeout, HICON hIcon,
                          int bForceQuadrant, BALLOON_QUADRANT eQuadrant, const CStringA& strDetails)
{
    m_strContent = strContent;
    m_ptAnchor = ptAnchor;
    m_unOptions = unOptions;
    m_strURL = strURL;
    m_unTimeout = unTimeout;
    m_bForceQuadrant = bForceQuadrant;
    m_eQuadrant = eQuadrant;
    m_hwndFocus = hFocus;
    m_strDetails = strDetails;
    if (hIcon)
        SetIcon(hIcon);
    if (!hParent) {
        CWnd* pMain = AfxGetMainWnd();
        hParent = pMain ? pMain->GetSafeHwnd() : nullptr;
        if (!hParent)
            return FALSE;
    }
    if (!m_pContentFont) {
        HGDIOBJ gui = ::GetStockObject(DEFAULT_GUI_FONT);
        LOGFONTW lf{};
        if (!gui || !::GetObjectW(gui, sizeof lf, &lf))
            return FALSE;
        m_pContentFont = new CFont;
        if (!m_pContentFont->CreateFontIndirect(&lf))
            return FALSE;
    }
    if (!m_pTitleFont) {
        LOGFONTW lf{};
        m_pContentFont->GetLogFont(&lf);
        lf.lfWeight = FW_BOLD;
        m_pTitleFont = new CFont;
        if (!m_pTitleFont->CreateFontIndirect(&lf))
            return FALSE;
    }
    if (!GetClassAtom())
        return FALSE;
    BOOL animation = FALSE, fade = FALSE;
    if (!::SystemParametersInfoW(SPI_GETTOOLTIPANIMATION, 0, &animation, 0) || !animation ||
        !::SystemParametersInfoW(SPI_GETTOOLTIPFADE, 0, &fade, 0) || !fade || !m_pfnSetLayeredWindowAttributes)
        m_unOptions |= unDISABLE_FADE;
    DWORD exStyle = WS_EX_TOOLWINDOW;
    if (m_pfnSetLayeredWindowAttributes)
        exStyle |= WS_EX_LAYERED;
    if (m_unOptions & unSHOW_TOPMOST)
        exStyle |= WS_EX_TOPMOST;
    if (!CreateEx(exStyle, kClassName, W(strTitle).c_str(), WS_POPUP, 0, 0, 10, 10, hParent, nullptr))
        return FALSE;
    PositionWindow();
    ShowBalloon();
    if (m_unOptions & unCLOSE_ON_MOUSE_MOVE) {
        ::GetCursorPos(&m_ptMouseOrig);
        ScreenToClient(&m_ptMouseOrig);
        SetTimer(kTimerMouse, 100);
    }
    if (m_unOptions & (unCLOSE_ON_LBUTTON_DOWN | unCLOSE_ON_RBUTTON_DOWN | unCLOSE_ON_MOUSE_OUTSIDE_PARENT))
        SetMouseHook(hParent);
    if (m_unOptions & unCLOSE_ON_KEYPRESS)
        SetKeyboardHook();
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

// ---- setters

void CBalloonHelp::SetTitle(const CStringA& strTitle)
{
    if (m_hWnd) {
        SetWindowText(W(strTitle).c_str());
        PositionWindow();
    }
}

void CBalloonHelp::SetContent(const CStringA& strContent)
{
    m_strContent = strContent;
    if (m_hWnd)
        PositionWindow();
}

void CBalloonHelp::SetURL(const CStringA& strURL)
{
    m_strURL = strURL;
    if (m_hWnd)
        PositionWindow();
}

void CBalloonHelp::SetAnchorPoint(CPoint ptAnchor)
{
    m_ptAnchor = ptAnchor;
    if (m_hWnd)
        PositionWindow();
}

void CBalloonHelp::SetTitleFont(CFont* pFont)
{
    delete m_pTitleFont;
    m_pTitleFont = pFont;
    if (m_hWnd)
        PositionWindow();
}

void CBalloonHelp::SetContentFont(CFont* pFont)
{
    delete m_pContentFont;
    m_pContentFont = pFont;
    if (m_hWnd)
        PositionWindow();
}

void CBalloonHelp::SetIcon(HBITMAP hBitmap, COLORREF clrMask)
{
    m_ilIcon.DeleteImageList();
    BITMAP bm{};
    if (hBitmap && ::GetObjectW(hBitmap, sizeof bm, &bm)) {
        m_ilIcon.Create(bm.bmWidth, bm.bmHeight, ILC_COLOR24 | ILC_MASK, 1, 0);
        ImageList_AddMasked(m_ilIcon.GetSafeHandle(), hBitmap, clrMask);
    }
    if (m_hWnd)
        PositionWindow();
}

void CBalloonHelp::SetIcon(HBITMAP hBitmap, HBITMAP hMask)
{
    m_ilIcon.DeleteImageList();
    BITMAP bm{};
    if (hBitmap && ::GetObjectW(hBitmap, sizeof bm, &bm)) {
        m_ilIcon.Create(bm.bmWidth, bm.bmHeight, ILC_COLOR24 | ILC_MASK, 1, 0);
        ImageList_Add(m_ilIcon.GetSafeHandle(), hBitmap, hMask);
    }
    if (m_hWnd)
        PositionWindow();
}

void CBalloonHelp::SetIcon(HICON hIcon)
{
    m_ilIcon.DeleteImageList();
    ICONINFO ii{};
    if (hIcon && ::GetIconInfo(hIcon, &ii)) {
        SetIcon(ii.hbmColor, ii.hbmMask);
        if (ii.hbmColor)
            ::DeleteObject(ii.hbmColor);
        if (ii.hbmMask)
            ::DeleteObject(ii.hbmMask);
    }
}

void CBalloonHelp::SetIcon(CImageList* pImageList, int nIndex)
{
    if (pImageList && nIndex >= 0 && nIndex < pImageList->GetImageCount()) {
        HICON hIcon = pImageList->ExtractIcon(nIndex);
        SetIcon(hIcon);
        if (hIcon)
            ::DestroyIcon(hIcon);
        return;
    }
    SetIcon(static_cast<HICON>(nullptr));
}

void CBalloonHelp::SetTimeout(unsigned int unTimeout)
{
    m_unTimeout = unTimeout;
    if (!m_hWnd)
        return;
    if (unTimeout)
        SetTimer(kTimerTimeout, unTimeout);
    else
        KillTimer(kTimerTimeout);
}

void CBalloonHelp::SetForegroundColor(COLORREF clr)
{
    m_crForeground = clr;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CBalloonHelp::SetBackgroundColor(COLORREF clr)
{
    m_crBackground = clr;
    if (m_hWnd)
        Invalidate(FALSE);
}

// ---- layout

void CBalloonHelp::GetMonitorRect(RECT& rect)
{
    rect = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    if (::GetMonitorInfoW(::MonitorFromPoint(m_ptAnchor, MONITOR_DEFAULTTONEAREST), &mi))
        rect = mi.rcWork;
}

BALLOON_QUADRANT CBalloonHelp::GetBalloonQuadrant()
{
    if (m_bForceQuadrant)
        return m_eQuadrant;
    RECT mon;
    GetMonitorRect(mon);
    const int w = mon.right - mon.left, h = mon.bottom - mon.top;
    if (m_ptAnchor.y < h / 2)
        return m_ptAnchor.x < w / 2 ? BQ_TOPLEFT : BQ_TOPRIGHT;
    return m_ptAnchor.x < w / 2 ? BQ_BOTTOMLEFT : BQ_BOTTOMRIGHT;
}

CRect CBalloonHelp::CloseButtonRect()
{
    CRect client;
    GetClientRect(&client);
    return CRect(client.right - 16, client.top, client.right, client.top + 16);
}

CSize CBalloonHelp::DrawHeader(CDC* pDC, bool bDraw)
{
    CSize size(0, 0);
    CRect client;
    GetClientRect(&client);
    CRect header = client;
    if (m_ilIcon.GetSafeHandle() && m_ilIcon.GetImageCount() > 0) {
        IMAGEINFO info{};
        m_ilIcon.GetImageInfo(0, &info);
        const int iw = info.rcImage.right - info.rcImage.left, ih = info.rcImage.bottom - info.rcImage.top;
        size.cx += iw;
        size.cy = std::max<LONG>(size.cy, ih);
        m_ilIcon.SetBkColor(m_crBackground);
        if (bDraw)
            m_ilIcon.Draw(pDC, 0, CPoint(0, 0), ILD_NORMAL);
        header.left += iw;
    }
    if (m_unOptions & unSHOW_CLOSE_BUTTON) {
        if (size.cx > 0)
            size.cx += 8;
        size.cx += 16;
        size.cy = std::max<LONG>(size.cy, 16);
        if (bDraw) {
            CRect button = CloseButtonRect();
            pDC->DrawFrameControl(&button, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_FLAT);
        }
        header.right -= 16;
    }
    CString title;
    if (m_hWnd)
        GetWindowText(title);
    if (!title.IsEmpty()) {
        CFont* pOld = pDC->SelectObject(m_pTitleFont);
        if (size.cx > 0)
            size.cx += 8;
        CRect measure(0, 0, 0, 0);
        pDC->DrawText(title, &measure, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_SINGLELINE);
        size.cx += measure.Width();
        size.cy = std::max<LONG>(size.cy, measure.Height());
        if (bDraw) {
            pDC->SetBkMode(TRANSPARENT);
            pDC->SetTextColor(m_crForeground);
            CRect r = header;
            r.DeflateRect(2, 0);
            pDC->DrawText(title, &r, DT_NOPREFIX | DT_EXPANDTABS | DT_SINGLELINE);
        }
        pDC->SelectObject(pOld);
    }
    return size;
}

CSize CBalloonHelp::DrawContent(CDC* pDC, int nTop, bool bDraw)
{
    RECT mon;
    GetMonitorRect(mon);
    CRect layout(mon);
    layout.top = nTop;
    layout.right -= (mon.right - mon.left) / 2;
    CWinApp* pApp = AfxGetApp();
    const UINT showDetails = pApp ? pApp->GetProfileInt(L"Baza danych", L"Pokaż błędy w dymku", 0) : 0;
    const bool hasDetails = !m_strDetails.IsEmpty();
    const CStringA main = (showDetails && hasDetails) ? m_strDetails : m_strContent;
    CStringA second;
    if (!showDetails && hasDetails)
        second = CStringA("\r\n") + (m_bDetailsShown ? m_strDetails : CStringA(kMoreInfo));
    CStringA measured;
    if (hasDetails && !showDetails)
        measured = m_strContent + second;
    else if (hasDetails)
        measured = m_strDetails;
    else
        measured = m_strContent;
    CFont* pOld = pDC->SelectObject(m_pContentFont);
    CRect r(0, 0, 0, 0);
    if (!measured.IsEmpty()) {
        r = layout;
        pDC->DrawText(CString(W(measured).c_str()), &r, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK);
    }
    if (bDraw) {
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(m_crForeground);
        CRect d = r;
        d.OffsetRect(-d.left, 0);
        pDC->DrawText(CString(W(main).c_str()), &d, DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK);
        if (!second.IsEmpty()) {
            pDC->SetTextColor(m_bDetailsShown ? RGB(255, 0, 0) : RGB(0, 0, 255));
            d.top += 13;
            pDC->DrawText(CString(W(second).c_str()), &d, DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK);
        }
    }
    pDC->SelectObject(pOld);
    return CSize(r.Width(), r.Height());
}

CSize CBalloonHelp::CalcHeaderSize(CDC* pDC) { return DrawHeader(pDC, false); }
CSize CBalloonHelp::CalcContentSize(CDC* pDC) { return DrawContent(pDC, 0, false); }

CSize CBalloonHelp::CalcClientSize()
{
    CWindowDC dc(this);
    const CSize header = CalcHeaderSize(&dc);
    const CSize content = CalcContentSize(&dc);
    return CSize(std::max(header.cx, content.cx), header.cy + content.cy + nTIP_MARGIN);
}

CSize CBalloonHelp::CalcWindowSize()
{
    const CSize client = CalcClientSize();
    return CSize(client.cx + 2 * nTIP_MARGIN, client.cy + 2 * nTIP_MARGIN + nTIP_TAIL);
}

void CBalloonHelp::PositionWindow()
{
    const CSize size = CalcWindowSize();
    const int W = size.cx, H = size.cy;
    const int d = (W - nTIP_TAIL) / 4;
    int bodyTop = 0, bodyBottom = H;
    POINT tail[3];
    switch (GetBalloonQuadrant()) {
    case BQ_TOPRIGHT:
        bodyTop = nTIP_TAIL;
        tail[0] = {3 * d, 21}, tail[1] = {3 * d + 20, 1}, tail[2] = {3 * d + 20, 21};
        break;
    case BQ_TOPLEFT:
        bodyTop = nTIP_TAIL;
        tail[0] = {d + 20, 21}, tail[1] = {d, 1}, tail[2] = {d, 21};
        break;
    case BQ_BOTTOMRIGHT:
        bodyBottom = H - nTIP_TAIL;
        tail[0] = {3 * d, H - 22}, tail[1] = {3 * d + 20, H - 2}, tail[2] = {3 * d + 20, H - 22};
        break;
    case BQ_BOTTOMLEFT:
    default:
        bodyBottom = H - nTIP_TAIL;
        tail[0] = {d + 20, H - 22}, tail[1] = {d, H - 2}, tail[2] = {d, H - 22};
        break;
    }
    for (POINT& p : tail)
        p.x = std::clamp<LONG>(p.x, nTIP_MARGIN, W - nTIP_MARGIN);
    RECT mon;
    GetMonitorRect(mon);
    CPoint origin(m_ptAnchor.x - tail[1].x, m_ptAnchor.y - tail[1].y);
    int dx = 0, dy = 0;
    if (origin.x < mon.left)
        dx = mon.left - origin.x;
    else if (origin.x + W >= mon.right)
        dx = mon.right - (origin.x + W);
    if (origin.y < mon.top)
        dy = mon.top - origin.y;
    else if (origin.y + H >= mon.bottom)
        dy = mon.bottom - (origin.y + H);
    tail[1].x -= dx;
    std::copy(tail, tail + 3, m_tail);
    MoveWindow(origin.x + dx, origin.y + dy, W, H, TRUE);

    CRgn region, poly;
    region.CreateRoundRectRgn(0, bodyTop, W, bodyBottom, 24, 24);
    poly.CreatePolygonRgn(tail, 3, ALTERNATE);
    region.CombineRgn(&region, &poly, RGN_OR);
    const bool same = m_rgnComplete.GetSafeHandle() && m_rgnComplete.EqualRgn(&region);
    if (!m_rgnComplete.GetSafeHandle())
        m_rgnComplete.CreateRectRgn(0, 0, 0, 0);
    // The window takes a copy; the complete region is kept for the outline.
    CRgn forWindow;
    forWindow.CreateRectRgn(0, 0, 0, 0);
    forWindow.CopyRgn(&region);
    if (!same)
        m_rgnComplete.CopyRgn(&region);
    ::SetWindowRgn(m_hWnd, static_cast<HRGN>(forWindow.Detach()), same ? FALSE : TRUE);
    if (!same)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME | RDW_ALLCHILDREN);
}

void CBalloonHelp::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CRect old = lpncsp->rgrc[0];
    CRect r = lpncsp->rgrc[0];
    r.DeflateRect(nTIP_MARGIN, nTIP_MARGIN);
    if (TopQuadrant())
        r.top += nTIP_TAIL;
    else
        r.bottom -= nTIP_TAIL;
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    lpncsp->rgrc[0] = r;
    if (bCalcValidRects && r != old)
        ::SetRectEmpty(&lpncsp->rgrc[2]);
}

// ---- painting

BOOL CBalloonHelp::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, m_crBackground);
    return TRUE;
}

void CBalloonHelp::OnPaint()
{
    CPaintDC dc(this);
    const CSize header = DrawHeader(&dc, true);
    DrawContent(&dc, header.cy + nTIP_MARGIN, true);
}

void CBalloonHelp::OnNcPaint()
{
    CWindowDC dc(this);
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    ClientToScreen(&client);
    client.OffsetRect(-window.left, -window.top);
    dc.ExcludeClipRect(&client);
    window.OffsetRect(-window.left, -window.top);
    dc.FillSolidRect(&window, m_crBackground);
    if (!m_rgnComplete.GetSafeHandle())
        return;
    if (m_unOptions & unSHOW_INNER_SHADOW) {
        const COLORREF light = RGB(170 + GetRValue(m_crBackground) / 3, 170 + GetGValue(m_crBackground) / 3,
                                   170 + GetBValue(m_crBackground) / 3);
        const COLORREF dark = RGB(GetRValue(m_crForeground) / 3 + GetRValue(m_crBackground) / 3 * 2,
                                  GetGValue(m_crForeground) / 3 + GetGValue(m_crBackground) / 3 * 2,
                                  GetBValue(m_crForeground) / 3 + GetBValue(m_crBackground) / 3 * 2);
        CBrush lightBrush(light), darkBrush(dark);
        m_rgnComplete.OffsetRgn(1, 1);
        dc.FrameRgn(&m_rgnComplete, &lightBrush, 2, 2);
        m_rgnComplete.OffsetRgn(-2, -2);
        dc.FrameRgn(&m_rgnComplete, &darkBrush, 2, 2);
        m_rgnComplete.OffsetRgn(1, 1);
    }
    dc.FrameRgn(&m_rgnComplete, CBrush::FromHandle(CTavStock::GetColorBrush(16)), 1, 1);
}

// ---- fading and timers

BOOL CBalloonHelp::SetLayeredWindowAttributes(COLORREF crKey, BYTE bAlpha, DWORD dwFlags)
{
    return m_pfnSetLayeredWindowAttributes && m_hWnd ? m_pfnSetLayeredWindowAttributes(m_hWnd, crKey, bAlpha, dwFlags)
                                                     : 0;
}

void CBalloonHelp::ApplyAlpha() { SetLayeredWindowAttributes(0, static_cast<BYTE>(m_nAlpha), LWA_ALPHA); }

void CBalloonHelp::ShowBalloon()
{
    m_nAlpha = 5;
    ApplyAlpha();
    SetTimer(kTimerFadeIn, 25);
}

void CBalloonHelp::HideBalloon()
{
    if (!m_bFadingOut)
        m_nAlpha = 250;
    SetTimer(kTimerFadeOut, 25);
}

void CBalloonHelp::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case kTimerFadeIn:
        m_nAlpha += 25;
        if (m_nAlpha >= 256 || (m_unOptions & unDISABLE_FADEIN)) {
            m_nAlpha = 255;
            KillTimer(kTimerFadeIn);
            SetTimeout(m_unTimeout);
        }
        ApplyAlpha();
        break;
    case kTimerFadeOut:
        KillTimer(kTimerFadeIn);
        m_nAlpha -= 25;
        m_bFadingOut = true;
        if (m_nAlpha < 0 || (m_unOptions & unDISABLE_FADEOUT)) {
            m_nAlpha = 0;
            KillTimer(kTimerFadeOut);
            DestroyWindow();
            return;
        }
        ApplyAlpha();
        break;
    case kTimerTimeout:
        KillTimer(kTimerTimeout);
        HideBalloon();
        break;
    case kTimerMouse: {
        KillTimer(kTimerMouse);
        POINT pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        OnMouseMoveAt(pt);
        break;
    }
    default: CWnd::OnTimer(nIDEvent); break;
    }
}

// ---- mouse

void CBalloonHelp::OnLButtonDown(UINT, CPoint point)
{
    if (m_unOptions & (unCLOSE_ON_LBUTTON_UP | unCLOSE_ON_RBUTTON_UP))
        SetCapture();
    if ((m_unOptions & unSHOW_CLOSE_BUTTON) && CloseButtonRect().PtInRect(point)) {
        m_uCloseState |= 0x200;
        SetCapture();
        OnMouseMoveAt(point);
    }
}

void CBalloonHelp::OnLButtonUp(UINT, CPoint point)
{
    HWND focus = m_hwndFocus;
    if ((m_unOptions & unSHOW_CLOSE_BUTTON) && (m_uCloseState & 0x200)) {
        ::ReleaseCapture();
        m_uCloseState &= ~0x200u;
        if (CloseButtonRect().PtInRect(point))
            HideBalloon();
    } else if (m_unOptions & unCLOSE_ON_LBUTTON_UP) {
        ::ReleaseCapture();
        HideBalloon();
    } else if (!m_strURL.IsEmpty()) {
        HideBalloon();
        ::ShellExecuteW(nullptr, nullptr, W(m_strURL).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    } else if (!m_strDetails.IsEmpty()) {
        m_bDetailsShown = TRUE;
        PositionWindow();
    }
    if (focus && ::IsWindow(focus))
        ::SetFocus(focus);
}

void CBalloonHelp::OnRButtonUp(UINT, CPoint)
{
    if (m_unOptions & unCLOSE_ON_RBUTTON_UP) {
        ::ReleaseCapture();
        HideBalloon();
    }
}

void CBalloonHelp::OnMouseMove(UINT, CPoint point) { OnMouseMoveAt(point); }

void CBalloonHelp::OnMouseMoveAt(CPoint point)
{
    if (m_unOptions & unSHOW_CLOSE_BUTTON) {
        UINT state = DFCS_FLAT;
        if (CloseButtonRect().PtInRect(point)) {
            SetTimer(kTimerMouse, 500);
            state = DFCS_HOT;
            if (m_uCloseState & 0x200)
                state |= DFCS_PUSHED;
        }
        if ((state & ~0x200u) != (m_uCloseState & ~0x200u)) {
            CClientDC dc(this);
            CRect button = CloseButtonRect();
            dc.DrawFrameControl(&button, DFC_CAPTION, DFCS_CAPTIONCLOSE | state);
            m_uCloseState = state | (m_uCloseState & 0x200);
        }
    }
    if (m_unOptions & unCLOSE_ON_MOUSE_MOVE) {
        if (m_nAlpha == 255 && (std::abs(point.x - m_ptMouseOrig.x) > m_nMouseMoveTolerance ||
                                std::abs(point.y - m_ptMouseOrig.y) > m_nMouseMoveTolerance)) {
            HideBalloon();
        } else {
            SetTimer(kTimerMouse, 100);
        }
    }
}

void CBalloonHelp::OnClose() { HideBalloon(); }

void CBalloonHelp::OnDestroy()
{
    RemoveKeyboardHook();
    RemoveMouseHook();
    CWnd::OnDestroy();
}

void CBalloonHelp::PostNcDestroy()
{
    CWnd::PostNcDestroy();
    if (m_unOptions & unDELETE_THIS_ON_CLOSE)
        delete this;
}

// ---- hooks

void CBalloonHelp::SetKeyboardHook()
{
    SectionLock lock(s_DataAccessSection);
    if (!s_hKeyboardHook)
        s_hKeyboardHook = ::SetWindowsHookExW(WH_KEYBOARD, &KeyboardProc, nullptr, ::GetCurrentThreadId());
    AddUnique(s_apCloseWnds, m_hWnd);
}

void CBalloonHelp::SetMouseHook(HWND hParent)
{
    SectionLock lock(s_DataAccessSection);
    if (!s_hMouseHook)
        s_hMouseHook = ::SetWindowsHookExW(WH_MOUSE, &MouseProc, nullptr, ::GetCurrentThreadId());
    if (std::find(s_apCloseWnds.begin(), s_apCloseWnds.end(), m_hWnd) == s_apCloseWnds.end()) {
        s_apCloseWnds.push_back(m_hWnd);
        if ((m_unOptions & unCLOSE_ON_MOUSE_OUTSIDE_PARENT) && hParent && ::IsWindow(hParent))
            s_apMouseOutsideParentWnds.push_back(hParent);
    }
}

void CBalloonHelp::RemoveKeyboardHook()
{
    SectionLock lock(s_DataAccessSection);
    s_apCloseWnds.erase(std::remove(s_apCloseWnds.begin(), s_apCloseWnds.end(), m_hWnd), s_apCloseWnds.end());
    if (s_apCloseWnds.empty() && s_hKeyboardHook) {
        ::UnhookWindowsHookEx(s_hKeyboardHook);
        s_hKeyboardHook = nullptr;
    }
}

void CBalloonHelp::RemoveMouseHook()
{
    SectionLock lock(s_DataAccessSection);
    s_apCloseWnds.erase(std::remove(s_apCloseWnds.begin(), s_apCloseWnds.end(), m_hWnd), s_apCloseWnds.end());
    if (s_apCloseWnds.empty() && s_hMouseHook) {
        ::UnhookWindowsHookEx(s_hMouseHook);
        s_hMouseHook = nullptr;
    }
}

void CBalloonHelp::CloseAllRegistered()
{
    for (HWND h : s_apCloseWnds)
        ::PostMessageW(h, WM_CLOSE, 0, 0);
    s_apCloseWnds.clear();
    s_apMouseOutsideParentWnds.clear();
}

LRESULT CBalloonHelp::KeyboardProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    SectionLock lock(s_DataAccessSection);
    if (nCode >= 0 && !(lParam & (1u << 31)) && wParam != VK_CONTROL)
        CloseAllRegistered();
    return ::CallNextHookEx(s_hKeyboardHook, nCode, wParam, lParam);
}

LRESULT CBalloonHelp::MouseProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    SectionLock lock(s_DataAccessSection);
    if (nCode >= 0) {
        switch (wParam) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN: CloseAllRegistered(); break;
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE: {
            const auto* info = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
            for (HWND parent : s_apMouseOutsideParentWnds) {
                RECT r;
                ::GetWindowRect(parent, &r);
                // A point on an edge counts as inside.
                if (info->pt.x < r.left || info->pt.x > r.right || info->pt.y < r.top || info->pt.y > r.bottom) {
                    CloseAllRegistered();
                    break;
                }
            }
            break;
        }
        default: break;
        }
    }
    return ::CallNextHookEx(s_hMouseHook, nCode, wParam, lParam);
}
