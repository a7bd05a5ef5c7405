// The layout pass: widgets that take the size of their content, or place other nodes.
#pragma once

#include "platform/widgets/widget.h"

namespace Vantrel {

enum class Axis { X, Y };
inline constexpr Axis kAxes[] = {Axis::X, Axis::Y};

[[nodiscard]] constexpr float& Along(Vec2& v, Axis axis) { return axis == Axis::X ? v.x : v.y; }
[[nodiscard]] constexpr float Along(const Vec2& v, Axis axis) { return axis == Axis::X ? v.x : v.y; }
/// Whether the node's anchors are apart, so that it follows its parent's size.
[[nodiscard]] bool Stretches(const Node& node, Axis axis);
void Resize(Node& node, Axis axis, float length);

/// The sides that take the length of the content.
NAMED_ENUM(Fit, None, Width, Height, Both);

/// The pass runs at the end of each frame in which something changed: all widths from the top down, then all heights.
class Arranger : public Widget {
public:
    /// Lays out a tree at once, for code that needs sizes in the same frame. Does nothing for an empty handle.
    static void RebuildNow(const Ref<Node>& node);
    static void EnsureStarted();

    [[nodiscard]] bool Fits(Axis axis) const {
        return fit_ == Fit::Both || fit_ == (axis == Axis::X ? Fit::Width : Fit::Height);
    }
    void SetFit(Fit fit) { Change(fit_, std::optional(fit)); }

    /// The length that the content needs. A height is for the node's present width.
    [[nodiscard]] virtual float Preferred(Axis /*axis*/) { return 0; }

protected:
    /// Adds the field `fit`. Without it, a side that the layout leaves at 0 fits its content.
    void DescribeFit(Fields& f);

    /// `anew` asks to place everything again, even what seems unchanged.
    virtual void Arrange(Axis /*axis*/, bool /*anew*/) {}
    /// Once all sizes are final.
    virtual void Settle() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutPass;

    void FitNode(Axis axis);

    std::optional<Fit> fit_;
};

/// What a node asks of the row, column or grid that it is in. Layout key `cell`.
class LayoutElement final : public Component {
public:
    /// Its share of the length that the other children leave.
    float flex = 0;
    /// Limits to a fitted or flexible size, in a group or not; 0 for none.
    Vec2 min, max;
    /// Leaves the node where its anchors put it: for a background or a badge.
    bool ignore = false;

    [[nodiscard]] float Limit(float length, Axis axis) const;
    void Describe(Fields& f) override { f("flex", flex)("min", min)("max", max)("ignore", ignore); }
};

}  // namespace Vantrel
