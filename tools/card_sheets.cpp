// Writes every card set as a contact sheet and as a sample board, to judge the cards by eye.

#include "cards/card_sets.h"
#include "cards/card_sprite.h"
#include "cards/contact_layout.h"
#include "cards/paint/canvas.h"
#include "engine/art.h"
#include "platform/files.h"
#include "platform/media/png.h"
#include "state/setting_player.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <map>

namespace Tessavon {
namespace {

struct Options {
    std::string folder;
    std::vector<std::string> sets;
    int pixels = 200;
    int columns = 10;
    int rows = 6;
    std::uint32_t seed = 1;
    bool showsContacts = false;
    bool showsFigures = false;
};

// A card on the table, turned by a number of quarter turns. It only points to the card, which has
// to outlast the layout.
struct Placement {
    const CardTemplate* card = nullptr;
    int turns = 0;

    // Sides count from 0 at the top to 3 at the left, as seen on the board. A card with 3 turns
    // shows its side (3 + 3) % 4 = 2 at the left. The remainder also lets callers pass side + 2
    // for the opposite side without wrapping it themselves.
    AreaKind sideKind(int side) const { return card->sides.at((side + turns) % sideCount); }
};

/// Cards by column and row, counted from the top left.
using Layout = std::map<std::pair<int, int>, Placement>;

Layout contactSheet(const CardSet& set, const Options& options) {
    Layout layout;
    for (const CardTemplate* card : set.all()) {
        // The size before the insertion serves as a running number: with 10 columns, the card with
        // index 11 lands in column 1, row 1.
        const int index = static_cast<int>(layout.size());
        layout[{index % options.columns, index / options.columns}] = {card};
    }
    return layout;
}

// Lists each card in each turn that matches the neighbours above and to the left. The other two
// sides go unchecked, so this suits only a board filled row by row from the top left.
std::vector<Placement> fittingAt(const Layout& layout, int column, int row, const CardSet& set) {
    const auto agrees = [&layout](std::pair<int, int> cell, Placement placement, int side) {
        const auto neighbour = layout.find(cell);
        // An empty cell agrees with everything. Otherwise the touching sides must be alike: this
        // card's left side 3 meets side 5, that is 1, of the card on its left.
        return neighbour == layout.end() || neighbour->second.sideKind(side + 2) == placement.sideKind(side);
    };
    std::vector<Placement> fitting;
    for (const CardTemplate* card : set.all())
        for (int turns = 0; turns < sideCount; ++turns)
            if (agrees({column, row - 1}, {card, turns}, 0) && agrees({column - 1, row}, {card, turns}, 3))
                fitting.push_back({card, turns});
    return fitting;
}

Layout sampleBoard(const CardSet& set, const Options& options) {
    // Each board starts its own dice from the seed, so a set gets the same board whichever other
    // sets are written.
    Dice dice(options.seed);
    Layout layout;
    for (int row = 0; row < options.rows; ++row)
        for (int column = 0; column < options.columns; ++column)
            if (const auto fitting = fittingAt(layout, column, row, set); !fitting.empty())
                layout[{column, row}] = fitting[dice.below(static_cast<int>(fitting.size()))];
    return layout;
}

void paintContacts(Canvas& canvas, Placement placement, Vec2 centre) {
    constexpr std::array colors{rgb(0x9CFF57), rgb(0x0030FF), rgb(0xB3261E), rgb(0xFF00E6)};
    const engine::Pose pose = quarterTurned(placement.turns);
    for (const PieceTemplate& piece : placement.card->pieces) {
        // Kinds are numbered from 1, and a kind outside 1 to 4 makes at() throw. Lengths here are
        // in card widths.
        const Rgba color = colors.at(static_cast<int>(piece.kind) - 1);
        Polyline outline;
        // Outline points are relative to the card's centre, so they are turned first and moved to
        // their place afterwards.
        for (const Vec2 corner : piece.outline)
            outline.push_back(centre + pose.turn(corner));
        canvas.polygon(outline).stroke(color, 0.006F);
        if (piece.spot) canvas.disc(centre + pose.turn(*piece.spot), 0.05F).fill(color);
    }
}

/// A picture in a seat's colour, as the board tints its figures.
class Tinted final : public engine::Picture {
public:
    // The base class is set up before the members, so bounds() is read while `picture` still holds
    // the sprite; the move comes after it.
    Tinted(Sprite picture, Color tint)
        : Picture(picture->bounds()), picture_(std::move(picture)), tint_(tint) {}

