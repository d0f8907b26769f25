#pragma once

#include "state/game_category.h"
#include "state/statistics.h"
#include "widgets/widgets.h"

namespace Tessavon {

template <class T>
using PerCategory = Array<T, gameCategoryCount>;

/// Runs the statistics screen: the rating, the switches of the categories, and the ring of their wins
/// and defeats. Every layer of the ring starts at the top, and the smaller ones lie over the larger.
class StatisticsChart final : public Component {
public:
    /// The slowest that the ring fills and the rows fade, in a second.
    static constexpr float speed = 0.3F;

    /// Games on one device start switched off, since each of them counts as won.
    PerCategory<bool> ActivParameters{false, true, true, true, true, true, true};
    /// Layer k ends where the wins of the k + 1 last categories end.
    PerCategory<Ref<ui::Image>> WinGames;
    /// Layer c ends where the defeats of the categories up to c end, after all wins.
    PerCategory<Ref<ui::Image>> DefeatGames;
    Ref<ui::Text> Rating;
    /// Shows `numberGamesAll`.
    Ref<ui::Text> gamesText;

    /// What the layers are filling to.
    PerCategory<float> setPercentWin;
    PerCategory<float> setPercenDefeat;
    /// The games of the categories that are switched on.
    std::int64_t numberGamesAll = 0;

    void SetActivParameters(int category);
    static void Back();

private:
    void onCreate() override;
    void onFrame() override;

    void aimLayers();
    float shareOf(int category, int games) const;
    std::int64_t switchedOnGames() const;

    const PerCategory<int>& NumberGamesInt = Statistics.NumberGames;
    const PerCategory<int>& WinGamesInt = Statistics.WinGames;
};

} // namespace Tessavon
