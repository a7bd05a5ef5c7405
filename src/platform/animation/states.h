// What an animator plays, as read from a file: states of keyed tracks, and when each is entered.
#pragma once

#include "platform/animation/curve.h"

namespace Vantrel {

class Node;

/// Something of a node that a track can drive. Every value travels as the four numbers of a `Color`.
struct AnimatedProperty {
    std::string_view name;
    Color (*read)(const Data&);
    Color (*get)(Node&);
    void (*set)(Node&, Color);
    /// Its keys are offsets from wherever the node is, so a row or a tween can still place the node.
    bool additive = false;
    /// It jumps from key to key.
    bool stepped = false;
    /// How far a change of the value by `change` would move what the node shows, in pixels of the screen, or change
    /// its colour, in levels of 255. None answers that it would show, whatever it is.
    float (*reach)(const Node&, Color change) = nullptr;

    /// Refuses an unknown name.
    static const AnimatedProperty& Named(const Data& name);
};

struct AnimationTrack {
    /// Below the animator's node; empty for that node itself.
    std::string path;
    const AnimatedProperty* property = nullptr;
    Curve<Color> curve;
};

struct AnimationEvent {
    std::string method;
    std::string target;
    Data argument;
    std::string sound;

    void Describe(Fields& f) { f("method", method)("target", target)("argument", argument)("sound", sound); }
};

/// "flag", "not flag", or a parameter, one of = != < >, and a number.
struct AnimationCondition {
    std::string parameter;
    std::string comparison = "!=";
    float operand = 0;

    [[nodiscard]] bool HoldsFor(float value) const;
};
void ReadValue(const Data& data, AnimationCondition& condition, const ReadContext&);

struct AnimationState {
    std::string name;
    std::vector<std::string> on;
    std::vector<AnimationCondition> when;
    std::string next;
    bool loop = false;
    float length = 0;
    /// The float parameter that multiplies its speed, once that is set.
    std::string speed;
    std::vector<AnimationTrack> tracks;
    OrderedMap<float, AnimationEvent> events;
};

/// Shared, since every copy of a template plays the same.
struct AnimationStates {
    std::shared_ptr<const std::vector<AnimationState>> list = std::make_shared<std::vector<AnimationState>>();

    [[nodiscard]] const AnimationState* Find(std::string_view name) const;
};
void ReadValue(const Data& data, AnimationStates& states, const ReadContext&);

}  // namespace Vantrel
