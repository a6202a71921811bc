// The drawing store and helpers as the display lists record them: the shared
// colours, fonts and brushes and their reload, HLS colours, the scoped pen,
// brush and bold font, the glyph button's states and its press, the edit's
// flat painting and cue text, bitmaps and frames, drop-down placement, line
// layout, justified text, gradients and the GDI+ text.
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/containers/CSubclassWnd.h"
#include "controls/dialogs/CHookSupp.h"
#include "controls/drawing/BlendColors.h"
#include "controls/drawing/CBoldDC.h"
#include "controls/drawing/CBrushDC.h"
#include "controls/drawing/CDrawButton.h"
#include "controls/drawing/CPenDC.h"
#include "controls/drawing/CTavStock.h"
#include "controls/drawing/ColorConversion.h"
#include "controls/drawing/QxDraw.h"
#include "controls/tools/DrawHelpers.h"
#include "controls/widgets/CEditSubclass.h"
#include "platform/afx/AfxWin.h"
#include "platform/win/DisplayList.h"
#include "platform/win/Headless.h"
#include "support/ControlHost.h"

namespace {

using tqx::win::DisplayList;
using tqx::win::FindCalls;

// A memory DC whose display list the test reads.
class MemoryDC {
public:
    MemoryDC() : m_hdc(CreateCompatibleDC(nullptr)) {}
    ~MemoryDC() { DeleteDC(m_hdc); }
    operator HDC() const { return m_hdc; }
    DisplayList List() const { return tqx::win::GetDisplayList(m_hdc); }

private:
    HDC m_hdc;
};

// ---- the shared store

TEST(TavStockTest, ColoursAppearWithTheStoreAndFollowTheSystemColours)
{
    // Nothing has made the store yet in this program.
    EXPECT_EQ(0u, CTavStock::GetColor(17));
    ASSERT_NE(nullptr, CTavStock::GetColorBrush(0));
    EXPECT_EQ(0xF0FBFFu, CTavStock::GetColor(17));
    EXPECT_EQ(nullptr, CTavStock::GetFont(7));

    LOGFONTW title{};
    ASSERT_NE(0, GetObjectW(CTavStock::GetFont(4), sizeof title, &title));
    EXPECT_STREQ(L"Arial", title.lfFaceName);
    EXPECT_EQ(FW_BOLD, title.lfWeight);
    EXPECT_EQ(EASTEUROPE_CHARSET, title.lfCharSet);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(-MulDiv(GetDeviceCaps(screen, LOGPIXELSY), 160, 720), title.lfHeight);
    ReleaseDC(nullptr, screen);

    const HFONT font4 = CTavStock::GetFont(4);
    const int element = COLOR_BTNSHADOW;
    const COLORREF old = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF changed = RGB(12, 34, 56);
    SetSysColors(1, &element, &changed);
    CTavStock::ReloadStock();
    EXPECT_EQ(changed, CTavStock::GetColor(16));
    LOGBRUSH lb{};
    GetObjectW(CTavStock::GetColorBrush(16), sizeof lb, &lb);
    EXPECT_EQ(changed, lb.lbColor);
    EXPECT_EQ(font4, CTavStock::GetFont(4));
    SetSysColors(1, &element, &old);
    CTavStock::ReloadStock();

    for (int cursor = 0; cursor < 4; ++cursor)
        EXPECT_NE(nullptr, CTavStock::GetTavCursor(cursor)) << cursor;
    EXPECT_NE(nullptr, CTavStock::GetHorzDotBrush());
}

// ---- colours

TEST(ColourTest, HlsRoundTripsAndBlends)
{
    for (COLORREF grey : {RGB(0, 0, 0), RGB(128, 128, 128), RGB(255, 255, 255)}) {
        const DWORD hls = RGB2HLS(grey);
        EXPECT_EQ(0, HLS_H(hls));
        EXPECT_EQ(0, HLS_S(hls));
        EXPECT_EQ(grey, HLS_TRANSFORM(grey, 0, 0));
    }
    const COLORREF orange = RGB(240, 120, 30);
    const COLORREF back = HLS2RGB(RGB2HLS(orange));
    EXPECT_NEAR(GetRValue(orange), GetRValue(back), 2);
    EXPECT_NEAR(GetGValue(orange), GetGValue(back), 2);
    EXPECT_NEAR(GetBValue(orange), GetBValue(back), 2);
    EXPECT_EQ(RGB(255, 255, 255), HLS_TRANSFORM(orange, 100, 0));
    EXPECT_EQ(RGB(229, 229, 229), BlendColors(RGB(0, 0, 0), 0xFFFFFFFF, 90));
    EXPECT_EQ(RGB(50, 0, 50), BlendColors(RGB(100, 0, 0), RGB(0, 0, 100), 50));
}

// ---- scoped objects

TEST(ScopedDcTest, PenBrushAndBoldComeAndGo)
{
    MemoryDC dc;
    const HGDIOBJ pen0 = GetCurrentObject(dc, OBJ_PEN), brush0 = GetCurrentObject(dc, OBJ_BRUSH);
    {
        CPenDC pen(dc, RGB(255, 0, 0));
        CBrushDC none(dc, 0xFFFFFFFF);
        Rectangle(dc, 0, 0, 10, 10);
    }
    EXPECT_EQ(pen0, GetCurrentObject(dc, OBJ_PEN));
    EXPECT_EQ(brush0, GetCurrentObject(dc, OBJ_BRUSH));
    const DisplayList rects = FindCalls(dc.List(), "Rectangle");
    ASSERT_EQ(1u, rects.size());
    EXPECT_EQ(RGB(255, 0, 0), rects[0].state.penInfo.lopnColor);
    EXPECT_EQ(static_cast<UINT>(BS_NULL), rects[0].state.brushInfo.lbStyle);

    LOGFONTW lf{};
    lf.lfHeight = -12;
    lf.lfWeight = FW_BOLD;
    wcscpy(lf.lfFaceName, L"Arial");
    HFONT bold = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, bold);
    {
        CBoldDC already(dc, TRUE);
        EXPECT_FALSE(already.Changed());
        CBoldDC normal(dc, FALSE);
        EXPECT_TRUE(normal.Changed());
        LOGFONTW now{};
        GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof now, &now);
        EXPECT_EQ(FW_NORMAL, now.lfWeight);
    }
    EXPECT_EQ(bold, GetCurrentObject(dc, OBJ_FONT));
    SelectObject(dc, old);
    DeleteObject(bold);
}

