// A node's place in the tree, its activity, its components, and copying.
#include "platform/scene/node.h"

#include <stdexcept>

#include "platform/base/engine_local.h"
#include "platform/scene/world.h"

namespace Vantrel {
namespace {

EngineLocal<int> lastInstanceId;
// changeCount rises with each change marked below, arrangementCount not for a mere restyling, and
// unplacedChangeCount only for changes tied to no node. Poses are counted apart and leave the
// other three alone.
uint64_t changeCount = 0, arrangementCount = 0, unplacedChangeCount = 0, poseChangeCount = 0;

}  // namespace

uint64_t Node::ChangeCount() { return changeCount; }

void Node::MarkChanged() {
    ++unplacedChangeCount;
    ++changeCount;
    ++arrangementCount;
}

uint64_t Node::ArrangementCount() { return arrangementCount; }

void Node::MarkRestyled() {
    ++unplacedChangeCount;
    ++changeCount;
}

void Node::MarkChangedHere() {
    ++arrangementCount;
    MarkRestyledHere();
}

// Stamps this node and those of its ancestors that track changes with the new count. If B tracks
// changes and lies between the root A and this node C, then C and B are stamped and A is not.
void Node::MarkRestyledHere() {
    ++changeCount;
    Node* node = this;
    bool counted = false;
    for (;; node = node->parent_) {
        if (node->tracksChanges_ || node == this) {
            node->changedAt_ = changeCount;
            counted |= node->tracksChanges_;
        }
        if (!node->parent_) break;
    }
    // Nobody on the way tracks changes, so the root, where the loop ended, takes the stamp.
    // ChangedSince then holds for its whole tree.
    if (!counted) node->changedAt_ = changeCount;
}

uint64_t Node::UnplacedChangeCount() { return unplacedChangeCount; }

uint64_t Node::PoseChangeCount() { return poseChangeCount; }

void Node::CountPoseChanges(uint64_t changes) { poseChangeCount += changes; }

// Looks upwards, so a stamp on an ancestor counts for this node too, but one on a descendant does
// not.
bool Node::ChangedSince(uint64_t count) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node->changedAt_ > count) return true;
    }
    return false;
}

Node::Node(std::string name) : name_(std::move(name)), instanceId_(++*lastInstanceId) {}

std::unique_ptr<Node> Node::CreateDetached(std::string name) {
    return std::unique_ptr<Node>(new Node(std::move(name)));
}

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    return Place(CreateDetached(std::move(name)), parent.Get(), World::Current().ActiveScene());
}

// The links are set first because Siblings picks the list by them. Activity comes last, since it
// runs hooks, and these must find the node in its place.
Ref<Node> Node::Place(std::unique_ptr<Node> owned, Node* parent, const std::string& scene) {
    Node& node = *owned;
    node.parent_ = parent;
    node.sceneRoot_ = !parent;
    node.scene_ = scene;
    node.Siblings().push_back(std::move(owned));
    node.InvalidateTransform();
    MarkChanged();
    node.RefreshActivity();
    return &node;
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    if (!parent_ && !sceneRoot_) throw std::logic_error("The template '" + name_ + "' is not in the scene");
    return parent_ ? parent_->children_ : World::Current().roots_;
}

// The caller now owns the node and must put it back, or it is destroyed with the pointer. parent_
// still names the old parent.
std::unique_ptr<Node> Node::TakeOut() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    MarkChanged();
    return self;
}

std::unique_ptr<Node> Node::CopyStructure(CopyMap& copies) const {
    std::unique_ptr<Node> copy = CreateDetached(name_);
    copy->tag_ = tag_;
    copy->activeSelf_ = activeSelf_;
    copy->placement_ = placement_;
    copies[this] = copy.get();
    for (const auto& component : components_) {
        Component& twin = copy->Attach(component->factory_);
        twin.enabled_ = component->enabled_;
        copies[component.get()] = &twin;
    }
    for (const auto& child : children_) {
        // A doomed child gets no copy. CopyFields has to skip the same children, since it looks up
        // each remaining one with at(), which throws for a missing entry.
        if (!child->doomed_) copy->children_.emplace_back(child->CopyStructure(copies))->parent_ = copy.get();
    }
    return copy;
}

void Node::CopyFields(const Node& copy, const CopyMap& copies) const {
    // Pairs the components by index, which holds because CopyStructure attaches them in the same
    // order.
    for (size_t i = 0; i < components_.size(); ++i)
        Fields::Of(*components_[i]).CopyTo(Fields::Of(*copy.components_[i]), copies);
    for (const auto& child : children_) {
        if (!child->doomed_) child->CopyFields(static_cast<Node&>(*copies.at(child.get())), copies);
    }
}

std::unique_ptr<Node> Node::Copy() const {
    CopyMap copies;
    // Two passes, because a field may refer to a node or component anywhere in the tree: the map
    // from originals to copies must be complete before fields are copied.
    std::unique_ptr<Node> copy = CopyStructure(copies);
    CopyFields(*copy, copies);
    return copy;
}

