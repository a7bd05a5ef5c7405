// A canvas draws the widgets below it, and finds the one at a point.
#pragma once

#include "platform/render/drawable.h"
#include "platform/widgets/widget.h"

namespace Vantrel {

struct CanvasHit {
    Ref<Node> node;
    SortKey key;
};

/// A root canvas (one with no canvas above it) sizes its node to the display, in the table's plane. A nested one is
/// drawn in its place in the tree, unless it has an order or a layer of its own. Of equal orders the newer is on top.
/// Disabling a canvas hides its tree. Layout key `canvas`.
class Canvas final : public Drawable {
public:
    /// Leaves a root's node as it is: for widgets that stand in the world.
    bool worldSpace = false;

    /// Unless set, these are those of the canvas above; for a root, 0 and `Overlay`.
    [[nodiscard]] int SortingOrder() const { return Sorting().order; }
    void SetSortingOrder(int order);
    [[nodiscard]] SortingLayer Layer() const { return Sorting().layer; }
    void SetLayer(SortingLayer layer);
    [[nodiscard]] SortKey Sorting() const;

    [[nodiscard]] bool IsRoot() const { return !Outer(); }

    /// The topmost widget that catches a screen point, on any canvas.
    [[nodiscard]] static CanvasHit HitAt(Vec2 screen);
    /// Sizes the root canvases to the display. Every layout pass starts with it.
    static void FitAll();

    void Describe(Fields& f) override;
    void Draw(DrawList& list) override;
    [[nodiscard]] bool DrawsBelow(const SortKey& cover) const override;
    /// Its node tracks the changes of its tree.
    [[nodiscard]] bool DrawsAsBefore(uint64_t count) const override { return !GetNode()->ChangedSince(count); }

protected:
    void OnEnable() override;
    void OnStart() override { Fit(); }
    void OnDisable() override;

private:
    /// What fitting did to the node, so that it can be undone when the canvas turns out to be nested.
    struct Fitted {
        Vec2 size;
        Vec3 position;
        float scale = 1;
        Vec2 formerSizeDelta;
        Vec3 formerPosition, formerScale;
    };

    [[nodiscard]] Ref<Canvas> Outer() const;
    [[nodiscard]] SortKey SortingWithin(const SortKey& outer) const;
    void Fit();
    void Unfit();
    static void DrawTree(const Node& node, DrawList& list, Inherited inherited, const SortKey& outer);
    static void HitTree(Node& node, Vec2 screen, SortKey key, CanvasHit& best);

    std::optional<int> order_;
    std::optional<SortingLayer> layer_;
    std::optional<Fitted> fitted_;
};

/// A canvas takes the pointer unless its node has one of these and it is disabled. Layout key `raycaster`.
class GraphicRaycaster final : public Component {};

}  // namespace Vantrel
