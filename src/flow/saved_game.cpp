/*
 * Writes the whole table of a paused game into one record and rebuilds it from there. SaveGame
 * notes the laid cards, their areas, the free cells, scores and camera, and writes the moves
 * beside them. LoadGame first tries the saved cards against the deck and touches the board only if
 * they all fit; restore then lays them, and takeSavedMoves adopts the moves if they match.
 * Features and pictures are not saved with an area, so LoadAnimal works them out later from the
 * printed faces. Until then the scored markers wait in Base.
 */
#include "board/card.h"
#include "board/turn.h"
#include "engine/camera.h"
#include "engine/world.h"
#include "flow/game.h"
#include "platform/log.h"
#include "state/records/saved_game_record.h"
#include "state/save.h"
#include "state/setting_player.h"

#include <fmt/format.h>

#include <numbers>

// The table of a game on one device, written when it is paused and laid out again when it is continued.

namespace Tessavon {
namespace {

using records::Cards;
using records::ElementCollider;
using records::PathsCollider;

/// Stands for the drawn card once the deck is used up. The cards given up during the game are not saved, and
/// would otherwise be dealt again.
constexpr int noCardDrawn = -1;
// Laid cards carry this at the end of their object name, while deck cards and recorded moves do
// not, so it is cut off or added before names are compared.
constexpr std::string_view cloneSuffix = "(Clone)";
constexpr float radiansPerQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float cameraDepth = -10;
/// Two copies of one path lie this close, however often they were taken from frame to frame.
constexpr float samePathDistance = 1e-3F;

bool isSamePlace(Vec2 a, Vec2 b) {
    const Vec2 apart = a - b;
    // Squared distances are compared, which gives the same answer without a root.
    return apart.x * apart.x + apart.y * apart.y < samePathDistance * samePathDistance;
}

/// The animals that a trap can take, which the board marks as taken.
constexpr std::array takenAnimalTags{FeatureTag::Deer, FeatureTag::Tiger, FeatureTag::Mammoth,
                                     FeatureTag::Rhinoceros};

/// A saved game that does not fit the deck or the seats it is continued with.
class Mismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::string> namesOf(const Pictures& pictures) {
    std::vector<std::string> names;
    for (const Ref<SpriteColl>& picture : pictures)
        if (picture) names.push_back(picture->object().name());
    return names;
}

/// The boats, then the little traps, that have scored in the area.
std::vector<records::Specical> markersOf(const Colliders& piece) {
    std::vector<records::Specical> markers;
    for (const Features* features : {&piece.Boat, &piece.LittleTrap}) {
        for (const Ref<Feature>& feature : *features) {
            const auto& scored = feature->object().get<SpecialProperties>();
            // A boat or trap without a figure has not scored and leaves no marker.
            if (!scored.gamer) continue;
            const Vec3 at = scored.gamer->position();
            markers.push_back({.specialgameplay = scored.gamer->gamerplay,
                               .specialtypegameplay = static_cast<int>(scored.gamer->gamer),
                               .specialposgamerX = at.x,
                               .specialposgamerY = at.y,
                               .specialspritename = namesOf(scored.spritecollider)});
        }
    }
    return markers;
}

PathsCollider snapshotOf(const Colliders& piece) {
    PathsCollider saved = PathsCollider::present();
    saved.pathsCollider.clear();
    for (const engine::Outline& path : piece.allPaths())
        saved.pathsCollider.push_back(ElementCollider::fromPoints(path.points()));
    for (const Ref<Gamer>& figure : piece.gamer) {
        if (!figure || figure->closeAnimal) continue;
        // The four lists run in parallel: entry k of each describes the same figure, and
        // restorePiece reads them back by that index.
        saved.gameplay->push_back(figure->gamerplay);
        saved.typegameplay->push_back(static_cast<int>(figure->gamer));
        saved.posgamerX->push_back(figure->position().x);
        saved.posgamerY->push_back(figure->position().y);
    }
    saved.NomberPlayer = piece.NomberPlayer;
    saved.IncreasePoints = piece.IncreasePoints;
    saved.clossed = std::vector<bool>{piece.clossed};
    saved.special = markersOf(piece);
    return saved;
}

records::ConstantCollider snapshotOf(const Card& placed) {
    records::ConstantCollider saved;
    for (const Ref<Colliders>& piece : placed.ConstantCollider)
        saved.constantCollider.push_back(piece ? snapshotOf(*piece) : PathsCollider::merged());
    return saved;
}

void requireFace(const records::ConstantCollider& saved, const CardTemplate& face, const std::string& name) {
    // restore walks the card's pieces and the saved ones with one index, so the two counts have to
    // agree before anything is laid.
    if (saved.constantCollider.size() != face.pieces.size())
        throw Mismatch(fmt::format("card {} has {} pieces in the deck", name, face.pieces.size()));
}

void restorePiece(Colliders& piece, const PathsCollider& saved) {
    List<engine::Outline> paths;
    for (const ElementCollider& path : saved.pathsCollider)
        paths.emplace_back(path.points());
    // The saved outline replaces the printed one, because an area that has grown holds the paths
    // of pieces from other cards too.
    piece.polOriginal->setPaths(std::move(paths));
    piece.polHidden->keepPaths(0);
    piece.selectioncollider = true;
    piece.NomberPlayer = saved.NomberPlayer;
    piece.IncreasePoints = saved.IncreasePoints;
    // A missing or empty entry counts as an open area.
    piece.clossed = saved.clossed && !saved.clossed->empty() && saved.clossed->front();
    for (std::size_t k = 0; k < saved.gameplay->size(); ++k) {
        const Vec3 at((*saved.posgamerX)[k], (*saved.posgamerY)[k], 0);
        Gamer& figure = Gamer::place(piece.typegamer, (*saved.gameplay)[k], at);
        piece.gamer.push_back(figure);
        // Figures of a closed area are no longer shown on the board, but the area still needs them
        // to know its owners.
        if (piece.clossed) figure.hide();
    }
    // A marker stays with the game even if what it lit up has no name.
    for (const records::Specical& marker : saved.special.value_or(std::vector<records::Specical>{})) {
        const Vec3 at(marker.specialposgamerX, marker.specialposgamerY, 0);
        Gamer& figure = Gamer::place(FigureKind::Hunter, marker.specialgameplay, at);
        figure.hide();
        RestoredMarker restored{figure, {marker.specialspritename.begin(), marker.specialspritename.end()}};
        // The marker cannot be tied to its feature yet. It waits in the list for its kind of area
        // until giveBackMarker finds the feature at the same place.
        if (piece.typecollider == AreaKind::Field)
            Base.LittleTrap.push_back(std::move(restored));
        else if (piece.typecollider == AreaKind::Hut)
            Base.Boat.push_back(std::move(restored));
    }
}

/// One piece as printed on a placed card, with what it brings to the area that took it in.
struct OwnPart {
    AreaKind kind;
    Vec2 centre; ///< Of its path, on the board.
    Features features;
    Pictures pictures;
};

List<OwnPart> ownPartsOf(const List<Ref<Card>>& board) {
    List<OwnPart> parts;
    for (const Ref<Card>& placed : board) {
        // Laid cards stand at the front of the list, so the first empty slot ends it.
        if (!placed) break;
        const engine::Pose pose = placed->object().pose();
        for (const PieceTemplate& piece : placed->face->pieces) {
            OwnPart part{.kind = piece.kind, .centre = {}, .features = {}, .pictures = {}};
            // The centre is the mean of the corners after the card's position and turn are
            // applied: corners at (0,0), (2,0), (2,2) and (0,2) give (1,1).
            for (const Vec2 point : piece.outline)
                part.centre += pose.toWorld(point);
            // A piece without an outline keeps a zero centre, since dividing by its size would
            // divide by zero.
            if (!piece.outline.empty()) part.centre /= static_cast<float>(piece.outline.size());
            for (const int feature : piece.features)
                part.features.push_back(placed->features[feature]);
            for (const int picture : piece.pictures)
                part.pictures.push_back(placed->SpriteColliders[picture]);
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

/// Gives the area all that the pieces whose paths it holds have brought to it.
void gatherFeatures(Colliders& area, const List<OwnPart>& parts) {
    Features features;
    area.spritecollider.clear();
    for (const engine::Outline& path : area.allPaths()) {
        const Vec2 centre = area.MidpointPath(path);
        // A path is traced back to the piece it came from by its midpoint, because the saved paths
        // do not name their cards. The kind is compared too, so pieces of different kinds that
        // share a centre are not confused.
        const auto owner = std::ranges::find_if(parts, [&](const OwnPart& part) {
            return part.kind == area.typecollider && isSamePlace(part.centre, centre);
        });
        if (owner == parts.end()) {
            // A path without an owner is reported and skipped; the other paths of the area still
            // bring in their features.
            TurnController::ErrorText("No piece for path " + positionText(Vec3(centre, 0)) + " / " +
                                      area.object().name());
            continue;
        }
        features.insert(features.end(), owner->features.begin(), owner->features.end());
        // Several pieces may name one picture, and the area should light it once.
        for (const Ref<SpriteColl>& picture : owner->pictures)
            area.spritecollider.addOnce(picture);
    }
    // The animals are emptied first, so that what they hold afterwards comes from the features
    // just gathered.
    area.animals.clear();
    area.ResetAnimals();
    area.addFeatures(features);
    area.LoadAnimals();
    area.calculation = false;
}

void giveBackMarker(Feature& feature, List<RestoredMarker>& markers) {
    const auto found = std::ranges::find_if(markers, [&](const RestoredMarker& marker) {
        return marker.gamer && engine::samePosition(marker.gamer->position(), feature.position());
    });
    // No waiting marker at this place means that the feature had not scored when the game was
    // saved.
    if (found == markers.end()) return;
    auto& scored = feature.object().get<SpecialProperties>();
    scored.gamer = found->gamer;
    scored.spritesname = found->spritesname;
    scored.spritecollider.clear();
    scored.LoadSprite();
}

} // namespace

void Game::SaveGame() {
    // The card still being laid is not in SellectCard, so the cell chosen for it goes into the
    // save as a free one.
    if (SelectFreeCell) SelectFreeCell->object().setActive(true);
    Cards saved;
    for (int i = 0; i < SellectCard.count() && i < Cards::maxCards; ++i) {
        const Ref<Card>& placed = SellectCard[i];
        // The names, poses, pieces and deck indices are written in step, so stopping at the first
        // empty slot keeps them all aligned.
        if (!placed) break;
        saved.nameCards.push_back(placed->object().name());
        saved.poscardX[i] = placed->position().x;
        saved.poscardY[i] = placed->position().y;
        saved.rotZ[i] = radiansPerQuarterTurn * static_cast<float>(placed->r);
        saved.cards.push_back(snapshotOf(*placed));
        saved.nombercard.push_back(sellectnombercard[i]);
    }
    for (const Ref<FreeCell>& cell : FreeCell::all()) {
        saved.posfreecellX.push_back(cell->position().x);
        saved.posfreecellY.push_back(cell->position().y);
    }
    for (const FeatureTag tag : takenAnimalTags)
        for (const Ref<Card>& placed : SellectCard)
            for (const Ref<Feature>& feature : placed->features)
                if (feature->tag == tag && feature->closeAnimal()) {
                    saved.posAnimalX.push_back(feature->position().x);
                    saved.posAnimalY.push_back(feature->position().y);
                }
    saved.totalplayer = Base.totalplay;
    saved.gamerplay = Base.gamerplay;
    // totalplay is the highest seat in play, not the number of players: with three players it is
    // 2, and seats 0 to 2 are written.
    for (int seat = 0; seat <= Base.totalplay; ++seat)
        saved.partScore.push_back({Base.partScore[seat]});
    for (int seat = 0; seat < seatCount; ++seat) {
        saved.Score[seat] = Base.Score[seat];
        saved.GamerField[seat] = Base.GamerField[seat];
        saved.FreeGamer[seat] = Base.FreeGamer[seat];
        saved.FreeHut[seat] = Base.FreeHut[seat];
        saved.posLastCardX[seat] = LastCardGamer[seat]->position().x;
        saved.posLastCardY[seat] = LastCardGamer[seat]->position().y;
        saved.posLastBonusCardX[seat] = LastBonusCardGamer[seat]->position().x;
        saved.posLastBonusCardY[seat] = LastBonusCardGamer[seat]->position().y;
    }
    saved.AdditionalCard = Base.AdditionalCard;
    // SelectCard would still hold an index after the last card, so the empty deck is marked on its
    // own.
    saved.selcard = deckUsedUp() ? noCardDrawn : Base.SelectCard;
    const engine::Camera& camera = *Base.MainCamera;
    saved.posCameraX = camera.object().position().x;
    saved.posCameraY = camera.object().position().y;
    saved.orthographicSize = camera.size;
    Save::writeSavedGame(saved);
    Save::writeSavedMoves(setCards);
}

bool Game::LoadGame() {
    const std::optional<Cards> saved = Save::readSavedGame();
    if (!saved) return false;
    // The deck is tried first on a copy, so that a saved game that does not fit leaves the table alone.
    const List<const DeckCard*> deck = card;
    const int general = Base.totalCard;
    const int bonus = Base.totalBonusCard;
    try {
        // A trial run, with report off so that cards found at another index are not reported
        // twice.
        takeSavedCards(*saved, false);
    } catch (const Mismatch& mismatch) {
        platform::logError(fmt::format("The saved game does not fit this game: {}", mismatch.what()));
        return false;
    }
    // The trial has taken the saved cards out of the deck, so the deck and both counts are put
    // back before restore takes them again.
    card = deck;
    Base.totalCard = general;
    Base.totalBonusCard = bonus;
    restore(*saved);
    takeSavedMoves();
    return true;
}

List<const DeckCard*> Game::takeSavedCards(const Cards& saved, bool report) {
    // The record holds the highest seat, so a game of four players is saved as 3.
    if (saved.totalplayer != SettingPlayer.quantityPlayer - 1)
        throw Mismatch(fmt::format("it has {} players, the seats {}", saved.totalplayer + 1,
                                   SettingPlayer.quantityPlayer));
    if (saved.nameCards[0] != SellectCard[0]->object().name())
        throw Mismatch(fmt::format("it starts with {}", saved.nameCards[0]));
    requireFace(saved.cards[0], *SellectCard[0]->face, saved.nameCards[0]);

    // The start card is not in the deck. Its empty entry keeps taken in step with the saved cards,
    // so index i means the same card in both.
    List<const DeckCard*> taken{nullptr};
    for (std::size_t i = 1; i < saved.cards.size(); ++i) {
        const std::string& boardName = saved.nameCards[i];
        if (!boardName.ends_with(cloneSuffix)) throw Mismatch(fmt::format("{} is no card's name", boardName));
        const std::string name = boardName.substr(0, boardName.size() - cloneSuffix.size());
        int index = saved.nombercard[i];
        // The saved index is tried first and trusted only if the card there bears the right name.
        // Failing that, the deck is searched by name, and a name that is not found ends the
        // attempt.
        if (index >= card.count() || !card[index] || card[index]->name != name) {
            const std::optional<int> found = findInDeck(name);
            if (!found) throw Mismatch(fmt::format("card {} is not in the deck", boardName));
            if (report) ErrorText("Foreach due to card remuve");
            index = *found;
        }
        requireFace(saved.cards[i], *card[index]->face, boardName);
        taken.push_back(card[index]);
        // Taken out at once, so that a later saved card cannot claim the same deck card.
        removeFromDeck(index);
    }
    return taken;
}

void Game::restore(const Cards& saved) {
    const List<const DeckCard*> taken = takeSavedCards(saved, true);
    sellectnombercard = {saved.nombercard.begin(), saved.nombercard.end()};
    // These lists are filled again below and in restorePiece, and LoadAnimal reads the last two at
    // the first turn; entries from before would be matched to the wrong board.
    Base.CloseAnimal.clear();
    Base.LittleTrap.clear();
    Base.Boat.clear();
    for (int i = 0; i < taken.count(); ++i) {
        // Card 0 is the start card, which layStartCard has already put on the table, so only its
        // pieces are restored.
        if (i > 0) {
            Card& placed = RestoreCard(*taken[i]);
            placed.object().setPosition({saved.poscardX[i], saved.poscardY[i], 0});
            // Rounding absorbs the error of the stored float: 4.712 / 1.571 gives 3 quarter turns.
            // The mask wraps other values into 0 to 3, so 4 becomes 0 and -1 becomes 3.
            placed.turnTo(static_cast<int>(std::lround(saved.rotZ[i] / radiansPerQuarterTurn)) & 3);
            SelMinMax(placed);
        }
        Card& placed = *SellectCard[i];
        for (int j = 0; j < placed.ConstantCollider.count(); ++j) {
            const PathsCollider& piece = saved.cards[i].constantCollider[j];
            // The paths of a merged piece are held by the area that took it in, so keeping the
            // piece as well would double them.
            if (piece.isMerged())
                placed.ConstantCollider[j]->object().destroy();
            else
                restorePiece(*placed.ConstantCollider[j], piece);
        }
    }
    for (std::size_t k = 0; k < saved.posfreecellX.size(); ++k)
        FreeCell::take({saved.posfreecellX[k], saved.posfreecellY[k], 0}).FalseCreate();
    for (std::size_t k = 0; k < saved.posAnimalX.size(); ++k)
        Base.CloseAnimal.push_back({saved.posAnimalX[k], saved.posAnimalY[k], 0});

    Base.totalplay = saved.totalplayer;
    Base.gamerplay = saved.gamerplay;
    for (int seat = 0; seat < seatCount; ++seat) {
        Base.Score[seat] = saved.Score[seat];
        Base.GamerField[seat] = saved.GamerField[seat];
        Base.partScore[seat] = {};
        // The record has part scores only up to the highest seat in play; the seats beyond it are
        // left empty instead of being read.
        if (seat <= saved.totalplayer) Base.partScore[seat] = saved.partScore[seat].partScore;
        if (SeatPanel* panel = panelOf(seat)) panel->score = static_cast<float>(Base.Score[seat]);
        Base.FreeGamer[seat] = saved.FreeGamer[seat];
        Base.FreeHut[seat] = saved.FreeHut[seat];
        LastCardGamer[seat]->setPosition({saved.posLastCardX[seat], saved.posLastCardY[seat], 0});
        LastBonusCardGamer[seat]->setPosition(
            {saved.posLastBonusCardX[seat], saved.posLastBonusCardY[seat], 0});
    }
    Base.AdditionalCard = saved.AdditionalCard;
    // Comes after the laid cards have left the deck, so the index is checked against what remains.
    drawSavedCard(saved.selcard);

    engine::Camera& camera = *Base.MainCamera;
    camera.object().setPosition({saved.posCameraX, saved.posCameraY, cameraDepth});
    camera.size = saved.orthographicSize;
}

Card& Game::RestoreCard(const DeckCard& laid) {
    Card& placed = Card::create(laid);
    placed.markPlaced();
    placed.IconRotation->setActive(false);
    // Layers are set here because a restored card skips the steps of a turn; the Stonhang keeps
    // the layer it was created with.
    for (const Ref<Feature>& feature : placed.features)
        if (feature->tag != FeatureTag::Stonhang) feature->object().setLayer(Layer::laidFeature);
    for (const Ref<SpriteColl>& picture : placed.SpriteColliders)
        picture->object().setLayer(Layer::inert);
    // restore reaches the card through SellectCard[i] right after this call, so the cards must be
    // added in their saved order.
    SellectCard.push_back(placed);
    ++selcard;
    return placed;
}

// A continued game goes on with the moves saved with it, so that the moves written at its end are all of
// them. A game on one device records no discards, so its moves are the placed cards after the start card, in
// order.
void Game::takeSavedMoves() {
    std::optional<List<SetCard>> moves = Save::readSavedMoves();
    if (!moves) {
        platform::logWarning("The saved game has no moves; the moves of the finished game start here");
        return;
    }
    // The start card is no move: eleven cards on the table go with ten moves, and move i belongs
    // to card i + 1.
    bool match = moves->count() == SellectCard.count() - 1;
    for (int i = 0; match && i < moves->count(); ++i) {
        const SetCard& move = (*moves)[i];
        const Card& placed = *SellectCard[i + 1];
        // Name and place decide; the rotation and the figure of the move are not compared.
        match = move.cardsName + std::string(cloneSuffix) == placed.object().name() &&
                isSamePlace({move.positionX, move.positionY}, Vec2(placed.position()));
    }
    if (!match) {
        platform::logError(
            fmt::format("The {} saved moves are not those of the {} cards laid; the moves of the "
                        "finished game start here",
                        moves->count(), SellectCard.count() - 1));
        return;
    }
    // Reached only with a full match. On the other paths setCards stays as it was, and the game
    // goes on without the earlier moves.
    setCards = std::move(*moves);
}

// The cards given up during the game are not saved, so the drawn card may have moved in the deck.
void Game::drawSavedCard(int index) {
    if (index == noCardDrawn) {
        // Whatever is still in the deck here was given up during play, so it is emptied and both
        // counts set to 0, which makes the deck count as used up.
        std::ranges::fill(card, nullptr);
        Base.totalCard = Base.totalBonusCard = 0;
    }
    if (deckUsedUp()) return;
    // The slot may be empty or out of range for this deck; then the problem is reported and a new
    // card is drawn instead.
    if (index >= 0 && index < card.count() && card[index]) return draw(index);
    ErrorText(fmt::format("No drawn card {}", index));
    // The second call is made only if the first one could not draw.
    if (!NewCards(false)) NewCards(true);
}

void Game::LoadAnimal() {
    // Taken from the printed faces of all the laid cards before any area is filled, since one area
    // may hold paths from many cards.
    const List<OwnPart> parts = ownPartsOf(SellectCard);
    for (const Ref<Card>& placed : SellectCard)
        for (const Ref<Colliders>& area : placed->ConstantCollider)
            if (area) gatherFeatures(*area, parts);
    // A second pass, after the areas have their features: it goes through the cards' own features,
    // so each boat and trap is looked at once, whichever area holds it.
    for (const Ref<Card>& placed : SellectCard) {
        for (const Ref<Feature>& feature : placed->features) {
            if (feature->tag == FeatureTag::Boat) giveBackMarker(*feature, Base.Boat);
            if (feature->tag == FeatureTag::LittleTrap) giveBackMarker(*feature, Base.LittleTrap);
        }
    }
}

} // namespace Tessavon
