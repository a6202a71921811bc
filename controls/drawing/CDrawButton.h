// CDrawButton: a glyph button that grids and edit controls draw into their
// cells and borders -- arrows, the two halves of a spin, an ellipsis and a
// cross -- in the classic 3-D look or the flat look with a hover highlight.
// The low byte of the style word is the glyph; the bits above are its state.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CWnd.h"

class VARNEX_API CDrawButton {
public:
    enum : DWORD {
        kArrowUp = 1,
        kArrowDown = 2,
        kSpin = 5,
        kEllipsis = 7,
        kCross = 8,
        kDisabled = 0x100,
        kBordered = 0x200,
        kNonClient = 0x400,
        kFlat = 0x800,
        kPressed = 0x1000,
        kLowerPressed = 0x2000,
        kHot = 0x4000,
        kNoOutline = 0x8000,
    };
    // The timer of the hover tracking.
    static constexpr UINT_PTR kHoverTimer = 54321;

    explicit CDrawButton(DWORD dwStyle = 0);
    CDrawButton(DWORD dwStyle, const RECT* pRect);
    virtual ~CDrawButton() = default;
    CDrawButton(const CDrawButton&) = default;
    CDrawButton& operator=(const CDrawButton&) = default;

    void SetRect(const RECT* pRect);
    const CRect& GetRect() const { return m_rect; }
    // Right and bottom edges excluded.
    BOOL PtInRect(POINT pt) const;
    DWORD GetStyle() const { return m_dwStyle; }
    void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }

    // Draws with dwStyle, or the button's own style when it is 0.
    virtual void Draw(CDC* pDC, DWORD dwStyle = 0);
    // Runs the press after a click at pt: 0 when it did not end inside the
    // button, else the glyph with 0x1000 (0x2000 for a spin's lower half).
    // With a repeat timer, a spin sends its parent WM_COMMAND every 100 ms
    // with the timer id's low word (upper half) or high word (lower half).
    DWORD Click(CWnd* pWnd, CPoint pt, UINT nRepeatTimer = 0);
    // Hover tracking of a flat button.
    void CheckForMouseOver(CWnd* pWnd, CPoint pt);
    // The hover timer's tick (timer kHoverTimer of pWnd).
    static void OnHoverTimer(CWnd* pWnd);

protected:
    DWORD m_dwStyle;
    CRect m_rect;

private:
    void DrawInto(HDC hDC, DWORD dwStyle);
    void Redraw(CWnd* pWnd, DWORD dwStyle);
};
