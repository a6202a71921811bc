// CTavDropWnd: the pop-up that opens under an edit (its owner) like the list
// of a combo box while the focus stays in the edit. A top-most tool window
// with a size grip; it closes itself on a press elsewhere, Esc, a switch of
// applications or the owner losing the focus, and tells its owner with
// WM_COMMAND (id 2001 as a rule; 1 selection moved, 9 row chosen) and its
// event handlers. While one is open, thread hooks route the keyboard and the
// mouse to it; at most one drop window is open in the process.
#pragma once

#include <vector>

#include "controls/VarnexApi.h"
#include "platform/afx/CWnd.h"

class CTavDropWnd;

class VARNEX_API CTavDropWndEventHandler {
public:
    enum Event { kShown = 0, kHidden = 1 };
    virtual ~CTavDropWndEventHandler() = default;
    virtual void OnEvent(CTavDropWnd* pWnd, Event nEvent) = 0;
};

class VARNEX_API CTavDropWnd : public CWnd {
    DECLARE_DYNAMIC(CTavDropWnd)
public:
    static constexpr UINT DROP_WND_CTRLID = 2001;
    enum Notification { kSelChange = 1, kChosen = 9 };

    CTavDropWnd();
    ~CTavDropWnd() override;

    virtual CWnd& GetChildWnd() = 0;
    // Nonzero eats the key.
    virtual LRESULT OnKeyboardProc(UINT nKey, LPARAM lFlags);
    // Nonzero ends the mouse event.
    virtual LRESULT OnMouseProc(UINT nMessage, MOUSEHOOKSTRUCT* pInfo);
    virtual DWORD GetDefaultStyle();
    virtual BOOL Create(HWND hOwner, DWORD dwStyle, UINT nId);
    virtual void CalcControlRect(CRect& rect);
    virtual void Show();
    virtual void Hide();
    virtual void OnOk();
    virtual void OnCancel();
    virtual void OnUpdateSize();

    void SetPosWindow(HWND hWnd) { m_hPosWnd = hWnd; }
    void SetWidth(int nWidth) { m_nWidth = nWidth; }
    int GetWidth() const { return m_nWidth; }
    void SetItemVisible(int nItems) { m_nItemVisible = nItems; }
    int GetItemVisible() const { return m_nItemVisible; }
    int GetHeight() const { return m_nHeight; }
    HWND GetOwnerWnd() const { return m_hOwnerWnd; }
    void AddEventHandler(CTavDropWndEventHandler* pHandler);
    void RemoveEventHandler(CTavDropWndEventHandler* pHandler);

    // The drop window open now, or null.
    static CTavDropWnd* GetOpen() { return m_pLBox; }
    static void Hook(CTavDropWnd* pWnd);
    static void Unhook();

protected:
    void SendNotification(int nCode);
    void FireEvent(CTavDropWndEventHandler::Event nEvent);

    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

protected:
    HWND m_hOwnerWnd = nullptr;
    HWND m_hPosWnd = nullptr;
    int m_nItemVisible = 100;
    int m_nHeight = 100;
    int m_nWidth = 0;
    int m_nGripWidth;
    int m_nGripHeight;
    std::vector<CTavDropWndEventHandler*> m_handlers;

    static HHOOK m_hOldKeyboardHook;
    static HHOOK m_hOldMouseHook;
    static HHOOK m_hOldCallWndHook;
    static CTavDropWnd* m_pLBox;

private:
    static LRESULT KeyboardProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT MouseProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CallWndProc(int nCode, WPARAM wParam, LPARAM lParam);
    static bool OpenWindowAlive();
};
