// The base of every component that puts something on the screen.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace Vantrel {

/// It is drawn while active and enabled. Whatever changes its look must call `Node::MarkChanged`.
class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;

    /// Begins a group and adds its items. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    /// Whether every group that it would begin is painted below a group with this key, so that a picture in that group
    /// which hides the whole frame hides all of it. False when it cannot tell without drawing.
    [[nodiscard]] virtual bool DrawsBelow(const SortKey& /*cover*/) const { return false; }
    /// Whether it draws below and stays so, whatever its own tree does: only a change that may show anywhere can bring
    /// it above.
    [[nodiscard]] virtual bool StaysBelow(const SortKey& cover) const { return DrawsBelow(cover); }
    /// Whether it would draw just what it drew when `Node::ChangeCount` stood at `count`, given that no change that may
    /// show anywhere (`Node::UnplacedChangeCount`) came since and no component started or stopped: the list then takes
    /// again what it drew. False when it cannot tell.
    [[nodiscard]] virtual bool DrawsAsBefore(uint64_t /*count*/) const { return false; }

    /// Draws every one that is running, oldest first; with `cover`, none that draws below it. With `watched`, it also
    /// gathers the nodes whose changes can change the list: those of what it drew, and of what a move could bring
    /// above the cover.
    static void DrawAll(DrawList& list, const SortKey* cover = nullptr, std::vector<Ref<Node>>* watched = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What it added to the last list that drew it.
    DrawnPart drawn_;
};

}  // namespace Vantrel
