// GDI: painting leaves a display list with the DC state of each call; the
// font model's metrics and dialog units; DrawText layout; regions; mapping
// modes; the DC save stack; objects and their errors.
#include <gtest/gtest.h>

#include "MessageRecorder.h"
#include "platform/win/DisplayList.h"
#include "platform/win/FontModel.h"
#include "platform/win/Headless.h"

using namespace wintest;

namespace {

class GdiTest : public RecorderTest {
protected:
    HDC mem = nullptr;
    void SetUp() override { mem = CreateCompatibleDC(nullptr); }
    void TearDown() override
    {
        DeleteDC(mem);
        RecorderTest::TearDown();
    }
    HFONT DialogFont(int height = -11, int weight = FW_NORMAL, const wchar_t* face = L"MS Shell Dlg")
    {
        return CreateFontW(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
    }
};

TEST_F(GdiTest, PaintingIsGeneratedWhenIdleAndRecordedWithTheDcState)
{
    HWND w = TopLevel(L"t", WS_POPUP | WS_VISIBLE);
    tqx::win::PumpMessages();
    tqx::win::ClearWindowDisplayList(w);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    rec.answers[WM_PAINT] = [&](HWND h, WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(h, &ps);
        EXPECT_EQ(ps.rcPaint.left, 10);
        EXPECT_EQ(ps.rcPaint.right, 60);
        SetTextColor(hdc, RGB(0, 0, 255));
        SetBkMode(hdc, TRANSPARENT);
        HGDIOBJ old = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
        RECT r{10, 10, 60, 40};
        FillRect(hdc, &r, red);
        TextOutW(hdc, 12, 14, L"Kwota", 5);
        SelectObject(hdc, old);
        EndPaint(h, &ps);
        return LRESULT(0);
    };
    RECT area{10, 10, 60, 40};
    InvalidateRect(w, &area, TRUE);
    PostMessageW(w, WM_APP, 0, 0);
    rec.log.clear();
    tqx::win::PumpMessages();
    // Posted messages first, then the paint with its erase.
    EXPECT_EQ(rec.Messages(w), (std::vector<UINT>{WM_APP, WM_PAINT, WM_ERASEBKGND}));
    auto list = tqx::win::GetWindowDisplayList(w);
    auto fills = tqx::win::FindCalls(list, "FillRect");
    ASSERT_EQ(fills.size(), 2u) << tqx::win::DumpDisplayList(list); // the class background, then ours
    EXPECT_EQ(fills[0].color, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(fills[1].color, RGB(255, 0, 0));
    EXPECT_TRUE(fills[1].state.hasClip);
    EXPECT_EQ(fills[1].state.clipBox.left, 10);
    auto texts = tqx::win::FindCalls(list, "TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"Kwota");
    EXPECT_EQ(texts[0].state.textColor, RGB(0, 0, 255));
    EXPECT_EQ(texts[0].state.bkMode, TRANSPARENT);
    EXPECT_STREQ(texts[0].state.fontInfo.lfFaceName, L"MS Shell Dlg");
    // Validated: nothing more to paint.
    rec.log.clear();
    tqx::win::PumpMessages();
    EXPECT_TRUE(rec.Messages(w).empty());
    DeleteObject(red);
}

TEST_F(GdiTest, UpdateWindowPaintsAtOnceAndHiddenWindowsNever)
{
    HWND w = TopLevel(L"t", WS_POPUP);
    InvalidateRect(w, nullptr, FALSE);
    rec.log.clear();
    tqx::win::PumpMessages();
    EXPECT_TRUE(rec.Messages(w).empty());
    ShowWindow(w, SW_SHOWNA);
    rec.log.clear();
    UpdateWindow(w);
    EXPECT_EQ(rec.Messages(w).front(), static_cast<UINT>(WM_PAINT));
    RECT r;
    EXPECT_FALSE(GetUpdateRect(w, &r, FALSE));
}

TEST_F(GdiTest, TextMetricsComeFromTheFontModel)
{
    struct Case {
        int height, weight;
        const wchar_t* face;
        LONG tmHeight, ascent, ave;
        const wchar_t* text;
        LONG extent;
    };
    const Case cases[] = {
        {-11, FW_NORMAL, L"MS Shell Dlg", 13, 10, 5, L"Faktura", 38},
        {-11, FW_BOLD, L"Tahoma", 13, 10, 6, L"Faktura", 40},
        {-13, FW_NORMAL, L"MS Shell Dlg", 15, 12, 6, L"Faktura", 45},
        {16, FW_NORMAL, L"Arial", 16, 12, 6, L"ABC", 28},
        {-11, FW_NORMAL, L"Courier New", 13, 10, 7, L"iiWW", 28},
        {-11, FW_NORMAL, L"MS Shell Dlg", 13, 10, 5, L"Łódź", 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.height << " " << c.weight);
        HFONT f = DialogFont(c.height, c.weight, c.face);
        HGDIOBJ old = SelectObject(mem, f);
        TEXTMETRICW tm;
        ASSERT_TRUE(GetTextMetricsW(mem, &tm));
        EXPECT_EQ(tm.tmHeight, c.tmHeight);
        EXPECT_EQ(tm.tmAscent, c.ascent);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        EXPECT_EQ(tm.tmAveCharWidth, c.ave);
        SIZE s;
        ASSERT_TRUE(GetTextExtentPoint32W(mem, c.text, static_cast<int>(wcslen(c.text)), &s));
        EXPECT_EQ(s.cx, c.extent);
        EXPECT_EQ(s.cy, c.tmHeight);
        SelectObject(mem, old);
        DeleteObject(f);
    }
}

TEST_F(GdiTest, DialogUnitsUseTheDialogFontsBaseUnits)
{
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 13));
    HWND dlg = TopLevel(L"d", WS_POPUP);
    HFONT font = DialogFont();
    rec.answers[WM_GETFONT] = [&](HWND, WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(font); };
    struct Case {
        RECT dlu, px;
    };
    const Case cases[] = {
        {{0, 0, 4, 8}, {0, 0, 6, 13}},
        {{7, 7, 57, 21}, {11, 11, 86, 34}},     // a 50x14 button at 7,7
        {{0, 0, 220, 70}, {0, 0, 330, 114}},    // a 220x70 dialog
        {{266, 108, 316, 122}, {399, 176, 474, 198}},
    };
    for (const auto& c : cases) {
        RECT r = c.dlu;
        ASSERT_TRUE(MapDialogRect(dlg, &r));
        EXPECT_TRUE(EqualRect(&r, &c.px)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
    // A bigger dialog font gives bigger units.
    HFONT big = DialogFont(-13);
    font = big;
    RECT r{0, 0, 4, 8};
    MapDialogRect(dlg, &r);
    EXPECT_EQ(r.right, 7);
    EXPECT_EQ(r.bottom, 15);
    DeleteObject(big);
    EXPECT_FALSE(MapDialogRect(nullptr, &r));
}

TEST_F(GdiTest, DrawTextLaysOutLinesAsWindowsDoes)
{
    HFONT f = DialogFont();
    SelectObject(mem, f);
    struct Case {
        const wchar_t* text;
        UINT format;
        RECT in;
        RECT calc;                  // after DT_CALCRECT
        std::wstring drawn;         // text recorded when drawn into IN
        LONG firstX, firstY;        // where the first line goes
    };
    const Case cases[] = {
        {L"Kwota", DT_SINGLELINE, {0, 0, 100, 20}, {0, 0, 30, 13}, L"Kwota", 0, 0},
        {L"Kwota", DT_SINGLELINE | DT_CENTER | DT_VCENTER, {0, 0, 100, 21}, {0, 0, 30, 13}, L"Kwota", 35, 4},
        {L"Kwota", DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, {0, 0, 100, 20}, {0, 0, 30, 13}, L"Kwota", 70, 7},
        {L"&Plik", DT_SINGLELINE, {0, 0, 100, 20}, {0, 0, 17, 13}, L"Plik", 0, 0},
        {L"&Plik", DT_SINGLELINE | DT_NOPREFIX, {0, 0, 100, 20}, {0, 0, 24, 13}, L"&Plik", 0, 0},
        {L"ala ma kota", DT_WORDBREAK, {0, 0, 40, 100}, {0, 0, 32, 26}, L"ala ma\nkota", 0, 0},
        {L"one\ntwo", 0, {0, 0, 100, 100}, {0, 0, 18, 26}, L"one\ntwo", 0, 0},
        {L"Kontrahent krajowy", DT_SINGLELINE | DT_END_ELLIPSIS, {0, 0, 50, 20}, {0, 0, 94, 13}, L"Kontrah...", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::string(c.text, c.text + wcslen(c.text)) << " " << c.format);
        RECT calc = c.in;
        int h = DrawTextW(mem, c.text, -1, &calc, c.format | DT_CALCRECT);
        EXPECT_TRUE(EqualRect(&calc, &c.calc)) << calc.right << "x" << calc.bottom;
        EXPECT_EQ(h, c.calc.bottom);
        RECT r = c.in;
        size_t before = tqx::win::GetDisplayList(mem).size();
        DrawTextW(mem, c.text, -1, &r, c.format);
        auto list = tqx::win::GetDisplayList(mem);
        ASSERT_EQ(list.size(), before + 1);
        EXPECT_EQ(list.back().op, "DrawText");
        EXPECT_EQ(list.back().text, c.drawn);
        ASSERT_FALSE(list.back().points.empty());
        EXPECT_EQ(list.back().points[0].x, c.firstX);
        EXPECT_EQ(list.back().points[0].y, c.firstY);
    }
    SelectObject(mem, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
}

TEST_F(GdiTest, RegionsCombineLikeSets)
{
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    HRGN b = CreateRectRgn(5, 5, 15, 15);
    HRGN d = CreateRectRgn(0, 0, 0, 0);
    struct Case {
        int mode, kind;
        POINT in, out;
        RECT box;
    };
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {7, 7}, {2, 2}, {5, 5, 10, 10}},
        {RGN_OR, COMPLEXREGION, {12, 12}, {12, 2}, {0, 0, 15, 15}},
        {RGN_DIFF, COMPLEXREGION, {2, 2}, {7, 7}, {0, 0, 10, 10}},
        {RGN_XOR, COMPLEXREGION, {12, 12}, {7, 7}, {0, 0, 15, 15}},
        {RGN_COPY, SIMPLEREGION, {9, 9}, {10, 10}, {0, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(CombineRgn(d, a, b, c.mode), c.kind);
        EXPECT_TRUE(PtInRegion(d, c.in.x, c.in.y));
        EXPECT_FALSE(PtInRegion(d, c.out.x, c.out.y));
        RECT box;
        GetRgnBox(d, &box);
        EXPECT_TRUE(EqualRect(&box, &c.box));
    }
    HRGN e = CreateRectRgn(20, 20, 30, 30);
    EXPECT_EQ(CombineRgn(d, a, e, RGN_AND), NULLREGION);
    EXPECT_EQ(CombineRgn(d, a, reinterpret_cast<HRGN>(0x1234), RGN_AND), ERROR);
    HRGN ell = CreateEllipticRgn(0, 0, 20, 20);
    EXPECT_TRUE(PtInRegion(ell, 10, 10));
    EXPECT_FALSE(PtInRegion(ell, 0, 0));
    for (HRGN r : {a, b, d, e, ell})
        DeleteObject(r);
}

TEST_F(GdiTest, MappingModesConvertLogicalUnits)
{
    struct Case {
        int mode;
        POINT logical, device;
    };
    const Case cases[] = {
        {MM_TEXT, {100, 50}, {100, 50}},
        {MM_LOMETRIC, {254, -254}, {96, 96}},   // 25.4 mm is an inch
        {MM_HIMETRIC, {2540, -1270}, {96, 48}},
        {MM_LOENGLISH, {100, -200}, {96, 192}},
        {MM_TWIPS, {1440, -720}, {96, 48}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetMapMode(mem, c.mode);
        POINT p = c.logical;
        LPtoDP(mem, &p, 1);
        EXPECT_EQ(p.x, c.device.x);
        EXPECT_EQ(p.y, c.device.y);
        DPtoLP(mem, &p, 1);
        EXPECT_EQ(p.x, c.logical.x);
        EXPECT_EQ(p.y, c.logical.y);
    }
    SetMapMode(mem, MM_ANISOTROPIC);
    SetWindowExtEx(mem, 100, 100, nullptr);
    SetViewportExtEx(mem, 200, 50, nullptr);
    SetViewportOrgEx(mem, 10, 10, nullptr);
    POINT p{50, 50};
    LPtoDP(mem, &p, 1);
    EXPECT_EQ(p.x, 110);
    EXPECT_EQ(p.y, 35);
    SetMapMode(mem, MM_TEXT);
}

TEST_F(GdiTest, SaveAndRestoreBringBackTheState)
{
    HPEN pen = CreatePen(PS_DASH, 2, RGB(1, 2, 3));
    int saved = SaveDC(mem);
    SelectObject(mem, pen);
    SetTextColor(mem, RGB(9, 9, 9));
    IntersectClipRect(mem, 0, 0, 5, 5);
    SaveDC(mem);
    SetTextColor(mem, RGB(8, 8, 8));
    EXPECT_TRUE(RestoreDC(mem, -1));
    EXPECT_EQ(GetTextColor(mem), RGB(9, 9, 9));
    EXPECT_TRUE(RestoreDC(mem, saved));
    EXPECT_EQ(GetTextColor(mem), RGB(0, 0, 0));
    EXPECT_EQ(GetCurrentObject(mem, OBJ_PEN), GetStockObject(BLACK_PEN));
    RECT box;
    EXPECT_EQ(GetClipBox(mem, &box), SIMPLEREGION);
    EXPECT_FALSE(RestoreDC(mem, saved)); // already popped
    DeleteObject(pen);
}

TEST_F(GdiTest, ObjectsReportWhatTheyAreAndStockOnesSurviveDeletion)
{
    HBRUSH b = CreateSolidBrush(RGB(10, 20, 30));
    LOGBRUSH lb;
    EXPECT_EQ(GetObjectW(b, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(10, 20, 30));
    EXPECT_EQ(GetObjectType(b), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_FALSE(DeleteObject(b));
    HGDIOBJ stock = GetStockObject(WHITE_BRUSH);
    EXPECT_TRUE(DeleteObject(stock));
    EXPECT_EQ(GetObjectType(stock), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), GetSysColorBrush(COLOR_BTNFACE));

    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = 4;
    bmi.bmiHeader.biHeight = -3;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_TRUE(dib);
    ASSERT_TRUE(bits);
    static_cast<DWORD*>(bits)[11] = 0x00FF00FF;
    BITMAP bm;
    GetObjectW(dib, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 4);
    EXPECT_EQ(bm.bmHeight, 3);
    EXPECT_EQ(static_cast<DWORD*>(bm.bmBits)[11], 0x00FF00FFu);
    HGDIOBJ old = SelectObject(mem, dib);
    EXPECT_FALSE(DeleteObject(dib)); // still selected
    SelectObject(mem, old);
    EXPECT_TRUE(DeleteObject(dib));

    EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(0x4321), GetStockObject(BLACK_PEN)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(Rectangle(reinterpret_cast<HDC>(0x4321), 0, 0, 1, 1));
}

TEST_F(GdiTest, FontModelGivesTheDialogFontItsReferenceFigures)
{
    tqx::win::FontModel m = tqx::win::ModelFont(tqx::win::DefaultDialogLogFont());
    SIZE base = tqx::win::DialogBaseUnits(m);
    EXPECT_EQ(base.cx, 6);
    EXPECT_EQ(base.cy, 13);
    EXPECT_EQ(m.internalLeading, 2);
    // Polish letters measure as their base letters.
    EXPECT_EQ(tqx::win::CharWidth(m, L'ł'), tqx::win::CharWidth(m, L'l'));
    EXPECT_EQ(tqx::win::CharWidth(m, L'Ż'), tqx::win::CharWidth(m, L'Z'));
}

} // namespace

namespace {

TEST_F(GdiTest, FirstPaintAfterShowingPaintsTheFrameThenTheBackground)
{
    HWND w = TopLevel(L"t", WS_POPUP | WS_BORDER);
    rec.answers[WM_NCPAINT] = [](HWND h, WPARAM, LPARAM) {
        HDC dc = GetWindowDC(h);
        RECT r{0, 0, 300, 200};
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        ReleaseDC(h, dc);
        return LRESULT(0);
    };
    ShowWindow(w, SW_SHOWNA);
    rec.log.clear();
    tqx::win::PumpMessages();
    EXPECT_EQ(rec.Messages(w), (std::vector<UINT>{WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}));
    auto list = tqx::win::GetWindowDisplayList(w);
    auto frames = tqx::win::FindCalls(list, "FrameRect");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].rect.right, 300); // window coordinates
    EXPECT_EQ(frames[0].color, GetSysColor(COLOR_WINDOWFRAME));
    // Later invalidations of the client area leave the frame alone.
    rec.log.clear();
    InvalidateRect(w, nullptr, TRUE);
    tqx::win::PumpMessages();
    EXPECT_EQ(rec.Messages(w), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
    rec.log.clear();
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    EXPECT_EQ(rec.Messages(w), (std::vector<UINT>{WM_PAINT, WM_NCPAINT}));
}

} // namespace

namespace {

TEST(GdiErrorsTest, BadDcsAndNullArgumentsFailQuietly)
{
    HDC bad = reinterpret_cast<HDC>(static_cast<ULONG_PTR>(0x0BADBAD0));
    RECT r{0, 0, 10, 10};
    POINT pts[2] = {{0, 0}, {1, 1}};
    SIZE s;
    TEXTMETRICW tm;
    SetLastError(0);
    EXPECT_EQ(FillRect(bad, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(LineTo(bad, 1, 1));
    EXPECT_FALSE(Polyline(bad, pts, 2));
    EXPECT_FALSE(TextOutW(bad, 0, 0, L"x", 1));
    EXPECT_EQ(DrawTextW(bad, L"x", 1, &r, 0), 0);
    EXPECT_FALSE(GetTextExtentPoint32W(bad, L"x", 1, &s));
    EXPECT_FALSE(GetTextMetricsW(bad, &tm));
    EXPECT_EQ(SaveDC(bad), 0);
    EXPECT_FALSE(DeleteDC(bad));
    EXPECT_EQ(SetMapMode(bad, MM_LOMETRIC), 0);
    EXPECT_EQ(GetClipBox(bad, &r), ERROR);

    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(FillRect(dc, nullptr, nullptr), 0);
    EXPECT_FALSE(Polygon(dc, nullptr, 3));
    EXPECT_FALSE(Polyline(dc, pts, 0));
    EXPECT_FALSE(TextOutW(dc, 0, 0, nullptr, 3));
    EXPECT_TRUE(TextOutW(dc, 0, 0, nullptr, 0));
    EXPECT_EQ(DrawTextW(dc, L"x", 1, nullptr, 0), 0);
    EXPECT_EQ(DrawTextW(dc, nullptr, -1, &r, DT_CALCRECT), 0);
    EXPECT_FALSE(GetTextExtentPoint32W(dc, L"x", -1, &s));
    EXPECT_EQ(SetMapMode(dc, 99), 0);
    EXPECT_EQ(SetBkMode(dc, 7), 0);
    EXPECT_EQ(SelectObject(dc, reinterpret_cast<HGDIOBJ>(0x0BADBAD0)), nullptr);
    EXPECT_EQ(CombineRgn(nullptr, nullptr, nullptr, RGN_AND), ERROR);
    HRGN rgn = CreateRectRgn(0, 0, 5, 5);
    EXPECT_EQ(CombineRgn(rgn, rgn, nullptr, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(rgn, rgn, rgn, 77), ERROR);
    EXPECT_EQ(GetObjectW(reinterpret_cast<HGDIOBJ>(0x0BADBAD0), 0, nullptr), 0);
    EXPECT_FALSE(RestoreDC(dc, 5));
    EXPECT_EQ(tqx::win::GetDisplayList(dc).size(), 1u); // only the empty TextOut
    DeleteObject(rgn);
    DeleteDC(dc);
}

} // namespace
