// The social network's login and profile, the system's share sheet, and the gallery.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"

namespace Vantrel::Vendors {

struct AccessToken {
    /// A secret: never log it.
    std::string tokenString;
    std::string userId;
};

struct GraphResult {
    /// Empty on success.
    std::string error;
    OrderedMap<std::string, std::string> resultDictionary;
    /// The bytes of a picture file.
    std::string texture;
};

class SocialNetwork : public Object {
public:
    static SocialNetwork& Current();

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// `onGameShown` gets false when the network's own interface covers the game, and true when it has gone.
    virtual void Init(std::function<void()> onComplete, std::function<void(bool shown)> onGameShown) = 0;
    virtual void ActivateApp() = 0;
    virtual void FetchDeferredAppLinkData() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;

    /// Nothing while nobody is logged in.
    [[nodiscard]] virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    [[nodiscard]] bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const std::string& error)> done) = 0;
    virtual void Get(const std::string& path, std::function<void(const GraphResult&)> done) = 0;
};

struct SharedFile {
    std::string name;
    std::string bytes;
};

class ShareSheet : public Object {
public:
    using Callback = std::function<void(bool shared, const std::optional<std::string>& target)>;

    static ShareSheet& Current();

    [[nodiscard]] virtual bool TargetExists(const std::string& packageName) const = 0;
    virtual void ShareFiles(const std::string& packageName, std::vector<SharedFile> files, Callback done) = 0;
    virtual void ShareText(const std::string& chooserTitle, const std::string& subject, const std::string& body) = 0;
};

class Gallery : public Object {
public:
    enum class Permission { ShouldAsk, Granted, Denied };

    static Gallery& Current();

    [[nodiscard]] virtual Permission CheckPermission() const = 0;
    /// Shows the system's question. Check again once it has gone.
    virtual void RequestPermission() = 0;
    [[nodiscard]] virtual bool CanOpenSettings() const = 0;
    virtual void OpenSettings() = 0;
    virtual void Save(const std::string& album, SharedFile file, std::function<void(bool saved)> done) = 0;
};

}  // namespace Vantrel::Vendors
