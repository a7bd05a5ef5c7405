// Taps on the ground plane y = 0, given to the nearest of the objects that stand there.
#pragma once

#include "platform/scene/component.h"

namespace Vantrel::Utilities::Clickable {

/// It can be tapped while it is enabled.
class ClickableObject final : public Component {
public:
    Signal<> onClick;
    /// Another object was the tapped one.
    Signal<> onSomethingElseClick;
    float detectRadius = 2;

    void OnClick() const { onClick.Raise(); }
    void OnSomethingElseClick() const { onSomethingElseClick.Raise(); }
    void Describe(Fields& f) override { f("detectRadius", detectRadius); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

class ClickableObjectManager final : public Component {
public:
    static inline Ref<ClickableObjectManager> Current;

    Signal<> onNothingClick;

    /// Makes the manager at first use. It survives scene loads.
    static Ref<ClickableObjectManager> Instance();
    [[nodiscard]] static bool IsAnyTouchOverUI();

    void AddClickableObject(const Ref<ClickableObject>& object);
    void RemoveClickableObject(const Ref<ClickableObject>& object) { std::erase(clickableObjects_, object); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void PointerUp(Vec2 screen);
    /// By distance in proportion to each object's radius.
    [[nodiscard]] Ref<ClickableObject> Nearest(Vec3 point) const;

    std::optional<double> pointerDownTimestamp_;
    Vec2 pointerDownScreenPos_;
    std::vector<Ref<ClickableObject>> clickableObjects_;
};

}  // namespace Vantrel::Utilities::Clickable
