// The token mode: attempts in the ordinary lobbies that allow one, each needing a token and enough chips, ranked on
// the mode's own board. This keeps the mode's phase and dates, which lobby of each type allows an attempt, its look and
// the player's row.
#pragma once

#include <map>

#include "client/feature_controller.h"
#include "core/model/game_config.h"
#include "core/model/leaderboard.h"
#include "core/net/messages_fwd.h"
#include "events/event_window.h"
#include "events/rank_rewards.h"
#include "platform/content/asset.h"

namespace Vantrel::model {
struct ResponseLeaderboard;
}

namespace Vantrel::Kestova {

class IPlayerController;
class TournamentAssetConfig;
namespace Logic {
class EventModeController;
}

enum class BawangEventState : int32_t { UNAVAILABLE = 0, START = 1, OPEN = 2, CLOSE = 3, END = 4 };

/// A component on the node "Bawang Controller" below the game client's. Main thread only.
class BawangController final : public FeatureController {
public:
    using LeaderboardType = model::RummyLeaderboard::LeaderboardType;
    using LeaderboardReply = std::shared_ptr<model::ResponseLeaderboard>;

    BawangController();

    /// Null, after a warning, without both.
    static Ref<BawangController> Create(const std::shared_ptr<model::GameConfig>& config,
                                        const Ref<IPlayerController>& player);
    /// The state follows a new configuration at once, the lobbies at the next player update.
    void OnPlayerUpdate() override;
    void UpdateEventState();
    [[nodiscard]] static Kestova::BawangEventState ExtractEventState(const std::shared_ptr<model::Event>& event);
    void GetBawangAssetConfig(int season);
    [[nodiscard]] static const model::CurrencyList* GetRewardsFromConfig(const RankRewards& rewards, int rank) {
        return Kestova::GetRewardsFromConfig(rewards, rank);
    }
    /// With the player's score, rank and the score of the next rank; every reply refreshes `BawangPlayer`.
    void RequestBawangLeaderboard(LeaderboardType type, int length, int nearbyLength, bool force,
                                  std::function<void(const LeaderboardReply&)> onSuccess, ErrorHandler onFailure);

    [[nodiscard]] Kestova::BawangEventState BawangEventState() const {
        return static_cast<Kestova::BawangEventState>(window_.state);
    }
    [[nodiscard]] bool IsOpen() const { return window_.isOpen; }
    [[nodiscard]] bool IsBawangEventInteractable() const { return window_.interactable; }
    [[nodiscard]] DateTime BawangEventStartTime() const { return window_.startTime; }
    [[nodiscard]] DateTime BawangEventOpenTime() const { return window_.openTime; }
    [[nodiscard]] DateTime BawangEventCloseTime() const { return window_.closeTime; }
    [[nodiscard]] DateTime BawangEventEndTime() const { return window_.endTime; }
    /// By lobby type: the number of the first lobby of that type that allows an attempt.
    [[nodiscard]] const OrderedMap<std::string, int>& BawangLobbies() const { return lobbies_; }
    [[nodiscard]] const Ref<TournamentAssetConfig>& BawangAssetConfig() const { return assetConfig_; }
    [[nodiscard]] const std::shared_ptr<model::LeaderboardPlayer>& BawangPlayer() const { return bawangPlayer_; }
    /// Set by the game client; only kept.
    Ref<Logic::EventModeController> EventModeController;
    const std::string BAWANG_EVENT_TYPE = "BAWANG";

private:
    void OnConfigurationUpdate() override { UpdateEventState(); }

    EventWindow window_;
    OrderedMap<std::string, int> lobbies_;
    Ref<TournamentAssetConfig> assetConfig_;
    std::shared_ptr<model::LeaderboardPlayer> bawangPlayer_;
};

/// The older presentation asset of the token mode, under "<event id>_<season>".
class BawangScriptable final : public Asset {
public:
    using Libraries = std::map<std::string, Ref<BawangScriptable>, std::less<>>;
    /// By event id, while enabled.
    static Libraries& AllLibraries();

    std::string eventID;
    AssetReference bawangLobbyTemplateReference, bawangLeaderboardTemplateReference, bawangInfoTemplateReference;
    bool verbose = false;

    void Describe(Fields& f) override;

    [[nodiscard]] const std::string& EventID() const { return eventID; }
    [[nodiscard]] const AssetReference& BawangLobbyTemplateReference() const { return bawangLobbyTemplateReference; }
    [[nodiscard]] const AssetReference& BawangLeaderboardTemplateReference() const {
        return bawangLeaderboardTemplateReference;
    }
    [[nodiscard]] const AssetReference& BawangInfoTemplateReference() const { return bawangInfoTemplateReference; }

    /// Later, with the asset, or none; an empty id answers nothing.
    static void GetLibrary(const std::string& eventID, int season,
                           std::function<void(const Ref<BawangScriptable>&)> callback);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vantrel::Kestova
