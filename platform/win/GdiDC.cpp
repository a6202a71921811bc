// Device contexts: creation (window, memory, information and printer DCs),
// the attributes and their save stack, object selection, mapping modes and
// coordinate transforms, clipping, device capabilities, text metrics from the
// font model, dialog base units, and the display lists behind them.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <utility>

#include "platform/win/GdiInternal.h"

using namespace tqx::win::detail;

namespace tqx::win::detail {

namespace {

constexpr size_t kMaxDisplayList = 20000;

struct DcTable {
    std::map<ULONG_PTR, std::shared_ptr<DeviceContext>> dcs;
    ULONG_PTR next = 0x01010000;
    std::map<HWND, DisplayList> windowLists;
    std::map<HWND, uint64_t> windowSerials;
    uint64_t serial = 0;
};

DcTable& Dcs()
{
    static DcTable t;
    return t;
}

} // namespace

std::shared_ptr<DeviceContext> DcFind(HDC h)
{
    Lock lock(UserLock());
    auto& t = Dcs();
    auto it = t.dcs.find(reinterpret_cast<ULONG_PTR>(h));
    return it == t.dcs.end() ? nullptr : it->second;
}

std::shared_ptr<DeviceContext> DcFindOrFail(HDC h)
{
    auto dc = DcFind(h);
    if (!dc)
        SetLastError(ERROR_INVALID_HANDLE);
    return dc;
}

static void DefaultAttrs(DcAttrs& a)
{
    a = DcAttrs{};
    a.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    a.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    a.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    a.palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
}

HDC NewDC(HWND hwnd, bool windowArea, const Region* clip)
{
    auto dc = std::make_shared<DeviceContext>();
    DefaultAttrs(dc->a);
    dc->hwnd = hwnd;
    dc->windowArea = hwnd && windowArea;
    if (hwnd) {
        RECT r;
        if (windowArea)
            GetWindowRect(hwnd, &r);
        else
            GetClientRect(hwnd, &r);
        // A window DC's coordinates (and its calls in the display list)
        // start at the window's top-left corner, a client DC's at the client's.
        dc->surface = SIZE{r.right - r.left, r.bottom - r.top};
    } else {
        dc->surface = SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    if (clip) {
        dc->a.hasClip = true;
        dc->a.clip = *clip;
    }
    Lock lock(UserLock());
    auto& t = Dcs();
    ULONG_PTR h = t.next;
    t.next += 4;
    dc->handle = reinterpret_cast<HDC>(h);
    t.dcs[h] = dc;
    return dc->handle;
}

void DeleteDCInternal(HDC h)
{
    Lock lock(UserLock());
    auto& t = Dcs();
    auto it = t.dcs.find(reinterpret_cast<ULONG_PTR>(h));
    if (it == t.dcs.end())
        return;
    if (auto bm = GdiFind(it->second->a.bitmap))
        if (bm->selectedInto == h)
            bm->selectedInto = nullptr;
    t.dcs.erase(it);
}

void ForgetWindowDCs(HWND hwnd)
{
    Lock lock(UserLock());
    auto& t = Dcs();
    t.windowLists.erase(hwnd);
    t.windowSerials.erase(hwnd);
    for (auto& [h, dc] : t.dcs)
        if (dc->hwnd == hwnd)
            dc->hwnd = nullptr; // the DC outlives the window only as an empty shell
}

POINT ToDevice(const DeviceContext& dc, POINT p)
{
    const DcAttrs& a = dc.a;
    LONG x = MulDiv(p.x - a.windowOrg.x, a.viewportExt.cx, a.windowExt.cx ? a.windowExt.cx : 1) + a.viewportOrg.x;
    LONG y = MulDiv(p.y - a.windowOrg.y, a.viewportExt.cy, a.windowExt.cy ? a.windowExt.cy : 1) + a.viewportOrg.y;
    return POINT{x, y};
}

RECT ToDevice(const DeviceContext& dc, const RECT& r)
{
    POINT a = ToDevice(dc, POINT{r.left, r.top});
    POINT b = ToDevice(dc, POINT{r.right, r.bottom});
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

static POINT ToLogical(const DeviceContext& dc, POINT p)
{
    const DcAttrs& a = dc.a;
    LONG x = MulDiv(p.x - a.viewportOrg.x, a.windowExt.cx, a.viewportExt.cx ? a.viewportExt.cx : 1) + a.windowOrg.x;
    LONG y = MulDiv(p.y - a.viewportOrg.y, a.windowExt.cy, a.viewportExt.cy ? a.viewportExt.cy : 1) + a.windowOrg.y;
    return POINT{x, y};
}

FontModel DcFont(const DeviceContext& dc)
{
    LOGFONTW lf = DefaultDialogLogFont();
    if (auto f = GdiFind(dc.a.font))
        lf = f->font;
    // Font heights are logical units: scale them to pixels under the mapping mode.
    if (dc.a.mapMode != MM_TEXT && lf.lfHeight != 0) {
        LONG dev = MulDiv(std::abs(lf.lfHeight), std::abs(dc.a.viewportExt.cy), std::abs(dc.a.windowExt.cy ? dc.a.windowExt.cy : 1));
        lf.lfHeight = lf.lfHeight < 0 ? -std::max<LONG>(dev, 1) : std::max<LONG>(dev, 1);
    }
    return ModelFont(lf);
}

static std::string DumpCall(const DrawCall& c)
{
    std::ostringstream o;
    o << c.op << "(";
    for (size_t i = 0; i < c.args.size(); ++i)
        o << (i ? "," : "") << c.args[i];
    o << ")";
    if (c.rect.right > c.rect.left || c.rect.bottom > c.rect.top)
        o << " rect=" << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
    if (!c.text.empty())
        o << " text=\"" << Narrow(c.text.c_str()) << "\"";
    if (c.flags)
        o << " flags=0x" << std::hex << c.flags << std::dec;
    return o.str();
}

void Record(DeviceContext& dc, DrawCall call)
{
    if (dc.info)
        return;
    const DcAttrs& a = dc.a;
    DrawState& s = call.state;
    s.pen = a.pen;
    s.brush = a.brush;
    s.font = a.font;
    s.bitmap = a.bitmap;
    if (auto p = GdiFind(a.pen))
        s.penInfo = p->pen;
    if (a.pen == GetStockObject(DC_PEN))
        s.penInfo.lopnColor = a.dcPenColor;
    if (auto b = GdiFind(a.brush))
        s.brushInfo = b->brush;
    if (a.brush == GetStockObject(DC_BRUSH))
        s.brushInfo.lbColor = a.dcBrushColor;
    if (auto f = GdiFind(a.font))
        s.fontInfo = f->font;
    s.textColor = a.textColor;
    s.bkColor = a.bkColor;
    s.bkMode = a.bkMode;
    s.rop2 = a.rop2;
    s.textAlign = a.textAlign;
    s.mapMode = a.mapMode;
    s.windowExt = a.windowExt;
    s.viewportExt = a.viewportExt;
    s.hasClip = a.hasClip;
    if (a.hasClip)
        s.clipBox = RegionBox(a.clip);
    Lock lock(UserLock());
    // A long-running program repaints for hours: the lists keep the most
    // recent calls only.
    auto append = [](DisplayList& list, const DrawCall& c) {
        if (list.size() >= kMaxDisplayList)
            list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(kMaxDisplayList / 2));
        list.push_back(c);
    };
    call.windowArea = dc.windowArea;
    call.serial = ++Dcs().serial;
    if (dc.hwnd) {
        append(Dcs().windowLists[dc.hwnd], call);
        Dcs().windowSerials[dc.hwnd] = call.serial;
    }
    append(dc.list, call);
}

} // namespace tqx::win::detail

// ---- Display lists ------------------------------------------------------------------------

tqx::win::DisplayList tqx::win::GetDisplayList(HDC hdc)
{
    auto dc = DcFind(hdc);
    if (!dc)
        return {};
    Lock lock(UserLock());
    return dc->list;
}

tqx::win::DisplayList tqx::win::GetWindowDisplayList(HWND hwnd)
{
    Lock lock(UserLock());
    auto& t = Dcs();
    auto it = t.windowLists.find(hwnd);
    return it == t.windowLists.end() ? DisplayList{} : it->second;
}

void tqx::win::ClearWindowDisplayList(HWND hwnd)
{
    Lock lock(UserLock());
    Dcs().windowLists.erase(hwnd);
    auto& t = Dcs();
    if (t.windowSerials.count(hwnd))
        t.windowSerials[hwnd] = ++t.serial; // what showed it is gone: show it again
}

uint64_t tqx::win::WindowPaintSerial(HWND hwnd)
{
    Lock lock(UserLock());
    auto& t = Dcs();
    auto it = t.windowSerials.find(hwnd);
    return it == t.windowSerials.end() ? 0 : it->second;
}

tqx::win::DisplayList tqx::win::FindCalls(const DisplayList& list, const std::string& op)
{
    DisplayList out;
    for (auto& c : list)
        if (c.op == op)
            out.push_back(c);
    return out;
}

std::vector<std::wstring> tqx::win::DrawnTexts(const DisplayList& list)
{
    std::vector<std::wstring> out;
    for (auto& c : list)
        if (!c.text.empty())
            out.push_back(c.text);
    return out;
}

std::string tqx::win::DumpDisplayList(const DisplayList& list)
{
    std::string out;
    for (auto& c : list)
        out += DumpCall(c) + "\n";
    return out;
}

// ---- Creation and deletion ----------------------------------------------------------------

HDC CreateCompatibleDC(HDC hdc)
{
    if (hdc && !DcFindOrFail(hdc))
        return nullptr;
    HDC h = NewDC(nullptr, false, nullptr);
    auto dc = DcFind(h);
    dc->memory = true;
    dc->a.bitmap = static_cast<HBITMAP>(PrivateStockBitmap());
    dc->surface = SIZE{1, 1};
    return h;
}

HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR, const void*)
{
    HDC h = NewDC(nullptr, false, nullptr);
    auto dc = DcFind(h);
    // "DISPLAY" is the screen; any other device is a printer of A4 paper at 600 dpi.
    bool display = (driver && std::wstring(driver) == L"DISPLAY") || (!device && !driver);
    if (!display) {
        dc->printer = true;
        dc->device = device ? device : L"";
        dc->surface = SIZE{4960, 7016};
    }
    return h;
}

