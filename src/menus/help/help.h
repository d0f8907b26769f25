#pragma once

#include "widgets/choice.h"

namespace Tessavon {

/// Runs the rules screen: a row of pages, turned by two arrows or by swiping, and the tabs of the modes.
class Help final : public Component {
public:
    /// The tints of the current dot and an arrow that leads on, and of an arrow that leads nowhere.
    static constexpr Color ButYEs{1, 1, 0, 1};
    static constexpr Color ButNo{0.3882353F, 0.3764706F, 0.30980393F, 1};
    static constexpr Color otherDot{1, 1, 1, 0.19607843F};

    enum ArrowIndex { Next, Previous };

    /// One of each for every page; they start hidden.
    List<Ref<Object>> PageUI;
    List<Ref<Object>> PageSprite;
    /// The dots.
    List<Ref<ui::Graphic>> Points;
    Array<Ref<ui::Graphic>, 2> Arrow;
    List<Ref<Choice>> ButtonGameMod;
    int page = 0;

    /// Turns by `step` pages, unless that leads past an end.
    void ButPage(int step);
    /// Rewrites the texts for that mode.
    void SetGameMod(int mode) const;
    /// Leaves for the tutorial game.
    static void StartHelpGame();

private:
    void onFirstFrame() override;
    void onFrame() override;

    void setPageShown(bool shown) const;

    Vec2 XYstart; ///< Where the pointer went down.
};

} // namespace Tessavon
