// CTavStock: the one shared store of the library's drawing objects -- a table
// of 21 colours with a solid brush and a one-pixel pen for each, seven fonts,
// four cursors and the horizontal-dot pattern brush. Controls and dialogs take
// them by index and never delete them. The store is made on first use (the
// colour table alone is filled by then, GetColor does not make it) and lives
// until the library is unloaded; ReloadStock follows a change of the system
// colours.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinUser.h"

class VARNEX_API CTavStock {
public:
    enum TAV_COLORS { kColorCount = 21 };
    enum TAV_FONTS { kFontCount = 8 };
    enum TAV_CURSORS { kCursorCount = 5 };

    // The colour of the table (0 until the store was first made).
    static COLORREF GetColor(int nColor);
    static HBRUSH GetColorBrush(int nColor);
    static HPEN GetColorPen(int nColor);
    // Fonts 0..6; 7 gives a null handle.
    static HFONT GetFont(int nFont);
    // Cursors 0..3: the hand, the two split cursors and the drag cursor.
    static HICON GetTavCursor(int nCursor);
    static HBRUSH GetHorzDotBrush();
    // Makes the colours, brushes and pens again from the system colours;
    // fonts, cursors and the dot brush stay.
    static void ReloadStock();

    static COLORREF m_clrColors[kColorCount];

private:
    CTavStock();
    ~CTavStock();
    static CTavStock& GetTavStock();
    static void InitColorTable();
    void CreateBrushes();
    void CreatePens();
    void CreateFonts();
    void CreateCursors();
    void CreateHorzDotBrush();
    void DeleteBrushes();
    void DeletePens();
    void DeleteFonts();
    void DeleteHorzDotBrush();

    // 0-20 brushes, 21-41 pens, 42-49 fonts, 50-54 cursors, 55 the dot brush.
    HGDIOBJ m_handles[56] = {};
};
