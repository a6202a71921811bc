// The library's tool bar, whose bitmap is loaded again when the system
// colours change, and the string builder.
#include <gtest/gtest.h>

#include "controls/widgets/CStringBuilder.h"
#include "controls/widgets/CTavToolBar.h"
#include "platform/afx/AfxWin.h"
#include "platform/win/Resource.h"

namespace {

// A PNG file as far as its header: 32 x 15 pixels, two images of 16.
const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                              0,    0,   32,  0,   0,    0,    15,   8,    6, 0, 0, 0,  0,   0,   0,   0};
const tqx::EmbeddedResourceFile kFiles[] = {{"pasek.png", kPng, sizeof kPng}};
const char kScript[] = R"RC(
300 BITMAP "pasek.png"
300 241
BEGIN
    1, 16, 15, 3, 501, 0, 502
END
)RC";

TEST(TavToolBarTest, TheBitmapFollowsTheSystemColours)
{
    std::wstring error;
    ASSERT_TRUE(tqx::RegisterResourceScript(AfxGetResourceHandle(), kScript, kFiles, 1, &error));
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), L"Okno", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CTavToolBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    EXPECT_TRUE(bar.LoadToolBar(300));
    EXPECT_EQ(3, bar.GetButtonCount());
    EXPECT_EQ(MAKEINTRESOURCEW(300), bar.GetResourceName());
    const HBITMAP before = bar.GetBitmapHandle();
    ASSERT_NE(nullptr, before);
    bar.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_NE(nullptr, bar.GetBitmapHandle());
    EXPECT_NE(before, bar.GetBitmapHandle());
    EXPECT_EQ(2, ImageList_GetImageCount(reinterpret_cast<HIMAGELIST>(bar.SendMessage(TB_GETIMAGELIST))));
    // A bitmap that is not there: refused, the loaded one stays.
    const HBITMAP kept = bar.GetBitmapHandle();
    EXPECT_FALSE(bar.LoadInsBitmap(MAKEINTRESOURCEW(399)));
    EXPECT_EQ(kept, bar.GetBitmapHandle());
    bar.DestroyWindow();
    frame.DestroyWindow();
}

TEST(StringBuilderTest, PiecesJoinInOrder)
{
    CStringBuilder empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_STREQ("", empty.Result().GetString());
    CStringBuilder b;
    b.Add("SELECT ");
    b.Add("kh_Id");
    b.Add(CStringA());
    b.Add(" FROM kh__Kontrahent");
    EXPECT_FALSE(b.IsEmpty());
    EXPECT_STREQ("SELECT kh_Id FROM kh__Kontrahent", b.Result().GetString());
}

} // namespace
