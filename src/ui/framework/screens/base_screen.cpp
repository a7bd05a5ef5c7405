/*
 * Keeps two maps under the same names: the loaded templates and the screens made from them. `Load`
 * fills the first in a later frame, `InstantiateScreen` clones from it into the second, and
 * `DestroyScreen` removes the entries from both. Until a load has completed, `InstantiateScreen`
 * returns null.
 */
#include "ui/framework/screens/base_screen.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"

namespace Vantrel {
namespace {

struct ScreenRegistry : Object {
    std::map<std::string, Ref<BaseScreen>> screens;
    std::map<std::string, LoadHandle> loadedScreens;
};
EngineLocal<ScreenRegistry> registry;

}  // namespace

Ref<Node> BaseScreen::Get(const std::string& name) {
    // A miss leaves a null entry in the cache, so the next call searches again and can find a node
    // added since.
    Ref<Node>& node = cachedGet_[name];
    if (!node) node = FindChild(GetNode(), name);
    if (!node) Log::Info("ERROR: {} not found in BaseScreen", name);
    return node;
}

void BaseScreenManager::Load(const std::string& address) {
    if (registry->loadedScreens.contains(address)) return;
    Catalog::Load<Template>(address).OnCompleted(&*registry, [address](const LoadHandle& load) {
        if (!load.Succeeded()) return Log::Error("Cannot load the screen '{}'. {}", address, load.Error());
        // Two calls made before the first load completes both get past the check above. The second
        // to finish finds the address taken and releases its own handle, so one handle is kept per
        // address.
        if (!registry->loadedScreens.emplace(address, load).second) return load.Release();
        Log::Info("Screen loaded success: {}", address);
    });
}

void BaseScreenManager::Unload(const std::string& address) {
    // The lookup also guards `extract`, whose result has no `mapped()` when the address is absent.
    if (GetLoadedScreen(address)) registry->loadedScreens.extract(address).mapped().Release();
}

Ref<Node> BaseScreenManager::GetLoadedScreen(const std::string& address) {
    const auto loaded = registry->loadedScreens.find(address);
    if (loaded != registry->loadedScreens.end()) return loaded->second.Result<Template>()->Root();
    Log::Info("ERROR: {} not found in LoadedScreens", address);
    return nullptr;
}

Ref<BaseScreen> BaseScreenManager::InstantiateScreen(const std::string& name) {
    const Ref<Node> layout = GetLoadedScreen(name);
    if (!layout) return nullptr;
    // Tested on the template, so that a layout without a screen is refused before anything is
    // cloned.
    if (layout->GetComponent<BaseScreen>())
        return registry->screens[name] = layout->Clone()->GetComponent<BaseScreen>();
    Log::Error("The layout '{}' carries no screen", name);
    return nullptr;
}

Ref<BaseScreen> BaseScreenManager::GetScreen(const std::string& name) {
    const auto found = registry->screens.find(name);
    return found == registry->screens.end() ? nullptr : found->second;
}

void BaseScreenManager::DestroyScreen(const Ref<BaseScreen>& screen, float delaySeconds) {
    auto& screens = registry->screens;
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const auto& s) { return s.second == screen; });
    if (!screen || found == screens.end()) return Log::Info("Unable to delete: Screen not found.");
    screen->GetNode()->DestroyAfter(delaySeconds);
    // The extracted map node lives until the end of the statement, so the key it lends stays valid
    // throughout `Unload`.
    Unload(screens.extract(found).key());
}

}  // namespace Vantrel
