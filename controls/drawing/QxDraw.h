// The rounded, gradient-filled look of the system's own controls: gradient
// rectangles, triangles and two-tone buttons (GradientFill), rounded paths and
// boxes and anti-aliased text (GDI+). Every GDI+ object is made and deleted
// within the call; nothing is kept and no status is reported.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/afx/CDC.h"
#include "platform/win/GdiPlus.h"

VARNEX_API void qxFillGradientRect(HDC hDC, RECT* pRect, COLORREF clrFrom, COLORREF clrTo, ULONG nMode);
VARNEX_API BOOL qxFillGradientTriangle(HDC hDC, CPoint pt1, CPoint pt2, CPoint pt3, COLORREF clr1, COLORREF clr2,
                                       COLORREF clr3);
// Two vertical gradients: the upper part (split per cent of the height) from
// A lightened by 90 - d to A lightened by 60 - d, the lower from A lightened
// by 55 - d to B lightened by 80 - d.
VARNEX_API void qxFillGradientButton(HDC hDC, RECT* pRect, COLORREF clrA, COLORREF clrB, int nSplit, int nDarken);
// Text in the rectangle with GDI+: size in points, DT_CENTER/DT_RIGHT/
// DT_VCENTER/DT_BOTTOM alignment bits, font style bits (1 bold, 2 italic,
// 4 underline), font "Trebuchet MS" when none is named.
VARNEX_API void qxDrawText(HDC hDC, const wchar_t* pszText, const CRect& rect, int nPointSize, UINT nAlign,
                           COLORREF clr, int nFontStyle, const wchar_t* pszFontName);
VARNEX_API CSize qxTextExtent(CDC& dc, const wchar_t* pszText, int nPointSize, bool bBold, bool bUnderline,
                              const wchar_t* pszFontName);
VARNEX_API CSize qxGetTextExtent(CDC& dc, const wchar_t* pszText, int nPointSize, bool bBold, bool bUnderline,
                                 const wchar_t* pszFontName);
VARNEX_API void qxMakeRoundPath(Gdiplus::GraphicsPath& path, int x, int y, int width, int height, int nDiameter);
VARNEX_API void qxMakeTopRoundedPath(Gdiplus::GraphicsPath& path, int x, int y, int width, int height, int nDiameter);
VARNEX_API void qxMakeBottomRoundedPath(Gdiplus::GraphicsPath& path, int x, int y, int width, int height,
                                        int nDiameter);
// A box of two parts: the top (split height) in the inactive caption colour,
// the rest in the active caption colour, outlined in black.
VARNEX_API void qxDrawRoundRectangle(Gdiplus::Graphics& g, int x, int y, int width, int height, int nSplit,
                                     int nDiameter);
VARNEX_API void qxDrawRoundRectangle(Gdiplus::Graphics& g, COLORREF clrTop, COLORREF clrBottom, COLORREF clrBorder,
                                     int x, int y, int width, int height, int nSplit, int nDiameter);
VARNEX_API void qxDrawUpRoundRect(Gdiplus::Graphics& g, COLORREF clrFill, int x, int y, int width, int height,
                                  int nRadius, BYTE nAlpha);
VARNEX_API void qxDrawUpRoundRect(Gdiplus::Graphics& g, COLORREF clrBorder, COLORREF clrFill, int x, int y,
                                  int width, int height, int nRadius, BYTE nAlpha);
// The alpha argument is accepted and has no effect: all three colours are opaque.
VARNEX_API void qxDrawRoundRect(Gdiplus::Graphics& g, COLORREF clrBorder, COLORREF clrTop, COLORREF clrBottom, int x,
                                int y, int width, int height, int nRadius, BYTE nAlpha);
// Darkens the rectangle: black at alpha 0x40 over it.
VARNEX_API void qxInvertRect(CDC& dc, const CRect& rect);

// As qxDrawText with the size in pixels; the library's own (the dialog base's
// caption button).
void qxDrawTextPixels(HDC hDC, const wchar_t* pszText, const CRect& rect, int nPixelSize, UINT nAlign, COLORREF clr,
                      int nFontStyle, const wchar_t* pszFontName);
