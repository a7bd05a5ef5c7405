// Logging in, binding and unbinding.
#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "core/model/login.h"
#include "core/model/match_requests.h"
#include "core/model/table.h"
#include "core/net/request.h"
#include "match/match_controller.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/graph/flow_action.h"
#include "platform/scene/world.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

constexpr const char* kPcFeature = "com.google.android.play.feature.HPE_EXPERIENCE";

/// A login as the server knows it.
struct Credentials {
    std::string platform;
    std::string userId;
    std::string accessToken;
};

// Platform names are matched exactly and in lower case, so "FB" gives no credentials. A guest has
// no separate user id: the token itself becomes the id, its SHA-1 the access token, and the userId
// argument is ignored. For "fb" with id "u1" and token "t1" the result is FB, u1, t1. An empty
// token is not refused here.
std::optional<Credentials> CredentialsOf(const std::string& token, const std::string& platform,
                                         const std::string& userId) {
    if (platform == "guest") return Credentials{"GUEST", token, CodecUtil::Sha1(token)};
    if (platform == "fb" || platform == "apple") return Credentials{Strings::ToUpper(platform), userId, token};
    return std::nullopt;
}

bool IsPc() {
    Log::Info("===================== check pc");
    const bool isPc = Device::Facts().systemFeatures.contains(kPcFeature);
    Log::Info("===================== isPC? : {}", isPc ? "True" : "False");
    return isPc;
}

}  // namespace

std::string InstallerName() {
    return Device::Facts().installerName.empty() ? "Unknown" : Device::Facts().installerName;
}

void GameClient::CacheConfigServerStatus(std::shared_ptr<model::ConfigServerStatus> status) {
    CacheConfigServerStatusResponse = std::move(status);
}

WireString GameClient::LoginData() const {
    // Until a config server status has been cached there is no offset to work with, and the login
    // goes out with empty login data.
    if (!CacheConfigServerStatusResponse) return {};
    // The server wants a date that reads, in its own zone, as the player's clock does.
    const DateTime now = DateTime::Now();
    const auto serverOffset = TimeSpan::FromMilliseconds(CacheConfigServerStatusResponse->configServerTimezoneOffset);
    // With the player at UTC+2 and a server offset of 3,600,000 ms, the date becomes now plus two
    // hours minus one, that is, one hour ahead.
    model::RequestLoginData data(now + TimeZone::UtcOffset(now) - serverOffset);
    data.requestClientVersion = Device::Facts().version;
    if (!Localizable::Language().empty()) data.requestLanguage = Localizable::Language();
    data.requestAdsTrackingStatus = true;
    return data.ToData();
}

// False means that nothing was sent: the platform is unknown, the token is empty, there is no
// socket, or the socket refused. True tells only that the request left; the outcome comes with the
// reply.
bool GameClient::DoLogin(const std::string& token, const std::string& platform, const std::string& userId) {
    const auto login = CredentialsOf(token, platform, userId);
    if (!login || token.empty() || !GameSocket::Current) return false;
    Log::Info("Platform {}", login->platform);
    return GameSocket::Current->SendLoginRequest(std::make_shared<model::RequestLogin>(
        login->platform, login->userId, login->accessToken, Device::Facts().platformName, Device::UniqueIdentifier(),
        IsPc() ? "GooglePC" : InstallerName(), LoginData()));
}

// Only the new identity goes through CredentialsOf. The existing one is sent as given, with its
// platform in upper case, so for an existing guest the caller must pass the id the server knows.
bool GameClient::DoBindLogin(const std::string& existingUserId, const std::string& existingPlatform,
                             const std::string& token, const std::string& platform, const std::string& userId) {
    const auto login = CredentialsOf(token, platform, userId);
    if (!login || token.empty() || existingUserId.empty() || existingPlatform.empty() || !GameSocket::Current)
        return false;
    return GameSocket::Current->SendLoginRequest(std::make_shared<model::RequestBindLogin>(
        Strings::ToUpper(existingPlatform), existingUserId, login->platform, login->userId, login->accessToken,
        Device::Facts().platformName, Device::UniqueIdentifier(), InstallerName(), LoginData()));
}

bool GameClient::DoUnbindLogin(const std::string& token, const std::string& platform, const std::string& userId,
                               ResponseHandler onSuccess, ErrorHandler onError) {
    const auto login = CredentialsOf(token, platform, userId);
    // An unknown platform is reported twice, through onError and by the false result. A missing
    // socket gives only the false result.
    if (!login && onError) onError("Invalid login platform!");
    if (!login || !GameSocket::Current) return false;

    // The flag is set before the caller's handler runs, so the handler can already read it. The
    // handler also runs for a reply that reports no success and has to look at the reply itself.
    const auto onReply = [this, onSuccess](const ResponsePtr& reply) {
        IsPlayerUnbind = reply->isResponseSuccess();
        if (onSuccess) onSuccess(reply);
    };
    const auto onFailure = [this, onError](const std::string& status) {
        IsPlayerUnbind = false;
        if (onError) onError(status);
    };
    return GameSocket::Current->SendUnbindAccountRequest(
        std::make_shared<model::RequestUnbindLogin>(login->platform, login->userId, login->accessToken),
        Guard(this, onReply), Guard(this, onFailure));
}

// Both parts must parse before any member is touched, so an unusable reply leaves the state of an
// earlier login as it was.
void GameClient::OnLogin(const LoginResponsePtr& response) {
    if (!response->isResponseSuccess()) return;
    const auto config = model::GameConfig::FromData(response->responseGameConfigData);
    const auto record = model::Player::FromData(response->responsePlayerData);
    if (!config || !record)
        return Log::Error("GameClient: the login reply has no {}", config ? "player" : "configuration");

    IsPlayerUnbind = false;
    GameConfig = config;
    // A later login updates the existing controller in place, so whoever holds on to Player keeps
    // the same object.
    if (Player) {
        Player->UpdateController(record);
    } else {
        ownedPlayer_ = PlayerController::Create(this, record);
        Player = ownedPlayer_.get();
    }
    // The order matters from here on: the feature controllers need the configuration, resuming a
    // match needs the player's id, and listeners to the event expect to find all of it ready.
    CreateOrUpdateControllers();
    ResumeOrLeaveTable(*response);
    OnLoggedInEvent.Raise();
}

// Without match data, a table the server still remembers is left and nothing is resumed. With
// match data, a match still running here is reinitialised in place, and otherwise a new match
// controller is created.
void GameClient::ResumeOrLeaveTable(const model::ResponseLogin& response) {
    const auto table = response.responseReconnectTableData.empty()
                           ? nullptr
                           : JsonUtil::DecompressJson<model::Table>(response.responseReconnectTableData);
    if (response.responseReconnectMatchData.empty()) {
        if (table) SendRequest(this, std::make_shared<model::RequestLeaveTable>(table->_id));
        return;
    }
    const auto match = JsonUtil::DecompressJson<model::Match>(response.responseReconnectMatchData);
    const auto running = Match::AbBaseMatchController::Current;
    if (running && !running->GameEnded()) return running->Reinitialize(Player->Id(), match, table);

    MatchController = Match::MatchController::Create(Player->Id(), match, table);
    // The flow event is sent only from the main scene; in any other scene the controller is
    // created without it.
    if (World::Current().ActiveScene() == "Main Scene") BroadcastFlowEvent("RUMMY_MATCH_STARTED");
}

}  // namespace Vantrel::Kestova
