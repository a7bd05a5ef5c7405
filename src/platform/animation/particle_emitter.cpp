/*
 * Throws particles, moves them once a frame and draws them. `Play` only sets flags; `Step`, hooked
 * to the animation phase while the component is enabled, turns them into `Emit` calls, then moves
 * and ages everything in `particles_`. `Paint` only reads that list. Below a canvas the drawing is
 * left to the canvas; elsewhere a `WorldParticles` on the same node calls `Paint`.
 */
#include "platform/animation/particle_emitter.h"

#include "platform/base/time.h"
#include "platform/widgets/canvas.h"

namespace Vantrel {
namespace {

constexpr int kMostParticles = 500;

/// Draws the emitter of its node when no canvas does.
class WorldParticles final : public Drawable {
    void Draw(DrawList& list) override {
        const auto emitter = GetComponent<ParticleEmitter>();
        // Looked up again at each draw, so a node that has come under a canvas since `OnStart` is
        // not drawn here.
        if (!emitter || emitter->Count() == 0 || GetNode()->GetComponentInParent<Canvas>()) return;
        list.BeginGroup({emitter->layer, emitter->order, GetNode()->Position().z, GetNode()->InstanceId()});
        emitter->Paint(list, {});
    }
};

}  // namespace

void ParticleEmitter::Describe(Fields& f) {
    f("sprites", sprites)("colors", colors)("burst", burst)("rate", rate)("duration", duration);
    f("life", life)("speed", speed)("size", size)("spin", spin)("direction", direction)("spread", spread);
    f("gravity", gravity)("drag", drag)("alpha", alpha)("scale", scale);
    f("playOnEnable", playOnEnable)("layer", layer)("order", order);
    f.Method("Play", this, &ParticleEmitter::Play).Method("Stop", this, &ParticleEmitter::Stop);
    f.Method("Emit", this, &ParticleEmitter::Emit);
}

void ParticleEmitter::OnCreate() { random_ = Random(GetNode()->InstanceId()); }

void ParticleEmitter::OnEnable() {
    Loop::On(Phase::Animation).Add(this, &ParticleEmitter::Step);
    if (playOnEnable) Play();
}

void ParticleEmitter::OnStart() {
    if (!GetNode()->GetComponentInParent<Canvas>()) GetNode()->GetOrAddComponent<WorldParticles>();
}

void ParticleEmitter::OnDisable() {
    Loop::On(Phase::Animation).Remove(this, &ParticleEmitter::Step);
    particles_.clear();
    emitting_ = burstDue_ = false;
}

void ParticleEmitter::Play() {
    // Particles already in the air stay, so playing again adds to them.
    emitting_ = burstDue_ = true;
    emittedFor_ = owed_ = 0;
}

void ParticleEmitter::Emit(int count) {
    const auto within = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    const auto oneOf = [this]<class T>(const std::vector<T>& list) {
        return list.empty() ? T() : list[random_.Range(0, static_cast<int>(list.size()))];
    };
    const Rect area = GetNode()->LocalRect();
    // What goes beyond the cap is dropped, not put off: with 490 in the air, `Emit(20)` adds 10.
    for (; count > 0 && Count() < kMostParticles; --count) {
        const float heading = (direction + within({-spread / 2, spread / 2})) * kRadiansPerDegree;
        // Life is raised to at least one fixed step because `Paint` divides the age by it.
        particles_.push_back({.sprite = oneOf(sprites),
                              .color = oneOf(colors),
                              .position = area.Min() + area.Size().Times({random_.Value(), random_.Value()}),
                              .velocity = Vec2{std::cos(heading), std::sin(heading)} * within(speed),
                              .size = within(size),
                              .angle = spin == Vec2() ? 0 : within({0, 360}),
                              .spin = within(spin),
                              .life = std::max(within(life), Time::kFixedStep)});
    }
}

void ParticleEmitter::Step() {
    const float seconds = Time::Delta();
    if (std::exchange(burstDue_, false)) Emit(burst);
    if (emitting_) {
        owed_ += rate * seconds;
        // Only whole particles come out and the fraction carries over. At a rate of 45 and 60
        // frames a second, 0.75 is owed each frame, which emits 0, 1, 1 and 1 over four frames.
        Emit(static_cast<int>(owed_));
        owed_ -= std::floor(owed_);
        emittedFor_ += seconds;
        emitting_ = duration <= 0 || emittedFor_ < duration;
    }
    // Asks for another frame only while there is something to emit or move, so a finished emitter
    // does not keep the loop awake.
    if (emitting_ || !particles_.empty()) Loop::WantNextFrame();
    if (particles_.empty()) return;

    // An exponential makes the loss independent of the frame rate: two steps of half a second keep
    // as much speed as one of a whole second.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept - Vec2{0, gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Leaves only particles younger than their life, which keeps the progress in `Paint` below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    Node::MarkChanged();
}

void ParticleEmitter::Paint(DrawList& list, const Inherited& inherited) {
    const Matrix toWorld = inherited.Place(*GetNode());
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        // Scaled from its natural size, so that all the particles of a sprite share one raster.
        const Vec2 natural = particle.sprite ? particle.sprite->Size() : Vec2{1, 1};
        // The width alone sets the factor, which keeps the proportions: a sprite of 64 by 128 at
        // size 32 is scaled by 0.5 and covers 32 by 64.
        const Matrix place = Matrix::Compose(Vec3::From(particle.position), Quaternion::Euler({0, 0, particle.angle}),
                                             Vec3::All(particle.size * scale.Evaluate(progress) / natural.x));
        list.Add(particle.sprite ? particle.sprite->Art() : nullptr, toWorld * place,
                 Rect::Between(-natural / 2, natural / 2),
                 inherited.Tinted(particle.color.WithAlpha(particle.color.a * Clamp01(alpha.Evaluate(progress)))));
    }
}

}  // namespace Vantrel
