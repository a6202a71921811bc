// CTavListDropWndEx: a list drop window with a filter strip above the list.
// While it is open, what the user types goes to the filter, not to the
// edit, and filters the list (CListWithFilter); Backspace removes the last
// character, Ctrl+V appends the clipboard's text, the strip's clear button
// empties the filter. Every opening starts and every closing ends with the
// full list; a row chosen from a filtered list stays selected in the full one.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/widgets/CListWithFilter.h"
#include "controls/widgets/CTavListDropWnd.h"
#include "platform/afx/CGdiObject.h"

class VARNEX_API CTavListDropWndEx : public CTavListDropWnd,
                                     public CListWithFilter<CListBox, CGetItemText<CListBox>> {
    DECLARE_DYNAMIC(CTavListDropWndEx)
public:
    static constexpr UINT CTRL_ID_STATIC = 2003;
    static constexpr UINT CTRL_ID_BUTTON = 2004;

    CTavListDropWndEx();
    ~CTavListDropWndEx() override;

    BOOL Create(HWND hOwner, DWORD dwListStyle, UINT nId) override;
    LRESULT OnKeyboardProc(UINT nKey, LPARAM lFlags) override;
    LRESULT OnMouseProc(UINT nMessage, MOUSEHOOKSTRUCT* pInfo) override;
    void Show() override;
    void OnOk() override;
    void OnCancel() override;
    int GetBottomOffset() override;
    virtual int GetTopOffset();

    void UpdateFilter();
    void ClearFilter();
    BOOL FilterHasChanged(UINT nKey, LPARAM lFlags);
    void OnBtnClicked();
    const CStringA& GetFilterText() const { return m_strFilter; }
    CStatic& GetFilterStatic() { return m_static; }
    CButton& GetClearButton() { return m_button; }

protected:
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClearClicked();
    DECLARE_MESSAGE_MAP()

protected:
private:
    void SetHot(bool bHot);

    CStatic m_static;
    CButton m_button;
    CStringA m_strFilter;
    CFont m_fontNormal;
    CFont m_fontItalic;
    CBitmap m_bmpClose;
    bool m_bHot = false;
};
