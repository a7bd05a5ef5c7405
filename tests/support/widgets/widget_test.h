// The fixture for tests that touch the interface: real pointer and key events through the real hit test.
#pragma once

#include <string>

#include "platform/render/draw_list.h"
#include "platform/scene/input.h"
#include "support/engine_test.h"

namespace Vantrel {

/// The text that the node shows, or "<none>" when it has no node or no text, so that a missing one never passes.
[[nodiscard]] std::string TextOf(const Ref<Node>& node);
/// Whether the node is there and active with all its parents.
[[nodiscard]] bool Shown(const Ref<Node>& node);

/// The renderer and the widgets are registered, and the display is 1920x1080, so a unit is a pixel.
/// Each action runs the frames that it needs.
class WidgetTest : public EngineTest {
public:
    /// Fails the test when the node is hidden, disabled or covered.
    static void Tap(const Ref<Node>& node);
    static void TapAt(Vec2 screen);
    /// From the node's middle, in even steps over so many frames.
    static void Drag(const Ref<Node>& node, Vec2 by, int frames = 10);
    static void SendPointer(InputEvent::Type type, Vec2 screen);
    static void Type(std::string text);
    static void Press(Key key, bool control = false);

    /// What the present frame shows, back to front.
    [[nodiscard]] static std::vector<DrawItem> Drawn();

protected:
    WidgetTest();
};

}  // namespace Vantrel
