/*
 * Prepares the table before the first frame. onCreate settles the mode, builds the deck from the
 * card sets that the mode and additions call for, lays the start card and sizes the table. The
 * order matters: buildDeck reads the mode and the additions, which the tutorial replaces, and
 * sizeTable needs the finished deck. A saved game whose random cards cannot be read still gets a
 * deck here, but savedDeckLost_ is set so that continuing it fails later.
 */
#include "board/turn.h"
#include "board/tutorial.h"
#include "engine/world.h"
#include "flow/card_box.h"
#include "flow/game.h"
#include "platform/log.h"
#include "state/save.h"
#include "state/setting_player.h"
#include "state/settings.h"

#include <cmath>

// What the controller does when it comes alive: the mode, the deck, the start card and the table.

namespace Tessavon {
namespace {

constexpr float animatedScoringSeconds = 3;
constexpr float plainScoringSeconds = 2;
constexpr int mostCardsOfUncountedGame = 40;

using Section = std::vector<CardTemplate> CardSet::*;

/// A room's name begins with the number of its mode, counted from 1.
ModeFlags modeOfRoom(const std::string& name) {
    ModeFlags mode;
    // A name starting with 3 switches on mode index 2. An empty name, or one that starts with
    // anything but 1 to 9, leaves the modes off.
    if (!name.empty() && name.front() >= '1' && name.front() <= '9') mode[name.front() - '1'] = true;
    return mode;
}

void seatTutorialPlayers() {
    const SettingPlayerState defaults;
    SettingPlayer.quantityPlayer = minPlayers;
    SettingPlayer.namePlayer = {"You", "Bot"};
    SettingPlayer.iconPlayer = defaults.iconPlayer;
    SettingPlayer.colorPlayer = defaults.colorPlayer;
    SettingPlayer.comp = defaults.comp;
    SettingPlayer.complvl = {2, 3, 2, 1, 2, 1};
    SettingPlayer.randomgamerplayer = false;
    SettingPlayer.gamerplay = 0;
}

void chooseRandomCards() {
    const CardSet& pool = cardBox().set(CardSetId::Addition4);
    // Each index is drawn on its own, so the same face can come up twice.
    for (int& index : Base.randomAddCardsGeneral)
        index = engine::world().random.range(0, static_cast<int>(pool.general.size()));
    for (int& index : Base.randomAddCardsBonuses)
        index = engine::world().random.range(0, static_cast<int>(pool.bonus.size()));
    Save::SaveRandomAddCards();
}

bool randomCardsExist() {
    const CardSet& pool = cardBox().set(CardSetId::Addition4);
    // templatesInPlay looks the indices up with at(), which throws on a bad one, so loaded indices
    // are checked against the pool sizes first.
    const auto within = [](int count) { return [count](int index) { return index >= 0 && index < count; }; };
    return std::ranges::all_of(Base.randomAddCardsGeneral, within(static_cast<int>(pool.general.size()))) &&
           std::ranges::all_of(Base.randomAddCardsBonuses, within(static_cast<int>(pool.bonus.size())));
}

std::vector<CardSetId> wholeSetsInPlay() {
    const ModeFlags& mode = Base.gameMod;
    std::vector<CardSetId> sets;
    if (mode[DeckMode::Tutorial]) sets.push_back(CardSetId::Tutorial);
    // BothDecks brings in Base and then Second, and the order in which sets are pushed here is the
    // order in which they enter the deck.
    if (mode[DeckMode::BaseDeck] || mode[DeckMode::BothDecks]) sets.push_back(CardSetId::Base);
    if (mode[DeckMode::SecondDeck] || mode[DeckMode::BothDecks]) sets.push_back(CardSetId::Second);
    for (int addition = Addition::FirstSet; addition <= Addition::FourthSet; ++addition)
        if (Base.gameAddition[addition]) sets.push_back(additionSet(addition));
    return sets;
}

/// One list for each set in play, in the order of the deck.
List<Game::Templates> templatesInPlay(Section section, std::span<const int> randomCards) {
    List<Game::Templates> lists;
    for (const CardSetId id : wholeSetsInPlay()) {
        Game::Templates& list = lists.emplace_back();
        for (const CardTemplate& face : cardBox().set(id).*section)
            list.push_back(&face);
    }
    if (!Base.gameAddition[Addition::RandomCards]) return lists;
    Game::Templates& list = lists.emplace_back();
    for (const int index : randomCards)
        list.push_back(&(cardBox().set(CardSetId::Addition4).*section).at(index));
    return lists;
}

/// A limited table grows with the deck, and is half as wide again as it is high.
void sizeTable(int cardCount) {
    constexpr float unlimited = 1000;
    constexpr float halfWidthFor90Cards = 7.4F;
    constexpr float halfWidthPerCard = 0.02659574F;
    constexpr float aspect = 1.5F;
    constexpr float rim = 0.6F;

    const bool limited = Base.options[RuleOption::LimitedTable];
    // With 90 cards the half width is 7.4, which gives 7 + 0.6 = 7.6 across and, from 7.4 / 1.5 =
    // 4.93, 5 + 0.6 = 5.6 up. About 38 more cards add one unit to the width before rounding.
    const float halfWidth = static_cast<float>(cardCount - 90) * halfWidthPerCard + halfWidthFor90Cards;
    Base.tableSizeNomberX = limited ? std::nearbyint(halfWidth) + rim : unlimited;
    Base.tableSizeNomberY = limited ? std::nearbyint(halfWidth / aspect) + rim : unlimited;
}

} // namespace

void Game::onCreate() {
    Base.Game = this;
    takeControl();
    Base.ResetBase();
    if (Base.online) Base.gameMod = modeOfRoom(room->roomName());
    if (Base.help && helpGameNew) {
        setUpTutorial();
    } else {
        Base.stagehelp = BaseState::noTutorial;
        ResetSettingAnim();
    }
    buildDeck();
    layStartCard();
    sizeTable(card.count());
    Base.Starts(totalCard, totalBonusCard);
}

void Game::setUpTutorial() {
    helpGameNew->setEnabled(true);
    Base.stagehelp = 0;
    Base.gameMod = Base.gameAddition = Base.options = {};
    Base.gameMod[DeckMode::Tutorial] = true;
    Base.LoadGame = Base.PauseGame = false;
    seatTutorialPlayers();
    Settings.AnimationColliders = Settings.LookClossed = true;
    // SettingAnim and not ResetSettingAnim, which would load the settings again after the two
    // switches have been set for the tutorial.
    SettingAnim();
}

void Game::SettingAnim() {
    const bool animated = Settings.AnimationColliders || Settings.LookClossed;
    timeanimationMax = animated ? animatedScoringSeconds : plainScoringSeconds;
}

void Game::ResetSettingAnim() {
    Settings.LoadSettings();
    SettingAnim();
}

void Game::buildDeck() {
    if (Base.gameAddition[Addition::RandomCards]) {
        if (!Base.LoadGame)
            chooseRandomCards();
        else if (!Save::LoadRandomAddCards() || !randomCardsExist())
            loseRandomCards();
    }
    for (const Templates& set : templatesInPlay(&CardSet::general, Base.randomAddCardsGeneral))
        AddCardsGeneral(set);
    for (const Templates& set : templatesInPlay(&CardSet::bonus, Base.randomAddCardsBonuses))
        AddCardsBonuses(set);
}

// The saved game needs the random cards of its own deck; without them it cannot be continued.
void Game::loseRandomCards() {
    platform::logError("The random extra cards of the saved game cannot be read");
    // Clearing the indices keeps unreadable ones from reaching at() when buildDeck carries on
    // after this.
    Base.randomAddCardsGeneral = {};
    Base.randomAddCardsBonuses = {};
    savedDeckLost_ = true;
}

int Game::addToDeck(const Templates& templates) {
    // The whole list is repeated, so copies of one face lie a list's length apart. Each name is
    // given the slot the card takes in the deck, which tells copies of one face apart. card holds
    // pointers into allCards_, so the elements there must not move while the deck lives.
    for (int copy = 0; copy < duplicate; ++copy)
        for (const CardTemplate* face : templates)
            card.push_back(&allCards_.emplace_back(*face, std::to_string(card.size())));
    return duplicate * templates.count();
}

void Game::layStartCard() {
    const CardSetId set = secondDeckAlone() ? CardSetId::Second : CardSetId::Base;
    Card& start = Card::create(DeckCard(cardBox().set(set).start.at(0), "Start"));
    start.markPlaced();
    SellectCard = {start};
    // Runs parallel to SellectCard: one deck index for each laid card. The start card does not
    // come from the deck and has 0 as a filler.
    sellectnombercard = {0};
}

bool Game::counts() const {
    // A deck of exactly 40 cards is not counted; 41 is the least that is.
    return totalCard > mostCardsOfUncountedGame;
}

} // namespace Tessavon
