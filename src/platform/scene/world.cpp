/*
 * Drives the components of the scene through the frame. Enlist queues a component first for its
 * start and then, if it wants updates, for the update list; Update starts the queued ones, runs
 * the fixed steps that are due and then OnUpdate. Destruction and scene loads are recorded as they
 * are asked for, and EndFrame carries them out. Hooks may add to the lists while these are being
 * worked through, so the walks take a list away first or fix its length beforehand.
 */
#include "platform/scene/world.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/time.h"

namespace Vantrel {
namespace {

EngineLocal<World> world;

int DepthOf(const Component& component) {
    int depth = 0;
    for (Ref<Node> node = component.GetNode(); node; node = node->Parent()) ++depth;
    return depth;
}

Ref<Node> FindActive(const std::vector<std::unique_ptr<Node>>& nodes, std::string_view path) {
    for (const auto& node : nodes) {
        if (!node->ActiveSelf()) continue;
        if (node->Name() == path) return node.get();
        if (path.starts_with(node->Name() + "/")) {
            const Ref<Node> found = node->Find(path.substr(node->Name().size() + 1));
            // Find also returns inactive nodes; such a match is passed over and the search goes on
            // below this node.
            if (found && found->ActiveInHierarchy()) return found;
        }
        if (const Ref<Node> found = FindActive(node->ChildList(), path)) return found;
    }
    return nullptr;
}

}  // namespace

World::World() {
    Loop::On(Phase::Update).Add(this, &World::Update);
    Loop::On(Phase::Cleanup).Add(this, &World::EndFrame);
}

World& World::Current() { return *world; }

Ref<Node> World::Find(std::string_view path) const { return FindActive(roots_, path); }

void World::Enlist(Component& component) {
    if (!component.started_) {
        unstarted_.emplace_back(&component);
    } else if (!component.listed_ && (component.wantsUpdate_ || component.wantsFixedUpdate_)) {
        component.listed_ = true;
        updated_.emplace_back(&component);
    }
}

void World::StartComponents() {
    // OnStart may make further components, which are started in this same call.
    while (!unstarted_.empty()) {
        // Children start before their parents, and components of equal depth in the order they
        // were queued.
        std::multimap<int, Ref<Component>, std::greater<>> deepestFirst;
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            if (component) deepestFirst.emplace(DepthOf(*component), component);
        }
        for (const auto& entry : deepestFirst) {
            Component& component = *entry.second;
            // One that is not running leaves the queue here and starts only after another Enlist.
            if (!component.running_ || component.started_ || component.node_->Doomed()) continue;
            // Set before Enlist, which would otherwise queue it for starting again, and before
            // OnStart, so that a hook that throws is not run a second time.
            component.started_ = true;
            Enlist(component);
            LogIfThrows("OnStart", [&] { component.OnStart(); });
        }
    }
}

template <class Hook>
void World::ForEachStarted(const char* hookName, Hook hook) {
    for (size_t i = 0, count = updated_.size(); i < count; ++i) {
        Component* component = updated_[i].Get();
        if (component && component->running_) LogIfThrows(hookName, [&] { hook(*component); });
    }
}

void World::Update() {
    StartComponents();
    // The remainder carries over: with a step of 0.02, a frame of 0.05 would run two steps and
    // leave 0.01.
    for (fixedTime_ += Time::Delta(); fixedTime_ >= Time::kFixedStep; fixedTime_ -= Time::kFixedStep) {
        ForEachStarted("OnFixedUpdate", [](Component& component) { component.OnFixedUpdate(); });
    }
    ForEachStarted("OnUpdate", [](Component& component) { component.OnUpdate(); });
    std::erase_if(updated_, [](const Ref<Component>& listed) {
        Component* component = listed.Get();
        if (!component) return true;
        // Clearing listed_ lets a later Enlist add the component again.
        component->listed_ = component->running_ && (component->wantsUpdate_ || component->wantsFixedUpdate_);
        return !component->listed_;
    });
}

void World::EndFrame() {
    DestroyDoomed();
    for (const SceneLoad& load : std::exchange(loads_, {})) Load(load);
    // Whatever was made during the frame starts now, so that it is never drawn as its layout left it.
    StartComponents();
    DestroyDoomed();
}

void World::End(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        // A component may be doomed by itself and within a tree, or within two nested trees; the
        // flag keeps OnDestroy to one run.
        if (std::exchange(component->ending_, true)) continue;
        component->Refresh();
        if (component->created_) LogIfThrows("OnDestroy", [&] { component->OnDestroy(); });
    }
}

void World::DestroyDoomed() {
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            End({component});
            std::erase_if(component->node_->components_,
                          [gone = component.Get()](const auto& owned) { return owned.get() == gone; });
            Node::MarkChanged();
        }
        // All the hooks run before anything is freed: nodes that end together may still use each other.
        const auto nodes = std::exchange(doomedNodes_, {});
        for (const Ref<Node>& node : nodes) {
            if (node) End(node->GetComponentsInChildren<Component>(true));
        }
        for (const Ref<Node>& node : nodes) {
            // Dropping the result frees the tree. The check skips a node that went with an
            // ancestor earlier in this loop.
            if (node) node->TakeOut();
        }
    }
}

void World::LoadScene(std::string name, Ref<Node> blueprint, SceneMode mode) {
    loads_.push_back({std::move(name), blueprint, mode});
}

void World::UnloadScene(std::string_view name) {
    for (const auto& root : roots_) {
        if (root->scene_ == name) root->Destroy();
    }
}

void World::Load(const SceneLoad& load) {
    if (load.mode == SceneMode::Single) {
        for (const auto& root : roots_) {
            if (!root->scene_.empty()) root->Destroy();
        }
        DestroyDoomed();
        activeScene_ = load.name;
    }
    // Every root is in place before the first wakes, so that creation hooks can find each other's nodes.
    const std::unique_ptr<Node> copy = load.blueprint->Copy();
    // Taken before the roots are moved out, and walked below in place of roots_, which creation
    // hooks may change. The copied blueprint's own node is only a container and is dropped on
    // return.
    const std::vector<Ref<Node>> added = copy->Children();
    for (auto& root : copy->children_) {
        root->parent_ = nullptr;
        root->sceneRoot_ = true;
        root->scene_ = load.name;
        roots_.push_back(std::move(root));
    }
    for (const Ref<Node>& root : added) root->RefreshActivity();
    Node::MarkChanged();
    sceneLoaded.Raise(load.name);
}

void World::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component->running_) LogIfThrows("OnFocus", [&] { component->OnFocus(focused); });
    }
}

void World::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component->running_) LogIfThrows("OnPause", [&] { component->OnPause(paused); });
    }
}

void World::Clear() {
    loads_.clear();
    // Hooks that run as nodes end may make new roots, so this goes on until a round leaves none.
    while (!roots_.empty()) {
        // The newest go first: they may rely on the ones that were there before them.
        for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) (*root)->Destroy();
        DestroyDoomed();
    }
}

}  // namespace Vantrel
