// A node's transform and rectangle.
#include "platform/scene/node.h"

namespace Vantrel {

template <class T>
void Node::Change(T& field, const T& value, bool takesRoom) {
    // An equal value raises no count, so setting the same thing in every frame costs neither
    // layout nor painting.
    if (field == value) return;
    field = value;
    takesRoom ? MarkChangedHere() : MarkRestyledHere();
    InvalidateTransform();
}

// Stopping at a stale node is right only while a fresh node has no stale ancestor, which
// UpdateTransform ensures by refreshing the parent first.
void Node::InvalidateTransform() {
    // A stale node has only stale descendants.
    if (std::exchange(transformStale_, true)) return;
    for (const auto& child : children_) child->InvalidateTransform();
}

void Node::UpdateTransform() const {
    if (!transformStale_) return;
    // Size brings the parent up to date, its matrix included, which is why that matrix can be read
    // directly below.
    const Vec2 parentSize = parent_ ? parent_->Size() : Vec2();
    // A parent 200 wide, anchors at 0.25 and 0.75 and a SizeDelta of -20 give 200 * 0.5 - 20 = 80.
    size_ = parentSize.Times(placement_.anchorMax - placement_.anchorMin) + placement_.sizeDelta;
    localToWorld_ = Matrix::Compose(LocalPosition(), placement_.rotation, placement_.scale);
    if (parent_) localToWorld_ = parent_->localToWorld_ * localToWorld_;
    transformStale_ = false;
    // The stamp is the count at this refresh, which may be later than the change itself, so
    // PlacedSince errs towards yes.
    placedAt_ = ChangeCount();
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    const Vec2 anchor = placement_.anchorMin + (placement_.anchorMax - placement_.anchorMin).Times(placement_.pivot);
    // With a parent 200 wide, its pivot at 0.5, anchors at 0 and 1 and an own pivot of 0.25, this
    // is 200 * (0.25 - 0.5) = -50.
    return parent_->Size().Times(anchor - parent_->Pivot());
}

Vec3 Node::LocalPosition() const { return placement_.position + Vec3::From(AnchorPoint()); }
void Node::SetLocalPosition(Vec3 position) { SetAnchoredPosition3D(position - Vec3::From(AnchorPoint())); }
// A row or a grid places its children by their size alone, and a move takes no room of its own.
void Node::SetLocalRotation(Quaternion rotation) { Change(placement_.rotation, rotation, false); }
void Node::SetLocalScale(Vec3 scale) { Change(placement_.scale, scale, false); }
void Node::SetAnchoredPosition3D(Vec3 position) { Change(placement_.position, position, false); }
void Node::SetPivot(Vec2 pivot) { Change(placement_.pivot, pivot); }
void Node::SetSizeDelta(Vec2 sizeDelta) { Change(placement_.sizeDelta, sizeDelta); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(placement_.anchorMin, min);
    Change(placement_.anchorMax, max);
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Node::Rotation() const { return parent_ ? parent_->Rotation() * placement_.rotation : placement_.rotation; }

void Node::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale().Times(placement_.scale) : placement_.scale; }

const Matrix& Node::LocalToWorld() const {
    UpdateTransform();
    return localToWorld_;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const auto inverse = LocalToWorld().Inverse();
    return inverse ? inverse->Point(world) : Vec3();
}

Vec2 Node::OffsetMin() const { return AnchoredPosition() - SizeDelta().Times(Pivot()); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, because the position is worked out from the new SizeDelta: offsets 10
    // and -10 with a pivot of 0.5 give a delta of -20 and a position of 10 - 10 = 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + SizeDelta().Times(Pivot()));
}

void Node::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

Vec2 Node::Size() const {
    UpdateTransform();
    return size_;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * placement_.pivot.x, -size.y * placement_.pivot.y, size.x, size.y};
}

std::array<Vec3, 4> Node::WorldCorners() const {
    // LocalRect refreshes the transform through Size, so it has to come before localToWorld_ is
    // read.
    const Rect rect = LocalRect();
    const Vec2 min = rect.Min(), max = rect.Max();
    const Matrix& m = localToWorld_;
    return {m.Point({min.x, min.y}), m.Point({min.x, max.y}), m.Point({max.x, max.y}), m.Point({max.x, min.y})};
}

}  // namespace Vantrel
