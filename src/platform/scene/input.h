// What the player did since the last frame. The window and the test driver push events; the game reads them.
#pragma once

#include <string>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"

namespace Vantrel {

NAMED_ENUM(Key, None, Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, A, B, C, D, E, F,
           G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11,
           F12);

struct InputEvent {
    enum class Type { PointerMove, PointerDown, PointerUp, PointerLeave, Wheel, KeyDown, KeyUp, Text, Composition };

    Type type;
    /// Of pointer and wheel events: in the display's pixels, from the lower left corner.
    Vec2 position;
    /// In notches; y is positive away from the player.
    Vec2 wheel;
    Key key = Key::None;
    bool control = false;
    /// Typed text, or what the input method is still composing.
    std::string text;
};

namespace Input {

/// The event belongs to the next frame.
void Push(InputEvent event);

[[nodiscard]] const std::vector<InputEvent>& Events();
/// Whether the key went down in this frame.
[[nodiscard]] bool KeyDown(Key key);
[[nodiscard]] Vec2 PointerPosition();
/// Whether the pointer went down in this frame, and whether it is down now.
[[nodiscard]] bool PointerDown();
[[nodiscard]] bool PointerHeld();

/// A text field sets this while it has the focus, so that the window offers the input method.
void SetTextWanted(bool wanted);
[[nodiscard]] bool TextWanted();

}  // namespace Input
}  // namespace Vantrel
