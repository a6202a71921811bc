#include "controls/drawing/QxDraw.h"

#include "controls/drawing/BlendColors.h"

namespace {

TRIVERTEX Vertex(LONG x, LONG y, COLORREF clr)
{
    TRIVERTEX v{};
    v.x = x;
    v.y = y;
    v.Red = static_cast<USHORT>(GetRValue(clr) << 8);
    v.Green = static_cast<USHORT>(GetGValue(clr) << 8);
    v.Blue = static_cast<USHORT>(GetBValue(clr) << 8);
    v.Alpha = 0;
    return v;
}

Gdiplus::Color Opaque(COLORREF clr) { return Gdiplus::Color(255, GetRValue(clr), GetGValue(clr), GetBValue(clr)); }
Gdiplus::Color WithAlpha(COLORREF clr, BYTE a) { return Gdiplus::Color(a, GetRValue(clr), GetGValue(clr), GetBValue(clr)); }

COLORREF Lighten(COLORREF clr, int nPercent) { return BlendColors(clr, 0xFFFFFFFF, nPercent); }

void DrawTextUnit(HDC hDC, const wchar_t* pszText, const CRect& rect, int nSize, UINT nAlign, COLORREF clr,
                  int nFontStyle, const wchar_t* pszFontName, Gdiplus::Unit unit)
{
    if (!pszText)
        return;
    Gdiplus::Font font(pszFontName ? pszFontName : L"Trebuchet MS", static_cast<Gdiplus::REAL>(nSize), nFontStyle,
                       unit);
    Gdiplus::SolidBrush brush(Opaque(clr));
    Gdiplus::StringFormat format;
    format.SetAlignment((nAlign & DT_RIGHT)    ? Gdiplus::StringAlignmentFar
                        : (nAlign & DT_CENTER) ? Gdiplus::StringAlignmentCenter
                                               : Gdiplus::StringAlignmentNear);
    format.SetLineAlignment((nAlign & DT_BOTTOM)    ? Gdiplus::StringAlignmentFar
                            : (nAlign & DT_VCENTER) ? Gdiplus::StringAlignmentCenter
                                                    : Gdiplus::StringAlignmentNear);
    Gdiplus::Graphics g(hDC);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    g.DrawString(pszText, -1, &font,
                 Gdiplus::RectF(static_cast<Gdiplus::REAL>(rect.left), static_cast<Gdiplus::REAL>(rect.top),
                                static_cast<Gdiplus::REAL>(rect.Width()), static_cast<Gdiplus::REAL>(rect.Height())),
                 &format, &brush);
}

} // namespace

void qxFillGradientRect(HDC hDC, RECT* pRect, COLORREF clrFrom, COLORREF clrTo, ULONG nMode)
{
    if (!pRect)
        return;
    TRIVERTEX v[2] = {Vertex(pRect->left, pRect->top, clrFrom), Vertex(pRect->right, pRect->bottom, clrTo)};
    GRADIENT_RECT r = {0, 1};
    GradientFill(hDC, v, 2, &r, 1, nMode);
}

BOOL qxFillGradientTriangle(HDC hDC, CPoint pt1, CPoint pt2, CPoint pt3, COLORREF clr1, COLORREF clr2, COLORREF clr3)
{
    TRIVERTEX v[3] = {Vertex(pt1.x, pt1.y, clr1), Vertex(pt2.x, pt2.y, clr2), Vertex(pt3.x, pt3.y, clr3)};
    GRADIENT_TRIANGLE t = {0, 1, 2};
    return GradientFill(hDC, v, 3, &t, 1, GRADIENT_FILL_TRIANGLE);
}

void qxFillGradientButton(HDC hDC, RECT* pRect, COLORREF clrA, COLORREF clrB, int nSplit, int nDarken)
{
    if (!pRect)
        return;
    RECT upper = *pRect;
    upper.bottom = pRect->top + (pRect->bottom - pRect->top) * nSplit / 100;
    RECT lower = *pRect;
    lower.top = upper.bottom;
    qxFillGradientRect(hDC, &upper, Lighten(clrA, 90 - nDarken), Lighten(clrA, 60 - nDarken), GRADIENT_FILL_RECT_V);
    qxFillGradientRect(hDC, &lower, Lighten(clrA, 55 - nDarken), Lighten(clrB, 80 - nDarken), GRADIENT_FILL_RECT_V);
}

