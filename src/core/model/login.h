// The messages that come before play: the server's status, logging in, and binding an account to a platform.
#pragma once

#include "core/model/message.h"

namespace Vantrel::model {

struct ConfigServerStatus : Section<ConfigServerStatus> {
    int configServerTimezoneOffset = 0;  ///< in milliseconds
    WireMap<std::string, std::string> configMinClientVersions;
    WireMap<std::string, std::string> configLocMaintenanceMessage;
    DateTime configMaintenanceEndDate;

    [[nodiscard]] WireString configMinClientVersion() const { return MinVersion("android"); }
    [[nodiscard]] WireString configMinIOSClientVersion() const { return MinVersion("ios"); }
    void Describe(WireFields& f) override;

private:
    [[nodiscard]] WireString MinVersion(std::string_view platform) const;
};

struct RequestServerStatus : Request<RequestServerStatus> {};

struct ResponseServerStatus : Response<ResponseServerStatus> {
    bool responseServerMaintenance = false;
    std::shared_ptr<ConfigServerStatus> responseConfigServerStatus;

    void Describe(WireFields& f) override;
};

struct RequestLogin : Request<RequestLogin> {
    WireString requestLoginPlatform;  ///< "GUEST", "FB" or "APPLE"
    WireString requestLoginUserID;
    WireString requestLoginAccessToken;
    WireString requestDevicePlatform;
    WireString requestDeviceID;
    WireString requestInstallerName;
    WireString requestLoginData;  ///< a packed `RequestLoginData`

    RequestLogin() = default;
    RequestLogin(WireString loginPlatform, WireString loginUserID, WireString loginAccessToken,
                 WireString devicePlatform, WireString deviceID, WireString installerName, WireString loginData)
        : requestLoginPlatform(std::move(loginPlatform)),
          requestLoginUserID(std::move(loginUserID)),
          requestLoginAccessToken(std::move(loginAccessToken)),
          requestDevicePlatform(std::move(devicePlatform)),
          requestDeviceID(std::move(deviceID)),
          requestInstallerName(std::move(installerName)),
          requestLoginData(std::move(loginData)) {}
    void Describe(WireFields& f) override;
};

struct RequestBindLogin : Named<RequestBindLogin, RequestLogin> {
    WireString requestExistingPlatform;
    WireString requestExistingUserID;

    RequestBindLogin() = default;
    RequestBindLogin(WireString existingPlatform, WireString existingUserID, WireString loginPlatform,
                     WireString loginUserID, WireString loginAccessToken, WireString devicePlatform,
                     WireString deviceID, WireString installerName, WireString loginData);
    void Describe(WireFields& f) override;
};

struct RequestUnbindLogin : Request<RequestUnbindLogin> {
    WireString requestLoginPlatform;
    WireString requestLoginUserID;
    WireString requestLoginAccessToken;

    RequestUnbindLogin() = default;
    RequestUnbindLogin(WireString loginPlatform, WireString loginUserID, WireString loginAccessToken)
        : requestLoginPlatform(std::move(loginPlatform)),
          requestLoginUserID(std::move(loginUserID)),
          requestLoginAccessToken(std::move(loginAccessToken)) {}
    void Describe(WireFields& f) override;
};

/// Never sent by itself: it travels packed inside the login request.
struct RequestLoginData : Request<RequestLoginData> {
    DateTime requestPlayerLocalTime;
    WireString requestClientVersion;
    WireString requestLanguage;
    WireString requestEmailAddress;
    bool requestAdsTrackingStatus = false;

    RequestLoginData() = default;
    explicit RequestLoginData(DateTime playerLocalTime) : requestPlayerLocalTime(playerLocalTime) {}
    void Describe(WireFields& f) override;
};

/// Each field is a packed record: the `Player`, the `GameConfig`, and the `Table` and `Match` where the player still
/// sits.
struct ResponseLogin : Response<ResponseLogin> {
    WireString responsePlayerData;
    WireString responseGameConfigData;
    WireString responseReconnectTableData;
    WireString responseReconnectMatchData;

    void Describe(WireFields& f) override;
};

struct ResponseUnbindLogin : Response<ResponseUnbindLogin> {};
struct ResponseUnauthorized : Response<ResponseUnauthorized> {};

}  // namespace Vantrel::model
