/*
 * Draws the small boards that illustrate the rules, with cards from a file of their own.
 * `BoardDrawing` measures the area that the cards and marks cover, derives the size of a cell from
 * it, and then puts everything at an offset from the middle of that area. The lookups of
 * `LaidCard` supply the faces and pieces, and throw when an example names something that its cards
 * lack.
 */
#include "menus/help/example_board.h"

#include "cards/card_sets.h"
#include "cards/layout/geometry.h"
#include "engine/art.h"
#include "hud/card_layers.h"
#include "platform/paths.h"
#include "state/setting_player.h"

namespace Tessavon {
namespace {

using engine::Rect;

constexpr Color dimmed = Color::grey(0.62F);
// In cells, like the distance below.
constexpr float figureSize = 0.36F;
constexpr float pointsDistance = 0.3F;
constexpr ui::Look cardShadow{theme::ink, theme::ink, theme::ink, 2, 0, 14};
/// Plainer than on the board, so that the cards can be counted.
constexpr ui::Look cardEdge{theme::ghost.top, theme::ghost.top, theme::ink.withAlpha(0.55F), 3, 1.5F};
constexpr ui::TextStyle pointsText = theme::title.sized(64).colored(theme::gold);

// Reads and parses the file on the first call only. The set then lives until the program ends, so
// references into it stay valid. If reading throws, the next call tries again.
const CardSet& exampleCards() {
    constexpr std::string_view file = "cards/examples.cards";
    static const CardSet cards =
        parseCardSet(CardSetId::Tutorial, file, platform::readFileOrThrow(platform::assetPath(file)));
    return cards;
}

// Needs at least one card. A card at (1, 1) covers 0.5 to 1.5 both ways, so cells from 0 to 2 give
// an area of 3 by 3. Figures are left out, because they stand on cards.
Rect boundsOf(const ExampleBoard& board) {
    Rect bounds = Rect::around(board.cards.front().cell, Vec2(1));
    for (const auto& card : board.cards)
        bounds = bounds.joined(Rect::around(card.cell, Vec2(1)));
    for (const auto& mark : board.marks)
        bounds = bounds.joined(Rect::around(mark.cell, Vec2(mark.size)));
    return bounds;
}

// A forest and a river share the last picture.
const char* figureArt(AreaKind kind) {
    if (kind == AreaKind::Hut) return "figures/hut";
    return kind == AreaKind::Field ? "figures/field_hunter" : "figures/hunter";
}

class BoardDrawing {
public:
    BoardDrawing(ui::Element& parent, const ExampleBoard& board, Vec2 room)
        : board_(board), bounds_(boundsOf(board)), root_(parent.child("Board")) {
        // The tighter direction decides: a room of 900 by 600 for 3 by 3 cells allows 300 and 200,
        // so a cell becomes 200. Rounding down keeps the board within the room.
        const Vec2 fit = room / bounds_.size();
        cellSize_ = std::floor(std::min(fit.x, fit.y));
        root_.size(bounds_.size().x * cellSize_, bounds_.size().y * cellSize_);
    }

    // The order of the passes is the order of the layers. All shadows come before the first card,
    // so that none falls on a neighbour; marks and then figures go on top.
    ui::Element& draw() const {
        for (const auto& card : board_.cards)
            place(ui::plate(root_, "Shadow", cardShadow), card.cell, 1);
        for (const auto& card : board_.cards)
            drawCard(card);
        for (const auto& mark : board_.marks)
            place(ui::image(root_, engine::art(std::string(mark.art))), mark.cell, mark.size);
        for (const auto& figure : board_.figures)
            drawFigure(figure);
        return root_;
    }

private:
    // With the middle of the area at (1, 1) and cells of 200, the cell (0, 1) lands 200 to the
    // left of the centre.
    ui::Element& place(ui::Element& element, Vec2 cell, float size) const {
        return element.at(anchor::centre, (cell - bounds_.centre()) * cellSize_).size(size * cellSize_);
    }

    // A dimmed card is dark as a whole and is never searched for the lit area. Any other card must
    // have a piece of that kind, or `piece` throws; cards without one therefore have to be marked
    // `Dimmed`.
    bool isLit(const ExampleBoard::LaidCard& card, int picture) const {
        if (card.light == ExampleBoard::Dimmed) return false;
        return board_.litArea == AreaKind::None ||
               std::ranges::count(card.piece(board_.litArea).pictures, picture) > 0;
    }

    void drawCard(const ExampleBoard::LaidCard& card) const {
        const CardSlots slots = addCardSlots(place(root_.child("Card"), card.cell, 1));
        showCard(card.face(), slots, cellSize_, card.quarterTurns,
                 [&](int picture) { return isLit(card, picture) ? Color::white() : dimmed; });
        place(ui::plate(root_, "Edge", cardEdge), card.cell, 1);
    }

    // `figure.card` must be a valid index. The spot of a piece is relative to the unturned card,
    // so it is turned along with the card; a piece without a spot puts the figure in the middle. A
    // figure more than 0.18 of a cell below the middle has its points 0.3 of a cell beneath it,
    // any other as far above.
    void drawFigure(const ExampleBoard::Figure& figure) const {
        const auto& card = board_.cards[figure.card];
        const Vec2 spot =
            card.cell + quarterTurned(card.quarterTurns).turn(card.piece(figure.kind).spot.value_or(Vec2()));
        const Sprite picture = engine::art(figureArt(figure.kind));
        ui::Element& element =
            place(ui::image(root_, picture, SettingPlayer.color[figure.tribe]), spot, figureSize);
        if (figure.points.empty()) return;
        // Away from the middle of the card, where the things that count are.
        const float side = spot.y < card.cell.y - figureSize / 2 ? -1 : 1;
        ui::text(element, std::string(figure.points), pointsText)
            .at(anchor::centre, {0, side * pointsDistance * cellSize_});
    }

    // Only referred to, so the board must outlive the drawing. The bounds are declared before the
    // root and the cell size, which is worked out from them in the constructor.
    const ExampleBoard& board_;
    Rect bounds_;
    ui::Element& root_;
    float cellSize_ = 0;
};

} // namespace

// Searches the general cards alone; a start or bonus card in the file would not be found.
const CardTemplate& ExampleBoard::LaidCard::face() const {
    const auto& cards = exampleCards().general;
    const auto card = std::ranges::find(cards, id, &CardTemplate::id);
    if (card == cards.end()) throw std::logic_error("There is no example card " + std::string(id));
    return *card;
}

const PieceTemplate& ExampleBoard::LaidCard::piece(AreaKind kind) const {
    // `face()` returns the same card each time, so this range and the `end()` below belong
    // together.
    const auto found = std::ranges::find(face().pieces, kind, &PieceTemplate::kind);
    if (found == face().pieces.end())
        throw std::logic_error(std::string(id) + " lacks the area of its example");
    return *found;
}

ui::Element& addExampleBoard(ui::Element& parent, const ExampleBoard& board, Vec2 room) {
    return BoardDrawing(parent, board, room).draw();
}

} // namespace Tessavon
