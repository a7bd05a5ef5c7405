/*
 * Builds the ready-made tweens for nodes. Plain moves and scales pair a getter with a setter, for
 * a whole vector or for one axis; turns, jumps and wobbles supply their own `Begin`, which reads
 * the starting value when the tween starts. The lambdas use the node without a test, relying on
 * `Custom` to run nothing once the target is gone. Punches and shakes differ just in their list of
 * offsets, and overlapping ones share a resting value through `RestOf`.
 */
#include "platform/tween/tweens.h"

#include <map>

#include "platform/base/engine_local.h"
#include "platform/base/random.h"

namespace Vantrel::Tweens {
namespace {

/// One of a node's vectors.
struct Channel {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};
// `RestOf` tells channels apart by address, so wobbles must be given these very objects and not
// copies.
constexpr Channel kWorld{&Node::Position, &Node::SetPosition};
constexpr Channel kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Channel kAnchored{&Node::AnchoredPosition3D, &Node::SetAnchoredPosition3D};
constexpr Channel kScale{&Node::LocalScale, &Node::SetLocalScale};

Tween Whole(const Ref<Node>& node, Channel channel, Vec3 to, float seconds) {
    return Property(node, channel.get, channel.set, to, seconds);
}

/// Leaves the other axes to whatever else moves them.
Tween Axis(const Ref<Node>& node, Channel channel, float Vec3::*axis, float to, float seconds) {
    const auto get = [=](Node& n) { return (n.*channel.get)().*axis; };
    const auto set = [=](Node& n, float value) {
        // Read afresh at each write, so that a tween of x and one of y can run on the same node
        // together.
        Vec3 vector = (n.*channel.get)();
        vector.*axis = value;
        (n.*channel.set)(vector);
    };
    return Property(node, get, set, to, seconds);
}

Tween Turn(const Ref<Node>& node, Quaternion (Node::*get)() const, void (Node::*set)(Quaternion), Vec3 degrees,
           float seconds) {
    return Custom(node, seconds, [=](bool relative) -> Apply {
        const Vec3 from = ((*node).*get)().ToEuler();
        // Brings a difference into -180 to 180: from 350 to 10 is -340, which becomes a turn of
        // 20.
        const auto shortest = [](float angle) { return std::remainder(angle, 360.f); };
        Vec3 by = degrees;
        // A relative turn is taken in full, so 720 degrees make two rounds.
        if (!relative) by = {shortest(by.x - from.x), shortest(by.y - from.y), shortest(by.z - from.z)};
        return [=](float progress) { ((*node).*set)(Quaternion::Euler(from + by * progress)); };
    });
}

/// Where a wobbling vector rests. Wobbles that overlap share it, or the later would take a swing for the rest.
std::shared_ptr<Vec3> RestOf(Node& node, const Channel& channel) {
    static EngineLocal<std::map<std::pair<int, const Channel*>, std::weak_ptr<Vec3>>> rests;
    // Clears entries whose wobbles have ended. It has to come before the lookup, which may add an
    // entry that is still empty and would count as expired.
    std::erase_if(*rests, [](const auto& entry) { return entry.second.expired(); });
    auto& known = (*rests)[{node.InstanceId(), &channel}];
    auto rest = known.lock();
    // The first wobble reads the vector while it is at rest. With a scale of 1 swung out to 1.2, a
    // second punch still gets 1.
    if (!rest) known = rest = std::make_shared<Vec3>((node.*channel.get)());
    return rest;
}

/// Swings through the offsets and back to rest. Each swing takes longer than the one before.
Tween Wobble(const Ref<Node>& node, const Channel& channel, std::vector<Vec3> offsets, float seconds) {
    // Rest is added at both ends, so n offsets make n + 1 swings.
    offsets.insert(offsets.begin(), Vec3());
    offsets.emplace_back();
    const auto begin = [node, channel = &channel, offsets](bool) -> Apply {
        auto shared = RestOf(*node, *channel);
        // `rest` is a copy, so a looping wobble can go on after `shared` has been let go.
        return [=, rest = *shared](float progress) mutable {
            const int swings = static_cast<int>(offsets.size()) - 1;
            // Swing k lasts k units. With 4 swings there are 10; at progress 0.5 the time is 5,
            // less 1 and 2 leaves 2, which is two thirds of the third swing.
            float time = progress * swings * (swings + 1) / 2;
            int swing = 1;
            for (; swing < swings && time > swing; ++swing) time -= swing;
            const Vec3 offset = Between(offsets[swing - 1], offsets[swing], Eased(Ease::OutQuad, time / swing));
            ((*node).*channel->set)(rest + offset);
            // The vector is back at rest, so the next wobble may read it anew. A wobble that is
            // killed early lets go when its timeline is destroyed.
            if (progress >= 1) shared.reset();
        };
    };
    // Each swing is eased by itself, so the whole runs evenly.
    return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

// `vibrato` counts swings per second: 10 over 0.5 seconds gives 5. Two is the least, one out and
// one back.
int SwingCount(int vibrato, float seconds) { return std::max(2, static_cast<int>(vibrato * seconds)); }

std::vector<Vec3> PunchOffsets(Vec3 punch, int swings, float elasticity) {
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings - 1; ++i) {
        // Each offset is smaller than the last and every second one points the other way, scaled
        // by the elasticity. A punch of 1 in 5 swings with elasticity 0.5 gives 1, -0.4, 0.6 and
        // -0.2; with 0 it does not swing past rest.
        offsets.push_back(punch * (1 - static_cast<float>(i) / swings) * (i % 2 ? -Clamp01(elasticity) : 1));
    }
    return offsets;
}

std::vector<Vec3> ShakeOffsets(float strength, int swings, float randomness) {
    std::vector<Vec3> offsets;
    // The offsets are drawn when the tween is made, so each loop repeats the same shake.
    float degrees = Random::Shared().Range(0.f, 360.f);
    for (int i = 0; i < swings - 1; ++i) {
        // Turns roughly about-face each time. With a randomness of 0 the shake stays on one line.
        degrees += 180 + Random::Shared().Range(-randomness, randomness);
        const Vec3 direction{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
        offsets.push_back(direction * strength * (1 - static_cast<float>(i) / swings));
    }
    return offsets;
}

}  // namespace

Tween Move(const Ref<Node>& node, Vec3 to, float seconds) { return Whole(node, kWorld, to, seconds); }
Tween MoveX(const Ref<Node>& node, float to, float seconds) { return Axis(node, kWorld, &Vec3::x, to, seconds); }
Tween MoveY(const Ref<Node>& node, float to, float seconds) { return Axis(node, kWorld, &Vec3::y, to, seconds); }
Tween LocalMove(const Ref<Node>& node, Vec3 to, float seconds) { return Whole(node, kLocal, to, seconds); }
Tween LocalMoveX(const Ref<Node>& node, float to, float seconds) { return Axis(node, kLocal, &Vec3::x, to, seconds); }
Tween LocalMoveY(const Ref<Node>& node, float to, float seconds) { return Axis(node, kLocal, &Vec3::y, to, seconds); }

Tween AnchoredMove(const Ref<Node>& node, Vec2 to, float seconds) {
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}
Tween AnchoredMoveX(const Ref<Node>& node, float to, float seconds) {
    return Axis(node, kAnchored, &Vec3::x, to, seconds);
}
Tween AnchoredMoveY(const Ref<Node>& node, float to, float seconds) {
    return Axis(node, kAnchored, &Vec3::y, to, seconds);
}

Tween MoveBy(const Ref<Node>& node, Vec3 offset, float seconds) {
    // Adds just the progress made since the last call, so other movers of the node are kept: from
    // 0.25 to 0.75 it moves by half the offset.
    return Progress(node, seconds, [=, done = 0.f](float progress) mutable {
        node->SetPosition(node->Position() + offset * (progress - std::exchange(done, progress)));
    });
}

Tween Jump(const Ref<Node>& node, Vec3 to, float height, int jumps, float seconds) {
    const auto begin = [=](bool relative) -> Apply {
        const Vec3 from = node->Position();
        return [=](float progress) {
            // Two jumps at progress 0.25 give 0.5, the top of the first. At progress 1 the
            // remainder is 0, so the node lands without any height left.
            const float arc = std::fmod(Clamp01(progress) * std::max(jumps, 1), 1.f);
            // The parabola is 0 at both ends of a jump and reaches `height` in its middle.
            node->SetPosition(Between(from, relative ? from + to : to, progress) +
                              Vec3{0, 4 * height * arc * (1 - arc)});
        };
    };
    return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Rotate(const Ref<Node>& node, Vec3 degrees, float seconds) {
    return Turn(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}
Tween LocalRotate(const Ref<Node>& node, Vec3 degrees, float seconds) {
    return Turn(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, seconds);
}

Tween Scale(const Ref<Node>& node, Vec3 to, float seconds) { return Whole(node, kScale, to, seconds); }
Tween Scale(const Ref<Node>& node, float to, float seconds) { return Scale(node, Vec3::All(to), seconds); }
Tween ScaleX(const Ref<Node>& node, float to, float seconds) { return Axis(node, kScale, &Vec3::x, to, seconds); }
Tween ScaleY(const Ref<Node>& node, float to, float seconds) { return Axis(node, kScale, &Vec3::y, to, seconds); }

Tween SizeDelta(const Ref<Node>& node, Vec2 to, float seconds) {
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween PunchScale(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Wobble(node, kScale, PunchOffsets(punch, SwingCount(vibrato, seconds), elasticity), seconds);
}
Tween PunchPosition(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Uses the same channel as `ShakePosition`, so a punch and a shake that overlap return to one
    // resting place.
    return Wobble(node, kAnchored, PunchOffsets(punch, SwingCount(vibrato, seconds), elasticity), seconds);
}
Tween ShakeScale(const Ref<Node>& node, float seconds, float strength, int vibrato, float randomness) {
    return Wobble(node, kScale, ShakeOffsets(strength, SwingCount(vibrato, seconds), randomness), seconds);
}
Tween ShakePosition(const Ref<Node>& node, float seconds, float strength, int vibrato, float randomness) {
    return Wobble(node, kAnchored, ShakeOffsets(strength, SwingCount(vibrato, seconds), randomness), seconds);
}

}  // namespace Vantrel::Tweens
