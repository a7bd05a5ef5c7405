// The pointer: what is under it, and the events that it sends to widgets and to things on the table.
#pragma once

#include "platform/base/enum_names.h"
#include "platform/scene/node.h"

namespace Vantrel {

NAMED_ENUM(PointerEventType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag,
           Scroll);

/// Positions are in the display's pixels, from the lower left corner.
struct PointerEvent {
    PointerEventType type = PointerEventType::PointerClick;
    Vec2 position;
    Vec2 pressPosition;
    /// In notches.
    Vec2 wheel;
    /// The node that was hit; the handler's own may be above it.
    Ref<Node> target;

    /// A screen point in a node's own space.
    [[nodiscard]] static Vec2 In(const Node& node, Vec2 screen);
};

/// Derive a component from this too, and answer true for the events that it takes.
///
/// Down, click, begin-drag and scroll rise from the node that was hit until an enabled component takes them; the others
/// of that node hear them too. Up goes to the node that took the down, and the rest of a drag to the one that took its
/// beginning. A drag ends the press, without a click. Enter and exit go to every node that the pointer enters or
/// leaves.
class PointerHandler {
public:
    /// Every event; by default it calls one of those below.
    virtual bool OnPointer(const PointerEvent& event);

    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual bool OnPointerClick(const PointerEvent&) { return false; }
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual bool OnScroll(const PointerEvent&) { return false; }
    /// A press on this very node's collider, just before its `OnPointerDown`.
    virtual void OnMouseDown() {}

protected:
    ~PointerHandler() = default;
};

namespace Pointer {

struct Hit {
    Ref<Node> node;
    /// A widget, rather than a collider.
    bool onInterface = false;
};

/// What a press at a screen point would land on. The interface covers the colliders, except for its canvases in the
/// layers `Background` and `Default`.
[[nodiscard]] Hit HitAt(Vec2 screen);
/// Whether a widget is on top at the pointer's position.
[[nodiscard]] bool IsOverInterface();

/// The middle of a node's collider or rectangle, on the screen.
[[nodiscard]] Vec2 ScreenPointOf(const Node& node);
/// Why a tap at a screen point would not reach a node ("is hidden", "is disabled", "is covered by …"); empty if it
/// would.
[[nodiscard]] std::string WhyNotUsable(const Node& node, Vec2 screen);

/// Canvases and colliders call it.
void EnsureStarted();

}  // namespace Pointer
}  // namespace Vantrel