void qxDrawText(HDC hDC, const wchar_t* pszText, const CRect& rect, int nPointSize, UINT nAlign, COLORREF clr,
                int nFontStyle, const wchar_t* pszFontName)
{
    DrawTextUnit(hDC, pszText, rect, nPointSize, nAlign, clr, nFontStyle, pszFontName, Gdiplus::UnitPoint);
}

void qxDrawTextPixels(HDC hDC, const wchar_t* pszText, const CRect& rect, int nPixelSize, UINT nAlign, COLORREF clr,
                      int nFontStyle, const wchar_t* pszFontName)
{
    DrawTextUnit(hDC, pszText, rect, nPixelSize, nAlign, clr, nFontStyle, pszFontName, Gdiplus::UnitPixel);
}

CSize qxTextExtent(CDC& dc, const wchar_t* pszText, int nPointSize, bool bBold, bool bUnderline,
                   const wchar_t* pszFontName)
{
    if (!pszText)
        return CSize(0, 0);
    int style = Gdiplus::FontStyleRegular;
    if (bBold)
        style |= Gdiplus::FontStyleBold;
    if (bUnderline)
        style |= Gdiplus::FontStyleUnderline;
    Gdiplus::Font font(pszFontName ? pszFontName : L"Trebuchet MS", static_cast<Gdiplus::REAL>(nPointSize), style,
                       Gdiplus::UnitPoint);
    Gdiplus::Graphics g(dc.GetSafeHdc());
    Gdiplus::RectF box;
    g.MeasureString(pszText, -1, &font, Gdiplus::PointF(0, 0), &box);
    return CSize(static_cast<int>(box.Width), static_cast<int>(box.Height));
}

CSize qxGetTextExtent(CDC& dc, const wchar_t* pszText, int nPointSize, bool bBold, bool bUnderline,
                      const wchar_t* pszFontName)
{
    return qxTextExtent(dc, pszText, nPointSize, bBold, bUnderline, pszFontName);
}

void qxMakeRoundPath(Gdiplus::GraphicsPath& path, int x, int y, int w, int h, int d)
{
    path.Reset();
    path.AddLine(x + d, y, x + w - d, y);
    path.AddArc(x + w - d, y, d, d, 270.0f, 90.0f);
    path.AddLine(x + w, y + d, x + w, y + h - d);
    path.AddArc(x + w - d, y + h - d, d, d, 0.0f, 90.0f);
    path.AddLine(x + w - d, y + h, x + d, y + h);
    path.AddArc(x, y + h - d, d, d, 90.0f, 90.0f);
    path.AddLine(x, y + h - d, x, y + d);
    path.AddArc(x, y, d, d, 180.0f, 90.0f);
    path.CloseFigure();
}

void qxMakeTopRoundedPath(Gdiplus::GraphicsPath& path, int x, int y, int w, int h, int d)
{
    path.Reset();
    path.AddLine(x + d, y, x + w - d, y);
    path.AddArc(x + w - d, y, d, d, 270.0f, 90.0f);
    path.AddLine(x + w, y + d, x + w, y + h);
    path.AddLine(x + w, y + h, x, y + h);
    path.AddLine(x, y + h, x, y + d);
    path.AddArc(x, y, d, d, 180.0f, 90.0f);
    path.CloseFigure();
}

void qxMakeBottomRoundedPath(Gdiplus::GraphicsPath& path, int x, int y, int w, int h, int d)
{
    path.Reset();
    path.AddLine(x, y, x + w, y);
    path.AddLine(x + w, y, x + w, y + h - d);
    path.AddArc(x + w - d, y + h - d, d, d, 0.0f, 90.0f);
    path.AddLine(x + w - d, y + h, x + d, y + h);
    path.AddArc(x, y + h - d, d, d, 90.0f, 90.0f);
    path.AddLine(x, y + h - d, x, y);
    path.CloseFigure();
}

