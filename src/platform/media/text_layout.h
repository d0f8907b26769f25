#pragma once

#include "platform/media/pixels.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _PangoLayout; // NOLINT(bugprone-reserved-identifier): the library's own name

namespace platform {

enum class Typeface { Regular, Bold, Display };
enum class TextAlign { Left, Center, Right };

/// Gives the bytes from `begin` up to `end` a colour of their own.
struct ColorSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    Rgba color;
    bool operator==(const ColorSpan&) const = default;
};

/// A text and how to set it. Lengths are in any one unit; pixels come in only when it is painted.
struct TextBlock {
    std::string text; ///< UTF-8, taken literally.
    std::vector<ColorSpan> spans;
    std::string language = "en"; ///< Such as "ja" or "zh-TW"; it picks the forms of Han characters.
    Typeface typeface = Typeface::Regular;
    TextAlign align = TextAlign::Left;
    float size = 16;
    float smallestSize = 0; ///< When above 0, the size shrinks as far as this until the text fits the box.
    bool wrap = false;
    Point box; ///< The room for the text. A side of 0 is boundless.

    bool operator==(const TextBlock&) const = default;
};

struct TextInk {
    Rgba color{1, 1, 1, 1};
    Rgba outlineColor;
    float outline = 0; ///< Its width, as a share of the font size.
    bool operator==(const TextInk&) const = default;
};

struct PaintedText {
    Bitmap bitmap; ///< Without pixels when nothing shows.
    Point offset;  ///< Of the bitmap's top left from the text's, in whole pixels.
};

/// The text with no place left where a line may break: its spaces become no-break spaces, and a word
/// joiner goes wherever else a line could break, as between two Han letters. For a name that a sentence
/// quotes, such as that of a button.
std::string unbreakable(std::string_view text);

/// A shaped and wrapped text. Main thread only.
class TextLayout {
public:
    explicit TextLayout(const TextBlock& block);

    /// The width of the longest line and the height of all.
    Point size() const;
    float fontSize() const { return fontSize_; }
    /// Whether all of it lies within the box, with no word broken.
    bool fits() const;
    /// The text of each line, as it is wrapped.
    std::vector<std::string> lines() const;
    /// How many characters no installed font can show.
    int missingGlyphs() const;
    /// Ends the text with an ellipsis where it would leave the box.
    void ellipsize();

    PaintedText paint(const TextInk& ink, float pixelsPerUnit) const;

    /// The caret of a one-line text stands before a byte, between two whole letters.
    float caretPosition(std::size_t caret) const;
    std::size_t caretNearest(float position) const;
    /// The caret one letter on (+1) or back (-1), stopping at the ends.
    std::size_t caretMoved(std::size_t caret, int direction) const;

private:
    void setFontSize(float size);
    void shrinkToFit(float smallest);
    bool breaksWord() const;
    /// The length of one of the shaper's units.
    double unit() const;

    std::shared_ptr<_PangoLayout> layout_;
    Point box_;
    bool wrap_;
    float fontSize_ = 0;
};

} // namespace platform
