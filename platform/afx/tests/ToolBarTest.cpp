// The tool bar from a tool-bar resource and its bitmap: the buttons and
// separators in the resource's order, the image list cut at the button width,
// a replaced bitmap, and a missing or malformed resource refused.
#include <gtest/gtest.h>

#include "platform/afx/AfxWin.h"
#include "platform/afx/CToolBar.h"
#include "platform/win/Resource.h"

namespace {

// A PNG file as far as its header: 48 x 15 pixels, three images of 16.
const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                              0,    0,   48,  0,   0,    0,    15,   8,    6, 0, 0, 0,  0,   0,   0,   0};
const tqx::EmbeddedResourceFile kFiles[] = {{"pasek.png", kPng, sizeof kPng}};

const char kScript[] = R"RC(
200 BITMAP "pasek.png"
200 241
BEGIN
    1, 16, 15, 4, 101, 0, 102, 103
END
201 241
BEGIN
    2, 16, 15, 1, 101
END
)RC";

class ToolBarTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::wstring error;
        ASSERT_TRUE(tqx::RegisterResourceScript(AfxGetResourceHandle(), kScript, kFiles, 1, &error))
            << CStringA(error.c_str()).GetString();
    }
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), L"Okno", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(bar.Create(&frame));
    }
    CWnd frame;
    CToolBar bar;
    void TearDown() override
    {
        bar.DestroyWindow();
        frame.DestroyWindow();
    }
};

TEST_F(ToolBarTest, ButtonsAndImagesComeFromTheResource)
{
    ASSERT_TRUE(bar.LoadToolBar(200));
    ASSERT_EQ(4, bar.GetButtonCount());
    EXPECT_EQ(101u, bar.GetItemID(0));
    EXPECT_EQ(0u, bar.GetItemID(1));
    EXPECT_EQ(103u, bar.GetItemID(3));
    TBBUTTON sep{};
    bar.SendMessage(TB_GETBUTTON, 1, reinterpret_cast<LPARAM>(&sep));
    EXPECT_EQ(TBSTYLE_SEP, sep.fsStyle);
    TBBUTTON last{};
    bar.SendMessage(TB_GETBUTTON, 3, reinterpret_cast<LPARAM>(&last));
    EXPECT_EQ(2, last.iBitmap); // separators take no image
    auto images = reinterpret_cast<HIMAGELIST>(bar.SendMessage(TB_GETIMAGELIST));
    ASSERT_NE(nullptr, images);
    EXPECT_EQ(3, ImageList_GetImageCount(images));
    EXPECT_NE(nullptr, bar.GetBitmapHandle());

    HBITMAP other = CreateBitmap(32, 15, 1, 32, nullptr);
    EXPECT_TRUE(bar.AddReplaceBitmap(other));
    EXPECT_EQ(other, bar.GetBitmapHandle());
    images = reinterpret_cast<HIMAGELIST>(bar.SendMessage(TB_GETIMAGELIST));
    EXPECT_EQ(2, ImageList_GetImageCount(images));
}

TEST_F(ToolBarTest, MissingAndMalformedResourcesAreRefused)
{
    EXPECT_FALSE(bar.LoadToolBar(299));
    EXPECT_FALSE(bar.LoadToolBar(201)); // version 2
    EXPECT_FALSE(bar.AddReplaceBitmap(nullptr));
    EXPECT_EQ(0, bar.GetButtonCount());
}

} // namespace
