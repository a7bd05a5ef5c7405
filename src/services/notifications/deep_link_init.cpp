/*
 * Listens for link activations from its start on and logs the address and its query, both raw and
 * parsed.
 */
#include "services/notifications/deep_link_init.h"

#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/vendors/notifications.h"

namespace Vantrel::DeepLink {

// The listener is registered with this component as its owner, so the node has to outlive its
// scene.
void DeepLinkInit::OnCreate() { GetNode()->KeepAcrossScenes(); }

void DeepLinkInit::OnStart() {
    Vendors::DeepLinks::Current().Listen(this, [](const Vendors::LinkActivation& link) {
        Log::Info("Deep Link URI: {}", link.uri);
        Log::Info("Deep Link raw query string: {}", link.rawQueryString);
        Log::Info("Deep Link query string:");
        for (const auto& [key, value] : link.queryString) Log::Info("{} {}", key, value);
    });
}

}  // namespace Vantrel::DeepLink
