// The main menu's middle: the mode buttons, sorted, the event buttons it makes, and the side buttons with their
// badges. It reports taps through its option record; the graph decides what follows.
#pragma once

#include "core/model/lobby.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::Logic {
class EventModeController;
}

namespace Vantrel::Kestova::UI {

class LobbyButtonViewController;
class NotifyCounterViewController;

struct MainScreenOption {
    using GameModeSelectedHandler = Callback<std::string>;

    /// With the lobby type's name: "NORMAL_4P", or an event's lobby type.
    GameModeSelectedHandler onGameModeSelected;
    Callback<> onBackButtonClicked, onDailyQuestClicked, onDailySpinClicked, onShopClicked, onLeaderboardClicked;
    /// The screen itself never calls these five: they belong to the record that the opening action fills.
    Callback<> onBossBattleClicked, onWeekdayEventClicked, onBawangClicked;
    Callback<> onPrivateRoomClicked;
    Callback<> onYearInReviewClicked, onBossChallengeClicked;

    void Describe(Fields& f) {
        f("onBackButtonClicked", onBackButtonClicked)("onDailyQuestClicked", onDailyQuestClicked);
        f("onDailySpinClicked", onDailySpinClicked)("onShopClicked", onShopClicked)("onLeaderboardClicked",
                                                                                    onLeaderboardClicked);
        f("onBossBattleClicked", onBossBattleClicked)("onWeekdayEventClicked", onWeekdayEventClicked);
        f("onPrivateRoomClicked", onPrivateRoomClicked)("onYearInReviewClicked", onYearInReviewClicked);
        // `onBossChallengeClicked` stays empty: no event comes from it.
    }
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
    /// How many frames in a row no screen but its header and footer has stood over the menu.
    int framesOnTop_ = 0;
};

}  // namespace Vantrel::Kestova::UI
