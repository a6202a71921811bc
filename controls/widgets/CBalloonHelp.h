// CBalloonHelp: the information balloon of the whole system. A small
// top-level pop-up with a rounded body and a triangular tail whose tip
// touches an anchor point on the screen, showing an optional icon, a bold
// title, a close button and a word-wrapped text; it fades in and out where
// the system allows it and closes by itself on a time-out, a click, a key
// or a mouse movement (by its options). A launched balloon owns itself: its
// object is deleted after its window is destroyed.
#pragma once

#include <vector>

#include "controls/VarnexApi.h"
#include "platform/afx/AfxCmn.h"
#include "platform/afx/CGdiObject.h"
#include "platform/afx/CWnd.h"
#include "platform/base/CString.h"
#include "platform/base/Sync.h"

enum BALLOON_QUADRANT { BQ_TOPRIGHT = 0, BQ_TOPLEFT = 1, BQ_BOTTOMRIGHT = 2, BQ_BOTTOMLEFT = 3 };

class VARNEX_API CBalloonHelp : public CWnd {
    DECLARE_DYNAMIC(CBalloonHelp)
public:
    static constexpr unsigned int unCLOSE_ON_LBUTTON_UP = 0x0001;
    static constexpr unsigned int unCLOSE_ON_RBUTTON_UP = 0x0002;
    static constexpr unsigned int unCLOSE_ON_MOUSE_MOVE = 0x0004;
    static constexpr unsigned int unCLOSE_ON_KEYPRESS = 0x0008;
    static constexpr unsigned int unDELETE_THIS_ON_CLOSE = 0x0010;
    static constexpr unsigned int unSHOW_CLOSE_BUTTON = 0x0020;
    static constexpr unsigned int unSHOW_INNER_SHADOW = 0x0040;
    static constexpr unsigned int unSHOW_TOPMOST = 0x0080;
    static constexpr unsigned int unDISABLE_FADEIN = 0x0100;
    static constexpr unsigned int unDISABLE_FADEOUT = 0x0200;
    static constexpr unsigned int unDISABLE_FADE = 0x0300;
    static constexpr unsigned int unCLOSE_ON_LBUTTON_DOWN = 0x0400;
    static constexpr unsigned int unCLOSE_ON_RBUTTON_DOWN = 0x0800;
    static constexpr unsigned int unCLOSE_ON_MOUSE_OUTSIDE_PARENT = 0x1000;

    static constexpr int nTIP_TAIL = 20;
    static constexpr int nTIP_MARGIN = 8;

    enum : UINT_PTR { kTimerFadeIn = 3333, kTimerFadeOut = 3334, kTimerTimeout = 3335, kTimerMouse = 3336 };

    CBalloonHelp();
    ~CBalloonHelp() override;

    // A balloon on the heap that deletes itself; its window, or null when it
    // cannot be made. pszIcon names a system icon or a resource (may be null).
    static HWND LaunchBalloon(const CStringA& strTitle, const CStringA& strContent, const CPoint& ptAnchor,
                              HWND hFocus, LPCSTR pszIcon, unsigned int unOptions, HWND hParent, CStringA strURL,
                              unsigned int unTimeout, int bForceQuadrant, BALLOON_QUADRANT eQuadrant,
                              const CStringA& strDetails);
    // LaunchBalloon with an icon given by resource identifier (a system icon).
    static HWND LaunchBalloon(const CStringA& strTitle, const CStringA& strContent, const CPoint& ptAnchor,
                              HWND hFocus, UINT nIconId, unsigned int unOptions, HWND hParent, CStringA strURL,
                              unsigned int unTimeout, int bForceQuadrant, BALLOON_QUADRANT eQuadrant,
                              const CStringA& strDetails);

    BOOL Create(const CStringA& strTitle, const CStringA& strContent, const CPoint& ptAnchor, HWND hFocus,
                unsigned int unOptions, HWND hParent, CStringA strURL, unsigned int unTimeout, HICON hIcon,
                int bForceQuadrant, BALLOON_QUADRANT eQuadrant, const CStringA& strDetails);

