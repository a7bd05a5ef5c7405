#include "platform/widgets/canvas.h"

#include <tuple>

#include "platform/base/engine_local.h"
#include "platform/render/display.h"
#include "platform/widgets/arranger.h"
#include "platform/widgets/component_class.h"
#include "platform/widgets/pointer.h"

namespace Vantrel {
namespace {

EngineLocal<std::vector<Ref<Canvas>>> enabledCanvases;

/// The parts of one node that a walk cares about.
struct Parts {
    explicit Parts(const Node& node) {
        for (const auto& owned : node.ComponentList()) {
            Component* const component = owned.get();
            if (IsOfClass<Widget>(*component)) {
                auto* widget = static_cast<Widget*>(component);
                if (widget->ActiveAndEnabled() && count < std::size(widgets)) widgets[count++] = widget;
            } else if (IsOfClass<Canvas>(*component)) {
                canvas = static_cast<Canvas*>(component);
            }
        }
    }
    Widget* const* begin() const { return widgets; }
    Widget* const* end() const { return widgets + count; }
    [[nodiscard]] bool Hidden() const { return canvas && !canvas->Enabled(); }

    /// Room for one of every kind: a walk visits every node in every changed frame, and must not allocate.
    Widget* widgets[12];
    size_t count = 0;
    Canvas* canvas = nullptr;
};

auto Rank(const SortKey& key) { return std::tuple(key.layer, key.order, key.tieBreak); }

bool IgnoresPointer(const Node& canvasNode) {
    const Ref<GraphicRaycaster> raycaster = canvasNode.GetComponent<GraphicRaycaster>();
    return raycaster && !raycaster->Enabled();
}

SortKey RootKey(const Node& node) { return {SortingLayer::Overlay, 0, 0, node.InstanceId()}; }

}  // namespace

void Canvas::Describe(Fields& f) { f("order", order_)("layer", layer_)("world", worldSpace); }

void Canvas::SetSortingOrder(int order) {
    order_ = order;
    Node::MarkChanged();
}

void Canvas::SetLayer(SortingLayer layer) {
    layer_ = layer;
    Node::MarkChanged();
}

Ref<Canvas> Canvas::Outer() const {
    // Asked of every canvas in every changed frame, so by the class of each component rather than by a cast.
    for (Ref<Node> node = GetNode()->Parent(); node; node = node->Parent()) {
        if (Canvas* const canvas = FirstOfClass<Canvas>(*node)) return canvas;
    }
    return nullptr;
}

SortKey Canvas::Sorting() const {
    const Ref<Canvas> outer = Outer();
    return SortingWithin(outer ? outer->Sorting() : RootKey(*GetNode()));
}

SortKey Canvas::SortingWithin(const SortKey& outer) const {
    if (!order_ && !layer_) return outer;
    return {layer_.value_or(outer.layer), order_.value_or(outer.order), 0, GetNode()->InstanceId()};
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    // What a canvas draws depends only on its own tree and the nodes above it.
    GetNode()->SetTracksChanges(true);
    enabledCanvases->push_back(this);
    Pointer::EnsureStarted();
    Arranger::EnsureStarted();
    // Children are created first, so a node with a parent cannot know yet whether a canvas is about to be added above.
    if (!GetNode()->Parent()) Fit();
}

void Canvas::OnDisable() {
    std::erase(*enabledCanvases, this);
    Drawable::OnDisable();
}

void Canvas::FitAll() {
    for (const Ref<Canvas>& canvas : *enabledCanvases) canvas->Fit();
}

void Canvas::Fit() {
    if (worldSpace || !IsRoot()) return Unfit();
    Node& node = *GetNode();
    const Camera& camera = Camera::Main();
    const Vec2 size = Display::CanvasSize();
    const Vec3 center = camera.position + Vec3{0, 0, Camera::kTableDistance};
    // Only a change of the display is followed, so that a transition can move or scale the root.
    if (fitted_ && fitted_->size == size && fitted_->position == center) return;
    if (!fitted_) fitted_ = Fitted{{}, {}, 1, node.SizeDelta(), node.AnchoredPosition3D(), node.LocalScale()};

    const float parentScale = node.Parent() ? node.Parent()->WorldScale().x : 1;
    fitted_->size = size;
    fitted_->position = center;
    fitted_->scale = camera.CanvasScale() / (parentScale != 0 ? parentScale : 1);
    node.SetSize(size);
    node.SetLocalScale(fitted_->scale);
    node.SetPosition(center + Vec3::From(size.Times(node.Pivot() - Vec2{0.5f, 0.5f}) * camera.CanvasScale()));
}

void Canvas::Unfit() {
    if (!fitted_) return;
    Node& node = *GetNode();
    // Whoever moved the node here may have placed it already.
    if (node.SizeDelta() == fitted_->size) {
        node.SetSizeDelta(fitted_->formerSizeDelta);
        node.SetAnchoredPosition3D(fitted_->formerPosition);
    }
    if (node.LocalScale() == Vec3::All(fitted_->scale)) node.SetLocalScale(fitted_->formerScale);
    fitted_.reset();
}

void Canvas::Draw(DrawList& list) {
    if (!IsRoot()) return;
    const SortKey key = Sorting();
    list.BeginGroup(key);
    DrawTree(*GetNode(), list, {}, key);
}

bool Canvas::DrawsBelow(const SortKey& cover) const {
    if (!IsRoot()) return true;
    if (!Vantrel::DrawsBelow(Sorting(), cover)) return false;
    // A canvas inside it with an order or a layer of its own begins a group of its own; any other draws nothing.
    for (const Ref<Canvas>& inner : *enabledCanvases) {
        if (inner.Get() == this || (!inner->order_ && !inner->layer_) || Vantrel::DrawsBelow(inner->Sorting(), cover))
            continue;
        for (Ref<Canvas> outer = inner->Outer(); outer; outer = outer->Outer()) {
            if (outer.Get() == this) return false;
        }
    }
    return true;
}

void Canvas::DrawTree(const Node& node, DrawList& list, Inherited inherited, const SortKey& outer) {
    const Parts parts(node);
    if (parts.Hidden()) return;
    for (const Widget* widget : parts) widget->Affect(inherited);
    if (inherited.look.color.a <= 0) return;

    const SortKey key = parts.canvas ? parts.canvas->SortingWithin(outer) : outer;
    const bool ownGroup = key.tieBreak != outer.tieBreak;
    if (ownGroup) list.BeginGroup(key);
    for (Widget* widget : parts) widget->Paint(list, inherited);
    for (const Widget* widget : parts) widget->BeginChildren(list);
    for (const auto& child : node.ChildList()) {
        if (child->ActiveSelf()) DrawTree(*child, list, inherited, key);
    }
    for (size_t i = parts.count; i-- > 0;) parts.widgets[i]->EndChildren(list, inherited);
    if (ownGroup) list.BeginGroup(outer);
}

CanvasHit Canvas::HitAt(Vec2 screen) {
    CanvasHit best;
    for (const Ref<Canvas>& canvas : *enabledCanvases) {
        if (canvas->IsRoot()) HitTree(*canvas->GetNode(), screen, canvas->Sorting(), best);
    }
    return best;
}

void Canvas::HitTree(Node& node, Vec2 screen, SortKey key, CanvasHit& best) {
    const Parts parts(node);
    if (parts.Hidden() || (parts.canvas && IgnoresPointer(node))) return;
    if (parts.canvas) key = parts.canvas->SortingWithin(key);

    if (parts.count > 0) {
        Inherited inherited;
        for (const Widget* widget : parts) widget->Affect(inherited);
        const std::optional<Vec2> point = Camera::Main().ScreenToLocal(screen, node.LocalToWorld());
        if (!inherited.takesPointer || !point) return;
        bool hidesChildren = false;
        for (const Widget* widget : parts) {
            if (widget->Catches(*point) && (!best.node || Rank(key) >= Rank(best.key))) best = {&node, key};
            hidesChildren |= widget->HidesChildrenAt(*point);
        }
        if (hidesChildren) return;
    }
    for (const auto& child : node.ChildList()) {
        if (child->ActiveSelf()) HitTree(*child, screen, key, best);
    }
}

}  // namespace Vantrel
