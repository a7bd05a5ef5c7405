#include "app/game.h"

#include "app/registration.h"
#include "platform/content/layout.h"
#include "platform/device/device.h"
#include "platform/device/profile.h"
#include "platform/device/settings.h"

namespace Vantrel::Kestova {

bool StartGame(const Options& options) {
    if (!options.profile.empty()) Profile::Use(options.profile);
    Profile::StartLog();
    if (!options.server.empty()) Settings::Set("server.url", options.server);
    Device::LaunchLink() = options.link;
    RegisterEverything(Registry::Current());
    return LoadScene(options.scene);
}

}  // namespace Vantrel::Kestova
