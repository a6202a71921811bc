#include "controls/widgets/CInfoBtnImpl.h"

#include "controls/drawing/CTavStock.h"
#include "controls/drawing/VnxLibrary.h"
#include "controls/tools/DrawHelpers.h"
#include "controls/widgets/CBalloonHelp.h"
#include "platform/afx/CWnd.h"

IMPLEMENT_DYNAMIC(CInfoBtnImpl, CSubclassWnd)
IMPLEMENT_DYNAMIC(CInfoBtnImplEx, CInfoBtnImpl)
IMPLEMENT_DYNAMIC(CInfoFrameImpl, CSubclassWnd)

namespace {

const wchar_t kIndicatorClass[] = L"tav_infoframe";
constexpr UINT kBalloonOptions = CBalloonHelp::unCLOSE_ON_KEYPRESS | CBalloonHelp::unDISABLE_FADE;
constexpr int kIndicatorId = 0xFFFE;

CBalloonHelp* Balloon(HWND h)
{
    if (!h || !IsWindow(h))
        return nullptr;
    return dynamic_cast<CBalloonHelp*>(CWnd::FromHandlePermanent(h));
}

// Shows (or re-anchors) a balloon kept in hBalloon.
void ShowOrMove(HWND& hBalloon, const CStringA& title, const CStringA& text, POINT anchor, HWND hFocus, HWND hParent,
                UINT nIcon)
{
    if (CBalloonHelp* p = Balloon(hBalloon)) {
        p->SetAnchorPoint(anchor);
        return;
    }
    hBalloon = CBalloonHelp::LaunchBalloon(title, text, CPoint(anchor), hFocus, nIcon, kBalloonOptions, hParent,
                                           CStringA(), 10000, 1, BQ_BOTTOMLEFT, CStringA());
}

void Close(HWND& hBalloon)
{
    if (hBalloon && IsWindow(hBalloon))
        SendMessageW(hBalloon, WM_CLOSE, 0, 0);
    if (!Balloon(hBalloon))
        hBalloon = nullptr;
}

} // namespace

void CInfoBtnImpl::RegisterIndicatorClass()
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (GetClassInfoExW(nullptr, kIndicatorClass, &wc) || GetClassInfoExW(varnex::LibraryInstance(), kIndicatorClass, &wc))
        return;
    wc.style = CS_OWNDC | CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.hInstance = varnex::LibraryInstance();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1));
    wc.lpszClassName = kIndicatorClass;
    RegisterClassExW(&wc);
}

CInfoBtnImpl::CInfoBtnImpl() : CSubclassWnd(1) {}

CInfoBtnImpl::~CInfoBtnImpl()
{
    Close(m_hBalloon);
    DestroyIndicator();
}

HWND CInfoBtnImpl::GetIndicator() const { return m_hIndicator && IsWindow(m_hIndicator) ? m_hIndicator : nullptr; }
HWND CInfoBtnImpl::GetBalloon() const { return Balloon(m_hBalloon) ? m_hBalloon : nullptr; }

void CInfoBtnImpl::CreateIndicator()
{
    if (GetIndicator() || !m_hWnd)
        return;
    RegisterIndicatorClass();
    HWND hParent = GetParent(m_hWnd);
    CRect r;
    GetWindowRect(m_hWnd, &r);
    MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&r), 2);
    m_hIndicator = CreateWindowExW(0, kIndicatorClass, L"", WS_CHILD | WS_VISIBLE, r.left, r.top, r.Width(), r.Height(),
                                   hParent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIndicatorId)),
                                   varnex::LibraryInstance(), nullptr);
    if (!m_hIndicator)
        return;
    auto* pFrame = new CInfoFrameImpl(m_hWnd, CSubclassWnd::GetWindowStyle(m_hWnd), m_nKind);
    pFrame->HookWindow(m_hIndicator);
    pFrame->Place();
    HWND prev = GetWindow(m_hWnd, GW_HWNDPREV);
    SetWindowPos(m_hIndicator, prev ? prev : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    VNX_INFO_DATA data = {m_strTitle.GetString(), m_strText.GetString(), static_cast<WORD>(m_nIcon)};
    SendMessageW(m_hIndicator, VNX_WM_INFO_SETDATA, 0, reinterpret_cast<LPARAM>(&data));
    UpdateWindow(m_hIndicator);
}

void CInfoBtnImpl::DestroyIndicator()
{
    if (GetIndicator())
        DestroyWindow(m_hIndicator);
    m_hIndicator = nullptr;
}

void CInfoBtnImpl::ShowBalloon(bool bShow)
{
    if (HWND hIndicator = GetIndicator()) {
        if (!bShow)
            Close(m_hBalloon);
        SendMessageW(hIndicator, VNX_WM_INFO_BALLOON, bShow ? 1 : 0, 0);
        return;
    }
    if (!bShow) {
        Close(m_hBalloon);
        return;
    }
    if (!m_hWnd)
        return;
    CRect r;
    GetWindowRect(m_hWnd, &r);
    ShowOrMove(m_hBalloon, m_strTitle, m_strText, r.TopLeft(), m_hWnd, m_hWnd, m_nIcon);
}