HDC CreateICW(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const void* init)
{
    HDC h = CreateDCW(driver, device, output, init);
    if (auto dc = DcFind(h))
        dc->info = true;
    return h;
}

BOOL DeleteDC(HDC hdc)
{
    if (!DcFindOrFail(hdc))
        return FALSE;
    DeleteDCInternal(hdc);
    return TRUE;
}

int SaveDC(HDC hdc)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return 0;
    Lock lock(UserLock());
    dc->saved.push_back(dc->a);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int savedDC)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return FALSE;
    Lock lock(UserLock());
    int n = static_cast<int>(dc->saved.size());
    int index = savedDC < 0 ? n + savedDC : savedDC - 1;
    if (index < 0 || index >= n) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    dc->a = dc->saved[static_cast<size_t>(index)];
    dc->saved.resize(static_cast<size_t>(index));
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int index)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return 0;
    bool p = dc->printer;
    switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return p ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZSIZE: return p ? 210 : 508;
    case VERTSIZE: return p ? 297 : 286;
    case HORZRES: return p ? 4960 : GetSystemMetrics(SM_CXSCREEN);
    case VERTRES: return p ? 7016 : GetSystemMetrics(SM_CYSCREEN);
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;
    case NUMFONTS: return 0;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX:
    case LOGPIXELSY: return p ? 600 : 96;
    case SIZEPALETTE: return 0;
    case PHYSICALWIDTH: return p ? 4960 : 0;
    case PHYSICALHEIGHT: return p ? 7016 : 0;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: return p ? 100 : 0;
    case SCALINGFACTORX:
    case SCALINGFACTORY: return 0;
    default: return 0;
    }
}

