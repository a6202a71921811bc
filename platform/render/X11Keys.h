// X keysyms to Windows virtual-key codes.
#pragma once

#include "platform/win/WinUser.h"

namespace tqx::render {

// The virtual key of KEYSYM, the key's symbol without modifiers (its first
// level); 0 for keys Windows has no code for.
UINT VirtualKeyFromKeysym(unsigned long keysym);

} // namespace tqx::render
