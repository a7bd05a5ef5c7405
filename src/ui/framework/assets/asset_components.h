// Components that download content, or make a node from the catalogue, when they start.
#pragma once

#include "platform/content/load_handle.h"
#include "platform/scene/node.h"

namespace Vantrel::Assets::Components {

/// Keeps loads until its node goes.
class ObjectAsyncOpReleaser final : public Component {
public:
    /// A copy of a loaded template at the scene's root, which holds the load.
    static Ref<Node> InstantiateHolding(const LoadHandle& loadedTemplate);

    void AddHandle(LoadHandle handle) { handlesToDestroy_.push_back(std::move(handle)); }

private:
    void OnDestroy() override;

    std::vector<LoadHandle> handlesToDestroy_;
};

/// Marks a node that was asked of the catalogue as an instance, rather than copied from a loaded template.
class CatalogInstance final : public Component {
public:
    /// Destroys a marked node, and leaves any other alone.
    static void Release(Node& node) {
        if (node.GetComponent<CatalogInstance>()) node.Destroy();
    }
};

class DownloadDependencies final : public Component {
public:
    std::string labelName;

    void Describe(Fields& f) override { f("labelName", labelName); }

private:
    void OnStart() override;
};

class InstantiateNode final : public Component {
public:
    AssetReference address;
    bool verbose = false;

    void InstantiateNodeFromAddress();
    void SetTemplateAddress(AssetReference reference);

    void Describe(Fields& f) override { f("address", address)("verbose", verbose); }

private:
    void OnStart() override { InstantiateNodeFromAddress(); }
};

}  // namespace Vantrel::Assets::Components
