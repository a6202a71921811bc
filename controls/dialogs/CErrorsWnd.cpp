#include "controls/dialogs/CErrorsWnd.h"

#include "controls/drawing/CTavStock.h"
#include "controls/exchange/ExchangeSupport.h"
#include "platform/afx/CDC.h"

IMPLEMENT_DYNAMIC(CErrorsWnd, CWnd)

BEGIN_MESSAGE_MAP(CErrorsWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_CTLCOLOR()
    ON_WM_CLOSE()
    ON_WM_WINDOWPOSCHANGED()
    ON_MESSAGE(WM_EXITSIZEMOVE, &CErrorsWnd::OnExitSizeMove)
END_MESSAGE_MAP()

UINT CErrorsWnd::m_nID = 0xFFFFFFFE;

CErrorsWnd::CErrorsWnd() = default;

CErrorsWnd::~CErrorsWnd()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

BOOL CErrorsWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW), nullptr, nullptr);
    return TRUE;
}

BOOL CErrorsWnd::Create(LPCSTR pszCaption, const CRect& rect, CWnd* pOwner, UINT nID)
{
    if (!pOwner)
        return FALSE;
    m_pOwnerDlg = pOwner;
    m_nCreateID = nID;
    const std::wstring caption = varnex::Wide(pszCaption);
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE, nullptr, caption.c_str(),
                    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN, rect.left, rect.top,
                    rect.Width(), rect.Height(), pOwner->GetSafeHwnd(), nullptr);
}

int CErrorsWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetDlgCtrlID(static_cast<int>(m_nID));
    const CRect empty(0, 0, 0, 0);
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOTIFY, empty, this, m_nID);
    m_list.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(CTavStock::GetFont(0)), TRUE);
    return 0;
}

void CErrorsWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_list.GetSafeHwnd())
        m_list.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
}

void CErrorsWnd::OnSetFocus(CWnd*)
{
    if (m_list.GetSafeHwnd())
        m_list.SetFocus();
}

HBRUSH CErrorsWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd && pWnd->GetSafeHwnd() == m_list.GetSafeHwnd()) {
        pDC->SetBkColor(::GetSysColor(COLOR_INFOBK));
        return ::GetSysColorBrush(COLOR_INFOBK);
    }
    return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CErrorsWnd::OnClose() { ShowWindow(SW_HIDE); }

void CErrorsWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CWnd::OnWindowPosChanged(lpwndpos);
    m_bMoved = (lpwndpos->flags & SWP_NOSIZE) && !(lpwndpos->flags & SWP_NOMOVE);
}

LRESULT CErrorsWnd::OnExitSizeMove(WPARAM, LPARAM)
{
    const LRESULT r = Default();
    if (m_bMoved && m_pOwnerDlg && m_pOwnerDlg->GetSafeHwnd())
        m_pOwnerDlg->SendMessage(VNX_WM_ERRORSWND_MOVED);
    return r;
}

BOOL CErrorsWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == LBN_DBLCLK && reinterpret_cast<HWND>(lParam) == m_list.GetSafeHwnd()) {
        if (m_pOwnerDlg && m_pOwnerDlg->GetSafeHwnd())
            m_pOwnerDlg->PostMessage(VNX_WM_ERRORSWND_DBLCLK, static_cast<WPARAM>(m_list.GetCurSel()));
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}
