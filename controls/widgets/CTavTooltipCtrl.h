// CTavTooltipCtrl: a tooltip window of its own ("TAV_TOOLTIP") that shows a
// two-column table (header and data) beside the mouse cursor on a gradient
// background, once the mouse has rested half a second on one item of its
// owner. The owner supplies the item under the mouse and the lines through
// CTavTooltipCtrlOwner and calls OnTimer from a timer of its own.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/afx/CWnd.h"
#include "platform/base/Collections.h"
#include "platform/win/GdiPlus.h"

class CTavTooltipCtrl;

class VARNEX_API CTavTooltipCtrlOwner {
public:
    virtual ~CTavTooltipCtrlOwner() = default;
    // Non-zero key of the item under the mouse, 0 for none.
    virtual LONG GetHotItem() = 0;
    // Adds the lines of the current item (AddLine, AddSeparator).
    virtual void FillTooltip(CTavTooltipCtrl* pTooltip) = 0;
    virtual BOOL IsTooltipAllowed() = 0;
};

class VARNEX_API CTavTooltipCtrl : public CWnd {
    DECLARE_DYNAMIC(CTavTooltipCtrl)
public:
    explicit CTavTooltipCtrl(CTavTooltipCtrlOwner* pOwner);
    ~CTavTooltipCtrl() override;

    static const wchar_t* WndClassName();
    void RegisterClsWnd();
    BOOL Create(const RECT& rect, DWORD dwExStyle, DWORD dwUnused);

    void AddLine(const char* pszHeader, const char* pszData);
    void AddSeparator();
    void ResetData();
    void SetImage(Gdiplus::Image* pImage) { m_pImage = pImage; }
    int GetLineCount() const;

    void Show();
    void Hide();
    // One step of the hover logic.
    void OnTimer();
    BOOL TimeToShow();
    static void SetInMenuLoop(BOOL bInMenuLoop) { m_bInMenuLoop = bInMenuLoop; }

    int GetLineHeight();
    int GetEmptyLineHeight() const { return 8; }
    int SpaceBetween() const { return 15; }
    int GetHeaderWidth();
    int GetDataWidth();
    int GetPrefWidth();
    int GetPrefHeight();
    void DrawBkgnd(CDC* pDC);

protected:
    afx_msg void OnPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    DECLARE_MESSAGE_MAP()

protected:
private:
    int TextWidth(const CStringA& text);

    CStringArray m_headers;
    CStringArray m_data;
    Gdiplus::Image* m_pImage = nullptr;
    DWORD m_dwHoverStart = 0;
    CTavTooltipCtrlOwner* m_pOwner;
    LONG m_nCurrentItem = 0;

    static int s_nLineHeight;
    static SIZE s_cursorSize;
    static DWORD s_dwFirstTick;
    static BOOL m_bInMenuLoop;
};