// ---- the glyph button

// A window that records the commands its children send.
class ButtonHost : public testing::Test {
protected:
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == WM_COMMAND)
            s_commands.push_back(wp);
        return DefWindowProcW(h, msg, wp, lp);
    }
    void SetUp() override
    {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &Proc;
        wc.lpszClassName = L"VarnexButtonHost";
        RegisterClassExW(&wc);
        parent = CreateWindowExW(0, L"VarnexButtonHost", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                 nullptr, nullptr);
        cell = CreateWindowExW(0, L"VarnexButtonHost", L"", WS_CHILD | WS_VISIBLE, 10, 10, 100, 40, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(77)), nullptr, nullptr);
        wnd.Attach(cell);
        s_commands.clear();
    }
    void TearDown() override
    {
        wnd.Detach();
        DestroyWindow(parent);
        tqx::win::PumpMessages();
    }
    HWND parent = nullptr, cell = nullptr;
    CWnd wnd;
    static inline std::vector<WPARAM> s_commands;
};

TEST_F(ButtonHost, StatesDrawDifferently)
{
    const RECT r = {60, 0, 80, 20};
    auto draw = [&](DWORD style) {
        MemoryDC dc;
        CDC cdc;
        cdc.Attach(dc);
        CDrawButton(style, &r).Draw(&cdc);
        cdc.Detach();
        return dc.List();
    };
    const DisplayList up = draw(CDrawButton::kArrowDown);
    const DisplayList down = draw(CDrawButton::kArrowDown | CDrawButton::kPressed);
    const auto frames = FindCalls(up, "DrawFrameControl");
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ(0u, frames[0].flags & DFCS_PUSHED);
    ASSERT_EQ(1u, FindCalls(down, "DrawFrameControl").size());
    EXPECT_NE(0u, FindCalls(down, "DrawFrameControl")[0].flags & DFCS_PUSHED);
    // The glyph moves by a pixel when pressed.
    ASSERT_FALSE(FindCalls(up, "LineTo").empty());
    EXPECT_NE(tqx::win::DumpDisplayList(FindCalls(up, "LineTo")), tqx::win::DumpDisplayList(FindCalls(down, "LineTo")));

    // Flat and hot: filled with the highlight tints, no 3-D frame.
    const DisplayList hot = draw(CDrawButton::kEllipsis | CDrawButton::kFlat | CDrawButton::kHot);
    EXPECT_TRUE(FindCalls(hot, "DrawFrameControl").empty());
    // Disabled glyphs are grey.
    const DisplayList off = draw(CDrawButton::kArrowUp | CDrawButton::kDisabled);
    bool grey = false;
    for (const auto& c : off)
        grey = grey || (c.op == "LineTo" && c.state.penInfo.lopnColor == GetSysColor(COLOR_GRAYTEXT));
    EXPECT_TRUE(grey) << tqx::win::DumpDisplayList(off);
}

