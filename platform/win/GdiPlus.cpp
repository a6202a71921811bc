// The GDI+ subset (see GdiPlus.h), played into device contexts through GDI.
#include "platform/win/GdiPlus.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace Gdiplus {

namespace {

// The families the font model draws (renderers map them onto installed faces).
const wchar_t* const kKnownFamilies[] = {
    L"Arial", L"Courier New", L"Lucida Console", L"Microsoft Sans Serif", L"MS Sans Serif", L"MS Shell Dlg",
    L"MS Shell Dlg 2", L"Segoe UI", L"Tahoma", L"Times New Roman", L"Trebuchet MS", L"Verdana", L"Calibri",
};
const wchar_t* const kSansSerif = L"Microsoft Sans Serif";

bool SameName(const std::wstring& a, const wchar_t* b)
{
    const size_t n = std::wcslen(b);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return true;
}

LONG RoundL(REAL v) { return static_cast<LONG>(std::lround(v)); }

// The figures of a path as integer polygons.
void Polygons(const GraphicsPath& path, std::vector<POINT>& points, std::vector<INT>& counts)
{
    for (const auto& f : path.Figures()) {
        if (f.points.size() < 2)
            continue;
        for (const PointF& p : f.points)
            points.push_back(POINT{RoundL(p.X), RoundL(p.Y)});
        counts.push_back(static_cast<INT>(f.points.size()));
    }
}

// The spans of pixel row y (its centre line) inside the polygons, by the fill mode.
std::vector<std::pair<LONG, LONG>> RowSpans(const GraphicsPath& path, LONG y)
{
    const REAL cy = static_cast<REAL>(y) + 0.5f;
    struct Cross {
        REAL x;
        int dir;
    };
    std::vector<Cross> xs;
    for (const auto& f : path.Figures()) {
        const size_t n = f.points.size();
        if (n < 2)
            continue;
        for (size_t i = 0; i < n; ++i) {
            const PointF& a = f.points[i];
            const PointF& b = f.points[(i + 1) % n];
            if ((a.Y <= cy && b.Y > cy) || (b.Y <= cy && a.Y > cy))
                xs.push_back({a.X + (cy - a.Y) * (b.X - a.X) / (b.Y - a.Y), b.Y > a.Y ? 1 : -1});
        }
    }
    std::sort(xs.begin(), xs.end(), [](const Cross& l, const Cross& r) { return l.x < r.x; });
    std::vector<std::pair<LONG, LONG>> spans;
    int winding = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        winding += xs[i].dir;
        const bool inside = path.GetFillMode() == FillModeWinding ? winding != 0 : (i % 2) == 0;
        if (inside) {
            const LONG l = RoundL(xs[i].x), r = RoundL(xs[i + 1].x);
            if (r > l)
                spans.emplace_back(l, r);
        }
    }
    return spans;
}