LRESULT CInfoBtnImpl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case VNX_WM_INFO_SHOW:
        if (!wParam && m_bLock)
            return 0;
        m_bInfoActive = wParam ? TRUE : FALSE;
        if (m_bInfoActive)
            CreateIndicator();
        else
            DestroyIndicator();
        ShowBalloon(lParam != 0);
        return 0;
    case VNX_WM_INFO_BALLOON: ShowBalloon(wParam != 0); return 0;
    case VNX_WM_INFO_SETDATA: {
        if (const auto* data = reinterpret_cast<const VNX_INFO_DATA*>(lParam)) {
            m_strTitle = data->pszTitle ? data->pszTitle : "";
            m_strText = data->pszText ? data->pszText : "";
            m_nIcon = data->nIcon;
            if (HWND h = GetIndicator())
                SendMessageW(h, msg, wParam, lParam);
        }
        return 0;
    }
    case VNX_WM_INFO_REANCHOR:
        if (GetBalloon())
            ShowBalloon(true);
        return 0;
    case VNX_WM_INFO_FOCUSFLAGS: {
        if (auto* p = reinterpret_cast<int*>(wParam))
            std::swap(*p, m_bShowOnFocus);
        if (auto* p = reinterpret_cast<int*>(lParam))
            std::swap(*p, m_bHideOnKillFocus);
        return 0;
    }
    case VNX_WM_INFO_SETKIND:
        m_nKind = static_cast<int>(wParam);
        if (HWND h = GetIndicator())
            SendMessageW(h, msg, wParam, lParam);
        return 0;
    case VNX_WM_INFO_LOCK: m_bLock = wParam ? TRUE : FALSE; return 0;
    case VNX_WM_INFO_CLICKTARGET:
        if (HWND h = GetIndicator())
            SendMessageW(h, msg, wParam, lParam);
        return 0;
    case WM_SETFOCUS: {
        const LRESULT r = Default();
        if (reinterpret_cast<HWND>(wParam) != m_hWnd && m_bShowOnFocus && m_bInfoActive)
            ShowBalloon(true);
        return r;
    }
    case WM_KILLFOCUS: {
        const LRESULT r = Default();
        HWND to = reinterpret_cast<HWND>(wParam);
        if (to != m_hWnd && to != GetWindow(m_hWnd, GW_CHILD) && m_bHideOnKillFocus)
            ShowBalloon(false);
        return r;
    }
    case WM_COMMAND: {
        const LRESULT r = Default();
        if (m_bInfoActive && lParam && GetParent(reinterpret_cast<HWND>(lParam)) == m_hWnd) {
            if (HIWORD(wParam) == 0x100 && m_bShowOnFocus)
                ShowBalloon(true);
            else if (HIWORD(wParam) == 0x200 && m_bHideOnKillFocus)
                ShowBalloon(false);
        }
        return r;
    }
    case WM_WINDOWPOSCHANGED: {
        const LRESULT r = Default();
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pos && (!(pos->flags & SWP_NOMOVE) || !(pos->flags & SWP_NOSIZE))) {
            if (HWND h = GetIndicator()) {
                CRect rc;
                GetWindowRect(m_hWnd, &rc);
                MapWindowPoints(nullptr, GetParent(m_hWnd), reinterpret_cast<POINT*>(&rc), 2);
                MoveWindow(h, rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
            } else if (GetBalloon()) {
                ShowBalloon(true);
            }
        }
        return r;
    }
    case WM_SHOWWINDOW: {
        const LRESULT r = Default();
        if (!wParam) {
            DestroyIndicator();
            ShowBalloon(false);
        }
        return r;
    }
    case WM_DESTROY:
        if (m_hBalloon && IsWindow(m_hBalloon))
            SendMessageW(m_hBalloon, WM_CLOSE, 0, 0);
        return Default();
    default: return CSubclassWnd::WindowProc(msg, wParam, lParam);
    }
}

// ---- the indicator

CInfoFrameImpl::CInfoFrameImpl(HWND hCtrl, TAV_VISUAL_STYLE nStyle, int nKind)
    : CSubclassWnd(1), m_hCtrl(hCtrl), m_nKind(nKind)
{
    (void)nStyle;
}

CInfoFrameImpl::~CInfoFrameImpl()
{
    if (m_hBalloon && IsWindow(m_hBalloon))
        SendMessageW(m_hBalloon, WM_CLOSE, 0, 0);
}

HWND CInfoFrameImpl::GetBalloon() const { return Balloon(m_hBalloon) ? m_hBalloon : nullptr; }

