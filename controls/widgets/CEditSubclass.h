// CEditSubclass: the hook that gives every edit the library's painting in the
// flat visual style (1): no 3-D frame but a dotted line along the bottom of
// single-line edits, ruled dotted lines in multi-line edits, and a grey
// italic cue text while the edit is empty. Other styles paint as the edit
// does. It also answers the cue-text messages 0x8053 (set), 0x8054 (copy
// into a buffer of wParam bytes) and 0x8055 (length), and 0x8010 (width).
#pragma once

#include "controls/VarnexApi.h"
#include "controls/containers/CSubclassWnd.h"

constexpr UINT VNX_WM_SETCUETEXT = 0x8053;
constexpr UINT VNX_WM_GETCUETEXT = 0x8054;
constexpr UINT VNX_WM_GETCUETEXTLEN = 0x8055;

class VARNEX_API CEditSubclass : public CSubclassWnd {
    DECLARE_DYNAMIC(CEditSubclass)
public:
    CEditSubclass() : CSubclassWnd(1) {}
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    const CStringA& GetCueText() const { return m_strCue; }

private:
    bool Flat() const { return CSubclassWnd::GetWindowStyle(m_hWnd) == TAV_VS_FLAT; }
    void DrawExtras();
    void DrawRuledLines(HDC hdc);
    void DrawCue(HDC hdc);
    void PaintBorder();

    CStringA m_strCue;
    int m_nFlag = 1;
    BOOL m_bVScrollVisible = 1;
};
