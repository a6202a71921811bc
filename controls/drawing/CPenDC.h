// A solid one-pixel pen of a colour selected into a device context for the
// lifetime of the object; the previous pen comes back at the end.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/afx/CGdiObject.h"

class VARNEX_API CPenDC {
public:
    CPenDC(HDC hDC, COLORREF clr);
    ~CPenDC();
    CPenDC(const CPenDC&) = delete;
    CPenDC& operator=(const CPenDC&) = delete;

    // Replaces the pen by a new one of the colour.
    void Color(COLORREF clr);
    COLORREF Color() const;

private:
    HDC m_hDC;
    CPen m_pen;
    HPEN m_hOldPen = nullptr;
};
