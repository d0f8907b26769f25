/*
 * Shapes, wraps and measures text with Pango. The font in the layout keeps one size; `setFontSize`
 * only changes what a shaper's unit is worth and, for wrapped text, the line width in those units.
 * `size`, `fits` and the caret methods convert through `unit`, so they depend on the current font
 * size. Carets are byte offsets, while Pango's letter attributes are counted in characters, hence
 * the conversions between the two.
 */
#include "platform/media/text_layout.h"

#include "platform/media/owned.h"
#include "platform/media/unicode.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

/// Every text is shaped at this one size and then scaled: finding the fonts for a new size takes
/// milliseconds, and lines break at the same words on every screen.
constexpr int shapingSize = 64 * PANGO_SCALE;
constexpr int fittingRounds = 6;
constexpr float fittingSlack = 0.5F;

// Contexts are made once for each language and kept until the program ends; the caller does not
// own the pointer.
PangoContext* contextFor(const std::string& language) {
    static std::map<std::string, Owned<PangoContext, g_object_unref>> contexts;
    auto& context = contexts[language];
    if (context) return context.get();
    context.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting would fit shapes and widths to the pixels of the shaping size, and they would no
    // longer be right once scaled.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
    return context.get();
}

// Any other language, English included, gets the simplified Chinese forms.
const char* hanRegion(const std::string& language) {
    if (language == "ja") return "JP";
    if (language == "ko") return "KR";
    return language == "zh-TW" ? "TC" : "SC";
}

void setFont(PangoLayout* layout, const TextBlock& block) {
    const std::string family = block.typeface == Typeface::Display ? "Noto Serif" : "Noto Sans";
    const std::string families =
        family + "," + family + " Devanagari," + family + " CJK " + hanRegion(block.language);
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    // The display typeface is bold too.
    pango_font_description_set_weight(font.get(), block.typeface == Typeface::Regular ? PANGO_WEIGHT_NORMAL
                                                                                      : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), shapingSize);
    pango_layout_set_font_description(layout, font.get());
}

