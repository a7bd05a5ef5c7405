/*
 * Passes one registry through the Add calls, a type at a time, and then to RegisterAssetActions
 * for the actions. Only types are registered: no library is loaded here, and the bundle provider
 * is added when its component is created.
 */
#include "ui/framework/assets/register.h"

#include "ui/framework/assets/actions/asset_actions.h"
#include "ui/framework/assets/asset_components.h"
#include "ui/framework/assets/library_setters.h"
#include "ui/framework/assets/remote_bundle_provider.h"
#include "ui/framework/assets/sprite_library.h"
#include "ui/framework/assets/template_library.h"

namespace Vantrel {

void RegisterAssets(Registry& registry) {
    using namespace UIToolKit;
    using namespace Assets::Components;
    registry.Add<SpriteLibrary>().Add<TemplateLibrary>();
    registry.Add<SetSpriteFromLibrary>().Add<SetNodeFromLibrary>();
    registry.Add<DownloadDependencies>().Add<InstantiateNode>();
    registry.Add<AddRemoteBundleProvider>();
    RegisterAssetActions(registry);
}

}  // namespace Vantrel
