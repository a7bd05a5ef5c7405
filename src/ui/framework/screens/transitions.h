// Composed opening and closing animations: a group on the screen's node, and a transition on each node that moves.
//
//     const auto group = ScreenTransitionGroup::Create(GetNode(), 0.3f);
//     group->Add<ZoomInTransition>(Item("[Screen Container]"));
//     group->Add<FadeInTransition>(GetNode());
#pragma once

#include "platform/tween/tween.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::UIToolKit::Transitions {

class ScreenTransitionGroup;

/// Animates its own node from its start on, and jumps to its end values when it is destroyed.
class BaseScreenTransition : public Component {
public:
    [[nodiscard]] const Ref<ScreenTransitionGroup>& Group() const { return group_; }
    /// Its own, or else its group's.
    [[nodiscard]] float Duration() const;
    void SetDuration(float seconds) { duration_ = seconds; }
    [[nodiscard]] bool UsingScaledTime() const;

protected:
    /// Starts the animation, if there is one to run.
    virtual Tween Setup() = 0;
    virtual void Cleanup() { tween_.Complete(); }

private:
    friend class ScreenTransitionGroup;

    void OnStart() final;
    void OnDestroy() final;
    void End();

    Ref<ScreenTransitionGroup> group_;
    float duration_ = -1;
    Tween tween_;
    bool ended_ = false;
};

/// Ends after its duration, or when its last transition leaves it.
class ScreenTransitionGroup final : public Component {
public:
    /// Negative for no time-out.
    float Duration = -1;
    bool UsingScaledTime = false;

    static Ref<ScreenTransitionGroup> Create(const Ref<Node>& node, float seconds);

    void Add(const Ref<BaseScreenTransition>& transition);
    /// Puts a new transition on a node; nothing when the node is missing.
    template <class T>
    Ref<T> Add(const Ref<Node>& node) {
        if (!RequireNode(node, "A screen transition")) return nullptr;
        const Ref<T> transition = node->AddComponent<T>();
        Add(transition);
        return transition;
    }
    template <class T>
    void AddMove(const Ref<Node>& node, Vec3 delta, Ease ease) {
        if (const Ref<T> move = Add<T>(node)) {
            move->Delta = delta;
            move->ease = ease;
        }
    }
    void Remove(const Ref<BaseScreenTransition>& transition);
    /// The handler runs when the group is destroyed.
    void OnClose(std::function<void()> handler) { onCloseHandler_ = std::move(handler); }
    /// Destroys the group, but has the values at their ends at once, so that another animation can start from them.
    void Abandon();

private:
    void OnUpdate() override;
    void OnDestroy() override;

    float timeSinceCreated_ = 0;
    bool closing_ = false;
    std::vector<Ref<BaseScreenTransition>> transitions_;
    std::function<void()> onCloseHandler_;
};

/// The fades need a canvas group on their node.
class FadeInTransition final : public BaseScreenTransition {
    Tween Setup() override;
};
class FadeOutTransition final : public BaseScreenTransition {
    Tween Setup() override;
};
class ZoomInTransition final : public BaseScreenTransition {
    Tween Setup() override;
};
class ZoomOutTransition final : public BaseScreenTransition {
    Tween Setup() override;
};

/// From `Delta` away to where the node is.
class MoveInTransition final : public BaseScreenTransition {
public:
    Vec3 Delta;
    Ease ease = Ease::InBack;

private:
    Tween Setup() override;
};

class MoveOutTransition final : public BaseScreenTransition {
public:
    Vec3 Delta;
    Ease ease = Ease::OutBack;

private:
    Tween Setup() override;
};

/// Moves the node's children by a whole screen, one after another.
class StaggeredMoveTransition : public BaseScreenTransition {
public:
    float Delay = 0.1f;
    bool FromTop = false, FromBottom = false, FromLeft = false, FromRight = false;

protected:
    Tween MoveChildren(bool inward);
};
class StaggeredMoveInTransition final : public StaggeredMoveTransition {
    Tween Setup() override { return MoveChildren(true); }
};
class StaggeredMoveOutTransition final : public StaggeredMoveTransition {
    Tween Setup() override { return MoveChildren(false); }
};

}  // namespace Vantrel::UIToolKit::Transitions
