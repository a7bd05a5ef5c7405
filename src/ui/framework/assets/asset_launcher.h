// The base of the components that assemble a scene from the catalogue in batches, and the gate that they wait at.
#pragma once

#include "platform/content/catalog.h"
#include "platform/scene/node.h"

namespace Vantrel {

/// A gate for routines: `co_await gate.Wait();` goes on once something has called `Resume`.
class WaitForResume final : public Object {
public:
    bool CanResume = false;
    bool IsWaiting = false;

    /// Closes the gate, whatever came before.
    WaitForResume& Wait();
    void Resume();

    RoutineWait operator co_await();
};

///     InstantiateAsset("Melds Screen");
///     co_await WaitForLoaded.Wait();
///     const Ref<Node> melds = GetLoadedAsset("Melds Screen");
///
/// Whatever the launcher made or loaded goes when it does.
class AssetLauncher : public Component {
public:
    /// The one created last, until any launcher is destroyed.
    static inline Ref<AssetLauncher> Current;

    /// Opens when the last running load ends, well or badly.
    WaitForResume WaitForLoaded;
    int ActiveLoads = 0;

    template <class T>
    void LoadAsset(const std::string& address) {
        Track(address, Catalog::Load<T>(address), false);
    }
    void InstantiateAsset(const std::string& assetname);

    /// The active copy of a template, whoever made it.
    [[nodiscard]] static Ref<Node> GetLoadedAsset(const std::string& name);
    /// One of this launcher's copies, by its whole name.
    [[nodiscard]] Ref<Node> GetInstantiatedAsset(std::string_view name) const;
    /// All of them, in the order that their loads ended.
    [[nodiscard]] const std::vector<Ref<Node>>& Instantiated() const { return assetsInstantiatedSuccessfully_; }

protected:
    void OnCreate() override { Current = this; }
    void OnDestroy() override;

private:
    void Track(const std::string& key, const LoadHandle& load, bool instantiate);

    std::vector<Ref<Node>> assetsInstantiatedSuccessfully_;
    /// Those still running too, so that the launcher's end calls them off.
    std::vector<LoadHandle> loads_;
};

}  // namespace Vantrel