    platform::Bitmap paint(int width, int height) const override {
        platform::Bitmap bitmap = picture_->paint(width, height);
        // Scales one 8-bit channel and puts it back in place: 200 at a factor of 0.5 becomes 100.
        // Factors must stay within 0 to 1, or the result spills into the next channel.
        const auto times = [](std::uint32_t pixel, int shift, float factor) {
            return static_cast<std::uint32_t>(static_cast<float>((pixel >> shift) & 0xFFU) * factor) << shift;
        };
        // The top byte, the alpha, is kept as it is, so the figure's shape does not change.
        for (std::uint32_t& pixel : bitmap.pixels)
            pixel = (pixel & 0xFF000000U) | times(pixel, 16, tint_.r) | times(pixel, 8, tint_.g) |
                    times(pixel, 0, tint_.b);
        return bitmap;
    }

private:
    Sprite picture_;
    Color tint_;
};

/// Sets a figure on every spot, in the seat colours by turns, to judge them on every ground.
void paintFigures(Canvas& canvas, Placement placement, Vec2 centre, int& seat) {
    const engine::Pose pose = quarterTurned(placement.turns);
    for (const PieceTemplate& piece : placement.card->pieces) {
        if (!piece.spot) continue;
        const char* name = piece.kind == AreaKind::Field ? "figures/field_hunter"
                           : piece.kind == AreaKind::Hut ? "figures/hut"
                                                         : "figures/hunter";
        // `seat` belongs to the caller and moves on only at a piece with a spot, so the colours go
        // on from card to card and start over after the last.
        const Color color = SettingPlayerState::color.at(seat++ % colorCount);
        const Vec2 position = centre + pose.turn(*piece.spot);
        // Only the position turns with the card; the figure stays upright. The rim goes on top in
        // its own colours.
        canvas.draw(Tinted(engine::art(name, figureWidth), color), position);
        canvas.draw(*engine::art(std::string(name) + "_rim", figureWidth), position);
    }
}

/// `gap` is in card widths.
void write(const std::string& name, const Layout& layout, float gap, const Options& options) {
    const auto pixels = static_cast<float>(options.pixels);
    // The gap is rounded to whole pixels, so that all cards meet the pixel grid alike. At 25
    // pixels a card, a gap of 0.05 is 1.25 pixels, which becomes 1 and a pitch of 1.04.
    const float pitch = 1 + std::round(gap * pixels) / pixels;
    const auto centreOf = [pitch](std::pair<int, int> cell) {
        // Rows count downwards while y grows upwards.
        return Vec2(cell.first, -cell.second) * pitch;
    };
    Rect bounds;
    for (const auto& [cell, placement] : layout)
        bounds = bounds.joined(Rect::around(centreOf(cell), Vec2(2 * pitch - 1)));
    // Rounding guards against float products just under a whole number. Ten columns at a pitch of
    // 1.05 span 10.55 card widths, or 2110 pixels at 200 each.
    platform::Bitmap bitmap(static_cast<int>(std::lround(bounds.size().x * pixels)),
                            static_cast<int>(std::lround(bounds.size().y * pixels)));
    Canvas canvas(bitmap, bounds);
    canvas.box(bounds).fill(rgb(0x33241A));
    for (const auto& [cell, placement] : layout) {
        canvas.draw(*cardSprite(*placement.card, placement.turns), centreOf(cell));
        if (options.showsContacts) paintContacts(canvas, placement, centreOf(cell));
    }
    // Figures wait until all cards are drawn, so no later card can cover one that reaches over an
    // edge. The layout is sorted by column first, so the seat colours run down the columns.
    int seat = 0;
    for (const auto& [cell, placement] : layout)
        if (options.showsFigures) paintFigures(canvas, placement, centreOf(cell), seat);
    const platform::Path file = platform::Path(options.folder) / (name + ".png");
    platform::writeFileOrThrow(file, platform::encodePng(bitmap));
    fmt::print("{}\n", file.string());
}

void writeSets(const Options& options) {
    // The pictures come in the order of allCardSets, whatever order the option gives, and a set
    // named twice is written once.
    for (const CardSetId id : allCardSets()) {
        const std::string name(setName(id));
        if (std::ranges::count(options.sets, name) == 0) continue;
        write(name + "-sheet", contactSheet(cardSet(id), options), 0.05F, options);
        // The board has no gap, so that the sides of neighbouring cards touch as in play.
        write(name + "-board", sampleBoard(cardSet(id), options), 0, options);
    }
}

int run(int argc, char** argv) {
    Options options;
    // Filled before the options are declared, because the names serve both as the default of
    // --sets and as the values it accepts.
    for (const CardSetId id : allCardSets())
        options.sets.emplace_back(setName(id));
    CLI::App app("Writes each card set as a contact sheet and a sample board, in PNG files.");
    // Applies to options added after it, so it has to come first for the help to show their
    // defaults.
    app.option_defaults()->always_capture_default();
    app.add_option("folder", options.folder, "Where the pictures go")->required();
    app.add_option("--sets", options.sets, "Which sets")->delimiter(',')->check(CLI::IsMember(options.sets));
    app.add_option("--pixels", options.pixels, "The width of a card")->check(CLI::Range(20, 600));
    // The lower bound also keeps contactSheet from dividing by zero.
    app.add_option("--columns", options.columns, "Cards in a row")->check(CLI::Range(3, 30));
    app.add_option("--rows", options.rows, "Rows of the sample board")->check(CLI::Range(1, 30));
    app.add_option("--seed", options.seed, "Chooses the sample board");
    app.add_flag("--contacts", options.showsContacts, "Show the outlines and the figure spots");
    app.add_flag("--figures", options.showsFigures, "Set a figure on every spot, in all seat colours");
    // On a parse error or a request for help, this macro returns from run with the parser's exit
    // code, and nothing is written.
    CLI11_PARSE(app, argc, argv);
    writeSets(options);
    return 0;
}

} // namespace
} // namespace Tessavon

int main(int argc, char** argv) {
    try {
        return Tessavon::run(argc, argv);
    } catch (const std::exception& error) {
        // A file that can't be written ends up here, for instance. Pictures finished before the
        // error stay on disk.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
