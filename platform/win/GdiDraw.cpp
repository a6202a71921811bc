// The drawing calls. Each one checks its DC, moves what it must (the current
// position, a text cursor) and records itself in the display list with its
// arguments; text layout (DrawText's lines, word breaks, prefixes, ellipses
// and alignment) is computed with the font model so that DT_CALCRECT and the
// recorded positions agree.
#include <algorithm>
#include <cstring>

#include "platform/win/GdiInternal.h"

using namespace tqx::win::detail;

namespace {

std::shared_ptr<DeviceContext> Dc(HDC hdc) { return DcFindOrFail(hdc); }

DrawCall Call(const char* op, std::vector<LONG> args)
{
    DrawCall c;
    c.op = op;
    c.args = std::move(args);
    return c;
}

RECT Rect(LONG l, LONG t, LONG r, LONG b) { return RECT{l, t, r, b}; }

// A call over the rectangle R: its edges (then MORE) as the arguments, R in
// device units as the call's rectangle.
DrawCall RectCall(const DeviceContext& dc, const char* op, const RECT& r, std::vector<LONG> more = {})
{
    std::vector<LONG> args{r.left, r.top, r.right, r.bottom};
    args.insert(args.end(), more.begin(), more.end());
    DrawCall c = Call(op, std::move(args));
    c.rect = ToDevice(dc, r);
    return c;
}

BOOL Shape(HDC hdc, const char* op, int l, int t, int r, int b, std::vector<LONG> more = {})
{
    auto dc = Dc(hdc);
    if (!dc)
        return FALSE;
    Record(*dc, RectCall(*dc, op, Rect(l, t, r, b), std::move(more)));
    return TRUE;
}

// FillRect and FrameRect: RECT painted with BRUSH.
int BrushRect(HDC hdc, const char* op, const RECT* rect, HBRUSH brush)
{
    auto dc = Dc(hdc);
    if (!dc || !rect)
        return 0;
    DrawCall c = RectCall(*dc, op, *rect);
    c.object = brush;
    c.color = BrushColor(brush);
    Record(*dc, c);
    return 1;
}

BOOL Points(HDC hdc, const char* op, const POINT* pts, int count, bool moveTo = false)
{
    auto dc = Dc(hdc);
    if (!dc || !pts || count <= 0) {
        if (dc)
            SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DrawCall c = Call(op, {count});
    for (int i = 0; i < count; ++i) {
        c.args.push_back(pts[i].x);
        c.args.push_back(pts[i].y);
        c.points.push_back(ToDevice(*dc, pts[i]));
    }
    if (moveTo) {
        c.points.insert(c.points.begin(), ToDevice(*dc, dc->a.pos));
        dc->a.pos = pts[count - 1];
    }
    Record(*dc, c);
    return TRUE;
}

// A blit keeps what it copies: the picture of the source DC's bitmap and what
// had been drawn into the source DC, so that the call can be played later,
// when the source DC is long gone.
void CaptureSource(DrawCall& c, HDC hdcSrc)
{
    auto src = DcFind(hdcSrc);
    if (!src)
        return;
    Lock lock(UserLock());
    if (!src->list.empty())
        c.source = std::make_shared<const DisplayList>(src->list);
    if (auto bm = GdiFind(src->a.bitmap))
        c.picture = bm->picture;
}

} // namespace

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old)
{
    auto dc = Dc(hdc);
    if (!dc)
        return FALSE;
    if (old)
        *old = dc->a.pos;
    dc->a.pos = POINT{x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, LPPOINT point)
{
    auto dc = Dc(hdc);
    if (!dc || !point)
        return FALSE;
    *point = dc->a.pos;
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    auto dc = Dc(hdc);
    if (!dc)
        return FALSE;
    DrawCall c = Call("LineTo", {dc->a.pos.x, dc->a.pos.y, x, y});
    c.points = {ToDevice(*dc, dc->a.pos), ToDevice(*dc, POINT{x, y})};
    dc->a.pos = POINT{x, y};
    Record(*dc, c);
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) { return Points(hdc, "Polyline", points, count); }
BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count) { return Points(hdc, "PolylineTo", points, static_cast<int>(count), true); }
BOOL Polygon(HDC hdc, const POINT* points, int count) { return Points(hdc, "Polygon", points, count); }
BOOL PolyBezier(HDC hdc, const POINT* points, DWORD count) { return Points(hdc, "PolyBezier", points, static_cast<int>(count)); }

