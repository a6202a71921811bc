// Composition of a window tree: each window's non-client area, then its
// display list (window-DC calls from the window's corner, client-DC calls
// from the client area's corner and kept inside it), then the caret, then
// its visible children in the order Windows paints them (the top of the
// z-order first), clipped to the client area. Also the public entry points of Render.h.
#include "platform/render/Compose.h"

#include <cairo-pdf.h>

#include <cstring>

#include "platform/render/Classic.h"
#include "platform/render/Painter.h"
#include "platform/render/Render.h"
#include "platform/render/Text.h"
#include "platform/win/Headless.h"

namespace tqx::render {

namespace {

// EVEN_HIDDEN draws HWND itself though it is hidden (a dialog not yet shown, a
// headless message box still has its picture); its hidden children stay out.
void DrawWindowAt(cairo_t* cr, HWND hwnd, POINT origin, bool evenHidden = false)
{
    if (!evenHidden && !(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VISIBLE))
        return;
    RECT wr, cl;
    if (!GetWindowRect(hwnd, &wr) || !GetClientRect(hwnd, &cl))
        return;
    POINT corner{0, 0};
    ClientToScreen(hwnd, &corner);
    POINT offset{corner.x - wr.left, corner.y - wr.top};
    cairo_save(cr);
    cairo_translate(cr, wr.left - origin.x, wr.top - origin.y);
    cairo_rectangle(cr, 0, 0, wr.right - wr.left, wr.bottom - wr.top);
    cairo_clip(cr);
    DrawNonClient(cr, hwnd);
    PlayArea area;
    area.clientOffset = offset;
    area.client = RECT{offset.x, offset.y, offset.x + cl.right, offset.y + cl.bottom};
    area.clipToClient = true;
    PlayDisplayList(cr, win::GetWindowDisplayList(hwnd), area);
    HWND caretWnd = nullptr;
    RECT caret;
    bool shown = false;
    if (win::GetCaretInfo(&caretWnd, &caret, &shown) && caretWnd == hwnd && shown) {
        OffsetRect(&caret, offset.x, offset.y);
        cairo_save(cr);
        cairo_rectangle(cr, area.client.left, area.client.top, cl.right, cl.bottom);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
        FillBox(cr, caret, RGB(255, 255, 255));
        cairo_restore(cr);
    }
    std::vector<HWND> kids;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        kids.push_back(c);
    if (!kids.empty()) {
        cairo_rectangle(cr, area.client.left, area.client.top, cl.right, cl.bottom);
        cairo_clip(cr);
        // In the order Windows paints them, the top of the z-order first:
        // controls laid over a group box or a tab control (created after it,
        // so below it) show on top of it.
        for (HWND k : kids)
            DrawWindowAt(cr, k, POINT{wr.left, wr.top});
    }
    cairo_restore(cr);
}

Image FromSurface(cairo_surface_t* s)
{
    Image img;
    cairo_surface_flush(s);
    img.width = cairo_image_surface_get_width(s);
    img.height = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    img.pixels.reserve(static_cast<size_t>(img.width) * img.height);
    for (int y = 0; y < img.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        img.pixels.insert(img.pixels.end(), row, row + img.width);
    }
    for (uint32_t& p : img.pixels)
        p &= 0xFFFFFF; // RGB24 leaves the top byte undefined
    return img;
}

bool Fail(std::string* error, const std::string& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

void DrawWindowTree(cairo_t* cr, HWND hwnd)
{
    RECT wr;
    if (!GetWindowRect(hwnd, &wr))
        return;
    DrawWindowAt(cr, hwnd, POINT{wr.left, wr.top});
    DrawDroppedLists(cr, hwnd, POINT{wr.left, wr.top});
}

cairo_surface_t* WindowSurface(HWND hwnd)
{
    RECT wr{0, 0, 0, 0};
    GetWindowRect(hwnd, &wr);
    int w = std::max<LONG>(1, wr.right - wr.left), h = std::max<LONG>(1, wr.bottom - wr.top);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    FillBox(cr, RECT{0, 0, w, h}, GetSysColor(COLOR_BTNFACE));
    if (IsWindow(hwnd)) {
        DrawWindowAt(cr, hwnd, POINT{wr.left, wr.top}, true);
        DrawDroppedLists(cr, hwnd, POINT{wr.left, wr.top});
    }
    cairo_destroy(cr);
    return s;
}

Image RenderWindow(HWND hwnd)
{
    cairo_surface_t* s = WindowSurface(hwnd);
    Image img = FromSurface(s);
    cairo_surface_destroy(s);
    return img;
}

void PaintNow(HWND hwnd)
{
    RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

Image RenderDisplayList(const win::DisplayList& list, int width, int height, COLORREF background)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
    cairo_t* cr = cairo_create(s);
    FillBox(cr, RECT{0, 0, width, height}, background);
    PlayDisplayList(cr, list, PlayArea{});
    cairo_destroy(cr);
    Image img = FromSurface(s);
    cairo_surface_destroy(s);
    return img;
}

bool SavePng(const Image& image, const std::string& path, std::string* error)
{
    if (image.width <= 0 || image.height <= 0)
        return Fail(error, "nothing to write: the image is empty");
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(data + static_cast<size_t>(y) * stride, &image.pixels[static_cast<size_t>(y) * image.width],
                    static_cast<size_t>(image.width) * 4);
    cairo_surface_mark_dirty(s);
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS)
        return Fail(error, "cannot write \"" + path + "\": " + cairo_status_to_string(st));
    return true;
}

bool SaveWindowPng(HWND hwnd, const std::string& path, std::string* error)
{
    if (!IsWindow(hwnd))
        return Fail(error, "no such window");
    cairo_surface_t* s = WindowSurface(hwnd);
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS)
        return Fail(error, "cannot write \"" + path + "\": " + cairo_status_to_string(st));
    return true;
}

bool SaveWindowPdf(HWND hwnd, const std::string& path, std::string* error)
{
    RECT wr;
    if (!GetWindowRect(hwnd, &wr))
        return Fail(error, "no such window");
    cairo_surface_t* s = cairo_pdf_surface_create(path.c_str(), wr.right - wr.left, wr.bottom - wr.top);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return Fail(error, "cannot write \"" + path + "\"");
    }
    cairo_t* cr = cairo_create(s);
    DrawWindowTree(cr, hwnd);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    cairo_status_t st = cairo_surface_status(s);
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS)
        return Fail(error, "cannot write \"" + path + "\": " + cairo_status_to_string(st));
    return true;
}

bool LoadPng(const std::string& path, Image* out, std::string* error)
{
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return Fail(error, "cannot read \"" + path + "\"");
    }
    *out = FromSurface(s);
    cairo_surface_destroy(s);
    return true;
}

bool FontsReady(std::string* message) { return CheckFonts(message); }

} // namespace tqx::render
