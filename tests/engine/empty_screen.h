#pragma once

#include "support/game_driver.h"
#include "widgets/widgets.h"

#include <gmock/gmock.h>

namespace Tessavon {

/// A scene with nothing but an empty canvas, on which a unit is a pixel.
class EmptyScreen : public testing::Test {
protected:
    explicit EmptyScreen(support::DriverOptions options = {}) : game(options) {
        engine::world().scenes.define("Empty", [this] { canvas = ui::canvas("Canvas"); });
        game.open("Empty");
    }

    support::GameDriver game;
    Ref<ui::Element> canvas;
};

} // namespace Tessavon
