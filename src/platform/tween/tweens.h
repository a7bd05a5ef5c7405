// Ready-made tweens: of a node's place, turn and size, and of a component's colour, opacity and fill.
// Given an empty handle, each answers a tween that has already ended.
#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace Vantrel::Tweens {

/// In the world.
Tween Move(const Ref<Node>& node, Vec3 to, float seconds);
Tween MoveX(const Ref<Node>& node, float to, float seconds);
Tween MoveY(const Ref<Node>& node, float to, float seconds);
Tween LocalMove(const Ref<Node>& node, Vec3 to, float seconds);
Tween LocalMoveX(const Ref<Node>& node, float to, float seconds);
Tween LocalMoveY(const Ref<Node>& node, float to, float seconds);
Tween AnchoredMove(const Ref<Node>& node, Vec2 to, float seconds);
Tween AnchoredMoveX(const Ref<Node>& node, float to, float seconds);
Tween AnchoredMoveY(const Ref<Node>& node, float to, float seconds);
/// In the world, and additive: several on one node add up.
Tween MoveBy(const Ref<Node>& node, Vec3 offset, float seconds);
/// To a world position, in arcs of that height. Linear unless set.
Tween Jump(const Ref<Node>& node, Vec3 to, float height, int jumps, float seconds);

/// Both take the shortest way; with `SetRelative` they turn by the angles, which may be beyond 360.
Tween Rotate(const Ref<Node>& node, Vec3 degrees, float seconds);
Tween LocalRotate(const Ref<Node>& node, Vec3 degrees, float seconds);

Tween Scale(const Ref<Node>& node, Vec3 to, float seconds);
Tween Scale(const Ref<Node>& node, float to, float seconds);
Tween ScaleX(const Ref<Node>& node, float to, float seconds);
Tween ScaleY(const Ref<Node>& node, float to, float seconds);
Tween SizeDelta(const Ref<Node>& node, Vec2 to, float seconds);

/// Springs out by `punch` and settles where it was, even when punches overlap. `vibrato` is swings a second;
/// `elasticity` (0 to 1) is how far it swings to the other side.
Tween PunchScale(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Trembles in x and y, ever less, and settles where it was. Each swing turns back, give or take `randomness` degrees.
Tween ShakeScale(const Ref<Node>& node, float seconds, float strength, int vibrato = 10, float randomness = 90);
Tween ShakePosition(const Ref<Node>& node, float seconds, float strength, int vibrato = 10, float randomness = 90);

/// A property of any object, by its methods: `Property(slider, &Slider::Value, &Slider::SetValue, 1.f, 0.3f)`.
template <class Target, class Get, class Set, class T>
Tween Property(const Ref<Target>& target, Get get, Set set, T to, float seconds) {
    return To<T>(
        target, [=] { return std::invoke(get, *target); }, [=](T value) { std::invoke(set, *target, value); }, to,
        seconds);
}

/// Of an image, a text or a sprite.
template <class Graphic>
Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

/// Of a canvas group, an image, a text or a sprite.
template <class Graphic>
Tween Fade(const Ref<Graphic>& graphic, float to, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

/// Of an image.
template <class Graphic>
Tween FillAmount(const Ref<Graphic>& graphic, float to, float seconds) {
    return Property(graphic, &Graphic::FillAmount, &Graphic::SetFillAmount, to, seconds);
}

}  // namespace Vantrel::Tweens
