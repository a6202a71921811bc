// Resources from a small resource script: string tables (LoadString and
// CString::LoadString), dialog templates (FindResource/LoadResource), menus,
// accelerator tables, PNG bitmaps and icons, custom resources, the search
// order between modules, and the compiler's errors with their lines.
#include <cstring>

#include "ControlsTestSupport.h"
#include "platform/base/CString.h"
#include "platform/win/ResourceScript.h"

using namespace ctltest;

namespace {

// A PNG file as far as its header: 18 x 15 pixels.
const unsigned char kPng[] = {0x89, 'P',  'N',  'G',  '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                              0,    0,    18,   0,    0,    0,    15,   8,    6, 0, 0, 0,  0,   0,   0,   0};
const char kXml[] = "<uklad kolumny=\"3\"/>";

const tqx::EmbeddedResourceFile kFiles[] = {
    {"images/pasek.png", kPng, sizeof kPng},
    {"config/uklad.xml", reinterpret_cast<const unsigned char*>(kXml), sizeof kXml - 1},
};

const char* const kScript = R"RC(
// The resources of a module in the tests.
#define IDS_TYTUL 1001
#define IDD_WALUTA 1028
#define IDM_GRID 1074
#define ID_DODAJ 16495

STRINGTABLE
BEGIN
    IDS_TYTUL, "Waluta"
    1002 "Zażółć gęślą jaźń"
    1003, "Linia 1\nLinia 2\t""cytat"""
END

IDD_WALUTA DIALOGEX 0, 0, 264, 188
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Waluta"
FONT 8, "MS Shell Dlg", 400, 0, 0xEE
BEGIN
    LTEXT "&Symbol:", IDC_STATIC, 7, 9, 40, 8
    EDITTEXT 1019, 50, 7, 100, 14, ES_UPPERCASE | NOT WS_BORDER
    CONTROL "", 12320, "SysTabControl32", WS_TABSTOP, 7, 30, 250, 120
    ICON 132, 1020, 7, 160
    DEFPUSHBUTTON "OK", IDOK, 150, 167, 50, 14
    PUSHBUTTON "Anuluj", IDCANCEL, 207, 167, 50, 14
END

IDD_FILTR DIALOG 0, 0, 100, 40
CAPTION "Zastosuj filtr"
BEGIN
    PUSHBUTTON "OK", IDOK, 45, 20, 50, 14
END

IDM_GRID MENU
BEGIN
    POPUP "Grid"
    BEGIN
        MENUITEM "&Dodaj\tInsert", ID_DODAJ
        MENUITEM "&Popraw\tEnter", 16497, GRAYED
        MENUITEM SEPARATOR
        MENUITEM "Pokaż", 16498, CHECKED
    END
    MENUITEM "&Pomoc", 57670
END

100 ACCELERATORS
BEGIN
    VK_INSERT, ID_DODAJ, VIRTKEY
    "^C", 123
    "d", 124, VIRTKEY, CONTROL, SHIFT
END

132 BITMAP "images/pasek.png"
132 ICON "images/pasek.png"
134 CURSOR "images/pasek.png"
7 XMLCONFIG "config/uklad.xml"
)RC";

struct ResourceFixture : ::testing::Test {
    void SetUp() override { RegisterScript(kScript, kFiles, 2); }
    void TearDown() override { tqx::SetResourceModule(nullptr); }
};

TEST_F(ResourceFixture, StringsLoadWideNarrowAndThroughCString)
{
    wchar_t buf[64];
    EXPECT_EQ(LoadStringW(TestModule(), 1001, buf, 64), 6);
    EXPECT_STREQ(buf, L"Waluta");
    EXPECT_EQ(LoadStringW(TestModule(), 1003, buf, 64), 23);
    EXPECT_STREQ(buf, L"Linia 1\nLinia 2\t\"cytat\"");
    EXPECT_EQ(LoadStringW(TestModule(), 1002, buf, 5), 4) << "cut to the buffer";
    EXPECT_STREQ(buf, L"Zażó");
    LPCWSTR direct = nullptr;
    EXPECT_EQ(LoadStringW(TestModule(), 1002, reinterpret_cast<LPWSTR>(&direct), 0), 17);
    EXPECT_EQ(std::wstring(direct, 17), L"Zażółć gęślą jaźń");
    char narrow[8];
    EXPECT_EQ(LoadStringA(TestModule(), 1002, narrow, 8), 6) << "never a character cut in two";
    EXPECT_STREQ(narrow, "Zażó");
    EXPECT_EQ(LoadStringW(TestModule(), 4242, buf, 64), 0);
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(LoadStringW(reinterpret_cast<HINSTANCE>(0x5000), 1001, buf, 64), 0) << "another module has none";

    CString s;
    EXPECT_TRUE(s.LoadString(1001));
    EXPECT_EQ(s, L"Waluta");
    EXPECT_FALSE(s.LoadString(4242));
}

TEST_F(ResourceFixture, TheResourceModuleIsSearchedFirst)
{
    auto other = reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x7e580000));
    ASSERT_TRUE(tqx::RegisterResourceScript(other, "STRINGTABLE BEGIN 1001 \"Inna\" 2001 \"Tylko tu\" END"));
    CString s;
    tqx::SetResourceModule(other);
    EXPECT_TRUE(s.LoadString(1001));
    EXPECT_EQ(s, L"Inna");
    tqx::SetResourceModule(TestModule());
    EXPECT_TRUE(s.LoadString(1001));
    EXPECT_EQ(s, L"Waluta");
    EXPECT_TRUE(s.LoadString(2001)) << "then every other module";
    EXPECT_EQ(s, L"Tylko tu");
    tqx::UnregisterResources(other);
    EXPECT_FALSE(s.LoadString(2001));
}