TEST_F(ButtonHost, ADisabledButtonIgnoresTheClick)
{
    const RECT r = {0, 0, 20, 20};
    CDrawButton b(CDrawButton::kArrowDown | CDrawButton::kDisabled, &r);
    EXPECT_EQ(0u, b.Click(&wnd, CPoint(5, 5)));
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ButtonHost, ASpinPressedInItsLowerHalfRepeatsWithTheHighWord)
{
    const RECT r = {0, 0, 20, 20};
    CDrawButton spin(CDrawButton::kSpin, &r);
    const UINT timer = MAKELONG(0x11, 0x22);
    PostMessageW(cell, WM_TIMER, timer, 0);
    PostMessageW(cell, WM_TIMER, timer, 0);
    PostMessageW(cell, WM_LBUTTONUP, 0, MAKELPARAM(5, 15));
    EXPECT_EQ(CDrawButton::kSpin | CDrawButton::kLowerPressed, spin.Click(&wnd, CPoint(5, 15), timer));
    EXPECT_EQ(nullptr, GetCapture());
    ASSERT_EQ(2u, s_commands.size());
    EXPECT_EQ(MAKEWPARAM(77, 0x22), s_commands[0]);

    // Released outside: no click.
    CDrawButton arrow(CDrawButton::kArrowDown, &r);
    PostMessageW(cell, WM_MOUSEMOVE, 0, MAKELPARAM(50, 30));
    PostMessageW(cell, WM_LBUTTONUP, 0, MAKELPARAM(50, 30));
    EXPECT_EQ(0u, arrow.Click(&wnd, CPoint(5, 5)));
    // Escape ends the press.
    PostMessageW(cell, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(0u, arrow.Click(&wnd, CPoint(5, 5)));
}

TEST_F(ButtonHost, AFlatButtonLightsUpUnderThePointer)
{
    const RECT r = {0, 0, 20, 20};
    CDrawButton b(CDrawButton::kEllipsis | CDrawButton::kFlat, &r);
    b.CheckForMouseOver(&wnd, CPoint(5, 5));
    EXPECT_NE(0u, b.GetStyle() & CDrawButton::kHot);
    b.CheckForMouseOver(&wnd, CPoint(50, 5));
    EXPECT_EQ(0u, b.GetStyle() & CDrawButton::kHot);
}

// ---- edit painting

TEST(EditPaintingTest, CueTextAndDottedFrameInTheFlatStyle)
{
    varnextest::ControlHost host;
    HWND edit = host.Edit(100);
    auto* hook = new CEditSubclass;
    ASSERT_TRUE(hook->HookWindow(edit));
    CHookSupp::SetVisualStyle(edit, TAV_VS_FLAT);
    SendMessageW(edit, VNX_WM_SETCUETEXT, 0, reinterpret_cast<LPARAM>("Szukaj"));
    EXPECT_EQ(6, SendMessageW(edit, VNX_WM_GETCUETEXTLEN, 0, 0));
    char small[4] = "xyz";
    EXPECT_EQ(3, SendMessageW(edit, VNX_WM_GETCUETEXT, sizeof small, reinterpret_cast<LPARAM>(small)));
    EXPECT_STREQ("Szu", small);
    EXPECT_EQ(0, SendMessageW(edit, VNX_WM_GETCUETEXT, 0, reinterpret_cast<LPARAM>(small)));

    tqx::win::ClearWindowDisplayList(edit);
    InvalidateRect(edit, nullptr, TRUE);
    UpdateWindow(edit);
    SendMessageW(edit, WM_NCPAINT, 1, 0);
    DisplayList list = tqx::win::GetWindowDisplayList(edit);
    const auto texts = tqx::win::DrawnTexts(list);
    ASSERT_NE(texts.end(), std::find(texts.begin(), texts.end(), L"Szukaj")) << tqx::win::DumpDisplayList(list);
    for (const auto& c : list)
        if (c.text == L"Szukaj") {
            EXPECT_TRUE(c.state.fontInfo.lfItalic);
            EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), c.state.textColor);
        }

    // With text, no cue; in the default style, no cue either.
    SetWindowTextW(edit, L"abc");
    tqx::win::ClearWindowDisplayList(edit);
    InvalidateRect(edit, nullptr, TRUE);
    UpdateWindow(edit);
    auto after = tqx::win::DrawnTexts(tqx::win::GetWindowDisplayList(edit));
    EXPECT_EQ(after.end(), std::find(after.begin(), after.end(), L"Szukaj"));
    hook->HookWindow(static_cast<HWND>(nullptr));
}

