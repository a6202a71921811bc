// The renderer's costs: a dialog of 40 standard controls rendered to an
// image (the whole path: frame, display lists, Pango text at the model's
// advances), against drawing the same primitives straight with Cairo and a
// plain Pango layout; and, under an X server (TQX_XVFB_DISPLAY or DISPLAY),
// the latency from an X key event to the edit repainted on the X window.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>

#include "platform/base/CodePage.h"
#include "platform/render/Display.h"
#include "platform/render/Render.h"
#include "platform/win/DisplayList.h"
#include "platform/win/FontModel.h"
#include "platform/win/Headless.h"
#include "platform/win/Windows.h"

namespace {


// A dialog with 40 controls: labels, edits, check boxes, buttons, a list and a combo.
HWND FortyControls()
{
    HWND dlg = CreateWindowExW(WS_EX_DLGMODALFRAME, L"#32770", L"Czterdzieści kontrolek",
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0, 640, 420, nullptr, nullptr, nullptr,
                               nullptr);
    LOGFONTW lf = tqx::win::DefaultDialogLogFont();
    HFONT font = CreateFontIndirectW(&lf);
    auto add = [&](const wchar_t* cls, const wchar_t* text, DWORD style, DWORD ex, int x, int y, int w, int h) {
        HWND c = CreateWindowExW(ex, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, dlg, nullptr, nullptr, nullptr);
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    };
    for (int i = 0; i < 10; ++i) {
        int y = 10 + i * 30;
        add(L"Static", L"Pole z opisem:", 0, 0, 10, y + 3, 90, 14);
        add(L"Edit", L"Zażółć gęślą jaźń", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 105, y, 180, 21);
        add(L"Button", L"Opcja", BS_AUTOCHECKBOX, 0, 300, y, 90, 20);
        add(L"Button", L"Przycisk", BS_PUSHBUTTON, 0, 400, y, 90, 23);
    }
    tqx::win::PumpMessages();
    tqx::render::PaintNow(dlg);
    tqx::win::PumpMessages();
    return dlg;
}

void BM_RenderDialogOf40Controls(benchmark::State& state)
{
    HWND dlg = FortyControls();
    for (auto _ : state) {
        tqx::render::Image img = tqx::render::RenderWindow(dlg);
        benchmark::DoNotOptimize(img.pixels.data());
    }
    DestroyWindow(dlg);
}
BENCHMARK(BM_RenderDialogOf40Controls)->Unit(benchmark::kMillisecond);

// The same primitives drawn straight: the frame's rectangles, each control's
// fills and edges as rectangles, and its text with a plain Pango layout.
void BM_SamePrimitivesStraightWithCairo(benchmark::State& state)
{
    HWND dlg = FortyControls();
    struct Item {
        RECT rect;
        std::string text;
        bool isText;
    };
    std::vector<Item> items;
    RECT wr;
    GetWindowRect(dlg, &wr);
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(c, &r);
        OffsetRect(&r, -wr.left, -wr.top);
        for (auto& call : tqx::win::GetWindowDisplayList(c)) {
            RECT d = call.rect;
            OffsetRect(&d, r.left, r.top);
            items.push_back({d, tqx::WideToUtf8(call.text), !call.text.empty()});
        }
    }
    int w = wr.right - wr.left, h = wr.bottom - wr.top;
    for (auto _ : state) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
        cairo_paint(cr);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* desc = pango_font_description_from_string("Liberation Sans 11px");
        pango_layout_set_font_description(layout, desc);
        for (auto& it : items) {
            if (it.isText) {
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_move_to(cr, it.rect.left, it.rect.top);
                pango_layout_set_text(layout, it.text.c_str(), -1);
                pango_cairo_show_layout(cr, layout);
            } else {
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_rectangle(cr, it.rect.left, it.rect.top, it.rect.right - it.rect.left, it.rect.bottom - it.rect.top);
                cairo_fill(cr);
            }
        }
        pango_font_description_free(desc);
        g_object_unref(layout);
        cairo_destroy(cr);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
        cairo_surface_destroy(s);
    }
    state.counters["calls"] = static_cast<double>(items.size());
    DestroyWindow(dlg);
}
BENCHMARK(BM_SamePrimitivesStraightWithCairo)->Unit(benchmark::kMillisecond);

// One key sent to the X window (from another connection), until the edit
// holds the character and the window was shown again.
void BM_XKeyToRepaintedEdit(benchmark::State& state)
{
    const char* d = std::getenv("TQX_XVFB_DISPLAY");
    if (!d)
        d = std::getenv("DISPLAY");
    if (!d || !*d) {
        state.SkipWithError("no X server (TQX_XVFB_DISPLAY or DISPLAY)");
        return;
    }
    setenv("DISPLAY", d, 1);
    setenv("TQX_DISPLAY", "x11", 1);
    if (tqx::render::StartDisplay() != tqx::render::DisplayKind::X11) {
        state.SkipWithError("the X server cannot be opened");
        return;
    }
    HWND top = CreateWindowExW(0, L"#32770", L"Opóźnienie", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 300, 80,
                               nullptr, nullptr, nullptr, nullptr);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE, 10, 10, 270, 22, top, nullptr,
                                nullptr, nullptr);
    SetFocus(edit);
    auto idle = [] {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    };
    for (int i = 0; i < 40; ++i)
        idle();
    Display* dpy = XOpenDisplay(nullptr);
    Window focus;
    int revert;
    XGetInputFocus(dpy, &focus, &revert);
    KeyCode code = XKeysymToKeycode(dpy, XK_a);
    for (auto _ : state) {
        int before = GetWindowTextLengthW(edit);
        uint64_t painted = tqx::win::WindowPaintSerial(edit);
        XEvent e{};
        e.xkey.type = KeyPress;
        e.xkey.display = dpy;
        e.xkey.window = focus;
        e.xkey.root = DefaultRootWindow(dpy);
        e.xkey.keycode = code;
        e.xkey.same_screen = True;
        XSendEvent(dpy, focus, True, KeyPressMask, &e);
        e.xkey.type = KeyRelease;
        XSendEvent(dpy, focus, True, KeyReleaseMask, &e);
        XFlush(dpy);
        while (GetWindowTextLengthW(edit) == before || tqx::win::WindowPaintSerial(edit) == painted)
            idle();
        idle(); // the pass that shows the repainted window on the X server
        if (GetWindowTextLengthW(edit) > 200)
            SetWindowTextW(edit, L"");
    }
    XCloseDisplay(dpy);
    DestroyWindow(top);
    tqx::render::StopDisplay();
}
BENCHMARK(BM_XKeyToRepaintedEdit)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
