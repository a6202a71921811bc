// A solid brush of a colour (the stock null brush for 0xFFFFFFFF) selected
// into a device context for the lifetime of the object.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/afx/CGdiObject.h"

class VARNEX_API CBrushDC {
public:
    CBrushDC(HDC hDC, COLORREF clr);
    ~CBrushDC();
    CBrushDC(const CBrushDC&) = delete;
    CBrushDC& operator=(const CBrushDC&) = delete;

    void Color(COLORREF clr);
    COLORREF Color() const { return m_clr; }

private:
    void Select(COLORREF clr);

    HDC m_hDC;
    CBrush m_brush;
    HBRUSH m_hOldBrush = nullptr;
    COLORREF m_clr = 0xFFFFFFFF;
};
