/*
 * Hands the command line's choices to the engine in a fixed order: the profile is picked before
 * its log starts, and the registry is filled before the first scene is asked for.
 */
#include "app/game.h"

#include "app/registration.h"
#include "localserver/server.h"
#include "platform/base/log.h"
#include "platform/content/layout.h"
#include "platform/device/device.h"
#include "platform/device/profile.h"

namespace Vantrel::Kestova {

bool StartGame(const Options& options) {
    if (!options.profile.empty()) Profile::Use(options.profile);
    Profile::StartLog();
    if (!options.server.empty()) LocalServer::PointClientAt(options.server);
    Log::Info("Kestova {} starts", Device::Facts().version);
    Device::LaunchLink() = options.link;
    RegisterEverything(Registry::Current());
    return LoadScene(options.scene);
}

}  // namespace Vantrel::Kestova
