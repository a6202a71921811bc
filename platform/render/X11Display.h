// The X11 display: the top-level windows of one thread (and their owned
// pop-ups) as X windows, X input as the messages the window system
// dispatches, the clipboard through X selections. See X11Display.cpp.
#pragma once

#include <string>

namespace tqx::render::x11 {

// Opens the X server of $DISPLAY for the calling thread; false with MESSAGE
// when there is none.
bool Open(std::string* message);
bool IsOpen();
// Before the serving thread blocks: shows what changed, turns the X events
// received into messages. True when it posted anything.
bool BeforeWait();
// When the clipboard is opened: brings in the text another X client copied.
void ImportClipboard();
void Close();

} // namespace tqx::render::x11
