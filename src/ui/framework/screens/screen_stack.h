// The open screens, and which of them is on top: the one that the back key closes.
#pragma once

#include "platform/scene/component.h"

namespace Vantrel::UIToolKit {

class UIScreenController;

/// Made by the first screen of a scene. Screens hang under its node, and go with it.
class UIScreenStack : public Component {
public:
    using ScreenRef = Ref<UIScreenController>;

    static constexpr bool USE_SCREENSTACK = true;
    static inline Ref<UIScreenStack> Current;

    static void Create();
    static void Add(const ScreenRef& screen);
    /// True also when there is no stack.
    static bool Remove(const ScreenRef& screen);
    /// It may be a hidden one.
    [[nodiscard]] static ScreenRef Top();
    /// Takes the top screen off the stack without closing it.
    static bool Pop();

    void AddItem(const ScreenRef& screen);
    bool RemoveItem(const ScreenRef& screen);
    ScreenRef PopItem();
    [[nodiscard]] ScreenRef TopItem() const { return uiControllers_.empty() ? ScreenRef() : uiControllers_.front(); }
    [[nodiscard]] int Count() const { return static_cast<int>(uiControllers_.size()); }
    /// By sorting order, and then by age: the later screen is the greater.
    [[nodiscard]] virtual int Compare(const ScreenRef& x, const ScreenRef& y) const;

private:
    void OnCreate() override;
    void Reorder();

    /// A heap with the greatest first. A sorting order that changes counts from the next addition or removal.
    std::vector<ScreenRef> uiControllers_;
};

}  // namespace Vantrel::UIToolKit