void qxDrawRoundRectangle(Gdiplus::Graphics& g, COLORREF clrTop, COLORREF clrBottom, COLORREF clrBorder, int x, int y,
                          int w, int h, int nSplit, int d)
{
    Gdiplus::GraphicsPath top, bottom, outline;
    qxMakeTopRoundedPath(top, x, y, w, nSplit, d);
    qxMakeBottomRoundedPath(bottom, x, y + nSplit, w, h - nSplit, d);
    qxMakeRoundPath(outline, x, y, w, h, d);
    Gdiplus::SolidBrush topBrush(Opaque(clrTop)), bottomBrush(Opaque(clrBottom));
    g.FillPath(&topBrush, &top);
    g.FillPath(&bottomBrush, &bottom);
    Gdiplus::Pen pen(Opaque(clrBorder), 1.0f);
    g.DrawPath(&pen, &outline);
}

void qxDrawRoundRectangle(Gdiplus::Graphics& g, int x, int y, int w, int h, int nSplit, int d)
{
    qxDrawRoundRectangle(g, GetSysColor(COLOR_INACTIVECAPTION), GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 0), x, y,
                         w, h, nSplit, d);
}

namespace {

void UpRoundPath(Gdiplus::GraphicsPath& path, int x, int y, int w, int h, int r)
{
    path.AddArc(x, y, 2 * r, 2 * r, 180.0f, 90.0f);
    path.AddLine(x + r, y, x + w - r, y);
    path.AddArc(x + w - 2 * r, y, 2 * r, 2 * r, 270.0f, 90.0f);
    path.AddLine(x + w, y + r, x + w, y + h);
    path.AddLine(x + w, y + h, x, y + h);
    path.AddLine(x, y + h, x, y + r);
}

} // namespace

void qxDrawUpRoundRect(Gdiplus::Graphics& g, COLORREF clrFill, int x, int y, int w, int h, int r, BYTE a)
{
    Gdiplus::GraphicsPath path;
    UpRoundPath(path, x, y, w, h, r);
    Gdiplus::SolidBrush brush(WithAlpha(clrFill, a));
    g.FillPath(&brush, &path);
}

void qxDrawUpRoundRect(Gdiplus::Graphics& g, COLORREF clrBorder, COLORREF clrFill, int x, int y, int w, int h, int r,
                       BYTE a)
{
    Gdiplus::GraphicsPath path;
    UpRoundPath(path, x, y, w, h, r);
    Gdiplus::SolidBrush brush(WithAlpha(clrFill, a));
    g.FillPath(&brush, &path);
    Gdiplus::Pen pen(WithAlpha(clrBorder, a), 1.0f);
    g.DrawPath(&pen, &path);
}

void qxDrawRoundRect(Gdiplus::Graphics& g, COLORREF clrBorder, COLORREF clrTop, COLORREF clrBottom, int x, int y, int w,
                     int h, int r, BYTE)
{
    Gdiplus::GraphicsPath path;
    path.AddArc(x, y, 2 * r, 2 * r, 180.0f, 90.0f);
    path.AddLine(x + r, y, x + w - r, y);
    path.AddArc(x + w - 2 * r, y, 2 * r, 2 * r, 270.0f, 90.0f);
    path.AddLine(x + w, y + r, x + w, y + h - r);
    path.AddArc(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r, 0.0f, 90.0f);
    path.AddLine(x + w - r, y + h, x + r, y + h);
    path.AddArc(x, y + h - 2 * r, 2 * r, 2 * r, 90.0f, 90.0f);
    path.AddLine(x, y + h - r, x, y + r);
    Gdiplus::LinearGradientBrush brush(Gdiplus::Point(x + w / 2, y), Gdiplus::Point(x + w / 2, y + h), Opaque(clrTop),
                                       Opaque(clrBottom));
    brush.SetWrapMode(Gdiplus::WrapModeTile);
    g.FillPath(&brush, &path);
    Gdiplus::Pen pen(Opaque(clrBorder), 1.0f);
    g.DrawPath(&pen, &path);
}

void qxInvertRect(CDC& dc, const CRect& rect)
{
    Gdiplus::Graphics g(dc.GetSafeHdc());
    Gdiplus::SolidBrush brush(Gdiplus::Color(0x40000000));
    g.FillRectangle(&brush, rect.left, rect.top, rect.Width(), rect.Height());
}
