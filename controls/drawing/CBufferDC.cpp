#include "controls/drawing/CBufferDC.h"

CBufferDC::CBufferDC(HDC hDC, const CRect& rc) : m_hTarget(hDC), m_rect(rc)
{
    if (m_rect.IsRectEmpty())
        ::GetClipBox(hDC, &m_rect);
    Attach(::CreateCompatibleDC(hDC));
    HBITMAP bitmap = ::CreateCompatibleBitmap(hDC, m_rect.right, m_rect.bottom);
    m_bitmap.Attach(bitmap);
    m_hOldBitmap = static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap));
    // Only the painted rectangle is copied back; nothing above or left of it counts.
    ::ExcludeClipRect(m_hDC, 0, 0, m_rect.right, m_rect.top);
    ::ExcludeClipRect(m_hDC, 0, 0, m_rect.left, m_rect.bottom);
}

CBufferDC::~CBufferDC()
{
    ::BitBlt(m_hTarget, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC, m_rect.left, m_rect.top,
             SRCCOPY);
    ::SelectObject(m_hDC, m_hOldBitmap);
    HDC hdc = Detach();
    ::DeleteDC(hdc);
    m_bitmap.DeleteObject();
}
