#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace engine::ui {

/// Shows one of several options, and opens their list over everything else when pressed.
class Dropdown final : public Control {
public:
    std::vector<std::string> options;
    /// The index of the chosen option.
    int value = 0;
    /// Shows the chosen option.
    Ref<Text> caption;
    /// Raised when a choice changes the value.
    Signal<int> changed;

    /// Closes the list and makes that option the chosen one.
    void choose(int index);
    bool sinks() const override { return true; }

private:
    void onRelease(bool inside) override;
    void onDisable() override { close(); }
    void close();

    Ref<Object> list_;
};

} // namespace engine::ui
