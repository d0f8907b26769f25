#pragma once

#include "hud/tutorial/targets.h"

#include <functional>

namespace Tessavon {

/// Keeps a frame around a target wherever that goes, and hides it while there is none. The element on the
/// marker's own object must cover the screen.
class Marker final : public Component {
public:
    using Finder = std::function<std::optional<Target>()>;

    explicit Marker(Finder finder) : find_(std::move(finder)) {}

    Ref<engine::ui::Element> frame; ///< A panel, pinned by its lower left corner.
    Ref<engine::ui::Element> hand;  ///< A child of the frame that points upwards. May be absent.

    /// What the frame goes around now.
    std::optional<Target> target() const { return find_(); }

private:
    void onEnable() override { frame->object().setActive(false); }
    void onFrame() override;
    void surround(const Target& target);
    void wave(const Target& target);

    Finder find_;
};

} // namespace Tessavon
