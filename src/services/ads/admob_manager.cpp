/*
 * Keeps two maps under the unit's name, one for the unit and one for the inventory made from it,
 * and opens the inventories to callers once the ad network's start has ended. RegisterAllAdUnits
 * starts the network, loads the settings under a label and hands a copy of each unit to
 * RegisterAdUnit, which fills both maps. Units can be registered before the network is ready.
 */
#include "services/ads/admob_manager.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/content/catalog.h"

namespace Vantrel::Admob {
namespace {

struct State : Object {
    bool initializing = false;
    bool initialized = false;
    OrderedMap<std::string, AdUnitPtr> adUnitLibrary;
    std::map<std::string, std::unique_ptr<AdInventoryManager>> inventoryManagers;
};
EngineLocal<State> state;

}  // namespace

bool AdmobManager::MobileAdsInitializing() { return state->initializing; }

bool AdmobManager::MobileAdsInitialized() { return state->initialized; }

// A call during or after a start does nothing, so RegisterAllAdUnits need not check first. The
// callback ignores the result it gets, so a failed start is not tried again.
void AdmobManager::Initialize() {
    if (state->initialized || state->initializing) return;
    // Set before the call: if the callback ran at once and this came later, the start would look
    // unfinished for good.
    state->initializing = true;
    Vendors::AdNetwork::Current().Initialize([](bool) {
        state->initialized = true;
        state->initializing = false;
    });
}

void AdmobManager::RegisterAllAdUnits(const std::string& label, std::function<void()> onCompleted) {
    Initialize();
    Catalog::LoadAll<AdUnitSetting>(label).OnCompleted(&*state, [onCompleted](const LoadHandle& load) {
        for (const auto& setting : load.Results<AdUnitSetting>()) {
            const bool registered = RegisterAdUnit(std::make_shared<AdUnit>(setting->AdUnit));
            if (setting->Verbose)
                Log::Info("AdUnit: Register AdUnit {} {}", setting->AdUnit.Name(),
                          registered ? "successful" : "unsuccessful");
        }
        // The library holds copies of the units, so it does not need the loaded assets after this.
        load.Release();
        if (onCompleted) onCompleted();
    });
}

bool AdmobManager::RegisterAdUnit(const AdUnitPtr& adUnit) {
    if (!adUnit || !adUnit->IsValid()) {
        Log::Warning("Invalid AdUnit");
        return false;
    }
    const std::string& name = adUnit->Name();
    if (state->adUnitLibrary.contains(name))
        Log::Warning("Duplicate AdUnit with name {}. Will override the previous AdUnit.", name);
    // For a name already in use, this assignment destroys the previous manager.
    state->inventoryManagers[name] = CreateInventory(adUnit);
    state->adUnitLibrary[name] = adUnit;
    return true;
}

bool AdmobManager::UnregisterAdUnit(const std::string& name) {
    state->inventoryManagers.erase(name);
    return state->adUnitLibrary.erase(name);
}

// Compares pointers, not names: once unit B has replaced unit A under one name, unregistering A
// returns false and leaves B in place.
bool AdmobManager::UnregisterAdUnit(const AdUnitPtr& adUnit) {
    return adUnit && adUnit->IsValid() && state->adUnitLibrary.ValueOr(adUnit->Name()) == adUnit &&
           UnregisterAdUnit(adUnit->Name());
}

Ref<AdInventoryManager> AdmobManager::GetAdInventory(const std::string& name) {
    const auto found = state->inventoryManagers.find(name);
    return state->initialized && found != state->inventoryManagers.end() ? found->second.get() : nullptr;
}

std::unique_ptr<AdInventoryManager> AdmobManager::CreateInventory(const AdUnitPtr& adUnit) {
    if (!adUnit || !adUnit->IsValid()) return nullptr;
    switch (adUnit->Type()) {
        case AdType::Interstitial: return InterstitialAdInventoryManager::Create(adUnit);
        case AdType::Rewarded: return RewardedAdInventoryManager::Create(adUnit);
        case AdType::Banner: return BannerAdInventoryManager::Create(adUnit);
    }
    return nullptr;
}

}  // namespace Vantrel::Admob
