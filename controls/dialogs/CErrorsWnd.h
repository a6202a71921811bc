// CErrorsWnd: the small tool window that lists the validation errors of a
// dialog. The dialog (CFlgDialog) creates it on Ctrl+Shift+R, fills it with
// the messages of its error list and moves it along with itself. The window
// tells its dialog that the user moved it (0x8023, so that it docks) and
// that the user double-clicked an error (0x8024 with the index).
#pragma once

#include "controls/VarnexApi.h"
#include "platform/afx/AfxControls.h"
#include "platform/afx/CWnd.h"

constexpr UINT VNX_WM_ERRORSWND_MOVED = 0x8023;
constexpr UINT VNX_WM_ERRORSWND_DBLCLK = 0x8024;

class VARNEX_API CErrorsWnd : public CWnd {
    DECLARE_DYNAMIC(CErrorsWnd)
public:
    // Both the window's and its list box's identifier.
    static UINT m_nID;

    CErrorsWnd();
    ~CErrorsWnd() override;

    // FALSE without an owner; the rectangle is in screen coordinates.
    BOOL Create(LPCSTR pszCaption, const CRect& rect, CWnd* pOwner, UINT nID);
    CListBox& GetListBox() { return m_list; }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnClose();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pOwnerDlg = nullptr;
    CListBox m_list;
    UINT m_nCreateID = 0;
    bool m_bMoved = false;
};
