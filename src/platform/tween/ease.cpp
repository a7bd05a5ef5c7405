/*
 * Turns the share of time that has passed into the share of motion that is done. `Eased` picks a
 * family's "in" curve from the table and mirrors it for the other two forms. The table is indexed
 * by arithmetic on `Ease`, so both must keep the same order.
 */
#include "platform/tween/ease.h"

#include "platform/base/math.h"

namespace Vantrel {
namespace {

// Makes the "in" curve dip to about -0.1, near t = 0.42, before it rises.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float BounceOut(float t) {
    // The factor is 2.75 squared, so neighbouring arcs meet at 1: at t = 2/2.75 they give 0.25 +
    // 0.75 and 0.0625 + 0.9375.
    const auto arc = [t](float middle, float height) {
        const float offset = t - middle / 2.75f;
        return 7.5625f * offset * offset + height;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" curve of each family, in the order of `Ease`. The other two are its mirror images.
constexpr float (*kCurvesIn[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float time) {
    // The ends bypass the curves, as the exponential one gives 2^-10 at 0.
    if (ease == Ease::Linear || time <= 0 || time >= 1) return Clamp01(time);
    // OutQuad gives 4: 4 / 3 is the second family, 4 % 3 = 1 its "out" form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kCurvesIn[index / 3];
    switch (index % 3) {
        case 0: return in(time);
        case 1: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

}  // namespace Vantrel
