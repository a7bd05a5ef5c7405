// The one client object: it logs in, and holds the configuration, the player and the feature controllers.
#pragma once

#include "core/model/game_currency.h"
#include "core/model/lobby.h"
#include "core/net/messages_fwd.h"
#include "match/match_plugs.h"
#include "platform/scene/component.h"

namespace Vantrel::model {
struct ConfigServerStatus;
struct ResponseGameConfig;
}  // namespace Vantrel::model

namespace Vantrel::Kestova {

class AnnouncementController;
class BawangController;
class BossBattleController;
class BossChallengeController;
class LeaderboardController;
class PlayerController;
class PrivateRoomController;
class ScreenshotController;
class Share;
class ShopController;
class TournamentController;
class WeekdayChampionController;
namespace Logic {
class EventModeController;
}
namespace Match {
class MatchController;
}

/// The player and the controllers are empty until the first login has succeeded, and last from then on.
/// `GameSocket` must exist by the time this component starts.
class GameClient final : public Component, public Match::IMatchClient {
public:
    struct PlayerValidationResult {
        bool result = false;  ///< the input was accepted, or the request was sent
        std::string reason;   ///< for the player to read; there can be one with a good result too
    };

    static inline Ref<GameClient> Current;
    /// Empty before the first login, and without a client.
    [[nodiscard]] static Ref<PlayerController> CurrentPlayer() { return Current ? Current->Player : nullptr; }
    /// The current configuration's lobbies of that type, or none.
    [[nodiscard]] static const OrderedMap<int, std::shared_ptr<model::Lobby>>* CurrentLobbies(
        std::string_view lobbyType);
    /// The lobby of that type and number in the current configuration, if there is one.
    [[nodiscard]] static std::shared_ptr<model::Lobby> FindCurrentLobby(std::string_view lobbyType, int lobbyId);

    GameClient();
    ~GameClient() override;

    std::shared_ptr<model::GameConfig> GameConfig;
    Ref<PlayerController> Player;
    Ref<AnnouncementController> Announcement;
    Ref<ShopController> Shop;
    Ref<LeaderboardController> Leaderboard;
    /// The last match that this client made; the current one is `AbBaseMatchController::Current`.
    Ref<Match::MatchController> MatchController;
    Ref<TournamentController> Tournament;  ///< always empty: tournaments are event modes
    Ref<BossBattleController> BossBattle;
    Ref<BossChallengeController> BossChallenge;
    Ref<WeekdayChampionController> WeekdayChampion;
    Ref<BawangController> Bawang;
    Ref<PrivateRoomController> PrivateRoom;
    /// By the configuration's key. An entry is empty for an event that the configuration lacks.
    OrderedMap<std::string, Ref<Logic::EventModeController>> EventModes;
    Ref<Share> sharing;
    Ref<Kestova::ScreenshotController> ScreenshotController;

    bool isQueueing = false;
    WireString queueTableId;
    /// Matches left from the result screen since the last announcement.
    int currentSessionMatchCount = 0;
    std::shared_ptr<model::ConfigServerStatus> CacheConfigServerStatusResponse;
    /// From a successful unbind to the next login; the disconnection in between is expected.
    bool IsPlayerUnbind = false;
    model::CurrencyList LastClaimedRedemptionRewards;
    /// The player's data is asked for at most once in `refreshDelay` game seconds.
    float refreshDelay = 8;
    float refreshCooldownPeriod = -1;  ///< seconds left, or -1 while no cooldown runs
    bool canRefresh = true;

    using LoggedInDelegate = Signal<>;
    using OnJoinTableFailedDelegate = Signal<const std::string&>;  ///< with the status
    using OnJoinTableSuccessDelegate = Signal<>;
    using ClientCancelQueueMatchDelegate = Signal<>;
    /// Raised whatever the status, after a good reply's player has been applied. A request that times out gets a
    /// reply of its class with the status "ERR_TIMEOUT".
    using ReplyEvent = Signal<const ResponsePtr&>;
    using SetFCMTokenResponseDelegate = ReplyEvent;
    using SetNameResponseDelegate = ReplyEvent;
    using SetAvatarResponseDelegate = ReplyEvent;
    using SetFrameResponseDelegate = ReplyEvent;
    using SetSparkleResponseDelegate = ReplyEvent;

    LoggedInDelegate OnLoggedInEvent;
    OnJoinTableFailedDelegate OnJoinTableFailedEvent;
    OnJoinTableSuccessDelegate OnJoinTableSuccessEvent;  ///< the match has begun
    SetFCMTokenResponseDelegate OnResponseSetFCMTokenEvent;
    SetNameResponseDelegate OnResponseSetNameEvent;
    SetAvatarResponseDelegate OnResponseSetAvatarEvent;
    SetFrameResponseDelegate OnResponseSetFrameEvent;
    SetSparkleResponseDelegate OnResponseSetSparkleEvent;
    ClientCancelQueueMatchDelegate OnCancelQueueMatchEvent;

