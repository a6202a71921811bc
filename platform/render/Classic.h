// The classic look drawn with Cairo: 3-D edges, frame controls (push
// buttons, check boxes, radio buttons, scroll arrows, caption buttons, menu
// glyphs), focus rectangles, the standard icons, and the non-client area of
// a window (frame, caption, menu bar, client edge, scroll bars), which the
// window system leaves to the display. Colours are the system colours.
#pragma once

#include <cairo.h>

#include "platform/win/WinUser.h"

namespace tqx::render {

void FillBox(cairo_t* cr, const RECT& r, COLORREF color);
void SetColor(cairo_t* cr, COLORREF color);
// DrawEdge; returns the rectangle inside the edge.
RECT DrawClassicEdge(cairo_t* cr, RECT r, UINT edge, UINT flags);
void DrawClassicFrameControl(cairo_t* cr, RECT r, UINT type, UINT state);
// The dotted focus rectangle (drawn by inverting, as Windows does).
void DrawClassicFocusRect(cairo_t* cr, const RECT& r);
// One of the standard icons (IDI_*), drawn into R.
void DrawStockIcon(cairo_t* cr, const RECT& r, ULONG_PTR id);
// HWND's non-client area, in coordinates whose origin is the window's corner.
void DrawNonClient(cairo_t* cr, HWND hwnd);

} // namespace tqx::render
