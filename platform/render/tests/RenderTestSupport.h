// Helpers of the renderer's tests: the sample resource script registered
// under a module of the test's own, dialogs made from it and painted, and
// questions about the pixels of a rendered image.
#pragma once

#include <string>

#include "platform/render/Render.h"
#include "platform/win/Windows.h"

namespace rendertest {

// Registers platform/render/samples/sample.rc (once) and returns its module.
HMODULE SampleModule();
// The dialog ID of the sample script, shown, active and painted.
HWND ShowSampleDialog(int id, DLGPROC proc = nullptr);

// True when a pixel of R in IMAGE is far from COLOR (by more than TOLERANCE per channel).
bool AnyPixelUnlike(const tqx::render::Image& image, RECT r, COLORREF color, int tolerance = 40);
// The number of pixels in R darker than LEVEL in every channel.
int DarkPixels(const tqx::render::Image& image, RECT r, int level = 80);
// The columns and rows of R holding pixels unlike BACKGROUND ({0,0,0,0} when none).
RECT InkBox(const tqx::render::Image& image, RECT r, COLORREF background, int tolerance = 60);
// R (client coordinates of HWND) in the coordinates of TOP's picture.
RECT InPicture(HWND top, HWND hwnd, RECT r);

} // namespace rendertest