HWND WindowFromDC(HDC hdc)
{
    auto dc = DcFind(hdc);
    return dc ? dc->hwnd : nullptr;
}

// ---- Objects in a DC -----------------------------------------------------------------------

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return nullptr;
    auto o = GdiFind(obj);
    if (!o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    Lock lock(UserLock());
    HGDIOBJ old = nullptr;
    switch (o->type) {
    case OBJ_PEN:
    case OBJ_EXTPEN: old = dc->a.pen; dc->a.pen = static_cast<HPEN>(obj); return old;
    case OBJ_BRUSH: old = dc->a.brush; dc->a.brush = static_cast<HBRUSH>(obj); return old;
    case OBJ_FONT: old = dc->a.font; dc->a.font = static_cast<HFONT>(obj); return old;
    case OBJ_BITMAP: {
        if (!dc->memory) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        if (o->selectedInto && o->selectedInto != hdc && DcFind(o->selectedInto) && !o->stock)
            return nullptr; // a bitmap is in one DC at a time
        old = dc->a.bitmap;
        if (auto ob = GdiFind(old))
            ob->selectedInto = nullptr;
        dc->a.bitmap = static_cast<HBITMAP>(obj);
        o->selectedInto = hdc;
        dc->surface = SIZE{o->width, o->height};
        return old;
    }
    case OBJ_REGION: {
        lock.unlock();
        int r = SelectClipRgn(hdc, static_cast<HRGN>(obj));
        return reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(r));
    }
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return nullptr;
    switch (type) {
    case OBJ_PEN:
    case OBJ_EXTPEN: return dc->a.pen;
    case OBJ_BRUSH: return dc->a.brush;
    case OBJ_FONT: return dc->a.font;
    case OBJ_BITMAP: return dc->a.bitmap;
    case OBJ_PAL: return dc->a.palette;
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HPALETTE SelectPalette(HDC hdc, HPALETTE pal, BOOL)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return nullptr;
    HPALETTE old = dc->a.palette;
    dc->a.palette = pal;
    return old;
}

UINT RealizePalette(HDC hdc) { return DcFindOrFail(hdc) ? 0 : GDI_ERROR; }

// ---- Attributes -------------------------------------------------------------------------------

#define DC_ATTR(getter, setter, type, field, bad)      \
    type getter(HDC hdc)                               \
    {                                                  \
        auto dc = DcFindOrFail(hdc);                   \
        return dc ? dc->a.field : bad;                 \
    }                                                  \
    type setter(HDC hdc, type v)                       \
    {                                                  \
        auto dc = DcFindOrFail(hdc);                   \
        if (!dc)                                       \
            return bad;                                \
        Lock lock(UserLock());                         \
        type old = dc->a.field;                        \
        dc->a.field = v;                               \
        return old;                                    \
    }

DC_ATTR(GetTextColor, SetTextColor, COLORREF, textColor, CLR_INVALID)
DC_ATTR(GetBkColor, SetBkColor, COLORREF, bkColor, CLR_INVALID)
DC_ATTR(GetDCBrushColor, SetDCBrushColor, COLORREF, dcBrushColor, CLR_INVALID)
DC_ATTR(GetDCPenColor, SetDCPenColor, COLORREF, dcPenColor, CLR_INVALID)
DC_ATTR(GetTextAlign, SetTextAlign, UINT, textAlign, GDI_ERROR)
DC_ATTR(GetStretchBltMode, SetStretchBltMode, int, stretchMode, 0)
DC_ATTR(GetTextCharacterExtra, SetTextCharacterExtra, int, charExtra, static_cast<int>(0x80000000))
DC_ATTR(GetGraphicsMode, SetGraphicsMode, int, graphicsMode, 0)

int GetBkMode(HDC hdc)
{
    auto dc = DcFindOrFail(hdc);
    return dc ? dc->a.bkMode : 0;
}

int SetBkMode(HDC hdc, int mode)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return 0;
    if (mode != TRANSPARENT && mode != OPAQUE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return std::exchange(dc->a.bkMode, mode);
}

int GetROP2(HDC hdc)
{
    auto dc = DcFindOrFail(hdc);
    return dc ? dc->a.rop2 : 0;
}

int SetROP2(HDC hdc, int rop2)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || rop2 < R2_BLACK || rop2 > R2_WHITE) {
        if (dc)
            SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return std::exchange(dc->a.rop2, rop2);
}

