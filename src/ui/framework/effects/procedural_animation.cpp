/*
 * Builds small animations for one element and strings them together in one sequence. The methods
 * named "Actual" work on the node they are given and return the tween unattached; the others call
 * them or Tweens and append the result to Sequence. Starting values such as position, scale or
 * alpha are applied when a method is called, not when the sequence gets to that step, so an
 * element with a late step waits in its starting state.
 */
#include "ui/framework/effects/procedural_animation.h"

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace Vantrel {
namespace {

/// Screens pass in whatever their lookup of a child gave, which has reported a missing one already.
template <class T>
Ref<T> PartOf(const Ref<Node>& node, std::string_view what) {
    const Ref<T> part = node ? node->GetComponent<T>() : nullptr;
    // Only a node that lacks the part is reported. The caller gets an empty reference in both
    // cases and skips its starting value.
    if (node && !part) ContentCheck::Report(fmt::format("{} has no {} to animate", node->Path(), what));
    return part;
}

}  // namespace

Tween ProceduralAnimation::Appended(const Tween& tween) const {
    Append(tween);
    return tween;
}

void ProceduralAnimation::SetNodeActive(bool active) const {
    // The callback holds its own reference to the element and does not depend on this object still
    // being there.
    Sequence.AppendCallback(Element, [element = Element, active] { element->SetActive(active); });
}

void ProceduralAnimation::PopScale(float startScale, float maxScale, float expandDuration, float shrinkDuration) const {
    Append(PopScaleActual(Element, startScale, maxScale, expandDuration, shrinkDuration));
}

Tween ProceduralAnimation::FlyIn(Vec3 offset, float duration) const {
    // The place where the element is now becomes the end: at (50, 0) with an offset of (0, 100) it
    // jumps to (50, 100) and flies back. Call it while the element is at its resting place, as a
    // second call would take the shifted position for the end.
    return Element ? FlyFromTo(Element->Position() + offset, Element->Position(), duration) : Tween();
}

Tween ProceduralAnimation::FlyFromTo(Vec3 start, Vec3 end, float duration) const {
    if (Element) Element->SetPosition(start);
    return Appended(Tweens::Move(Element, end, duration));
}

Tween ProceduralAnimation::Flip(float duration) const {
    // Mirrors the element and turns it back to a scale of 1. Any other scale it had, on any axis,
    // is lost.
    if (Element) Element->SetLocalScale({-1, 1, 1});
    return Appended(Tweens::ScaleX(Element, 1, duration));
}

Tween ProceduralAnimation::ScaleStampInImage(float multiplier, float duration) const {
    return Appended(ScaleStampInActual(Element, multiplier, duration));
}

Tween ProceduralAnimation::ScaleFadeStampInText(float multiplier, float duration) const {
    const Tween stamp = ScaleStampInImage(multiplier, duration);
    // Joined right after the stamp is appended, so that both run at the same time. Another append
    // in between would tie the fade to that step instead.
    Join(FadeInTextActual(Element, 0, 1, duration));
    return stamp;
}

void ProceduralAnimation::ChangeText(std::string finalText, std::string firstText) const {
    // The first text shows at once, and the final one when the sequence gets there.
    SetTextActual(std::move(firstText));
    Sequence.AppendCallback(Element, [element = Element, finalText] { SetTextActual(element, finalText); });
}

Tween ProceduralAnimation::RollText(int startValue, int endValue, float duration, std::string prefix,
                                    std::string suffix) const {
    return Appended(
        RollTextActual(Element, startValue, endValue, duration, std::move(prefix), std::move(suffix), true));
}

Tween ProceduralAnimation::ScaleStampInActual(const Ref<Node>& node, float startingScaleMultiplier, float duration) {
    if (!node) return {};
    // The present scale is the one to return to: a scale of 2 with a multiplier of 3 starts at 6
    // and settles at 2. Calling this during a stamp would make the scale of that moment the final
    // one.
    const Vec3 scale = node->LocalScale();
    node->SetLocalScale(scale * startingScaleMultiplier);
    return Tweens::Scale(node, scale, duration).SetEase(Ease::OutBack);
}

Sequence ProceduralAnimation::PopScaleActual(const Ref<Node>& node, float startScale, float maxScale,
                                             float expandDuration, float shrinkDuration) {
    if (node) node->SetLocalScale(startScale);
    if (shrinkDuration == 0) shrinkDuration = expandDuration /= 2;
    // Each leg takes half of the duration held by now: 0.4 and 0.2 give legs of 0.2 and 0.1
    // seconds. A shrink duration of 0 first turns 0.4 into 0.2 for both, which gives two legs of
    // 0.1. The node ends at startScale, not at the scale it had before.
    return Tweens::NewSequence(node)
        .Append(Tweens::Scale(node, maxScale, expandDuration / 2))
        .Append(Tweens::Scale(node, startScale, shrinkDuration / 2));
}

Tween ProceduralAnimation::FadeInTextActual(const Ref<Node>& node, float startAlpha, float endAlpha, float duration) {
    const auto text = PartOf<Text>(node, "text");
    if (text) text->SetAlpha(startAlpha);
    return Tweens::Fade(text, endAlpha, duration);
}

Tween ProceduralAnimation::FadeInImageActual(const Ref<Node>& node, float startAlpha, float endAlpha, float duration) {
    const auto image = PartOf<Image>(node, "image");
    // Replaces the whole colour, so a tint on the image turns white.
    if (image) image->SetColor(Color::White().WithAlpha(startAlpha));
    return Tweens::Fade(image, endAlpha, duration);
}

void ProceduralAnimation::SetTextActual(const Ref<Node>& label, std::string text) {
    if (const auto part = PartOf<Text>(label, "text")) part->SetText(std::move(text));
}

Tween ProceduralAnimation::RollTextActual(const Ref<Node>& label, int64_t startValue, int64_t endValue, float duration,
                                          std::string prefix, std::string suffix, bool blankAtStart) {
    // Hides the old text until the tween sets its first value, which matters when the roll waits
    // in a sequence.
    if (blankAtStart) SetTextActual(label, "");
    return Tweens::Value(label, startValue, endValue, duration,
                         [=](int64_t value) { SetTextActual(label, prefix + FormatNumber(value, "N0") + suffix); });
}

}  // namespace Vantrel
