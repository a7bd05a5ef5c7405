/*
 * Collects pushed events and hands them to the game one frame at a time. BeginFrame, run in the
 * Network phase, swaps the pushed batch in as the current one and derives the pointer's state from
 * it. The queries read that state, so a later Push does not alter their answers before the next
 * swap.
 */
#include "platform/scene/input.h"

#include <utility>

#include "platform/base/engine_local.h"
#include "platform/base/loop.h"

namespace Vantrel::Input {
namespace {

using Type = InputEvent::Type;

struct State : Object {
    State() { Loop::On(Phase::Network).Add(this, &State::BeginFrame); }

    void BeginFrame() {
        current = std::exchange(pushed, {});
        for (const InputEvent& event : current) {
            // The last press or release wins: after both in one frame, PointerDown() is true but
            // PointerHeld() is false.
            if (event.type == Type::PointerDown || event.type == Type::PointerUp)
                held = event.type == Type::PointerDown;
            // Relies on PointerMove, PointerDown and PointerUp being the first three values of the
            // enum.
            if (event.type <= Type::PointerUp) position = event.position;
        }
    }

    std::vector<InputEvent> pushed, current;
    Vec2 position;
    bool held = false;
    bool textWanted = false;
};
EngineLocal<State> state;

bool Happened(Type type, Key key = Key::None) {
    return std::any_of(Events().begin(), Events().end(),
                       [&](const InputEvent& event) { return event.type == type && event.key == key; });
}

}  // namespace

void Push(InputEvent event) {
    state->pushed.push_back(std::move(event));
    Loop::Wake();
}
const std::vector<InputEvent>& Events() { return state->current; }
bool KeyDown(Key key) { return Happened(Type::KeyDown, key); }
Vec2 PointerPosition() { return state->position; }
bool PointerDown() { return Happened(Type::PointerDown); }
bool PointerHeld() { return state->held; }
void SetTextWanted(bool wanted) { state->textWanted = wanted; }
bool TextWanted() { return state->textWanted; }

}  // namespace Vantrel::Input