// Fills the polygons with one solid colour, through AlphaBlend when it is translucent.
void FillSolid(HDC hdc, const GraphicsPath& path, const Color& color)
{
    std::vector<POINT> points;
    std::vector<INT> counts;
    Polygons(path, points, counts);
    if (counts.empty() || color.GetA() == 0)
        return;
    HBRUSH brush = CreateSolidBrush(color.ToCOLORREF());
    if (color.GetA() == 255) {
        HGDIOBJ oldBrush = SelectObject(hdc, brush);
        HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
        const int oldMode = SetPolyFillMode(hdc, path.GetFillMode() == FillModeWinding ? WINDING : ALTERNATE);
        PolyPolygon(hdc, points.data(), counts.data(), static_cast<int>(counts.size()));
        SetPolyFillMode(hdc, oldMode);
        SelectObject(hdc, oldPen);
        SelectObject(hdc, oldBrush);
        DeleteObject(brush);
        return;
    }
    // Translucent: the destination is copied, the shape painted on the copy,
    // and the copy blended back at the colour's alpha.
    RectF b;
    path.GetBounds(&b);
    const LONG x = static_cast<LONG>(std::floor(b.X)), y = static_cast<LONG>(std::floor(b.Y));
    const LONG w = static_cast<LONG>(std::ceil(b.X + b.Width)) - x + 1;
    const LONG h = static_cast<LONG>(std::ceil(b.Y + b.Height)) - y + 1;
    HDC mem = CreateCompatibleDC(hdc);
    HBITMAP bitmap = CreateCompatibleBitmap(hdc, w, h);
    HGDIOBJ oldBitmap = SelectObject(mem, bitmap);
    BitBlt(mem, 0, 0, w, h, hdc, x, y, SRCCOPY);
    for (POINT& p : points) {
        p.x -= x;
        p.y -= y;
    }
    HGDIOBJ oldBrush = SelectObject(mem, brush);
    HGDIOBJ oldPen = SelectObject(mem, GetStockObject(NULL_PEN));
    PolyPolygon(mem, points.data(), counts.data(), static_cast<int>(counts.size()));
    BLENDFUNCTION blend{AC_SRC_OVER, 0, color.GetA(), 0};
    AlphaBlend(hdc, x, y, w, h, mem, 0, 0, w, h, blend);
    SelectObject(mem, oldPen);
    SelectObject(mem, oldBrush);
    SelectObject(mem, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(mem);
    DeleteObject(brush);
}

// Fills the shape row by row with the gradient's colour at each row's centre
// (and column's, for a gradient that is not vertical: one band per span).
void FillGradient(HDC hdc, const GraphicsPath& path, const LinearGradientBrush& brush)
{
    RectF b;
    path.GetBounds(&b);
    const LONG top = static_cast<LONG>(std::floor(b.Y)), bottom = static_cast<LONG>(std::ceil(b.Y + b.Height));
    const PointF s = brush.Start(), e = brush.End();
    const bool vertical = std::fabs(e.X - s.X) < 0.5f;
    for (LONG y = top; y < bottom; ++y) {
        for (const auto& span : RowSpans(path, y)) {
            if (vertical) {
                HBRUSH row = CreateSolidBrush(brush.ColorAt(s.X, static_cast<REAL>(y) + 0.5f).ToCOLORREF());
                RECT r = {span.first, y, span.second, y + 1};
                FillRect(hdc, &r, row);
                DeleteObject(row);
                continue;
            }
            for (LONG x = span.first; x < span.second; ++x) {
                HBRUSH px = CreateSolidBrush(
                    brush.ColorAt(static_cast<REAL>(x) + 0.5f, static_cast<REAL>(y) + 0.5f).ToCOLORREF());
                RECT r = {x, y, x + 1, y + 1};
                FillRect(hdc, &r, px);
                DeleteObject(px);
            }
        }
    }
}

UINT TextFormatFlags(const StringFormat* format)
{
    UINT flags = DT_NOPREFIX;
    const StringAlignment h = format ? format->GetAlignment() : StringAlignmentNear;
    const StringAlignment v = format ? format->GetLineAlignment() : StringAlignmentNear;
    flags |= h == StringAlignmentCenter ? DT_CENTER : h == StringAlignmentFar ? DT_RIGHT : DT_LEFT;
    if (v == StringAlignmentNear)
        flags |= DT_WORDBREAK;
    else
        flags |= DT_SINGLELINE | (v == StringAlignmentCenter ? DT_VCENTER : DT_BOTTOM);
    return flags;
}

class SelectedFont {
public:
    SelectedFont(HDC hdc, const Font* font) : m_hdc(hdc)
    {
        LOGFONTW lf = font->ToLogFont();
        m_font = CreateFontIndirectW(&lf);
        m_old = SelectObject(hdc, m_font);
    }
    ~SelectedFont()
    {
        SelectObject(m_hdc, m_old);
        DeleteObject(m_font);
    }

private:
    HDC m_hdc;
    HFONT m_font;
    HGDIOBJ m_old;
};

std::wstring TextOf(const WCHAR* text, INT length)
{
    if (!text)
        return {};
    return length < 0 ? std::wstring(text) : std::wstring(text, static_cast<size_t>(length));
}

} // namespace

// ---- GraphicsPath

Status GraphicsPath::Reset()
{
    m_figures.clear();
    m_open = false;
    return Ok;
}

Status GraphicsPath::StartFigure()
{
    m_open = false;
    return Ok;
}

Status GraphicsPath::CloseFigure()
{
    if (m_open && !m_figures.empty())
        m_figures.back().closed = true;
    m_open = false;
    return Ok;
}

