// The boss battle's lobby page (the boss's level and health, the reward for beating it, what the event has paid out so
// far against what it offers, the player's place and its reward, and when the event opens or closes), its info pages
// and its board.
#pragma once

#include "events/rank_rewards.h"
#include "ui/events/event_info_screen.h"
#include "ui/events/ranked_list.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct ResponseLeaderboard;
}

namespace Vantrel::Kestova::UI {

class PlayerAvatarFrameViewController;
class ItemDisplayViewController;

struct BossScreenOption {
    Callback<> onClose, onInfoPagePressed, onAvatarPopUp, onLeaderboardPopUp;

    void Describe(Fields& f) {
        f("onClose", onClose)("onInfoPagePressed", onInfoPagePressed)("onAvatarPopUp", onAvatarPopUp);
        f("onLeaderboardPopUp", onLeaderboardPopUp);
    }
};

/// Every text is worked out when the page is initialised, and stays until the next initialisation: the countdown does
/// not tick while the page shows.
class BossScreenController final : public Screen<BossScreenController, BossScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Boss Page Screen"};
    static constexpr int kNearby = 7;

    void UpdateTimerLabel();
    void UpdateBossInfo();
    void UpdateBossRewards();
    void UpdateBossnotification();
    void UpdateBossRanking();
    void onAvatarPopUpPressed() { option_.onAvatarPopUp(); }
    void onLeadboardPressed() { option_.onLeaderboardPopUp(); }

private:
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onClose(); }
};

struct BossInfoScreenOption {
    Callback<> onClose;

    void Describe(Fields& f) { f("onClose", onClose); }
};

/// The pages of the boss battle's rules, named by the texts "boss.info.image1" to "…image4" in the library
/// "Boss Info".
class BossInfoScreenController final : public InfoPagesScreen<BossInfoScreenController, BossInfoScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Boss Info Screen"};
    static constexpr int kMaxPages = 4;

    [[nodiscard]] int currentPage() const { return pages_.CurrentPage(); }

private:
    void Redraw() override;
};

/// One player of the boss board: portrait, name, place, damage and the reward of that place.
class BossLeaderboardPlayerEntryViewController final : public UIToolKit::UIViewController {
public:
    void SetupEntry(const model::LeaderboardPlayer& entry, const model::CurrencyList* rewards);
};

struct BossLeaderboardScreenOption {
    std::string leaderboardType;  ///< kept, not read: the screen always shows the boss board
    Callback<> onClose;

    void Describe(Fields& f) { f("onClose", onClose); }
};

/// The boss battle's board, LEADERBOARD_BOSS whatever the record names.
class BossLeaderboardScreenController final
    : public Screen<BossLeaderboardScreenController, BossLeaderboardScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Boss Leaderboard Screen"};
    static constexpr int kNearby = 7;

    RankRewards BossRewardsConfig;

    void RequestLeaderboard(model::RummyLeaderboard::LeaderboardType type, bool forced);
    void ShowLoading();
    void HideLoading();
    void UpdateData(const model::ResponseLeaderboard& reply, const RankRewards& rewards);
    void OnCloseBtnClicked();
    /// The rows made so far, one per entry of the latest top list and reused from reply to reply.
    [[nodiscard]] const RankedRows<BossLeaderboardPlayerEntryViewController>& LeaderboardPlayers() const {
        return leaderboardPlayers_;
    }

private:
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onClose(); }

    Ref<PlayerAvatarFrameViewController> playerAvatar_;
    Ref<ItemDisplayViewController> rewardsAvatar_;
    RankedRows<BossLeaderboardPlayerEntryViewController> leaderboardPlayers_;
};

}  // namespace Vantrel::Kestova::UI
