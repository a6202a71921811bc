// RGB and HLS colours. An HLS value packs hue (0-255 for 0-360 degrees) in its
// low byte, lightness (0-255) in the second and saturation (0-255) in the
// third. HLS_TRANSFORM moves lightness and saturation by percentages, which
// the library uses to derive highlight colours.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/win/WinGdi.h"

#define HLS(h, l, s) \
    (static_cast<DWORD>(static_cast<BYTE>(h)) | (static_cast<DWORD>(static_cast<BYTE>(l)) << 8) | \
     (static_cast<DWORD>(static_cast<BYTE>(s)) << 16))
#define HLS_H(hls) static_cast<BYTE>(hls)
#define HLS_L(hls) static_cast<BYTE>((hls) >> 8)
#define HLS_S(hls) static_cast<BYTE>((hls) >> 16)

// A grey gives hue and saturation 0; lightness is (max + min) / 2 of the channels.
VARNEX_API DWORD RGB2HLS(COLORREF rgb);
VARNEX_API COLORREF HLS2RGB(DWORD hls);
// A positive percentage moves the value towards 255 by that share of the
// distance, a negative one towards 0 (integer arithmetic); hue unchanged.
VARNEX_API COLORREF HLS_TRANSFORM(COLORREF rgb, int nPercentL, int nPercentS);
