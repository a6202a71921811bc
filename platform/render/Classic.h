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
// The dropped list of a combo box (which the window system keeps as a state,
// without a window), in screen coordinates; false when it is not dropped.
bool DroppedList(HWND combo, RECT* list, int* itemHeight);
// Draws the dropped lists of the combo boxes in TOP's tree over everything,
// as the pop-up windows Windows has for them; ORIGIN is TOP's corner on the screen.
void DrawDroppedLists(cairo_t* cr, HWND top, POINT origin);

} // namespace tqx::render
