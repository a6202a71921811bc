// Internal state of GDI: the object table (pens, brushes, fonts, bitmaps,
// regions, palettes), device contexts with their attributes and save stack,
// and the display lists drawing calls are recorded in.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/win/DisplayList.h"
#include "platform/win/FontModel.h"
#include "platform/win/WinInternal.h"

namespace tqx::win::detail {

using tqx::win::DisplayList;
using tqx::win::DrawCall;
using tqx::win::DrawState;
using tqx::win::FontModel;

// A region as a list of disjoint rectangles.
struct Region {
    std::vector<RECT> rects;
};
RECT RegionBox(const Region& r);
bool RegionContains(const Region& r, POINT pt);
Region CombineRegions(const Region& a, const Region& b, int mode);
Region RectRegion(const RECT& r);
int RegionKind(const Region& r);
void OffsetRegion(Region& r, int dx, int dy);

struct GdiObject {
    DWORD type = 0;
    bool stock = false;
    LOGPEN pen{};
    LOGBRUSH brush{};
    LOGFONTW font{};
    // Bitmaps
    LONG width = 0;
    LONG height = 0;
    WORD bpp = 32;
    std::vector<BYTE> bits;
    bool dib = false;
    BITMAPINFOHEADER dibHeader{};
    HDC selectedInto = nullptr;
    std::shared_ptr<const tqx::win::Picture> picture; // a bitmap loaded from a resource
    // Regions
    Region region;
    // Palettes
    std::vector<PALETTEENTRY> palette;
};

std::shared_ptr<GdiObject> GdiFind(HGDIOBJ h);
HGDIOBJ GdiAdd(std::shared_ptr<GdiObject> obj);
HBRUSH SysColorBrush(int index); // the stock brushes of the system colours
HGDIOBJ PrivateStockBitmap();    // the 1x1 bitmap a memory DC starts with

struct DcAttrs {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;
    HPALETTE palette = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    COLORREF dcBrushColor = 0xFFFFFF;
    COLORREF dcPenColor = 0;
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFill = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    int mapMode = MM_TEXT;
    int graphicsMode = GM_COMPATIBLE;
    int charExtra = 0;
    UINT textAlign = 0;
    POINT windowOrg{0, 0};
    POINT viewportOrg{0, 0};
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};
    POINT brushOrg{0, 0};
    POINT pos{0, 0};
    bool hasClip = false;
    Region clip; // device coordinates
};

struct DeviceContext {
    HDC handle = nullptr;
    HWND hwnd = nullptr;  // the window drawn on (null for memory and screen DCs)
    bool memory = false;
    bool info = false;    // information context: measures, draws nothing
    bool printer = false;
    bool windowArea = false; // a window DC (coordinates from the window's corner)
    std::wstring device;     // a printer's name, as CreateDC was given it
    SIZE surface{0, 0};   // size of what is drawn on, in pixels
    DcAttrs a;
    std::vector<DcAttrs> saved;
    DisplayList list;
};

std::shared_ptr<DeviceContext> DcFind(HDC h);
std::shared_ptr<DeviceContext> DcFindOrFail(HDC h);
HDC NewDC(HWND hwnd, bool windowArea, const Region* clip);
void DeleteDCInternal(HDC h);

// Records CALL (op, args, rect, points, text and flags filled in by the caller);
// the DC state is added here.
void Record(DeviceContext& dc, DrawCall call);
RECT ToDevice(const DeviceContext& dc, const RECT& r);
POINT ToDevice(const DeviceContext& dc, POINT p);
FontModel DcFont(const DeviceContext& dc);
COLORREF BrushColor(HBRUSH b);
// The picture of an icon handle (null for the standard ones and unknown handles).
std::shared_ptr<const tqx::win::Picture> IconPictureOf(HICON icon);

} // namespace tqx::win::detail
