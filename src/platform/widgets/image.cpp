/*
 * Draws a sprite or a plain colour over a node's rectangle. Once the layout's fields are read,
 * `TakeDefaults` settles solidity and size from what they left out. `Paint` works from the node's
 * current rectangle on each call.
 */
#include "platform/widgets/image.h"

#include "platform/widgets/layout_group.h"
#include "platform/widgets/text.h"

namespace Vantrel {

void Image::Describe(Fields& f) {
    f("sprite", sprite_)("color", color_)("mode", mode_)("solid", solid)("blocks", raycastTarget);
    f("fill", fill_.method)("amount", fill_.amount)("reversed", fill_.reversed);
    f.AfterRead([this](const Data& fields) { TakeDefaults(fields); });
}

void Image::TakeDefaults(const Data& fields) {
    // A colour given without `solid` makes a solid box only when no sprite was read.
    if (fields.Find("color") && !fields.Find("solid")) solid = !sprite_;
    const Node& node = *GetNode();
    const bool sized = node.SizeDelta() != Vec2() || node.AnchorMin() != node.AnchorMax();
    if (!sized && !GetComponent<LayoutGroup>() && !GetComponent<Text>()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite_) GetNode()->SetSize(sprite_->Size());
}

void Image::Paint(DrawList& list, const Inherited& inherited) {
    const Node& node = *GetNode();
    const Rect box = node.LocalRect();
    if ((!sprite_ && !solid) || box.width <= 0 || box.height <= 0) return;
    const Matrix toWorld = inherited.Place(node);
    if (!sprite_) return list.Add(nullptr, toWorld, box, inherited.Tinted(color_), fill_);

    Rect rect = box;
    const Vec2 natural = sprite_->Size();
    if (mode_ != ImageMode::Stretch && natural.x > 0 && natural.y > 0) {
        const float wide = box.width / natural.x, high = box.height / natural.y;
        // A 200 by 100 sprite in a 100 by 100 box has scales 0.5 and 1: `Contain` draws it 100 by
        // 50, `Cover` 200 by 100, cut to the box.
        const Vec2 half = natural * (mode_ == ImageMode::Contain ? std::min(wide, high) : std::max(wide, high)) / 2;
        rect = Rect::Between(box.Center() - half, box.Center() + half);
    }
    if (mode_ == ImageMode::Cover) list.PushClip(toWorld, box);
    list.Add(sprite_->Art(), toWorld, rect, inherited.Tinted(color_), fill_);
    if (mode_ == ImageMode::Cover) list.PopClip();
}

}  // namespace Vantrel
