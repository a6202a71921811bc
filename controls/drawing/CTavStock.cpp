#include "controls/drawing/CTavStock.h"

#include <cstdlib>
#include <cstring>

#include "controls/drawing/VnxLibrary.h"
#include "controls/tools/DrawHelpers.h"

COLORREF CTavStock::m_clrColors[CTavStock::kColorCount] = {};

namespace {

constexpr int kBrushBase = 0;
constexpr int kPenBase = 21;
constexpr int kFontBase = 42;
constexpr int kCursorBase = 50;
constexpr int kDotBrush = 55;

// The library's fixed colours, in the form of GetSysColor.
DWORD FixedColor(int index)
{
    switch (index) {
    case 0: return RGB(255, 0, 0);
    case 1: return RGB(255, 251, 240);
    default: return 0;
    }
}

using ColorSource = DWORD (*)(int);

struct ColorEntry {
    ColorSource source;
    int argument;
};

const ColorEntry kColorTable[CTavStock::kColorCount] = {
    {&GetSysColor, COLOR_WINDOW},     {&GetSysColor, COLOR_BTNFACE},   {&GetSysColor, COLOR_WINDOW},
    {&GetSysColor, COLOR_WINDOW},     {&GetSysColor, COLOR_BTNFACE},   {&GetSysColor, COLOR_SCROLLBAR},
    {&GetSysColor, COLOR_BTNFACE},    {&FixedColor, 0},                {&GetSysColor, COLOR_WINDOW},
    {&GetSysColor, COLOR_WINDOW},     {&GetSysColor, COLOR_BTNTEXT},   {&GetSysColor, COLOR_BTNTEXT},
    {&GetSysColor, COLOR_3DLIGHT},    {&GetSysColor, COLOR_BTNTEXT},   {&GetSysColor, COLOR_HIGHLIGHT},
    {&GetSysColor, COLOR_BTNTEXT},    {&GetSysColor, COLOR_BTNSHADOW}, {&FixedColor, 1},
    {&GetSysColor, COLOR_WINDOWTEXT}, {&GetSysColor, COLOR_BTNTEXT},   {&GetSysColor, COLOR_BTNTEXT},
};

// The system's message font.
LOGFONTW MessageFont()
{
    NONCLIENTMETRICSW ncm{};
    ncm.cbSize = sizeof ncm;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
    return ncm.lfMessageFont;
}

} // namespace

CTavStock::CTavStock()
{
    InitColorTable();
    CreateHorzDotBrush();
    CreateBrushes();
    CreatePens();
    CreateFonts();
    CreateCursors();
}

CTavStock::~CTavStock()
{
    DeleteHorzDotBrush();
    DeleteBrushes();
    DeletePens();
    DeleteFonts();
}

CTavStock& CTavStock::GetTavStock()
{
    static CTavStock stock;
    return stock;
}

void CTavStock::InitColorTable()
{
    for (int i = 0; i < kColorCount; ++i)
        m_clrColors[i] = kColorTable[i].source(kColorTable[i].argument);
}

void CTavStock::CreateBrushes()
{
    for (int i = 0; i < kColorCount; ++i)
        m_handles[kBrushBase + i] = CreateSolidBrush(m_clrColors[i]);
}

void CTavStock::CreatePens()
{
    for (int i = 0; i < kColorCount; ++i)
        m_handles[kPenBase + i] = CreatePen(PS_SOLID, 1, m_clrColors[i]);
}

