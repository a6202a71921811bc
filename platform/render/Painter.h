// Plays a display list into a Cairo context: every recorded drawing call of
// the window system is drawn at its device coordinates with the DC state it
// was made with (pen, brush, font, colours, modes, clip).
#pragma once

#include <cairo.h>

#include "platform/win/DisplayList.h"

namespace tqx::render {

struct PlayArea {
    POINT clientOffset{0, 0}; // where the client area's (0,0) is in the context (window-DC calls start at 0,0)
    RECT client{0, 0, 0, 0};  // the client area in the context's coordinates: client-DC calls stay inside
    bool clipToClient = false;
};

void PlayDisplayList(cairo_t* cr, const win::DisplayList& list, const PlayArea& area);
// The index of the first call worth playing for a client area of SIZE: the
// last one that painted the whole client area opaquely hides everything
// recorded before it.
size_t FirstVisibleCall(const win::DisplayList& list, SIZE client);

} // namespace tqx::render
