#pragma once

#include "utilities/singleton.h"

namespace Tessavon {

/// A panel in the chain that `UIManager` keeps.
class ObjectUI : public engine::Component {
public:
    /// How the manager shows and hides it.
    virtual void Activation() { object().setActive(true); }
    virtual void Deactivation() { object().setActive(false); }
    /// For a Back button, which unlike the back key also closes the first panel of a chain.
    virtual void Back();

    /// The panel to return to; absent at the start of a chain.
    engine::Ref<ObjectUI> LastObject;
};

/// Knows which of the scene's panels is shown, and goes back along their chain on the back key.
class UIManager final : public Utilities::SingletonOne<UIManager> {
public:
    /// Shows the panel in place of the active one, to which it will lead back unless `updateStartObject`
    /// starts a new chain. An absent panel only closes the active one.
    void OpenObject(engine::Ref<ObjectUI> objectUI, bool updateStartObject = false);
    /// Returns to the panel before the active one. The first of a chain closes only with
    /// `allowStartEqualToNull`.
    void BackObject(bool allowStartEqualToNull);

    engine::Ref<ObjectUI> ActiveObject;

private:
    void onFrame() override;
};

} // namespace Tessavon
