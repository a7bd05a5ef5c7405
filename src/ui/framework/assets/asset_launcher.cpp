/*
 * Counts the loads that a launcher has running and opens a gate when the last one ends, so that a
 * routine can start a batch and then wait for all of it. Loads are recorded as they start and
 * copies as their loads succeed, and both are let go when the launcher is destroyed.
 */
#include "ui/framework/assets/asset_launcher.h"

#include "platform/base/log.h"
#include "platform/content/layout.h"
#include "ui/framework/assets/asset_components.h"

namespace Vantrel {

WaitForResume& WaitForResume::Wait() {
    CanResume = false;
    IsWaiting = true;
    return *this;
}

void WaitForResume::Resume() {
    CanResume = true;
    IsWaiting = false;
}

RoutineWait WaitForResume::operator co_await() {
    // The condition is asked again until it holds. A gate that no longer exists answers false, so
    // its routine does not go on.
    return {[gate = Ref(this)] { return gate && gate->CanResume; }, false};
}

void AssetLauncher::InstantiateAsset(const std::string& assetname) {
    Track(assetname, Catalog::Load<Template>(assetname), true);
}

void AssetLauncher::Track(const std::string& key, const LoadHandle& load, bool instantiate) {
    // Counted before the callback is attached, so that a load which ends at once cannot take the
    // count below zero.
    ++ActiveLoads;
    Log::Info("{}", key);
    loads_.push_back(load);
    load.OnCompleted(this, [this, key, instantiate](const LoadHandle& done) {
        // Failed loads count down too, or one bad key would keep the gate shut.
        --ActiveLoads;
        if (!done.Succeeded()) {
            Log::Info("Unable to load {}", key);
        } else if (instantiate) {
            assetsInstantiatedSuccessfully_.push_back(done.Result<Template>()->Instantiate());
            assetsInstantiatedSuccessfully_.back()->AddComponent<Assets::Components::CatalogInstance>();
        }
        // Comes last, so that the final copy is already listed when the waiting routine goes on.
        if (ActiveLoads <= 0) WaitForLoaded.Resume();
    });
}

Ref<Node> AssetLauncher::GetLoadedAsset(const std::string& name) { return World::Current().Find(name + "(Clone)"); }

Ref<Node> AssetLauncher::GetInstantiatedAsset(std::string_view name) const {
    for (const Ref<Node>& node : assetsInstantiatedSuccessfully_) {
        if (node && node->Name() == name) return node;
    }
    return nullptr;
}

void AssetLauncher::OnDestroy() {
    // The copies go before the loads that they were made from. A copy that something else has
    // destroyed is skipped.
    for (const Ref<Node>& node : std::exchange(assetsInstantiatedSuccessfully_, {})) {
        if (node) node->Destroy();
    }
    for (const LoadHandle& load : std::exchange(loads_, {})) load.Release();
    Current = nullptr;
}

}  // namespace Vantrel
