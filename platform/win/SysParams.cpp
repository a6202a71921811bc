// The system's fixed parameters: colours (Windows' default scheme), metrics
// of a 1920 x 1080 screen at 96 dpi, SystemParametersInfo, cursors and icons
// (the standard ones and those of the deliverables' resources), and bitmaps
// loaded from resources.
#include <algorithm>
#include <cstring>

#include "platform/win/GdiInternal.h"
#include "platform/win/Resource.h"

using namespace tqx::win::detail;

namespace {

COLORREF g_colors[COLOR_MENUBAR + 1] = {
    RGB(200, 200, 200), // COLOR_SCROLLBAR
    RGB(0, 0, 0),       // COLOR_BACKGROUND
    RGB(153, 180, 209), // COLOR_ACTIVECAPTION
    RGB(191, 205, 219), // COLOR_INACTIVECAPTION
    RGB(240, 240, 240), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(100, 100, 100), // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(0, 0, 0),       // COLOR_CAPTIONTEXT
    RGB(180, 180, 180), // COLOR_ACTIVEBORDER
    RGB(244, 247, 252), // COLOR_INACTIVEBORDER
    RGB(171, 171, 171), // COLOR_APPWORKSPACE
    RGB(0, 120, 215),   // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240), // COLOR_BTNFACE
    RGB(160, 160, 160), // COLOR_BTNSHADOW
    RGB(109, 109, 109), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(0, 0, 0),       // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105), // COLOR_3DDKSHADOW
    RGB(227, 227, 227), // COLOR_3DLIGHT
    RGB(0, 0, 0),       // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
    RGB(0, 0, 0),       // 25, unused
    RGB(0, 102, 204),   // COLOR_HOTLIGHT
    RGB(185, 209, 234), // COLOR_GRADIENTACTIVECAPTION
    RGB(215, 228, 242), // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 120, 215),   // COLOR_MENUHILIGHT
    RGB(240, 240, 240), // COLOR_MENUBAR
};

constexpr int kScreenW = 1920;
constexpr int kScreenH = 1080;
constexpr int kTaskbar = 40;

} // namespace

DWORD GetSysColor(int index)
{
    if (index < 0 || index > COLOR_MENUBAR)
        return 0;
    Lock lock(UserLock());
    return g_colors[index];
}

HBRUSH GetSysColorBrush(int index) { return SysColorBrush(index); }

BOOL SetSysColors(int count, const INT* elements, const COLORREF* values)
{
    if (count < 0 || (count && (!elements || !values)))
        return FALSE;
    {
        Lock lock(UserLock());
        for (int i = 0; i < count; ++i)
            if (elements[i] >= 0 && elements[i] <= COLOR_MENUBAR)
                g_colors[elements[i]] = values[i] & 0xFFFFFF;
    }
    for (int i = 0; i < count; ++i)
        SysColorBrush(elements[i]); // refreshes the brush's colour
    SendMessageW(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXVIRTUALSCREEN: return kScreenW;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN: return kScreenH;
    case SM_CYFULLSCREEN: return kScreenH - kTaskbar - 23;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    case SM_CYSMCAPTION: return 19;
    case SM_CXSIZE: return 36;
    case SM_CYSIZE: return 22;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE: return 16;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE: return 19;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    case SM_CXMIN: return 132;
    case SM_CYMIN: return 38;
    case SM_CXMINTRACK: return 136;
    case SM_CYMINTRACK: return 39;
    case SM_CXMAXTRACK: return kScreenW + 12;
    case SM_CYMAXTRACK: return kScreenH + 12;
    case SM_CXMAXIMIZED: return kScreenW + 8;
    case SM_CYMAXIMIZED: return kScreenH - kTaskbar + 8;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 28;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 75;
    case SM_CXMINSPACING: return 160;
    case SM_CYMINSPACING: return 28;
    case SM_MOUSEPRESENT:
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS:
    case SM_SAMEDISPLAYFORMAT: return 1;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN: return 0;
    default: return 0;
    }
}

static void FillLogFont(LOGFONTW& lf, int height, int weight)
{
    lf = tqx::win::DefaultDialogLogFont();
    lf.lfHeight = height;
    lf.lfWeight = weight;
    const wchar_t face[] = L"Segoe UI";
    std::fill(std::begin(lf.lfFaceName), std::end(lf.lfFaceName), 0);
    std::copy(std::begin(face), std::end(face), lf.lfFaceName);
}

