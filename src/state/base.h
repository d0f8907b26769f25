#pragma once

#include "engine/signal.h"
#include "engine/vocabulary.h"
#include "state/game_modes.h"
#include "state/seats.h"
#include "state/stage.h"

#include <string>

namespace engine {
class Camera;
} // namespace engine

namespace Tessavon {

class Game;
class Gamer;
class PlayerOnline;
class Sound;
class SoundBut;
class SoundCollider;

using ModeFlags = Array<bool, modeFlagCount>;

/// The side kinds of a card or a cell: up, right, down, left.
using SideKinds = Array<int, 4>;

/// What a saved game holds of a trap or a boat that has scored, until the feature is found again.
struct RestoredMarker {
    Ref<Gamer> gamer;
    List<std::string> spritesname;
};

/// The running game, and what the scenes hand to each other about the next one. Main thread only.
struct BaseState {
    static constexpr bool Release = true;
    static constexpr bool ADS = true;
    static constexpr bool TestADS = false;
    static constexpr std::string_view TypeMarket = "Google";

    /// Points for a mammoth, a rhinoceros and a deer; `an1` holds when the second deck is played.
    static constexpr Array<int, 3> an0{2, 2, 2};
    static constexpr Array<int, 3> an1{3, 2, 1};

    static constexpr int noSeat = -1;
    static constexpr int noTutorial = -1;    ///< Of `stagehelp`.
    static constexpr int tutorialEnded = -2; ///< Of `stagehelp`.

    Ref<Tessavon::Game> Game;
    Ref<engine::Camera> MainCamera;
    Ref<Sound> sound;
    Ref<SoundBut> soundBut;
    Ref<SoundCollider> soundCollider;

    // The turn.
    bool LoadGame = false; ///< The game scene is to continue the saved game.
    bool PauseGame = false;
    Stage Stages = Stage::Redraw;
    int io = 0;                  ///< Fixed steps since whoever waits for them set it to 0.
    bool testcomp = false;       ///< A computer player is playing the turn.
    int totalplay = 1;           ///< The number of players less one.
    int gamerplay = 0;           ///< The seat to move.
    int nombergamer = 0;         ///< The kind of the area whose figure spot was touched last.
    bool AdditionalCard = false; ///< The same seat draws a bonus card next.
    int SelectCard = 0;          ///< The deck index of the drawn card.
    Array<SideKinds, 4> trigs;   ///< The drawn card's sides after 0 to 3 quarter turns.
    SharedArray<bool, 4> AcceptableRot;

    // The box around the placed cards, and half the table's size, in cells.
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    float tableSizeNomberX = 0, tableSizeNomberY = 0;

    // The view, as `SetWightHeight` last found it.
    CameraGesture EditCamera = CameraGesture::Idle;
    float dW = 1080, dH = 1920;  ///< The screen, in pixels.
    float Width = 0, Height = 0; ///< Half the view, in cells.
    Vec2 posCam{0};

    // The seats.
    PerSeat<int> FreeGamer; ///< Hunters in supply.
    PerSeat<int> FreeHut;
    int FreeGamerMax = 5;
    int FreeHutMax = 2;
    PerSeat<int> Score;
    PerSeat<Array<int, areaKindCount>> partScore; ///< By seat and area kind - 1.
    PerSeat<int> GamerField;                      ///< Hunters standing on fields.

    // The deck.
    int totalCard = 0; ///< General cards still in it.
    int totalBonusCard = 0;
    ModeFlags gameMod{true}; ///< By `DeckMode`.
    ModeFlags gameAddition;  ///< By `Addition`.
    ModeFlags options;       ///< By `RuleOption`.
    Array<int, randomGeneralCardCount> randomAddCardsGeneral;
    Array<int, randomBonusCardCount> randomAddCardsBonuses;

    bool help = true;           ///< The tutorial is still to be played; kept with the settings.
    int stagehelp = noTutorial; ///< The tutorial's step, 0 to 23.
    int HelpGameMod = 0;        ///< The mode whose rules the rules screen shows.
    float timeGame = 0;         ///< Seconds since the last interstitial ad.
    std::string logs = "\n";    ///< The diagnostic log.
    int NumberGamesNow = 0;     ///< Counted games finished in this run.

    // Filled only by reading a saved game.
    List<Vec3> CloseAnimal; ///< Where the animals stand that were already taken.
    List<RestoredMarker> LittleTrap;
    List<RestoredMarker> Boat;

    // Online play.
    bool online = false;
    Ref<PlayerOnline> player; ///< This device's move stream.
    List<Ref<PlayerOnline>> playerOnline;
    PerSeat<bool> playerThis;    ///< The seats played on this device.
    int playerNomber = noSeat;   ///< This device's seat.
    int gamerplaystart = noSeat; ///< The first player, once the master has chosen.
    int countCard = -1;          ///< The most moves that another device is known to hold.
    Array<bool, 10> message;     ///< The room events received, by their code.
    bool ready = false;
    bool continueonline = false; ///< The game scene joins a game that is running.
    int GameModSelOnline = 0;    ///< The mode chosen in the lobby.

    // The turn controller drives the board through these.
    engine::Signal<> UpdateTrigger;    ///< For side markers.
    engine::Signal<> UpdateSpriteColl; ///< For area highlights.
    engine::Signal<> UpdateCollider;   ///< For areas.
    engine::Signal<> UpdateAll;        ///< For cards and figures.

    void UpdateT() { UpdateTrigger.emit(); }
    void UpdateS() { UpdateSpriteColl.emit(); }
    void UpdateC() { UpdateCollider.emit(); }
    void UpdateA() { UpdateAll.emit(); }

    /// Clears what belongs to one game.
    void ResetBase();
    /// Completes the set-up once a deck of these sizes is built: takes the view from the object
    /// "Main Camera", which must exist, and gives every seat the figures of the deck mode.
    void Starts(int generalCards, int bonusCards);
    /// Makes the deck card with that index, sides and allowed rotations the drawn card.
    void NewCard(int deckIndex, const SideKinds& sides, const SharedArray<bool, 4>& allowedRotations);
    /// Gives the free cells and figures back to the pool, which outlives the game scene.
    static void RemovePool();

    /// Takes the view from the screen and `MainCamera`.
    void SetWightHeight();
    /// The point of the board under a pixel, in the view that `SetWightHeight` last found.
    Vec3 ScreenPosition(Vec3 pixel) const;
    /// How far a pixel is from the screen's centre, in cells, for a camera of size `ort`.
    Vec3 ScreenPositionScale(Vec3 pixel, float ort) const;

    /// Never 0, so that it can be divided by.
    static float Distance(Vec3 a, Vec3 b);
    static float Map(float x, float inMin, float inMax, float outMin, float outMax);
};

extern BaseState Base;

} // namespace Tessavon
