// A caption without its accelerator marks: every "&" is removed, scanning
// left to right; after a removal the scan moves on by one, so "&&" leaves "&".
#pragma once

#include <string>

#include "controls/VarnexApi.h"

VARNEX_API std::wstring RemoveAccelAmpersands(const wchar_t* pszText);
VARNEX_API std::string RemoveAccelAmpersands(const char* pszText);