int GetPolyFillMode(HDC hdc)
{
    auto dc = DcFindOrFail(hdc);
    return dc ? dc->a.polyFill : 0;
}

int SetPolyFillMode(HDC hdc, int mode)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || (mode != ALTERNATE && mode != WINDING))
        return 0;
    return std::exchange(dc->a.polyFill, mode);
}

COLORREF GetNearestColor(HDC hdc, COLORREF color) { return DcFindOrFail(hdc) ? (color & 0xFFFFFF) : CLR_INVALID; }

BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT old)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return FALSE;
    if (old)
        *old = dc->a.brushOrg;
    dc->a.brushOrg = POINT{x, y};
    return TRUE;
}

// ---- Mapping -----------------------------------------------------------------------------------

int GetMapMode(HDC hdc)
{
    auto dc = DcFindOrFail(hdc);
    return dc ? dc->a.mapMode : 0;
}

int SetMapMode(HDC hdc, int mode)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return 0;
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int dpi = dc->printer ? 600 : 96;
    Lock lock(UserLock());
    int old = dc->a.mapMode;
    dc->a.mapMode = mode;
    // Logical units per inch of each metric mode; y grows upwards in them.
    auto metric = [&](LONG perInch) {
        dc->a.windowExt = SIZE{perInch, perInch};
        dc->a.viewportExt = SIZE{dpi, -dpi};
    };
    switch (mode) {
    case MM_TEXT:
        dc->a.windowExt = SIZE{1, 1};
        dc->a.viewportExt = SIZE{1, 1};
        break;
    case MM_LOMETRIC: metric(254); break;
    case MM_HIMETRIC: metric(2540); break;
    case MM_LOENGLISH: metric(100); break;
    case MM_HIENGLISH: metric(1000); break;
    case MM_TWIPS: metric(1440); break;
    case MM_ISOTROPIC:
        if (old != MM_ISOTROPIC && old != MM_ANISOTROPIC)
            metric(254);
        break;
    default: break; // MM_ANISOTROPIC keeps the current extents
    }
    return old;
}