void GraphicsPath::Append(PointF p)
{
    if (!m_open) {
        m_figures.emplace_back();
        m_open = true;
    }
    auto& pts = m_figures.back().points;
    if (!pts.empty() && std::fabs(pts.back().X - p.X) < 1e-4f && std::fabs(pts.back().Y - p.Y) < 1e-4f)
        return;
    pts.push_back(p);
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2)
{
    Append(PointF(x1, y1));
    Append(PointF(x2, y2));
    return Ok;
}

Status GraphicsPath::AddLine(INT x1, INT y1, INT x2, INT y2)
{
    return AddLine(static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(x2), static_cast<REAL>(y2));
}

Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    if (width <= 0 || height <= 0)
        return InvalidParameter;
    const double rx = width / 2.0, ry = height / 2.0, cx = x + rx, cy = y + ry;
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweepAngle) / 10.0)));
    for (int i = 0; i <= steps; ++i) {
        const double a = (startAngle + sweepAngle * i / steps) * M_PI / 180.0;
        Append(PointF(static_cast<REAL>(cx + rx * std::cos(a)), static_cast<REAL>(cy + ry * std::sin(a))));
    }
    return Ok;
}

Status GraphicsPath::AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle)
{
    return AddArc(static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width), static_cast<REAL>(height),
                  startAngle, sweepAngle);
}

Status GraphicsPath::AddRectangle(const RectF& r)
{
    StartFigure();
    Append(PointF(r.X, r.Y));
    Append(PointF(r.X + r.Width, r.Y));
    Append(PointF(r.X + r.Width, r.Y + r.Height));
    Append(PointF(r.X, r.Y + r.Height));
    return CloseFigure();
}

Status GraphicsPath::AddRectangle(const Rect& r)
{
    return AddRectangle(RectF(static_cast<REAL>(r.X), static_cast<REAL>(r.Y), static_cast<REAL>(r.Width),
                              static_cast<REAL>(r.Height)));
}

INT GraphicsPath::GetPointCount() const
{
    INT n = 0;
    for (const auto& f : m_figures)
        n += static_cast<INT>(f.points.size());
    return n;
}

Status GraphicsPath::GetBounds(RectF* bounds) const
{
    if (!bounds)
        return InvalidParameter;
    bool any = false;
    REAL l = 0, t = 0, r = 0, b = 0;
    for (const auto& f : m_figures) {
        for (const PointF& p : f.points) {
            if (!any) {
                l = r = p.X;
                t = b = p.Y;
                any = true;
            }
            l = std::min(l, p.X);
            r = std::max(r, p.X);
            t = std::min(t, p.Y);
            b = std::max(b, p.Y);
        }
    }
    *bounds = RectF(l, t, r - l, b - t);
    return Ok;
}

// ---- brushes, fonts, images

Color LinearGradientBrush::ColorAt(REAL x, REAL y) const
{
    const double dx = m_p2.X - m_p1.X, dy = m_p2.Y - m_p1.Y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((x - m_p1.X) * dx + (y - m_p1.Y) * dy) / len2 : 0.0;
    if (m_wrap == WrapModeClamp)
        t = std::clamp(t, 0.0, 1.0);
    else
        t -= std::floor(t);
    auto mix = [t](BYTE a, BYTE b) { return static_cast<BYTE>(std::lround(a + (b - a) * t)); };
    return Color(mix(m_c1.GetA(), m_c2.GetA()), mix(m_c1.GetR(), m_c2.GetR()), mix(m_c1.GetG(), m_c2.GetG()),
                 mix(m_c1.GetB(), m_c2.GetB()));
}

FontFamily::FontFamily(const WCHAR* name, void*)
{
    if (!name)
        return;
    m_name = name;
    for (const wchar_t* known : kKnownFamilies)
        if (SameName(m_name, known))
            m_available = true;
}

Status FontFamily::GetFamilyName(WCHAR name[LF_FACESIZE], WORD) const
{
    if (!name)
        return InvalidParameter;
    std::wcsncpy(name, m_name.c_str(), LF_FACESIZE - 1);
    name[LF_FACESIZE - 1] = 0;
    return Ok;
}

const FontFamily* FontFamily::GenericSansSerif()
{
    static const FontFamily family(kSansSerif);
    return &family;
}

const FontFamily* FontFamily::GenericSerif()
{
    static const FontFamily family(L"Times New Roman");
    return &family;
}

