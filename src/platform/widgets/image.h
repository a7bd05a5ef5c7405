// A sprite, or a plain colour, in a node's rectangle.
#pragma once

#include "platform/render/sprite.h"
#include "platform/widgets/graphic.h"

namespace Vantrel {

/// `Contain` and `Cover` keep the sprite's proportions: inside the rectangle, or filling it and cut to it.
NAMED_ENUM(ImageMode, Stretch, Contain, Cover);

/// A node that the layout gives no size takes its sprite's. Layout key `image`.
class Image : public Graphic {
public:
    /// Whether it is a rectangle of its colour while it has no sprite. A layout that gives only a colour sets it;
    /// otherwise an image that still waits for its sprite shows nothing.
    bool solid = false;

    [[nodiscard]] const Ref<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(const Ref<Sprite>& sprite) { Change(sprite_, sprite); }
    void SetMode(ImageMode mode) { Change(mode_, mode); }
    void SetNativeSize();

    [[nodiscard]] float FillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount) { Change(fill_.amount, Clamp01(amount)); }
    [[nodiscard]] FillMethod GetFillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod method) { Change(fill_.method, method); }

    void Describe(Fields& f) override;
    void Paint(DrawList& list, const Inherited& inherited) override;

private:
    void TakeDefaults(const Data& fields);

    Ref<Sprite> sprite_;
    ImageMode mode_ = ImageMode::Stretch;
    Fill fill_;
};

}  // namespace Vantrel
