// The main menu: the mode buttons and side buttons in the middle, the header with the balances above, the footer
// below, and the backdrop behind them. Each reports taps through its option record; the graph decides what follows.
#pragma once

#include "core/model/game_currency.h"
#include "core/model/lobby.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova {
class PlayerController;
namespace Logic {
class EventModeController;
}
}  // namespace Vantrel::Kestova

namespace Vantrel::Kestova::UI {

class CountdownLabel;
class LobbyButtonViewController;
class NotifyCounterViewController;
class PlayerResourceLabelViewController;

struct MainScreenOption {
    using GameModeSelectedHandler = Callback<std::string>;

    /// With the lobby type's name: "NORMAL_4P", or an event's lobby type.
    GameModeSelectedHandler onGameModeSelected;
    Callback<> onBackButtonClicked, onDailyQuestClicked, onDailySpinClicked, onShopClicked, onLeaderboardClicked;
    /// The screen itself never calls these five: they belong to the record that the opening action fills.
    Callback<> onBossBattleClicked, onWeekdayEventClicked, onBawangClicked;
    Callback<> onPrivateRoomClicked;
    Callback<> onYearInReviewClicked, onBossChallengeClicked;
};

class MainScreenController final : public Screen<MainScreenController, MainScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Main Menu Screen"};
    static constexpr int kNewPlayerLevel = 2;
    static constexpr int kNewPlayerMatches = 2;
    /// Set when the shop is opened from here; the shop's watch-an-ad offer sets the second back to 0.
    static constexpr std::string_view kTournamentSeen = "tournament.firstAnimation.played",
                                      kBossSeen = "bossMode.firstAnimation.played",
                                      kBossChallengeSeen = "bossChallengeMode.firstAnimation.played";
    static constexpr std::string_view kDailyGiftShown = "daily_gift_shown", kShopAdsCooldown = "shop_ads_cooldown";

    void Initialize(const Option& option) override;
    /// The last mode button whose node has exactly that name.
    [[nodiscard]] Ref<Node> GetSpawnedLobby(std::string_view lobbyName) const;
    void GameModeSelected(model::Lobby::LobbyType lobbyType);
    void ShopClicked();
    /// The shop's badge: a free boost to watch, an unopened gift, and the gift not yet seen or the ad ready again.
    [[nodiscard]] bool PlayerCurrencyConfigHasMysteryGift() const;

    /// The event buttons that this screen made, by lobby type.
    OrderedMap<std::string, Ref<Node>> GeneratedLobbies;

private:
    void Bind() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void SlowUpdate() override;

    void SetupModeButtons();
    void SpawnEventButton(const std::string& name, const Ref<Logic::EventModeController>& controller);
    /// Once for an open tournament until no tournament is open, and once per installation for each boss mode.
    void EmphasiseFirstTime();
    /// Asks for the weekday championship's data again when it begins.
    void ScheduleWeekdayStart();
    void OrderButtons();
    void BringBaseButtonsToFront();

    Ref<NotifyCounterViewController> event1Counter_, event2Counter_, event3Counter_, event4Counter_;
    std::vector<Ref<LobbyButtonViewController>> buttonOrders_;
    OrderedMap<std::string, Ref<Node>> spawnedByMode_;
    Scope spawning_;
    int64_t playerLevel_ = 0;
};

struct MainScreenHeaderOption {
    Callback<> onMailboxBtnClicked, onNewsBtnClicked, onSettingBtnClicked, onPlayerProfileBtnClicked;
    Callback<> onAddChipsBtnClicked, onAddGemsBtnClicked, onAddStaminaBtnClicked;
};

/// The top bar: balances that count, the refill countdown, the mail badge and the connection mark.
class MainScreenHeaderController final : public Screen<MainScreenHeaderController, MainScreenHeaderOption> {
public:
    static constexpr ScreenSpec kSpec{"Main Menu Header Screen", ScreenTransition::SlideDown, Reopen::OptionOnly};
    static constexpr double kPingPeriod = 5;
    static constexpr int64_t kWeakPing = 300, kBadPing = 600;
    static constexpr std::string_view kTopRank = "IMMORTAL";
    static constexpr double kPromptSeconds = 15;

    /// Follow the player's balances on every slow update.
    bool autoUpdate = true;

    /// The balances follow the player once, at the next slow update.
    void RequestUpdate() { forceUpdate_ = true; }
    /// Where a reward of that currency flies to: its icon, or else the player's frame.
    [[nodiscard]] Ref<Node> ResourceDisplayLabelByCurrencyType(
        std::optional<model::GameCurrency::CurrencyType> type) const;
    void UpdatePing();
    /// Reminds a player of the top rank of the weekly matches still owed.
    void CheckForImmortalPrompt();
    void HideImmortalPrompt();

private:
    void Initialize(const Option& option) override;
    void Bind() override;
    void SlowUpdate() override;
    /// The balances take the player's values; labels that have not started yet show them without counting.
    void FollowBalances(const PlayerController& player);
    /// Name, level and portrait, beside the balances.
    void ShowPlayer(const PlayerController& player);

    Ref<PlayerResourceLabelViewController> chipLabel_, gemLabel_, energyLabel_;
    Ref<CountdownLabel> energyRegenLabel_;
    Ref<Node> energyRegenGroup_;
    Ref<NotifyCounterViewController> mailCounter_;
    bool forceUpdate_ = false;
};

struct MainScreenFooterOption {
    Callback<> onShopBtnClicked, onCollectionBtnClicked, onLeaderboardBtnClicked, onSocialBtnClicked,
        onGameHistoryBtnClicked;
};

class MainScreenFooterController final : public Screen<MainScreenFooterController, MainScreenFooterOption> {
public:
    static constexpr ScreenSpec kSpec{"Main Menu Footer Screen", ScreenTransition::SlideUp, Reopen::OptionOnly};

    void ShopBtnClicked() { option_.onShopBtnClicked(); }
    void CollectionBtnClicked() { option_.onCollectionBtnClicked(); }
    void LeaderboardBtnClicked() { option_.onLeaderboardBtnClicked(); }
    void SocialBtnClicked() { option_.onSocialBtnClicked(); }
    void HistoryBtnClicked() { option_.onGameHistoryBtnClicked(); }

private:
    void Bind() override;
};

struct BackgroundScreenOption {};

/// The menu's backdrop; its picture is all of it.
class BackgroundScreenController final : public Screen<BackgroundScreenController, BackgroundScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Main Menu Background Screen", ScreenTransition::None, Reopen::OptionOnly};
};

}  // namespace Vantrel::Kestova::UI
