// A small GDI+ for the drawing code written against it: colours with alpha,
// paths of lines and arcs, solid and linear-gradient brushes, pens, fonts by
// family name, string formats, images and a Graphics object over a device
// context. Everything is played into the DC through GDI, so it lands in the
// DC's display list like any other drawing: paths become polygons (arcs are
// flattened), a gradient fill becomes one band per pixel row inside the
// shape, a translucent fill or image goes through AlphaBlend, text through
// DrawText in a font made from the family, size and style.
//
// Only what the system draws is here; a call outside it answers
// NotImplemented.
#pragma once

#include <string>
#include <vector>

#include "platform/win/WinGdi.h"
#include "platform/win/WinUser.h"

namespace Gdiplus {

typedef float REAL;
typedef DWORD ARGB;

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    FontFamilyNotFound = 14,
};

class PLATFORM_API Color {
public:
    Color() : m_argb(0xFF000000) {}
    Color(BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(255, r, g, b)) {}
    Color(BYTE a, BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(a, r, g, b)) {}
    explicit Color(ARGB argb) : m_argb(argb) {}
    BYTE GetA() const { return static_cast<BYTE>(m_argb >> 24); }
    BYTE GetR() const { return static_cast<BYTE>(m_argb >> 16); }
    BYTE GetG() const { return static_cast<BYTE>(m_argb >> 8); }
    BYTE GetB() const { return static_cast<BYTE>(m_argb); }
    ARGB GetValue() const { return m_argb; }
    void SetValue(ARGB argb) { m_argb = argb; }
    void SetFromCOLORREF(COLORREF rgb) { m_argb = MakeARGB(255, GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)); }
    COLORREF ToCOLORREF() const { return RGB(GetR(), GetG(), GetB()); }
    static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b)
    {
        return (static_cast<ARGB>(a) << 24) | (static_cast<ARGB>(r) << 16) | (static_cast<ARGB>(g) << 8) | b;
    }

private:
    ARGB m_argb;
};

struct Point {
    INT X = 0, Y = 0;
    Point() = default;
    Point(INT x, INT y) : X(x), Y(y) {}
};
struct PointF {
    REAL X = 0, Y = 0;
    PointF() = default;
    PointF(REAL x, REAL y) : X(x), Y(y) {}
};
struct Rect {
    INT X = 0, Y = 0, Width = 0, Height = 0;
    Rect() = default;
    Rect(INT x, INT y, INT w, INT h) : X(x), Y(y), Width(w), Height(h) {}
};
struct RectF {
    REAL X = 0, Y = 0, Width = 0, Height = 0;
    RectF() = default;
    RectF(REAL x, REAL y, REAL w, REAL h) : X(x), Y(y), Width(w), Height(h) {}
};
struct SizeF {
    REAL Width = 0, Height = 0;
    SizeF() = default;
    SizeF(REAL w, REAL h) : Width(w), Height(h) {}
};

enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };
enum FontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};
enum Unit { UnitWorld = 0, UnitDisplay = 1, UnitPixel = 2, UnitPoint = 3, UnitInch = 4, UnitDocument = 5, UnitMillimeter = 6 };
enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };
enum TextRenderingHint {
    TextRenderingHintSystemDefault = 0,
    TextRenderingHintSingleBitPerPixelGridFit = 1,
    TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3,
    TextRenderingHintAntiAlias = 4,
    TextRenderingHintClearTypeGridFit = 5,
};
enum SmoothingMode { SmoothingModeDefault = 0, SmoothingModeHighSpeed = 1, SmoothingModeHighQuality = 2, SmoothingModeNone = 3, SmoothingModeAntiAlias = 4 };
enum WrapMode { WrapModeTile = 0, WrapModeTileFlipX = 1, WrapModeTileFlipY = 2, WrapModeTileFlipXY = 3, WrapModeClamp = 4 };
enum ColorMatrixFlags { ColorMatrixFlagsDefault = 0 };
enum ColorAdjustType { ColorAdjustTypeDefault = 0, ColorAdjustTypeBitmap = 1 };

