/*
 * Implements the set-up and teardown that feature controllers share, and the ordered list of
 * entries that the client walks. A controller ignores configuration and player until `Initialize`,
 * which subscribes it last, so no update reaches it half set up.
 */
#include "client/feature_controller.h"

#include <algorithm>

#include "client/player_controller.h"

namespace Vantrel::Kestova {

void FeatureController::Initialize(const std::shared_ptr<model::GameConfig>& gameConfig,
                                   const Ref<IPlayerController>& playerController) {
    if (initialized) return;
    config = gameConfig;
    player = playerController;
    initialized = true;
    OnInitialize();
    player->OnPlayerUpdateEvent.Add(&listening_, Guard(this, &FeatureController::OnPlayerUpdate));
}

void FeatureController::UpdateController(const std::shared_ptr<model::GameConfig>& gameConfig) {
    config = gameConfig;
    OnConfigurationUpdate();
}

void FeatureController::OnDestroy() {
    if (!initialized) return;
    initialized = false;
    listening_.Reset();
}

namespace {
std::vector<FeatureControllerEntry>& Entries() {
    static std::vector<FeatureControllerEntry> entries;
    return entries;
}
}  // namespace

const std::vector<FeatureControllerEntry>& FeatureControllers() { return Entries(); }

void AddFeatureController(FeatureControllerEntry entry, std::string_view after) {
    auto& entries = Entries();
    const auto named = [](std::string_view name) {
        return [name](const FeatureControllerEntry& e) { return e.name == name; };
    };
    // A known name keeps its place, and `after` is then ignored.
    if (const auto same = std::ranges::find_if(entries, named(entry.name)); same != entries.end()) {
        *same = std::move(entry);
        return;
    }
    // An unknown `after` also yields the end, so the entry goes last. Otherwise the step past the
    // match is needed because `insert` puts in front: C after A turns A, B into A, C, B.
    auto place = after.empty() ? entries.end() : std::ranges::find_if(entries, named(after));
    if (place != entries.end()) ++place;
    entries.insert(place, std::move(entry));
}

}  // namespace Vantrel::Kestova
