/*
 * Reads a map of named states into the list that an animator plays, and answers lookups by name
 * and tests of conditions. Each state is split into settings and tracks, and a track's property
 * decides how its key values are read. Errors are reported on the data they concern.
 */
#include "platform/animation/states.h"

#include <sstream>

namespace Vantrel {
namespace {

/// The name is "property", or "node.property".
AnimationTrack ReadTrack(const std::string& name, const Data& keys) {
    // The last dot divides, so a path may hold dots itself: "a.b.x" is property "x" at path "a.b".
    // Without a dot, `npos + 1` wraps to 0 and the whole name is the property.
    const size_t dot = name.rfind('.');
    AnimationTrack track;
    if (dot != std::string::npos) track.path = name.substr(0, dot);
    track.property = &AnimatedProperty::Named(Data(name.substr(dot + 1), keys));
    track.curve = ReadCurve<Color>(keys, track.property->read);
    return track;
}

/// Every name in a state that is not one of its settings is a track.
AnimationState ReadState(const std::string& name, const Data& data) {
    AnimationState state;
    state.name = name;
    Data settings(Data::Kind::Map, data);
    for (const auto& [key, value] : data.Entries()) {
        static constexpr std::string_view kSettings[] = {"on", "when", "next", "loop", "length", "speed", "events"};
        if (std::count(std::begin(kSettings), std::end(kSettings), key) > 0) {
            settings.Set(key, value);
        } else {
            state.tracks.push_back(ReadTrack(key, value));
        }
    }
    Fields f;
    f("on", state.on)("when", state.when)("next", state.next)("loop", state.loop)("length", state.length);
    f("speed", state.speed)("events", state.events).Read(settings);

    // A written length can only extend a state: 0.5 with a last key at 0.8 becomes 0.8, and an
    // event at 1.2 makes it 1.2.
    for (const AnimationTrack& track : state.tracks) state.length = std::max(state.length, track.curve.End());
    for (const auto& [time, event] : state.events) state.length = std::max(state.length, time);
    return state;
}

}  // namespace

bool AnimationCondition::HoldsFor(float value) const {
    if (comparison == "<") return value < operand;
    if (comparison == ">") return value > operand;
    // Serves both "=" and "!=": for `Level != 2` and a value of 3, both sides are false, so the
    // condition holds.
    return (value == operand) == (comparison == "=");
}

void ReadValue(const Data& data, AnimationCondition& condition, const ReadContext&) {
    std::vector<std::string> words;
    std::istringstream text(data.Text());
    for (std::string word; text >> word;) words.push_back(word);

    if (words.size() == 1) {
        condition = {words[0]};
    } else if (words.size() == 2 && words[0] == "not") {
        condition = {words[1], "="};
    } else if (words.size() == 3 && (words[1] == "=" || words[1] == "!=" || words[1] == "<" || words[1] == ">")) {
        condition = {words[0], words[1], ReadAs<float>(Data(words[2], data))};
    } else {
        data.Fail("'" + data.Text() + "' is no condition: write 'flag', 'not flag' or 'Level = 2'");
    }
}

const AnimationState* AnimationStates::Find(std::string_view name) const {
    const auto state = std::find_if(list->begin(), list->end(), [&](const auto& s) { return s.name == name; });
    // Points into the shared list, so it is good only as long as that list lives.
    return state == list->end() ? nullptr : &*state;
}

void ReadValue(const Data& data, AnimationStates& states, const ReadContext&) {
    std::vector<AnimationState> list;
    for (const auto& [name, state] : data.Entries()) {
        const std::string& next = list.emplace_back(ReadState(name, state)).next;
        // Looked up in the data, not in the list so far, so that a state may name one that comes
        // after it.
        if (!next.empty() && !data.Find(next)) state["next"].Fail("unknown state '" + next + "'");
    }
    states.list = std::make_shared<std::vector<AnimationState>>(std::move(list));
}

}  // namespace Vantrel
