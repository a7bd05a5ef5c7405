#include "platform/render/drawable.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace Vantrel {
namespace {

constexpr size_t kAddedBetweenSweeps = 256;

/// Joined at construction, so that a class that overrides the hooks cannot forget to.
struct Drawables {
    std::vector<Ref<Drawable>> all;
    size_t added = 0;
};
EngineLocal<Drawables> drawables;

}  // namespace

Drawable::Drawable() {
    if (++drawables->added % kAddedBetweenSweeps == 0)
        std::erase_if(drawables->all, [](const Ref<Drawable>& drawable) { return !drawable; });
    drawables->all.push_back(this);
}

void Drawable::OnEnable() { Node::MarkChanged(); }

void Drawable::OnDisable() { Node::MarkChanged(); }

void Drawable::DrawAll(DrawList& list, const SortKey* cover) {
    // By index: loading a template while drawing adds to the list.
    const std::vector<Ref<Drawable>>& all = drawables->all;
    for (size_t i = 0; i < all.size(); ++i) {
        Drawable* drawable = all[i].Get();
        if (!drawable || !drawable->ActiveAndEnabled() || (cover && drawable->DrawsBelow(*cover))) continue;
        LogIfThrows("drawing", [&] { drawable->Draw(list); });
    }
}

}  // namespace Vantrel
