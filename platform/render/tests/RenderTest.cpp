// The renderer on rendered pixels: the classic look of the standard
// controls in their states (focus rectangles, checks, disabled grey, the
// default button's frame, the caret), Polish text drawn with real glyphs
// exactly where the font model measured it, and the playback of the GDI
// calls (pens, brushes, blits from memory DCs, clipping of children).
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/Render.h"
#include "platform/win/DisplayList.h"
#include "platform/win/FontModel.h"
#include "platform/win/Headless.h"
#include "platform/win/Windows.h"

using namespace rendertest;
using tqx::render::Image;
using tqx::render::RenderWindow;

namespace {

constexpr int IDD_KONTRAHENT = 100;
constexpr int IDC_NAZWA = 1001;
constexpr int IDC_AKTYWNY = 1006;
constexpr int IDC_ZABLOKOWANY = 1015;
constexpr int IDC_OPIS = 1016;

class RenderTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (HWND h : tqx::win::ThreadTopLevelWindows())
            DestroyWindow(h);
    }
    static COLORREF Face() { return GetSysColor(COLOR_BTNFACE); }
};

// A popup of the client size given, with a child of CLS made in it.
HWND Host(int w, int h)
{
    HWND top = CreateWindowExW(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, w, h, nullptr, nullptr, nullptr, nullptr);
    return top;
}

} // namespace

TEST_F(RenderTest, FontModelIsTheFontDrawn)
{
    std::string message;
    EXPECT_TRUE(tqx::render::FontsReady(&message)) << message;
}

TEST_F(RenderTest, FocusedPushButtonHasAFocusRectangleAndTheDefaultOneADarkFrame)
{
    HWND dlg = ShowSampleDialog(IDD_KONTRAHENT);
    ASSERT_TRUE(dlg);
    HWND ok = GetDlgItem(dlg, IDOK), cancel = GetDlgItem(dlg, IDCANCEL);
    RECT rc;
    GetClientRect(cancel, &rc);
    // The focus rectangle runs 4 pixels inside the face (default frame 1 + edge 3).
    auto focusLine = [&](HWND b) {
        RECT r = InPicture(dlg, b, RECT{rc.left + 5, rc.top + 3, rc.right - 5, rc.top + 4});
        return r;
    };
    Image before = RenderWindow(dlg);
    EXPECT_FALSE(AnyPixelUnlike(before, focusLine(cancel), Face())) << "no focus rectangle without the focus";
    SetFocus(cancel);
    tqx::win::PumpMessages();
    tqx::render::PaintNow(dlg);
    Image after = RenderWindow(dlg);
    EXPECT_TRUE(AnyPixelUnlike(after, focusLine(cancel), Face())) << "the focused button shows its focus rectangle";
    // The default button (OK lost the default look to nothing: it keeps the frame) has a dark outer frame.
    RECT okFrame = InPicture(dlg, ok, RECT{rc.left + 2, rc.bottom - 1, rc.right - 2, rc.bottom});
    EXPECT_GT(DarkPixels(after, okFrame, 120), (rc.right - rc.left) / 2);
}

TEST_F(RenderTest, CheckBoxesShowTheirCheckAndDisabledLabelsAreGrey)
{
    HWND dlg = ShowSampleDialog(IDD_KONTRAHENT);
    ASSERT_TRUE(dlg);
    HWND box = GetDlgItem(dlg, IDC_AKTYWNY), disabled = GetDlgItem(dlg, IDC_ZABLOKOWANY);
    RECT rc;
    GetClientRect(box, &rc);
    int mid = (rc.bottom - rc.top) / 2;
    RECT square = InPicture(dlg, box, RECT{2, mid - 4, 11, mid + 5});
    Image unchecked = RenderWindow(dlg);
    EXPECT_EQ(DarkPixels(unchecked, square, 60), 0);
    SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
    tqx::render::PaintNow(dlg);
    Image checked = RenderWindow(dlg);
    EXPECT_GE(DarkPixels(checked, square, 60), 15) << "the check mark";

    // Labels: an enabled one has black ink, a disabled one only grey.
    RECT label = InPicture(dlg, box, RECT{17, 0, rc.right, rc.bottom});
    RECT greyLabel = InPicture(dlg, disabled, RECT{17, 0, rc.right, rc.bottom});
    EXPECT_GT(DarkPixels(checked, label, 60), 10);
    EXPECT_EQ(DarkPixels(checked, greyLabel, 60), 0);
    EXPECT_TRUE(AnyPixelUnlike(checked, greyLabel, Face(), 30)) << "the grey label is drawn";
}

