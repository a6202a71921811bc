// A window and its children drawn into one Cairo context (see Render.h).
#pragma once

#include <cairo.h>

#include "platform/win/WinUser.h"

namespace tqx::render {

// Draws HWND and its visible descendants with the window's top-left corner at
// the context's origin.
void DrawWindowTree(cairo_t* cr, HWND hwnd);
// An image surface of HWND as it shows (to be destroyed by the caller).
cairo_surface_t* WindowSurface(HWND hwnd);

} // namespace tqx::render
