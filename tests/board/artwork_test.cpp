/*
 * Checks that artwork placed in the world under a picture's name replaces that picture, whether
 * the search is started by a card, by a newly added image or by the FindSprites tool. The fixture
 * sets up a small table and keeps hold of its first card and that card's first picture.
 */
#include "board/find_sprite.h"
#include "engine/art.h"
#include "engine/ui/image.h"
#include "support/game_table.h"

#include <gtest/gtest.h>

namespace Tessavon {
namespace {

class Artwork : public testing::Test {
protected:
    static Object& create(const std::string& name) { return engine::world().objects.create(name); }

    void addArtwork(const std::string& name) {
        create(name).setPosition({0.25F, 0, 0}).add<engine::SpriteRenderer>(redrawn);
    }

    // The table comes first because the two references below reach into the game it sets up.
    support::GameTable table{{.start = "forest 0 | field 1 2 3", .general = {"field 0 1 2 3"}}};
    Card& card = *support::GameTable::game().SellectCard[0];
    SpriteColl& picture = *card.SpriteColliders[0];
    const Sprite redrawn = engine::art("emblem");
};

TEST_F(Artwork, ReplacesThePictureThatNamesItAndLeavesTheOthers) {
    addArtwork(picture.names);
    const Sprite printed = card.SpriteColliders.back()->renderer->sprite;
    card.FindSprite();
    EXPECT_EQ(picture.renderer->sprite, redrawn);
    EXPECT_EQ(picture.position(), Vec3(0.25F, 0, 0));
    EXPECT_EQ(card.SpriteColliders.back()->renderer->sprite, printed);
    // One picture found its artwork, so the log holds one line for each of the others.
    EXPECT_EQ(table.log.take("no artwork"), card.SpriteColliders.count() - 1);
}

TEST_F(Artwork, IsFoundByANewImageOfTheSameName) {
    Object& object = create("Oak");
    addArtwork("Oak");
    // Held by reference, so the check below also sees a sprite set after this line.
    const auto& image = object.add<engine::ui::Image>();
    object.add<SpriteColl>();
    EXPECT_EQ(image.sprite, redrawn);
    EXPECT_EQ(object.name(), "Oak()");
}

TEST_F(Artwork, TheToolRefreshesPicturesByTheirOwnNamesAndKeepsThose) {
    addArtwork("Sprite_Start_0");
    FindSprite::FindSprites();
    EXPECT_EQ(picture.renderer->sprite, redrawn);
    EXPECT_EQ(picture.object().name(), "Sprite_Start_0");
}

} // namespace
} // namespace Tessavon
