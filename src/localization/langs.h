#pragma once

#include <array>
#include <optional>
#include <string>

namespace Tessavon {

/// The texts that hold numbers of the running game or of the mode that the rules screen shows.
enum class RuleText {
    Supply = 0,        ///< The figures of a player in the running game.
    Deck = 1,          ///< The cards of the running game; empty without one.
    MammothPoints = 2, ///< Such as "+3", in the running game.
    RhinoPoints = 3,
    DeerPoints = 4,
    FieldScoring = 5, ///< This and the next two are about the mode that the rules screen shows.
    Laying = 6,
    ModeSupply = 7,
};

/// What those texts are built from.
struct RuleNumbers {
    struct Figures {
        int hunters = 0;
        int huts = 0;
    };
    struct Cards {
        int regular = 0;
        int bonus = 0;
    };

    Figures supply;
    std::optional<Cards> deck;
    std::array<int, 3> animalPoints = {}; ///< Mammoth, rhinoceros, deer.
    int shownMode = 0;                    ///< 0, 1 or 2.
};

namespace Langs {

/// In the current language; "" if that is none of the ten.
std::string LangDynamic(RuleText str, const RuleNumbers& numbers);

} // namespace Langs
} // namespace Tessavon
