/*
 * Holds the state that the parts of a running game share, and converts between pixels and world
 * positions. `ResetBase` clears the last game, `Starts` takes the camera, the deck sizes and the
 * supplies of the mode, and `NewCard` lays out the sides of the selected card. The screen
 * conversions use what `SetWightHeight` stored, so `Starts` has to run before them.
 */
#include "state/base.h"

#include "engine/camera.h"
#include "engine/screen.h"
#include "engine/world.h"
#include "state/pooled_piece.h"

#include <glm/geometric.hpp>

#include <optional>
#include <stdexcept>

namespace Tessavon {
namespace {

/// No kind of area, so that the hints begin with none.
constexpr int noAreaTouched = 20;
/// A new game's first ad comes this many seconds sooner than the later ones.
constexpr float adTimerHeadStart = 40;

struct Supply {
    int hunters;
    int huts;
};

// The first matching mode wins. With none set the result is empty, and `Starts` leaves the
// supplies as they were.
std::optional<Supply> supplyOf(const ModeFlags& mode) {
    if (mode[DeckMode::BaseDeck] || mode[DeckMode::Tutorial]) return Supply{5, 2};
    if (mode[DeckMode::SecondDeck]) return Supply{5, 3};
    if (mode[DeckMode::BothDecks]) return Supply{7, 4};
    return std::nullopt;
}

engine::Camera& findMainCamera() {
    const Object* object = engine::world().objects.findByName("Main Camera");
    if (!object) throw std::logic_error("The scene has no main camera");
    return object->get<engine::Camera>();
}

} // namespace

BaseState Base;

// Leaves `gameMod`, the supplies and the deck sizes alone; `Starts` reads the first and sets the
// others.
void BaseState::ResetBase() {
    Stages = Stage::Redraw;
    testcomp = false;
    gamerplay = 0;
    nombergamer = noAreaTouched;
    AdditionalCard = false;
    SelectCard = 0;
    Xmin = Xmax = Ymin = Ymax = 0;
    Score = {};
    partScore = {};
    GamerField = {};
    timeGame = adTimerHeadStart;

    CloseAnimal.clear();
    LittleTrap.clear();
    Boat.clear();

    playerOnline.clear();
    playerThis = {};
    gamerplaystart = noSeat;
    countCard = -1;
    message = {};
}

void BaseState::Starts(int generalCards, int bonusCards) {
    // Comes before `SetWightHeight`, which reads the camera.
    MainCamera = findMainCamera();
    totalCard = generalCards;
    totalBonusCard = bonusCards;
    SetWightHeight();
    if (const auto supply = supplyOf(gameMod)) {
        FreeGamer.fill(supply->hunters);
        FreeHut.fill(supply->huts);
    }
    // `fill` gives every seat the same number, so the first one stands for all.
    FreeGamerMax = FreeGamer[0];
    FreeHutMax = FreeHut[0];
}

void BaseState::NewCard(int deckIndex, const SideKinds& sides, const SharedArray<bool, 4>& allowedRotations) {
    SelectCard = deckIndex;
    // Row `turns` holds the sides after that many turns: for sides a, b, c, d, row 1 is b, c, d,
    // a.
    for (int turns = 0; turns < 4; ++turns)
        for (int side = 0; side < 4; ++side)
            trigs[turns][side] = sides[(side + turns) % 4];
    AcceptableRot = allowedRotations;
}

void BaseState::RemovePool() {
    // Each reference is tested when its turn comes, as removing one piece may end another. Tagged
    // objects without a `PooledPiece` are passed over.
    for (const char* tag : {freeCellTag, hunterTag, hutTag})
        for (const Ref<Object>& object : engine::world().objects.findByTag(tag))
            if (auto* piece = object ? object->find<PooledPiece>() : nullptr) piece->Remuve();
}

void BaseState::SetWightHeight() {
    dW = static_cast<float>(engine::screen().width);
    dH = static_cast<float>(engine::screen().height);
    // The camera's size is half the height of the view, so `Width` is half its width: size 5 on a
    // screen of 1600 by 800 gives 10.
    Height = MainCamera->size;
    Width = Height * dW / dH;
    posCam = MainCamera->object().position();
}

// Maps the screen to the view around the stored camera position. With the numbers above and the
// camera at the origin, pixel (1200, 400) gives (5, 0). A camera that has moved or zoomed needs
// `SetWightHeight` again.
Vec3 BaseState::ScreenPosition(Vec3 pixel) const {
    return {posCam.x + Width * (2 * pixel.x / dW - 1), posCam.y + Height * (2 * pixel.y / dH - 1), 0};
}

// The offset from the middle of the screen for a view of half height `ort`, without the camera's
// position. Both axes are divided by `dH`, since the width follows from the aspect ratio.
Vec3 BaseState::ScreenPositionScale(Vec3 pixel, float ort) const {
    return {ort * (2 * pixel.x - dW) / dH, ort * (2 * pixel.y - dH) / dH, 0};
}

float BaseState::Distance(Vec3 a, Vec3 b) {
    const float distance = glm::distance(a, b);
    // Only an exact 0 is replaced, so the result can be a divisor; 0.001 stays as it is.
    return distance == 0 ? 0.01F : distance;
}

float BaseState::Map(float x, float inMin, float inMax, float outMin, float outMax) {
    // Does not clamp: `Map(15, 0, 10, 0, 100)` is 150. `inMin` and `inMax` must differ.
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

} // namespace Tessavon
