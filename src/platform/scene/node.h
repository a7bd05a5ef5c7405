// A node of the scene: a place in a tree, a transform with a rectangle, and the components that give it behaviour.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace Vantrel {

enum class KeepWorld : bool { No, Yes };

/// A node owns its children and components; everything else holds a `Ref`.
///
/// Every node has a rectangle, empty unless it is given a size. Its anchors are fractions of the parent's rectangle;
/// its size is the span between them plus `SizeDelta`; `AnchoredPosition` is its pivot's offset from them.
class Node final : public Object {
public:
    /// An empty node at the root of the active scene, or under `parent`.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);
    /// A node outside the scene, whose components never run: the root of a template.
    static std::unique_ptr<Node> CreateDetached(std::string name);
    /// A copy of this tree, named "…(Clone)", with the same local transform. Creation hooks run before it returns.
    Ref<Node> Clone(const Ref<Node>& parent = nullptr) const;
    /// Takes effect, for the whole tree, at the end of the frame.
    void Destroy();
    void DestroyAfter(double seconds);
    /// Whether `Destroy` has been called on this node or one above it.
    [[nodiscard]] bool Doomed() const;
    /// Lets a root node outlive its scene.
    void KeepAcrossScenes() { scene_.clear(); }
    /// The scene that the node's root belongs to; empty for one that is kept across scenes.
    [[nodiscard]] const std::string& SceneName() const;

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// Rises with each node made.
    [[nodiscard]] int InstanceId() const { return instanceId_; }
    /// "Root/Child/Name", for messages.
    [[nodiscard]] std::string Path() const;

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    [[nodiscard]] Ref<Node> Parent() const { return parent_; }
    /// Makes the node the last child of `parent`, or a root of the scene when that is empty.
    void SetParent(const Ref<Node>& parent, KeepWorld keep = KeepWorld::Yes);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Empty when there is no such child.
    [[nodiscard]] Ref<Node> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    [[nodiscard]] std::vector<Ref<Node>> Children() const;
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for the node itself too.
    [[nodiscard]] bool IsWithin(const Node& ancestor) const;
    /// A direct child by name, or a descendant by "a/b" path; active or not.
    [[nodiscard]] Ref<Node> Find(std::string_view path) const;
    /// The same at any depth: direct children first, then each child's tree in order.
    [[nodiscard]] Ref<Node> FindDescendant(std::string_view path) const;

