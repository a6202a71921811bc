// Display-list playback (see Painter.h). Calls are drawn in the device
// coordinates they were recorded with; the classic look of edges, frame
// controls and focus rectangles comes from Classic.cpp, text from Text.cpp,
// pictures from the PNG files the resources hold.
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/render/Classic.h"
#include "platform/render/Pictures.h"
#include "platform/render/Text.h"

namespace tqx::render {

namespace {

using win::DrawCall;
using win::DrawState;

void SetOperatorFor(cairo_t* cr, int rop2)
{
    if (rop2 == R2_NOT || rop2 == R2_XORPEN || rop2 == R2_NOTXORPEN)
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
}

// The pen of STATE on CR; false for the null pen (nothing to stroke).
bool UsePen(cairo_t* cr, const DrawState& s, double* width)
{
    UINT style = s.penInfo.lopnStyle & PS_STYLE_MASK;
    if (style == PS_NULL || s.rop2 == R2_NOP)
        return false;
    double w = std::max<LONG>(1, s.penInfo.lopnWidth.x);
    if (s.mapMode != MM_TEXT && s.windowExt.cx)
        w = std::max(1.0, std::abs(static_cast<double>(s.penInfo.lopnWidth.x) * s.viewportExt.cx / s.windowExt.cx));
    *width = w;
    cairo_set_line_width(cr, w);
    COLORREF c = s.penInfo.lopnColor;
    if (s.rop2 == R2_WHITE)
        c = RGB(255, 255, 255);
    else if (s.rop2 == R2_BLACK)
        c = 0;
    else if (s.rop2 == R2_NOT)
        c = RGB(255, 255, 255);
    SetColor(cr, c);
    SetOperatorFor(cr, s.rop2);
    static const double dash[] = {6, 2}, dot[] = {1, 1}, dashDot[] = {6, 2, 1, 2}, dashDotDot[] = {6, 2, 1, 2, 1, 2};
    switch (style) {
    case PS_DASH: cairo_set_dash(cr, dash, 2, 0); break;
    case PS_DOT: cairo_set_dash(cr, dot, 2, 0); break;
    case PS_DASHDOT: cairo_set_dash(cr, dashDot, 4, 0); break;
    case PS_DASHDOTDOT: cairo_set_dash(cr, dashDotDot, 6, 0); break;
    default: cairo_set_dash(cr, nullptr, 0, 0); break;
    }
    return true;
}

// The brush of STATE on CR; false for the hollow brush.
bool UseBrush(cairo_t* cr, const DrawState& s)
{
    if (s.brushInfo.lbStyle == BS_NULL || s.rop2 == R2_NOP)
        return false;
    SetColor(cr, s.brushInfo.lbColor);
    SetOperatorFor(cr, s.rop2);
    return true;
}

void FillThenStroke(cairo_t* cr, const DrawState& s, bool fill)
{
    if (fill && UseBrush(cr, s))
        cairo_fill_preserve(cr);
    double w;
    if (UsePen(cr, s, &w))
        cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Invert(cairo_t* cr, const RECT& r)
{
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    FillBox(cr, r, RGB(255, 255, 255));
    cairo_restore(cr);
}

TextFont FontOf(const DrawState& s)
{
    LOGFONTW lf = s.font ? s.fontInfo : win::DefaultDialogLogFont();
    return MakeTextFont(lf, s.windowExt, s.viewportExt);
}

void TextBackground(cairo_t* cr, const DrawState& s, double x, double top, double w, double h)
{
    if (s.bkMode != OPAQUE || w <= 0)
        return;
    SetColor(cr, s.bkColor);
    cairo_rectangle(cr, x, top, w, h);
    cairo_fill(cr);
}

void PlayTextOut(cairo_t* cr, const DrawCall& c, int tabChars)
{
    if (c.points.empty())
        return;
    TextFont f = FontOf(c.state);
    int tab = tabChars ? f.model.aveCharWidth * tabChars : 0;
    double w = RunWidth(f, c.text, tab);
    double x = c.points[0].x, y = c.points[0].y;
    UINT align = c.state.textAlign;
    if ((align & TA_CENTER) == TA_CENTER)
        x -= w / 2;
    else if (align & TA_RIGHT)
        x -= w;
    double top = y;
    if ((align & TA_BASELINE) == TA_BASELINE)
        top = y - f.model.ascent;
    else if (align & TA_BOTTOM)
        top = y - f.model.height;
    bool hasRect = c.op == "ExtTextOut" && c.args.size() >= 6;
    if (hasRect && (c.flags & ETO_OPAQUE))
        FillBox(cr, c.rect, c.state.bkColor);
    cairo_save(cr);
    if (hasRect && (c.flags & ETO_CLIPPED)) {
        cairo_rectangle(cr, c.rect.left, c.rect.top, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top);
        cairo_clip(cr);
    }
    if (!(hasRect && (c.flags & ETO_OPAQUE)))
        TextBackground(cr, c.state, x, top, w, f.model.height);
    DrawTextRun(cr, f, c.text, x, top + f.model.ascent, c.state.textColor, tab, x);
    cairo_restore(cr);
}

void PlayDrawText(cairo_t* cr, const DrawCall& c)
{
    TextFont f = FontOf(c.state);
    UINT fmt = c.flags;
    int tab = 0;
    if (fmt & DT_EXPANDTABS)
        tab = f.model.aveCharWidth * ((fmt & DT_TABSTOP) ? static_cast<int>((fmt >> 8) & 0xFF) : 8);
    cairo_save(cr);
    if (!(fmt & DT_NOCLIP)) {
        cairo_rectangle(cr, c.rect.left, c.rect.top, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top);
        cairo_clip(cr);
    }
    size_t start = 0;
    for (size_t i = 0; i < c.points.size(); ++i) {
        size_t end = c.text.find(L'\n', start);
        std::wstring line = c.text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        start = end == std::wstring::npos ? c.text.size() : end + 1;
        double x = c.points[i].x, y = c.points[i].y;
        TextBackground(cr, c.state, x, y, RunWidth(f, line, tab), f.model.height);
        DrawTextRun(cr, f, line, x, y + f.model.ascent, c.color, tab, x);
    }
    cairo_restore(cr);
}

void PlayDrawState(cairo_t* cr, const DrawCall& c)
{
    UINT kind = c.flags & 0xF;
    if (kind == DST_TEXT || kind == DST_PREFIXTEXT) {
        TextFont f = FontOf(c.state);
        double base = c.rect.top + f.model.ascent;
        if (c.flags & DSS_DISABLED) {
            DrawTextRun(cr, f, c.text, c.rect.left + 1, base + 1, GetSysColor(COLOR_3DHIGHLIGHT));
            DrawTextRun(cr, f, c.text, c.rect.left, base, GetSysColor(COLOR_3DSHADOW));
        } else {
            DrawTextRun(cr, f, c.text, c.rect.left, base, c.state.textColor);
        }
        return;
    }
    if (kind == DST_ICON || kind == DST_BITMAP) {
        if (c.picture)
            PaintPicture(cr, c.picture, c.rect);
        else if (kind == DST_ICON) {
            win::IconPicture ip;
            if (win::GetIconPicture(static_cast<HICON>(c.object), &ip))
                DrawStockIcon(cr, c.rect, ip.standardId);
        }
    }
}

// Maps a logical point of a rectangle call to device units, with the
// rectangle's own logical and device corners as the reference.
POINT MapFromRect(const DrawCall& c, LONG x, LONG y)
{
    double sx = c.state.windowExt.cx ? static_cast<double>(c.state.viewportExt.cx) / c.state.windowExt.cx : 1;
    double sy = c.state.windowExt.cy ? static_cast<double>(c.state.viewportExt.cy) / c.state.windowExt.cy : 1;
    double ox = c.rect.left - std::min(sx * c.args[0], sx * c.args[2]);
    double oy = c.rect.top - std::min(sy * c.args[1], sy * c.args[3]);
    return POINT{static_cast<LONG>(std::lround(sx * x + ox)), static_cast<LONG>(std::lround(sy * y + oy))};
}

void EllipsePath(cairo_t* cr, const RECT& r)
{
    double w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, r.left + w / 2, r.top + h / 2);
    cairo_scale(cr, (w - 1) / 2, (h - 1) / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void PlayArc(cairo_t* cr, const DrawCall& c)
{
    if (c.args.size() < 8)
        return;
    RECT r = c.rect;
    double w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return;
    double cx = r.left + w / 2, cy = r.top + h / 2;
    POINT p1 = MapFromRect(c, c.args[4], c.args[5]), p2 = MapFromRect(c, c.args[6], c.args[7]);
    double a1 = std::atan2((p1.y - cy) / h, (p1.x - cx) / w);
    double a2 = std::atan2((p2.y - cy) / h, (p2.x - cx) / w);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, (w - 1) / 2, (h - 1) / 2);
    if (c.op == "Pie")
        cairo_move_to(cr, 0, 0);
    cairo_arc_negative(cr, 0, 0, 1, a1, a2); // counter-clockwise on the screen, as Windows draws
    if (c.op != "Arc")
        cairo_close_path(cr);
    cairo_restore(cr);
    FillThenStroke(cr, c.state, c.op != "Arc");
}

void PlayLines(cairo_t* cr, const DrawCall& c, bool closed, bool bezier)
{
    if (c.points.size() < 2)
        return;
    double w = 1;
    bool pen = UsePen(cr, c.state, &w);
    bool thin = std::lround(w) % 2 == 1;
    // Horizontal and vertical segments of odd width cover whole pixels; the
    // last point is not drawn, as on Windows.
    auto at = [&](const POINT& p) { return thin ? std::pair<double, double>{p.x + 0.5, p.y + 0.5} : std::pair<double, double>{double(p.x), double(p.y)}; };
    cairo_new_path(cr);
    auto first = at(c.points[0]);
    cairo_move_to(cr, first.first, first.second);
    if (bezier) {
        for (size_t i = 1; i + 2 < c.points.size() + 0 && i + 2 <= c.points.size() - 1 + 1; i += 3) {
            if (i + 2 >= c.points.size())
                break;
            auto a = at(c.points[i]), b = at(c.points[i + 1]), d = at(c.points[i + 2]);
            cairo_curve_to(cr, a.first, a.second, b.first, b.second, d.first, d.second);
        }
    } else {
        for (size_t i = 1; i < c.points.size(); ++i) {
            auto p = at(c.points[i]);
            cairo_line_to(cr, p.first, p.second);
        }
    }
    if (closed) {
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        if (UseBrush(cr, c.state))
            cairo_fill_preserve(cr);
        pen = UsePen(cr, c.state, &w);
    }
    if (pen) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void PlayBlit(cairo_t* cr, const DrawCall& c)
{
    DWORD rop = c.flags;
    RECT d = c.rect;
    if (c.op == "PatBlt") {
        if (rop == DSTINVERT)
            Invert(cr, d);
        else if (rop == PATINVERT) {
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
            FillBox(cr, d, c.color);
            cairo_restore(cr);
        } else
            FillBox(cr, d, c.color);
        return;
    }
    if (rop == BLACKNESS || rop == WHITENESS) {
        FillBox(cr, d, rop == BLACKNESS ? RGB(0, 0, 0) : RGB(255, 255, 255));
        return;
    }
    if (rop == DSTINVERT) {
        Invert(cr, d);
        return;
    }
    if (!c.picture && !c.source)
        return; // nothing known of the source: leave the destination alone
    if (c.args.size() < 6)
        return;
    double srcX = c.args[4], srcY = c.args[5];
    double sx = 1, sy = 1;
    if (c.args.size() >= 8 && c.op != "BitBlt") {
        double srcW = c.args[6], srcH = c.args[7];
        if (srcW && srcH) {
            sx = (d.right - d.left) / srcW;
            sy = (d.bottom - d.top) / srcH;
        }
    }
    cairo_save(cr);
    cairo_rectangle(cr, d.left, d.top, d.right - d.left, d.bottom - d.top);
    cairo_clip(cr);
    cairo_push_group(cr);
    cairo_translate(cr, d.left - srcX * sx, d.top - srcY * sy);
    cairo_scale(cr, sx, sy);
    if (c.picture)
        PaintPicture(cr, c.picture, RECT{0, 0, c.picture->width, c.picture->height});
    if (c.source)
        PlayDisplayList(cr, *c.source, PlayArea{});
    cairo_pop_group_to_source(cr);
    if (rop == SRCINVERT)
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    else if (rop == SRCAND)
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    else if (rop == SRCPAINT)
        cairo_set_operator(cr, CAIRO_OPERATOR_LIGHTEN);
    if (c.op == "AlphaBlend" && c.args.size() >= 9)
        cairo_paint_with_alpha(cr, c.args[8] / 255.0);
    else
        cairo_paint(cr);
    cairo_restore(cr);
}

void PlayGradient(cairo_t* cr, const DrawCall& c)
{
    auto col = [&](size_t i) { return static_cast<COLORREF>(c.args[1 + 3 * i + 2]); };
    auto stop = [](cairo_pattern_t* p, double at, COLORREF k) {
        cairo_pattern_add_color_stop_rgb(p, at, GetRValue(k) / 255.0, GetGValue(k) / 255.0, GetBValue(k) / 255.0);
    };
    if (c.points.size() == 2 && c.args.size() >= 7) {
        RECT r = c.rect;
        bool vertical = c.flags == GRADIENT_FILL_RECT_V;
        cairo_pattern_t* p = vertical ? cairo_pattern_create_linear(0, c.points[0].y, 0, c.points[1].y)
                                      : cairo_pattern_create_linear(c.points[0].x, 0, c.points[1].x, 0);
        stop(p, 0, col(0));
        stop(p, 1, col(1));
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else if (c.points.size() == 3 && c.args.size() >= 10) {
        cairo_pattern_t* p = cairo_pattern_create_mesh();
        cairo_mesh_pattern_begin_patch(p);
        cairo_mesh_pattern_move_to(p, c.points[0].x, c.points[0].y);
        cairo_mesh_pattern_line_to(p, c.points[1].x, c.points[1].y);
        cairo_mesh_pattern_line_to(p, c.points[2].x, c.points[2].y);
        for (unsigned i = 0; i < 3; ++i) {
            COLORREF k = col(i);
            cairo_mesh_pattern_set_corner_color_rgb(p, i, GetRValue(k) / 255.0, GetGValue(k) / 255.0, GetBValue(k) / 255.0);
        }
        cairo_mesh_pattern_end_patch(p);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
}

// ScrollWindow: what the area showed moves by (dx, dy).
void PlayScroll(cairo_t* cr, const DrawCall& c)
{
    if (c.args.size() < 6)
        return;
    int dx = c.args[0], dy = c.args[1];
    RECT a = c.rect;
    int w = a.right - a.left, h = a.bottom - a.top;
    if (w <= 0 || h <= 0)
        return;
    cairo_surface_t* snap = cairo_surface_create_similar(cairo_get_target(cr), CAIRO_CONTENT_COLOR_ALPHA, w, h);
    cairo_t* s = cairo_create(snap);
    double ox = a.left, oy = a.top;
    cairo_user_to_device(cr, &ox, &oy);
    cairo_set_source_surface(s, cairo_get_target(cr), -ox, -oy);
    cairo_paint(s);
    cairo_destroy(s);
    cairo_save(cr);
    cairo_rectangle(cr, a.left, a.top, w, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, snap, a.left + dx, a.top + dy);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(snap);
}

void PlayCall(cairo_t* cr, const DrawCall& c)
{
    const std::string& op = c.op;
    if (op == "FillRect" || op == "FillRgn")
        FillBox(cr, c.rect, c.color);
    else if (op == "FrameRect" || op == "FrameRgn") {
        int fw = op == "FrameRgn" && c.args.size() >= 2 ? std::max<LONG>(1, c.args[0]) : 1;
        int fh = op == "FrameRgn" && c.args.size() >= 2 ? std::max<LONG>(1, c.args[1]) : 1;
        RECT r = c.rect;
        FillBox(cr, RECT{r.left, r.top, r.right, r.top + fh}, c.color);
        FillBox(cr, RECT{r.left, r.bottom - fh, r.right, r.bottom}, c.color);
        FillBox(cr, RECT{r.left, r.top, r.left + fw, r.bottom}, c.color);
        FillBox(cr, RECT{r.right - fw, r.top, r.right, r.bottom}, c.color);
    } else if (op == "InvertRect" || op == "InvertRgn")
        Invert(cr, c.rect);
    else if (op == "DrawFocusRect")
        DrawClassicFocusRect(cr, c.rect);
    else if (op == "DrawEdge" && c.args.size() >= 5)
        DrawClassicEdge(cr, c.rect, static_cast<UINT>(c.args[4]), c.flags);
    else if (op == "DrawFrameControl" && c.args.size() >= 5)
        DrawClassicFrameControl(cr, c.rect, static_cast<UINT>(c.args[4]), c.flags);
    else if (op == "DrawIcon") {
        if (c.picture)
            PaintPicture(cr, c.picture, c.rect);
        else {
            win::IconPicture ip;
            if (win::GetIconPicture(static_cast<HICON>(c.object), &ip))
                DrawStockIcon(cr, c.rect, ip.standardId);
        }
    } else if (op == "Rectangle") {
        RECT r = c.rect;
        if (UseBrush(cr, c.state)) {
            cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        double w;
        if (UsePen(cr, c.state, &w)) {
            double h = w / 2;
            cairo_rectangle(cr, r.left + h, r.top + h, r.right - r.left - w, r.bottom - r.top - w);
            cairo_stroke(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
    } else if (op == "RoundRect" && c.args.size() >= 6) {
        RECT r = c.rect;
        POINT o = MapFromRect(c, 0, 0), e = MapFromRect(c, c.args[4], c.args[5]);
        double rx = std::abs(e.x - o.x) / 2.0, ry = std::abs(e.y - o.y) / 2.0;
        double x = r.left + 0.5, y = r.top + 0.5, w = r.right - r.left - 1, h = r.bottom - r.top - 1;
        rx = std::min(rx, w / 2);
        ry = std::min(ry, h / 2);
        cairo_new_path(cr);
        if (rx <= 0 || ry <= 0) {
            cairo_rectangle(cr, x, y, w, h);
        } else {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, rx, ry);
            double W = w / rx, H = h / ry;
            cairo_arc(cr, W - 1, 1, 1, -M_PI / 2, 0);
            cairo_arc(cr, W - 1, H - 1, 1, 0, M_PI / 2);
            cairo_arc(cr, 1, H - 1, 1, M_PI / 2, M_PI);
            cairo_arc(cr, 1, 1, 1, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
            cairo_restore(cr);
        }
        FillThenStroke(cr, c.state, true);
    } else if (op == "Ellipse") {
        EllipsePath(cr, c.rect);
        FillThenStroke(cr, c.state, true);
    } else if (op == "Arc" || op == "Pie" || op == "Chord")
        PlayArc(cr, c);
    else if (op == "LineTo" || op == "Polyline" || op == "PolylineTo")
        PlayLines(cr, c, false, false);
    else if (op == "Polygon")
        PlayLines(cr, c, true, false);
    else if (op == "PolyBezier")
        PlayLines(cr, c, false, true);
    else if (op == "SetPixel" && !c.points.empty())
        FillBox(cr, RECT{c.points[0].x, c.points[0].y, c.points[0].x + 1, c.points[0].y + 1}, c.color);
    else if (op == "TextOut" || op == "ExtTextOut")
        PlayTextOut(cr, c, 0);
    else if (op == "TabbedTextOut")
        PlayTextOut(cr, c, 8);
    else if (op == "DrawText")
        PlayDrawText(cr, c);
    else if (op == "DrawState")
        PlayDrawState(cr, c);
    else if (op == "GrayString" && c.args.size() >= 2) {
        TextFont f = FontOf(c.state);
        DrawTextRun(cr, f, c.text, c.args[0], c.args[1] + f.model.ascent, GetSysColor(COLOR_GRAYTEXT));
    } else if (op == "BitBlt" || op == "StretchBlt" || op == "PatBlt" || op == "TransparentBlt" || op == "AlphaBlend")
        PlayBlit(cr, c);
    else if (op == "GradientFill")
        PlayGradient(cr, c);
    else if (op == "ScrollWindow")
        PlayScroll(cr, c);
    // Paths, AngleArc and StretchDIBits carry no outline or pixels: nothing to draw.
}

bool Covers(const RECT& r, SIZE s) { return r.left <= 0 && r.top <= 0 && r.right >= s.cx && r.bottom >= s.cy; }

} // namespace

size_t FirstVisibleCall(const win::DisplayList& list, SIZE client)
{
    if (client.cx <= 0 || client.cy <= 0)
        return 0;
    for (size_t i = list.size(); i-- > 0;) {
        const DrawCall& c = list[i];
        if (c.windowArea || (c.state.hasClip && !Covers(c.state.clipBox, client)))
            continue;
        bool opaque = c.op == "FillRect" || (c.op == "PatBlt" && (c.flags == PATCOPY || c.flags == BLACKNESS || c.flags == WHITENESS)) ||
                      (c.op == "ExtTextOut" && (c.flags & ETO_OPAQUE) && c.args.size() >= 6);
        if (opaque && Covers(c.rect, client))
            return i;
    }
    return 0;
}

void PlayDisplayList(cairo_t* cr, const win::DisplayList& list, const PlayArea& area)
{
    SIZE client{area.client.right - area.client.left, area.client.bottom - area.client.top};
    size_t from = area.clipToClient ? FirstVisibleCall(list, client) : 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const DrawCall& c = list[i];
        if (i < from && !c.windowArea)
            continue;
        cairo_save(cr);
        if (!c.windowArea) {
            if (area.clipToClient) {
                cairo_rectangle(cr, area.client.left, area.client.top, client.cx, client.cy);
                cairo_clip(cr);
            }
            cairo_translate(cr, area.clientOffset.x, area.clientOffset.y);
        }
        if (c.state.hasClip) {
            const RECT& k = c.state.clipBox;
            cairo_rectangle(cr, k.left, k.top, k.right - k.left, k.bottom - k.top);
            cairo_clip(cr);
        }
        PlayCall(cr, c);
        cairo_restore(cr);
    }
}

} // namespace tqx::render
