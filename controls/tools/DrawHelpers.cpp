#include "controls/tools/DrawHelpers.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "controls/drawing/CTavStock.h"
#include "controls/drawing/VnxLibrary.h"
#include "platform/base/CodePage.h"
#include "platform/win/WinControls.h"

namespace {

bool BitmapSize(HBITMAP hBitmap, SIZE& size)
{
    BITMAP bm{};
    if (!hBitmap || GetObjectType(hBitmap) != OBJ_BITMAP || !GetObjectW(hBitmap, sizeof bm, &bm))
        return false;
    size = {bm.bmWidth, bm.bmHeight};
    return true;
}

int ScreenPixelsPerInchY()
{
    HDC hdc = GetDC(nullptr);
    int dpi = GetDeviceCaps(hdc, LOGPIXELSY);
    ReleaseDC(nullptr, hdc);
    return dpi;
}

LONG PointHeight(LONG tenths) { return -std::abs(MulDiv(ScreenPixelsPerInchY(), tenths, 720)); }

void FillBands(HDC hDC, const RECT& r, int cy, int cx, bool bExclude, bool bDotBottom)
{
    const RECT bands[4] = {
        {r.left, r.bottom - cy, r.right, r.bottom},
        {r.left, r.top, r.right, r.top + cy},
        {r.left, r.top, r.left + cx, r.bottom},
        {r.right - cx, r.top, r.right, r.bottom},
    };
    for (int i = 0; i < 4; ++i) {
        const RECT& b = bands[i];
        PatBlt(hDC, b.left, b.top, b.right - b.left, b.bottom - b.top, PATCOPY);
        if (i == 0 && bDotBottom)
            DrawHorzDotLine(hDC, b.left, b.right, b.top);
        if (bExclude)
            ExcludeClipRect(hDC, b.left, b.top, b.right, b.bottom);
    }
}

} // namespace

