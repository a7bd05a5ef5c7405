/*
 * Turns sprites, boxes and laid-out texts into entries of a draw list. Each Draw checks that it
 * has something to show and then calls Begin, which refuses a one-sided renderer seen from behind
 * and otherwise opens a group under its sort key. The entries added next belong to that group, so
 * nothing may be added before Begin has returned true.
 */
#include "platform/render/world_renderers.h"

#include "platform/render/display.h"
#include "platform/scene/node.h"

namespace Vantrel {
namespace {

/// From the top left, and from in front.
constexpr Vec3 kTowardsLight{-0.35f, 0.6f, -0.72f};
constexpr float kLitSide = 0.9f, kShadingRange = 0.2f;

Rect Centered(Vec2 size) { return Rect::Between(size / -2, size / 2); }

/// A plane is seen from the front when the camera is on its -z side.
bool FacesCamera(const Matrix& plane) { return plane.x.Cross(plane.y).Dot(plane.origin - Camera::Main().position) > 0; }

SharedPicture ArtOf(const Ref<Sprite>& sprite) { return sprite ? sprite->Art() : nullptr; }

}  // namespace

// Counts as a change anywhere, not as one at this node. DrawsAsBefore relies on that and asks only
// whether the node was placed.
void WorldRenderer::NoteChange() { Node::MarkChanged(); }

// Leaves color_ out: sprites and boxes list it themselves, and a text keeps its colour in its
// style.
void WorldRenderer::Describe(Fields& f) { f("layer", layer_)("order", order_)("oneSided", oneSided_); }

SortKey WorldRenderer::Key() const {
    return {layer_, order_, GetNode()->LocalToWorld().origin.z, GetNode()->InstanceId()};
}

bool WorldRenderer::DrawsBelow(const SortKey& cover) const { return Vantrel::DrawsBelow(Key(), cover); }

// With equal layer and order the answer is false, even if the depth puts this one below now.
bool WorldRenderer::StaysBelow(const SortKey& cover) const {
    return layer_ != cover.layer ? layer_ < cover.layer : order_ < cover.order;
}

bool WorldRenderer::DrawsAsBefore(uint64_t count) const { return !GetNode()->PlacedSince(count); }

bool WorldRenderer::Begin(DrawList& list) const {
    if (oneSided_ && !FacesCamera(GetNode()->LocalToWorld())) return false;
    list.BeginGroup(Key());
    return true;
}

Vec2 SpriteRenderer::Size() const { return size_ ? *size_ : sprite_ ? sprite_->Size() : Vec2(); }

Vec3 SpriteRenderer::BoundsSize() const { return Vec3::From(Size()).Times(GetNode()->WorldScale()); }

void SpriteRenderer::Describe(Fields& f) {
    f("sprite", sprite_)("size", size_)("color", color_);
    WorldRenderer::Describe(f);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (sprite_ && Begin(list)) list.Add(sprite_->Art(), GetNode()->LocalToWorld(), Centered(Size()), {color_});
}

void Material::Describe(Fields& f) {
    f("color", color)("front", front)("back", back)("sideColor", sideColor)("cornerRadius", cornerRadius);
}

Vec3 BoxRenderer::BoundsSize() const { return size_.Times(GetNode()->WorldScale()); }

void BoxRenderer::Describe(Fields& f) {
    f("material", material_)("size", size_)("color", color_);
    WorldRenderer::Describe(f);
}

void BoxRenderer::Draw(DrawList& list) {
    if (!material_ || !Begin(list)) return;
    const Material& material = *material_;
    const Color tint = material.color * color_;
    const Vec3 half = size_ / 2;
    // Two edge directions give a side of the box. For size (2, 3, 0.5), right (1, 0, 0) and up (0,
    // 1, 0) give inward (0, 0, 1) and the origin (0, 0, -0.25): the front.
    const auto plane = [&](Vec3 right, Vec3 up) {
        const Vec3 inward = right.Cross(up);
        return GetNode()->LocalToWorld() * Matrix{right, up, inward, -inward.Times(half)};
    };

    // A face that is turned away still shows its rounded corners between the sides.
    const std::pair<Matrix, SharedPicture> faces[] = {{plane({1, 0, 0}, {0, 1, 0}), ArtOf(material.front)},
                                                      {plane({-1, 0, 0}, {0, 1, 0}), ArtOf(material.back)}};
    for (const auto& [face, art] : faces) {
        if (!FacesCamera(face))
            list.Add(ArtOf(material.front), face, Centered(size_.XY()), {material.sideColor * tint});
    }
    for (const Vec3 along : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, -1, 0}}) {
        const Matrix side = plane(along, {0, 0, 1});
        if (!FacesCamera(side)) continue;
        // side.z points into the box, so a side towards the light has a negative dot product and
        // gets brighter. On an unrotated box the top gets 0.9 + 0.2 * 0.6 = 1.02 and the bottom
        // 0.78.
        const float light = kLitSide - kShadingRange * side.z.Normalized().Dot(kTowardsLight);
        const float length = std::abs(along.Dot(size_)) - material.cornerRadius;
        list.Add(nullptr, side, Centered({length, size_.z}), {material.sideColor * tint, light});
    }
    for (const auto& [face, art] : faces) {
        if (FacesCamera(face)) list.Add(art, face, Centered(size_.XY()), {tint});
    }
}

void WorldText::SetText(std::string text) {
    // Compared before Change, which makes the two equal. The next Draw lays the text out again.
    if (text != text_) layout_.reset();
    Change(text_, text);
}

void WorldText::SetStyle(const TextStyle& style) {
    if (style != style_) layout_.reset();
    Change(style_, style);
}

void WorldText::Describe(Fields& f) {
    f("text", text_);
    style_.Describe(f);
    WorldRenderer::Describe(f);
}

void WorldText::Draw(DrawList& list) {
    if (text_.empty() || !Begin(list)) return;
    const Node& node = *GetNode();
    // The node's size can change without a call to this class, so it is compared at each drawing.
    if (!layout_ || laidOutFor_ != node.Size()) {
        laidOutFor_ = node.Size();
        layout_ = TextLayout::Make(text_, style_, laidOutFor_);
        layout_->ReportOverflow(node.Path());
    }
    // Puts the pivot on the node's origin: size (4, 2) with pivot (0.5, 0.5) spans (-2, -1) to (2,
    // 1).
    const Vec2 size = layout_->NaturalSize(), corner = -size.Times(node.Pivot());
    list.Add(layout_, node.LocalToWorld(), Rect::Between(corner, corner + size), {style_.color});
}

}  // namespace Vantrel
