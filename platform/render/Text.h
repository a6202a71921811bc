// Text for the renderer: Pango shapes the glyphs of the font a LOGFONT names
// (Liberation Sans, Serif or Mono, from the fonts-liberation2 package) and
// every character is then placed at the advance the window system's font
// model gives it, so that text lands exactly where the headless system
// measured it (DT_CALCRECT, caret positions, ellipses, alignment).
#pragma once

#include <cairo.h>

#include <string>

#include "platform/win/FontModel.h"
#include "platform/win/WinGdi.h"

namespace tqx::render {

// A font at its size in device pixels (the LOGFONT of the DC, with its height
// already scaled from logical units).
struct TextFont {
    LOGFONTW lf{};
    win::FontModel model;
};
TextFont MakeTextFont(const LOGFONTW& logical, const SIZE& windowExt, const SIZE& viewportExt);

// Draws TEXT with its baseline's left end at (X, BASELINE) in COLOR; tab
// characters move to the next multiple of TAB_WIDTH from LINE_START when
// TAB_WIDTH > 0. Returns the advance (the model's width of the text).
double DrawTextRun(cairo_t* cr, const TextFont& font, const std::wstring& text, double x, double baseline,
                   COLORREF color, int tabWidth = 0, double lineStart = 0);

// The model's advance of TEXT with tabs expanded as DrawTextRun does.
int RunWidth(const TextFont& font, const std::wstring& text, int tabWidth = 0, int startOffset = 0);

// The family the renderer draws a LOGFONT face with.
std::string FamilyFor(const win::FontModel& model, const std::wstring& face);

// True when the sans family really resolves to Liberation Sans; otherwise
// MESSAGE says which package is missing.
bool CheckFonts(std::string* message);

} // namespace tqx::render
