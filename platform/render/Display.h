// Displays over the headless window system. A program shows real windows
// when it has a display and runs headless otherwise; nothing about a
// window's state depends on which.
//
// The display starts by itself the first time a thread that has a visible
// top-level window waits for messages; it then serves that thread's windows.
// The environment chooses:
//   TQX_DISPLAY=headless   no display (what the tests run with)
//   TQX_DISPLAY=x11        the X server of $DISPLAY; when it cannot be
//                          opened the program says so and stays headless
//   (unset)                the X server when $DISPLAY is set, else headless
//   TQX_SCREENSHOT_DIR=dir headless or not, every top-level window is also
//                          written to dir as a PNG file whenever it changes
#pragma once

#include <string>

#include "platform/base/PlatformApi.h"

namespace tqx::render {

enum class DisplayKind { Headless, X11 };

// Installs the window system's display hooks (done once when the library is
// loaded; again after StopDisplay).
PLATFORM_API void InstallDisplay();
// The display now running (Headless before it started or when none could).
PLATFORM_API DisplayKind CurrentDisplay();
// Starts the display the environment asks for on the calling thread at
// once; MESSAGE says why it stayed headless.
PLATFORM_API DisplayKind StartDisplay(std::string* message = nullptr);
// Closes the X connection (its windows go) and goes back to headless.
PLATFORM_API void StopDisplay();

} // namespace tqx::render
