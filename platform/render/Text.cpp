// Text with Pango at the font model's advances (see Text.h). Pango itemizes
// and shapes (fallback fonts included, so every Polish letter has a glyph);
// the glyph widths are then replaced with the model's character advances.
#include "platform/render/Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"

namespace tqx::render {

namespace {

// One Pango context per thread (the font map Pango gives is per thread).
PangoContext* ThreadContext()
{
    thread_local struct Holder {
        PangoContext* ctx = nullptr;
        ~Holder()
        {
            if (ctx)
                g_object_unref(ctx);
        }
    } holder;
    if (!holder.ctx) {
        holder.ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(holder.ctx, o);
        cairo_font_options_destroy(o);
    }
    return holder.ctx;
}

PangoFontDescription* Describe(const TextFont& font)
{
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, FamilyFor(font.model, font.model.face).c_str());
    pango_font_description_set_weight(d, font.model.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, font.model.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(d, std::max<LONG>(1, font.model.em) * static_cast<double>(PANGO_SCALE));
    return d;
}

// Per-character advances of TEXT (tabs to the next stop counted from START).
std::vector<int> Advances(const TextFont& font, const std::wstring& text, int tabWidth, int start)
{
    std::vector<int> adv(text.size());
    int x = start;
    for (size_t i = 0; i < text.size(); ++i) {
        int a;
        if (text[i] == L'\t' && tabWidth > 0)
            a = (x / tabWidth + 1) * tabWidth - x;
        else
            a = win::CharWidth(font.model, text[i]);
        adv[i] = a;
        x += a;
    }
    return adv;
}

} // namespace

TextFont MakeTextFont(const LOGFONTW& logical, const SIZE& windowExt, const SIZE& viewportExt)
{
    TextFont f;
    f.lf = logical;
    if (logical.lfHeight != 0 && windowExt.cy != 0 && std::abs(viewportExt.cy) != std::abs(windowExt.cy)) {
        LONG dev = static_cast<LONG>(std::lround(std::abs(static_cast<double>(logical.lfHeight)) *
                                                 std::abs(viewportExt.cy) / std::abs(windowExt.cy)));
        dev = std::max<LONG>(dev, 1);
        f.lf.lfHeight = logical.lfHeight < 0 ? -dev : dev;
    }
    f.model = win::ModelFont(f.lf);
    return f;
}

std::string FamilyFor(const win::FontModel& model, const std::wstring& face)
{
    if (model.fixedPitch)
        return "Liberation Mono";
    std::wstring f = face;
    tqx::ToLowerInPlace(f.data(), f.size());
    for (const wchar_t* serif : {L"times", L"serif", L"georgia", L"garamond", L"roman", L"book antiqua"})
        if (f.find(serif) != std::wstring::npos && f.find(L"sans") == std::wstring::npos)
            return "Liberation Serif";
    return "Liberation Sans";
}

int RunWidth(const TextFont& font, const std::wstring& text, int tabWidth, int startOffset)
{
    int w = 0;
    for (int a : Advances(font, text, tabWidth, startOffset))
        w += a;
    return w;
}

double DrawTextRun(cairo_t* cr, const TextFont& font, const std::wstring& text, double x, double baseline,
                   COLORREF color, int tabWidth, double lineStart)
{
    if (text.empty())
        return 0;
    std::vector<int> adv = Advances(font, text, tabWidth, static_cast<int>(std::lround(x - lineStart)));
    // What Pango shapes: control characters and tabs as spaces (their
    // advances stay the model's), with the byte offset of every character.
    std::string utf8;
    std::vector<size_t> charAt; // byte offset -> character index, per byte
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t ch = text[i] < 0x20 ? L' ' : text[i];
        size_t before = utf8.size();
        tqx::AppendUtf8(utf8, std::wstring_view(&ch, 1));
        charAt.insert(charAt.end(), utf8.size() - before, i);
    }
    double total = 0;
    for (int a : adv)
        total += a;

    cairo_save(cr);
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    PangoContext* ctx = ThreadContext();
    PangoFontDescription* desc = Describe(font);
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_font_desc_new(desc));
    GList* items = pango_itemize(ctx, utf8.c_str(), 0, static_cast<int>(utf8.size()), attrs, nullptr);
    double pen = x;
    for (GList* l = items; l; l = l->next) {
        auto* item = static_cast<PangoItem*>(l->data);
        PangoGlyphString* gs = pango_glyph_string_new();
        pango_shape_full(utf8.c_str() + item->offset, item->length, utf8.c_str(), static_cast<int>(utf8.size()),
                         &item->analysis, gs);
        // Each cluster's first glyph carries the advances of the cluster's characters.
        std::vector<int> starts;
        for (int g = 0; g < gs->num_glyphs; ++g)
            starts.push_back(gs->log_clusters[g]);
        std::vector<int> sorted = starts;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        double itemWidth = 0;
        int prev = -1;
        for (int g = 0; g < gs->num_glyphs; ++g) {
            int cl = gs->log_clusters[g];
            int w = 0;
            if (cl != prev) {
                auto it = std::upper_bound(sorted.begin(), sorted.end(), cl);
                int end = it == sorted.end() ? item->length : *it;
                size_t lastChar = static_cast<size_t>(-1);
                for (int b = cl; b < end; ++b) {
                    size_t ci = charAt[static_cast<size_t>(item->offset + b)];
                    if (ci != lastChar)
                        w += adv[ci];
                    lastChar = ci;
                }
            }
            prev = cl;
            gs->glyphs[g].geometry.width = w * PANGO_SCALE;
            itemWidth += w;
        }
        cairo_move_to(cr, pen, baseline);
        pango_cairo_show_glyph_string(cr, item->analysis.font, gs);
        pen += itemWidth;
        pango_glyph_string_free(gs);
        pango_item_free(item);
    }
    g_list_free(items);
    pango_attr_list_unref(attrs);
    pango_font_description_free(desc);
    double thick = std::max(1.0, std::round(font.model.em / 11.0));
    if (font.model.underline) {
        cairo_rectangle(cr, x, baseline + 1, total, thick);
        cairo_fill(cr);
    }
    if (font.model.strikeOut) {
        cairo_rectangle(cr, x, std::round(baseline - font.model.ascent * 0.3), total, thick);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    return total;
}

bool CheckFonts(std::string* message)
{
    PangoContext* ctx = ThreadContext();
    PangoFontDescription* d = pango_font_description_from_string("Liberation Sans 11px");
    PangoFont* font = pango_font_map_load_font(pango_cairo_font_map_get_default(), ctx, d);
    pango_font_description_free(d);
    std::string family;
    if (font) {
        PangoFontDescription* got = pango_font_describe(font);
        if (const char* f = pango_font_description_get_family(got))
            family = f;
        pango_font_description_free(got);
        g_object_unref(font);
    }
    if (family == "Liberation Sans")
        return true;
    if (message)
        *message = "the font \"Liberation Sans\" is not installed (Debian package fonts-liberation2); text is drawn with \"" +
                   (family.empty() ? std::string("no font") : family) + "\" and will not match the measured layout";
    return false;
}

} // namespace tqx::render