// A path: figures of points; lines and arcs (flattened) join the figure open
// at the time, CloseFigure ends it closed.
class PLATFORM_API GraphicsPath {
public:
    struct Figure {
        std::vector<PointF> points;
        bool closed = false;
    };
    explicit GraphicsPath(FillMode mode = FillModeAlternate) : m_mode(mode) {}

    Status Reset();
    Status StartFigure();
    Status CloseFigure();
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
    Status AddLine(INT x1, INT y1, INT x2, INT y2);
    // The arc of the ellipse in the rectangle from startAngle sweeping
    // sweepAngle degrees (clockwise, 0 at three o'clock).
    Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);
    Status AddRectangle(const Rect& rect);
    Status AddRectangle(const RectF& rect);
    INT GetPointCount() const;
    Status GetBounds(RectF* bounds) const;
    FillMode GetFillMode() const { return m_mode; }
    const std::vector<Figure>& Figures() const { return m_figures; }

private:
    void Append(PointF p);
    std::vector<Figure> m_figures;
    FillMode m_mode;
    bool m_open = false;
};

class PLATFORM_API Brush {
public:
    virtual ~Brush() = default;
};

class PLATFORM_API SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color) : m_color(color) {}
    Color GetColor() const { return m_color; }
    Status SetColor(const Color& color)
    {
        m_color = color;
        return Ok;
    }

private:
    Color m_color;
};

class PLATFORM_API LinearGradientBrush : public Brush {
public:
    LinearGradientBrush(const PointF& p1, const PointF& p2, const Color& c1, const Color& c2)
        : m_p1(p1), m_p2(p2), m_c1(c1), m_c2(c2)
    {
    }
    LinearGradientBrush(const Point& p1, const Point& p2, const Color& c1, const Color& c2)
        : m_p1(static_cast<REAL>(p1.X), static_cast<REAL>(p1.Y)), m_p2(static_cast<REAL>(p2.X), static_cast<REAL>(p2.Y)),
          m_c1(c1), m_c2(c2)
    {
    }
    Status SetWrapMode(WrapMode mode)
    {
        m_wrap = mode;
        return Ok;
    }
    WrapMode GetWrapMode() const { return m_wrap; }
    // The colour at a point: the gradient along the line from p1 to p2,
    // repeated (tiled) or held (clamped) beyond its ends.
    Color ColorAt(REAL x, REAL y) const;
    PointF Start() const { return m_p1; }
    PointF End() const { return m_p2; }

private:
    PointF m_p1, m_p2;
    Color m_c1, m_c2;
    WrapMode m_wrap = WrapModeTile;
};

class PLATFORM_API Pen {
public:
    explicit Pen(const Color& color, REAL width = 1.0f) : m_color(color), m_width(width) {}
    Color GetColor() const { return m_color; }
    REAL GetWidth() const { return m_width; }

private:
    Color m_color;
    REAL m_width;
};

class PLATFORM_API FontFamily {
public:
    FontFamily() = default;
    // A family the system does not know leaves the object unavailable
    // (GetLastStatus FontFamilyNotFound).
    explicit FontFamily(const WCHAR* name, void* collection = nullptr);
    BOOL IsAvailable() const { return m_available; }
    Status GetFamilyName(WCHAR name[LF_FACESIZE], WORD language = 0) const;
    Status GetLastStatus() const { return m_available ? Ok : FontFamilyNotFound; }
    const std::wstring& Name() const { return m_name; }
    static const FontFamily* GenericSansSerif();
    static const FontFamily* GenericSerif();
    static const FontFamily* GenericMonospace();

private:
    std::wstring m_name;
    bool m_available = false;
};