BOOL SystemParametersInfoW(UINT action, UINT, PVOID pvParam, UINT)
{
    switch (action) {
    case SPI_GETWORKAREA:
        if (!pvParam)
            return FALSE;
        *static_cast<RECT*>(pvParam) = RECT{0, 0, kScreenW, kScreenH - kTaskbar};
        return TRUE;
    case SPI_GETNONCLIENTMETRICS: {
        auto* m = static_cast<NONCLIENTMETRICSW*>(pvParam);
        if (!m || (m->cbSize != sizeof(NONCLIENTMETRICSW) && m->cbSize != sizeof(NONCLIENTMETRICSW) - sizeof(int)))
            return FALSE;
        UINT size = m->cbSize;
        std::memset(m, 0, size);
        m->cbSize = size;
        m->iBorderWidth = 1;
        m->iScrollWidth = m->iScrollHeight = 17;
        m->iCaptionWidth = 36;
        m->iCaptionHeight = 22;
        FillLogFont(m->lfCaptionFont, -12, FW_NORMAL);
        m->iSmCaptionWidth = m->iSmCaptionHeight = 22;
        FillLogFont(m->lfSmCaptionFont, -12, FW_NORMAL);
        m->iMenuWidth = m->iMenuHeight = 19;
        FillLogFont(m->lfMenuFont, -12, FW_NORMAL);
        FillLogFont(m->lfStatusFont, -12, FW_NORMAL);
        FillLogFont(m->lfMessageFont, -12, FW_NORMAL);
        return TRUE;
    }
    case SPI_GETICONTITLELOGFONT:
        if (!pvParam)
            return FALSE;
        FillLogFont(*static_cast<LOGFONTW*>(pvParam), -12, FW_NORMAL);
        return TRUE;
    case SPI_GETWHEELSCROLLLINES:
        if (!pvParam)
            return FALSE;
        *static_cast<UINT*>(pvParam) = 3;
        return TRUE;
    case SPI_GETBORDER:
    case SPI_GETKEYBOARDDELAY:
        if (!pvParam)
            return FALSE;
        *static_cast<int*>(pvParam) = 1;
        return TRUE;
    case SPI_GETKEYBOARDSPEED:
        if (!pvParam)
            return FALSE;
        *static_cast<DWORD*>(pvParam) = 31;
        return TRUE;
    case SPI_GETMENUSHOWDELAY:
    case SPI_GETMOUSEHOVERTIME:
        if (!pvParam)
            return FALSE;
        *static_cast<UINT*>(pvParam) = 400;
        return TRUE;
    case SPI_GETMOUSEHOVERWIDTH:
    case SPI_GETMOUSEHOVERHEIGHT:
        if (!pvParam)
            return FALSE;
        *static_cast<UINT*>(pvParam) = 4;
        return TRUE;
    case SPI_GETFLATMENU:
    case SPI_GETDROPSHADOW:
    case SPI_GETKEYBOARDCUES:
    case SPI_GETGRADIENTCAPTIONS:
        if (!pvParam)
            return FALSE;
        *static_cast<BOOL*>(pvParam) = action == SPI_GETGRADIENTCAPTIONS || action == SPI_GETDROPSHADOW;
        return TRUE;
    case SPI_GETHIGHCONTRAST:
        if (!pvParam)
            return FALSE;
        // HIGHCONTRAST: cbSize, dwFlags (0: off), scheme name
        static_cast<DWORD*>(pvParam)[1] = 0;
        return TRUE;
    default: SetLastError(ERROR_INVALID_PARAMETER); return FALSE;
    }
}

BOOL SystemParametersInfoA(UINT action, UINT param, PVOID pvParam, UINT winIni)
{
    return SystemParametersInfoW(action, param, pvParam, winIni);
}

UINT GetDpiForWindow(HWND hWnd) { return FindOrFail(hWnd) ? 96 : 0; }

// ---- Cursors and icons ------------------------------------------------------------------------------

