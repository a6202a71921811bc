// The display list: what a device context was asked to draw. Nothing here
// draws pixels; every drawing call of WinGdi.h/WinUser.h is recorded with its
// arguments (in logical coordinates, as passed, and in device coordinates) and
// the state of the DC at the time (pen, brush, font, colours, modes, clip), so
// that tests can check painting and a renderer can later play it back.
//
// Each DC keeps its own list. A window's DCs (BeginPaint, GetDC, GetWindowDC)
// append to the window's list, which lives until the window is destroyed or
// the list is cleared; memory DCs keep theirs until deleted. Device
// coordinates are the client area's, except for a window DC (GetWindowDC,
// WM_NCPAINT), whose start at the window's top-left corner. A list keeps at
// most its 20000 most recent calls (the older half goes when it is full), so
// that a program painting for hours does not grow without end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/WinGdi.h"
#include "platform/win/WinUser.h"

namespace tqx::win {

struct DrawState {
    HPEN pen = nullptr;
    LOGPEN penInfo{};
    HBRUSH brush = nullptr;
    LOGBRUSH brushInfo{};
    HFONT font = nullptr;
    LOGFONTW fontInfo{};
    HBITMAP bitmap = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = 0;
    int mapMode = MM_TEXT;
    SIZE windowExt{1, 1};   // the mapping's extents: device size = logical * viewport / window
    SIZE viewportExt{1, 1};
    bool hasClip = false;
    RECT clipBox{};  // device coordinates; valid when hasClip
};

// The pixels a call draws from a picture: a bitmap from a resource or an
// icon (the PNG file's bytes). Shared by every call that draws it.
struct Picture {
    LONG width = 0;
    LONG height = 0;
    std::vector<BYTE> png;
};

struct DrawCall;
using DisplayList = std::vector<DrawCall>;

struct DrawCall {
    std::string op;            // the function's name: "FillRect", "TextOut", "DrawText", ...
    std::vector<LONG> args;    // integer arguments in logical coordinates, in the order of the call
    RECT rect{};               // the rectangle the call works on, in device coordinates (empty when none)
    std::vector<POINT> points; // polygon/polyline points, in device coordinates
    std::wstring text;         // text drawn (after prefix processing for DrawText)
    UINT flags = 0;            // DT_*, ETO_*, BF_*, DFCS_*, raster operation ...
    COLORREF color = 0;        // the colour the call names (FillRect's brush colour, SetPixel ...)
    HGDIOBJ object = nullptr;  // the brush, region, bitmap or source DC the call names
    DrawState state;           // state of the DC when the call was made
    bool windowArea = false;   // drawn through a window DC: device coordinates start at the window's corner
    uint64_t serial = 0;       // order of the call among all calls recorded in the process
    // Blits: the picture of the bitmap in the source DC, and what had been
    // drawn into the source DC before (its own device coordinates); icons:
    // the icon's picture.
    std::shared_ptr<const Picture> picture;
    std::shared_ptr<const DisplayList> source;
};

// The calls recorded through HDC so far (empty for an unknown DC).
PLATFORM_API DisplayList GetDisplayList(HDC hdc);
// Everything drawn on HWND's DCs since it was created or last cleared.
PLATFORM_API DisplayList GetWindowDisplayList(HWND hwnd);
PLATFORM_API void ClearWindowDisplayList(HWND hwnd);
// The calls of LIST named OP, in order.
PLATFORM_API DisplayList FindCalls(const DisplayList& list, const std::string& op);
// All texts drawn (TextOut, ExtTextOut, DrawText ...), in order.
PLATFORM_API std::vector<std::wstring> DrawnTexts(const DisplayList& list);
// One line per call, for failure messages.
PLATFORM_API std::string DumpDisplayList(const DisplayList& list);
// The serial of the last call recorded for HWND (0 when none): it changes
// whenever the window draws, so a display knows what to show again.
PLATFORM_API uint64_t WindowPaintSerial(HWND hwnd);

// What an icon or cursor handle shows: one of the standard ones (its IDI_ or
// IDC_ number) or a picture from a resource.
struct IconPicture {
    bool cursor = false;
    ULONG_PTR standardId = 0;
    LONG width = 0;
    LONG height = 0;
    std::shared_ptr<const Picture> picture;
};
PLATFORM_API bool GetIconPicture(HICON icon, IconPicture* out);

} // namespace tqx::win