static BOOL GetPointAttr(HDC hdc, POINT DcAttrs::*field, LPPOINT out)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !out)
        return FALSE;
    *out = dc->a.*field;
    return TRUE;
}

static BOOL SetPointAttr(HDC hdc, POINT DcAttrs::*field, int x, int y, LPPOINT old, bool offset)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return FALSE;
    Lock lock(UserLock());
    if (old)
        *old = dc->a.*field;
    if (offset)
        dc->a.*field = POINT{(dc->a.*field).x + x, (dc->a.*field).y + y};
    else
        dc->a.*field = POINT{x, y};
    return TRUE;
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old) { return SetPointAttr(hdc, &DcAttrs::windowOrg, x, y, old, false); }
BOOL GetWindowOrgEx(HDC hdc, LPPOINT point) { return GetPointAttr(hdc, &DcAttrs::windowOrg, point); }
BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old) { return SetPointAttr(hdc, &DcAttrs::viewportOrg, x, y, old, false); }
BOOL GetViewportOrgEx(HDC hdc, LPPOINT point) { return GetPointAttr(hdc, &DcAttrs::viewportOrg, point); }
BOOL OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT old) { return SetPointAttr(hdc, &DcAttrs::windowOrg, x, y, old, true); }
BOOL OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT old) { return SetPointAttr(hdc, &DcAttrs::viewportOrg, x, y, old, true); }

static void Isotropic(DeviceContext& dc)
{
    if (dc.a.mapMode != MM_ISOTROPIC || !dc.a.windowExt.cx || !dc.a.windowExt.cy)
        return;
    // Keep one scale for both axes: the smaller one, with the signs as set.
    double sx = std::abs(static_cast<double>(dc.a.viewportExt.cx) / dc.a.windowExt.cx);
    double sy = std::abs(static_cast<double>(dc.a.viewportExt.cy) / dc.a.windowExt.cy);
    if (sx > sy) {
        LONG v = static_cast<LONG>(std::lround(std::abs(dc.a.windowExt.cx) * sy));
        dc.a.viewportExt.cx = dc.a.viewportExt.cx < 0 ? -v : v;
    } else if (sy > sx) {
        LONG v = static_cast<LONG>(std::lround(std::abs(dc.a.windowExt.cy) * sx));
        dc.a.viewportExt.cy = dc.a.viewportExt.cy < 0 ? -v : v;
    }
}