// ---- drawing helpers

TEST(DrawHelpersTest, BitmapsAndSelectionTint)
{
    MemoryDC dc;
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 16, 8);
    DrawBitmap(dc, bitmap, 3, 4, -1, 99);
    const auto blits = FindCalls(dc.List(), "BitBlt");
    ASSERT_EQ(1u, blits.size());
    EXPECT_EQ(16, blits[0].rect.right - blits[0].rect.left);
    EXPECT_EQ(8, blits[0].rect.bottom - blits[0].rect.top);
    DeleteObject(bitmap);

    MemoryDC tinted;
    CDC cdc;
    cdc.Attach(tinted);
    EXPECT_TRUE(DrawSelectionAlpha(&cdc, RGB(0, 0, 0), 0, 0, 30, 10));
    cdc.Detach();
    const auto tiles = FindCalls(tinted.List(), "BitBlt");
    ASSERT_EQ(2u, tiles.size());
    for (const auto& t : tiles)
        EXPECT_EQ(static_cast<UINT>(SRCAND), t.flags);
}

TEST(DrawHelpersTest, DropDownsStayOnTheScreen)
{
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    const SIZE size = {200, 150};
    const RECT middle = {100, 100, 250, 120};
    CRect r = GetDropDownRect(nullptr, middle, size, true);
    EXPECT_EQ(120, r.top);
    EXPECT_EQ(100, r.left);
    const RECT low = {100, cy - 30, 250, cy - 10};
    r = GetDropDownRect(nullptr, low, size, true);
    EXPECT_EQ(cy - 30, r.bottom);
    const RECT right = {cx - 50, 100, cx - 10, 120};
    r = GetDropDownRect(nullptr, right, size, true);
    EXPECT_LE(r.right, cx);
    EXPECT_EQ(200, r.Width());
}

