// A plain or rich text in a node's rectangle.
#pragma once

#include "platform/render/text_layout.h"
#include "platform/widgets/graphic.h"

namespace Vantrel {

/// It starts in the theme's style "body". A side that the layout leaves at 0 follows the text. Layout key `text`.
class Text : public Graphic {
public:
    Text();

    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    [[nodiscard]] const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    /// Families to try before the usual ones.
    void SetFont(std::string font);
    void SetFontSize(float size);
    void SetOutlineColor(Color color);
    void SetMargins(Edges margins) { Change(margins_, margins); }

    Color GetColor() const override { return style_.color; }
    void SetColor(Color color) override { Restyle(style_.color, color); }

    /// The rectangle less the margins, and the text as it is shaped for that now.
    [[nodiscard]] Rect Box() const { return margins_.Inside(GetNode()->LocalRect()); }
    [[nodiscard]] const std::shared_ptr<const TextLayout>& Shaped();

    void Describe(Fields& f) override;
    float Preferred(Axis axis) override;
    void Paint(DrawList& list, const Inherited& inherited) override;

protected:
    void OnEnable() override { Arranger::OnEnable(); }
    void OnDisable() override { Arranger::OnDisable(); }

private:
    template <class T>
    void Reshape(T& field, const T& value);

    std::string text_;
    TextStyle style_;
    Edges margins_;

    // Shaping is slow, so its results are kept with what they were made for.
    std::shared_ptr<const TextLayout> shaped_;
    Vec2 shapedFor_;
    bool overflowChecked_ = false;
    std::optional<float> naturalWidth_;
    /// The width that was asked about, and the height at it.
    std::optional<Vec2> wrapped_;
};

}  // namespace Vantrel