const FontFamily* FontFamily::GenericMonospace()
{
    static const FontFamily family(L"Courier New");
    return &family;
}

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit) : m_size(emSize), m_style(style), m_unit(unit)
{
    if (!family || !family->IsAvailable()) {
        m_family = FontFamily::GenericSansSerif()->Name();
        m_status = family ? Ok : InvalidParameter;
        return;
    }
    m_family = family->Name();
}

Font::Font(const WCHAR* familyName, REAL emSize, INT style, Unit unit) : m_size(emSize), m_style(style), m_unit(unit)
{
    FontFamily family(familyName);
    m_family = family.IsAvailable() ? family.Name() : FontFamily::GenericSansSerif()->Name();
}

LOGFONTW Font::ToLogFont() const
{
    LOGFONTW lf{};
    REAL pixels = m_size;
    if (m_unit == UnitPoint || m_unit == UnitWorld)
        pixels = m_size * 96.0f / 72.0f;
    else if (m_unit == UnitInch)
        pixels = m_size * 96.0f;
    else if (m_unit == UnitMillimeter)
        pixels = m_size * 96.0f / 25.4f;
    lf.lfHeight = -std::max<LONG>(1, RoundL(pixels));
    lf.lfWeight = (m_style & FontStyleBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (m_style & FontStyleItalic) ? 1 : 0;
    lf.lfUnderline = (m_style & FontStyleUnderline) ? 1 : 0;
    lf.lfStrikeOut = (m_style & FontStyleStrikeout) ? 1 : 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = ANTIALIASED_QUALITY;
    std::wcsncpy(lf.lfFaceName, m_family.c_str(), LF_FACESIZE - 1);
    return lf;
}

Status ImageAttributes::SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags, ColorAdjustType)
{
    if (!matrix)
        return InvalidParameter;
    m_matrix = *matrix;
    m_hasMatrix = true;
    return Ok;
}

Image::Image(HBITMAP bitmap) : m_bitmap(bitmap)
{
    BITMAP bm{};
    if (bitmap && GetObjectW(bitmap, sizeof bm, &bm)) {
        m_width = static_cast<UINT>(bm.bmWidth);
        m_height = static_cast<UINT>(bm.bmHeight);
    } else {
        m_bitmap = nullptr;
    }
}

// ---- Graphics

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path)
{
    if (!brush || !path)
        return InvalidParameter;
    if (auto solid = dynamic_cast<const SolidBrush*>(brush)) {
        FillSolid(m_hdc, *path, solid->GetColor());
        return Ok;
    }
    if (auto gradient = dynamic_cast<const LinearGradientBrush*>(brush)) {
        FillGradient(m_hdc, *path, *gradient);
        return Ok;
    }
    return NotImplemented;
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path)
{
    if (!pen || !path)
        return InvalidParameter;
    HPEN hPen = CreatePen(PS_SOLID, std::max<int>(1, RoundL(pen->GetWidth())), pen->GetColor().ToCOLORREF());
    HGDIOBJ oldPen = SelectObject(m_hdc, hPen);
    for (const auto& f : path->Figures()) {
        if (f.points.size() < 2)
            continue;
        std::vector<POINT> pts;
        for (const PointF& p : f.points)
            pts.push_back(POINT{RoundL(p.X), RoundL(p.Y)});
        if (f.closed)
            pts.push_back(pts.front());
        Polyline(m_hdc, pts.data(), static_cast<int>(pts.size()));
    }
    SelectObject(m_hdc, oldPen);
    DeleteObject(hPen);
    return Ok;
}

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height)
{
    GraphicsPath path;
    path.AddRectangle(RectF(x, y, width, height));
    return FillPath(brush, &path);
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height)
{
    return FillRectangle(brush, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                         static_cast<REAL>(height));
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect)
{
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height)
{
    GraphicsPath path;
    path.AddRectangle(Rect(x, y, width, height));
    return DrawPath(pen, &path);
}

Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2)
{
    GraphicsPath path;
    path.AddLine(x1, y1, x2, y2);
    return DrawPath(pen, &path);
}

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const RectF& layout,
                            const StringFormat* format, const Brush* brush)
{
    auto solid = dynamic_cast<const SolidBrush*>(brush);
    if (!text || !font || !solid)
        return InvalidParameter;
    const std::wstring s = TextOf(text, length);
    SelectedFont selected(m_hdc, font);
    const int oldMode = SetBkMode(m_hdc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(m_hdc, solid->GetColor().ToCOLORREF());
    RECT r = {RoundL(layout.X), RoundL(layout.Y), RoundL(layout.X + layout.Width), RoundL(layout.Y + layout.Height)};
    UINT flags = TextFormatFlags(format);
    if (layout.Width <= 0 && layout.Height <= 0)
        flags |= DT_NOCLIP;
    DrawTextW(m_hdc, s.c_str(), static_cast<int>(s.size()), &r, flags);
    SetTextColor(m_hdc, oldColor);
    SetBkMode(m_hdc, oldMode);
    return Ok;
}

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin, const Brush* brush)
{
    return DrawString(text, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, brush);
}

