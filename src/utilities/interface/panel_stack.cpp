#include "utilities/interface/panel_stack.h"

#include "engine/input.h"

namespace Tessavon {

void ObjectUI::Back() {
    if (UIManager* manager = UIManager::Instance()) manager->BackObject(true);
}

void UIManager::OpenObject(engine::Ref<ObjectUI> objectUI, bool updateStartObject) {
    if (objectUI == ActiveObject) return;
    if (ActiveObject) ActiveObject->Deactivation();
    if (objectUI) {
        objectUI->LastObject = updateStartObject ? nullptr : ActiveObject;
        objectUI->Activation();
    }
    ActiveObject = objectUI;
}

void UIManager::BackObject(bool allowStartEqualToNull) {
    if (!ActiveObject) return;
    const engine::Ref<ObjectUI> previous = ActiveObject->LastObject;
    if (!previous && !allowStartEqualToNull) return;
    ActiveObject->Deactivation();
    ActiveObject = previous;
    if (ActiveObject) ActiveObject->Activation();
}

void UIManager::onFrame() {
    if (engine::input().backPressed()) BackObject(false);
}

} // namespace Tessavon
