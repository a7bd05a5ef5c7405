// Widgets that show something, in a colour: the base of `Image` and `Text`.
#pragma once

#include "platform/widgets/arranger.h"

namespace Vantrel {

class Graphic : public Arranger {
public:
    /// Whether the pointer stops here. An image's default is true, a text's false. Layout field `blocks`.
    bool raycastTarget = true;

    [[nodiscard]] virtual Color GetColor() const { return color_; }
    virtual void SetColor(Color color) { Restyle(color_, color); }
    [[nodiscard]] float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    bool Catches(Vec2 point) const override { return raycastTarget && Covers(point); }

protected:
    /// Most graphics have no part in the layout pass; one that has calls `Arranger::OnEnable`.
    void OnEnable() override {}
    void OnDisable() override {}

    Color color_;
};

}  // namespace Vantrel
