/*
 * Measures, shapes and paints a text, repeating the slow work only when its input has changed.
 * Setters that affect the shape go through Reshape, which drops the kept results. Preferred then
 * measures again on demand, and Paint gets its layout from Shaped, which also makes a new one when
 * the box has another size.
 */
#include "platform/widgets/text.h"

#include "platform/render/theme.h"

namespace Vantrel {
namespace {

/// Rounding in the layout must neither wrap a text that was measured to fit, nor have it shaped again.
constexpr float kSlack = 1;
constexpr float kSameSize = 0.05f;

}  // namespace

Text::Text() : style_(Theme::FindStyle("body").value_or(TextStyle())) { raycastTarget = false; }

void Text::Describe(Fields& f) {
    f("value", text_);
    style_.Describe(f);
    f("padding", margins_)("blocks", raycastTarget);
    DescribeFit(f);
}

template <class T>
void Text::Reshape(T& field, const T& value) {
    if (!Change(field, value)) return;
    shaped_.reset();
    naturalWidth_.reset();
    wrapped_.reset();
}

void Text::SetText(std::string text) { Reshape(text_, text); }
void Text::SetStyle(const TextStyle& style) { Reshape(style_, style); }
void Text::SetFont(std::string font) { Reshape(style_.font, font); }
void Text::SetFontSize(float size) { Reshape(style_.size, size); }
void Text::SetOutlineColor(Color color) { Reshape(style_.outlineColor, color); }

float Text::Preferred(Axis axis) {
    if (text_.empty()) return 0;
    if (axis == Axis::X) {
        if (!naturalWidth_) naturalWidth_ = std::ceil(TextLayout::Measure(text_, style_).x) + kSlack;
        return *naturalWidth_ + margins_.Total().x;
    }
    // Margins wider than the node would make the box negative, so it counts as 0.
    const float width = std::max(Box().width, 0.f);
    // The height depends on the width, so both are kept. After an answer for 200, a width of
    // 200.03 reuses it and 201 measures again.
    if (!wrapped_ || std::abs(wrapped_->x - width) > kSameSize)
        wrapped_ = Vec2{width, std::ceil(TextLayout::Measure(text_, style_, width).y) + kSlack};
    return wrapped_->y + margins_.Total().y;
}

const std::shared_ptr<const TextLayout>& Text::Shaped() {
    const Vec2 size{std::max(Box().width, 0.f), std::max(Box().height, 0.f)};
    if (!shaped_ || (size - shapedFor_).Length() > kSameSize) {
        shaped_ = TextLayout::Make(text_, style_, size);
        shapedFor_ = size;
        overflowChecked_ = false;
    }
    return shaped_;
}

void Text::Paint(DrawList& list, const Inherited& inherited) {
    if (text_.empty()) return;
    const std::shared_ptr<const TextLayout>& shaped = Shaped();
    // The exchange marks the check as done at once, so an overflow is reported once for each
    // shaping and not at each paint.
    if (!std::exchange(overflowChecked_, true) && shaped->Overflows()) shaped->ReportOverflow(GetNode()->Path());
    // The text's natural size is centred in the box: 40 wide in a box from 0 to 100, it lies from
    // 30 to 70.
    const Vec2 center = Box().Center(), half = shaped->NaturalSize() / 2;
    list.Add(shaped, inherited.Place(*GetNode()), Rect::Between(center - half, center + half),
             inherited.Tinted(style_.color));
}

}  // namespace Vantrel