void CInfoFrameImpl::Place()
{
    if (!m_hWnd || !m_hCtrl)
        return;
    CRect c;
    GetWindowRect(m_hCtrl, &c);
    MapWindowPoints(nullptr, GetParent(m_hWnd), reinterpret_cast<POINT*>(&c), 2);
    SetWindowPos(m_hWnd, nullptr, c.left - 10, c.top, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowRgn(m_hWnd, CreateRectRgn(0, 0, 10, 10), TRUE);
}

void CInfoFrameImpl::ShowBalloon(bool bShow)
{
    if (!bShow) {
        Close(m_hBalloon);
        return;
    }
    CRect sq = Square();
    POINT centre = {(sq.left + sq.right) / 2, (sq.top + sq.bottom) / 2};
    ClientToScreen(m_hWnd, &centre);
    ShowOrMove(m_hBalloon, m_strTitle, m_strText, centre, m_hCtrl, m_hWnd, m_nIcon);
}

void CInfoFrameImpl::Paint()
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(m_hWnd, &ps);
    const CRect sq = Square();
    HGDIOBJ oldPen = SelectObject(hdc, CTavStock::GetColorPen(16));
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, sq.left, sq.top, sq.right, sq.bottom);
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    static const wchar_t* const kBitmaps[] = {L"IDB_INFO_BTN_ERROR", L"IDB_INFO_BTN_WARNING", L"IDB_INFO_BTN_INFORMATION"};
    HBITMAP bitmap = LoadBitmapW(varnex::LibraryInstance(), kBitmaps[(m_nKind >= 0 && m_nKind <= 2) ? m_nKind : 0]);
    BITMAP bm{};
    if (bitmap && GetObjectW(bitmap, sizeof bm, &bm)) {
        const COLORREF white = RGB(255, 255, 255);
        DrawTransparent(hdc, bitmap, (sq.left + sq.right - bm.bmWidth) / 2, (sq.top + sq.bottom - bm.bmHeight) / 2,
                        bm.bmWidth, bm.bmHeight, 0, 0, &white);
    }
    if (bitmap)
        DeleteObject(bitmap);
    EndPaint(m_hWnd, &ps);
}

void CInfoFrameImpl::Click()
{
    if (m_hClickTarget && IsWindow(m_hClickTarget)) {
        SendMessageW(m_hClickTarget, VNX_WM_INFO_CLICKED, static_cast<WPARAM>(m_nClickValue), 0);
        return;
    }
    if (m_hCtrl && GetFocus() != m_hCtrl) {
        int off = 0;
        // The control must not show its own balloon as it takes the focus.
        SendMessageW(m_hCtrl, VNX_WM_INFO_FOCUSFLAGS, reinterpret_cast<WPARAM>(&off), 0);
        SetFocus(m_hCtrl);
        SendMessageW(m_hCtrl, VNX_WM_INFO_FOCUSFLAGS, reinterpret_cast<WPARAM>(&off), 0);
    }
    ShowBalloon(true);
}

LRESULT CInfoFrameImpl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case VNX_WM_INFO_BALLOON: ShowBalloon(wParam != 0); return 0;
    case VNX_WM_INFO_SETDATA:
        if (const auto* data = reinterpret_cast<const VNX_INFO_DATA*>(lParam)) {
            m_strTitle = data->pszTitle ? data->pszTitle : "";
            m_strText = data->pszText ? data->pszText : "";
            m_nIcon = data->nIcon;
        }
        return 0;
    case VNX_WM_INFO_REANCHOR:
        if (GetBalloon())
            ShowBalloon(true);
        return 0;
    case VNX_WM_INFO_SETKIND:
        m_nKind = static_cast<int>(wParam);
        InvalidateRect(m_hWnd, nullptr, TRUE);
        return 0;
    case VNX_WM_INFO_CLICKTARGET:
        m_hClickTarget = reinterpret_cast<HWND>(wParam);
        m_nClickValue = lParam;
        return 0;
    case WM_WINDOWPOSCHANGING: {
        // The square stays beside the control whatever moves it.
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        if (pos && m_hCtrl && IsWindow(m_hCtrl)) {
            CRect c;
            GetWindowRect(m_hCtrl, &c);
            MapWindowPoints(nullptr, GetParent(m_hWnd), reinterpret_cast<POINT*>(&c), 2);
            pos->x = c.left - 10;
            pos->y = c.top;
            pos->cx = 10;
            pos->cy = 10;
        }
        return Default();
    }
    case WM_PAINT: Paint(); return 0;
    case WM_SETCURSOR: SetCursor(reinterpret_cast<HCURSOR>(CTavStock::GetTavCursor(0))); return TRUE;
    case WM_LBUTTONDOWN: {
        const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const CRect sq = Square();
        if (sq.PtInRect(pt))
            Click();
        return 0;
    }
    case WM_DESTROY:
        if (m_hBalloon && IsWindow(m_hBalloon))
            SendMessageW(m_hBalloon, WM_CLOSE, 0, 0);
        return Default();
    default: return CSubclassWnd::WindowProc(msg, wParam, lParam);
    }
}

void VnxSubclassInfoButton(HWND hWnd, LPCREATESTRUCT)
{
    (new CInfoBtnImpl)->HookWindow(hWnd);
}
