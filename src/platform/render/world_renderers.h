// Sprites, boxes and texts that stand in the world, outside any canvas. Each is centred on its node.
#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"
#include "platform/render/text_layout.h"

namespace Vantrel {

/// Sorted by layer, order, and then the node's world z.
class WorldRenderer : public Drawable {
public:
    [[nodiscard]] SortingLayer Layer() const { return layer_; }
    void SetLayer(SortingLayer layer) { Change(layer_, layer); }
    [[nodiscard]] int Order() const { return order_; }
    void SetOrder(int order) { Change(order_, order); }

    [[nodiscard]] virtual Color GetColor() const { return color_; }
    virtual void SetColor(Color color) { Change(color_, color); }
    [[nodiscard]] float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    void Describe(Fields& f) override;
    [[nodiscard]] bool DrawsBelow(const SortKey& cover) const override;
    /// Below by its layer or order: its depth moves with its node.
    [[nodiscard]] bool StaysBelow(const SortKey& cover) const override;
    /// Each of its fields marks a change that may show anywhere when it changes, so only its place can have moved.
    [[nodiscard]] bool DrawsAsBefore(uint64_t count) const override;

protected:
    /// Begins the group; false when a one-sided renderer has its back to the camera.
    [[nodiscard]] bool Begin(DrawList& list) const;

    template <class T>
    static void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        NoteChange();
    }
    static void NoteChange();

    Color color_;

private:
    [[nodiscard]] SortKey Key() const;

    SortingLayer layer_ = SortingLayer::Default;
    int order_ = 0;
    bool oneSided_ = false;
};

/// `sprite: cards/back`, or `sprite: { sprite: …, size: [w, h], color, layer, order, oneSided }`.
class SpriteRenderer final : public WorldRenderer {
public:
    [[nodiscard]] Ref<Sprite> GetSprite() const { return sprite_; }
    void SetSprite(const Ref<Sprite>& sprite) { Change(sprite_, sprite); }
    /// The sprite's own, until one is set.
    [[nodiscard]] Vec2 Size() const;
    void SetSize(Vec2 size) { Change(size_, std::optional(size)); }
    /// With the node's world scale.
    [[nodiscard]] Vec3 BoundsSize() const;

    void Describe(Fields& f) override;
    void Draw(DrawList& list) override;

private:
    Ref<Sprite> sprite_;
    std::optional<Vec2> size_;
};

/// The surface of a box: a data asset of `type: Material`.
class Material final : public Asset {
public:
    /// The faces towards -z and +z. Without a sprite a face is plain white.
    Ref<Sprite> front, back;
    Color sideColor;
    /// Multiplies all of it.
    Color color;
    /// The corner radius of the two sprites, which the sides stay clear of.
    float cornerRadius = 0;

    void Describe(Fields& f) override;
};

/// A tile. `box: { material: …, size: [w, h, depth] }`.
class BoxRenderer final : public WorldRenderer {
public:
    [[nodiscard]] Ref<Material> GetMaterial() const { return material_; }
    void SetMaterial(const Ref<Material>& material) { Change(material_, material); }
    [[nodiscard]] Vec3 Size() const { return size_; }
    /// With the node's world scale.
    [[nodiscard]] Vec3 BoundsSize() const;

    void Describe(Fields& f) override;
    void Draw(DrawList& list) override;

private:
    Ref<Material> material_;
    Vec3 size_ = Vec3::All(1);
};

/// `worldText: { text: …, style: … }`, fitted to the node's rectangle when that has a size.
class WorldText final : public WorldRenderer {
public:
    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    [[nodiscard]] Color GetColor() const override { return style_.color; }
    void SetColor(Color color) override { Change(style_.color, color); }

    void Describe(Fields& f) override;
    void Draw(DrawList& list) override;

private:
    std::string text_;
    TextStyle style_;
    std::shared_ptr<const TextLayout> layout_;
    Vec2 laidOutFor_;
};

}  // namespace Vantrel
