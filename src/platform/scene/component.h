// A behaviour on a node, and the hooks through which the scene runs it.
#pragma once

#include "platform/base/fields.h"
#include "platform/base/loop.h"
#include "platform/base/registry.h"
#include "platform/scene/routine.h"

namespace Vantrel {

class Node;

/// A copy of a template gets a new component of the same class with the fields that `Describe` lists; nothing else is
/// carried over. An exception that escapes a hook is logged.
class Component : public Described {
public:
    using Family = Component;

    [[nodiscard]] const Ref<Node>& GetNode() const { return node_; }
    /// Another component of the same node. Needs node.h.
    template <class T>
    [[nodiscard]] Ref<T> GetComponent() const;

    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    [[nodiscard]] bool ActiveAndEnabled() const { return running_; }
    /// Rises whenever any component starts or stops running: while it stays the same, so does every
    /// `ActiveAndEnabled`.
    [[nodiscard]] static uint64_t RunningChanges();

    /// Removes this component, not its node, at the end of the frame.
    void Destroy();

    /// The routine ends with the component, and also when its node is deactivated; disabling does not stop it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed and repeating calls in game time. They end with the component only.
    Timer CallAfter(double seconds, std::function<void()> call);
    Timer CallEvery(double firstSeconds, double period, std::function<void()> call);

protected:
    /// Once: inside `AddComponent` or the copying of a template, or at the first activation of an inactive node.
    /// In a tree, children come before their parent. It runs for a disabled component too.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, when first active and enabled: before the first update and the first drawing, children first.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Handles to the component, its node and the node's tree still work here.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class Node;
    friend class World;

    // Override these freely. They are private because the defaults take the component off the frame's lists.
    virtual void OnUpdate() { wantsUpdate_ = false; }
    virtual void OnFixedUpdate() { wantsFixedUpdate_ = false; }

    /// Runs the hooks that bring the component in line with its node's activity and its own flag.
    void Refresh();

    Ref<Node> node_;
    Registry::Factory factory_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ending_ = false;
    bool listed_ = false;
    bool hasRoutines_ = false;
    bool wantsUpdate_ = true;
    bool wantsFixedUpdate_ = true;
};

}  // namespace Vantrel
