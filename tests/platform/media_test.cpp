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
    EXPECT_LT(widthOf("क्ष"), 0.7F * (widthOf("क") + widthOf("ष")))
        << "the two consonants join into one letter";

    const auto bone = [](const char* language) {
        return TextLayout({.text = "骨", .language = language}).paint({}, 3).bitmap.pixels;
    };
    EXPECT_FALSE(bone("ja") == bone("zh-TW"));
}

TEST(Text, ShrinksBeforeItBreaksAWordAndIsCutShortAtLast) {
    TextBlock block{
        .text = "Einstellungen öffnen", .size = 40, .smallestSize = 20, .wrap = true, .box = {200, 200}};
    const TextLayout shrunk(block);
    EXPECT_TRUE(shrunk.fits());
    EXPECT_LT(shrunk.fontSize(), 32);
    EXPECT_GT(shrunk.fontSize(), 26);

    block.wrap = false;
    block.box.x = 100;
    TextLayout cut(block);
    cut.ellipsize();
    EXPECT_FALSE(cut.fits());
    EXPECT_LE(cut.size().x, 100);
}

TEST(Art, EveryPictureCanBePainted) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetPath("art")))
        EXPECT_TRUE(entry.is_directory() || hasInk(Svg(entry.path()).paint({32, 32}))) << entry.path();
    EXPECT_THROW(Svg(assetPath("config.json")), std::runtime_error);
}

TEST(Speakers, PlayEverySoundAndLogAMissingOne) {
    support::LogWatch log;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Speakers speakers;
    Voice voice;
    for (const auto& entry : std::filesystem::directory_iterator(assetPath("sounds")))
        voice.play(entry.path(), entry.path().stem() == "music");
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
    EXPECT_EQ(device.openedAddress, "https://example.org");
}

} // namespace
} // namespace platform
