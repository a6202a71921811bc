// The classic look (see Classic.h). Everything is drawn on whole pixels with
// the system colours, the way the window system's metrics lay it out:
// caption 23, dialog frame 3, sizing frame 4, client edge 2, scroll bars 17.
#include "platform/render/Classic.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/base/TChar.h"
#include "platform/render/Text.h"
#include "platform/win/FontModel.h"
#include "platform/win/WinControls.h"
#include "platform/win/WinMenu.h"

namespace tqx::render {

namespace {

COLORREF Sys(int index) { return GetSysColor(index); }

void HLine(cairo_t* cr, int x1, int x2, int y, COLORREF c)
{
    if (x2 > x1)
        FillBox(cr, RECT{x1, y, x2, y + 1}, c);
}

void VLine(cairo_t* cr, int x, int y1, int y2, COLORREF c)
{
    if (y2 > y1)
        FillBox(cr, RECT{x, y1, x + 1, y2}, c);
}

// One ring of an edge: top and left in LT, bottom and right in RB.
void Ring(cairo_t* cr, const RECT& r, UINT flags, COLORREF lt, COLORREF rb)
{
    if (flags & BF_TOP)
        HLine(cr, r.left, r.right, r.top, lt);
    if (flags & BF_LEFT)
        VLine(cr, r.left, r.top, r.bottom, lt);
    if (flags & BF_BOTTOM)
        HLine(cr, r.left, r.right, r.bottom - 1, rb);
    if (flags & BF_RIGHT)
        VLine(cr, r.right - 1, r.top, r.bottom, rb);
}

void Inset(RECT& r, UINT flags, int n)
{
    if (flags & BF_LEFT) r.left += n;
    if (flags & BF_TOP) r.top += n;
    if (flags & BF_RIGHT) r.right -= n;
    if (flags & BF_BOTTOM) r.bottom -= n;
}

// A filled triangle pointing DIR (0 up, 1 down, 2 left, 3 right) centred in R.
void Arrow(cairo_t* cr, const RECT& r, int dir, COLORREF c)
{
    int w = r.right - r.left, h = r.bottom - r.top;
    int size = std::max(2, std::min(w, h) / 4); // half the base
    double cx = r.left + w / 2, cy = r.top + h / 2;
    SetColor(cr, c);
    for (int i = 0; i < size; ++i) {
        // Row i of the triangle, from its tip: 2i+1 pixels.
        switch (dir) {
        case 0: cairo_rectangle(cr, cx - i, cy - size / 2 + i, 2 * i + 1, 1); break;
        case 1: cairo_rectangle(cr, cx - i, cy + size / 2 - i, 2 * i + 1, 1); break;
        case 2: cairo_rectangle(cr, cx - size / 2 + i, cy - i, 1, 2 * i + 1); break;
        default: cairo_rectangle(cr, cx + size / 2 - i, cy - i, 1, 2 * i + 1); break;
        }
    }
    cairo_fill(cr);
}

// A glyph in the inactive look: grey with a white shadow below and right.
template <class F>
void Glyph(cairo_t* cr, bool inactive, F draw)
{
    if (inactive) {
        cairo_save(cr);
        cairo_translate(cr, 1, 1);
        draw(Sys(COLOR_3DHIGHLIGHT));
        cairo_restore(cr);
        draw(Sys(COLOR_3DSHADOW));
    } else {
        draw(Sys(COLOR_BTNTEXT));
    }
}

// The classic check mark: a 7 x 7 tick whose strokes are 3 pixels high.
void CheckMark(cairo_t* cr, int x, int y, COLORREF c)
{
    static const int top[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i)
        FillBox(cr, RECT{x + i, y + top[i], x + i + 1, y + top[i] + 3}, c);
}

void ButtonFace(cairo_t* cr, RECT r, UINT state)
{
    if (state & (DFCS_FLAT | DFCS_MONO)) {
        FillBox(cr, r, Sys(COLOR_BTNFACE));
        DrawClassicEdge(cr, r, BDR_SUNKENOUTER, BF_RECT | BF_FLAT);
        return;
    }
    if (state & (DFCS_PUSHED | DFCS_CHECKED)) {
        // Pressed: a flat shadow frame, the face shifted by a pixel.
        FillBox(cr, r, Sys(COLOR_BTNFACE));
        Ring(cr, r, BF_RECT, Sys(COLOR_3DSHADOW), Sys(COLOR_3DSHADOW));
        return;
    }
    DrawClassicEdge(cr, r, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

void Circle(cairo_t* cr, double cx, double cy, double radius, COLORREF c)
{
    SetColor(cr, c);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
}

void HalfRing(cairo_t* cr, double cx, double cy, double radius, COLORREF upperLeft, COLORREF lowerRight)
{
    cairo_set_line_width(cr, 1);
    SetColor(cr, upperLeft);
    cairo_arc(cr, cx, cy, radius, 0.75 * M_PI, 1.75 * M_PI);
    cairo_stroke(cr);
    SetColor(cr, lowerRight);
    cairo_arc(cr, cx, cy, radius, 1.75 * M_PI, 2.75 * M_PI);
    cairo_stroke(cr);
}

void CaptionGlyph(cairo_t* cr, RECT r, UINT kind, COLORREF c)
{
    int w = r.right - r.left, h = r.bottom - r.top;
    int s = std::max(6, std::min(w, h) - 8);
    int x = r.left + (w - s) / 2, y = r.top + (h - s) / 2;
    SetColor(cr, c);
    switch (kind & 0xF) {
    case DFCS_CAPTIONCLOSE:
        cairo_set_line_width(cr, 1.6);
        cairo_move_to(cr, x + 0.5, y + 0.5);
        cairo_line_to(cr, x + s - 0.5, y + s - 0.5);
        cairo_move_to(cr, x + s - 0.5, y + 0.5);
        cairo_line_to(cr, x + 0.5, y + s - 0.5);
        cairo_stroke(cr);
        break;
    case DFCS_CAPTIONMIN: FillBox(cr, RECT{x + 1, y + s - 2, x + s - 2, y + s}, c); break;
    case DFCS_CAPTIONMAX:
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, x + 0.5, y + 0.5, s - 1, s - 1);
        cairo_stroke(cr);
        FillBox(cr, RECT{x, y, x + s, y + 2}, c);
        break;
    case DFCS_CAPTIONRESTORE: {
        int t = s * 2 / 3;
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, x + s - t + 0.5, y + 0.5, t - 1, t - 1);
        cairo_rectangle(cr, x + 0.5, y + s - t + 0.5, t - 1, t - 1);
        cairo_stroke(cr);
        break;
    }
    default: {
        TextFont f = MakeTextFont(win::DefaultDialogLogFont(), SIZE{1, 1}, SIZE{1, 1});
        f.lf.lfWeight = FW_BOLD;
        f.model = win::ModelFont(f.lf);
        DrawTextRun(cr, f, L"?", x + (s - win::CharWidth(f.model, L'?')) / 2.0, y + s, c);
        break;
    }
    }
}

} // namespace

void SetColor(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void FillBox(cairo_t* cr, const RECT& r, COLORREF color)
{
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    SetColor(cr, color);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
}

RECT DrawClassicEdge(cairo_t* cr, RECT r, UINT edge, UINT flags)
{
    COLORREF face = Sys(COLOR_BTNFACE);
    bool hasOuter = edge & BDR_OUTER, hasInner = edge & BDR_INNER;
    if (flags & (BF_FLAT | BF_MONO)) {
        COLORREF outer = (flags & BF_MONO) ? Sys(COLOR_WINDOWFRAME) : Sys(COLOR_3DSHADOW);
        if (hasOuter || hasInner) {
            Ring(cr, r, flags, outer, outer);
            Inset(r, flags, 1);
        }
    } else {
        if (hasOuter) {
            if (edge & BDR_RAISEDOUTER)
                Ring(cr, r, flags, (flags & BF_SOFT) ? Sys(COLOR_3DHIGHLIGHT) : Sys(COLOR_3DLIGHT), Sys(COLOR_3DDKSHADOW));
            else
                Ring(cr, r, flags, Sys(COLOR_3DSHADOW), Sys(COLOR_3DHIGHLIGHT));
            Inset(r, flags, 1);
        }
        if (hasInner) {
            if (edge & BDR_RAISEDINNER)
                Ring(cr, r, flags, (flags & BF_SOFT) ? Sys(COLOR_3DLIGHT) : Sys(COLOR_3DHIGHLIGHT), Sys(COLOR_3DSHADOW));
            else
                Ring(cr, r, flags, Sys(COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT));
            Inset(r, flags, 1);
        }
    }
    if (flags & BF_MIDDLE)
        FillBox(cr, r, (flags & BF_MONO) ? Sys(COLOR_WINDOW) : face);
    return r;
}

void DrawClassicFrameControl(cairo_t* cr, RECT r, UINT type, UINT state)
{
    bool inactive = state & DFCS_INACTIVE;
    int w = r.right - r.left, h = r.bottom - r.top;
    switch (type) {
    case DFC_BUTTON: {
        if (state & DFCS_BUTTONPUSH) {
            ButtonFace(cr, r, state);
            return;
        }
        if (state & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE)) {
            int s = std::min(w, h);
            double cx = r.left + w / 2.0, cy = r.top + h / 2.0;
            (void)s;
            Circle(cr, cx, cy, 6, (state & (DFCS_PUSHED)) || inactive ? Sys(COLOR_BTNFACE) : Sys(COLOR_WINDOW));
            HalfRing(cr, cx, cy, 5.5, Sys(COLOR_3DSHADOW), Sys(COLOR_3DHIGHLIGHT));
            HalfRing(cr, cx, cy, 4.5, Sys(COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT));
            if (state & DFCS_CHECKED)
                Circle(cr, cx, cy, 2, inactive ? Sys(COLOR_GRAYTEXT) : Sys(COLOR_WINDOWTEXT));
            return;
        }
        // Check boxes (two-state and three-state): 13 x 13 centred.
        RECT box{r.left + (w - 13) / 2, r.top + (h - 13) / 2, 0, 0};
        box.right = box.left + 13;
        box.bottom = box.top + 13;
        bool indeterminate = (state & DFCS_BUTTON3STATE) && (state & DFCS_CHECKED);
        RECT in = DrawClassicEdge(cr, box, EDGE_SUNKEN, BF_RECT);
        FillBox(cr, in, (state & DFCS_PUSHED) || inactive || indeterminate ? Sys(COLOR_BTNFACE) : Sys(COLOR_WINDOW));
        if (state & DFCS_CHECKED)
            CheckMark(cr, in.left + 1, in.top + 1,
                      inactive || indeterminate ? Sys(COLOR_GRAYTEXT) : Sys(COLOR_WINDOWTEXT));
        return;
    }
    case DFC_SCROLL: {
        UINT kind = state & 0xFF;
        if (kind == DFCS_SCROLLSIZEGRIP || kind == DFCS_SCROLLSIZEGRIPRIGHT) {
            FillBox(cr, r, Sys(COLOR_BTNFACE));
            for (int i = 0; i < 3; ++i) {
                int o = 4 * i + 2;
                cairo_set_line_width(cr, 1);
                SetColor(cr, Sys(COLOR_3DSHADOW));
                cairo_move_to(cr, r.right - o - 0.5, r.bottom);
                cairo_line_to(cr, r.right, r.bottom - o - 0.5);
                cairo_stroke(cr);
            }
            return;
        }
        ButtonFace(cr, r, state);
        int dir = kind == DFCS_SCROLLDOWN || kind == DFCS_SCROLLCOMBOBOX ? 1
                  : kind == DFCS_SCROLLLEFT                             ? 2
                  : kind == DFCS_SCROLLRIGHT                            ? 3
                                                                         : 0;
        RECT g = r;
        if (state & DFCS_PUSHED)
            OffsetRect(&g, 1, 1);
        Glyph(cr, inactive, [&](COLORREF c) { Arrow(cr, g, dir, c); });
        return;
    }
    case DFC_CAPTION: {
        ButtonFace(cr, r, state);
        RECT g = r;
        if (state & DFCS_PUSHED)
            OffsetRect(&g, 1, 1);
        Glyph(cr, inactive, [&](COLORREF c) { CaptionGlyph(cr, g, state, c); });
        return;
    }
    case DFC_MENU:
    case DFC_POPUPMENU: {
        UINT kind = state & 0xFF;
        COLORREF c = inactive ? Sys(COLOR_GRAYTEXT) : Sys(COLOR_MENUTEXT);
        if (kind == DFCS_MENUCHECK)
            CheckMark(cr, r.left + (w - 7) / 2, r.top + (h - 7) / 2, c);
        else if (kind == DFCS_MENUBULLET)
            Circle(cr, r.left + w / 2.0, r.top + h / 2.0, 2.5, c);
        else
            Arrow(cr, r, 3, c);
        return;
    }
    default: return;
    }
}

void DrawClassicFocusRect(cairo_t* cr, const RECT& r)
{
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    auto dot = [&](int x, int y) { cairo_rectangle(cr, x, y, 1, 1); };
    for (int x = r.left; x < r.right; x += 2) {
        dot(x, r.top);
        if ((x - r.left + r.bottom - 1 - r.top) % 2 == 0)
            dot(x, r.bottom - 1);
    }
    for (int x = r.left + 1; x < r.right; x += 2)
        if ((x - r.left + r.bottom - 1 - r.top) % 2 == 0 && r.bottom - 1 > r.top)
            dot(x, r.bottom - 1);
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        dot(r.left, y);
        if ((r.right - 1 - r.left + y - r.top) % 2 == 0 && r.right - 1 > r.left)
            dot(r.right - 1, y);
    }
    for (int y = r.top + 1; y < r.bottom - 1; y += 2)
        if ((r.right - 1 - r.left + y - r.top) % 2 == 0 && r.right - 1 > r.left)
            dot(r.right - 1, y);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawStockIcon(cairo_t* cr, const RECT& r, ULONG_PTR id)
{
    double w = r.right - r.left, h = r.bottom - r.top;
    double s = std::min(w, h);
    double cx = r.left + w / 2, cy = r.top + h / 2;
    cairo_save(cr);
    TextFont f = MakeTextFont(win::DefaultDialogLogFont(), SIZE{1, 1}, SIZE{1, 1});
    f.lf.lfHeight = -static_cast<LONG>(std::lround(s * 0.6));
    f.lf.lfWeight = FW_BOLD;
    f.model = win::ModelFont(f.lf);
    auto sign = [&](const wchar_t* t, COLORREF c) {
        std::wstring text(t);
        double tw = win::TextWidth(f.model, text.c_str(), static_cast<int>(text.size()));
        DrawTextRun(cr, f, text, cx - tw / 2, cy + f.model.em * 0.36, c);
    };
    switch (id) {
    case 32513: // IDI_HAND / IDI_ERROR
        Circle(cr, cx, cy, s / 2 - 1, RGB(200, 30, 30));
        SetColor(cr, RGB(255, 255, 255));
        cairo_set_line_width(cr, s / 10);
        cairo_move_to(cr, cx - s / 6, cy - s / 6);
        cairo_line_to(cr, cx + s / 6, cy + s / 6);
        cairo_move_to(cr, cx + s / 6, cy - s / 6);
        cairo_line_to(cr, cx - s / 6, cy + s / 6);
        cairo_stroke(cr);
        break;
    case 32514: // IDI_QUESTION
        Circle(cr, cx, cy, s / 2 - 1, RGB(30, 90, 190));
        sign(L"?", RGB(255, 255, 255));
        break;
    case 32515: // IDI_EXCLAMATION / IDI_WARNING
        SetColor(cr, RGB(240, 190, 20));
        cairo_move_to(cr, cx, r.top + 1);
        cairo_line_to(cr, r.right - 1, r.bottom - 2);
        cairo_line_to(cr, r.left + 1, r.bottom - 2);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        SetColor(cr, RGB(120, 90, 0));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cy += s / 10;
        sign(L"!", RGB(0, 0, 0));
        break;
    case 32516: // IDI_ASTERISK / IDI_INFORMATION
        Circle(cr, cx, cy, s / 2 - 1, RGB(30, 90, 190));
        sign(L"i", RGB(255, 255, 255));
        break;
    default: { // IDI_APPLICATION and the rest: a small window
        RECT frame{static_cast<LONG>(r.left + s / 8), static_cast<LONG>(r.top + s / 6),
                   static_cast<LONG>(r.right - s / 8), static_cast<LONG>(r.bottom - s / 6)};
        FillBox(cr, frame, Sys(COLOR_WINDOW));
        FillBox(cr, RECT{frame.left, frame.top, frame.right, frame.top + static_cast<LONG>(s / 6)}, Sys(COLOR_ACTIVECAPTION));
        SetColor(cr, Sys(COLOR_WINDOWFRAME));
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, frame.left + 0.5, frame.top + 0.5, frame.right - frame.left - 1, frame.bottom - frame.top - 1);
        cairo_stroke(cr);
        break;
    }
    }
    cairo_restore(cr);
}

