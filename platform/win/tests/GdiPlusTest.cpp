// The small GDI+ over the display lists: rounded paths flattened to
// polygons, solid and translucent fills, gradients drawn row by row, pens as
// polylines, fonts with their fallbacks, strings drawn and measured, and
// images with an alpha factor.
#include <gtest/gtest.h>

#include "platform/win/DisplayList.h"
#include "platform/win/GdiPlus.h"

namespace {

using namespace Gdiplus;
using tqx::win::FindCalls;

class GdiPlusTest : public testing::Test {
protected:
    HDC dc = CreateCompatibleDC(nullptr);
    ULONG_PTR token = 0;
    void SetUp() override
    {
        GdiplusStartupInput input;
        ASSERT_EQ(Ok, GdiplusStartup(&token, &input, nullptr));
    }
    void TearDown() override
    {
        GdiplusShutdown(token);
        DeleteDC(dc);
    }
    tqx::win::DisplayList List() const { return tqx::win::GetDisplayList(dc); }
};

TEST_F(GdiPlusTest, ARoundedPathIsFilledAsAPolygonWithinItsBounds)
{
    GraphicsPath path;
    path.AddArc(10, 10, 20, 20, 180.0f, 90.0f);
    path.AddLine(20, 10, 90, 10);
    path.AddArc(80, 10, 20, 20, 270.0f, 90.0f);
    path.AddLine(100, 20, 100, 60);
    path.AddLine(100, 60, 10, 60);
    path.CloseFigure();
    EXPECT_GT(path.GetPointCount(), 6);
    RectF bounds;
    path.GetBounds(&bounds);
    EXPECT_FLOAT_EQ(10.0f, bounds.X);
    EXPECT_FLOAT_EQ(90.0f, bounds.Width);

    Graphics g(dc);
    SolidBrush red(Color(255, 200, 0, 0));
    EXPECT_EQ(Ok, g.FillPath(&red, &path));
    const auto polys = FindCalls(List(), "Polygon");
    ASSERT_EQ(1u, polys.size()) << tqx::win::DumpDisplayList(List());
    EXPECT_EQ(RGB(200, 0, 0), polys[0].state.brushInfo.lbColor);
    for (const POINT& p : polys[0].points) {
        EXPECT_GE(p.x, 10);
        EXPECT_LE(p.x, 100);
        EXPECT_GE(p.y, 10);
        EXPECT_LE(p.y, 60);
    }
    // No corner point: the arc cuts it off.
    for (const POINT& p : polys[0].points)
        EXPECT_FALSE(p.x == 10 && p.y == 10);

    Pen pen(Color(0, 0, 255));
    EXPECT_EQ(Ok, g.DrawPath(&pen, &path));
    EXPECT_FALSE(FindCalls(List(), "Polyline").empty());
}

TEST_F(GdiPlusTest, TranslucentFillsBlendAndGradientsGoRowByRow)
{
    Graphics g(dc);
    SolidBrush half(Color(0x40, 0, 0, 0));
    g.FillRectangle(&half, 0, 0, 10, 10);
    const auto blends = FindCalls(List(), "AlphaBlend");
    ASSERT_EQ(1u, blends.size());
    EXPECT_EQ(0x40, blends[0].args.back());

    LinearGradientBrush grad(Point(0, 0), Point(0, 10), Color(255, 255, 255), Color(0, 0, 0));
    g.FillRectangle(&grad, 0, 20, 30, 10);
    const auto rows = FindCalls(List(), "FillRect");
    ASSERT_GE(rows.size(), 10u);
    // Each row takes the colour at its middle.
    EXPECT_GT(GetRValue(rows.front().color), 230);
    EXPECT_LT(GetRValue(rows.back().color), 25);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(GetRValue(rows[i].color), GetRValue(rows[i - 1].color));
}

TEST_F(GdiPlusTest, FontsFallBackAndStringsAreDrawnAndMeasured)
{
    FontFamily known(L"Arial");
    EXPECT_TRUE(known.IsAvailable());
    FontFamily unknown(L"Nie ma takiej czcionki");
    EXPECT_FALSE(unknown.IsAvailable());
    EXPECT_EQ(FontFamilyNotFound, unknown.GetLastStatus());
    Font bold(L"Arial", 12.0f, FontStyleBold);
    EXPECT_EQ(FW_BOLD, bold.ToLogFont().lfWeight);

    Graphics g(dc);
    SolidBrush black(Color(0, 0, 0));
    StringFormat centred;
    centred.SetAlignment(StringAlignmentCenter);
    EXPECT_EQ(Ok, g.DrawString(L"Zażółć", -1, &bold, RectF(0, 0, 100, 20), &centred, &black));
    const auto texts = tqx::win::DrawnTexts(List());
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(L"Zażółć", texts[0]);
    RectF box;
    EXPECT_EQ(Ok, g.MeasureString(L"Zażółć", -1, &bold, PointF(0, 0), &box));
    EXPECT_GT(box.Width, 0.0f);
    RectF wider;
    g.MeasureString(L"Zażółć jaźń", -1, &bold, PointF(0, 0), &wider);
    EXPECT_GT(wider.Width, box.Width);
}

TEST_F(GdiPlusTest, ImagesDrawWithTheirAlphaFactor)
{
    HBITMAP bitmap = CreateBitmap(8, 4, 1, 32, nullptr);
    Bitmap image(bitmap, nullptr);
    EXPECT_EQ(8u, image.GetWidth());
    Graphics g(dc);
    EXPECT_EQ(Ok, g.DrawImage(&image, 5, 5));
    ColorMatrix m = {};
    for (int i = 0; i < 5; ++i)
        m.m[i][i] = 1.0f;
    m.m[3][3] = 0.5f;
    ImageAttributes attributes;
    attributes.SetColorMatrix(&m);
    EXPECT_EQ(Ok, g.DrawImage(&image, Rect(0, 0, 8, 4), 0, 0, 8, 4, UnitPixel, &attributes));
    const auto blends = FindCalls(List(), "AlphaBlend");
    ASSERT_FALSE(blends.empty());
    EXPECT_EQ(128, blends.back().args.back());
    DeleteObject(bitmap);
}

} // namespace