    void SetTitle(const CStringA& strTitle);
    void SetContent(const CStringA& strContent);
    void SetURL(const CStringA& strURL);
    void SetAnchorPoint(CPoint ptAnchor);
    void SetTitleFont(CFont* pFont);
    void SetContentFont(CFont* pFont);
    void SetIcon(HBITMAP hBitmap, COLORREF clrMask);
    void SetIcon(HBITMAP hBitmap, HBITMAP hMask);
    void SetIcon(HICON hIcon);
    void SetIcon(CImageList* pImageList, int nIndex);
    void SetTimeout(unsigned int unTimeout);
    void SetForegroundColor(COLORREF clr);
    void SetBackgroundColor(COLORREF clr);
    void SetMouseMoveTolerance(int nTolerance) { m_nMouseMoveTolerance = nTolerance; }

    // For the owners and tests.
    unsigned int GetOptions() const { return m_unOptions; }
    int GetAlpha() const { return m_nAlpha; }
    BOOL DetailsShown() const { return m_bDetailsShown; }
    const CStringA& GetContent() const { return m_strContent; }
    CPoint GetAnchor() const { return m_ptAnchor; }
    // The tail's three points (the second is the tip), window coordinates.
    const POINT* GetTail() const { return m_tail; }
    static const std::vector<HWND>& CloseWindows() { return s_apCloseWnds; }
    static bool HooksInstalled() { return s_hKeyboardHook || s_hMouseHook; }

    virtual CSize DrawHeader(CDC* pDC, bool bDraw = true);
    virtual CSize DrawContent(CDC* pDC, int nTop, bool bDraw = true);

protected:
    BALLOON_QUADRANT GetBalloonQuadrant();
    void GetMonitorRect(RECT& rect);
    CSize CalcHeaderSize(CDC* pDC);
    CSize CalcContentSize(CDC* pDC);
    CSize CalcClientSize();
    CSize CalcWindowSize();
    void PositionWindow();
    void ShowBalloon();
    void HideBalloon();
    static ATOM GetClassAtom();
    void PostNcDestroy() override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    void SetKeyboardHook();
    void SetMouseHook(HWND hParent);
    void RemoveKeyboardHook();
    void RemoveMouseHook();
    static LRESULT KeyboardProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT MouseProc(int nCode, WPARAM wParam, LPARAM lParam);
    static void CloseAllRegistered();
    BOOL SetLayeredWindowAttributes(COLORREF crKey, BYTE bAlpha, DWORD dwFlags);
    void ApplyAlpha();
    CRect CloseButtonRect();
    void OnMouseMoveAt(CPoint point);
    bool TopQuadrant() { return GetBalloonQuadrant() <= BQ_TOPLEFT; }

    BOOL (*m_pfnSetLayeredWindowAttributes)(HWND, COLORREF, BYTE, DWORD) = nullptr;
    unsigned int m_unOptions = 0;
    unsigned int m_unTimeout = 0;
    CStringA m_strContent;
    CStringA m_strDetails;
    CStringA m_strURL;
    CPoint m_ptAnchor;
    CImageList m_ilIcon;
    CFont* m_pTitleFont = nullptr;
    CFont* m_pContentFont = nullptr;
    COLORREF m_crBackground;
    COLORREF m_crForeground;
    CRgn m_rgnComplete;
    int m_nAlpha = 255;
    CPoint m_ptMouseOrig;
    UINT m_uCloseState = 0;
    int m_nMouseMoveTolerance = 3;
    bool m_bFadingOut = false;
    int m_bForceQuadrant = 0;
    BALLOON_QUADRANT m_eQuadrant = BQ_TOPRIGHT;
    HWND m_hwndFocus = nullptr;
    BOOL m_bDetailsShown = FALSE;
    POINT m_tail[3] = {};

    static ATOM m_ClassAtom;
    static HHOOK s_hKeyboardHook;
    static HHOOK s_hMouseHook;
    static std::vector<HWND> s_apCloseWnds;
    static std::vector<HWND> s_apMouseOutsideParentWnds;
    static CCriticalSection s_DataAccessSection;
};
