/*
 * Holds the content of the rules as data: pages of text keys with an example board each, and pages
 * that list features. Points on the boards are plain text that nothing calculates, so whoever
 * changes a card must count again by hand. Figures refer to cards by their index in the list,
 * which makes the order of the cards matter. Card ids are not looked up here; a wrong one throws
 * only when its board is drawn.
 */
#include "menus/help/rule_pages.h"

namespace Tessavon {
namespace {

using enum AreaKind;
using enum ExampleBoard::Tribe;
using enum ExampleBoard::Light;

constexpr std::string_view freeCell = "cells/free";

/// The first `count` cards of the board on which the first pages are played.
List<ExampleBoard::LaidCard> valley(int count = 6) {
    // An entry is an id, a cell, quarter turns and the light. Other examples rely on these
    // indexes: 1 is the pond, 3 the bend, 4 the tiger. Append new cards instead of inserting them.
    List<ExampleBoard::LaidCard> cards = {{"start", {1, 1}}, {"pond", {0, 1}, 1},  {"crystal-corner", {1, 0}},
                                          {"bend", {2, 1}},  {"tiger", {0, 0}, 3}, {"lake-bend", {2, 0}, 2}};
    // `count` has to be from 1 to 6. More would add cards with an empty id, for which `face`
    // throws, and a board without cards has no bounds.
    cards.resize(count);
    return cards;
}

// Four cards leave (2, 0) empty, where the sixth card of the full valley lies, so it can be marked
// as free. The turn marker sits at the upper right of the bend, the card at (2, 1).
ExampleBoard layingExample() {
    return {.cards = valley(4),
            .marks = {{freeCell, {0, 2}},
                      {freeCell, {1, 2}},
                      {freeCell, {2, 0}},
                      {"markers/turn", {2.2F, 1.2F}, 0.42F}}};
}

// Needs all of the first five cards, as the figures stand on those with the indexes 2, 3, 4 and 1.
// Each of these must have a piece of the kind named.
ExampleBoard figuresExample() {
    return {.cards = valley(),
            .figures = {{2, Forest, Red}, {3, River, White}, {4, Field, White}, {1, Hut, Red}}};
}

// The three lit cards must each have a forest piece. The meadow only fills the square and is
// dimmed.
ExampleBoard forestExample() {
    return {.cards = {{"mammoth-corner", {1, 1}, 1},
                      {"two-deer", {0, 1}, 3},
                      {"rhino", {1, 0}},
                      {"meadow", {0, 0}, 0, Dimmed}},
            .figures = {{0, Forest, Red, "+6"}},
            .litArea = Forest};
}

// The river runs over the first four cards. The last two complete the rectangle of 3 by 2 and are
// dimmed, so they need no river piece.
ExampleBoard riverExample() {
    return {.cards = {{"straight", {1, 1}},
                      {"pond", {0, 1}, 1},
                      {"bend", {2, 1}},
                      {"spring", {2, 0}, 2},
                      {"two-deer", {0, 0}, 3, Dimmed},
                      {"crystal-deer", {1, 0}, 1, Dimmed}},
            .figures = {{0, River, Red, "+9"}},
            .litArea = River};
}

// The deep forest at (1, 0) borders the three cards with figures and so joins their forests. Red
// has two figures there against one of White, and the points are written at just one of the red
// ones, so that they are not read as counting twice.
ExampleBoard majorityExample() {
    return {.cards = {{"two-deer", {0, 0}, 3},
                      {"tiger", {1, 1}, 2},
                      {"rhino", {2, 0}, 1},
                      {"deep-forest", {1, 0}},
                      {"bend", {0, 1}, 3, Dimmed},
                      {"pond", {2, 1}, 2, Dimmed}},
            .figures = {{0, Forest, Red}, {1, Forest, Red, "+8"}, {2, Forest, White}},
            .litArea = Forest};
}

// The rows lie 1.4 cells apart, which leaves a gap from 0.5 to 0.9 in height; the arrow, 0.3 in
// size, fits between at 0.7. With the card back reaching out to -0.6 on the left, the area spans
// 2.2 by 2.4 cells, and the arrow is at its exact middle.
ExampleBoard bonusExample() {
    return {.cards = {{"crystal", {0, 1.4F}, 3}, {"rhino", {1, 1.4F}, 1}, {"mushrooms", {1.1F, 0}}},
            .figures = {{1, Forest, White, "+4"}},
            .marks = {{"icons/arrow_down", {0.5F, 0.7F}, 0.3F}, {"bonus_card_back", {-0.1F, 0}}}};
}

/// Worth the same with either set of animal values.
ExampleBoard fieldExample() {
    // No card is dimmed, so all four must have a field piece.
    return {
        .cards = {{"rhino", {0, 0}, 1}, {"meadow", {0, 1}}, {"tiger", {1, 1}}, {"forest-pond", {1, 0}, 2}},
        .figures = {{0, Field, Red, "+6"}},
        .litArea = Field};
}

// All but the rhino are lit and must have a piece of the kind `Hut`; the figure stands on the
// first card, in the middle of the upper row.
ExampleBoard watersExample() {
    return {.cards = {{"three-rivers", {1, 1}},
                      {"pond", {0, 1}, 1},
                      {"straight", {2, 1}},
                      {"mammoth-bend", {1, 0}, 3},
                      {"forest-spring", {0, 0}, 2},
                      {"rhino", {2, 0}, 2, Dimmed}},
            .figures = {{0, Hut, White, "+7"}},
            .litArea = Hut};
}

ExampleBoard endExample() {
    ExampleBoard board{
        .cards = valley(5), .figures = {{3, River, Red, "0"}, {1, Hut, White, "+4"}}, .litArea = Hut};
    // The crystal corner and the tiger. `valley` returns every card lit, so those that are not to
    // be searched for a hut are dimmed afterwards.
    board.cards[2].light = board.cards[4].light = Dimmed;
    return board;
}

// Without a lit area, cards are lit or dimmed as a whole. The trap at (1, 1) is the middle of the
// nine lit cards; the column at 3, two cells away from it, is dimmed. An id may occur twice, as
// the mammoth corner does, since each entry has its own cell and turn.
ExampleBoard nearExample() {
    return {.cards = {{"mammoth-corner", {0, 2}},
                      {"pond", {1, 2}, 2},
                      {"rhino", {2, 2}},
                      {"deer-corner", {3, 2}, 3, Dimmed},
                      {"crystal-deer", {0, 1}, 1},
                      {"trap", {1, 1}},
                      {"meadow", {2, 1}},
                      {"two-deer", {3, 1}, 3, Dimmed},
                      {"crystal-corner", {0, 0}, 1},
                      {"spring", {1, 0}},
                      {"crystal", {2, 0}, 2},
                      {"mammoth-corner", {3, 0}, 2, Dimmed}}};
}

} // namespace

// The pages come in the order of this list, each with its title, texts, caption and board. Every
// call builds them anew.
std::vector<RulePage> rulePages() {
    return {
        {"Help.Goal.Title", {"Help.Goal.Aim", RuleText::Laying}, "Help.Goal.Caption", {.cards = valley()}},
        {"Help.Turn.Title",
         {"Help.Turn.Lay", "Help.Turn.Figure", "Help.Turn.Score"},
         "Help.Turn.Caption",
         layingExample()},
        {"Help.Figures.Title",
         {RuleText::ModeSupply, "Help.Figures.Where", "Help.Figures.Return"},
         "Help.Figures.Caption",
         figuresExample()},
        {"Help.Forest.Title",
         {"Help.Forest.Complete", "Help.Forest.Points"},
         "Help.Forest.Caption",
         forestExample()},
        {"Help.River.Title",
         {"Help.River.Complete", "Help.River.Points", "Help.River.Quick"},
         "Help.River.Caption",
         riverExample()},
        {"Help.Majority.Title",
         {"Help.Majority.Join", "Help.Majority.Points"},
         "Help.Majority.Caption",
         majorityExample()},
        {"Help.Bonus.Title", {"Help.Bonus.Earn", "Help.Bonus.Limit"}, "Help.Bonus.Caption", bonusExample()},
        {"Help.Field.Title",
         {"Help.Field.Extent", RuleText::FieldScoring},
         "Help.Field.Caption",
         fieldExample()},
        {"Help.Waters.Title",
         {"Help.Waters.Extent", "Help.Waters.Points"},
         "Help.Waters.Caption",
         watersExample()},
        {"Help.End.Title",
         {"Help.End.When", "Help.End.Scoring", "Help.End.Winner"},
         "Help.End.Caption",
         endExample()},
        {"Help.Near.Title", {"Help.Near.Features", "Help.Near.Reach"}, "Help.Near.Caption", nearExample()},
    };
}

std::vector<FeaturePage> featurePages() {
    using enum FeatureTag;
    // Each page has five features, and none occurs twice. `plainestCardWith` throws for a feature
    // that no card shows, so a new entry needs such a card before its picture can be looked up.
    return {
        {"Help.Animals.Title", {Mammoth, Rhinoceros, Deer, Tiger, Notiger}},
        {"Help.Works.Title", {Stonhang, LittleTrap, BigTrap, Camp, Most}},
        {"Help.Water.Title", {Fish, Lake, Idol, Boat, Bridge}},
        {"Help.Woods.Title", {Crystal, Mushroom, FireForest, Shaman, AdditionalGamer}},
    };
}

} // namespace Tessavon