class PLATFORM_API Font {
public:
    Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
    // An unknown family name takes the generic sans-serif family.
    Font(const WCHAR* familyName, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
    Status GetLastStatus() const { return m_status; }
    REAL GetSize() const { return m_size; }
    INT GetStyle() const { return m_style; }
    Unit GetUnit() const { return m_unit; }
    const std::wstring& FamilyName() const { return m_family; }
    // The GDI font of the same face, pixel height, weight and style.
    LOGFONTW ToLogFont() const;

private:
    std::wstring m_family;
    REAL m_size;
    INT m_style;
    Unit m_unit;
    Status m_status = Ok;
};

class PLATFORM_API StringFormat {
public:
    StringFormat(INT flags = 0, WORD language = 0) : m_flags(flags) { (void)language; }
    Status SetAlignment(StringAlignment a)
    {
        m_align = a;
        return Ok;
    }
    Status SetLineAlignment(StringAlignment a)
    {
        m_lineAlign = a;
        return Ok;
    }
    StringAlignment GetAlignment() const { return m_align; }
    StringAlignment GetLineAlignment() const { return m_lineAlign; }
    INT GetFormatFlags() const { return m_flags; }

private:
    INT m_flags;
    StringAlignment m_align = StringAlignmentNear;
    StringAlignment m_lineAlign = StringAlignmentNear;
};

struct ColorMatrix {
    REAL m[5][5];
};

class PLATFORM_API ImageAttributes {
public:
    Status SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags = ColorMatrixFlagsDefault,
                          ColorAdjustType type = ColorAdjustTypeDefault);
    // The alpha factor of the matrix (1 without one).
    REAL AlphaScale() const { return m_hasMatrix ? m_matrix.m[3][3] : 1.0f; }

private:
    ColorMatrix m_matrix{};
    bool m_hasMatrix = false;
};

// An image over a GDI bitmap (not owned).
class PLATFORM_API Image {
public:
    explicit Image(HBITMAP bitmap);
    virtual ~Image() = default;
    UINT GetWidth() const { return m_width; }
    UINT GetHeight() const { return m_height; }
    HBITMAP Handle() const { return m_bitmap; }
    Status GetLastStatus() const { return m_bitmap ? Ok : InvalidParameter; }

private:
    HBITMAP m_bitmap;
    UINT m_width = 0;
    UINT m_height = 0;
};

class PLATFORM_API Bitmap : public Image {
public:
    Bitmap(HBITMAP bitmap, HPALETTE palette) : Image(bitmap) { (void)palette; }
};

class PLATFORM_API Graphics {
public:
    explicit Graphics(HDC hdc) : m_hdc(hdc) {}
    static Graphics* FromHDC(HDC hdc) { return new Graphics(hdc); }
    HDC GetHDC() const { return m_hdc; }
    void ReleaseHDC(HDC) {}

    Status SetTextRenderingHint(TextRenderingHint hint)
    {
        m_textHint = hint;
        return Ok;
    }
    TextRenderingHint GetTextRenderingHint() const { return m_textHint; }
    Status SetSmoothingMode(SmoothingMode mode)
    {
        m_smoothing = mode;
        return Ok;
    }

    Status FillPath(const Brush* brush, const GraphicsPath* path);
    Status DrawPath(const Pen* pen, const GraphicsPath* path);
    Status FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height);
    Status FillRectangle(const Brush* brush, const Rect& rect);
    Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
    Status DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height);
    Status DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2);
    // length -1: up to the terminating zero.
    Status DrawString(const WCHAR* text, INT length, const Font* font, const RectF& layout, const StringFormat* format,
                      const Brush* brush);
    Status DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin, const Brush* brush);
    Status MeasureString(const WCHAR* text, INT length, const Font* font, const PointF& origin, RectF* bounding) const;
    Status MeasureString(const WCHAR* text, INT length, const Font* font, const RectF& layout,
                         const StringFormat* format, RectF* bounding) const;
    Status DrawImage(Image* image, INT x, INT y);
    Status DrawImage(Image* image, const Rect& dest, INT srcX, INT srcY, INT srcWidth, INT srcHeight, Unit unit,
                     const ImageAttributes* attributes = nullptr);

private:
    HDC m_hdc;
    TextRenderingHint m_textHint = TextRenderingHintSystemDefault;
    SmoothingMode m_smoothing = SmoothingModeDefault;
};

struct GdiplusStartupInput {
    UINT GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};
struct GdiplusStartupOutput {
    void* NotificationHook = nullptr;
    void* NotificationUnhook = nullptr;
};
PLATFORM_API Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
PLATFORM_API void GdiplusShutdown(ULONG_PTR token);

} // namespace Gdiplus
