/*
 * Ties loads to the life of nodes: a copy made from a loaded template carries its load in a
 * component, which releases it when the node is destroyed. The component that makes a node from an
 * address passes its finished load to that same helper.
 */
#include "ui/framework/assets/asset_components.h"

#include "platform/base/log.h"
#include "platform/content/bundles.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"

namespace Vantrel::Assets::Components {

Ref<Node> ObjectAsyncOpReleaser::InstantiateHolding(const LoadHandle& loadedTemplate) {
    const Ref<Node> copy = loadedTemplate.Result<Template>()->Instantiate();
    copy->AddComponent<ObjectAsyncOpReleaser>()->AddHandle(loadedTemplate);
    return copy;
}

void ObjectAsyncOpReleaser::OnDestroy() {
    for (const LoadHandle& handle : handlesToDestroy_) handle.Release();
}

void DownloadDependencies::OnStart() { Bundles::DownloadDependencies(labelName); }

void InstantiateNode::SetTemplateAddress(AssetReference reference) {
    address = std::move(reference);
    InstantiateNodeFromAddress();
}

void InstantiateNode::InstantiateNodeFromAddress() {
    // An address without a valid key is no error: nothing is loaded or logged.
    if (!address.RuntimeKeyIsValid()) return;
    // The key is copied because `address` may be set again before this load ends, and the log
    // should name what was asked for.
    Catalog::Load<Template>(address).OnCompleted(this, [this, key = address.key](const LoadHandle& load) {
        if (load.Succeeded()) {
            const Ref<Node> copy = ObjectAsyncOpReleaser::InstantiateHolding(load);
            if (verbose) Log::Info("Instantiated {}", copy->Name());
        } else if (verbose) {
            Log::Error("{} failed to instantiate {}: {}", GetNode()->Path(), key, load.Error());
        }
    });
}

}  // namespace Vantrel::Assets::Components
