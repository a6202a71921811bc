// CTavEditBtnVur: one small button drawn inside an edit's border, at its
// right edge. It is a hook on the edit window: it reserves a strip of the
// non-client area, paints its bitmap there (or the first character of its
// tooltip), shows a tooltip over it, catches presses in it and a keyboard
// shortcut, and reports a press as WM_COMMAND sent to the edit itself with
// its code. The first button hooked takes the rightmost strip.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/containers/CSubclassWnd.h"
#include "platform/afx/CDC.h"

class VARNEX_API CTavEditBtnVur : public CSubclassWnd {
    DECLARE_DYNAMIC(CTavEditBtnVur)
public:
    explicit CTavEditBtnVur(BOOL bAutoDelete = TRUE);
    ~CTavEditBtnVur() override;

    void Setup(HBITMAP hBitmap, UINT nCode, LPCSTR pszTooltip, UINT nKey, bool bCtrl, bool bShift, bool bAlt);
    BOOL StdInstall(HWND hEdit, HBITMAP hBitmap, UINT nCode, LPCSTR pszTooltip, UINT nKey, bool bCtrl, bool bShift,
                    bool bAlt);
    using CSubclassWnd::HookWindow;
    BOOL HookWindow(HWND hWnd) override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    virtual void UnInstall();

    void SetVisible(BOOL bVisible);
    BOOL IsVisible() const { return m_bVisible; }
    void SetActiveWhenReadOnly(BOOL bActive) { m_bActiveWhenReadOnly = bActive; }
    UINT GetBtnChar() const { return m_nKey; }
    UINT GetCode() const { return m_nCode; }
    // FALSE exactly when the edit is read-only and the button is not active
    // when read-only.
    BOOL IsActive() const;
    // The button's rectangle in the edit's window coordinates.
    const RECT& GetBtnRect() const { return m_rect; }
    void DrawBtn(CDC* pDC, BOOL bPressed);

    static constexpr int kDefaultWidth = 14;

protected:
    void OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    void OnBtnPress();
    void OnKeyPress(UINT nKey, bool bCtrl, bool bShift, bool bAlt);
    void Notify();
    void RecalcFrame(HWND hWnd);

private:
    BOOL m_bActiveWhenReadOnly = FALSE;
    CStringA m_strTooltip;
    int m_nWidth = kDefaultWidth;
    RECT m_rect{};
    HBITMAP m_hBitmap = nullptr;
    UINT m_nKey = 0;
    bool m_bCtrl = false, m_bShift = false, m_bAlt = false;
    UINT m_nCode = 0;
    BOOL m_bVisible = TRUE;
};
