#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/win/Headless.h"
#include "platform/win/Resource.h"

namespace rendertest {

namespace {
INT_PTR CALLBACK PlainProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG ? TRUE : FALSE; }
int g_anchor;
} // namespace

HMODULE SampleModule()
{
    static HMODULE module = [] {
        HMODULE m = tqx::ResourceModuleOf(&g_anchor);
        const char* src = std::getenv("TQX_SOURCE_DIR");
        std::ifstream in(std::string(src ? src : ".") + "/platform/render/samples/sample.rc");
        std::ostringstream text;
        text << in.rdbuf();
        std::wstring error;
        if (!tqx::RegisterResourceScript(m, text.str(), nullptr, 0, &error))
            ADD_FAILURE_AT(__FILE__, __LINE__);
        return m;
    }();
    return module;
}

HWND ShowSampleDialog(int id, DLGPROC proc)
{
    HWND dlg = CreateDialogParamW(SampleModule(), MAKEINTRESOURCEW(id), nullptr, proc ? proc : PlainProc, 0);
    if (!dlg)
        return nullptr;
    ShowWindow(dlg, SW_SHOW);
    tqx::win::PumpMessages();
    tqx::render::PaintNow(dlg);
    tqx::win::PumpMessages();
    return dlg;
}

static int Channel(COLORREF c, int i) { return i == 0 ? GetRValue(c) : i == 1 ? GetGValue(c) : GetBValue(c); }

bool AnyPixelUnlike(const tqx::render::Image& image, RECT r, COLORREF color, int tolerance)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            COLORREF p = image.At(x, y);
            for (int i = 0; i < 3; ++i)
                if (std::abs(Channel(p, i) - Channel(color, i)) > tolerance)
                    return true;
        }
    return false;
}

int DarkPixels(const tqx::render::Image& image, RECT r, int level)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            COLORREF p = image.At(x, y);
            if (GetRValue(p) < level && GetGValue(p) < level && GetBValue(p) < level)
                ++n;
        }
    return n;
}

RECT InkBox(const tqx::render::Image& image, RECT r, COLORREF background, int tolerance)
{
    RECT box{0, 0, 0, 0};
    bool any = false;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            COLORREF p = image.At(x, y);
            bool ink = false;
            for (int i = 0; i < 3; ++i)
                ink = ink || std::abs(Channel(p, i) - Channel(background, i)) > tolerance;
            if (!ink)
                continue;
            if (!any)
                box = RECT{x, y, x + 1, y + 1};
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
            any = true;
        }
    return box;
}

RECT InPicture(HWND top, HWND hwnd, RECT r)
{
    RECT wr;
    GetWindowRect(top, &wr);
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ClientToScreen(hwnd, &a);
    ClientToScreen(hwnd, &b);
    return RECT{a.x - wr.left, a.y - wr.top, b.x - wr.left, b.y - wr.top};
}

} // namespace rendertest
