// The font of a device context made bold (weight 700) or normal (400) for the
// lifetime of the object; nothing changes when the font already has that weight.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/afx/CGdiObject.h"

class VARNEX_API CBoldDC {
public:
    CBoldDC(HDC hDC, BOOL bBold);
    ~CBoldDC();
    CBoldDC(const CBoldDC&) = delete;
    CBoldDC& operator=(const CBoldDC&) = delete;

    // Whether a font was made and selected.
    bool Changed() const { return m_hOldFont != nullptr; }

private:
    HDC m_hDC;
    CFont m_font;
    HFONT m_hOldFont = nullptr;
};
