#include "controls/drawing/CPenDC.h"

CPenDC::CPenDC(HDC hDC, COLORREF clr) : m_hDC(hDC)
{
    m_pen.CreatePen(PS_SOLID, 1, clr);
    m_hOldPen = static_cast<HPEN>(SelectObject(m_hDC, m_pen));
}

CPenDC::~CPenDC()
{
    SelectObject(m_hDC, m_hOldPen);
    m_pen.DeleteObject();
}

void CPenDC::Color(COLORREF clr)
{
    SelectObject(m_hDC, m_hOldPen);
    m_pen.DeleteObject();
    m_pen.CreatePen(PS_SOLID, 1, clr);
    SelectObject(m_hDC, m_pen);
}

COLORREF CPenDC::Color() const
{
    LOGPEN lp{};
    const_cast<CPen&>(m_pen).GetLogPen(&lp);
    return lp.lopnColor;
}
