#include "controls/drawing/CBoldDC.h"

CBoldDC::CBoldDC(HDC hDC, BOOL bBold) : m_hDC(hDC)
{
    LOGFONTW lf{};
    HGDIOBJ current = GetCurrentObject(hDC, OBJ_FONT);
    if (!current || !GetObjectW(current, sizeof lf, &lf))
        return;
    const LONG wanted = bBold ? FW_BOLD : FW_NORMAL;
    if (lf.lfWeight == wanted)
        return;
    lf.lfWeight = wanted;
    if (m_font.CreateFontIndirect(&lf))
        m_hOldFont = static_cast<HFONT>(SelectObject(hDC, m_font));
}

CBoldDC::~CBoldDC()
{
    if (m_hOldFont)
        SelectObject(m_hDC, m_hOldFont);
}
