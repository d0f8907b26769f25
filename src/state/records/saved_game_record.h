#pragma once

#include "state/game_modes.h"
#include "state/records/piece_records.h"

namespace Tessavon::records {

/// One seat's score by the kind of area.
struct ScorePart {
    std::array<int, areaKindCount> partScore{};

    static constexpr std::string_view className = "ScorePart";
    static void members(auto& self, auto&& visit) { visit("partScore", self.partScore); }
};

/// The table of a game on one device. Placed cards are in the order of laying, the start card first.
struct Cards {
    static constexpr int maxCards = 500;

    std::vector<std::string> nameCards;
    std::vector<ConstantCollider> cards;
    nrbf::Array<int> nombercard; ///< The deck index of each placed card.
    int selcard = 0;             ///< The deck index of the drawn card.
    std::array<float, maxCards> poscardX{};
    std::array<float, maxCards> poscardY{};
    std::array<float, maxCards> rotZ{}; ///< In radians.
    std::vector<float> posfreecellX;
    std::vector<float> posfreecellY;
    std::vector<float> posAnimalX; ///< The animals already taken.
    std::vector<float> posAnimalY;
    std::vector<ScorePart> partScore; ///< One for each player.
    int totalplayer = 0;              ///< The number of players less one.
    int gamerplay = 0;
    std::array<int, seatCount> Score{};
    std::array<int, seatCount> GamerField{};
    bool AdditionalCard = false;
    int SelectCard = 0; ///< Always 0.
    std::array<int, seatCount> FreeGamer{};
    std::array<int, seatCount> FreeHut{};
    float posCameraX = 0;
    float posCameraY = 0;
    float orthographicSize = 0;
    int Stages = 0; ///< Always 0.
    std::array<float, seatCount> posLastCardX{};
    std::array<float, seatCount> posLastCardY{};
    std::array<float, seatCount> posLastBonusCardX{};
    std::array<float, seatCount> posLastBonusCardY{};

    /// Tests that the record agrees with itself. Whether it matches a deck is for its reader to test.
    void check() const;

    static constexpr std::string_view file = "/qwerty/qwertySG.sv";
    static constexpr std::string_view className = "Cards";
    static void members(auto& self, auto&& visit) {
        visit("nameCards", self.nameCards);
        visit(nrbf::property("cards"), self.cards);
        visit("nombercard", self.nombercard);
        visit("selcard", self.selcard);
        visit("poscardX", self.poscardX);
        visit("poscardY", self.poscardY);
        visit("rotZ", self.rotZ);
        visit(nrbf::property("posfreecellX"), self.posfreecellX);
        visit(nrbf::property("posfreecellY"), self.posfreecellY);
        visit(nrbf::property("posAnimalX"), self.posAnimalX);
        visit(nrbf::property("posAnimalY"), self.posAnimalY);
        visit("partScore", self.partScore);
        visit("totalplayer", self.totalplayer);
        visit("gamerplay", self.gamerplay);
        visit("Score", self.Score);
        visit("GamerField", self.GamerField);
        visit("AdditionalCard", self.AdditionalCard);
        visit("SelectCard", self.SelectCard);
        visit("FreeGamer", self.FreeGamer);
        visit("FreeHut", self.FreeHut);
        visit("posCameraX", self.posCameraX);
        visit("posCameraY", self.posCameraY);
        visit("orthographicSize", self.orthographicSize);
        visit("Stages", self.Stages);
        visit("posLastCardX", self.posLastCardX);
        visit("posLastCardY", self.posLastCardY);
        visit("posLastBonusCardX", self.posLastBonusCardX);
        visit("posLastBonusCardY", self.posLastBonusCardY);
    }
};

} // namespace Tessavon::records
