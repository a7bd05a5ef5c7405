#include "platform/render/drawable.h"

#include <algorithm>
#include <optional>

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
    /// Those of `all` that ran when `Component::RunningChanges` last stood at `runningAt`, in the same order. Most
    /// drawables lie in templates or in trees that are switched off, and a frame need not visit them.
    std::vector<Ref<Drawable>> running;
    std::optional<uint64_t> runningAt;
};
EngineLocal<Drawables> drawables;

/// Every drawable that is running, oldest first.
const std::vector<Ref<Drawable>>& Running() {
    Drawables& known = *drawables;
    if (known.runningAt != Component::RunningChanges()) {
        known.runningAt = Component::RunningChanges();
        known.running.clear();
        for (const Ref<Drawable>& drawable : known.all) {
            if (drawable && drawable->ActiveAndEnabled()) known.running.push_back(drawable);
        }
    }
    return known.running;
}

}  // namespace

Drawable::Drawable() {
    if (++drawables->added % kAddedBetweenSweeps == 0)
        std::erase_if(drawables->all, [](const Ref<Drawable>& drawable) { return !drawable; });
    drawables->all.push_back(this);
}

void Drawable::OnEnable() { Node::MarkChanged(); }

void Drawable::OnDisable() { Node::MarkChanged(); }

void Drawable::DrawAll(DrawList& list, const SortKey* cover, std::vector<Ref<Node>>* watched) {
    const auto watch = [watched](Drawable& drawable) {
        if (!watched) return;
        const Ref<Node>& node = drawable.GetNode();
        if (std::find(watched->begin(), watched->end(), node) == watched->end()) watched->push_back(node);
    };
    // Drawing may load a template, which adds to `all` but starts nothing.
    for (const Ref<Drawable>& ref : Running()) {
        Drawable* drawable = ref.Get();
        if (!drawable || !drawable->ActiveAndEnabled()) continue;
        if (cover && drawable->DrawsBelow(*cover)) {
            if (!drawable->StaysBelow(*cover)) watch(*drawable);
            continue;
        }
        watch(*drawable);
        LogIfThrows("drawing", [&] { drawable->Draw(list); });
    }
}

}  // namespace Vantrel
