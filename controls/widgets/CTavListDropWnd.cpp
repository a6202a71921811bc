#include "controls/widgets/CTavListDropWnd.h"

#include <algorithm>

#include "controls/tools/VnxWindowNotify.h"
#include "platform/win/WinGdi.h"

IMPLEMENT_DYNAMIC(CTavLbox, CListBox)
IMPLEMENT_DYNAMIC(CTavListDropWnd, CTavDropWnd)

POINT CTavLbox::s_ptLast = {-1, -1};

BEGIN_MESSAGE_MAP(CTavLbox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_MESSAGE(LB_ADDSTRING, &CTavLbox::OnInsertString)
    ON_MESSAGE(LB_INSERTSTRING, &CTavLbox::OnInsertString)
    ON_MESSAGE(LB_DELETESTRING, &CTavLbox::OnInsertString)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTavListDropWnd, CTavDropWnd)
    ON_CONTROL_RANGE(LBN_DBLCLK, 2001, 2002, &CTavListDropWnd::OnListDblClk)
    ON_CONTROL_RANGE(LBN_SELCHANGE, 2001, 2002, &CTavListDropWnd::OnListSelChange)
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

// ---- CTavLbox

int CTavLbox::HitItem(int y)
{
    const int count = GetCount();
    const int top = GetTopIndex();
    if (GetStyle() & LBS_OWNERDRAWVARIABLE) {
        if (y < 0) {
            int bottom = 0;
            for (int i = top - 1; i >= 0; --i) {
                const int h = GetItemHeight(i);
                if (y >= bottom - h)
                    return i;
                bottom -= h;
            }
            return 0;
        }
        int start = 0;
        for (int i = top; i < count; ++i) {
            const int h = GetItemHeight(i);
            if (y < start + h)
                return i;
            start += h;
        }
        return std::max(0, count - 1);
    }
    const int h = std::max(1, GetItemHeight(0));
    const int row = top + (y >= 0 ? y / h : -((-y + h - 1) / h));
    return std::clamp(row, 0, std::max(0, count - 1));
}

void CTavLbox::Track(CPoint point)
{
    const int row = HitItem(point.y);
    if (point.x == s_ptLast.x && point.y == s_ptLast.y)
        return;
    s_ptLast = point;
    if (GetCount() > 0 && row != GetCurSel())
        SetCurSel(row);
}

void CTavLbox::OnMouseMove(UINT, CPoint point) { Track(point); }

void CTavLbox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    POINT cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    s_ptLast = cursor;
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

LRESULT CTavLbox::OnInsertString(WPARAM, LPARAM)
{
    s_ptLast = {-1, -1};
    return Default();
}

void CTavLbox::OnLButtonDown(UINT, CPoint point)
{
    if (::GetCapture())
        return;
    SetCapture();
    Track(point);
    DWORD lastTick = GetTickCount();
    MSG msg;
    bool quit = false;
    for (;;) {
        if (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                break;
            }
            if (msg.message == WM_LBUTTONUP)
                break;
            if (msg.message == WM_MOUSEMOVE && msg.hwnd == m_hWnd) {
                Track(CPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)));
                continue;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
            continue;
        }
        if (::GetCapture() != m_hWnd)
            break;
        const DWORD now = GetTickCount();
        if (now - lastTick > 100) {
            lastTick = now;
            POINT cursor;
            ::GetCursorPos(&cursor);
            ScreenToClient(&cursor);
            // Held above or below the list, the row there is selected and
            // the list scrolls to it.
            s_ptLast = {-1, -1};
            Track(cursor);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    if (quit)
        ::PostQuitMessage(static_cast<int>(msg.wParam));
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    CmdNotifyWnd(m_hWnd, ::GetParent(m_hWnd), LBN_DBLCLK);
}

// ---- CTavListDropWnd

CTavListDropWnd::CTavListDropWnd() { m_nItemVisible = 10; }

BOOL CTavListDropWnd::Create(HWND hOwner, DWORD dwListStyle, UINT nId)
{
    if (!CTavDropWnd::Create(hOwner, dwListStyle, nId))
        return FALSE;
    const DWORD style = (dwListStyle & ~static_cast<DWORD>(WS_BORDER | LBS_SORT)) | WS_CHILD | WS_VISIBLE |
                        WS_CLIPSIBLINGS | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
    const CRect empty(0, 0, 0, 0);
    if (!m_list.CreateEx(0, L"ListBox", nullptr, style, empty, this, nId))
        return FALSE;
    m_list.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), 0);
    return TRUE;
}

int CTavListDropWnd::GetBottomOffset() { return m_nGripHeight; }

void CTavListDropWnd::OnUpdateSize()
{
    CRect r(0, 0, 0, 0);
    if (m_list.GetSafeHwnd()) {
        const int rows = std::min(m_list.GetCount(), m_nItemVisible);
        for (int i = 0; i < rows; ++i)
            r.bottom += m_list.GetItemHeight(i);
        ::AdjustWindowRectEx(&r, m_list.GetStyle(), FALSE, m_list.GetExStyle());
    }
    r.bottom += GetBottomOffset();
    ::AdjustWindowRectEx(&r, GetStyle(), FALSE, GetExStyle());
    m_nHeight = r.Height();
    CTavDropWnd::OnUpdateSize();
}

void CTavListDropWnd::OnOk()
{
    Hide();
    SendNotification(kChosen);
}

void CTavListDropWnd::SelChange() { SendNotification(kSelChange); }
void CTavListDropWnd::OnListDblClk(UINT) { OnOk(); }
void CTavListDropWnd::OnListSelChange(UINT) { SelChange(); }

void CTavListDropWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CTavDropWnd::OnGetMinMaxInfo(lpMMI);
    if (!m_list.GetSafeHwnd())
        return;
    CRect r(0, 0, 0, 0);
    const int count = m_list.GetCount();
    if (m_list.GetStyle() & LBS_OWNERDRAWVARIABLE) {
        for (int i = 0; i < count; ++i)
            r.bottom += m_list.GetItemHeight(i);
    } else {
        r.bottom = count * m_list.GetItemHeight(0);
    }
    ::AdjustWindowRectEx(&r, m_list.GetStyle(), FALSE, m_list.GetExStyle());
    r.bottom += GetBottomOffset();
    ::AdjustWindowRectEx(&r, GetStyle(), FALSE, GetExStyle());
    lpMMI->ptMaxTrackSize.y = r.Height();
    lpMMI->ptMinTrackSize.x = m_nWidth;
}
