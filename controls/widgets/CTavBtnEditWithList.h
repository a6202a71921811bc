// CTavBtnEditWithList: the edit with buttons joined to a list drop window.
// The Combo button (or Alt with the down arrow) opens and closes the list
// under the edit, the edit draws the list's rows, the mouse wheel scrolls the
// open list, and the list goes with the edit. The base of the lookup fields,
// the auto-fill edit and the link edits, which fill the list, create it when
// they are installed (Create(edit, GetDropWndStyle(), 2001)) and act on the
// drop window's notifications.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/widgets/CTavBtnEdit.h"
#include "controls/widgets/CTavListDropWnd.h"

class VARNEX_API CTavBtnEditWithList : public CTavBtnEdit {
    DECLARE_DYNAMIC(CTavBtnEditWithList)
public:
    explicit CTavBtnEditWithList(CTavListDropWnd& dropWnd);

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void UnInstall() override;
    void OnBtnCombo() override;

    // WS_BORDER | WS_VSCROLL | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED | LBS_NOTIFY.
    virtual DWORD GetDropWndStyle();
    virtual void SwitchDropDown();
    virtual void OnDestroy();
    virtual void OnDeleteItem(DELETEITEMSTRUCT* pDis);
    virtual void OnDrawItem(DRAWITEMSTRUCT* pDis);
    virtual void OnMeasureItem(MEASUREITEMSTRUCT* pMis);
    virtual int OnCompareItem(COMPAREITEMSTRUCT* pCis);

    CTavListDropWnd& GetDropWnd() { return m_dropWnd; }
    // Creates the drop window for the edit when it does not exist yet and
    // gives its list the edit's font (what the derived controls do when they
    // are installed).
    BOOL CreateDropWnd();

protected:
    void DestroyDropWnd();

    CTavListDropWnd& m_dropWnd;
};