namespace {

struct IconData {
    bool cursor = false;
    bool shared = false;
    ULONG_PTR id = 0;       // standard id, or 0
    LONG width = 32;
    LONG height = 32;
    std::shared_ptr<const tqx::win::Picture> picture; // the picture when it came from a resource
};

struct IconTable {
    std::map<ULONG_PTR, IconData> icons;
    ULONG_PTR next = 0x00C10000;
    std::map<ULONG_PTR, ULONG_PTR> standard; // (cursor? 0x10000:0) + id -> handle
    HCURSOR current = nullptr;
    int showCount = 0;
};

IconTable& Icons()
{
    static IconTable t;
    return t;
}

HICON AddIcon(IconData d)
{
    auto& t = Icons();
    ULONG_PTR h = t.next;
    t.next += 4;
    t.icons[h] = std::move(d);
    return reinterpret_cast<HICON>(h);
}

HICON Standard(bool cursor, ULONG_PTR id)
{
    Lock lock(UserLock());
    auto& t = Icons();
    ULONG_PTR key = (cursor ? 0x10000 : 0) + id;
    auto it = t.standard.find(key);
    if (it != t.standard.end())
        return reinterpret_cast<HICON>(it->second);
    IconData d;
    d.cursor = cursor;
    d.shared = true;
    d.id = id;
    HICON h = AddIcon(d);
    t.standard[key] = reinterpret_cast<ULONG_PTR>(h);
    return h;
}

bool KnownCursor(ULONG_PTR id) { return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32651); }
bool KnownIcon(ULONG_PTR id) { return id >= 32512 && id <= 32518; }

HICON FromResource(HINSTANCE hInstance, LPCWSTR name, bool cursor, UINT type)
{
    tqx::ImageResourceInfo info;
    if (!tqx::FindImageResource(hInstance, name, type, info)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    IconData d;
    d.cursor = cursor;
    d.width = info.width;
    d.height = info.height;
    auto pic = std::make_shared<tqx::win::Picture>();
    pic->width = info.width;
    pic->height = info.height;
    pic->png = std::move(info.bytes);
    d.picture = std::move(pic);
    Lock lock(UserLock());
    return AddIcon(std::move(d));
}

// LoadCursorW and LoadIconW: without a module one of the standard ones, by
// its number; otherwise the module's resource.
HICON LoadIconOrCursor(HINSTANCE hInstance, LPCWSTR name, bool cursor)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!hInstance) {
        ULONG_PTR id = reinterpret_cast<ULONG_PTR>(name);
        if (!IS_INTRESOURCE(name) || !(cursor ? KnownCursor(id) : KnownIcon(id))) {
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
        return Standard(cursor, id);
    }
    return FromResource(hInstance, name, cursor, cursor ? IMAGE_CURSOR : IMAGE_ICON);
}

} // namespace

HCURSOR LoadCursorW(HINSTANCE hInstance, LPCWSTR cursorName) { return LoadIconOrCursor(hInstance, cursorName, true); }

HCURSOR LoadCursorA(HINSTANCE hInstance, LPCSTR cursorName)
{
    return LoadCursorW(hInstance, WideName(cursorName).get());
}

HICON LoadIconW(HINSTANCE hInstance, LPCWSTR iconName) { return LoadIconOrCursor(hInstance, iconName, false); }

HICON LoadIconA(HINSTANCE hInstance, LPCSTR iconName)
{
    return LoadIconW(hInstance, WideName(iconName).get());
}

static bool IsIconHandle(HICON h)
{
    Lock lock(UserLock());
    return Icons().icons.count(reinterpret_cast<ULONG_PTR>(h)) != 0;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    Lock lock(UserLock());
    HCURSOR old = Icons().current;
    Icons().current = cursor;
    return old;
}

HCURSOR GetCursor()
{
    Lock lock(UserLock());
    return Icons().current;
}

int ShowCursor(BOOL show)
{
    Lock lock(UserLock());
    return show ? ++Icons().showCount : --Icons().showCount;
}

BOOL DestroyIcon(HICON icon)
{
    Lock lock(UserLock());
    auto& t = Icons();
    auto it = t.icons.find(reinterpret_cast<ULONG_PTR>(icon));
    if (it == t.icons.end()) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return FALSE;
    }
    if (!it->second.shared)
        t.icons.erase(it);
    return TRUE;
}

BOOL DestroyCursor(HCURSOR cursor)
{
    if (!IsIconHandle(cursor)) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    return DestroyIcon(cursor);
}

HICON CopyIcon(HICON icon)
{
    Lock lock(UserLock());
    auto& t = Icons();
    auto it = t.icons.find(reinterpret_cast<ULONG_PTR>(icon));
    if (it == t.icons.end()) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
        return nullptr;
    }
    IconData d = it->second;
    d.shared = false;
    return AddIcon(d);
}

