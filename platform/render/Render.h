// The renderer: plays what the headless window system recorded (the display
// lists of windows and DCs) into pixels with Cairo and Pango, in the classic
// look, and writes PNG files and PDF pages. It decides nothing about windows:
// what a window shows is what the window system says it painted, with the
// frame, caption and menu bar that the window system leaves to a display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/DisplayList.h"
#include "platform/win/WinUser.h"

namespace tqx::render {

// Pixels in memory, row after row, each 0x00RRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    COLORREF At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return CLR_INVALID;
        uint32_t p = pixels[static_cast<size_t>(y) * width + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
};

// HWND as it shows now: its frame, what it and its visible children painted
// (children clipped to their parents' client areas), and the caret. Nothing
// is painted here: call PaintNow first for what is still invalid.
PLATFORM_API Image RenderWindow(HWND hwnd);
// Lets HWND and its children paint whatever is invalid (WM_NCPAINT, WM_ERASEBKGND, WM_PAINT).
PLATFORM_API void PaintNow(HWND hwnd);
// A display list of WIDTH x HEIGHT device pixels on BACKGROUND.
PLATFORM_API Image RenderDisplayList(const win::DisplayList& list, int width, int height,
                                     COLORREF background = RGB(255, 255, 255));

PLATFORM_API bool SavePng(const Image& image, const std::string& path, std::string* error = nullptr);
PLATFORM_API bool SaveWindowPng(HWND hwnd, const std::string& path, std::string* error = nullptr);
// HWND as one PDF page of its size (a pixel is a point).
PLATFORM_API bool SaveWindowPdf(HWND hwnd, const std::string& path, std::string* error = nullptr);
PLATFORM_API bool LoadPng(const std::string& path, Image* out, std::string* error = nullptr);

// True when the font the font model describes (Liberation Sans) is there;
// otherwise MESSAGE says what is missing (text is then drawn with whatever
// font the system finds, not where the layout expects it).
PLATFORM_API bool FontsReady(std::string* message = nullptr);

} // namespace tqx::render
