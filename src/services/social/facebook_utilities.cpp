/*
 * Fetches the logged-in user's name and picture, and passes screenshots to the share sheet as
 * files. Both getters first look in Cache, which belongs to one user id at a time, and otherwise
 * go through Ask, whose successful answers fill the cache again. Failures reach onError and leave
 * the cached values alone.
 */
#include "services/social/facebook_utilities.h"

#include <fmt/core.h>

#include "platform/base/engine_local.h"
#include "platform/base/loop.h"
#include "platform/base/time.h"
#include "platform/device/device.h"

namespace Vantrel::FacebookSDK {
namespace {

using Vendors::GraphResult;
using Vendors::SocialNetwork;

struct CachedProfile : Object {
    std::string userId;
    std::string profileName;
    Ref<Sprite> profilePicture;
};

/// The cache, emptied first if it is another person's.
CachedProfile& Cache() {
    static EngineLocal<CachedProfile> cache;
    // Without an access token the id is that of a default AccessToken, so logging out also counts
    // as a change of user and empties the cache.
    const std::string userId = SocialNetwork::Current().CurrentAccessToken().value_or(Vendors::AccessToken()).userId;
    if (cache->userId != userId) {
        *cache = {};
        cache->userId = userId;
    }
    return *cache;
}

void CallIfGiven(const auto& callback, const auto&... arguments) {
    if (callback) callback(arguments...);
}

/// `onResult` gets only a successful answer that is still about the user who is logged in.
void Ask(const std::string& path, Utilities::ErrorCallback onError, std::function<void(const GraphResult&)> onResult) {
    // The id is taken when the request leaves and compared when the answer arrives. Cache() looks
    // up the current user anew, so a late answer for an earlier user goes to onError and is not
    // stored under the new one.
    SocialNetwork::Current().Get(path, [userId = Cache().userId, onError, onResult](const GraphResult& result) {
        if (!result.error.empty()) return CallIfGiven(onError, result.error);
        if (userId != Cache().userId) return CallIfGiven(onError, "The logged-in user changed");
        onResult(result);
    });
}

}  // namespace

void Utilities::GetProfileNameAsync(std::function<void(const std::string&)> onComplete, ErrorCallback onError,
                                    bool forceRetrieve) {
    // The name is copied out, since the cache may be emptied before the posted callback runs.
    // `forceRetrieve` skips this read, but the new answer is still stored.
    if (const std::string name = Cache().profileName; !forceRetrieve && !name.empty()) {
        // Posted, so that a cached answer too arrives after this call has returned.
        return Dispatcher::Post(&Cache(), [=] { CallIfGiven(onComplete, name); });
    }
    Ask("me?fields=name", onError, [=](const GraphResult& result) {
        const std::string* name = result.resultDictionary.Find("name");
        if (!name) return CallIfGiven(onError, "Cannot find name");
        Cache().profileName = *name;
        CallIfGiven(onComplete, *name);
    });
}

void Utilities::GetProfilePictureAsync(std::function<void(const Ref<Sprite>&)> onComplete, ErrorCallback onError,
                                       bool forceRetrieve) {
    if (const Ref<Sprite> picture = Cache().profilePicture; !forceRetrieve && picture) {
        return Dispatcher::Post(&Cache(), [=] { CallIfGiven(onComplete, picture); });
    }
    Ask("me/picture?type=square&height=128&width=128", onError, [=](const GraphResult& result) {
        const Ref<Sprite> picture = Sprite::FromBytes(result.texture);
        // Bytes that give no sprite are reported as an error and never cached.
        if (!picture) return CallIfGiven(onError, "Cannot read picture");
        Cache().profilePicture = picture;
        CallIfGiven(onComplete, picture);
    });
}

bool Utilities::IsLoggedIn() { return SocialNetwork::Current().IsLoggedIn(); }

bool Utilities::IsFacebookAppInstalled() { return Vendors::ShareSheet::Current().TargetExists(packageName); }

void Utilities::ShareScreenshot(Vendors::ShareSheet::Callback callback, const std::vector<Screenshot>& pictures) {
    if (!IsLoggedIn() || !IsFacebookAppInstalled()) return CallIfGiven(callback, false, std::nullopt);
    std::vector<Vendors::SharedFile> files;
    for (const Screenshot& picture : pictures) files.push_back(ToPictureFile(picture, ImageFormat::Png));
    // The wrapper lets the caller's callback be empty.
    Vendors::ShareSheet::Current().ShareFiles(
        packageName, std::move(files),
        [callback](bool shared, const auto& target) { CallIfGiven(callback, shared, target); });
}

Vendors::SharedFile ToPictureFile(const Screenshot& picture, ImageFormat format) {
    static EngineLocal<std::map<std::string, int>> uses;
    const std::string extension = format == ImageFormat::Png ? ".png" : ".jpg";
    std::string name = fmt::format("{}_{}", Device::Facts().productName, Time::UnixMilliseconds());
    // Counts the uses of a full name, extension included, so a .png and a .jpg of the same moment
    // do not affect each other. The first file is "Game_5000.png", the second in that millisecond
    // "Game_5000_2.png".
    if (const int use = ++(*uses)[name + extension]; use > 1) name += fmt::format("_{}", use);
    return {name + extension, picture.Encode(format)};
}

}  // namespace Vantrel::FacebookSDK