BOOL PolyPolyline(HDC hdc, const POINT* points, const DWORD* counts, DWORD polylines)
{
    if (!points || !counts)
        return FALSE;
    for (DWORD i = 0; i < polylines; ++i) {
        if (!Points(hdc, "Polyline", points, static_cast<int>(counts[i])))
            return FALSE;
        points += counts[i];
    }
    return TRUE;
}

BOOL PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons)
{
    if (!points || !counts)
        return FALSE;
    for (int i = 0; i < polygons; ++i) {
        if (!Points(hdc, "Polygon", points, counts[i]))
            return FALSE;
        points += counts[i];
    }
    return TRUE;
}

BOOL Rectangle(HDC hdc, int l, int t, int r, int b) { return Shape(hdc, "Rectangle", l, t, r, b); }
BOOL RoundRect(HDC hdc, int l, int t, int r, int b, int w, int h) { return Shape(hdc, "RoundRect", l, t, r, b, {w, h}); }
BOOL Ellipse(HDC hdc, int l, int t, int r, int b) { return Shape(hdc, "Ellipse", l, t, r, b); }
BOOL Arc(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) { return Shape(hdc, "Arc", l, t, r, b, {x1, y1, x2, y2}); }
BOOL Pie(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) { return Shape(hdc, "Pie", l, t, r, b, {x1, y1, x2, y2}); }
BOOL Chord(HDC hdc, int l, int t, int r, int b, int x1, int y1, int x2, int y2) { return Shape(hdc, "Chord", l, t, r, b, {x1, y1, x2, y2}); }

BOOL AngleArc(HDC hdc, int x, int y, DWORD r, FLOAT start, FLOAT sweep)
{
    auto dc = Dc(hdc);
    if (!dc)
        return FALSE;
    DrawCall c = Call("AngleArc", {x, y, static_cast<LONG>(r), static_cast<LONG>(start), static_cast<LONG>(sweep)});
    Record(*dc, c);
    return TRUE;
}

// Paths are recorded as their outline calls between BeginPath and EndPath.
BOOL BeginPath(HDC hdc) { return Shape(hdc, "BeginPath", 0, 0, 0, 0); }
BOOL EndPath(HDC hdc) { return Shape(hdc, "EndPath", 0, 0, 0, 0); }
BOOL AbortPath(HDC hdc) { return Shape(hdc, "AbortPath", 0, 0, 0, 0); }
BOOL StrokePath(HDC hdc) { return Shape(hdc, "StrokePath", 0, 0, 0, 0); }
BOOL FillPath(HDC hdc) { return Shape(hdc, "FillPath", 0, 0, 0, 0); }
BOOL StrokeAndFillPath(HDC hdc) { return Shape(hdc, "StrokeAndFillPath", 0, 0, 0, 0); }
BOOL SelectClipPath(HDC hdc, int mode) { return Shape(hdc, "SelectClipPath", 0, 0, 0, 0, {mode}); }
HRGN PathToRegion(HDC hdc) { return DcFindOrFail(hdc) ? CreateRectRgn(0, 0, 0, 0) : nullptr; }

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    auto dc = Dc(hdc);
    if (!dc)
        return CLR_INVALID;
    DrawCall c = Call("SetPixel", {x, y});
    c.color = color;
    c.points = {ToDevice(*dc, POINT{x, y})};
    Record(*dc, c);
    return color;
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    auto dc = Dc(hdc);
    if (!dc)
        return CLR_INVALID;
    // The last SetPixel at the point, else the last fill covering it.
    POINT d = ToDevice(*dc, POINT{x, y});
    for (auto it = dc->list.rbegin(); it != dc->list.rend(); ++it) {
        if (it->op == "SetPixel" && it->points.size() == 1 && it->points[0].x == d.x && it->points[0].y == d.y)
            return it->color;
        if ((it->op == "FillRect" || it->op == "PatBlt") && PtInRect(&it->rect, d))
            return it->color;
    }
    return CLR_INVALID;
}

