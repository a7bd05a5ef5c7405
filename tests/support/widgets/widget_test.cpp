/*
 * Feeds input events into the engine's queue and steps a frame so that the widgets handle them.
 * Tap and Drag work out a node's point on the screen and then send plain pointer events there. Tap
 * alone first asserts that the node can be used at that point.
 */
#include "support/widgets/widget_test.h"

#include "platform/render/display.h"
#include "platform/render/drawable.h"
#include "platform/render/register.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"

namespace Vantrel {

using EventType = InputEvent::Type;

std::string TextOf(const Ref<Node>& node) {
    const Ref<Text> text = node ? node->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "<none>";
}

bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }

WidgetTest::WidgetTest() {
    RegisterRender(Registry::Current());
    RegisterWidgets(Registry::Current());
    Display::SetSize(1920, 1080);
}

void WidgetTest::SendPointer(EventType type, Vec2 screen) {
    Input::Push({.type = type, .position = screen});
    Step();
}

void WidgetTest::Tap(const Ref<Node>& node) {
    ASSERT_TRUE(node) << "there is no such node to tap";
    // A frame passes before the point is measured, so the point belongs to the scene as it stands
    // now.
    Step();
    const Vec2 point = Pointer::ScreenPointOf(*node);
    ASSERT_EQ(Pointer::WhyNotUsable(*node, point), "") << node->Path();
    TapAt(point);
}

void WidgetTest::TapAt(Vec2 screen) {
    SendPointer(EventType::PointerDown, screen);
    SendPointer(EventType::PointerUp, screen);
}

void WidgetTest::Drag(const Ref<Node>& node, Vec2 by, int frames) {
    Step();
    const Vec2 from = Pointer::ScreenPointOf(*node);
    SendPointer(EventType::PointerDown, from);
    // Each move is measured from the start, so rounding does not add up: a drag by 100 in 10
    // frames goes to 10, 20 and on to 100.
    for (int i = 1; i <= frames; ++i) SendPointer(EventType::PointerMove, from + by * i / frames);
    SendPointer(EventType::PointerUp, from + by);
}

void WidgetTest::Type(std::string text) {
    Input::Push({.type = EventType::Text, .text = std::move(text)});
    Step();
}

void WidgetTest::Press(Key key, bool control) {
    Input::Push({.type = EventType::KeyDown, .key = key, .control = control});
    // Down and up are both queued before the step, so a press takes a single frame.
    Input::Push({.type = EventType::KeyUp, .key = key, .control = control});
    Step();
}

std::vector<DrawItem> WidgetTest::Drawn() {
    DrawList list;
    list.Reset();
    Drawable::DrawAll(list);
    list.Sort();
    return list.Items();
}

}  // namespace Vantrel