void CTavStock::CreateFonts()
{
    LOGFONTW base = MessageFont();
    base.lfCharSet = EASTEUROPE_CHARSET;
    base.lfWidth = 0;
    const LONG keepWeight = base.lfWeight;
    struct Spec {
        LONG tenths;
        LONG weight;
    };
    const Spec plain[] = {{80, keepWeight}, {80, FW_BOLD}, {85, 600}, {90, FW_NORMAL}};
    for (int i = 0; i < 4; ++i) {
        LOGFONTW lf = base;
        lf.lfHeight = plain[i].tenths;
        lf.lfWeight = plain[i].weight;
        m_handles[kFontBase + i] = CreatePointFont(&lf);
    }
    LOGFONTW arial = base;
    std::wcscpy(arial.lfFaceName, L"Arial");
    arial.lfHeight = 160;
    arial.lfWeight = FW_BOLD;
    m_handles[kFontBase + 4] = CreatePointFont(&arial);
    arial.lfHeight = 70;
    arial.lfWeight = FW_NORMAL;
    m_handles[kFontBase + 5] = CreatePointFont(&arial);
    // Font 6 is made from font 0's own record.
    LOGFONTW italic{};
    if (m_handles[kFontBase] && GetObjectW(m_handles[kFontBase], sizeof italic, &italic)) {
        italic.lfHeight = 80;
        italic.lfWidth = 5;
        italic.lfItalic = 1;
        italic.lfWeight = FW_BOLD;
        italic.lfQuality = DRAFT_QUALITY;
        m_handles[kFontBase + 6] = CreatePointFont(&italic);
    }
}

void CTavStock::CreateCursors()
{
    static const wchar_t* const names[] = {L"IDC_HAND", L"IDC_SPLITV", L"IDC_SPLITH", L"IDC_DRAG"};
    for (int i = 0; i < 4; ++i)
        m_handles[kCursorBase + i] = LoadImageW(varnex::LibraryInstance(), names[i], IMAGE_CURSOR, 0, 0, LR_SHARED);
}

void CTavStock::CreateHorzDotBrush()
{
    // Eight rows of 0x33 (two pixels of one colour, two of the other), each
    // padded to a word.
    static const BYTE rows[16] = {0x33, 0, 0x33, 0, 0x33, 0, 0x33, 0, 0x33, 0, 0x33, 0, 0x33, 0, 0x33, 0};
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
    m_handles[kDotBrush] = bitmap ? CreatePatternBrush(bitmap) : nullptr;
    if (bitmap)
        DeleteObject(bitmap);
}

void CTavStock::DeleteBrushes()
{
    for (int i = 0; i < kColorCount; ++i) {
        if (m_handles[kBrushBase + i])
            DeleteObject(m_handles[kBrushBase + i]);
        m_handles[kBrushBase + i] = nullptr;
    }
}

void CTavStock::DeletePens()
{
    for (int i = 0; i < kColorCount; ++i) {
        if (m_handles[kPenBase + i])
            DeleteObject(m_handles[kPenBase + i]);
        m_handles[kPenBase + i] = nullptr;
    }
}

void CTavStock::DeleteFonts()
{
    for (int i = 0; i < kFontCount; ++i) {
        if (m_handles[kFontBase + i])
            DeleteObject(m_handles[kFontBase + i]);
        m_handles[kFontBase + i] = nullptr;
    }
}

void CTavStock::DeleteHorzDotBrush()
{
    if (m_handles[kDotBrush])
        DeleteObject(m_handles[kDotBrush]);
    m_handles[kDotBrush] = nullptr;
}

COLORREF CTavStock::GetColor(int nColor) { return m_clrColors[nColor]; }

HBRUSH CTavStock::GetColorBrush(int nColor)
{
    return static_cast<HBRUSH>(GetTavStock().m_handles[kBrushBase + nColor]);
}

HPEN CTavStock::GetColorPen(int nColor) { return static_cast<HPEN>(GetTavStock().m_handles[kPenBase + nColor]); }

HFONT CTavStock::GetFont(int nFont) { return static_cast<HFONT>(GetTavStock().m_handles[kFontBase + nFont]); }

HICON CTavStock::GetTavCursor(int nCursor)
{
    return static_cast<HICON>(GetTavStock().m_handles[kCursorBase + nCursor]);
}

HBRUSH CTavStock::GetHorzDotBrush() { return static_cast<HBRUSH>(GetTavStock().m_handles[kDotBrush]); }

void CTavStock::ReloadStock()
{
    CTavStock& stock = GetTavStock();
    stock.DeleteBrushes();
    stock.DeletePens();
    InitColorTable();
    stock.CreateBrushes();
    stock.CreatePens();
}