// ---- Fills and frames (user32 and gdi32) ---------------------------------------------------------

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) { return BrushRect(hdc, "FillRect", rect, brush); }

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) { return BrushRect(hdc, "FrameRect", rect, brush); }

BOOL InvertRect(HDC hdc, const RECT* rect)
{
    if (!rect)
        return FALSE;
    return Shape(hdc, "InvertRect", rect->left, rect->top, rect->right, rect->bottom);
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect)
{
    if (!rect)
        return FALSE;
    return Shape(hdc, "DrawFocusRect", rect->left, rect->top, rect->right, rect->bottom);
}

BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush)
{
    auto dc = Dc(hdc);
    auto o = GdiFind(rgn);
    if (!dc || !o || o->type != OBJ_REGION)
        return FALSE;
    DrawCall c = Call("FillRgn", {});
    c.rect = RegionBox(o->region);
    c.object = brush;
    c.color = BrushColor(brush);
    Record(*dc, c);
    return TRUE;
}

BOOL FrameRgn(HDC hdc, HRGN rgn, HBRUSH brush, int w, int h)
{
    auto dc = Dc(hdc);
    auto o = GdiFind(rgn);
    if (!dc || !o || o->type != OBJ_REGION)
        return FALSE;
    DrawCall c = Call("FrameRgn", {w, h});
    c.rect = RegionBox(o->region);
    c.object = brush;
    c.color = BrushColor(brush);
    Record(*dc, c);
    return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN rgn)
{
    auto dc = Dc(hdc);
    return dc && FillRgn(hdc, rgn, dc->a.brush);
}

BOOL InvertRgn(HDC hdc, HRGN rgn)
{
    auto dc = Dc(hdc);
    auto o = GdiFind(rgn);
    if (!dc || !o || o->type != OBJ_REGION)
        return FALSE;
    DrawCall c = Call("InvertRgn", {});
    c.rect = RegionBox(o->region);
    Record(*dc, c);
    return TRUE;
}

BOOL DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags)
{
    auto dc = Dc(hdc);
    if (!dc || !rect)
        return FALSE;
    DrawCall c = RectCall(*dc, "DrawEdge", *rect, {static_cast<LONG>(edge)});
    c.flags = flags;
    Record(*dc, c);
    if (flags & BF_ADJUST) {
        int outer = (edge & BDR_OUTER) ? 1 : 0, inner = (edge & BDR_INNER) ? 1 : 0;
        int n = (flags & (BF_FLAT | BF_MONO)) ? 1 : outer + inner;
        if (flags & BF_LEFT) rect->left += n;
        if (flags & BF_TOP) rect->top += n;
        if (flags & BF_RIGHT) rect->right -= n;
        if (flags & BF_BOTTOM) rect->bottom -= n;
    }
    return TRUE;
}

BOOL DrawFrameControl(HDC hdc, LPRECT rect, UINT type, UINT state)
{
    auto dc = Dc(hdc);
    if (!dc || !rect)
        return FALSE;
    DrawCall c = RectCall(*dc, "DrawFrameControl", *rect, {static_cast<LONG>(type)});
    c.flags = state;
    Record(*dc, c);
    if (state & DFCS_ADJUSTRECT)
        InflateRect(rect, -2, -2);
    return TRUE;
}

BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH, UINT flags)
{
    auto dc = Dc(hdc);
    if (!dc || !icon) {
        if (dc)
            SetLastError(ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    if (!cx)
        cx = GetSystemMetrics(SM_CXICON);
    if (!cy)
        cy = GetSystemMetrics(SM_CYICON);
    DrawCall c = Call("DrawIcon", {x, y, cx, cy});
    c.rect = ToDevice(*dc, Rect(x, y, x + cx, y + cy));
    c.object = icon;
    c.picture = IconPictureOf(icon);
    c.flags = flags;
    Record(*dc, c);
    return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) { return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL); }

BOOL GradientFill(HDC hdc, PTRIVERTEX vertices, ULONG nVertex, PVOID mesh, ULONG nMesh, ULONG mode)
{
    auto dc = Dc(hdc);
    if (!dc || !vertices || !mesh)
        return FALSE;
    for (ULONG i = 0; i < nMesh; ++i) {
        DrawCall c = Call("GradientFill", {static_cast<LONG>(mode)});
        std::vector<ULONG> idx;
        if (mode == GRADIENT_FILL_TRIANGLE) {
            auto& t = static_cast<GRADIENT_TRIANGLE*>(mesh)[i];
            idx = {t.Vertex1, t.Vertex2, t.Vertex3};
        } else {
            auto& r = static_cast<GRADIENT_RECT*>(mesh)[i];
            idx = {r.UpperLeft, r.LowerRight};
        }
        for (ULONG v : idx) {
            if (v >= nVertex)
                return FALSE;
            const TRIVERTEX& tv = vertices[v];
            c.points.push_back(ToDevice(*dc, POINT{tv.x, tv.y}));
            c.args.push_back(tv.x);
            c.args.push_back(tv.y);
            c.args.push_back(static_cast<LONG>(RGB(tv.Red >> 8, tv.Green >> 8, tv.Blue >> 8)));
        }
        if (idx.size() == 2)
            c.rect = RECT{std::min(c.points[0].x, c.points[1].x), std::min(c.points[0].y, c.points[1].y),
                          std::max(c.points[0].x, c.points[1].x), std::max(c.points[0].y, c.points[1].y)};
        c.flags = mode;
        Record(*dc, c);
    }
    return TRUE;
}

// ---- Blits -----------------------------------------------------------------------------------------

BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop)
{
    auto dc = Dc(hdc);
    if (!dc)
        return FALSE;
    if (hdcSrc && !DcFindOrFail(hdcSrc))
        return FALSE;
    DrawCall c = Call("BitBlt", {x, y, cx, cy, x1, y1});
    c.rect = ToDevice(*dc, Rect(x, y, x + cx, y + cy));
    c.object = hdcSrc;
    CaptureSource(c, hdcSrc);
    c.flags = rop;
    Record(*dc, c);
    return TRUE;
}

BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                int hSrc, DWORD rop)
{
    auto dc = Dc(hdcDest);
    if (!dc)
        return FALSE;
    if (hdcSrc && !DcFindOrFail(hdcSrc))
        return FALSE;
    DrawCall c = Call("StretchBlt", {xDest, yDest, wDest, hDest, xSrc, ySrc, wSrc, hSrc});
    c.rect = ToDevice(*dc, Rect(xDest, yDest, xDest + wDest, yDest + hDest));
    c.object = hdcSrc;
    CaptureSource(c, hdcSrc);
    c.flags = rop;
    Record(*dc, c);
    return TRUE;
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop)
{
    auto dc = Dc(hdc);
    if (!dc)
        return FALSE;
    DrawCall c = Call("PatBlt", {x, y, w, h});
    c.rect = ToDevice(*dc, Rect(x, y, x + w, y + h));
    c.flags = rop;
    c.object = dc->a.brush;
    c.color = rop == BLACKNESS ? RGB(0, 0, 0) : rop == WHITENESS ? RGB(255, 255, 255) : BrushColor(dc->a.brush);
    Record(*dc, c);
    return TRUE;
}

BOOL MaskBlt(HDC hdcDest, int xDest, int yDest, int width, int height, HDC hdcSrc, int xSrc, int ySrc, HBITMAP, int, int, DWORD rop)
{
    return BitBlt(hdcDest, xDest, yDest, width, height, hdcSrc, xSrc, ySrc, rop);
}

BOOL TransparentBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                    int hSrc, UINT transparent)
{
    auto dc = Dc(hdcDest);
    if (!dc || !DcFindOrFail(hdcSrc))
        return FALSE;
    DrawCall c = Call("TransparentBlt", {xDest, yDest, wDest, hDest, xSrc, ySrc, wSrc, hSrc});
    c.rect = ToDevice(*dc, Rect(xDest, yDest, xDest + wDest, yDest + hDest));
    c.object = hdcSrc;
    CaptureSource(c, hdcSrc);
    c.color = transparent;
    Record(*dc, c);
    return TRUE;
}

