// Drawing and layout helpers shared by the library's controls and the
// modules: bitmaps drawn plainly, transparently or tinted, frames drawn as
// four bands, the combo arrow, justified paragraphs, the screen rectangle of
// a drop-down, a row of controls laid out on one line, border widths.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/afx/CDC.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinUser.h"

// The library's message: a control's preferred width in a line layout
// (0 asks the layout to measure its text).
constexpr UINT VNX_WM_GETPREFWIDTH = 0x8010;

// Copies the bitmap to (x, y); with cx or cy -1 the bitmap's own size.
VARNEX_API void DrawBitmap(HDC hDC, HBITMAP hBitmap, int x, int y, int cx, int cy);
// width x height pixels of the bitmap from (xSrc, ySrc) to (x, y), leaving the
// transparent colour's pixels unpainted (the colour given, else the bitmap's
// pixel at the source point). The result of the final copy; 0 when the handle
// is no bitmap. The bitmap is the same after the call.
VARNEX_API BOOL DrawTransparent(CDC* pDC, CBitmap& bitmap, int x, int y, int width, int height, int xSrc, int ySrc,
                                const COLORREF* pTransparent);
VARNEX_API BOOL DrawTransparent(HDC hDC, HBITMAP hBitmap, int x, int y, int width, int height, int xSrc, int ySrc,
                                const COLORREF* pTransparent);
// Tints the rectangle with the colour lightened five sixths of the way to white.
VARNEX_API BOOL DrawSelectionAlpha(CDC* pDC, COLORREF clr, int x, int y, int cx, int cy);
// Frames of bands: top and bottom cy high, left and right cx wide, filled with
// the selected brush.
VARNEX_API void DrawSolidFrame(HDC hDC, const RECT& rect, int cy, int cx);
VARNEX_API void DrawNoneFrame(HDC hDC, const RECT& rect, int cy, int cx, bool bExclude);
VARNEX_API void DrawDotFrame(HDC hDC, const RECT& rect, int cy, int cx);
VARNEX_API void DrawHorzDotLine(HDC hDC, int xLeft, int xRight, int y);
VARNEX_API void DrawComboArrow(HDC hDC, const RECT& rect);
// Justified paragraphs of the text in the rectangle; the rectangle's top is
// left after the last line drawn.
VARNEX_API void KRukDrawTextRaw(HDC hDC, const char* pszText, RECT& rect, UINT nOptions);
// A font from a LOGFONT whose height is a size in tenths of a point: the
// height becomes -|MulDiv(vertical pixels per inch of the screen, size, 720)|.
// The caller owns the font; the record is not changed.
VARNEX_API HFONT CreatePointFont(const LOGFONTA* pLogFont);
VARNEX_API HFONT CreatePointFont(const LOGFONTW* pLogFont);
// The screen rectangle of a pop-up of the given size under the anchor (left
// aligned or right aligned), kept on the anchor window's monitor.
VARNEX_API CRect GetDropDownRect(HWND hWnd, const RECT& rcAnchor, SIZE size, bool bAlignLeft);
VARNEX_API CRect GetRectForLayout(HWND hParent, HWND hAnchor);
// Lays out visible siblings from hFirst (to hStop or the end) on one line.
VARNEX_API int VnxLineLayout(HWND hFirst, HWND hStop, const RECT& rect, int nGap);
VARNEX_API int GetHBorderWidth(HWND hWnd, HDC hDC);
VARNEX_API int GetVBorderWidth(HWND hWnd, HDC hDC);
