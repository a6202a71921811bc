// CTavListDropWnd: a drop window holding a list box (CTavLbox) that tracks
// the pointer and chooses a row on any left-button release. Its height covers
// at most the visible-items count of rows (10 by default); the owner draws
// the rows (the list is owner-drawn as a rule and forwards the drawing
// messages) and reads the choice.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/widgets/CTavDropWnd.h"
#include "platform/afx/AfxControls.h"

// The list box of a drop window: the row under the pointer becomes the
// selection, and every left-button release sends the parent LBN_DBLCLK.
class VARNEX_API CTavLbox : public CListBox {
    DECLARE_DYNAMIC(CTavLbox)
public:
    // The row at y (client coordinates): above the top the rows upwards, past
    // the last the last row.
    int HitItem(int y);

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnInsertString(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

protected:
private:
    void Track(CPoint point);
    // The pointer position remembered for all lists (-1, -1 when none).
    static POINT s_ptLast;
};

class VARNEX_API CTavListDropWnd : public CTavDropWnd {
    DECLARE_DYNAMIC(CTavListDropWnd)
public:
    CTavListDropWnd();

    CWnd& GetChildWnd() override { return m_list; }
    BOOL Create(HWND hOwner, DWORD dwListStyle, UINT nId) override;
    void OnOk() override;
    void OnUpdateSize() override;
    virtual int GetBottomOffset();

    CListBox& GetListBox() { return static_cast<CListBox&>(GetChildWnd()); }

protected:
    void SelChange();
    afx_msg void OnListDblClk(UINT nId);
    afx_msg void OnListSelChange(UINT nId);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    DECLARE_MESSAGE_MAP()

protected:
    CTavLbox m_list;
};
