#include "controls/drawing/BlendColors.h"

COLORREF BlendColors(COLORREF clrA, COLORREF clrB, int nPercent)
{
    auto mix = [nPercent](int a, int b) { return (a * (100 - nPercent) + b * nPercent) / 100; };
    return RGB(mix(GetRValue(clrA), GetRValue(clrB)), mix(GetGValue(clrA), GetGValue(clrB)),
               mix(GetBValue(clrA), GetBValue(clrB)));
}
