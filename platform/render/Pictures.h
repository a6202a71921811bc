// Pictures (bitmaps and icons from PNG resources) as Cairo surfaces, decoded
// once and kept while the picture lives.
#pragma once

#include <cairo.h>

#include "platform/win/DisplayList.h"

namespace tqx::render {

// Draws PICTURE scaled into R.
void PaintPicture(cairo_t* cr, const std::shared_ptr<const win::Picture>& picture, const RECT& r);

} // namespace tqx::render
