/*
 * Keeps the open screens in a heap whose front is the top screen. The static calls work on the
 * single stack in `Current`: `Add` and `Pop` make it if need be, while `Top` and `Remove` do
 * without it. Adding and removing both end in `Reorder`, so the front is right after either.
 */
#include "ui/framework/screens/screen_stack.h"

#include "platform/base/log.h"
#include "ui/framework/screens/ui_screen_controller.h"

namespace Vantrel::UIToolKit {

void UIScreenStack::Create() {
    if (!Current) Node::Create("UIScreenStack")->AddComponent<UIScreenStack>();
}

void UIScreenStack::Add(const ScreenRef& screen) {
    Create();
    Current->AddItem(screen);
}

bool UIScreenStack::Remove(const ScreenRef& screen) { return !Current || Current->RemoveItem(screen); }

UIScreenStack::ScreenRef UIScreenStack::Top() { return Current ? Current->TopItem() : nullptr; }

bool UIScreenStack::Pop() {
    Create();
    return static_cast<bool>(Current->PopItem());
}

// A second stack destroys itself, and `Current` stays with the first.
void UIScreenStack::OnCreate() {
    if (Current) return Destroy();
    Current = this;
}

void UIScreenStack::AddItem(const ScreenRef& screen) {
    if (!screen) return Log::Warning("ScreenController is null");
    const Ref<Node> node = screen->GetNode();
    if (screen->Closing()) return Log::Warning("Cannot push closing screen {} in the list", node->Name());
    if (std::count(uiControllers_.begin(), uiControllers_.end(), screen) > 0)
        return Log::Info("The screen {} is already in the list", node->Name());
    node->SetParent(GetNode());
    uiControllers_.push_back(screen);
    Reorder();
}

bool UIScreenStack::RemoveItem(const ScreenRef& screen) {
    if (!screen) {
        Log::Warning("ScreenController is null");
        return false;
    }
    if (std::erase(uiControllers_, screen) == 0) return false;
    Reorder();
    return true;
}

UIScreenStack::ScreenRef UIScreenStack::PopItem() {
    const ScreenRef top = TopItem();
    if (top) {
        RemoveItem(top);
    } else {
        Log::Warning("Cannot pop the UIScreenlist as it is already empty");
    }
    return top;
}

// With equal orders of 5, comparing instance 10 with instance 12 gives 0 - 1 = -1, so 12 is on
// top. A null screen ranks below a real one, even one with a negative order.
int UIScreenStack::Compare(const ScreenRef& x, const ScreenRef& y) const {
    const auto rank = [](const ScreenRef& screen) {
        return screen ? std::tuple(true, screen->SortOrder(), screen->GetNode()->InstanceId())
                      : std::tuple(false, 0, 0);
    };
    return (rank(x) > rank(y)) - (rank(x) < rank(y));
}

void UIScreenStack::Reorder() {
    // The whole heap is rebuilt, since an erased element or a changed sorting order may have
    // broken it anywhere. Only the front has a meaning; the rest is not sorted.
    std::make_heap(uiControllers_.begin(), uiControllers_.end(),
                   [this](const ScreenRef& x, const ScreenRef& y) { return Compare(x, y) < 0; });
}

}  // namespace Vantrel::UIToolKit