BOOL AlphaBlend(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                int hSrc, BLENDFUNCTION blend)
{
    auto dc = Dc(hdcDest);
    if (!dc || !DcFindOrFail(hdcSrc))
        return FALSE;
    DrawCall c = Call("AlphaBlend", {xDest, yDest, wDest, hDest, xSrc, ySrc, wSrc, hSrc, blend.SourceConstantAlpha});
    c.rect = ToDevice(*dc, Rect(xDest, yDest, xDest + wDest, yDest + hDest));
    c.object = hdcSrc;
    CaptureSource(c, hdcSrc);
    c.flags = blend.AlphaFormat;
    Record(*dc, c);
    return TRUE;
}

int StretchDIBits(HDC hdc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void*, const BITMAPINFO* bmi, UINT, DWORD rop)
{
    auto dc = Dc(hdc);
    if (!dc || !bmi)
        return 0;
    DrawCall c = Call("StretchDIBits", {xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight});
    c.rect = ToDevice(*dc, Rect(xDest, yDest, xDest + destWidth, yDest + destHeight));
    c.flags = rop;
    Record(*dc, c);
    return srcHeight;
}

// ---- Text -----------------------------------------------------------------------------------------------

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* dx)
{
    auto dc = Dc(hdc);
    if (!dc || (!text && count)) {
        if (dc)
            SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    (void)dx;
    if (dc->a.textAlign & TA_UPDATECP) {
        x = dc->a.pos.x;
        y = dc->a.pos.y;
        FontModel f = DcFont(*dc);
        dc->a.pos.x += tqx::win::TextWidth(f, text, static_cast<int>(count));
    }
    DrawCall c = Call("ExtTextOut", {x, y});
    c.points = {ToDevice(*dc, POINT{x, y})};
    if (rect) {
        c.rect = ToDevice(*dc, *rect);
        c.args.insert(c.args.end(), {rect->left, rect->top, rect->right, rect->bottom});
    }
    c.text.assign(text ? text : L"", count);
    c.flags = options;
    c.color = dc->a.textColor;
    Record(*dc, c);
    return TRUE;
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx)
{
    std::wstring w = text ? Widen(text, static_cast<int>(count)) : std::wstring();
    return ExtTextOutW(hdc, x, y, options, rect, w.c_str(), static_cast<UINT>(w.size()), dx);
}

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count)
{
    auto dc = Dc(hdc);
    if (!dc || count < 0 || (!text && count)) {
        if (dc)
            SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (dc->a.textAlign & TA_UPDATECP) {
        x = dc->a.pos.x;
        y = dc->a.pos.y;
        dc->a.pos.x += tqx::win::TextWidth(DcFont(*dc), text, count);
    }
    DrawCall c = Call("TextOut", {x, y});
    c.points = {ToDevice(*dc, POINT{x, y})};
    c.text.assign(text ? text : L"", static_cast<size_t>(count));
    c.color = dc->a.textColor;
    Record(*dc, c);
    return TRUE;
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count)
{
    std::wstring w = text ? Widen(text, count) : std::wstring();
    return TextOutW(hdc, x, y, w.c_str(), static_cast<int>(w.size()));
}

static int TabWidth(const FontModel& f, int tabChars) { return f.aveCharWidth * (tabChars > 0 ? tabChars : 8); }

static int Advance(const FontModel& f, int w, wchar_t ch, bool expandTabs, int tabChars)
{
    if (ch == L'\t' && expandTabs) {
        int t = TabWidth(f, tabChars);
        return (w / t + 1) * t;
    }
    return w + tqx::win::CharWidth(f, ch);
}

static int LineWidth(const FontModel& f, const std::wstring& s, bool expandTabs, int tabChars)
{
    int w = 0;
    for (wchar_t ch : s)
        w = Advance(f, w, ch, expandTabs, tabChars);
    return w;
}

LONG TabbedTextOutW(HDC hdc, int x, int y, LPCWSTR text, int count, int, const INT*, int)
{
    auto dc = Dc(hdc);
    if (!dc || count < 0)
        return 0;
    std::wstring s(text ? text : L"", static_cast<size_t>(count));
    FontModel f = DcFont(*dc);
    DrawCall c = Call("TabbedTextOut", {x, y});
    c.points = {ToDevice(*dc, POINT{x, y})};
    c.text = s;
    c.color = dc->a.textColor;
    Record(*dc, c);
    return MAKELONG(LineWidth(f, s, true, 8), f.height);
}

DWORD GetTabbedTextExtentW(HDC hdc, LPCWSTR text, int count, int, const INT*)
{
    auto dc = Dc(hdc);
    if (!dc || count < 0)
        return 0;
    FontModel f = DcFont(*dc);
    return static_cast<DWORD>(MAKELONG(LineWidth(f, std::wstring(text ? text : L"", static_cast<size_t>(count)), true, 8), f.height));
}

// Removes the & prefixes (a doubled one stays as one &).
static std::wstring StripPrefix(const std::wstring& s)
{
    std::wstring out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == L'&') {
            if (i + 1 < s.size() && s[i + 1] == L'&') {
                out += L'&';
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

static std::wstring Ellipsize(const FontModel& f, const std::wstring& s, int width, bool path, bool word)
{
    if (LineWidth(f, s, false, 8) <= width)
        return s;
    const std::wstring dots = L"...";
    if (path) {
        size_t slash = s.find_last_of(L"\\/");
        if (slash != std::wstring::npos) {
            std::wstring tail = s.substr(slash);
            std::wstring head = s.substr(0, slash);
            while (!head.empty() && LineWidth(f, head + dots + tail, false, 8) > width)
                head.pop_back();
            if (!head.empty() || LineWidth(f, dots + tail, false, 8) <= width)
                return head + dots + tail;
        }
    }
    std::wstring head = s;
    while (!head.empty() && LineWidth(f, head + dots, false, 8) > width)
        head.pop_back();
    if (word) {
        size_t sp = head.find_last_of(L' ');
        if (sp != std::wstring::npos && sp > 0)
            head = head.substr(0, sp);
    }
    return head + dots;
}

int DrawTextExW(HDC hdc, LPWSTR text, int count, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params)
{
    auto dc = Dc(hdc);
    if (!dc || !rect || (!text && count != 0)) {
        if (dc)
            SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::wstring s = text ? (count < 0 ? std::wstring(text) : std::wstring(text, static_cast<size_t>(count))) : L"";
    FontModel f = DcFont(*dc);
    int tabChars = (format & DT_TABSTOP) ? static_cast<int>((format >> 8) & 0xFF) : 8;
    if (params && params->iTabLength)
        tabChars = params->iTabLength;
    bool expand = format & DT_EXPANDTABS;
    std::wstring shown = (format & DT_NOPREFIX) ? s : StripPrefix(s);
    if (format & DT_PREFIXONLY)
        shown.clear();

    int left = rect->left + (params ? params->iLeftMargin : 0);
    int right = rect->right - (params ? params->iRightMargin : 0);
    int width = right - left;
    int lineHeight = f.height + ((format & DT_EXTERNALLEADING) ? 0 : 0);

    // Lines: explicit breaks, then word wrapping.
    std::vector<std::wstring> lines;
    if (format & DT_SINGLELINE) {
        std::wstring one;
        for (wchar_t ch : shown)
            if (ch != L'\r' && ch != L'\n')
                one += ch;
        lines.push_back(one);
    } else {
        std::wstring cur;
        for (size_t i = 0; i <= shown.size(); ++i) {
            if (i == shown.size() || shown[i] == L'\n' || shown[i] == L'\r') {
                lines.push_back(cur);
                cur.clear();
                if (i + 1 < shown.size() && shown[i] == L'\r' && shown[i + 1] == L'\n')
                    ++i;
                continue;
            }
            cur += shown[i];
        }
        if (format & DT_WORDBREAK) {
            std::vector<std::wstring> wrapped;
            for (auto& line : lines) {
                std::wstring rest = line;
                while (!rest.empty() && LineWidth(f, rest, expand, tabChars) > width) {
                    // Break at the last space that fits; a word longer than the line stays whole.
                    size_t fit = 0;
                    for (int acc = 0; fit < rest.size(); ++fit) {
                        acc = Advance(f, acc, rest[fit], expand, tabChars);
                        if (acc > width)
                            break;
                    }
                    size_t brk = rest.rfind(L' ', fit);
                    if (brk == std::wstring::npos || brk == 0) {
                        if (format & DT_EDITCONTROL) {
                            brk = std::max<size_t>(fit, 1);
                            wrapped.push_back(rest.substr(0, brk));
                            rest = rest.substr(brk);
                            continue;
                        }
                        brk = rest.find(L' ');
                        if (brk == std::wstring::npos)
                            break;
                    }
                    wrapped.push_back(rest.substr(0, brk));
                    rest = rest.substr(brk + 1);
                }
                wrapped.push_back(rest);
            }
            lines = wrapped;
        }
    }
    if ((format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) && !(format & DT_CALCRECT)) {
        for (auto& line : lines)
            line = Ellipsize(f, line, width, format & DT_PATH_ELLIPSIS, format & DT_WORD_ELLIPSIS);
        if ((format & DT_MODIFYSTRING) && text && lines.size() == 1 && count < 0) {
            size_t n = std::min(lines[0].size(), s.size() + 4);
            std::wcsncpy(text, lines[0].c_str(), n);
            text[n] = 0;
        }
    }
    int maxWidth = 0;
    for (auto& line : lines)
        maxWidth = std::max(maxWidth, LineWidth(f, line, expand, tabChars));
    int total = lineHeight * static_cast<int>(lines.size());
    if (params)
        params->uiLengthDrawn = static_cast<UINT>(s.size());

    if (format & DT_CALCRECT) {
        rect->right = rect->left + maxWidth + (params ? params->iLeftMargin + params->iRightMargin : 0);
        rect->bottom = rect->top + total;
        return total;
    }
    int y = rect->top;
    int offset = total;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) {
            y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
            offset = y - rect->top + lineHeight;
        } else if (format & DT_BOTTOM) {
            y = rect->bottom - lineHeight;
            offset = rect->bottom - rect->top;
        }
    }
    DrawCall c = RectCall(*dc, "DrawText", *rect);
    c.flags = format;
    c.color = dc->a.textColor;
    for (size_t i = 0; i < lines.size(); ++i) {
        int lw = LineWidth(f, lines[i], expand, tabChars);
        int x = left;
        if (format & DT_CENTER)
            x = left + (width - lw) / 2;
        else if (format & DT_RIGHT)
            x = right - lw;
        c.points.push_back(ToDevice(*dc, POINT{x, y + static_cast<int>(i) * lineHeight}));
        c.text += (i ? L"\n" : L"") + lines[i];
    }
    Record(*dc, c);
    return offset;
}

int DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format)
{
    return DrawTextExW(hdc, const_cast<LPWSTR>(text), count, rect, format & ~static_cast<UINT>(DT_MODIFYSTRING), nullptr);
}

int DrawTextA(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format)
{
    std::wstring w = text ? Widen(text, count) : std::wstring();
    return DrawTextW(hdc, w.c_str(), static_cast<int>(w.size()), rect, format);
}

BOOL DrawStateW(HDC hdc, HBRUSH, DRAWSTATEPROC func, LPARAM lData, WPARAM wData, int x, int y, int cx, int cy, UINT flags)
{
    auto dc = Dc(hdc);
    if (!dc)
        return FALSE;
    UINT kind = flags & 0xF;
    if (kind == DST_COMPLEX && func)
        return func(hdc, lData, wData, cx, cy);
    DrawCall c = Call("DrawState", {x, y, cx, cy, static_cast<LONG>(kind)});
    c.rect = ToDevice(*dc, Rect(x, y, x + cx, y + cy));
    c.flags = flags;
    if (kind == DST_TEXT || kind == DST_PREFIXTEXT) {
        auto* t = reinterpret_cast<LPCWSTR>(lData);
        std::wstring s = t ? (wData ? std::wstring(t, wData) : std::wstring(t)) : L"";
        c.text = kind == DST_PREFIXTEXT ? StripPrefix(s) : s;
    } else {
        c.object = reinterpret_cast<HGDIOBJ>(lData);
    }
    Record(*dc, c);
    return TRUE;
}

BOOL GrayStringW(HDC hdc, HBRUSH, void*, LPARAM lpData, int count, int x, int y, int cx, int cy)
{
    auto dc = Dc(hdc);
    if (!dc)
        return FALSE;
    DrawCall c = Call("GrayString", {x, y, cx, cy});
    auto* t = reinterpret_cast<LPCWSTR>(lpData);
    c.text = t ? (count > 0 ? std::wstring(t, static_cast<size_t>(count)) : std::wstring(t)) : L"";
    Record(*dc, c);
    return TRUE;
}
