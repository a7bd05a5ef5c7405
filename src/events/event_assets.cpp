#include "events/event_assets.h"

#include <map>

#include "client/lobby_configs.h"
#include "platform/base/engine_local.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"

namespace Vantrel::Kestova {
namespace {

/// Button templates by catalogue key. Templates stay loaded once they are, so the handles are safe to keep.
struct ButtonLoad {
    LoadHandle handle;
    Ref<Template> result;
};
EngineLocal<std::map<std::string, ButtonLoad>> buttons;
/// Owns the loads' callbacks, which outlive whoever asked first.
EngineLocal<Scope> loads;

}  // namespace

void RequestEventAssetConfig(Owner owner, const std::string& prefix, bool themed,
                             std::function<void(const Ref<AssetConfig>&)> onConfig) {
    AssetConfig::GetAssetConfig(prefix, themed, Guard(owner, std::move(onConfig)));
}

void ProvideEventButton(Owner owner, const Ref<AssetConfig>& config, const Signal<const Ref<Template>&>& event) {
    if (!config || !config->lobbyButton.RuntimeKeyIsValid()) return;
    const std::string key = config->lobbyButton.key;
    if (const auto found = buttons->find(key); found != buttons->end()) {
        event.Raise(found->second.result);
        return;
    }
    auto& load = (*buttons)[key];
    load.handle = Catalog::Load<Template>(key);
    load.handle.OnCompleted(&*loads, [key, owner, &event](const LoadHandle& done) {
        const Ref<Template> result = done.Result<Template>();
        // A failed load is tried again by the next caller.
        if (result) {
            (*buttons)[key].result = result;
        } else {
            buttons->erase(key);
        }
        if (owner.Alive()) event.Raise(result);
    });
}

Ref<Template> EventButtonOf(const Ref<AssetConfig>& config) {
    if (!config || !config->lobbyButton.RuntimeKeyIsValid()) return nullptr;
    const auto found = buttons->find(config->lobbyButton.key);
    return found != buttons->end() ? found->second.result : nullptr;
}

}  // namespace Vantrel::Kestova