HCURSOR CopyCursor(HCURSOR cursor) { return CopyIcon(cursor); }
BOOL ClipCursor(const RECT*) { return TRUE; }

HICON CreateIconIndirect(PICONINFO info)
{
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    IconData d;
    d.cursor = !info->fIcon;
    BITMAP bm{};
    if (info->hbmColor && GetObjectW(info->hbmColor, sizeof bm, &bm)) {
        d.width = bm.bmWidth;
        d.height = bm.bmHeight;
    } else if (info->hbmMask && GetObjectW(info->hbmMask, sizeof bm, &bm)) {
        d.width = bm.bmWidth;
        d.height = bm.bmHeight / 2;
    }
    Lock lock(UserLock());
    return AddIcon(d);
}

BOOL GetIconInfo(HICON icon, PICONINFO info)
{
    IconData d;
    {
        Lock lock(UserLock());
        auto it = Icons().icons.find(reinterpret_cast<ULONG_PTR>(icon));
        if (it == Icons().icons.end() || !info) {
            SetLastError(ERROR_INVALID_ICON_HANDLE);
            return FALSE;
        }
        d = it->second;
    }
    info->fIcon = !d.cursor;
    info->xHotspot = static_cast<DWORD>(d.width / 2);
    info->yHotspot = static_cast<DWORD>(d.height / 2);
    info->hbmColor = CreateBitmap(d.width, d.height, 1, 32, nullptr);
    info->hbmMask = CreateBitmap(d.width, d.height, 1, 1, nullptr);
    return TRUE;
}

// ---- Bitmaps from resources ---------------------------------------------------------------------------

HBITMAP LoadBitmapW(HINSTANCE hInstance, LPCWSTR name)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    tqx::ImageResourceInfo info;
    if (!tqx::FindImageResource(hInstance, name, IMAGE_BITMAP, info)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = info.width;
    bmi.bmiHeader.biHeight = -info.height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    HBITMAP h = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, nullptr, nullptr, 0);
    if (auto o = GdiFind(h)) {
        auto pic = std::make_shared<tqx::win::Picture>();
        pic->width = info.width;
        pic->height = info.height;
        pic->png = std::move(info.bytes);
        o->picture = std::move(pic);
    }
    return h;
}

std::shared_ptr<const tqx::win::Picture> tqx::win::detail::IconPictureOf(HICON icon)
{
    Lock lock(UserLock());
    auto it = Icons().icons.find(reinterpret_cast<ULONG_PTR>(icon));
    return it == Icons().icons.end() ? nullptr : it->second.picture;
}

bool tqx::win::GetIconPicture(HICON icon, IconPicture* out)
{
    Lock lock(UserLock());
    auto it = Icons().icons.find(reinterpret_cast<ULONG_PTR>(icon));
    if (it == Icons().icons.end() || !out)
        return false;
    out->cursor = it->second.cursor;
    out->standardId = it->second.id;
    out->width = it->second.width;
    out->height = it->second.height;
    out->picture = it->second.picture;
    return true;
}

HANDLE LoadImageW(HINSTANCE hInstance, LPCWSTR name, UINT type, int cx, int cy, UINT flags)
{
    (void)cx;
    (void)cy;
    if (flags & LR_LOADFROMFILE) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    switch (type) {
    case IMAGE_BITMAP: return LoadBitmapW(hInstance, name);
    case IMAGE_ICON: return LoadIconW(hInstance, name);
    case IMAGE_CURSOR: return LoadCursorW(hInstance, name);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HANDLE CopyImage(HANDLE image, UINT type, int cx, int cy, UINT flags)
{
    HANDLE copy = nullptr;
    if (type == IMAGE_BITMAP) {
        BITMAP bm{};
        if (!GetObjectW(image, sizeof bm, &bm))
            return nullptr;
        copy = CreateBitmap(cx ? cx : bm.bmWidth, cy ? cy : bm.bmHeight, 1, bm.bmBitsPixel, nullptr);
    } else if (type == IMAGE_ICON || type == IMAGE_CURSOR) {
        copy = CopyIcon(static_cast<HICON>(image));
    } else {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (copy && (flags & LR_COPYDELETEORG)) {
        if (type == IMAGE_BITMAP)
            DeleteObject(image);
        else
            DestroyIcon(static_cast<HICON>(image));
    }
    return copy;
}