    /// `setUp` runs before the creation hook.
    template <class T>
    Ref<T> AddComponent(const std::function<void(T&)>& setUp = nullptr) {
        T& component = static_cast<T&>(Attach(&Registry::Make<T>));
        if (setUp) setUp(component);
        static_cast<Component&>(component).Refresh();
        return &component;
    }
    /// Adds a component without running its hooks: for building a detached tree.
    Component& Attach(Registry::Factory factory);
    /// The first component of a class or interface.
    template <class T>
    [[nodiscard]] Ref<T> GetComponent() const {
        return FindComponent(&Is<T>).template As<T>();
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetComponents() const {
        return Cast<T>(Collect(&Is<T>, false, true));
    }
    /// These include the node itself, and go depth first.
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Cast<T>(Collect(&Is<T>, true, includeInactive));
    }
    template <class T>
    [[nodiscard]] Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const auto found = Collect(&Is<T>, true, includeInactive);
        return found.empty() ? Ref<T>() : found.front().template As<T>();
    }
    template <class T>
    [[nodiscard]] Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParent<T>();
    }

    /// The owning lists, for walks that run every frame and change nothing.
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& ChildList() const { return children_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }

    [[nodiscard]] Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    [[nodiscard]] Quaternion LocalRotation() const { return placement_.rotation; }
    void SetLocalRotation(Quaternion rotation);
    [[nodiscard]] Vec3 LocalEulerAngles() const { return LocalRotation().ToEuler(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    [[nodiscard]] Vec3 LocalScale() const { return placement_.scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::All(scale)); }

    /// In the world.
    [[nodiscard]] Vec3 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec3 position);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    [[nodiscard]] Vec3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    [[nodiscard]] Vec3 WorldScale() const;
    [[nodiscard]] const Matrix& LocalToWorld() const;
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }
    /// Zero while the node is scaled to nothing.
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;

    [[nodiscard]] Vec2 AnchorMin() const { return placement_.anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return placement_.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    [[nodiscard]] Vec2 Pivot() const { return placement_.pivot; }
    void SetPivot(Vec2 pivot);
    [[nodiscard]] Vec2 SizeDelta() const { return placement_.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    [[nodiscard]] Vec2 AnchoredPosition() const { return placement_.position.XY(); }
    void SetAnchoredPosition(Vec2 position) { SetAnchoredPosition3D(Vec3::From(position, placement_.position.z)); }
    [[nodiscard]] Vec3 AnchoredPosition3D() const { return placement_.position; }
    void SetAnchoredPosition3D(Vec3 position);
    /// The offsets of the lower left and upper right corners from their anchors.
    [[nodiscard]] Vec2 OffsetMin() const;
    [[nodiscard]] Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Makes the rectangle the parent's.
    void Stretch();
    [[nodiscard]] Vec2 Size() const;
    /// Whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(SizeDelta() + size - Size()); }
    /// In the node's own space, whose origin is the pivot.
    [[nodiscard]] Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right.
    [[nodiscard]] std::array<Vec3, 4> WorldCorners() const;

    /// Rises whenever any node moves, or the tree, its activity or its components change. A component that changes
    /// how it looks calls `MarkChanged`, so that a frame with the same count needs neither layout nor painting.
    [[nodiscard]] static uint64_t ChangeCount();
    static void MarkChanged();
    /// Rises with every change but those that only turn, scale or colour something, which take no other room: a frame
    /// with the same count needs no layout.
    [[nodiscard]] static uint64_t ArrangementCount();
    /// Raises only `ChangeCount`, for a change of that kind.
    static void MarkRestyled();
    /// The same two for a change that shows nowhere but in this node's own tree. It is counted on the node and on every
    /// one above it that tracks changes, or on the root when none does. The static ones stand for a change that may
    /// show anywhere.
    void MarkChangedHere();
    void MarkRestyledHere();
    /// Rises with every change that the static calls mark.
    [[nodiscard]] static uint64_t UnplacedChangeCount();
    /// Of `ChangeCount`, what the poses of loops raised: idle motion, which shows only in the frames that loops share
    /// (`Animator`), so that a frame whose changes are all theirs needs no frame soon after it.
    [[nodiscard]] static uint64_t PoseChangeCount();
    static void CountPoseChanges(uint64_t changes);
    /// Whether a change counted on this node or on one above it came after `ChangeCount` stood at `count`. Whatever
    /// nodes track changes, a change that `MarkChangedHere` marks in a tree is seen from every node of that tree that
    /// it can show in; the more nodes track them, the fewer changes elsewhere are seen too.
    [[nodiscard]] bool ChangedSince(uint64_t count) const;
    /// For a node whose tree is drawn on its own, such as a canvas's.
    void SetTracksChanges(bool tracks) { tracksChanges_ = tracks; }
    /// Whether the placement of this node or of one above it (what its place in the world follows) may have changed
    /// after `ChangeCount` stood at `count`: a move elsewhere in the tree does not count. Asked without a walk up.
    [[nodiscard]] bool PlacedSince(uint64_t count) const { return transformStale_ || placedAt_ > count; }

private:
    friend class World;
    using Matches = bool (*)(const Component&);

    struct Placement {
        Vec3 position;
        Quaternion rotation;
        Vec3 scale = Vec3::All(1);
        Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, sizeDelta;
    };

    explicit Node(std::string name);

    template <class T>
    static bool Is(const Component& component) {
        return IsA<T>(component);
    }
    template <class T>
    static std::vector<Ref<T>> Cast(const std::vector<Ref<Component>>& components) {
        std::vector<Ref<T>> result;
        for (const Ref<Component>& component : components) result.push_back(component.As<T>());
        return result;
    }
    Ref<Component> FindComponent(Matches matches) const;
    std::vector<Ref<Component>> Collect(Matches matches, bool deep, bool includeInactive) const;

    std::vector<std::unique_ptr<Node>>& Siblings() const;
    /// Hangs a node that has no place yet under `parent` or in the scene, and wakes it.
    static Ref<Node> Place(std::unique_ptr<Node> node, Node* parent, const std::string& scene);
    std::unique_ptr<Node> TakeOut();
    std::unique_ptr<Node> Copy() const;
    std::unique_ptr<Node> CopyStructure(CopyMap& copies) const;
    void CopyFields(const Node& copy, const CopyMap& copies) const;
    void RefreshActivity();
    void SpreadActivity(bool parentActive, std::vector<Ref<Component>>& affected);

    template <class T>
    void Change(T& field, const T& value, bool takesRoom = true);
    void InvalidateTransform();
    void UpdateTransform() const;
    Vec2 AnchorPoint() const;

    std::string name_;
    std::string tag_ = "Untagged";
    std::string scene_;
    int instanceId_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool sceneRoot_ = false;
    bool doomed_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Placement placement_;
    /// The `ChangeCount` of the latest change counted on the node.
    uint64_t changedAt_ = 0;
    /// The `ChangeCount` when its transform was last brought up to date, which a change of its placement or of one
    /// above it leaves stale.
    mutable uint64_t placedAt_ = 0;
    bool tracksChanges_ = false;
    mutable bool transformStale_ = true;
    mutable Vec2 size_;
    mutable Matrix localToWorld_;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return node_->GetComponent<T>();
}

}  // namespace Vantrel
