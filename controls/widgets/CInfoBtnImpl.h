// The information mark that every control of the library can carry. Through
// it a dialog attaches a message to a control (title, text, icon and a kind:
// 0 error, 1 warning, 2 information): the control then shows a 10 x 10
// indicator square at its top-left corner (a "tav_infoframe" child with
// CInfoFrameImpl) and an information balloon, shown when the control gets
// the focus or when the indicator is clicked. ShowInfoIcon/HideInfoIcon and
// the dialog base drive it with the messages below.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/containers/CSubclassWnd.h"
#include "platform/afx/CRect.h"

// The information-mark protocol (sent to the control).
constexpr UINT VNX_WM_INFO_SHOW = 0x8006;        // wParam 1 show / 0 remove; lParam: balloon at once
constexpr UINT VNX_WM_INFO_BALLOON = 0x8007;     // wParam 1 show / 0 hide the balloon
constexpr UINT VNX_WM_INFO_SETDATA = 0x8008;     // lParam: VNX_INFO_DATA*
constexpr UINT VNX_WM_INFO_REANCHOR = 0x800B;    // an existing balloon follows the control
constexpr UINT VNX_WM_INFO_FOCUSFLAGS = 0x8025;  // wParam, lParam: int* exchanged with the two focus flags
constexpr UINT VNX_WM_INFO_SETKIND = 0x8027;     // wParam: 0 error, 1 warning, 2 information
constexpr UINT VNX_WM_INFO_LOCK = 0x8031;        // wParam: 1 refuses removal
constexpr UINT VNX_WM_INFO_CLICKTARGET = 0x803B; // wParam: window, lParam: value
constexpr UINT VNX_WM_INFO_CLICKED = 0x803C;     // to the click target, wParam: the value

// The title, text and balloon icon of 0x8008 (texts 8-bit, copied by the receiver).
struct VNX_INFO_DATA {
    const char* pszTitle;
    const char* pszText;
    WORD nIcon;
};

class VARNEX_API CInfoBtnImpl : public CSubclassWnd {
    DECLARE_DYNAMIC(CInfoBtnImpl)
public:
    CInfoBtnImpl();
    ~CInfoBtnImpl() override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

    BOOL IsInfoActive() const { return m_bInfoActive; }
    HWND GetIndicator() const;
    HWND GetBalloon() const;
    const CStringA& GetTitle() const { return m_strTitle; }
    const CStringA& GetText() const { return m_strText; }
    int GetKind() const { return m_nKind; }

    // The indicator's class, registered when missing.
    static void RegisterIndicatorClass();

protected:
    void ShowBalloon(bool bShow);
    void CreateIndicator();
    void DestroyIndicator();

    HWND m_hBalloon = nullptr;
    HWND m_hIndicator = nullptr;
    UINT m_nIcon = 32513;
    CStringA m_strTitle;
    CStringA m_strText;
    BOOL m_bInfoActive = 0;
    int m_bShowOnFocus = 1;
    int m_bHideOnKillFocus = 1;
    BOOL m_bLock = 0;
    int m_nKind = 0;
};

class VARNEX_API CInfoBtnImplEx : public CInfoBtnImpl {
    DECLARE_DYNAMIC(CInfoBtnImplEx)
public:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        return CInfoBtnImpl::WindowProc(msg, wParam, lParam);
    }
};

// The subclass of the indicator square.
class VARNEX_API CInfoFrameImpl : public CSubclassWnd {
    DECLARE_DYNAMIC(CInfoFrameImpl)
public:
    CInfoFrameImpl(HWND hCtrl, TAV_VISUAL_STYLE nStyle, int nKind);
    ~CInfoFrameImpl() override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Takes its place beside the control and its region.
    void Place();
    HWND GetBalloon() const;

private:
    void ShowBalloon(bool bShow);
    void Paint();
    void Click();
    CRect Square() const { return CRect(0, 0, 10, 10); }

    UINT m_nIcon = 32513;
    CStringA m_strTitle;
    CStringA m_strText;
    HWND m_hBalloon = nullptr;
    HWND m_hCtrl;
    int m_nKind;
    HWND m_hClickTarget = nullptr;
    LPARAM m_nClickValue = 0;
};

// The creator of "tav_infoframe" windows in the library's subclass map.
VARNEX_API void VnxSubclassInfoButton(HWND hWnd, LPCREATESTRUCT lpcs);
