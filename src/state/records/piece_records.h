#pragma once

#include "engine/vocabulary.h"
#include "nrbf/record.h"
#include "state/seats.h"

#include <array>
#include <optional>
#include <span>

namespace Tessavon::records {

/// A single text. No file of the game holds one.
struct Element {
    std::string element;

    static constexpr std::string_view className = "Element";
    static void members(auto& self, auto&& visit) { visit(nrbf::property("element"), self.element); }
};

/// One closed path of a piece's outline.
struct ElementCollider {
    std::vector<std::string> elementCollider; ///< Its points, each the JSON text of a 2D vector.

    /// From points in the piece's own coordinates; they read back exactly.
    static ElementCollider fromPoints(std::span<const Vec2> points);
    /// Throws `nrbf::FormatError` if a text is no point, which none is in a record that was checked.
    std::vector<Vec2> points() const;

    static constexpr std::string_view className = "ElementCollider";
    static void members(auto& self, auto&& visit) {
        visit(nrbf::property("elementCollider"), self.elementCollider);
    }
};

/// The marker figure on a trap or a boat that has scored.
struct Specical {
    int specialgameplay = 0; ///< Its seat.
    int specialtypegameplay = 0;
    float specialposgamerX = 0;
    float specialposgamerY = 0;
    std::vector<std::string> specialspritename; ///< The objects that highlight the feature's area.

    static constexpr std::string_view className = "Specical";
    static void members(auto& self, auto&& visit) {
        visit("specialgameplay", self.specialgameplay);
        visit("specialtypegameplay", self.specialtypegameplay);
        visit("specialposgamerX", self.specialposgamerX);
        visit("specialposgamerY", self.specialposgamerY);
        visit("specialspritename", self.specialspritename);
    }
};

/// One area piece of a placed card. The four lists of figures run in parallel.
struct PathsCollider {
    std::vector<ElementCollider> pathsCollider;
    std::optional<std::vector<int>> gameplay;     ///< The figures' seats.
    std::optional<std::vector<int>> typegameplay; ///< 0 hunter, 2 hut.
    std::optional<std::vector<float>> posgamerX;
    std::optional<std::vector<float>> posgamerY;
    std::array<int, seatCount> NomberPlayer{};
    std::array<bool, seatCount> IncreasePoints{};
    std::optional<std::vector<bool>> clossed;     ///< One flag; an older file lacks it.
    std::optional<std::vector<Specical>> special; ///< Boats, then traps; an older file lacks it.

    /// A piece on the table, with all its lists there and empty, and not closed.
    static PathsCollider present();
    /// A piece that was merged into a neighbouring area. It has none of the optional lists.
    static PathsCollider merged();
    bool isMerged() const;

    static constexpr std::string_view className = "PathsCollider";
    static void members(auto& self, auto&& visit) {
        visit(nrbf::property("pathsCollider"), self.pathsCollider);
        visit(nrbf::property("gameplay"), self.gameplay);
        visit(nrbf::property("typegameplay"), self.typegameplay);
        visit(nrbf::property("posgamerX"), self.posgamerX);
        visit(nrbf::property("posgamerY"), self.posgamerY);
        visit("NomberPlayer", self.NomberPlayer);
        visit("IncreasePoints", self.IncreasePoints);
        visit(nrbf::property("clossed"), self.clossed);
        visit("special", self.special);
    }
};

/// One placed card: its area pieces in the card's own order.
struct ConstantCollider {
    std::vector<PathsCollider> constantCollider;

    static constexpr std::string_view className = "ConstantCollider";
    static void members(auto& self, auto&& visit) {
        visit(nrbf::property("constantCollider"), self.constantCollider);
    }
};

} // namespace Tessavon::records