TEST_F(ResourceFixture, DialogTemplatesAreFoundByNumberAndByName)
{
    HRSRC res = FindResourceW(TestModule(), MAKEINTRESOURCEW(1028), RT_DIALOG);
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(FindResourceW(TestModule(), L"#1028", RT_DIALOG), res);
    const void* bytes = LockResource(LoadResource(TestModule(), res));
    ASSERT_NE(bytes, nullptr);
    tqx::DialogTemplateData t;
    ASSERT_TRUE(tqx::ParseDialogTemplate(bytes, SizeofResource(TestModule(), res), t));
    EXPECT_EQ(t.caption, L"Waluta");
    EXPECT_EQ(t.cx, 264);
    EXPECT_EQ(t.cy, 188);
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.faceName, L"MS Shell Dlg");
    EXPECT_EQ(t.charset, 0xEE);
    EXPECT_EQ(t.style & (DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION), DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION);
    ASSERT_EQ(t.items.size(), 6u);
    const auto& edit = t.items[1];
    EXPECT_EQ(edit.id, 1019u);
    EXPECT_EQ(tqx::DialogItemClassName(edit.className), L"Edit");
    EXPECT_TRUE(edit.style & ES_UPPERCASE);
    EXPECT_TRUE(edit.style & WS_TABSTOP) << "EDITTEXT's default style stays";
    EXPECT_FALSE(edit.style & WS_BORDER) << "NOT removes a default";
    EXPECT_TRUE(edit.style & (WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(t.items[0].id, 0xFFFFFFFFu) << "IDC_STATIC";
    EXPECT_EQ(tqx::DialogItemClassName(t.items[2].className), L"SysTabControl32");
    EXPECT_TRUE(t.items[3].text.isOrdinal);
    EXPECT_EQ(t.items[3].text.ordinal, 132);
    EXPECT_EQ(t.items[3].style & SS_TYPEMASK, static_cast<DWORD>(SS_ICON));
    EXPECT_EQ(t.items[4].style & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));

    // A name that is no #define is a named resource, found without case.
    tqx::DialogTemplateData named;
    EXPECT_TRUE(tqx::FindDialogTemplate(TestModule(), L"idd_filtr", named));
    EXPECT_EQ(named.caption, L"Zastosuj filtr");
    EXPECT_EQ(named.style & (WS_POPUP | WS_CAPTION | WS_SYSMENU), WS_POPUP | WS_CAPTION | WS_SYSMENU);
    EXPECT_EQ(FindResourceW(TestModule(), MAKEINTRESOURCEW(1029), RT_DIALOG), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST_F(ResourceFixture, DialogFromTheScriptOpens)
{
    Log log;
    CurrentLog() = &log;
    HWND dlg = CreateDialogParamW(TestModule(), MAKEINTRESOURCEW(1028), nullptr, RecordingDlgProc, 0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Text(dlg), L"Waluta");
    HWND edit = GetDlgItem(dlg, 1019);
    SetWindowTextW(edit, L"eur");
    EXPECT_EQ(Text(edit), L"EUR");
    HWND icon = GetDlgItem(dlg, 1020);
    EXPECT_NE(SendMessageW(icon, STM_GETICON, 0, 0), 0) << "the icon resource went to the static";
    DestroyWindow(dlg);
    CurrentLog() = nullptr;
}

TEST_F(ResourceFixture, MenusLoadWithTheirItemsAndStates)
{
    HMENU menu = LoadMenuW(TestModule(), MAKEINTRESOURCEW(1074));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    HMENU grid = GetSubMenu(menu, 0);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(GetMenuItemCount(grid), 4);
    wchar_t buf[64];
    EXPECT_EQ(GetMenuStringW(menu, 0, buf, 64, MF_BYPOSITION), 4);
    EXPECT_STREQ(buf, L"Grid");
    GetMenuStringW(menu, 16495, buf, 64, MF_BYCOMMAND);
    EXPECT_STREQ(buf, L"&Dodaj\tInsert");
    EXPECT_EQ(GetMenuItemID(grid, 0), 16495u);
    EXPECT_EQ(GetMenuState(menu, 16497, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(grid, 2, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuState(menu, 16498, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuItemID(menu, 1), 57670u);
    DestroyMenu(menu);
    EXPECT_FALSE(IsMenu(grid)) << "destroying a menu destroys its submenus";
}

TEST_F(ResourceFixture, AcceleratorsLoadIntoATable)
{
    HACCEL table = LoadAcceleratorsW(TestModule(), MAKEINTRESOURCEW(100));
    ASSERT_NE(table, nullptr);
    ACCEL a[8] = {};
    ASSERT_EQ(CopyAcceleratorTableW(table, a, 8), 3);
    EXPECT_EQ(a[0].key, VK_INSERT);
    EXPECT_EQ(a[0].cmd, 16495);
    EXPECT_TRUE(a[0].fVirt & FVIRTKEY);
    EXPECT_EQ(a[1].key, 3) << "^C is the control character";
    EXPECT_FALSE(a[1].fVirt & FVIRTKEY);
    EXPECT_EQ(a[2].key, 'D') << "a virtual key from a letter is its upper case";
    EXPECT_EQ(a[2].fVirt & (FVIRTKEY | FCONTROL | FSHIFT | FALT), FVIRTKEY | FCONTROL | FSHIFT);
    DestroyAcceleratorTable(table);
}

TEST_F(ResourceFixture, PicturesAndCustomResourcesKeepTheirBytes)
{
    tqx::ImageResourceInfo info;
    ASSERT_TRUE(tqx::FindImageResource(TestModule(), MAKEINTRESOURCEW(132), IMAGE_BITMAP, info));
    EXPECT_EQ(info.width, 18);
    EXPECT_EQ(info.height, 15);
    EXPECT_EQ(info.bytes.size(), sizeof kPng);
    HBITMAP bmp = LoadBitmapW(TestModule(), MAKEINTRESOURCEW(132));
    ASSERT_NE(bmp, nullptr);
    BITMAP bm{};
    GetObjectW(bmp, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 18);
    EXPECT_EQ(std::abs(bm.bmHeight), 15);
    DeleteObject(bmp);
    EXPECT_NE(LoadIconW(TestModule(), MAKEINTRESOURCEW(132)), nullptr);
    // Cursors are looked up among the cursors, icons among the icons.
    EXPECT_NE(LoadCursorW(TestModule(), MAKEINTRESOURCEW(134)), nullptr);
    EXPECT_NE(LoadImageW(TestModule(), MAKEINTRESOURCEW(134), IMAGE_CURSOR, 0, 0, LR_SHARED), nullptr);
    EXPECT_EQ(LoadIconW(TestModule(), MAKEINTRESOURCEW(134)), nullptr);
    EXPECT_FALSE(tqx::FindImageResource(TestModule(), MAKEINTRESOURCEW(133), IMAGE_BITMAP, info));

    HRSRC res = FindResourceW(TestModule(), MAKEINTRESOURCEW(7), L"XMLCONFIG");
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(FindResourceW(TestModule(), MAKEINTRESOURCEW(7), L"xmlconfig"), res);
    std::string text(static_cast<const char*>(LockResource(LoadResource(TestModule(), res))),
                     SizeofResource(TestModule(), res));
    EXPECT_EQ(text, kXml);
}

TEST(ResourceScript, ErrorsNameTheirLineAndRegisterNothing)
{
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"STRINGTABLE BEGIN 1 \"a\"", "line 1: missing END"},
        {"STRINGTABLE\nBEGIN\n1 \"a\"\n1 \"b\"\nEND", "line 4: string 1 defined twice"},
        {"1 DIALOG 0, 0, 10\nBEGIN END", "line 2: expected ','"},
        {"1 DIALOG 0,0,10,10\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 10, 10, SS_NOSUCH\nEND", "line 3: unknown symbol SS_NOSUCH"},
        {"1 DIALOG 0,0,10,10\nBEGIN\n  SLIDER 1, 0, 0, 10, 10\nEND", "line 3: unknown control statement SLIDER"},
        {"1 MENU\nBEGIN\n  MENUITEM \"a\"\nEND", "line 4: expected ','"},
        {"\n\n1 BITMAP \"brak.png\"", "line 3: file \"brak.png\" was not embedded"},
        {"STRINGTABLE BEGIN 1 \"bez końca\nEND", "line 1: unterminated string"},
        {"/* komentarz\n\n", "line 3: unterminated comment"},
        {"#define\n", "line 1: #define without a name"},
        {"1 ACCELERATORS BEGIN \"ab\", 5 END", "line 1: an accelerator text is one character or ^ and a letter"},
        {"1 DIALOG 0,0,10,10\nCAPTION \"a\\0b\"\nBEGIN END", "line 2: a text of a dialog template cannot hold a NUL character"},
        {"1 DIALOG 0,0,10,10\nBEGIN\n CONTROL \"\", 1, \"\", 0, 0, 0, 1, 1\nEND", "line 3: a window class needs a name"},
    };
    for (const auto& c : cases) {
        tqx::CompiledScript out;
        std::wstring error;
        EXPECT_FALSE(tqx::CompileResourceScript(c.script, nullptr, 0, out, &error)) << c.script;
        EXPECT_EQ(std::string(error.begin(), error.end()), c.error) << c.script;
        EXPECT_TRUE(out.resources.empty());
        EXPECT_TRUE(out.strings.empty());
    }
    auto module = reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x7e590000));
    EXPECT_FALSE(tqx::RegisterResourceScript(module, "STRINGTABLE BEGIN 5 \"x\" 5 \"y\" END"));
    wchar_t buf[8];
    EXPECT_EQ(LoadStringW(module, 5, buf, 8), 0);
}

// Menus and expressions nested without end (a hostile or broken script) are
// refused with a clear error instead of exhausting the stack; the depth real
// scripts use still compiles.
TEST(ResourceScript, DeepNestingIsRefusedWithItsLine)
{
    auto menus = [](int depth) {
        std::string s = "1 MENU\nBEGIN\n";
        for (int i = 0; i < depth; ++i)
            s += "POPUP \"p\"\nBEGIN\n";
        s += "MENUITEM \"x\", 1\n";
        for (int i = 0; i <= depth; ++i)
            s += "END\n";
        return s;
    };
    auto parens = [](int depth) {
        return "STRINGTABLE BEGIN " + std::string(depth, '(') + "1" + std::string(depth, ')') + " \"a\" END";
    };
    const struct {
        std::string script;
        const char* error; // null: compiles
    } cases[] = {
        {menus(8), nullptr},
        {parens(8), nullptr},
        {menus(50000), "line 130: menus nested more than 64 levels deep"},
        {parens(50000), "line 1: expression nested more than 64 levels deep"},
        {"STRINGTABLE BEGIN " + std::string(50000, '-') + "1 \"a\" END", "line 1: expression nested more than 64 levels deep"},
        {"#define DEEP " + std::string(50000, '~') + "0\n", "line 1: expression nested more than 64 levels deep"},
    };
    for (const auto& c : cases) {
        tqx::CompiledScript out;
        std::wstring error;
        bool ok = tqx::CompileResourceScript(c.script, nullptr, 0, out, &error);
        if (!c.error) {
            EXPECT_TRUE(ok) << std::string(error.begin(), error.end());
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(std::string(error.begin(), error.end()), c.error);
        EXPECT_TRUE(out.resources.empty());
    }
}

TEST(ResourceScript, ExpressionsAndSymbols)
{
    tqx::CompiledScript out;
    std::wstring error;
    ASSERT_TRUE(tqx::CompileResourceScript(R"(
#define BASE 0x100
#define NEXT (BASE + 2) // a comment after the value
STRINGTABLE BEGIN NEXT, "dwa" BASE+1 "jeden" 0x10 "hex" 20L "long" END
)", nullptr, 0, out, &error)) << std::string(error.begin(), error.end());
    EXPECT_EQ(out.strings.at(0x102), L"dwa");
    EXPECT_EQ(out.strings.at(0x101), L"jeden");
    EXPECT_EQ(out.strings.at(0x10), L"hex");
    EXPECT_EQ(out.strings.at(20), L"long");
}

TEST(ResourceScript, PngHeaderGivesTheSize)
{
    LONG w = 0, h = 0;
    EXPECT_TRUE(tqx::ReadPngSize(kPng, sizeof kPng, w, h));
    EXPECT_EQ(w, 18);
    EXPECT_EQ(h, 15);
    unsigned char broken[sizeof kPng];
    std::memcpy(broken, kPng, sizeof kPng);
    broken[1] = 'X';
    EXPECT_FALSE(tqx::ReadPngSize(broken, sizeof broken, w, h));
    EXPECT_FALSE(tqx::ReadPngSize(kPng, 20, w, h));
    EXPECT_FALSE(tqx::ReadPngSize(nullptr, 0, w, h));
}

TEST(Resource, BadArgumentsFail)
{
    EXPECT_EQ(FindResourceW(nullptr, nullptr, RT_DIALOG), nullptr);
    EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
    EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
    EXPECT_EQ(LoadStringW(nullptr, 1, nullptr, 10), 0);
    EXPECT_EQ(LoadMenuW(nullptr, nullptr), nullptr);
    EXPECT_EQ(LoadAcceleratorsW(nullptr, nullptr), nullptr);
    EXPECT_EQ(LoadMenuW(ctltest::TestModule(), MAKEINTRESOURCEW(9999)), nullptr);
}

} // namespace
