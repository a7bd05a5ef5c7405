/*
 * Reads edge sizes from data, and lets a group or a mask act on the nodes below it: the group by
 * changing what they inherit, the mask by clipping before they are drawn.
 */
#include "platform/widgets/widget.h"

namespace Vantrel {

void ReadValue(const Data& data, Edges& edges, const ReadContext&) {
    const auto n = ReadAs<std::vector<float>>(data);
    if (n.size() != 1 && n.size() != 2 && n.size() != 4) data.Fail("expected one number, two or four");
    // The remainders repeat a short list: `[8, 4]` gives left 8, top 4, right 8, bottom 4, and a
    // single number fills all four.
    edges = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

Matrix Inherited::Place(const Node& node) const {
    Matrix toWorld = node.LocalToWorld();
    // The shift is in world units, so it is added after the node's own transform.
    toWorld.origin += shift;
    return toWorld;
}

void CanvasGroup::Describe(Fields& f) { f("alpha", alpha_)("interactable", interactable)("blocks", blocksRaycasts); }

void CanvasGroup::Affect(Inherited& inherited) const {
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    inherited.look.color.a *= alpha_;
    // Once a group above has cleared this, no group below can set it again.
    inherited.takesPointer &= blocksRaycasts;
}

void Mask::Describe(Fields& f) { f("radius", radius)("hole", hole); }

void Mask::BeginChildren(DrawList& list) const {
    const Node& node = *GetNode();
    if (hole) {
        list.PushHole(node.LocalToWorld(), node.LocalRect(), radius);
    } else {
        list.PushClip(node.LocalToWorld(), node.LocalRect(), radius);
    }
}

}  // namespace Vantrel
