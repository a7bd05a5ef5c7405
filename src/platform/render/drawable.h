// The base of every component that puts something on the screen.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace Vantrel {

/// It is drawn while active and enabled. Whatever changes its look must call `Node::MarkChanged`.
class Drawable : public Component {
public:
    Drawable();

    /// Begins a group and adds its items. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    /// Draws every one that is running, oldest first.
    static void DrawAll(DrawList& list);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vantrel