Status Graphics::MeasureString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                               RectF* bounding) const
{
    if (!text || !font || !bounding)
        return InvalidParameter;
    const std::wstring s = TextOf(text, length);
    SelectedFont selected(m_hdc, font);
    SIZE size{};
    if (s.empty()) {
        TEXTMETRICW tm{};
        GetTextMetricsW(m_hdc, &tm);
        size.cy = tm.tmHeight;
    } else {
        GetTextExtentPoint32W(m_hdc, s.c_str(), static_cast<int>(s.size()), &size);
    }
    *bounding = RectF(origin.X, origin.Y, static_cast<REAL>(s.empty() ? 0 : size.cx), static_cast<REAL>(size.cy));
    return Ok;
}

Status Graphics::MeasureString(const WCHAR* text, INT length, const Font* font, const RectF& layout,
                               const StringFormat* format, RectF* bounding) const
{
    if (!text || !font || !bounding)
        return InvalidParameter;
    if (layout.Width <= 0)
        return MeasureString(text, length, font, PointF(layout.X, layout.Y), bounding);
    const std::wstring s = TextOf(text, length);
    SelectedFont selected(m_hdc, font);
    RECT r = {RoundL(layout.X), RoundL(layout.Y), RoundL(layout.X + layout.Width), RoundL(layout.Y + layout.Height)};
    DrawTextW(m_hdc, s.c_str(), static_cast<int>(s.size()), &r, (TextFormatFlags(format) & ~DT_SINGLELINE) |
                                                                    DT_WORDBREAK | DT_CALCRECT);
    *bounding = RectF(layout.X, layout.Y, static_cast<REAL>(r.right - r.left), static_cast<REAL>(r.bottom - r.top));
    return Ok;
}

Status Graphics::DrawImage(Image* image, INT x, INT y)
{
    if (!image)
        return InvalidParameter;
    return DrawImage(image, Rect(x, y, static_cast<INT>(image->GetWidth()), static_cast<INT>(image->GetHeight())), 0,
                     0, static_cast<INT>(image->GetWidth()), static_cast<INT>(image->GetHeight()), UnitPixel, nullptr);
}

Status Graphics::DrawImage(Image* image, const Rect& dest, INT srcX, INT srcY, INT srcWidth, INT srcHeight, Unit,
                           const ImageAttributes* attributes)
{
    if (!image || !image->Handle())
        return InvalidParameter;
    HDC mem = CreateCompatibleDC(m_hdc);
    HGDIOBJ old = SelectObject(mem, image->Handle());
    const REAL alpha = attributes ? attributes->AlphaScale() : 1.0f;
    if (alpha >= 1.0f) {
        StretchBlt(m_hdc, dest.X, dest.Y, dest.Width, dest.Height, mem, srcX, srcY, srcWidth, srcHeight, SRCCOPY);
    } else if (alpha > 0.0f) {
        BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(std::lround(alpha * 255.0f)), 0};
        AlphaBlend(m_hdc, dest.X, dest.Y, dest.Width, dest.Height, mem, srcX, srcY, srcWidth, srcHeight, blend);
    }
    SelectObject(mem, old);
    DeleteDC(mem);
    return Ok;
}

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput*)
{
    if (!token || !input)
        return InvalidParameter;
    static ULONG_PTR next = 1;
    *token = next++;
    return Ok;
}

void GdiplusShutdown(ULONG_PTR) {}

} // namespace Gdiplus
