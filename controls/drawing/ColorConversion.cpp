#include "controls/drawing/ColorConversion.h"

#include <algorithm>
#include <cmath>

namespace {

int Round255(double v) { return std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255); }

double HueToChannel(double m1, double m2, double h)
{
    if (h < 0)
        h += 1.0;
    if (h > 1)
        h -= 1.0;
    if (h * 6 < 1)
        return m1 + (m2 - m1) * h * 6;
    if (h * 2 < 1)
        return m2;
    if (h * 3 < 2)
        return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6;
    return m1;
}

int Move(int value, int percent)
{
    if (percent > 0)
        return value + (255 - value) * percent / 100;
    if (percent < 0)
        return value * (100 + percent) / 100;
    return value;
}

} // namespace

DWORD RGB2HLS(COLORREF rgb)
{
    const int r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const int l = (mx + mn) / 2;
    if (mx == mn)
        return HLS(0, l, 0);
    const double dmax = mx / 255.0, dmin = mn / 255.0, delta = dmax - dmin;
    const double dl = (dmax + dmin) / 2;
    const double s = dl <= 0.5 ? delta / (dmax + dmin) : delta / (2.0 - dmax - dmin);
    double h;
    if (mx == r)
        h = (g - b) / 255.0 / delta;
    else if (mx == g)
        h = 2 + (b - r) / 255.0 / delta;
    else
        h = 4 + (r - g) / 255.0 / delta;
    h /= 6;
    if (h < 0)
        h += 1;
    return HLS(Round255(h) & 0xFF, l, Round255(s));
}

COLORREF HLS2RGB(DWORD hls)
{
    const double h = HLS_H(hls) / 255.0, l = HLS_L(hls) / 255.0, s = HLS_S(hls) / 255.0;
    if (s == 0) {
        const int v = HLS_L(hls);
        return RGB(v, v, v);
    }
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    return RGB(Round255(HueToChannel(m1, m2, h + 1.0 / 3)), Round255(HueToChannel(m1, m2, h)),
               Round255(HueToChannel(m1, m2, h - 1.0 / 3)));
}

COLORREF HLS_TRANSFORM(COLORREF rgb, int nPercentL, int nPercentS)
{
    const DWORD hls = RGB2HLS(rgb);
    return HLS2RGB(HLS(HLS_H(hls), Move(HLS_L(hls), nPercentL), Move(HLS_S(hls), nPercentS)));
}
