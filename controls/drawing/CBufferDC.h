// An off-screen device context for flicker-free painting: drawing goes into a
// bitmap that covers the target from its origin to the painted rectangle's
// right and bottom (so the target's coordinates are used unchanged), and the
// rectangle is copied to the target when the object is destroyed.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/afx/CDC.h"

class VARNEX_API CBufferDC : public CDC {
public:
    // An empty rectangle stands for the target's clip box.
    CBufferDC(HDC hDC, const CRect& rc);
    ~CBufferDC() override;

    const CRect& PaintRect() const { return m_rect; }

private:
    HDC m_hTarget;
    CRect m_rect;
    CBitmap m_bitmap;
    HBITMAP m_hOldBitmap = nullptr;
};
