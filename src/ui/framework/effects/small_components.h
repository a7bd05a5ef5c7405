// Small behaviours that a layout gives a node without any code in its screen.
#pragma once

#include "platform/scene/node.h"

namespace Vantrel {

/// Shrinks the node while it is pressed. Release always gives scale 1.
class ButtonClickAnimation final : public Component {
public:
    float ScaleOnPressed = 0.95f;
    bool Enabled = true;

    void Describe(Fields& f) override { f("ScaleOnPressed", ScaleOnPressed)("Enabled", Enabled); }

private:
    void OnCreate() override;
};

class ContinuousRotation final : public Component {
public:
    float angle = 0;
    /// In degrees a frame, not a second.
    float angularVelocity = 1;

    void Describe(Fields& f) override { f("angularVelocity", angularVelocity)("angle", angle); }

private:
    void OnUpdate() override;
};

/// Gives the node's world sprite the proportions of the screen, once.
class FullScreenResizerForSprites final : public Component {
    void OnStart() override;
};

/// Spans the gap between two nodes, when it starts. The node's pivot must be on its left edge.
class StretchToFillGap final : public Component {
public:
    Ref<Node> LeftObject, RightObject;
    /// The fraction of the gap that stays free on each side.
    float MarginPercent = 0.1f;

    void DoResize();
    void Describe(Fields& f) override;

private:
    void OnStart() override { DoResize(); }
};

}  // namespace Vantrel