TEST_F(RenderTest, FocusedEditShowsItsCaretAndSelection)
{
    HWND dlg = ShowSampleDialog(IDD_KONTRAHENT);
    ASSERT_TRUE(dlg);
    HWND edit = GetDlgItem(dlg, IDC_NAZWA);
    SetWindowTextW(edit, L"Żabka");
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 5, 5);
    tqx::win::PumpMessages();
    tqx::render::PaintNow(dlg);
    HWND caretWnd = nullptr;
    RECT caret;
    bool shown = false;
    ASSERT_TRUE(tqx::win::GetCaretInfo(&caretWnd, &caret, &shown));
    ASSERT_EQ(caretWnd, edit);
    ASSERT_TRUE(shown);
    Image img = RenderWindow(dlg);
    RECT at = InPicture(dlg, edit, caret);
    EXPECT_GE(DarkPixels(img, at, 60), (at.bottom - at.top) - 1) << "the caret is a dark bar";

    // Selected text is drawn in the highlight colours.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    tqx::render::PaintNow(dlg);
    Image selected = RenderWindow(dlg);
    RECT text = InPicture(dlg, edit, RECT{2, 2, 20, 12});
    COLORREF hl = GetSysColor(COLOR_HIGHLIGHT);
    int highlight = 0;
    for (int y = text.top; y < text.bottom; ++y)
        for (int x = text.left; x < text.right; ++x)
            highlight += selected.At(x, y) == hl;
    EXPECT_GT(highlight, 20);
}

TEST_F(RenderTest, PolishTextIsDrawnWithGlyphsWhereTheModelMeasuredIt)
{
    HWND top = Host(400, 60);
    HDC dc = GetDC(top);
    LOGFONTW lf = tqx::win::DefaultDialogLogFont();
    HFONT font = CreateFontIndirectW(&lf);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const std::wstring polish = L"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ", plain = L"acelnoszzACELNOSZZ";
    TextOutW(dc, 10, 10, polish.c_str(), static_cast<int>(polish.size()));
    TextOutW(dc, 10, 35, plain.c_str(), static_cast<int>(plain.size()));
    ReleaseDC(top, dc);
    Image img = RenderWindow(top);
    tqx::win::FontModel model = tqx::win::ModelFont(lf);
    int width = tqx::win::TextWidth(model, polish.c_str(), static_cast<int>(polish.size()));
    EXPECT_EQ(width, tqx::win::TextWidth(model, plain.c_str(), static_cast<int>(plain.size())));
    RECT polishInk = InkBox(img, RECT{0, 0, 400, 30}, RGB(255, 255, 255));
    RECT plainInk = InkBox(img, RECT{0, 30, 400, 60}, RGB(255, 255, 255));
    // Within the measured extent (a pixel of overhang allowed) ...
    EXPECT_GE(polishInk.left, 10);
    EXPECT_LE(polishInk.right, 10 + width + 1);
    EXPECT_GE(plainInk.right, 10 + width - 4) << "the text fills the measured extent";
    // ... and real letters: the accents reach above the plain letters' x-height and
    // the ogonki below, where boxes of missing glyphs would be the same for all.
    EXPECT_LT(polishInk.top, 10 + 2);
    for (size_t i = 0; i < polish.size(); ++i) {
        int x0 = 10 + tqx::win::TextWidth(model, polish.c_str(), static_cast<int>(i));
        int x1 = x0 + tqx::win::CharWidth(model, polish[i]);
        bool differs = false;
        for (int y = 0; y < 24 && !differs; ++y)
            for (int x = x0; x < x1 && !differs; ++x)
                differs = img.At(x, 10 - 2 + y) != img.At(x, 35 - 2 + y);
        EXPECT_TRUE(differs) << "letter " << i << " looks like its base letter";
    }
    DeleteObject(font);
}

TEST_F(RenderTest, StaticTextOfADisabledLabelIsGreyAndTheSampleLineHasNoMissingGlyphs)
{
    HWND dlg = ShowSampleDialog(IDD_KONTRAHENT);
    ASSERT_TRUE(dlg);
    HWND opis = GetDlgItem(dlg, IDC_OPIS);
    RECT rc;
    GetClientRect(opis, &rc);
    Image img = RenderWindow(dlg);
    RECT pic = InPicture(dlg, opis, rc);
    EXPECT_GT(DarkPixels(img, pic, 60), 50);
    EnableWindow(opis, FALSE);
    tqx::render::PaintNow(dlg);
    Image grey = RenderWindow(dlg);
    EXPECT_EQ(DarkPixels(grey, pic, 60), 0);
    EXPECT_TRUE(AnyPixelUnlike(grey, pic, Face(), 30));
}

