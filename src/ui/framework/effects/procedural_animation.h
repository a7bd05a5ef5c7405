// Builds the entrance of one element (a pop, a stamp, a rolling number) as a sequence.
#pragma once

#include <string>

#include "platform/tween/tweens.h"

namespace Vantrel {

/// Each step puts the element in its starting pose at once, and appends the way to its final pose.
/// The sequence plays by itself from the next frame, so build it whole. Positions are in the world.
class ProceduralAnimation {
public:
    explicit ProceduralAnimation(const Ref<Node>& element) : Sequence(Tweens::NewSequence(element)), Element(element) {}

    Vantrel::Sequence Sequence;
    Ref<Node> Element;

    void Wait(float delay) const { Sequence.AppendInterval(delay); }
    void SetNodeActive(bool active) const;
    void Append(const Tween& tween) const { Sequence.Append(tween); }
    void Join(const Tween& tween) const { Sequence.Join(tween); }

    void PopScale(float startScale, float maxScale, float expandDuration, float shrinkDuration = 0) const;
    Tween FlyIn(Vec3 offset, float duration) const;
    Tween FlyFromTo(Vec3 start, Vec3 end, float duration) const;
    Tween Flip(float duration) const;
    Tween ScaleStampInImage(float multiplier, float duration) const;
    Tween ScaleFadeStampInText(float multiplier, float duration) const;
    void ChangeText(std::string finalText, std::string firstText = {}) const;
    void SetTextActual(std::string text) const { SetTextActual(Element, std::move(text)); }
    Tween RollText(int startValue, int endValue, float duration, std::string prefix = {},
                   std::string suffix = {}) const;

    // These append nothing: the caller places the tween, or lets it play alone.
    static Tween ScaleStampInActual(const Ref<Node>& node, float startingScaleMultiplier, float duration);
    /// Each way takes half of its duration; without a `shrinkDuration`, both take a quarter of the other.
    static Vantrel::Sequence PopScaleActual(const Ref<Node>& node, float startScale, float maxScale,
                                            float expandDuration, float shrinkDuration = 0);
    static Tween FadeInTextActual(const Ref<Node>& node, float startAlpha, float endAlpha, float duration);
    static Tween FadeInImageActual(const Ref<Node>& node, float startAlpha, float endAlpha, float duration);
    static void SetTextActual(const Ref<Node>& label, std::string text);
    static Tween RollTextActual(const Ref<Node>& label, int64_t startValue, int64_t endValue, float duration,
                                std::string prefix = {}, std::string suffix = {}, bool blankAtStart = false);

private:
    Tween Appended(const Tween& tween) const;
};

}  // namespace Vantrel
