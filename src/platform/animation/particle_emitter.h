// Sparks, confetti and showers of coins: sprites that are thrown, fall, spin and fade.
#pragma once

#include "platform/animation/curve.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/widgets/widget.h"

namespace Vantrel {

/// Particles start anywhere in the node's rectangle and live in its space. Below a canvas they are drawn in the node's
/// place in the tree; otherwise in the world, by `layer` and `order`. Layout key `particles`.
class ParticleEmitter final : public Widget {
public:
    /// Each particle takes one of each at random. Without sprites it is a square.
    std::vector<Ref<Sprite>> sprites;
    std::vector<Color> colors;
    /// How many come at once when it starts, how many a second after that, and for how long (0 for ever).
    int burst = 0;
    float rate = 0;
    float duration = 0;
    /// Each is drawn between x and y: seconds, units a second, the width in units, degrees a second.
    Vec2 life{1, 1}, speed{100, 200}, size{32, 32}, spin;
    /// The fan that they are thrown in, in degrees; 90 is up.
    float direction = 90, spread = 360;
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, as an exponent.
    float drag = 0;
    /// Over a particle's life, from 0 to 1.
    Curve<float> alpha{{{0.6f, 1}, {1, 0}}}, scale{{{0, 1}}};
    bool playOnEnable = true;
    SortingLayer layer = SortingLayer::AboveCards;
    int order = 0;

    void Play();
    /// Those in the air live on.
    void Stop() { emitting_ = false; }
    void Emit(int count);
    [[nodiscard]] int Count() const { return static_cast<int>(particles_.size()); }

    void Describe(Fields& f) override;
    void Paint(DrawList& list, const Inherited& inherited) override;

private:
    struct Particle {
        Ref<Sprite> sprite;
        Color color;
        Vec2 position, velocity;
        float size, angle, spin, life, age = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Step();

    std::vector<Particle> particles_;
    /// Its own, so that decoration never changes what a seed deals.
    Random random_{0};
    bool emitting_ = false;
    /// The burst waits for the next step, by when the node has its size.
    bool burstDue_ = false;
    float emittedFor_ = 0;
    float owed_ = 0;
};

}  // namespace Vantrel
