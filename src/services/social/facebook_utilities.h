// What the screens ask of the social network: the player's name and picture, and sharing screenshots.
#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/vendors/social.h"

namespace Vantrel::FacebookSDK {

/// Any callback may be empty. Guard those that you pass.
class Utilities {
public:
    using ErrorCallback = std::function<void(const std::string& error)>;

    static constexpr const char* packageName = "com.facebook.katana";

    /// Both answer in a later frame, and from a cache for as long as the same user is logged in.
    static void GetProfileNameAsync(std::function<void(const std::string&)> onComplete, ErrorCallback onError,
                                    bool forceRetrieve = false);
    static void GetProfilePictureAsync(std::function<void(const Ref<Sprite>&)> onComplete, ErrorCallback onError,
                                       bool forceRetrieve = false);

    [[nodiscard]] static bool IsLoggedIn();
    [[nodiscard]] static bool IsFacebookAppInstalled();
    /// Unless both of those hold, it calls back at once with false.
    static void ShareScreenshot(Vendors::ShareSheet::Callback callback, const std::vector<Screenshot>& pictures);
};

/// A picture as a file named after the game and the time. No two get the same name, even in one millisecond.
[[nodiscard]] Vendors::SharedFile ToPictureFile(const Screenshot& picture, ImageFormat format);

}  // namespace Vantrel::FacebookSDK
