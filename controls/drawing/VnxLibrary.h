// The control library's own module: the instance handle under which its
// resources (bitmaps, cursors) are registered. For the library's own use.
#pragma once

#include "platform/afx/AfxModuleState.h"

namespace varnex {

inline HINSTANCE LibraryInstance() { return AfxGetStaticModuleState()->m_hCurrentInstanceHandle; }

} // namespace varnex