void DrawBitmap(HDC hDC, HBITMAP hBitmap, int x, int y, int cx, int cy)
{
    if (cx == -1 || cy == -1) {
        SIZE size{};
        if (!BitmapSize(hBitmap, size))
            return;
        cx = size.cx;
        cy = size.cy;
    }
    HDC mem = CreateCompatibleDC(hDC);
    HGDIOBJ old = SelectObject(mem, hBitmap);
    BitBlt(hDC, x, y, cx, cy, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
}

BOOL DrawTransparent(HDC hDC, HBITMAP hBitmap, int x, int y, int width, int height, int xSrc, int ySrc,
                     const COLORREF* pTransparent)
{
    SIZE size{};
    if (!BitmapSize(hBitmap, size))
        return FALSE;
    HDC src = CreateCompatibleDC(hDC);
    HDC backup = CreateCompatibleDC(hDC);
    HDC result = CreateCompatibleDC(hDC);
    HDC mask = CreateCompatibleDC(hDC);
    HBITMAP bmResult = CreateCompatibleBitmap(hDC, width, height);
    HBITMAP bmBackup = CreateCompatibleBitmap(hDC, width, height);
    HBITMAP bmMask = CreateBitmap(width, height, 1, 1, nullptr);
    HGDIOBJ oldSrc = SelectObject(src, hBitmap);
    HGDIOBJ oldBackup = SelectObject(backup, bmBackup);
    HGDIOBJ oldResult = SelectObject(result, bmResult);
    HGDIOBJ oldMask = SelectObject(mask, bmMask);

    const COLORREF transparent = pTransparent ? *pTransparent : GetPixel(src, xSrc, ySrc);
    BitBlt(backup, 0, 0, width, height, src, xSrc, ySrc, SRCCOPY);
    BitBlt(result, 0, 0, width, height, hDC, x, y, SRCCOPY);
    const COLORREF oldBk = SetBkColor(src, transparent);
    BitBlt(mask, 0, 0, width, height, src, xSrc, ySrc, SRCCOPY);
    SetBkColor(src, oldBk);
    BitBlt(result, 0, 0, width, height, mask, 0, 0, SRCAND);
    BitBlt(src, xSrc, ySrc, width, height, mask, 0, 0, 0x220326);
    BitBlt(result, 0, 0, width, height, src, xSrc, ySrc, SRCINVERT);
    const BOOL done = BitBlt(hDC, x, y, width, height, result, 0, 0, SRCCOPY);
    BitBlt(src, xSrc, ySrc, width, height, backup, 0, 0, SRCCOPY);

    SelectObject(src, oldSrc);
    SelectObject(backup, oldBackup);
    SelectObject(result, oldResult);
    SelectObject(mask, oldMask);
    DeleteObject(bmResult);
    DeleteObject(bmBackup);
    DeleteObject(bmMask);
    DeleteDC(src);
    DeleteDC(backup);
    DeleteDC(result);
    DeleteDC(mask);
    return done;
}

BOOL DrawTransparent(CDC* pDC, CBitmap& bitmap, int x, int y, int width, int height, int xSrc, int ySrc,
                     const COLORREF* pTransparent)
{
    return DrawTransparent(pDC->GetSafeHdc(), static_cast<HBITMAP>(bitmap.GetSafeHandle()), x, y, width, height, xSrc,
                           ySrc, pTransparent);
}

BOOL DrawSelectionAlpha(CDC* pDC, COLORREF clr, int x, int y, int cx, int cy)
{
    constexpr int kTile = 20;
    auto light = [](int c) { return c + (1275 - 5 * c) / 6; };
    const COLORREF tint = RGB(light(GetRValue(clr)), light(GetGValue(clr)), light(GetBValue(clr)));
    HDC hDC = pDC->GetSafeHdc();
    HDC tile = CreateCompatibleDC(hDC);
    HBITMAP bitmap = CreateCompatibleBitmap(hDC, kTile, kTile);
    HGDIOBJ old = SelectObject(tile, bitmap);
    HBRUSH brush = CreateSolidBrush(tint);
    RECT all = {0, 0, kTile, kTile};
    FillRect(tile, &all, brush);
    DeleteObject(brush);
    for (int ty = y; ty < y + cy; ty += kTile) {
        for (int tx = x; tx < x + cx; tx += kTile) {
            const int w = std::min(kTile, x + cx - tx);
            const int h = std::min(kTile, y + cy - ty);
            BitBlt(hDC, tx, ty, w, h, tile, 0, 0, SRCAND);
        }
    }
    SelectObject(tile, old);
    DeleteObject(bitmap);
    DeleteDC(tile);
    return TRUE;
}

void DrawSolidFrame(HDC hDC, const RECT& rect, int cy, int cx)
{
    FillBands(hDC, rect, cy, cx, false, false);
    HGDIOBJ oldPen = SelectObject(hDC, CTavStock::GetColorPen(15));
    HGDIOBJ oldBrush = SelectObject(hDC, GetStockObject(NULL_BRUSH));
    Rectangle(hDC, rect.left, rect.top, rect.right, rect.bottom);
    SelectObject(hDC, oldBrush);
    SelectObject(hDC, oldPen);
}

void DrawNoneFrame(HDC hDC, const RECT& rect, int cy, int cx, bool bExclude)
{
    FillBands(hDC, rect, cy, cx, bExclude, false);
}

void DrawDotFrame(HDC hDC, const RECT& rect, int cy, int cx) { FillBands(hDC, rect, cy, cx, true, true); }

void DrawHorzDotLine(HDC hDC, int xLeft, int xRight, int y)
{
    RECT line = {xLeft, y, xRight, y + 1};
    FillRect(hDC, &line, CTavStock::GetHorzDotBrush());
}

void DrawComboArrow(HDC hDC, const RECT& rect)
{
    PatBlt(hDC, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATCOPY);
    HBITMAP arrow = LoadBitmapW(varnex::LibraryInstance(), L"IDB_BTNCOMBO");
    SIZE size{};
    if (BitmapSize(arrow, size)) {
        const int x = (rect.left + rect.right) / 2 - size.cx / 2;
        const int y = (rect.top + rect.bottom) / 2 - size.cy / 2;
        HWND hWnd = WindowFromDC(hDC);
        const bool inactive = hWnd && (!IsWindowEnabled(hWnd) || (GetWindowLongW(hWnd, GWL_STYLE) & ES_READONLY));
        if (inactive)
            DrawStateW(hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(arrow), 0, x, y, size.cx, size.cy,
                       DST_BITMAP | DSS_DISABLED);
        else
            DrawTransparent(hDC, arrow, x, y, size.cx, size.cy, 0, 0, nullptr);
    }
    ExcludeClipRect(hDC, rect.left, rect.top, rect.right, rect.bottom);
    if (arrow)
        DeleteObject(arrow);
}

void KRukDrawTextRaw(HDC hDC, const char* pszText, RECT& rect, UINT nOptions)
{
    if (!pszText)
        return;
    const std::wstring text = tqx::Utf8ToWide(pszText);
    // Words, each with its separator (a space or a line break) at its end.
    std::vector<std::wstring> words;
    std::wstring word;
    for (wchar_t ch : text) {
        word += ch;
        if (ch == L' ' || ch == L'\n') {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(word);
    auto extent = [hDC](const std::wstring& s) {
        SIZE sz{};
        GetTextExtentPoint32W(hDC, s.c_str(), static_cast<int>(s.size()), &sz);
        return sz;
    };
    auto trimmed = [](const std::wstring& s) {
        std::wstring t = s;
        while (!t.empty() && (t.back() == L' ' || t.back() == L'\n' || t.back() == L'\r'))
            t.pop_back();
        return t;
    };
    const int width = rect.right - rect.left;
    size_t next = 0;
    while (rect.top < rect.bottom && next < words.size()) {
        size_t first = next;
        int lineWidth = 0;
        int lineHeight = 0;
        bool paragraphEnd = false;
        while (next < words.size()) {
            const SIZE sz = extent(words[next]);
            if (next > first && lineWidth + sz.cx > width)
                break;
            lineWidth += sz.cx;
            lineHeight = std::max<int>(lineHeight, sz.cy);
            ++next;
            if (words[next - 1].back() == L'\n') {
                paragraphEnd = true;
                break;
            }
        }
        const bool last = next >= words.size();
        const bool justify = !paragraphEnd && !last && next - first > 1;
        // The width missing from the line goes into its gaps, word by word.
        const std::wstring lastWord = trimmed(words[next - 1]);
        int natural = 0;
        for (size_t i = first; i + 1 < next; ++i)
            natural += extent(words[i]).cx;
        natural += extent(lastWord).cx;
        const int gaps = static_cast<int>(next - first) - 1;
        const int extra = justify && gaps > 0 ? std::max(0, width - natural) : 0;
        int x = rect.left;
        for (size_t i = first; i < next; ++i) {
            const std::wstring piece = (i + 1 == next && !last) ? lastWord : words[i];
            const std::wstring shown = trimmed(piece) == piece ? piece : (i + 1 == next ? trimmed(piece) : piece);
            ExtTextOutW(hDC, x, rect.top, nOptions | ETO_CLIPPED, &rect, shown.c_str(),
                        static_cast<UINT>(shown.size()), nullptr);
            x += extent(piece).cx;
            if (justify && gaps > 0) {
                const int k = static_cast<int>(i - first);
                x += extra * (k + 1) / gaps - extra * k / gaps;
            }
        }
        rect.top += lineHeight + (paragraphEnd ? lineHeight / 4 : 0);
    }
}

HFONT CreatePointFont(const LOGFONTA* pLogFont)
{
    if (!pLogFont)
        return nullptr;
    LOGFONTA lf = *pLogFont;
    lf.lfHeight = PointHeight(lf.lfHeight);
    return CreateFontIndirectA(&lf);
}

HFONT CreatePointFont(const LOGFONTW* pLogFont)
{
    if (!pLogFont)
        return nullptr;
    LOGFONTW lf = *pLogFont;
    lf.lfHeight = PointHeight(lf.lfHeight);
    return CreateFontIndirectW(&lf);
}

CRect GetDropDownRect(HWND hWnd, const RECT& rcAnchor, SIZE size, bool bAlignLeft)
{
    CRect limits(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    if (GetMonitorInfoW(MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &mi))
        limits = mi.rcMonitor;
    CRect r;
    r.top = rcAnchor.bottom;
    r.left = bAlignLeft ? rcAnchor.left : rcAnchor.right - size.cx;
    r.right = r.left + size.cx;
    r.bottom = r.top + size.cy;
    if (r.bottom > limits.bottom)
        r.OffsetRect(0, rcAnchor.top - r.bottom);
    if (r.right > limits.right)
        r.OffsetRect(limits.right - r.right, 0);
    if (r.top < 0)
        r.OffsetRect(0, -r.top);
    return r;
}

CRect GetRectForLayout(HWND hParent, HWND hAnchor)
{
    CRect r;
    GetClientRect(hParent, &r);
    if (hAnchor) {
        CRect a;
        GetWindowRect(hAnchor, &a);
        MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&a), 2);
        r.left = a.left;
        r.top = a.top;
    }
    return r;
}

int VnxLineLayout(HWND hFirst, HWND hStop, const RECT& rect, int nGap)
{
    HWND hParent = GetParent(hFirst);
    int x = rect.left;
    for (HWND h = hFirst; h && h != hStop; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!IsWindowVisible(h))
            continue;
        CRect r;
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&r), 2);
        if (std::abs(r.top - rect.top) > 4)
            break;
        int width = static_cast<int>(SendMessageW(h, VNX_WM_GETPREFWIDTH, 0, 0));
        if (width == 0) {
            const int len = GetWindowTextLengthW(h);
            std::wstring text(static_cast<size_t>(len) + 1, L'\0');
            GetWindowTextW(h, text.data(), len + 1);
            HDC screen = GetDC(nullptr);
            HGDIOBJ old = SelectObject(screen, reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)));
            SIZE sz{};
            GetTextExtentPoint32W(screen, text.c_str(), len, &sz);
            SelectObject(screen, old);
            ReleaseDC(nullptr, screen);
            width = sz.cx;
        }
        MoveWindow(h, x, r.top, width, r.Height(), TRUE);
        UpdateWindow(h);
        x += width + nGap;
    }
    return 0;
}

int GetHBorderWidth(HWND hWnd, HDC)
{
    if (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)
        return GetSystemMetrics(SM_CXEDGE);
    if (GetWindowLongW(hWnd, GWL_STYLE) & WS_BORDER)
        return GetSystemMetrics(SM_CXBORDER);
    return 0;
}

int GetVBorderWidth(HWND hWnd, HDC)
{
    if (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)
        return GetSystemMetrics(SM_CYEDGE);
    if (GetWindowLongW(hWnd, GWL_STYLE) & WS_BORDER)
        return GetSystemMetrics(SM_CYBORDER);
    return 0;
}
