/*
 * Turns the frame's input events into pointer events for the nodes under the pointer, and answers
 * what a screen point would hit. In the input phase, PointerSystem handles the events in their
 * order: a move finds the hit node anew and sends exits and enters, and a press, a release or a
 * wheel event first makes such a move and then sends its own. One PointerEvent is filled in and
 * reused for all of these. Press remembers which nodes took the down and the drag, so that the
 * matching up and end reach them.
 */
#include "platform/widgets/pointer.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/render/display.h"
#include "platform/scene/input.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/selectable.h"

namespace Vantrel {
namespace {

using Type = PointerEventType;

/// How far a press may wander, in canvas units, before it is a drag.
constexpr float kDragThreshold = 16;
/// Things move under a still pointer too, but looking in every frame of an animation would be a waste.
constexpr int kFramesBetweenHoverChecks = 6;

/// Calls `hook` for each enabled handler of a node; true when any answered true.
bool ForEachHandler(const Ref<Node>& node, const std::function<bool(PointerHandler&)>& hook) {
    if (!node) return false;
    bool taken = false;
    for (const Ref<Component>& component : node->GetComponents<Component>()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.Get());
        // The loop goes on after a true, so the node's other handlers hear the event as well.
        // Whether a handler is enabled is asked at its turn, so an earlier one can switch off a
        // later one.
        if (handler && component->ActiveAndEnabled()) LogIfThrows("pointer event", [&] { taken |= hook(*handler); });
    }
    return taken;
}

/// A node and those above it.
std::vector<Ref<Node>> Lineage(Ref<Node> node) {
    // Gathered before anything is sent, innermost first, so a handler that moves or removes a node
    // does not upset the walk.
    std::vector<Ref<Node>> nodes;
    for (; node; node = node->Parent()) nodes.push_back(node);
    return nodes;
}

bool Has(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

class PointerSystem final : public Object {
public:
    PointerSystem() { Loop::On(Phase::Input).Add(this, &PointerSystem::ReadInput); }

private:
    struct Press {
        Ref<Node> hit;
        Ref<Node> taker;
        Ref<Node> dragged;
        bool wandered = false;
        bool becameDrag = false;
    };

    void ReadInput() {
        for (const InputEvent& input : Input::Events()) Handle(input);
        // The count goes up only in frames where the scene has changed since the last hover, as
        // the tests before it stop the rest.
        if (present_ && hoveredAt_ != Node::ChangeCount() && ++framesSinceHover_ >= kFramesBetweenHoverChecks) Hover();
    }

    void Handle(const InputEvent& input) {
        switch (input.type) {
            case InputEvent::Type::PointerMove: return MoveTo(input.position);
            case InputEvent::Type::PointerDown: MoveTo(input.position); return Down();
            case InputEvent::Type::PointerUp: MoveTo(input.position); return Up();
            case InputEvent::Type::PointerLeave: present_ = false; return Hover();
            case InputEvent::Type::Wheel:
                MoveTo(input.position);
                event_.wheel = input.wheel;
                Bubble(Type::Scroll, hit_.node);
                return;
            default: return;
        }
    }

    void MoveTo(Vec2 position) {
        present_ = true;
        event_.position = position;
        Hover();
        if (!press_) return;
        // Once set, it stays set even if the pointer comes back. At a display scale of 2 the limit
        // is 32 pixels.
        press_->wandered |= (position - event_.pressPosition).Length() > kDragThreshold * Display::Scale();
        // Until a node takes the drag, further moves offer it again, as a view may refuse one that
        // starts across it and accept it after a turn.
        if (press_->wandered && !press_->becameDrag) OfferDrag();
        Send(Type::Drag, press_->dragged);
    }

    void OfferDrag() {
        press_->dragged = Bubble(Type::BeginDrag, press_->hit);
        if (!press_->dragged) return;
        press_->becameDrag = true;
        // A button that was pressed inside a scrolled list gets its up now; emptying the taker
        // keeps EndPress from sending a second one.
        if (press_->taker != press_->dragged) Send(Type::PointerUp, std::exchange(press_->taker, nullptr));
    }

    void Down() {
        // A release can be lost, as when another window takes the pointer.
        if (press_) EndPress();
        event_.pressPosition = event_.position;
        press_ = Press{hit_.node};
        if (!hit_.onInterface) {
            ForEachHandler(hit_.node, [](PointerHandler& handler) {
                handler.OnMouseDown();
                return true;
            });
        }
        press_->taker = Bubble(Type::PointerDown, press_->hit);
    }

    void Up() {
        if (!press_) return;
        // Worked out first, since EndPress clears the press that Clicked reads. The click then
        // follows the up.
        const Ref<Node> clicked = Clicked();
        EndPress();
        Bubble(Type::PointerClick, clicked);
    }

    void EndPress() {
        // Emptied before the handlers run; the copy keeps the nodes to send to. Sending to a null
        // node does nothing.
        const Press press = *std::exchange(press_, std::nullopt);
        Send(Type::PointerUp, press.taker);
        Send(Type::EndDrag, press.dragged);
    }

    /// The innermost node that both the press and the release were on.
    Ref<Node> Clicked() const {
        if (press_->becameDrag || !press_->hit || !press_->hit->ActiveInHierarchy()) return nullptr;
        // A control that shrinks when pressed may have slipped from under a pointer that stayed put.
        if (!press_->wandered) return press_->hit;
        if (press_->taker && !Has(entered_, press_->taker)) return nullptr;
        // Pressing a button's label and releasing on its icon clicks the button, the nearest node
        // that holds both.
        for (const Ref<Node>& node : Lineage(press_->hit)) {
            if (Has(entered_, node)) return node;
        }
        return nullptr;
    }

    void Hover() {
        hit_ = present_ ? Pointer::HitAt(event_.position) : Pointer::Hit();
        event_.target = hit_.node;
        // The old and new paths are compared, so going from one child of a panel to another sends
        // the panel nothing. The event's target is already the new hit when the exits go out.
        const std::vector<Ref<Node>> former = std::exchange(entered_, Lineage(hit_.node));
        for (const Ref<Node>& node : former) {
            if (!Has(entered_, node)) Send(Type::PointerExit, node);
        }
        for (const Ref<Node>& node : entered_) {
            if (!Has(former, node)) Send(Type::PointerEnter, node);
        }

        const Ref<Selectable> control = hit_.node ? hit_.node->GetComponentInParent<Selectable>() : nullptr;
        if (control_ && control_ != control) control_->SetHovered(false);
        if (control) control->SetHovered(true);
        control_ = control;
        hoveredAt_ = Node::ChangeCount();
        framesSinceHover_ = 0;
    }

    bool Send(Type type, const Ref<Node>& node) {
        event_.type = type;
        return ForEachHandler(node, [&](PointerHandler& handler) { return handler.OnPointer(event_); });
    }

    /// Answers the node that took the event.
    Ref<Node> Bubble(Type type, const Ref<Node>& from) {
        for (const Ref<Node>& node : Lineage(from)) {
            if (Send(type, node)) return node;
        }
        return nullptr;
    }

    PointerEvent event_;
    bool present_ = false;
    Pointer::Hit hit_;
    std::vector<Ref<Node>> entered_;
    Ref<Selectable> control_;
    std::optional<Press> press_;
    uint64_t hoveredAt_ = 0;
    int framesSinceHover_ = 0;
};

EngineLocal<PointerSystem> pointerSystem;

}  // namespace

Vec2 PointerEvent::In(const Node& node, Vec2 screen) {
    // Where the camera finds no point, the answer is the origin, which a caller cannot tell from a
    // real one.
    return Camera::Main().ScreenToLocal(screen, node.LocalToWorld()).value_or(Vec2());
}

bool PointerHandler::OnPointer(const PointerEvent& event) {
    switch (event.type) {
        case Type::PointerDown: return OnPointerDown(event);
        case Type::PointerClick: return OnPointerClick(event);
        case Type::BeginDrag: return OnBeginDrag(event);
        case Type::Scroll: return OnScroll(event);
        case Type::PointerUp: OnPointerUp(event); break;
        case Type::Drag: OnDrag(event); break;
        case Type::EndDrag: OnEndDrag(event); break;
        // These have no hook of their own; a handler that wants them overrides OnPointer.
        case Type::PointerEnter:
        case Type::PointerExit: break;
    }
    return false;
}

void Pointer::EnsureStarted() { (void)*pointerSystem; }

Pointer::Hit Pointer::HitAt(Vec2 screen) {
    const CanvasHit widget = Canvas::HitAt(screen);
    // The order is a widget in a layer above Default, then a collider, then a widget in a lower
    // layer; an empty spot gives a null node and false.
    if (widget.node && widget.key.layer > SortingLayer::Default) return {widget.node, true};
    if (const Ref<BoxCollider> collider = BoxCollider::Pick(Camera::Main().ScreenToRay(screen)))
        return {collider->GetNode(), false};
    return {widget.node, static_cast<bool>(widget.node)};
}

bool Pointer::IsOverInterface() { return HitAt(Input::PointerPosition()).onInterface; }

Vec2 Pointer::ScreenPointOf(const Node& node) {
    const Ref<BoxCollider> collider = node.GetComponent<BoxCollider>();
    const Vec3 middle = collider ? collider->Center() : Vec3::From(node.LocalRect().Center());
    return Camera::Main().WorldToScreen(node.TransformPoint(middle)).XY();
}

std::string Pointer::WhyNotUsable(const Node& node, Vec2 screen) {
    // The first reason found is given: a disabled button under a panel is said to be disabled, not
    // covered.
    if (!node.ActiveInHierarchy()) return "is hidden";
    for (const Ref<Node>& above : Lineage(const_cast<Node*>(&node))) {
        const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && group->Alpha() <= 0) return "is hidden";
    }
    if (!Rect::Between({}, Display::Size()).Contains(screen)) return "is off the screen";
    const Ref<Selectable> control = node.GetComponentInParent<Selectable>();
    if (control && !control->IsUsable()) return "is disabled";

    const Ref<Node> top = HitAt(screen).node;
    if (!top) return "takes no taps there";
    // A label is tapped through the control that it is part of.
    const bool reached = top->IsWithin(node) || (control && top->GetComponentInParent<Selectable>() == control);
    return reached ? std::string() : "is covered by " + top->Path();
}

}  // namespace Vantrel
