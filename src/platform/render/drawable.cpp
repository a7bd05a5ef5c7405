#include "platform/render/drawable.h"

#include <algorithm>
#include <optional>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace Vantrel {
namespace {

constexpr size_t kAddedBetweenSweeps = 256;
/// A frame's walk waits mostly on fetching each drawable, so it asks for those a few places ahead early.
constexpr size_t kFetchedAhead = 4;

/// Rises as any drawable ends. A plain count: the last drawables may end after the engine's own state.
uint64_t endedDrawables = 0;

/// Joined at construction, so that a class that overrides the hooks cannot forget to.
struct Drawables {
    std::vector<Ref<Drawable>> all;
    size_t added = 0;
    /// Those of `all` that ran when `Component::RunningChanges` and `endedDrawables` last stood at `runningAt`, in the
    /// same order: none has ended since. Most drawables lie in templates or in trees that are switched off, and a frame
    /// need not visit them.
    std::vector<Drawable*> running;
    std::optional<std::pair<uint64_t, uint64_t>> runningAt;
    /// What the counts stood at when the last list was drawn, and that list's build.
    uint64_t drawnBuild = 0, changesAt = 0, unplacedAt = 0, startsAt = 0;
};
EngineLocal<Drawables> drawables;

/// Every drawable that is running, oldest first.
const std::vector<Drawable*>& Running() {
    Drawables& known = *drawables;
    const std::pair stamp(Component::RunningChanges(), endedDrawables);
    if (known.runningAt != stamp) {
        known.runningAt = stamp;
        known.running.clear();
        for (const Ref<Drawable>& drawable : known.all) {
            if (drawable && drawable->ActiveAndEnabled()) known.running.push_back(drawable.Get());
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

Drawable::~Drawable() { ++endedDrawables; }

void Drawable::OnEnable() { Node::MarkChanged(); }

void Drawable::OnDisable() { Node::MarkChanged(); }

void Drawable::DrawAll(DrawList& list, const SortKey* cover, std::vector<Ref<Node>>* watched) {
    const auto watch = [watched](Drawable& drawable) {
        if (!watched) return;
        const Ref<Node>& node = drawable.GetNode();
        if (std::find(watched->begin(), watched->end(), node) == watched->end()) watched->push_back(node);
    };
    // Drawing may load a template, which adds to `all` but starts or ends nothing.
    const std::vector<Drawable*>& running = Running();
    // What did not change since the list before, in a frame where only some things moved, is taken from that list.
    Drawables& known = *drawables;
    const DrawnPart start = list.BeginPart();
    const bool mayTakeAgain = known.drawnBuild != 0 && known.drawnBuild == list.LastBuild() &&
                              known.unplacedAt == Node::UnplacedChangeCount() &&
                              known.startsAt == Component::RunningChanges();
    const uint64_t since = known.changesAt;
    for (size_t i = 0; i < running.size(); ++i) {
        if (i + kFetchedAhead < running.size()) __builtin_prefetch(running[i + kFetchedAhead]);
        Drawable* const drawable = running[i];
        if (!drawable->ActiveAndEnabled()) continue;
        if (cover && drawable->DrawsBelow(*cover)) {
            if (!drawable->StaysBelow(*cover)) watch(*drawable);
            continue;
        }
        watch(*drawable);
        if (mayTakeAgain && drawable->DrawsAsBefore(since) && list.AddAgain(drawable->drawn_)) continue;
        DrawnPart part = list.BeginPart();
        bool drawn = false;
        LogIfThrows("drawing", [&] {
            drawable->Draw(list);
            drawn = true;
        });
        list.EndPart(part);
        // What failed half way is drawn again.
        drawable->drawn_ = drawn ? part : DrawnPart();
    }
    known.drawnBuild = start.build;
    known.changesAt = Node::ChangeCount();
    known.unplacedAt = Node::UnplacedChangeCount();
    known.startsAt = Component::RunningChanges();
}

}  // namespace Vantrel
