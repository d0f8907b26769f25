#include "board/turn.h"
#include "board/tutorial.h"
#include "engine/world.h"
#include "flow/game.h"
#include "sound/sounds.h"

// The deck: drawing, passing the turn, cards that fit nowhere, and the classes of the cards left.

namespace Tessavon {

const DeckCard& Game::drawnCard() const {
    const DeckCard* drawn = card[Base.SelectCard];
    if (!drawn) throw std::logic_error("The drawn card has left the deck");
    return *drawn;
}

void Game::draw(int index) {
    Base.SelectCard = index;
    SideKinds sides;
    std::ranges::transform(drawnCard().trig, sides.begin(),
                           [](AreaKind kind) { return static_cast<int>(kind); });
    Base.NewCard(index, sides, drawnCard().AcceptableRot);
}

std::optional<int> Game::findInDeck(const std::string& name) const {
    for (int index = 0; index < card.count(); ++index)
        if (card[index] && card[index]->name == name) return index;
    return std::nullopt;
}

bool Game::mayBeDrawn(int index) const {
    return index >= 0 && index < card.count() && card[index] && (index >= totalCard) == bonusCardDrawn();
}

void Game::removeFromDeck(int index) {
    const bool bonus = index >= totalCard;
    int& left = bonus ? Base.totalBonusCard : Base.totalCard;
    const int last = (bonus ? totalCard : 0) + left - 1;
    card[index] = card[last];
    card[last] = nullptr;
    --left;
}

void Game::NextCard() {
    sellectnombercard.push_back(Base.SelectCard);
    SellectCard.push_back(std::exchange(Newcard, nullptr));
    ++selcard;
    NewCards();
    // Even the final scoring begins with the checks of a turn's start.
    Base.Stages = Stage::StartTurn;
}

void Game::NewCards() {
    const bool wasBonus = bonusCardDrawn();
    if (destroycardnofreecell) {
        // A card that fitted nowhere is replaced by one of its kind.
        if (!NewCards(wasBonus)) drawForNextSeat();
    } else {
        removeFromDeck(Base.SelectCard);
        // A bonus card never earns another.
        const bool bonusOwed = Base.AdditionalCard && !wasBonus;
        if (!bonusOwed || !NewCards(true)) drawForNextSeat();
    }
    Base.Stages = deckUsedUp() ? Stage::FinalScoring : Stage::StartTurn;
    NewCardsTest();
}

bool Game::NewCards(bool bonus) {
    SelectFreeCell = nullptr;
    const int left = bonus ? Base.totalBonusCard : Base.totalCard;
    if (left <= 0) return false;
    const int first = bonus ? totalCard : 0;
    draw(tutorialRuns() ? first : engine::world().random.range(first, first + left));
    if (bonus && localPersonToMove() && SoundBonusCard::instance()) SoundBonusCard::instance()->Play(0);
    return true;
}

void Game::drawForNextSeat() {
    NewCards(false);
    Base.AdditionalCard = false;
    Base.gamerplay = Base.gamerplay < Base.totalplay ? Base.gamerplay + 1 : 0;
}

// The first card of a turn that fits nowhere goes back into the deck; every further one leaves it.
void Game::giveUpCard() {
    // A move that is still on its way may make the card fit, or be this very discard.
    if (Base.online && (Base.countCard < 0 || Base.countCard > setCards.count())) return;
    if (std::exchange(destroycardnofreecell, true)) discard();
    Base.Stages = Stage::Redraw;
}

void Game::discard() {
    if (Base.online) {
        setCards.push_back({.cardsName = drawnCard().name,
                            .cardsNomber = Base.SelectCard,
                            .positionX = SetCard::discardPosition,
                            .positionY = SetCard::discardPosition,
                            .gamerNomber = SetCard::discarded});
        ++destroyCard;
    }
    removeFromDeck(Base.SelectCard);
}

void Game::NewCardsTest() {
    if (NewCardTest) NewCardTest->object().destroy();
    if (deckUsedUp()) return;
    NewCardTest = Card::create(drawnCard());
    NewCardTest->object().setTag("CardTest").setPosition(TriggerTest->position());
    NewCardTest->markPlaced();
}

void Game::TypeCards() {
    typecards.clear();
    for (const DeckCard* left : card) {
        if (!left) continue;
        auto type = classOf(*left);
        if (type == typecards.end()) type = typecards.insert(type, {.trig = left->trig});
        ++type->amount;
        type->cards.push_back(left);
    }
}

void Game::removeFromClass(const DeckCard& laid) {
    const auto type = classOf(laid);
    if (type == typecards.end()) return;
    type->cards.remove(&laid);
    if (--type->amount == 0) typecards.erase(type);
}

List<TypeCard>::iterator Game::classOf(const DeckCard& member) {
    return std::ranges::find_if(typecards, [&](const TypeCard& type) { return type.covers(member.trig); });
}

} // namespace Tessavon