TEST(DrawHelpersTest, LineLayoutStopsAtAControlOffTheLine)
{
    varnextest::ControlHost host;
    HWND a = host.Add(L"Button", 1, 0, 10, 10, 50, 20);
    HWND b = host.Add(L"Button", 2, 0, 70, 10, 50, 20);
    HWND c = host.Add(L"Button", 3, 0, 130, 15, 50, 20);
    SendMessageW(a, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Jeden"));
    SendMessageW(b, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Dwa"));
    RECT before{};
    GetWindowRect(c, &before);
    VnxLineLayout(a, nullptr, RECT{10, 10, 400, 30}, 4);
    RECT after{};
    GetWindowRect(c, &after);
    EXPECT_EQ(before.left, after.left);
    EXPECT_EQ(before.top, after.top);
}

TEST(DrawHelpersTest, JustifiedTextBreaksAtWordsAndALongWordStandsAlone)
{
    MemoryDC dc;
    RECT r = {0, 0, 60, 400};
    KRukDrawTextRaw(dc, "ab cd Nieprzyzwoicieprzydlugie ef", r, 0);
    const auto texts = tqx::win::DrawnTexts(dc.List());
    ASSERT_FALSE(texts.empty());
    auto longWord = std::find(texts.begin(), texts.end(), L"Nieprzyzwoicieprzydlugie");
    ASSERT_NE(texts.end(), longWord) << tqx::win::DumpDisplayList(dc.List());
    // The long word has a line of its own.
    int y = -1;
    int sameLine = 0;
    for (const auto& c : dc.List())
        if (c.text == L"Nieprzyzwoicieprzydlugie")
            y = c.rect.top;
    for (const auto& c : dc.List())
        if (!c.text.empty() && c.rect.top == y)
            ++sameLine;
    EXPECT_EQ(1, sameLine);
    EXPECT_GT(r.top, 0);
}

// ---- gradients and GDI+ text

TEST(QxDrawTest, GradientsCarryTheirVertexColours)
{
    MemoryDC dc;
    RECT r = {0, 0, 40, 20};
    qxFillGradientRect(dc, &r, RGB(255, 0, 0), RGB(0, 0, 255), GRADIENT_FILL_RECT_H);
    const auto fills = FindCalls(dc.List(), "GradientFill");
    ASSERT_EQ(1u, fills.size());
    ASSERT_EQ(7u, fills[0].args.size());
    EXPECT_EQ(static_cast<LONG>(RGB(255, 0, 0)), fills[0].args[3]);
    EXPECT_EQ(static_cast<LONG>(RGB(0, 0, 255)), fills[0].args[6]);

    MemoryDC button;
    RECT b = {0, 0, 60, 20};
    qxFillGradientButton(button, &b, RGB(0, 0, 0), RGB(0, 0, 0), 45, 0);
    const auto parts = FindCalls(button.List(), "GradientFill");
    ASSERT_EQ(2u, parts.size());
    EXPECT_EQ(9, parts[0].rect.bottom);
    EXPECT_EQ(static_cast<LONG>(RGB(229, 229, 229)), parts[0].args[3]);
}

TEST(QxDrawTest, TextFallsBackToTrebuchetAndTheGenericFamily)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    auto face = [](const wchar_t* name) {
        MemoryDC dc;
        qxDrawText(dc, L"Tekst", CRect(0, 0, 100, 20), 10, DT_CENTER, RGB(0, 0, 0), 1, name);
        for (const auto& c : dc.List())
            if (!c.text.empty())
                return std::wstring(c.state.fontInfo.lfFaceName);
        return std::wstring(L"(nothing drawn)");
    };
    EXPECT_EQ(L"Trebuchet MS", face(nullptr));
    EXPECT_EQ(L"Microsoft Sans Serif", face(L"Czcionka, której nie ma"));
    Gdiplus::GdiplusShutdown(token);
}

} // namespace
