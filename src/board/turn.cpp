/*
 * Answers questions about the turn from the shared Base, SettingPlayer and Settings, and plays the
 * sounds that go with it.
 */
#include "board/turn.h"

#include "board/turn_controller.h"
#include "sound/sounds.h"
#include "state/base.h"
#include "state/setting_player.h"
#include "state/settings.h"

namespace Tessavon {
namespace {

void playBoardSound(int clip) {
    if (Settings.Sound && Base.soundCollider) Base.soundCollider->Play(clip);
}

} // namespace

bool secondDeckAlone() {
    const ModeFlags& mode = Base.gameMod;
    return mode[DeckMode::SecondDeck] && !mode[DeckMode::BaseDeck] && !mode[DeckMode::BothDecks];
}

bool deckUsedUp() {
    // Bonus cards count only while `AdditionalCard` is set: with no cards and 3 bonus cards left,
    // the deck is used up as long as it is not.
    return Base.totalCard == 0 && (Base.totalBonusCard == 0 || !Base.AdditionalCard);
}

bool computerToMove() {
    return SettingPlayer.comp[Base.gamerplay];
}

bool localPersonToMove() {
    if (computerToMove()) return false;
    if (!Base.online) return true;
    const bool inStep = Base.countCard == controller().setCards.count();
    return Base.playerThis[Base.gamerplay] && inStep && !controller().load;
}

bool heldByPause() {
    return Base.PauseGame && !Base.online;
}

Color seatColor(int seat) {
    const int index = SettingPlayer.colorPlayer[seat];
    // `noColor` marks a seat without an entry, so it has to be caught before the table is read.
    return index == noColor ? Color::white() : SettingPlayerState::color[index];
}

void playTapSound() {
    if (!computerToMove()) playBoardSound(SoundCollider::tapClip);
}

void playScoringSound(AreaKind kind) {
    // The kind with the value 1 plays clip 0.
    playBoardSound(static_cast<int>(kind) - 1);
}

} // namespace Tessavon
