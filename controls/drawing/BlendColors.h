// Mixing two colours channel by channel.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/win/WinGdi.h"

// (A x (100 - p) + B x p) / 100 for red, green and blue (integer division);
// the high byte of the result is 0. With B = 0xFFFFFFFF, A lightened towards
// white by p percent.
VARNEX_API COLORREF BlendColors(COLORREF clrA, COLORREF clrB, int nPercent);
