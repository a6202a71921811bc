// The fixed font model (see FontModel.h): one table of advance widths for
// the dialog font at its reference size, scaled for the others.
#include <cmath>

#include "platform/base/PolishText.h"
#include "platform/win/FontModel.h"

namespace tqx::win {

namespace {

// Advance widths of the printable ASCII characters (0x20..0x7E) of the
// reference font, 11 pixels to the em: Liberation Sans (the sans face the
// renderer draws with, metric-compatible with the common Windows sans face)
// at 11 px, as its glyphs are placed on whole pixels.
const unsigned char kWidths[95] = {
    3, 3, 4, 6, 6, 10, 7, 2, 4, 4, 4, 6, 3, 4, 3, 3,         // space ! " # $ % & ' ( ) * + , - . /
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6,                            // 0-9
    3, 3, 6, 6, 6, 6, 11,                                    // : ; < = > ? @
    7, 7, 8, 8, 7, 7, 9, 8, 3, 6, 7, 6, 9, 8, 9, 7, 9, 8, 7, // A-S
    7, 8, 7, 10, 7, 7, 7,                                    // T-Z
    3, 3, 3, 5, 6, 4,                                        // [ \ ] ^ _ `
    6, 6, 6, 6, 6, 3, 6, 6, 2, 2, 6, 2, 9, 6, 6, 6, 6, 4, 6, // a-s
    3, 6, 6, 8, 6, 6, 6,                                     // t-z
    4, 3, 4, 6,                                              // { | } ~
};

// The same for the bold face (Liberation Sans Bold at 11 px).
const unsigned char kBoldWidths[95] = {
    3, 4, 5, 6, 6, 10, 8, 3, 4, 4, 4, 6, 3, 4, 3, 3,         // space ! " # $ % & ' ( ) * + , - . /
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6,                            // 0-9
    4, 4, 6, 6, 6, 7, 11,                                    // : ; < = > ? @
    8, 8, 8, 8, 7, 7, 9, 8, 3, 6, 8, 7, 9, 8, 9, 7, 9, 8, 7, // A-S
    7, 8, 7, 10, 7, 7, 7,                                    // T-Z
    4, 3, 4, 6, 6, 4,                                        // [ \ ] ^ _ `
    6, 7, 6, 7, 6, 4, 7, 7, 3, 3, 6, 3, 10, 7, 7, 7, 7, 4, 6, // a-s
    4, 7, 6, 9, 6, 6, 6,                                     // t-z
    4, 3, 4, 6,                                              // { | } ~
};

int ReferenceWidth(wchar_t ch, bool bold)
{
    const unsigned char* widths = bold ? kBoldWidths : kWidths;
    if (ch >= 0x20 && ch <= 0x7E)
        return widths[ch - 0x20];
    // Polish and other Latin letters measure as their base letters, as the
    // font's accented letters share their advances.
    static const struct {
        wchar_t ch, base;
    } latin[] = {{L'ą', L'a'}, {L'ć', L'c'}, {L'ę', L'e'}, {L'ł', L'l'}, {L'ń', L'n'}, {L'ó', L'o'},
                 {L'ś', L's'}, {L'ź', L'z'}, {L'ż', L'z'}, {L'Ą', L'A'}, {L'Ć', L'C'}, {L'Ę', L'E'},
                 {L'Ł', L'L'}, {L'Ń', L'N'}, {L'Ó', L'O'}, {L'Ś', L'S'}, {L'Ź', L'Z'}, {L'Ż', L'Z'},
                 {L'ä', L'a'}, {L'ö', L'o'}, {L'ü', L'u'}, {L'Ä', L'A'}, {L'Ö', L'O'}, {L'Ü', L'U'},
                 {L'é', L'e'}, {L'É', L'E'}, {L'ß', L'B'}};
    for (auto& l : latin)
        if (l.ch == ch)
            return widths[l.base - 0x20];
    // Typographic marks of Polish texts, as the font has them.
    static const struct {
        wchar_t ch;
        unsigned char normal, bold;
    } marks[] = {{0x2013, 6, 6},  {0x2014, 11, 11}, {0x201E, 4, 6}, {0x201D, 4, 6}, {0x201C, 4, 6},
                 {0x2018, 2, 3},  {0x2019, 2, 3},   {0x2026, 11, 11}, {0x20AC, 6, 6}, {0xA7, 6, 6},
                 {0xB0, 4, 4},    {0xAB, 6, 6},     {0xBB, 6, 6},   {0xD7, 6, 6},   {0xB7, 4, 4},
                 {0x2022, 4, 4},  {0xB1, 6, 6},     {0xB2, 4, 4},   {0xB5, 6, 6}};
    for (auto& m : marks)
        if (m.ch == ch)
            return bold ? m.bold : m.normal;
    if (ch == 0xA0)
        return 3;
    if (ch < 0x20)
        return 0;
    if (ch >= 0x2E80 && ch <= 0x9FFF)
        return 11; // ideographs are square
    return 6;
}

bool FixedFace(std::wstring f)
{
    tqx::ToLowerInPlace(f.data(), f.size());
    return f == L"courier" || f == L"courier new" || f == L"lucida console" || f == L"consolas" ||
           f == L"fixedsys" || f == L"terminal" || f == L"dejavu sans mono" || f == L"liberation mono";
}

} // namespace

FontModel ModelFont(const LOGFONTW& lf)
{
    FontModel m;
    m.face = lf.lfFaceName[0] ? std::wstring(lf.lfFaceName) : std::wstring(L"MS Shell Dlg");
    if (lf.lfHeight < 0) {
        m.em = -lf.lfHeight;
        m.height = static_cast<LONG>(std::lround(m.em * 13.0 / 11.0));
    } else if (lf.lfHeight > 0) {
        m.height = lf.lfHeight;
        m.em = std::max<LONG>(1, static_cast<LONG>(std::lround(m.height * 11.0 / 13.0)));
    } else {
        m.em = 11;
        m.height = 13;
    }
    if (m.height < m.em)
        m.height = m.em;
    m.descent = static_cast<LONG>(std::lround(m.height * 3.0 / 13.0));
    m.ascent = m.height - m.descent;
    m.internalLeading = m.height - m.em;
    m.weight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    m.bold = m.weight >= FW_SEMIBOLD;
    m.italic = lf.lfItalic != 0;
    m.underline = lf.lfUnderline != 0;
    m.strikeOut = lf.lfStrikeOut != 0;
    m.fixedPitch = FixedFace(m.face) || (lf.lfPitchAndFamily & 0x3) == FIXED_PITCH ||
                   (lf.lfPitchAndFamily & 0xF0) == FF_MODERN;
    if (m.fixedPitch) {
        m.aveCharWidth = std::max<LONG>(1, static_cast<LONG>(std::lround(m.em * 0.6)));
        m.maxCharWidth = m.aveCharWidth;
    } else {
        m.aveCharWidth = std::max<LONG>(1, static_cast<LONG>(std::lround(5.0 * m.em / 11.0)));
        m.maxCharWidth = CharWidth(m, L'@');
        for (wchar_t c = L'A'; c <= L'Z'; ++c)
            m.maxCharWidth = std::max(m.maxCharWidth, static_cast<LONG>(CharWidth(m, c)));
    }
    if (m.bold) {
        LONG extra = std::max<LONG>(1, static_cast<LONG>(std::lround(m.em / 11.0)));
        m.aveCharWidth += extra;
        if (m.fixedPitch)
            m.maxCharWidth = m.aveCharWidth;
    }
    return m;
}

int CharWidth(const FontModel& font, wchar_t ch)
{
    if (ch < 0x20 && ch != L'\t')
        return 0;
    if (font.fixedPitch)
        return std::max(1, static_cast<int>(std::lround(font.em * 0.6)));
    int w = ReferenceWidth(ch == L'\t' ? L' ' : ch, font.bold);
    int scaled = static_cast<int>(std::lround(w * static_cast<double>(font.em) / 11.0));
    return std::max(1, scaled);
}

int TextWidth(const FontModel& font, const wchar_t* text, int count)
{
    int w = 0;
    for (int i = 0; text && i < count; ++i)
        w += CharWidth(font, text[i]);
    return w;
}

SIZE DialogBaseUnits(const FontModel& font)
{
    static const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    int extent = TextWidth(font, letters, 52);
    return SIZE{(extent / 26 + 1) / 2, font.height};
}

LOGFONTW DefaultDialogLogFont()
{
    LOGFONTW lf{};
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    const wchar_t face[] = L"MS Shell Dlg";
    for (size_t i = 0; i < sizeof face / sizeof face[0]; ++i)
        lf.lfFaceName[i] = face[i];
    return lf;
}

void FillTextMetrics(const FontModel& font, TEXTMETRICW* tm)
{
    *tm = TEXTMETRICW{};
    tm->tmHeight = font.height;
    tm->tmAscent = font.ascent;
    tm->tmDescent = font.descent;
    tm->tmInternalLeading = font.internalLeading;
    tm->tmExternalLeading = 0;
    tm->tmAveCharWidth = font.aveCharWidth;
    tm->tmMaxCharWidth = font.maxCharWidth;
    tm->tmWeight = font.weight;
    tm->tmOverhang = 0;
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFFFC;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = font.italic ? 1 : 0;
    tm->tmUnderlined = font.underline ? 1 : 0;
    tm->tmStruckOut = font.strikeOut ? 1 : 0;
    // The low bit set means variable pitch (Windows' inverted naming).
    tm->tmPitchAndFamily = static_cast<BYTE>((font.fixedPitch ? 0 : TMPF_FIXED_PITCH) | TMPF_TRUETYPE |
                                             (font.fixedPitch ? FF_MODERN : FF_SWISS));
    tm->tmCharSet = EASTEUROPE_CHARSET;
}

} // namespace tqx::win
