#pragma once

#include "widgets/widgets.h"

namespace Tessavon {

/// The boot screen: opens `scene` once the texts are read.
class LoadGame final : public Component {
public:
    explicit LoadGame(std::string target) : scene(std::move(target)) {}

    std::string scene;
    Ref<ui::Text> TextLoad;
    bool startLoad = false;

private:
    void onFrame() override;
};

/// The screen before every game.
class LoadScene final : public Component {
public:
    Ref<ui::Image> IconLoad;
    Ref<ui::Text> TextLoad;
    std::string scene = "Game";

private:
    void onFirstFrame() override;
};

} // namespace Tessavon