static BOOL SetExt(HDC hdc, SIZE DcAttrs::*field, int x, int y, LPSIZE old)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return FALSE;
    Lock lock(UserLock());
    if (old)
        *old = dc->a.*field;
    if (dc->a.mapMode != MM_ISOTROPIC && dc->a.mapMode != MM_ANISOTROPIC)
        return TRUE; // fixed in the other modes
    if (x == 0 || y == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    dc->a.*field = SIZE{x, y};
    Isotropic(*dc);
    return TRUE;
}

BOOL SetWindowExtEx(HDC hdc, int x, int y, LPSIZE old) { return SetExt(hdc, &DcAttrs::windowExt, x, y, old); }
BOOL SetViewportExtEx(HDC hdc, int x, int y, LPSIZE old) { return SetExt(hdc, &DcAttrs::viewportExt, x, y, old); }

BOOL GetWindowExtEx(HDC hdc, LPSIZE size)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !size)
        return FALSE;
    *size = dc->a.windowExt;
    return TRUE;
}

BOOL GetViewportExtEx(HDC hdc, LPSIZE size)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !size)
        return FALSE;
    *size = dc->a.viewportExt;
    return TRUE;
}

BOOL ScaleViewportExtEx(HDC hdc, int xn, int xd, int yn, int yd, LPSIZE old)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !xd || !yd)
        return FALSE;
    SIZE e = dc->a.viewportExt;
    return SetViewportExtEx(hdc, MulDiv(e.cx, xn, xd), MulDiv(e.cy, yn, yd), old);
}

BOOL ScaleWindowExtEx(HDC hdc, int xn, int xd, int yn, int yd, LPSIZE old)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !xd || !yd)
        return FALSE;
    SIZE e = dc->a.windowExt;
    return SetWindowExtEx(hdc, MulDiv(e.cx, xn, xd), MulDiv(e.cy, yn, yd), old);
}

BOOL LPtoDP(HDC hdc, LPPOINT points, int count)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || (!points && count))
        return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = ToDevice(*dc, points[i]);
    return TRUE;
}

BOOL DPtoLP(HDC hdc, LPPOINT points, int count)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || (!points && count))
        return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = ToLogical(*dc, points[i]);
    return TRUE;
}

BOOL SetWorldTransform(HDC hdc, const XFORM* xf)
{
    auto dc = DcFindOrFail(hdc);
    return dc && xf && dc->a.graphicsMode == GM_ADVANCED;
}

BOOL GetWorldTransform(HDC hdc, XFORM* xf)
{
    if (!DcFindOrFail(hdc) || !xf)
        return FALSE;
    *xf = XFORM{1, 0, 0, 1, 0, 0};
    return TRUE;
}

BOOL GetDCOrgEx(HDC hdc, LPPOINT point)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !point)
        return FALSE;
    *point = POINT{0, 0};
    if (dc->hwnd)
        ClientToScreen(dc->hwnd, point);
    return TRUE;
}

// ---- Clipping -------------------------------------------------------------------------------------

static Region Surface(const DeviceContext& dc) { return RectRegion(RECT{0, 0, dc.surface.cx, dc.surface.cy}); }

static int ClipResult(const DeviceContext& dc) { return dc.a.hasClip ? RegionKind(dc.a.clip) : SIMPLEREGION; }

int ExtSelectClipRgn(HDC hdc, HRGN rgn, int mode)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return ERROR;
    Lock lock(UserLock());
    if (!rgn) {
        if (mode != RGN_COPY) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return ERROR;
        }
        dc->a.hasClip = false;
        dc->a.clip = Region{};
        return SIMPLEREGION;
    }
    auto o = GdiFind(rgn);
    if (!o || o->type != OBJ_REGION) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    // The region is in device units; a copy is kept.
    Region cur = dc->a.hasClip ? dc->a.clip : Surface(*dc);
    dc->a.clip = mode == RGN_COPY ? o->region : CombineRegions(cur, o->region, mode);
    dc->a.hasClip = true;
    return ClipResult(*dc);
}

int SelectClipRgn(HDC hdc, HRGN rgn) { return ExtSelectClipRgn(hdc, rgn, RGN_COPY); }

