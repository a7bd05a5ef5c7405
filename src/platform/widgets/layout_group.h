// Rows, columns and grids: widgets that place their node's active children.
#pragma once

#include "platform/widgets/arranger.h"

namespace Vantrel {

/// `Start` is the left or the top. `Stretch` fills the room: across a group with each child, along it with the gaps.
NAMED_ENUM(Align, Start, Center, End, Stretch);

/// Children are placed again only when their places change, so one can be tweened away from its own.
class LayoutGroup : public Arranger {
public:
    [[nodiscard]] Edges Padding() const { return padding_; }
    void SetPadding(Edges padding) { Change(padding_, padding); }

    /// The group that places a node, if any.
    [[nodiscard]] static Ref<LayoutGroup> Placing(const Node& node);

    void Describe(Fields& f) override;

protected:
    /// One child's place on one axis; `start` is from the left or top of the padded rectangle.
    struct Slot {
        Node* node;
        const LayoutElement* element;
        float start = 0, length = 0;
    };

    [[nodiscard]] std::vector<Slot> Slots() const;
    [[nodiscard]] float Room(Axis axis) const;
    virtual void Distribute(std::vector<Slot>& slots, Axis axis) = 0;

    Edges padding_;

private:
    struct Placed {
        int instanceId;
        float offset, length;
        bool operator==(const Placed&) const = default;
    };

    void Arrange(Axis axis, bool anew) final;

    std::vector<Placed> placed_[2];
};

/// A child keeps its size, but for: a side that fits its content, a side that stretches, and a `cell` with `flex`.
/// When the room is too narrow, the children that fit their content give way.
class LinearLayout : public LayoutGroup {
public:
    [[nodiscard]] float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Change(spacing_, spacing); }
    void SetAlignment(Align align) { Change(align_, align); }

    void Describe(Fields& f) override;
    float Preferred(Axis axis) override;

protected:
    LinearLayout(Axis main, Align align) : main_(main), align_(align) {}

private:
    void Distribute(std::vector<Slot>& slots, Axis axis) override;
    void DistributeAlong(std::vector<Slot>& slots) const;
    void DistributeAcross(std::vector<Slot>& slots, Axis axis) const;
    [[nodiscard]] float FlexOf(const Slot& slot) const;

    Axis main_;
    Align align_;
    Align cross_ = Align::Center;
    float spacing_ = 0;
    bool reverse_ = false;
};

/// Left to right, centred. Layout key `row`.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(Axis::X, Align::Center) {}
};

/// From the top down. Layout key `column`.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(Axis::Y, Align::Start) {}
};

/// Equal cells in lines from the top. Layout key `grid`.
class GridLayout final : public LayoutGroup {
public:
    void SetCellSize(Vec2 size) { Change(cell_, size); }
    /// 0 for as many as fit.
    void SetColumns(int columns) { Change(columns_, columns); }

    void Describe(Fields& f) override;
    float Preferred(Axis axis) override;

private:
    void Distribute(std::vector<Slot>& slots, Axis axis) override;
    [[nodiscard]] int ColumnCount(int children) const;
    [[nodiscard]] float Span(int cells, Axis axis) const;

    Vec2 cell_{100, 100};
    Vec2 spacing_;
    int columns_ = 0;
    int rows_ = 0;
    Align align_ = Align::Center;
};

}  // namespace Vantrel