namespace {

void DrawScrollBar(cairo_t* cr, HWND hwnd, int bar, RECT r)
{
    bool vert = bar == SB_VERT;
    int arrow = vert ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    bool have = GetScrollInfo(hwnd, bar, &si);
    bool enabled = IsWindowEnabled(hwnd) && have && si.nMax > si.nMin && (si.nPage == 0 || static_cast<int>(si.nPage) <= si.nMax - si.nMin);
    RECT a = r, b = r;
    if (vert) {
        a.bottom = a.top + arrow;
        b.top = b.bottom - arrow;
    } else {
        a.right = a.left + arrow;
        b.left = b.right - arrow;
    }
    UINT dis = enabled ? 0 : DFCS_INACTIVE;
    DrawClassicFrameControl(cr, a, DFC_SCROLL, (vert ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | dis);
    DrawClassicFrameControl(cr, b, DFC_SCROLL, (vert ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | dis);
    RECT track = r;
    if (vert) {
        track.top = a.bottom;
        track.bottom = b.top;
    } else {
        track.left = a.right;
        track.right = b.left;
    }
    FillBox(cr, track, Sys(COLOR_SCROLLBAR));
    if (!enabled)
        return;
    int len = vert ? track.bottom - track.top : track.right - track.left;
    int range = si.nMax - si.nMin + 1;
    int thumb = si.nPage ? std::max(8, static_cast<int>(static_cast<long long>(len) * si.nPage / range)) : arrow;
    if (thumb >= len)
        return;
    int span = range - static_cast<int>(std::max<UINT>(si.nPage, 1));
    int pos = span > 0 ? static_cast<int>(static_cast<long long>(len - thumb) * (si.nPos - si.nMin) / span) : 0;
    pos = std::clamp(pos, 0, len - thumb);
    RECT t = track;
    if (vert) {
        t.top += pos;
        t.bottom = t.top + thumb;
    } else {
        t.left += pos;
        t.right = t.left + thumb;
    }
    DrawClassicEdge(cr, t, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

} // namespace

void DrawNonClient(cairo_t* cr, HWND hwnd)
{
    RECT wr, cr0;
    if (!GetWindowRect(hwnd, &wr) || !GetClientRect(hwnd, &cr0))
        return;
    POINT corner{0, 0};
    ClientToScreen(hwnd, &corner);
    RECT client{corner.x - wr.left, corner.y - wr.top, corner.x - wr.left + cr0.right, corner.y - wr.top + cr0.bottom};
    RECT r{0, 0, wr.right - wr.left, wr.bottom - wr.top};
    DWORD style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    DWORD ex = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    bool child = style & WS_CHILD;

    // The frame.
    if (style & WS_THICKFRAME) {
        r = DrawClassicEdge(cr, r, EDGE_RAISED, BF_RECT);
        for (int i = 0; i < GetSystemMetrics(SM_CXFRAME) - 2; ++i) {
            Ring(cr, r, BF_RECT, Sys(COLOR_BTNFACE), Sys(COLOR_BTNFACE));
            InflateRect(&r, -1, -1);
        }
    } else if ((style & WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME)) {
        r = DrawClassicEdge(cr, r, EDGE_RAISED, BF_RECT);
        for (int i = 0; i < GetSystemMetrics(SM_CXDLGFRAME) - 2; ++i) {
            Ring(cr, r, BF_RECT, Sys(COLOR_BTNFACE), Sys(COLOR_BTNFACE));
            InflateRect(&r, -1, -1);
        }
    } else if (style & WS_BORDER) {
        Ring(cr, r, BF_RECT, Sys(COLOR_WINDOWFRAME), Sys(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    }

    // The caption: gradient, icon, bold title, buttons.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        int ch = (ex & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
        RECT cap{r.left, r.top, r.right, r.top + ch - 1};
        HWND active = GetActiveWindow();
        bool isActive = active == hwnd || (active && GetAncestor(active, GA_ROOT) == hwnd);
        COLORREF c1 = Sys(isActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
        COLORREF c2 = Sys(isActive ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
        cairo_pattern_t* g = cairo_pattern_create_linear(cap.left, 0, cap.right, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, GetRValue(c1) / 255.0, GetGValue(c1) / 255.0, GetBValue(c1) / 255.0);
        cairo_pattern_add_color_stop_rgb(g, 1, GetRValue(c2) / 255.0, GetGValue(c2) / 255.0, GetBValue(c2) / 255.0);
        cairo_rectangle(cr, cap.left, cap.top, cap.right - cap.left, cap.bottom - cap.top);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        HLine(cr, cap.left, cap.right, cap.bottom, Sys(COLOR_BTNFACE));
        int bh = cap.bottom - cap.top - 4, bw = bh + 2;
        int x = cap.right - 2;
        if (style & WS_SYSMENU) {
            RECT close{x - bw, cap.top + 2, x, cap.top + 2 + bh};
            DrawClassicFrameControl(cr, close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
            x = close.left - 2;
            if (style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) {
                RECT max{x - bw, close.top, x, close.bottom};
                DrawClassicFrameControl(cr, max, DFC_CAPTION,
                                        ((style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX) |
                                            ((style & WS_MAXIMIZEBOX) ? 0 : DFCS_INACTIVE));
                RECT min{max.left - bw, close.top, max.left, close.bottom};
                DrawClassicFrameControl(cr, min, DFC_CAPTION, DFCS_CAPTIONMIN | ((style & WS_MINIMIZEBOX) ? 0 : DFCS_INACTIVE));
                x = min.left - 2;
            } else if (ex & WS_EX_CONTEXTHELP) {
                RECT help{x - bw, close.top, x, close.bottom};
                DrawClassicFrameControl(cr, help, DFC_CAPTION, DFCS_CAPTIONHELP);
                x = help.left - 2;
            }
        }
        int textLeft = cap.left + 4;
        if ((style & WS_SYSMENU) && !(ex & (WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW)) && !(style & DS_MODALFRAME)) {
            RECT icon{cap.left + 3, cap.top + (cap.bottom - cap.top - 16) / 2, cap.left + 19, 0};
            icon.bottom = icon.top + 16;
            DrawStockIcon(cr, icon, 32512);
            textLeft = icon.right + 4;
        }
        wchar_t title[512];
        int n = GetWindowTextW(hwnd, title, 512);
        if (n > 0) {
            TextFont f = MakeTextFont(win::DefaultDialogLogFont(), SIZE{1, 1}, SIZE{1, 1});
            f.lf.lfWeight = FW_BOLD;
            f.model = win::ModelFont(f.lf);
            cairo_save(cr);
            cairo_rectangle(cr, textLeft, cap.top, std::max(0, x - textLeft), cap.bottom - cap.top);
            cairo_clip(cr);
            double base = cap.top + (cap.bottom - cap.top - f.model.height) / 2.0 + f.model.ascent;
            DrawTextRun(cr, f, std::wstring(title, n), textLeft, std::round(base),
                        Sys(isActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
            cairo_restore(cr);
        }
        r.top = cap.bottom + 1;
    }

    // The menu bar.
    if (!child) {
        if (HMENU menu = GetMenu(hwnd)) {
            int mh = GetSystemMetrics(SM_CYMENU);
            RECT bar{r.left, r.top, r.right, r.top + mh};
            FillBox(cr, bar, Sys(COLOR_MENUBAR));
            TextFont f = MakeTextFont(win::DefaultDialogLogFont(), SIZE{1, 1}, SIZE{1, 1});
            int x = bar.left + 1;
            for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
                wchar_t text[256];
                int len = GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
                std::wstring shown;
                for (int k = 0; k < len; ++k)
                    if (text[k] != L'&' || (k + 1 < len && text[k + 1] == L'&' && ++k))
                        shown += text[k];
                UINT st = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
                int tw = win::TextWidth(f.model, shown.c_str(), static_cast<int>(shown.size()));
                double base = bar.top + (mh - f.model.height) / 2.0 + f.model.ascent;
                DrawTextRun(cr, f, shown, x + 6, std::round(base),
                            (st & (MF_GRAYED | MF_DISABLED)) ? Sys(COLOR_GRAYTEXT) : Sys(COLOR_MENUTEXT));
                x += tw + 12;
            }
            r.top = bar.bottom;
        }
    }

    // Edges around the client area, then the scroll bars (a combo box's
    // WS_VSCROLL is its list's).
    wchar_t cls[32] = {};
    GetClassNameW(hwnd, cls, 32);
    if (_wcsicmp(cls, L"ComboBox") == 0)
        style &= ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL);
    RECT edge = client;
    if (style & WS_VSCROLL)
        edge.right += GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL)
        edge.bottom += GetSystemMetrics(SM_CYHSCROLL);
    if (ex & WS_EX_STATICEDGE) {
        InflateRect(&edge, 1, 1);
        DrawClassicEdge(cr, edge, BDR_SUNKENOUTER, BF_RECT);
        InflateRect(&edge, -1, -1);
    }
    if (ex & WS_EX_CLIENTEDGE) {
        InflateRect(&edge, 2, 2);
        DrawClassicEdge(cr, edge, EDGE_SUNKEN, BF_RECT);
    }
    if (style & WS_VSCROLL)
        DrawScrollBar(cr, hwnd, SB_VERT, RECT{client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom});
    if (style & WS_HSCROLL)
        DrawScrollBar(cr, hwnd, SB_HORZ, RECT{client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)});
    if ((style & WS_VSCROLL) && (style & WS_HSCROLL))
        FillBox(cr, RECT{client.right, client.bottom, client.right + GetSystemMetrics(SM_CXVSCROLL),
                         client.bottom + GetSystemMetrics(SM_CYHSCROLL)},
                Sys(COLOR_BTNFACE));
}

bool DroppedList(HWND combo, RECT* list, int* itemHeight)
{
    wchar_t cls[16] = {};
    GetClassNameW(combo, cls, 16);
    if (_wcsicmp(cls, L"ComboBox") != 0 || !SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0))
        return false;
    RECT whole, field;
    if (!SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&whole)))
        return false;
    int h = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    int fieldH = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) + 6;
    field = whole;
    field.bottom = field.top + fieldH;
    *list = RECT{whole.left, field.bottom, whole.right, whole.bottom + 2};
    *itemHeight = std::max(1, h);
    return true;
}

void DrawDroppedLists(cairo_t* cr, HWND top, POINT origin)
{
    std::function<void(HWND)> walk = [&](HWND w) {
        for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            if (!IsWindowVisible(c))
                continue;
            RECT list;
            int h;
            if (DroppedList(c, &list, &h)) {
                OffsetRect(&list, -origin.x, -origin.y);
                FillBox(cr, list, Sys(COLOR_WINDOW));
                Ring(cr, list, BF_RECT, Sys(COLOR_WINDOWFRAME), Sys(COLOR_WINDOWFRAME));
                HFONT font = reinterpret_cast<HFONT>(SendMessageW(c, WM_GETFONT, 0, 0));
                LOGFONTW lf = win::DefaultDialogLogFont();
                if (font)
                    GetObjectW(font, sizeof lf, &lf);
                TextFont f = MakeTextFont(lf, SIZE{1, 1}, SIZE{1, 1});
                int n = static_cast<int>(SendMessageW(c, CB_GETCOUNT, 0, 0));
                int sel = static_cast<int>(SendMessageW(c, CB_GETCURSEL, 0, 0));
                int first = std::max(0, static_cast<int>(SendMessageW(c, CB_GETTOPINDEX, 0, 0)));
                cairo_save(cr);
                cairo_rectangle(cr, list.left + 1, list.top + 1, list.right - list.left - 2, list.bottom - list.top - 2);
                cairo_clip(cr);
                for (int i = first, y = list.top + 1; i < n && y < list.bottom - 1; ++i, y += h) {
                    int len = static_cast<int>(SendMessageW(c, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0));
                    std::wstring text(static_cast<size_t>(std::max(0, len)) + 1, L'\0');
                    SendMessageW(c, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
                    text.resize(static_cast<size_t>(std::max(0, len)));
                    RECT item{list.left + 1, y, list.right - 1, y + h};
                    bool selected = i == sel;
                    if (selected)
                        FillBox(cr, item, Sys(COLOR_HIGHLIGHT));
                    double base = y + (h - f.model.height) / 2.0 + f.model.ascent;
                    DrawTextRun(cr, f, text, item.left + 2, std::round(base), Sys(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
                }
                cairo_restore(cr);
            }
            walk(c);
        }
    };
    walk(top);
}

} // namespace tqx::render