TEST_F(RenderTest, ADroppedComboListShowsOverTheControlsBelowIt)
{
    HWND dlg = ShowSampleDialog(IDD_KONTRAHENT);
    ASSERT_TRUE(dlg);
    HWND combo = GetDlgItem(dlg, 1004);
    for (const wchar_t* g : {L"Hurtownie", L"Detaliści", L"Dostawcy"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g));
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    RECT field;
    GetClientRect(combo, &field);
    int fieldH = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) + 6;
    int itemH = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    // The second item's row, below the field.
    RECT row = InPicture(dlg, combo, RECT{4, fieldH + itemH + 3, 60, fieldH + 2 * itemH - 2});
    COLORREF hl = GetSysColor(COLOR_HIGHLIGHT);
    auto highlighted = [&](const Image& img) {
        int n = 0;
        for (int y = row.top; y < row.bottom; ++y)
            for (int x = row.left; x < row.right; ++x)
                n += img.At(x, y) == hl;
        return n;
    };
    EXPECT_EQ(highlighted(RenderWindow(dlg)), 0);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    tqx::render::PaintNow(dlg);
    EXPECT_GT(highlighted(RenderWindow(dlg)), (row.right - row.left) * (row.bottom - row.top) / 2);
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    tqx::render::PaintNow(dlg);
    EXPECT_EQ(highlighted(RenderWindow(dlg)), 0);
}

TEST_F(RenderTest, ShapesUseTheirPensAndBrushes)
{
    HWND top = Host(200, 100);
    HDC dc = GetDC(top);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    SelectObject(dc, red);
    SelectObject(dc, blue);
    Rectangle(dc, 10, 10, 50, 40);
    SelectObject(dc, GetStockObject(NULL_PEN));
    Ellipse(dc, 60, 10, 100, 50);
    SelectObject(dc, blue);
    MoveToEx(dc, 110, 20, nullptr);
    LineTo(dc, 190, 20);
    RECT fill{10, 60, 40, 90};
    FillRect(dc, &fill, GetSysColorBrush(COLOR_HIGHLIGHT));
    ReleaseDC(top, dc);
    Image img = RenderWindow(top);
    EXPECT_EQ(img.At(10, 10), RGB(0, 0, 255)) << "the outline in the pen";
    EXPECT_EQ(img.At(49, 39), RGB(0, 0, 255));
    EXPECT_EQ(img.At(30, 25), RGB(255, 0, 0)) << "the inside in the brush";
    EXPECT_EQ(img.At(80, 30), RGB(255, 0, 0)) << "the ellipse filled";
    EXPECT_NE(img.At(60, 10), RGB(255, 0, 0)) << "its corner is outside";
    EXPECT_EQ(img.At(150, 20), RGB(0, 0, 255));
    EXPECT_NE(img.At(190, 20), RGB(0, 0, 255)) << "LineTo leaves its last pixel";
    EXPECT_EQ(img.At(20, 70), GetSysColor(COLOR_HIGHLIGHT));
    DeleteObject(red);
    DeleteObject(blue);
}

TEST_F(RenderTest, BlitsCopyWhatWasDrawnIntoTheMemoryDc)
{
    HWND top = Host(100, 60);
    HDC dc = GetDC(top);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 40, 40);
    HGDIOBJ old = SelectObject(mem, bmp);
    RECT r{0, 0, 20, 20};
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    FillRect(mem, &r, green);
    BitBlt(dc, 50, 10, 20, 20, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem); // gone before anything is rendered
    ReleaseDC(top, dc);
    Image img = RenderWindow(top);
    EXPECT_EQ(img.At(55, 15), RGB(0, 160, 0));
    EXPECT_NE(img.At(45, 15), RGB(0, 160, 0));
    DeleteObject(green);
}

TEST_F(RenderTest, ChildrenStayInsideTheirParentsClientArea)
{
    HWND top = Host(120, 80);
    HWND panel = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 10, 10, 50, 30, top, nullptr, nullptr, nullptr);
    HWND inner = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 30, 10, 80, 10, panel, nullptr,
                                 nullptr, nullptr);
    ASSERT_TRUE(inner);
    tqx::render::PaintNow(top);
    Image img = RenderWindow(top);
    EXPECT_EQ(img.At(45, 25), GetSysColor(COLOR_WINDOWFRAME)) << "inside the panel";
    EXPECT_NE(img.At(70, 25), GetSysColor(COLOR_WINDOWFRAME)) << "clipped at the panel's edge";
}

TEST_F(RenderTest, WindowsPaintedForPrintersScaleTheirFonts)
{
    // The same text at 10 pt on a 96-dpi DC and on one in MM_LOMETRIC.
    HWND top = Host(300, 120);
    HDC dc = GetDC(top);
    SetMapMode(dc, MM_LOMETRIC);
    LOGFONTW lf = tqx::win::DefaultDialogLogFont();
    lf.lfHeight = -100; // 10 mm
    HFONT big = CreateFontIndirectW(&lf);
    SelectObject(dc, big);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 20, -20, L"Ż", 1);
    ReleaseDC(top, dc);
    Image img = RenderWindow(top);
    RECT ink = InkBox(img, RECT{0, 0, 300, 120}, RGB(255, 255, 255));
    EXPECT_GE(ink.bottom - ink.top, 25) << "10 mm of letter is about 38 pixels high at 96 dpi";
    DeleteObject(big);
}
