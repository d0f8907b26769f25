#pragma once

namespace Tessavon {

/// The length of `Base.gameMod`, `Base.gameAddition` and `Base.options`.
inline constexpr int modeFlagCount = 10;

/// Indexes of `Base.gameMod`.
struct DeckMode {
    enum Index { BaseDeck = 0, SecondDeck = 1, BothDecks = 2, Tutorial = 9 };
};

/// Indexes of `Base.gameAddition`: the card sets come first.
struct Addition {
    enum Index { FirstSet = 0, SecondSet = 1, ThirdSet = 2, FourthSet = 3, RandomCards = 4 };
};

/// Indexes of `Base.options`.
struct RuleOption {
    enum Index { LimitedTable = 0, MarkDeadCells = 1 };
};

/// How many cards the addition of random extra cards draws.
inline constexpr int randomGeneralCardCount = 24;
inline constexpr int randomBonusCardCount = 6;

/// Scores are also kept by the kind of area, at the index kind - 1.
inline constexpr int areaKindCount = 4;

} // namespace Tessavon