static int ClipRect(HDC hdc, int left, int top, int right, int bottom, int mode)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return ERROR;
    Lock lock(UserLock());
    RECT d = ToDevice(*dc, RECT{left, top, right, bottom});
    Region cur = dc->a.hasClip ? dc->a.clip : Surface(*dc);
    dc->a.clip = CombineRegions(cur, RectRegion(d), mode);
    dc->a.hasClip = true;
    return ClipResult(*dc);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) { return ClipRect(hdc, left, top, right, bottom, RGN_AND); }
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) { return ClipRect(hdc, left, top, right, bottom, RGN_DIFF); }

int OffsetClipRgn(HDC hdc, int x, int y)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return ERROR;
    Lock lock(UserLock());
    if (dc->a.hasClip) {
        POINT o = ToDevice(*dc, POINT{x, y}), z = ToDevice(*dc, POINT{0, 0});
        OffsetRegion(dc->a.clip, o.x - z.x, o.y - z.y);
    }
    return ClipResult(*dc);
}

int GetClipBox(HDC hdc, LPRECT rect)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !rect)
        return ERROR;
    Lock lock(UserLock());
    RECT d = dc->a.hasClip ? RegionBox(dc->a.clip) : RECT{0, 0, dc->surface.cx, dc->surface.cy};
    POINT a = ToLogical(*dc, POINT{d.left, d.top}), b = ToLogical(*dc, POINT{d.right, d.bottom});
    *rect = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return dc->a.hasClip ? RegionKind(dc->a.clip) : SIMPLEREGION;
}

int GetClipRgn(HDC hdc, HRGN rgn)
{
    auto dc = DcFindOrFail(hdc);
    auto o = GdiFind(rgn);
    if (!dc || !o || o->type != OBJ_REGION)
        return -1;
    if (!dc->a.hasClip)
        return 0;
    o->region = dc->a.clip;
    return 1;
}

BOOL PtVisible(HDC hdc, int x, int y)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return -1;
    POINT d = ToDevice(*dc, POINT{x, y});
    if (dc->a.hasClip)
        return RegionContains(dc->a.clip, d);
    return d.x >= 0 && d.y >= 0 && d.x < dc->surface.cx && d.y < dc->surface.cy;
}

BOOL RectVisible(HDC hdc, const RECT* rect)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !rect)
        return FALSE;
    RECT d = ToDevice(*dc, *rect), i;
    Region clip = dc->a.hasClip ? dc->a.clip : Surface(*dc);
    for (auto& r : clip.rects)
        if (IntersectRect(&i, &r, &d))
            return TRUE;
    return FALSE;
}

// ---- Text metrics ----------------------------------------------------------------------------------

static LONG ToLogicalY(const DeviceContext& dc, LONG v)
{
    if (dc.a.mapMode == MM_TEXT)
        return v;
    return std::abs(MulDiv(v, dc.a.windowExt.cy, dc.a.viewportExt.cy ? dc.a.viewportExt.cy : 1));
}

static LONG ToLogicalX(const DeviceContext& dc, LONG v)
{
    if (dc.a.mapMode == MM_TEXT)
        return v;
    return std::abs(MulDiv(v, dc.a.windowExt.cx, dc.a.viewportExt.cx ? dc.a.viewportExt.cx : 1));
}

BOOL GetTextMetricsW(HDC hdc, LPTEXTMETRICW tm)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !tm)
        return FALSE;
    tqx::win::FillTextMetrics(DcFont(*dc), tm);
    if (dc->a.mapMode != MM_TEXT) {
        tm->tmHeight = ToLogicalY(*dc, tm->tmHeight);
        tm->tmAscent = ToLogicalY(*dc, tm->tmAscent);
        tm->tmDescent = ToLogicalY(*dc, tm->tmDescent);
        tm->tmInternalLeading = ToLogicalY(*dc, tm->tmInternalLeading);
        tm->tmAveCharWidth = ToLogicalX(*dc, tm->tmAveCharWidth);
        tm->tmMaxCharWidth = ToLogicalX(*dc, tm->tmMaxCharWidth);
    }
    return TRUE;
}

BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA tm)
{
    TEXTMETRICW w;
    if (!tm || !GetTextMetricsW(hdc, &w))
        return FALSE;
    std::memcpy(tm, &w, offsetof(TEXTMETRICA, tmFirstChar));
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = w.tmItalic;
    tm->tmUnderlined = w.tmUnderlined;
    tm->tmStruckOut = w.tmStruckOut;
    tm->tmPitchAndFamily = w.tmPitchAndFamily;
    tm->tmCharSet = w.tmCharSet;
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !size || count < 0 || (!text && count)) {
        if (dc)
            SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    FontModel f = DcFont(*dc);
    LONG w = tqx::win::TextWidth(f, text, count) + dc->a.charExtra * count;
    *size = SIZE{ToLogicalX(*dc, w), ToLogicalY(*dc, f.height)};
    return TRUE;
}

BOOL GetTextExtentPointW(HDC hdc, LPCWSTR text, int count, LPSIZE size) { return GetTextExtentPoint32W(hdc, text, count, size); }

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size)
{
    std::wstring w = text ? Widen(text, count) : std::wstring();
    return GetTextExtentPoint32W(hdc, w.c_str(), static_cast<int>(w.size()), size);
}

BOOL GetTextExtentExPointW(HDC hdc, LPCWSTR text, int count, int maxExtent, LPINT fit, LPINT dx, LPSIZE size)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !size || count < 0 || (!text && count))
        return FALSE;
    FontModel f = DcFont(*dc);
    int total = 0, n = 0;
    for (int i = 0; i < count; ++i) {
        total += tqx::win::CharWidth(f, text[i]) + dc->a.charExtra;
        if (dx)
            dx[i] = ToLogicalX(*dc, total);
        if (maxExtent < 0 || ToLogicalX(*dc, total) <= maxExtent)
            n = i + 1;
    }
    if (fit)
        *fit = n;
    *size = SIZE{ToLogicalX(*dc, total), ToLogicalY(*dc, f.height)};
    return TRUE;
}

BOOL GetCharWidth32W(HDC hdc, UINT first, UINT last, LPINT buffer)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !buffer || last < first)
        return FALSE;
    FontModel f = DcFont(*dc);
    for (UINT c = first; c <= last; ++c)
        buffer[c - first] = ToLogicalX(*dc, tqx::win::CharWidth(f, static_cast<wchar_t>(c)));
    return TRUE;
}

BOOL GetCharABCWidthsW(HDC hdc, UINT first, UINT last, LPABC abc)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc || !abc || last < first)
        return FALSE;
    FontModel f = DcFont(*dc);
    for (UINT c = first; c <= last; ++c)
        abc[c - first] = ABC{0, static_cast<UINT>(ToLogicalX(*dc, tqx::win::CharWidth(f, static_cast<wchar_t>(c)))), 0};
    return TRUE;
}

int GetTextFaceW(HDC hdc, int count, LPWSTR faceName)
{
    auto dc = DcFindOrFail(hdc);
    if (!dc)
        return 0;
    std::wstring face = DcFont(*dc).face;
    if (!faceName)
        return static_cast<int>(face.size()) + 1;
    int n = std::min<int>(count - 1, static_cast<int>(face.size()));
    if (n < 0)
        return 0;
    std::copy_n(face.data(), n, faceName);
    faceName[n] = 0;
    return n + 1;
}

LONG GetDialogBaseUnits()
{
    SIZE s = tqx::win::DialogBaseUnits(tqx::win::ModelFont(tqx::win::DefaultDialogLogFont()));
    return MAKELONG(s.cx, s.cy);
}

BOOL MapDialogRect(HWND hDlg, LPRECT rect)
{
    if (!FindOrFail(hDlg) || !rect)
        return FALSE;
    LOGFONTW lf = tqx::win::DefaultDialogLogFont();
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hDlg, WM_GETFONT, 0, 0));
    if (auto f = GdiFind(font); f && f->type == OBJ_FONT)
        lf = f->font;
    SIZE base = tqx::win::DialogBaseUnits(tqx::win::ModelFont(lf));
    rect->left = MulDiv(rect->left, base.cx, 4);
    rect->right = MulDiv(rect->right, base.cx, 4);
    rect->top = MulDiv(rect->top, base.cy, 8);
    rect->bottom = MulDiv(rect->bottom, base.cy, 8);
    return TRUE;
}