void setColors(PangoLayout* layout, const std::vector<ColorSpan>& spans) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    const auto channel = [](float value) { return static_cast<guint16>(value * G_MAXUINT16); };
    for (const ColorSpan& span : spans) {
        PangoAttribute* color =
            pango_attr_foreground_new(channel(span.color.r), channel(span.color.g), channel(span.color.b));
        color->start_index = span.begin;
        color->end_index = span.end;
        // The list takes over the attribute. Where spans overlap, the later one replaces the
        // colour of the earlier.
        pango_attr_list_change(attributes.get(), color);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

PangoAlignment toPango(TextAlign align) {
    if (align == TextAlign::Center) return PANGO_ALIGN_CENTER;
    return align == TextAlign::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

PangoRectangle logicalExtents(PangoLayout* layout) {
    PangoRectangle extents;
    pango_layout_get_extents(layout, nullptr, &extents);
    return extents;
}

constexpr std::string_view noBreakSpace = "\u00A0";
constexpr std::string_view wordJoiner = "\u2060";

} // namespace

std::string unbreakable(std::string_view text) {
    std::string joined;
    // Going byte by byte is fine, since a space never occurs inside a longer UTF-8 sequence.
    for (const char c : validUtf8(text)) {
        if (c == ' ')
            joined += noBreakSpace;
        else
            joined += c;
    }
    const int letters = static_cast<int>(g_utf8_strlen(joined.c_str(), -1));
    // Pango describes the positions between characters, so it wants one entry more than there are
    // characters.
    std::vector<PangoLogAttr> attributes(letters + 1);
    pango_get_log_attrs(joined.c_str(), static_cast<int>(joined.size()), -1, pango_language_get_default(),
                        attributes.data(), letters + 1);
    std::string result;
    const char* at = joined.c_str();
    for (int letter = 0; letter < letters; ++letter, at = g_utf8_next_char(at)) {
        // The attribute tells whether a line may break before this letter. The start of the text
        // needs no joiner.
        if (letter > 0 && attributes[letter].is_line_break) result += wordJoiner;
        result.append(at, static_cast<const char*>(g_utf8_next_char(at)));
    }
    return result;
}

TextLayout::TextLayout(const TextBlock& block)
    : layout_(pango_layout_new(contextFor(block.language)), g_object_unref), box_(block.box),
      wrap_(block.wrap && block.box.x > 0) {
    setFont(layout_.get(), block);
    setColors(layout_.get(), block.spans);
    pango_layout_set_text(layout_.get(), validUtf8(block.text).c_str(), -1);
    pango_layout_set_auto_dir(layout_.get(), false);
    pango_layout_set_alignment(layout_.get(), toPango(block.align));
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    // The text and font have to be set by now, because `fits` measures them. Shrinking is tried
    // only if the full size does not fit.
    setFontSize(block.size);
    if (block.smallestSize > 0 && block.smallestSize < block.size && !fits()) shrinkToFit(block.smallestSize);
}

void TextLayout::setFontSize(float size) {
    // The lower limit keeps `unit` above 0, as lengths are divided by it.
    fontSize_ = std::max(size, 0.001F);
    // A smaller font means more units to the line. At size 32 a unit is 32 / 65536, so a box 100
    // wide holds 204800 units; at size 16 it holds 409600. The cap keeps the number within an
    // `int`.
    if (wrap_) pango_layout_set_width(layout_.get(), static_cast<int>(std::min(box_.x / unit(), 1e9)));
}

// Halves the range between a size taken to fit and one that does not. From 8 to 16 it tries 12,
// then 14 if 12 fits or 10 if not; six rounds leave a gap of 0.125.
void TextLayout::shrinkToFit(float smallest) {
    float tooLarge = fontSize_;
    for (int round = 0; round < fittingRounds; ++round) {
        setFontSize((smallest + tooLarge) / 2);
        (fits() ? smallest : tooLarge) = fontSize_;
    }
    // The last size tried may have been too large, so the layout returns to the best one found. If
    // none fitted, that is the lower limit, which may still overflow.
    setFontSize(smallest);
}

double TextLayout::unit() const {
    return double{fontSize_} / shapingSize;
}

Point TextLayout::size() const {
    const PangoRectangle extents = logicalExtents(layout_.get());
    return {static_cast<float>(extents.width * unit()), static_cast<float>(extents.height * unit())};
}

// Pango may split a word that is wider than the line. Such a split shows as a line that starts
// where no line break is allowed.
bool TextLayout::breaksWord() const {
    int count = 0;
    const PangoLogAttr* letters = pango_layout_get_log_attrs_readonly(layout_.get(), &count);
    const char* text = pango_layout_get_text(layout_.get());
    for (int line = 1; line < pango_layout_get_line_count(layout_.get()); ++line) {
        const int start = pango_layout_get_line_readonly(layout_.get(), line)->start_index;
        if (!letters[g_utf8_pointer_to_offset(text, text + start)].is_line_break) return true;
    }
    return false;
}

bool TextLayout::fits() const {
    const Point needed = size();
    // A box 100 wide accepts 100.4 but not 100.6, which absorbs rounding. A side of 0 or less sets
    // no limit.
    const auto within = [](float length, float room) { return room <= 0 || length <= room + fittingSlack; };
    return within(needed.x, box_.x) && within(needed.y, box_.y) && !breaksWord() &&
           !pango_layout_is_ellipsized(layout_.get());
}

std::vector<std::string> TextLayout::lines() const {
    const char* text = pango_layout_get_text(layout_.get());
    std::vector<std::string> lines;
    for (GSList* line = pango_layout_get_lines_readonly(layout_.get()); line != nullptr; line = line->next) {
        const auto* shown = static_cast<const PangoLayoutLine*>(line->data);
        lines.emplace_back(text + shown->start_index, shown->length);
    }
    return lines;
}

int TextLayout::missingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

void TextLayout::ellipsize() {
    // A wrapped text without a limit on its height can always add lines, so it is left alone.
    if (box_.x <= 0 || fits() || (wrap_ && box_.y <= 0)) return;
    // Text that does not wrap gets its width only here, since a width alone would make Pango wrap
    // it. Its height stays at Pango's default, which keeps each paragraph to one line.
    pango_layout_set_width(layout_.get(), static_cast<int>(box_.x / unit()));
    if (wrap_) pango_layout_set_height(layout_.get(), static_cast<int>(box_.y / unit()));
    pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
}

float TextLayout::caretPosition(std::size_t caret) const {
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(caret), &strong, nullptr);
    return static_cast<float>(strong.x * unit());
}

std::size_t TextLayout::caretNearest(float position) const {
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(layout_.get(), static_cast<int>(position / unit()), 0, &index, &trailing);
    const char* text = pango_layout_get_text(layout_.get());
    // `index` is the start of the letter that was hit, and `trailing` is above 0 when its far half
    // was. For a letter of two bytes at byte 0, the caret lands at 0 or at 2. Positions outside
    // the line give the nearer end.
    return g_utf8_offset_to_pointer(text + index, trailing) - text;
}

std::size_t TextLayout::caretMoved(std::size_t caret, int direction) const {
    int count = 0;
    const PangoLogAttr* letters = pango_layout_get_log_attrs_readonly(layout_.get(), &count);
    const char* text = pango_layout_get_text(layout_.get());
    glong letter = g_utf8_pointer_to_offset(text, text + caret) + direction;
    // Skips places inside a letter made of several characters, such as one with a combining
    // accent. The last entry, `count - 1`, is the end of the text.
    while (letter > 0 && letter < count - 1 && !letters[letter].is_cursor_position)
        letter += direction;
    // One step back from the start gives -1, which becomes 0.
    return g_utf8_offset_to_pointer(text, std::clamp<glong>(letter, 0, count - 1)) - text;
}

} // namespace platform
