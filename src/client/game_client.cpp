// The client's life, its queue, and the replies that it applies unasked.
#include "client/game_client.h"

#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/net/request.h"
#include "match/match_controller.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "services/sharing/screenshot_controller.h"

namespace Vantrel::Kestova {

bool IsConfirmedSuccess(const model::ResponseMessage& response) {
    return response.HasStatus(model::CommonResponseStatus::SUCCESS);
}

// The constructor and the destructor are defined here because both may have to delete
// `ownedPlayer_`, which needs the whole type `PlayerController`; the header only declares it.
GameClient::GameClient() = default;

// The result points into the current configuration, which a refresh replaces, so look it up again
// rather than keep it.
const OrderedMap<int, std::shared_ptr<model::Lobby>>* GameClient::CurrentLobbies(std::string_view lobbyType) {
    if (!Current || !Current->GameConfig || !Current->GameConfig->configLobby) return nullptr;
    return Current->GameConfig->configLobby->configLobbyMap.Find(std::string(lobbyType));
}

std::shared_ptr<model::Lobby> GameClient::FindCurrentLobby(std::string_view lobbyType, int lobbyId) {
    const auto* lobbies = CurrentLobbies(lobbyType);
    return lobbies ? lobbies->ValueOr(lobbyId) : nullptr;
}
GameClient::~GameClient() = default;

void GameClient::OnCreate() {
    // A second client removes its own node and leaves the first in place, along with the match
    // plug.
    if (Current && Current != this) return GetNode()->Destroy();
    Current = this;
    Match::IMatchClient::Plugged = Current;
    sharing = GetNode()->AddComponent<Share>();
    ScreenshotController = GetNode()->AddComponent<Kestova::ScreenshotController>();
    GetNode()->KeepAcrossScenes();
}

/// These listeners come before those of any flow action, which therefore finds each reply already applied.
void GameClient::OnStart() {
    // A duplicate must not subscribe, or replies would be applied by two clients.
    if (Current != this) return;
    GameSocket::Current->OnLoginEvent.Add(this, &GameClient::OnLogin);
    for (const MessageHandler handler : {&GameClient::OnSetFCMTokenResponse, &GameClient::OnJoinTable,
                                         &GameClient::OnLeaveTable, &GameClient::OnClaimMail, &GameClient::OnSmallMary,
                                         &GameClient::OnClaimQuest, &GameClient::OnClaimAchievement}) {
        GameSocket::Current->OnMessageEvent.Add(this, handler);
    }
}

// Runs the cooldown that `DoRequestPlayerGameData` starts: -1 means idle, a positive value is the
// time left. With frames of half a second, 8 reaches 0 in 16 frames, and the 17th sets
// `canRefresh` again.
void GameClient::OnUpdate() {
    if (refreshCooldownPeriod == -1) return;
    if (refreshCooldownPeriod > 0) {
        refreshCooldownPeriod -= Time::Delta();
    } else {
        refreshCooldownPeriod = -1;
        canRefresh = true;
    }
}

void GameClient::OnDestroy() {
    // A duplicate that is destroyed must not clear the first client's entry.
    if (Current == this) Current = nullptr;
}

void GameClient::UpdateAccount(const std::shared_ptr<model::Player>& player) {
    if (Player) Player->UpdateController(player);
}

void GameClient::DoRequestGameConfig(std::function<void(const GameConfigReply&)> onSuccess, ErrorHandler onError) {
    const auto onReply = [this, onSuccess](const ResponsePtr& message) {
        const auto reply = model::As<model::ResponseGameConfig>(message);
        // Called for a refused reply too, since the status is checked only in
        // `OnResponseGameConfig`. At this point `GameConfig` is still the old one.
        if (onSuccess) onSuccess(reply);
        OnResponseGameConfig(reply);
    };
    SendRequest(this, std::make_shared<model::RequestGameConfig>(), onReply, [onError](const std::string& status) {
        if (onError) onError(status);
        Log::Info("@@@ Request Game Config error due to: {}", status);
    });
}

void GameClient::OnResponseGameConfig(const GameConfigReply& response) {
    // A refused or empty reply leaves the present configuration in use.
    if (!response || !response->isResponseSuccess() || !response->responseGameConfig) return;
    // Replaced before the controllers are told, because their entries read `GameConfig` from the
    // client.
    GameConfig = response->responseGameConfig;
    UpdateControllersAfterRefresh();
}

// The result tells only about the sending; the answer comes through the socket's message event to
// `OnJoinTable`.
bool GameClient::DoQueueMatch(int lobbyId, model::Lobby::LobbyType lobbyType, int chipBoost,
                              bool attemptWeekdayChampion, bool attemptBawang) {
    isQueueing = true;
    return SendRequest(this, std::make_shared<model::RequestJoinTable>(lobbyType, lobbyId, chipBoost,
                                                                       attemptWeekdayChampion, attemptBawang));
}

bool GameClient::DoCancelQueueMatch() {
    // Leaves `isQueueing` set, so that `OnLeaveTable` can tell a cancelled queue from a match that
    // was left.
    return isQueueing && SendRequest(this, std::make_shared<model::RequestLeaveTable>(queueTableId));
}

// Can run more than once for one queue. A good reply with a table but no match only notes the
// table's id, which a cancel sends, and the wait goes on; a reply with a match ends it.
void GameClient::OnJoinTable(const ResponsePtr& message) {
    const auto reply = model::As<model::ResponseJoinTable>(message);
    if (!reply) return;
    if (!reply->isResponseSuccess()) {
        Log::Write(LogLevel::Warning, reply->responseStatus);
        return OnJoinTableFailedEvent.Raise(reply->responseStatus);
    }
    if (reply->responseTable) queueTableId = reply->responseTable->_id;
    if (!reply->responseMatch || !Player) return;
    isQueueing = false;
    // Stored before the event is raised, so that listeners find the new match in
    // `MatchController`.
    MatchController = Match::MatchController::Create(Player->Id(), reply->responseMatch, reply->responseTable);
    OnJoinTableSuccessEvent.Raise();
}

// Acts only on this player's own leaving; a reply about another player at the table changes
// nothing here.
void GameClient::OnLeaveTable(const ResponsePtr& message) {
    const auto reply = model::As<model::ResponseLeaveTable>(message);
    if (!reply) return;
    if (!reply->isResponseSuccess()) return Log::Write(LogLevel::Warning, reply->responseStatus);
    const auto& leaver = reply->responsePlayer;
    if (!leaver || !Player) return;
    if (leaver->_id.empty()) return Log::Warning("Player model's _id is empty or null! This should not be happening!");
    if (leaver->_id != Player->Id()) return;

    CleanupMatch(leaver);
    // The clean-up above applies to every leave of this player, the cancel event only to one out
    // of the queue. The flag is cleared in the same step, so a repeated reply does not raise the
    // event again.
    if (!std::exchange(isQueueing, false)) return;
    queueTableId = "";
    OnCancelQueueMatchEvent.Raise();
}

void GameClient::CleanupMatch(const std::shared_ptr<model::Player>& updatedPlayer) {
    UpdateAccount(updatedPlayer);
    if (MatchController) MatchController->MatchCleanUp();
}

bool GameClient::DoRequestPlayerGameData() {
    if (!GameSocket::Current || !canRefresh) return false;
    // Closed before the request goes out and reopened only by `OnUpdate`, whatever the answer:
    // with a delay of 8, a second call three seconds later returns false and sends nothing.
    canRefresh = false;
    refreshCooldownPeriod = refreshDelay;
    const auto onReply = [this](const ResponsePtr& message) {
        const auto reply = model::As<model::ResponsePlayerGameData>(message);
        // A reply without a status is not applied, so it cannot overwrite the player's record.
        if (reply && IsConfirmedSuccess(*reply)) UpdateAccount(reply->responsePlayer);
    };
    return SendRequest(this, std::make_shared<model::RequestPlayerGameData>(), onReply,
                       [](const std::string& status) { Log::Write(LogLevel::Error, status); });
}

void GameClient::DoRedeemCode(const std::string& redemptionCode, ResponseHandler onSuccess, ErrorHandler onError) {
    // The account and the rewards are stored first, so that `onSuccess` can read both from the
    // client.
    const auto onRedeemed = [this, onSuccess](const std::shared_ptr<model::ResponseRedemption>& reply) {
        UpdateAccount(reply->responsePlayer);
        LastClaimedRedemptionRewards = reply->responseObtainedCurrencies;
        if (onSuccess) onSuccess(reply);
    };
    const auto request = std::make_shared<model::RequestRedemption>(redemptionCode);
    // A request that could not be sent gets no reply, so `onError` is called from here.
    if (!Ask<model::ResponseRedemption>(this, request, onRedeemed, onError) && onError) onError(kCannotSendRequest);
}

// The common path of the claim replies. Each handler hears every message of the socket, so one of
// another class is passed over in silence, while a refusal is logged and leaves the account as it
// was.
template <class Reply>
void GameClient::ApplyClaim(const ResponsePtr& message) {
    const auto reply = model::As<Reply>(message);
    if (!reply) return;
    if (!reply->isResponseSuccess()) return Log::Write(LogLevel::Warning, reply->responseStatus);
    UpdateAccount(reply->responsePlayer);
}

// These four handlers differ only in the reply class, which decides whether a message is theirs.
void GameClient::OnClaimMail(const ResponsePtr& message) { ApplyClaim<model::ResponseClaimMail>(message); }
void GameClient::OnSmallMary(const ResponsePtr& message) { ApplyClaim<model::ResponseSpinSmallMary>(message); }
void GameClient::OnClaimQuest(const ResponsePtr& message) { ApplyClaim<model::ResponseClaimQuestReward>(message); }
void GameClient::OnClaimAchievement(const ResponsePtr& message) {
    ApplyClaim<model::ResponseClaimAchievementReward>(message);
}

}  // namespace Vantrel::Kestova