    /// A platform is "guest" (whose token is the device's login id), "fb" or "apple". True when the request was sent.
    bool DoLogin(const std::string& token, const std::string& platform, const std::string& userId);
    bool DoBindLogin(const std::string& existingUserId, const std::string& existingPlatform, const std::string& token,
                     const std::string& platform, const std::string& userId);
    /// `onSuccess` gets any reply, a refusal too.
    bool DoUnbindLogin(const std::string& token, const std::string& platform, const std::string& userId,
                       ResponseHandler onSuccess, ErrorHandler onError);
    void OnLogin(const LoginResponsePtr& response);
    void CacheConfigServerStatus(std::shared_ptr<model::ConfigServerStatus> status);

    using GameConfigReply = std::shared_ptr<model::ResponseGameConfig>;
    /// `onSuccess` runs before the reply is applied, and gets null for a reply of another class.
    void DoRequestGameConfig(std::function<void(const GameConfigReply&)> onSuccess = nullptr,
                             ErrorHandler onError = nullptr);
    void OnResponseGameConfig(const GameConfigReply& response);
    void UpdateTournamentEvents();

    bool DoQueueMatch(int lobbyId, model::Lobby::LobbyType lobbyType, int chipBoost, bool attemptWeekdayChampion,
                      bool attemptBawang);
    /// The queue ends only when the server has answered.
    bool DoCancelQueueMatch();
    void CleanupMatch(const std::shared_ptr<model::Player>& updatedPlayer);
    /// At most once in eight seconds.
    bool DoRequestPlayerGameData();

    [[nodiscard]] static PlayerValidationResult ValidateNewName(std::string_view name);
    /// The name is sent as it is, untrimmed.
    PlayerValidationResult DoRequestSetName(const std::string& name);
    PlayerValidationResult RequestSetAvatar(const std::string& avatar);
    PlayerValidationResult RequestSetFrame(const std::string& frame);
    /// An absent sparkle takes it off.
    PlayerValidationResult RequestSetSparkle(const WireString& sparkle);
    PlayerValidationResult RequestSetFCMToken(const std::string& token);

    /// Exactly one of the callbacks runs.
    void DoRedeemCode(const std::string& redemptionCode, ResponseHandler onSuccess, ErrorHandler onError);
    [[nodiscard]] static bool IsRedemptionCodeActive() { return true; }

    void RefreshPlayerGameData() override { DoRequestPlayerGameData(); }
    void RefreshGameConfig() override { DoRequestGameConfig(); }
    [[nodiscard]] std::shared_ptr<model::GameConfig> CurrentGameConfig() const override { return GameConfig; }
    /// Hands a reply's record to the player's mirror, if there is one.
    void UpdateAccount(const std::shared_ptr<model::Player>& player) override;
    [[nodiscard]] std::string LobbyDisplayName(const std::string& displayId) const override;
    [[nodiscard]] std::string LocalizedChallengeBossName(int seat) const override;

private:
    using MessageHandler = void (GameClient::*)(const ResponsePtr&);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void CreateOrUpdateControllers();
    void UpdateControllersAfterRefresh();
    void ResumeOrLeaveTable(const model::ResponseLogin& response);
    [[nodiscard]] WireString LoginData() const;

    void OnJoinTable(const ResponsePtr& message);
    void OnLeaveTable(const ResponsePtr& message);
    void OnClaimMail(const ResponsePtr& message);
    void OnSmallMary(const ResponsePtr& message);
    void OnClaimQuest(const ResponsePtr& message);
    void OnClaimAchievement(const ResponsePtr& message);
    template <class Reply>
    void ApplyClaim(const ResponsePtr& message);

    void OnSetNameResponse(const ResponsePtr& message);
    void OnSetAvatarResponse(const ResponsePtr& message);
    void OnSetFrameResponse(const ResponsePtr& message);
    void OnSetSparkleResponse(const ResponsePtr& message);
    void OnSetFCMTokenResponse(const ResponsePtr& message);
    template <class Reply>
    PlayerValidationResult SendProfileRequest(const RequestPtr& request, MessageHandler handler);
    template <class Reply>
    void HandleProfileReply(const ResponsePtr& message, MessageHandler handler, const ReplyEvent& event,
                            std::string_view successLine = {});

    std::unique_ptr<PlayerController> ownedPlayer_;
};

/// Stricter than `isResponseSuccess`: the status must be there.
[[nodiscard]] bool IsConfirmedSuccess(const model::ResponseMessage& response);
/// The store that installed the game, or "Unknown".
[[nodiscard]] std::string InstallerName();

}  // namespace Vantrel::Kestova
