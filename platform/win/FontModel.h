// The fixed font model behind text metrics. Headless, no font files are read:
// every font is measured from one table of character widths, so that text
// extents, DT_CALCRECT and dialog units are the same on every machine. The
// widths are those of the font the renderer draws with (Liberation Sans, from
// the fonts-liberation2 package), and the renderer places every character at
// the model's advance, so that what is measured here is what is drawn.
//
// The reference is the dialog font ("MS Shell Dlg"/"Tahoma" 8 pt on a 96-dpi
// screen, LOGFONT height -11, drawn as Liberation Sans at 11 px): cell height
// 13 (ascent 10, descent 3, internal leading 2), average character width 5,
// dialog base units 6 x 13. Other sizes scale the reference widths by em/11
// (rounded); bold has a table of its own (its average width is one pixel
// more); italic changes nothing. Faces with a fixed pitch
// (Courier, Courier New, Lucida Console, Consolas, Fixedsys, Terminal, the
// fixed stock fonts) give every character 3/5 of the em. A positive LOGFONT
// height is a cell height, a negative one an em height, 0 the reference.
#pragma once

#include <string>

#include "platform/win/WinGdi.h"

namespace tqx::win {

struct FontModel {
    LONG em = 11;          // character height without internal leading
    LONG height = 13;      // cell height (tmHeight)
    LONG ascent = 11;
    LONG descent = 2;
    LONG internalLeading = 2;
    LONG aveCharWidth = 5;
    LONG maxCharWidth = 11;
    LONG weight = FW_NORMAL;
    bool fixedPitch = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::wstring face = L"MS Shell Dlg";
};

PLATFORM_API FontModel ModelFont(const LOGFONTW& lf);
// Advance width of CH in FONT, in pixels.
PLATFORM_API int CharWidth(const FontModel& font, wchar_t ch);
// Width of TEXT (no tabs or line breaks are interpreted).
PLATFORM_API int TextWidth(const FontModel& font, const wchar_t* text, int count);
// Dialog base units of a font: cx from the average width of the 52 Latin
// letters ((extent / 26 + 1) / 2), cy the cell height.
PLATFORM_API SIZE DialogBaseUnits(const FontModel& font);
// The LOGFONT of the dialog font ("MS Shell Dlg" 8 pt).
PLATFORM_API LOGFONTW DefaultDialogLogFont();
PLATFORM_API void FillTextMetrics(const FontModel& font, TEXTMETRICW* tm);

} // namespace tqx::win
