#include "controls/drawing/CBrushDC.h"

CBrushDC::CBrushDC(HDC hDC, COLORREF clr) : m_hDC(hDC)
{
    m_hOldBrush = static_cast<HBRUSH>(GetCurrentObject(m_hDC, OBJ_BRUSH));
    Select(clr);
}

CBrushDC::~CBrushDC()
{
    SelectObject(m_hDC, m_hOldBrush);
    m_brush.DeleteObject();
}

void CBrushDC::Select(COLORREF clr)
{
    m_clr = clr;
    if (clr == 0xFFFFFFFF) {
        SelectObject(m_hDC, GetStockObject(NULL_BRUSH));
        return;
    }
    m_brush.CreateSolidBrush(clr);
    SelectObject(m_hDC, m_brush);
}

void CBrushDC::Color(COLORREF clr)
{
    SelectObject(m_hDC, m_hOldBrush);
    m_brush.DeleteObject();
    Select(clr);
}
