// The client's mirror of the logged-in player. The server owns every value: a new record replaces the old one whole.
#pragma once

#include "core/model/player.h"
#include "platform/base/signal.h"

namespace Vantrel::model {
struct ResponseClaimBossReward;
}

namespace Vantrel::Kestova {

class AchievementController;
class GameClient;
class MailController;
class QuestController;

/// All that the event controllers need of the player.
class IPlayerController : public Object {
public:
    /// The record last applied.
    [[nodiscard]] virtual const std::shared_ptr<model::Player>& Model() const = 0;

    using PlayerUpdateDelegate = Signal<>;
    PlayerUpdateDelegate OnPlayerUpdateEvent;
};

/// What its getters return by reference lasts until the next record is applied.
class PlayerController final : public IPlayerController {
public:
    static constexpr int kStaminaNotificationId = 50;

    /// Both throw `std::invalid_argument` for a null record.
    [[nodiscard]] static std::unique_ptr<PlayerController> Create(const Ref<Kestova::GameClient>& client,
                                                                  const std::shared_ptr<model::Player>& record);
    void Initialize(const Ref<Kestova::GameClient>& client, const std::shared_ptr<model::Player>& record);
    /// A null record is logged as an error and changes nothing. Throws `std::logic_error` unless initialised.
    void UpdateController(const std::shared_ptr<model::Player>& record);
    void Dispose();

    [[nodiscard]] const std::shared_ptr<model::Player>& Model() const override { return model_; }
    [[nodiscard]] bool Initialized() const { return initialized_; }
    [[nodiscard]] const Ref<Kestova::GameClient>& GameClient() const { return client_; }
    /// Made by `Initialize`, and rebuilt from every record.
    Ref<MailController> Mails;
    Ref<QuestController> Quests;
    Ref<AchievementController> Achievements;

    [[nodiscard]] const std::string& Id() const { return Record()._id; }
    [[nodiscard]] const std::string& Name() const { return Record().playerName; }
    [[nodiscard]] const std::string& FbProfile() const { return Record().playerFBPicture; }
    [[nodiscard]] const std::string& Avatar() const { return Record().playerAvatar; }
    [[nodiscard]] const std::vector<std::string>& UnlockedAvatars() const { return Record().playerUnlockedAvatars; }
    [[nodiscard]] const std::vector<std::string>& UnlockedEmotes() const { return Record().playerUnlockedEmotes; }
    [[nodiscard]] const std::string& EquippedBorder() const { return Record().playerEquippedBorder; }
    [[nodiscard]] const std::string& EquippedSparkle() const { return Record().playerEquippedSparkle; }
    [[nodiscard]] const OrderedMap<std::string, int64_t>& Borders() const { return Record().playerBorders; }
    [[nodiscard]] const OrderedMap<std::string, int64_t>& Sparkles() const { return Record().playerSparkles; }

    [[nodiscard]] int64_t Level() const { return Record().playerLevel; }
    [[nodiscard]] int64_t Rating() const { return Record().playerRating; }
    [[nodiscard]] int64_t Rank() const { return Record().playerRank; }
    [[nodiscard]] int64_t Exp() const { return Record().playerExp; }
    /// Over all modes; 0 before the first record of stats.
    [[nodiscard]] int MatchesPlayed() const;
    [[nodiscard]] int64_t ExpToLevel() const { return Record().playerExpToLevel; }

    [[nodiscard]] int64_t Chips() const { return Record().playerChips; }
    [[nodiscard]] int64_t Gems() const { return Record().playerGems; }
    [[nodiscard]] int64_t WinBoostTokens() const { return Record().playerChipBoostToken; }
    [[nodiscard]] int64_t BawangTokens() const { return Record().playerBaWangTokens; }
    [[nodiscard]] int64_t PrivateRoomKeys() const { return Record().playerPrivateRoomKeys; }
    [[nodiscard]] int64_t EventCurrency18Jokers() const { return Record().playerTournamentChips18Jokers; }
    [[nodiscard]] int64_t EventCurrencyTileSwap() const { return Record().playerTournamentChipsTileSwap; }
    [[nodiscard]] int64_t EventCurrencyBomb() const { return Record().playerTournamentChipsBomb; }
    [[nodiscard]] int64_t PlayerTournamentChipsTileSwapMilestone() const {
        return Record().playerTournamentChipsTileSwapMilestone;
    }
    /// The chips of the tournament with that event type's name; 0 for any other text.
    [[nodiscard]] int64_t GetEventCurrency(std::string_view eventType) const;

    /// As stored at the last regeneration; the player is shown `CurrentStamina`.
    [[nodiscard]] int64_t Stamina() const { return Record().playerStamina; }
    /// The level up to which stamina regenerates.
    [[nodiscard]] int64_t MaxStamina() const { return Record().playerStaminaCapacity; }
    [[nodiscard]] int64_t StaminaCap() const { return Record().playerStaminaMaxCapacity; }
    [[nodiscard]] DateTime LastStaminaUpdated() const { return Record().playerLastStaminaRegen; }
    [[nodiscard]] int64_t CurrentStamina() const;
    /// Both in seconds; -1 while stamina is not rising.
    [[nodiscard]] float SecondsUntilNextStaminaRegen() const;
    [[nodiscard]] float CalculateDurationUntilFullStamina() const;

    [[nodiscard]] DateTime PlayerLastLoginDate() const { return Record().playerLastLoginDate; }
    [[nodiscard]] int PlayerLocalTimeOffset() const { return Record().playerLocalTimeOffset; }
    [[nodiscard]] int SmallMaryFreeSpinsUsed() const { return Record().playerSmallMaryDailyFreeSpinCount; }
    [[nodiscard]] int SmallMaryPaidSpinsUsed() const { return Record().playerSmallMaryDailyPaidSpinCount; }
    [[nodiscard]] bool PlayerFreeRename() const { return Record().playerFreeRename; }
    [[nodiscard]] bool PlayerCanRename() const { return Record().playerCanRename; }
    [[nodiscard]] bool ShowBannerAds() const { return Record().playerShowBannerAds; }
    [[nodiscard]] bool ShowInterstitialAds() const { return Record().playerShowInterstitialAds; }
    [[nodiscard]] bool PlayerIsTiles() const;

private:
    /// The model, or a record of zeros while there is none.
    [[nodiscard]] const model::Player& Record() const;
    [[nodiscard]] double SecondsPerStaminaPoint() const;
    [[nodiscard]] double SecondsSinceStaminaUpdate() const;
    void PlanStaminaNotification() const;
    void OnBossRewardClaimed(const std::shared_ptr<model::ResponseClaimBossReward>& reply);

    std::shared_ptr<model::Player> model_;
    Ref<Kestova::GameClient> client_;
    bool initialized_ = false;
    Scope listening_;
};

}  // namespace Vantrel::Kestova
