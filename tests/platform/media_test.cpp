/*
 * Exercises text layout, pictures, sound and the opening of addresses without a real screen or
 * loudspeaker. Text is judged by measured widths, line breaks and painted pixels, and pictures by
 * whether they leave any ink. The sounds and pictures come from the asset folders themselves, so a
 * new file there is tested without a change here.
 */
#include "platform/media/device.h"
#include "platform/media/speakers.h"
#include "platform/media/svg.h"
#include "platform/media/text_layout.h"
#include "platform/paths.h"
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

bool hasInk(const Bitmap& bitmap) {
    return std::ranges::any_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel != 0; });
}

float widthOf(const std::string& text) {
    return TextLayout({.text = text, .language = "hi"}).size().x;
}

TEST(Text, EveryScriptHasGlyphsInEveryTypeface) {
    for (const Typeface typeface : {Typeface::Regular, Typeface::Bold, Typeface::Display}) {
        for (const char* text : {"Größe, forêt, ação", "Охотник", "獵人", "ハンター", "사냥꾼", "शिकारी"}) {
            const TextLayout layout({.text = text, .typeface = typeface});
            EXPECT_EQ(layout.missingGlyphs(), 0) << text;
            EXPECT_TRUE(hasInk(layout.paint({}, 1).bitmap)) << text;
        }
    }
}

TEST(Text, IsShapedByItsScriptAndLanguage) {
    // The middle sign of the first text suppresses the vowel and joins its neighbours. Drawn as
    // separate letters, the text would be about as wide as both together, so 0.7 of that tells the
    // two apart.
    EXPECT_LT(widthOf("क्ष"), 0.7F * (widthOf("क") + widthOf("ष")))
        << "the two consonants join into one letter";

    // Japanese and Traditional Chinese share one code point for this character but draw it
    // differently, so only the language can select the right glyph.
    const auto bone = [](const char* language) {
        return TextLayout({.text = "骨", .language = language}).paint({}, 3).bitmap.pixels;
    };
    EXPECT_FALSE(bone("ja") == bone("zh-TW"));
}

TEST(Text, ShrinksBeforeItBreaksAWordAndIsCutShortAtLast) {
    // The longer word is too wide for the box at size 40. The text may wrap between its words but
    // must shrink until each fits, which happens between 26 and 32, well above the smallest size
    // of 20.
    TextBlock block{
        .text = "Einstellungen öffnen", .size = 40, .smallestSize = 20, .wrap = true, .box = {200, 200}};
    const TextLayout shrunk(block);
    EXPECT_TRUE(shrunk.fits());
    EXPECT_LT(shrunk.fontSize(), 32);
    EXPECT_GT(shrunk.fontSize(), 26);

    // On a single line of width 100 the text is too long even at size 20. Cutting it brings the
    // width within the box, but fits still reports that the whole text had no room.
    block.wrap = false;
    block.box.x = 100;
    TextLayout cut(block);
    cut.ellipsize();
    EXPECT_FALSE(cut.fits());
    EXPECT_LE(cut.size().x, 100);
}

/// Whether a line of the text, wrapped at that width, holds the whole of `name`.
bool keepsWhole(const std::string& text, const std::string& name, float width) {
    const std::vector<std::string> lines =
        TextLayout({.text = text, .size = 40, .wrap = true, .box = {width, 0}}).lines();
    return std::ranges::any_of(lines,
                               [&](const std::string& line) { return line.find(name) != std::string::npos; });
}

// The names of the button for online play, in scripts that break at spaces and in some that break
// between letters.
TEST(Text, AnUnbreakableNameStaysOnOneLineAndLooksTheSame) {
    for (const std::string name :
         {"Online spielen", "線上對局", "オンライン対戦", "온라인 게임", "ऑनलाइन खेलें"}) {
        // Whatever is added to hold the name together must be invisible: the width stays the same
        // and no glyph is missing.
        const std::string joined = unbreakable(name);
        const TextLayout plain({.text = name, .size = 40});
        const TextLayout kept({.text = joined, .size = 40});
        EXPECT_NEAR(kept.size().x, plain.size().x, 0.5F) << name;
        EXPECT_EQ(kept.missingGlyphs(), 0) << name;

        int brokenPlain = 0;
        // The widths run from just above that of the name to three times as much, so that the line
        // break falls at many different places around it.
        for (float width = plain.size().x + 1; width < 3 * plain.size().x; width += 4) {
            EXPECT_TRUE(keepsWhole("Tap the button " + joined + " now", joined, width))
                << name << " " << width;
            brokenPlain += keepsWhole("Tap the button " + name + " now", name, width) ? 0 : 1;
        }
        // The plain name has to break at one of these widths at least. Otherwise the test would
        // pass even if joining did nothing.
        EXPECT_GT(brokenPlain, 0) << name;
    }
}

TEST(Art, EveryPictureCanBePainted) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetPath("art")))
        EXPECT_TRUE(entry.is_directory() || hasInk(Svg(entry.path()).paint({32, 32}))) << entry.path();
    EXPECT_THROW(Svg(assetPath("config.json")), std::runtime_error);
}

TEST(Speakers, PlayEverySoundAndLogAMissingOne) {
    support::LogWatch log;
    // The driver has to be chosen before the speakers are opened. The dummy one lets the test run
    // on machines without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Speakers speakers;
    Voice voice;
    for (const auto& entry : std::filesystem::directory_iterator(assetPath("sounds")))
        voice.play(entry.path(), entry.path().stem() == "music");
    // The log has to be empty here, so that the entry counted below can only come from the missing
    // file.
    EXPECT_TRUE(log.lines().empty());

    voice.play("missing.ogg", false);
    EXPECT_EQ(log.take("Cannot play missing.ogg"), 1);
}

TEST(Device, OpensOnlyWebAddresses) {
    support::LogWatch log;
    VirtualDevice device;
    EXPECT_TRUE(device.openAddress("https://example.org"));
    for (const char* address : {"file:///etc/passwd", "--help", ""})
        EXPECT_FALSE(device.openAddress(address));
    // The refused addresses must not have replaced the one that was opened first.
    EXPECT_EQ(device.openedAddress, "https://example.org");
}

} // namespace
} // namespace platform
