// The base of everything that a canvas draws, clips, or offers to the pointer.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace Vantrel {

/// Distances from the four sides. In a file: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    [[nodiscard]] Vec2 Total() const { return {left + right, top + bottom}; }
    [[nodiscard]] Rect Inside(const Rect& rect) const {
        return Rect::Between(rect.Min() + Vec2{left, bottom}, rect.Max() - Vec2{right, top});
    }
    bool operator==(const Edges&) const = default;
};
void ReadValue(const Data& data, Edges& edges, const ReadContext&);

/// What a node takes over from the groups and controls above it.
struct Inherited {
    Look look;
    /// A pressed control is drawn a little lower; its nodes do not move. In the world.
    Vec3 shift;
    bool takesPointer = true;

    [[nodiscard]] Look Tinted(Color color) const { return {look.color * color, look.brightness, look.saturation}; }
    [[nodiscard]] Matrix Place(const Node& node) const;
};

/// A canvas visits the enabled widgets of each active node: parents before children, and later siblings on top.
/// None of these hooks may change the tree. Points are in the node's own space.
class Widget : public Component {
public:
    /// Changes what this node and those below it inherit.
    virtual void Affect(Inherited&) const {}
    virtual void Paint(DrawList&, const Inherited&) {}
    /// Around the node's children.
    virtual void BeginChildren(DrawList&) const {}
    virtual void EndChildren(DrawList&, const Inherited&) {}

    /// Whether the pointer stops at this node.
    [[nodiscard]] virtual bool Catches(Vec2 /*point*/) const { return false; }
    /// Whether the pointer is kept from the node's children.
    [[nodiscard]] virtual bool HidesChildrenAt(Vec2 /*point*/) const { return false; }

protected:
    [[nodiscard]] bool Covers(Vec2 point) const { return GetNode()->LocalRect().Contains(point); }

    /// Sets a field that shows in the node's tree; true when that changed it.
    template <class T>
    bool Change(T& field, const T& value) {
        return Set(field, value, true);
    }
    /// The same for a field that changes only how something looks, such as a colour, and not the room that it takes.
    template <class T>
    bool Restyle(T& field, const T& value) {
        return Set(field, value, false);
    }

private:
    template <class T>
    bool Set(T& field, const T& value, bool takesRoom) {
        if (field == value) return false;
        field = value;
        Node* const node = GetNode().Get();
        if (!node) {
            takesRoom ? Node::MarkChanged() : Node::MarkRestyled();
        } else {
            takesRoom ? node->MarkChangedHere() : node->MarkRestyledHere();
        }
        return true;
    }
};

/// Opacity and usability for a whole tree. Layout key `group`.
class CanvasGroup final : public Widget {
public:
    /// When false, the controls below do nothing, without looking disabled.
    bool interactable = true;
    /// When false, the pointer goes through the tree.
    bool blocksRaycasts = true;

    [[nodiscard]] float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { Restyle(alpha_, Clamp01(alpha)); }

    void Describe(Fields& f) override;
    void Affect(Inherited& inherited) const override;

private:
    float alpha_ = 1;
};

/// Shows the node's children, and lets them take the pointer, only inside its rectangle; or only outside, as a hole.
/// Layout key `mask`.
class Mask final : public Widget {
public:
    float radius = 0;
    bool hole = false;

    void Describe(Fields& f) override;
    void BeginChildren(DrawList& list) const override;
    void EndChildren(DrawList& list, const Inherited&) override { list.PopClip(); }
    bool HidesChildrenAt(Vec2 point) const override { return Covers(point) == hole; }
};

}  // namespace Vantrel