Ref<Node> Node::Clone(const Ref<Node>& parent) const {
    std::unique_ptr<Node> copy = Copy();
    copy->name_ += "(Clone)";
    return Place(std::move(copy), parent.Get(), World::Current().ActiveScene());
}

void Node::Destroy() {
    // The flag keeps a node that is destroyed twice from being queued twice.
    if (!std::exchange(doomed_, true)) World::Current().doomedNodes_.push_back(this);
}

void Node::DestroyAfter(double seconds) { Timer::After(this, seconds, Guard(this, &Node::Destroy)); }

bool Node::Doomed() const { return doomed_ || (parent_ && parent_->Doomed()); }

const std::string& Node::SceneName() const { return parent_ ? parent_->SceneName() : scene_; }

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    MarkChanged();
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The flags of the whole tree change before any hook runs, since a hook may rearrange the tree.
    std::vector<Ref<Component>> affected;
    // Without a parent, only a scene root can be active, so a detached template runs no hooks from
    // here.
    SpreadActivity(parent_ ? parent_->activeInHierarchy_ : sceneRoot_, affected);
    for (const Ref<Component>& component : affected) {
        // A hook that ran earlier in this loop may have removed the component.
        if (component) component->Refresh();
    }
}

void Node::SpreadActivity(bool parentActive, std::vector<Ref<Component>>& affected) {
    const bool active = parentActive && activeSelf_;
    // Stops where nothing changes: under a child that is itself switched off, activating the
    // parent touches nothing.
    if (activeInHierarchy_ == active) return;
    activeInHierarchy_ = active;
    // Children first, so their hooks also run before their parent's.
    for (const auto& child : children_) child->SpreadActivity(active, affected);
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
}

void Node::SetParent(const Ref<Node>& parent, KeepWorld keep) {
    if (parent == parent_) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error("'" + name_ + "' cannot be its own ancestor");
    // Read before the node is taken out, as these values and the scene's name depend on the old
    // parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quaternion rotation = Rotation();
    const Vec2 size = Size();
    const std::string scene = SceneName().empty() ? World::Current().ActiveScene() : SceneName();

    std::unique_ptr<Node> self = TakeOut();
    if (keep == KeepWorld::Yes) {
        // Set ahead of Place so that the setters below work against the new parent.
        parent_ = parent.Get();
        InvalidateTransform();
        const Vec3 outer = parent ? parent->WorldScale() : Vec3::All(1);
        // A world scale of 3 under a parent scaled by 2 becomes a local 1.5. If the parent is flat
        // in some direction, the division is impossible and the local scale stays.
        if (outer.x * outer.y * outer.z != 0) SetLocalScale({scale.x / outer.x, scale.y / outer.y, scale.z / outer.z});
        SetSize(size);
        SetRotation(rotation);
        SetPosition(position);
    }
    Place(std::move(self), parent.Get(), scene);
}

Ref<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr; }

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

// The search has no end check: the node must still be in its list, so TakeOut asks before it moves
// the pointer out.
int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    int index = 0;
    while (siblings[index].get() != this) ++index;
    return index;
}

// The index is the final position. Moving A to 2 in [A, B, C] leaves [B, C] and then inserts at
// its end: [B, C, A].
void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Node> self = TakeOut();
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

// A node is within itself, so SetParent also refuses a node as its own parent.
bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// A name must match up to the end of the path or a '/': child "ab" does not match "abc". If
// several children share a name, the search goes on until one of them has the rest of the path.
Ref<Node> Node::Find(std::string_view path) const {
    for (const auto& child : children_) {
        if (!path.starts_with(child->name_)) continue;
        const std::string_view rest = path.substr(child->name_.size());
        if (rest.empty()) return child.get();
        if (const Ref<Node> found = rest.front() == '/' ? child->Find(rest.substr(1)) : nullptr) return found;
    }
    return nullptr;
}

// A path that starts at a direct child wins over deeper ones. After that each child's subtree is
// searched in turn.
Ref<Node> Node::FindDescendant(std::string_view path) const {
    if (const Ref<Node> found = Find(path)) return found;
    for (const auto& child : children_) {
        if (const Ref<Node> found = child->FindDescendant(path)) return found;
    }
    return nullptr;
}

// Runs no hooks itself. The factory is kept so that CopyStructure can make another component of
// the same class.
Component& Node::Attach(Registry::Factory factory) {
    Component& component = *components_.emplace_back(static_cast<Component*>(factory().release()));
    component.node_ = this;
    component.factory_ = std::move(factory);
    MarkChanged();
    return component;
}

Ref<Component> Node::FindComponent(Matches matches) const {
    for (const auto& component : components_) {
        if (matches(*component)) return component.get();
    }
    return nullptr;
}

std::vector<Ref<Component>> Node::Collect(Matches matches, bool deep, bool includeInactive) const {
    std::vector<Ref<Component>> found;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components_) {
            if (matches(*component)) found.emplace_back(component.get());
        }
        for (const auto& child : node.children_) {
            // Only children are tested: the starting node is visited even when inactive, and an
            // inactive child hides everything below it.
            if (deep && (includeInactive || child->activeSelf_)) self(self, *child);
        }
    };
    visit(visit, *this);
    return found;
}

}  // namespace Vantrel
