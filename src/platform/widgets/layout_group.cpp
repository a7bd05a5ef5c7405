/*
 * Measures a node's children and places them in lines or grids, one axis at a time. `Arrange`
 * collects the slots, lets the subclass's `Distribute` fill in starts and lengths, and turns these
 * into sizes and anchored positions. `Preferred` answers the opposite question, how long the group
 * would like to be, and through `Measure` it asks nested groups the same. Both start from `Slots`,
 * so they agree on which children count.
 */
#include "platform/widgets/layout_group.h"

#include "platform/widgets/component_class.h"

namespace Vantrel {
namespace {

/// The widget that gives a node its length on an axis, if any.
Arranger* FitterOf(const Node& node, Axis axis) {
    for (const auto& component : node.ComponentList()) {
        if (!IsOfClass<Arranger>(*component)) continue;
        auto* arranger = static_cast<Arranger*>(component.get());
        if (arranger->Enabled() && arranger->Fits(axis)) return arranger;
    }
    return nullptr;
}

float Limited(float length, const LayoutElement* element, Axis axis) {
    return element ? element->Limit(length, axis) : length;
}

float Measure(const Node& node, const LayoutElement* element, Axis axis) {
    if (Arranger* fitter = FitterOf(node, axis)) return Limited(fitter->Preferred(axis), element, axis);
    // A side that stretches counts as 0 before its limits, so its present length does not feed
    // back into the length that the group prefers.
    return Stretches(node, axis) ? Limited(0, element, axis) : Along(node.Size(), axis);
}

// Spare room may be negative: with -20, `Center` starts at -10 and overflows equally at both ends,
// while `End` overflows only at the start. `Stretch` leads with 0, like `Start`.
float Lead(Align align, float spare) { return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0; }

// 7 children by 3 give (7 + 2) / 3 = 3 lines. The divisor must be positive.
int DivideRoundingUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void LayoutGroup::Describe(Fields& f) {
    f("padding", padding_);
    DescribeFit(f);
}

Ref<LayoutGroup> LayoutGroup::Placing(const Node& node) {
    const Ref<Node> parent = node.Parent();
    LayoutGroup* const group = parent ? FirstOfClass<LayoutGroup>(*parent) : nullptr;
    if (!group || !group->Enabled()) return nullptr;
    const LayoutElement* const element = FirstOfClass<LayoutElement>(node);
    // The same test as in `Slots`; the two must agree, or a node would be reported as placed by a
    // group that skips it.
    return element && element->ignore ? nullptr : group;
}

std::vector<LayoutGroup::Slot> LayoutGroup::Slots() const {
    std::vector<Slot> slots;
    slots.reserve(GetNode()->ChildCount());
    for (const auto& child : GetNode()->ChildList()) {
        if (!child->ActiveSelf()) continue;
        const LayoutElement* element = FirstOfClass<LayoutElement>(*child);
        if (!element || !element->ignore) slots.push_back({child.get(), element});
    }
    return slots;
}

float LayoutGroup::Room(Axis axis) const { return std::max(0.f, Along(GetNode()->Size() - padding_.Total(), axis)); }

void LayoutGroup::Arrange(Axis axis, bool anew) {
    std::vector<Slot> slots = Slots();
    // This may reorder the slots, so the places below follow the slots and not the child list.
    Distribute(slots, axis);

    // Offsets are from each child's own anchors, which stay as they are.
    const float extent = Along(GetNode()->Size(), axis);
    std::vector<Placed> places;
    places.reserve(slots.size());
    for (const Slot& slot : slots) {
        // Starts count down from the top, but y grows upward. With an extent of 100, a top padding
        // of 10, a start of 0 and a length of 20, the low edge is at 70.
        const float low =
            axis == Axis::X ? padding_.left + slot.start : extent - padding_.top - slot.start - slot.length;
        const float pivot = Along(slot.node->Pivot(), axis);
        const float anchor = Lerp(Along(slot.node->AnchorMin(), axis), Along(slot.node->AnchorMax(), axis), pivot);
        // The distance from the anchor point to the pivot: a low edge of 70, a length of 20, an
        // extent of 100 and both fractions 0.5 give 70 + 10 - 50 = 30.
        places.push_back({slot.node->InstanceId(), low + slot.length * pivot - extent * anchor, slot.length});
    }

    std::vector<Placed>& former = placed_[static_cast<int>(axis)];
    // The ids are compared too, so swapping two equal children counts as a change. One changed
    // place sets the positions of all children again.
    const bool moved = anew || places != former;
    for (size_t i = 0; i < slots.size(); ++i) {
        Node& child = *slots[i].node;
        Resize(child, axis, places[i].length);
        if (!moved) continue;
        Vec2 position = child.AnchoredPosition();
        Along(position, axis) = places[i].offset;
        child.SetAnchoredPosition(position);
    }
    former = std::move(places);
}

void LinearLayout::Describe(Fields& f) {
    f("spacing", spacing_)("align", align_)("cross", cross_)("reverse", reverse_);
    LayoutGroup::Describe(f);
}

float LinearLayout::FlexOf(const Slot& slot) const {
    if (slot.element && slot.element->flex > 0) return slot.element->flex;
    return Stretches(*slot.node, main_) ? 1 : 0;
}

float LinearLayout::Preferred(Axis axis) {
    const std::vector<Slot> slots = Slots();
    // The size is unsigned, so without the test for empty, 0 - 1 would wrap to a huge count of
    // gaps.
    float length = axis == main_ && !slots.empty() ? spacing_ * (slots.size() - 1) : 0;
    for (const Slot& slot : slots) {
        const float own = Measure(*slot.node, slot.element, axis);
        length = axis == main_ ? length + own : std::max(length, own);
    }
    return length + Along(padding_.Total(), axis);
}

void LinearLayout::Distribute(std::vector<Slot>& slots, Axis axis) {
    if (slots.empty()) return;
    if (reverse_) std::reverse(slots.begin(), slots.end());
    if (axis == main_) {
        DistributeAlong(slots);
    } else {
        DistributeAcross(slots, axis);
    }
}

void LinearLayout::DistributeAlong(std::vector<Slot>& slots) const {
    // Only a row squeezes its fitted children; a column that is too short overflows.
    const auto givesWay = [&](const Slot& slot) { return main_ == Axis::X && FitterOf(*slot.node, main_); };
    const float gaps = static_cast<float>(slots.size() - 1);
    float spare = Room(main_) - spacing_ * gaps, totalFlex = 0, yielding = 0;
    for (Slot& slot : slots) {
        totalFlex += FlexOf(slot);
        // Flexible children keep a length of 0 in this pass, so `spare` ends as the room left for
        // them to share.
        if (FlexOf(slot) > 0) continue;
        slot.length = Measure(*slot.node, slot.element, main_);
        spare -= slot.length;
        if (givesWay(slot)) yielding += slot.length;
    }

    const float shared = std::max(spare, 0.f);
    // Fitted children of 80 and 40 that overflow by 30 keep 1 - 30 / 120 = 0.75 of their lengths,
    // and become 60 and 30.
    const float kept = spare < 0 && yielding > 0 ? std::max(0.f, 1 + spare / yielding) : 1;
    for (Slot& slot : slots) {
        const float before = slot.length;
        if (FlexOf(slot) > 0) {
            slot.length = Limited(shared * FlexOf(slot) / totalFlex, slot.element, main_);
        } else if (kept < 1 && givesWay(slot)) {
            slot.length = Limited(slot.length * kept, slot.element, main_);
        }
        // Limits can make a child differ from its share, so what remains is counted again for the
        // gaps and the alignment below.
        spare -= slot.length - before;
    }

    // With 30 to spare and four children, each of the three gaps grows by 10. A single child has
    // no gap, and the test avoids dividing by zero.
    const float gap = spacing_ + (align_ == Align::Stretch && gaps > 0 ? std::max(spare, 0.f) / gaps : 0);
    float next = Lead(align_, spare);
    for (Slot& slot : slots) {
        slot.start = next;
        next += slot.length + gap;
    }
}

void LinearLayout::DistributeAcross(std::vector<Slot>& slots, Axis axis) const {
    const float room = Room(axis);
    for (Slot& slot : slots) {
        if (cross_ == Align::Stretch || Stretches(*slot.node, axis)) {
            slot.length = Limited(room, slot.element, axis);
        } else {
            slot.length = Measure(*slot.node, slot.element, axis);
            if (axis == Axis::X && slot.length > room && FitterOf(*slot.node, axis)) slot.length = room;
        }
        // A stretched child may be shorter than the room because of its limits, and is then
        // centred.
        slot.start = Lead(cross_ == Align::Stretch ? Align::Center : cross_, room - slot.length);
    }
}

void GridLayout::Describe(Fields& f) {
    f("cell", cell_)("spacing", spacing_)("columns", columns_)("rows", rows_)("align", align_);
    LayoutGroup::Describe(f);
}

int GridLayout::ColumnCount(int children) const {
    if (columns_ > 0) return columns_;
    if (rows_ > 0) return std::max(1, DivideRoundingUp(children, rows_));
    if (Fits(Axis::X)) return std::max(1, children);
    // A line has one gap fewer than cells, so one spacing is added to the room: 320 with cells of
    // 100 and a spacing of 10 gives 330.5 / 110, so 3 columns. The extra half keeps a rounding
    // error from losing a column that just fits.
    return std::max(1, static_cast<int>((Room(Axis::X) + spacing_.x + 0.5f) / std::max(1.f, cell_.x + spacing_.x)));
}

float GridLayout::Span(int cells, Axis axis) const {
    // Three cells of 100 with a spacing of 10 span 330 - 10 = 320.
    return cells > 0 ? cells * Along(cell_ + spacing_, axis) - Along(spacing_, axis) : 0;
}

float GridLayout::Preferred(Axis axis) {
    const int children = static_cast<int>(Slots().size());
    const int columns = ColumnCount(children);
    const int cells = axis == Axis::X ? std::min(columns, children) : DivideRoundingUp(children, columns);
    return Span(cells, axis) + Along(padding_.Total(), axis);
}

void GridLayout::Distribute(std::vector<Slot>& slots, Axis axis) {
    const int children = static_cast<int>(slots.size());
    const int columns = ColumnCount(children);
    // The lead comes from the widest line, so a shorter last line stays in the same columns and is
    // not centred by itself.
    const float lead = axis == Axis::X ? Lead(align_, Room(axis) - Span(std::min(columns, children), axis)) : 0;
    for (int i = 0; i < children; ++i) {
        slots[i].start = lead + (axis == Axis::X ? i % columns : i / columns) * Along(cell_ + spacing_, axis);
        slots[i].length = Along(cell_, axis);
    }
}

}  // namespace Vantrel
