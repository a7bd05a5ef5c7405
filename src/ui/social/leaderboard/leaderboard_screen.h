// The game's five global boards as tabs: chips held, rating, total winnings, biggest single win and win rate, each with
// the player's own place. The wallet board's leader is the richest player whose avatar glows on the badges.
#pragma once

#include "core/model/leaderboard.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct ResponseLeaderboard;
}

namespace Vantrel::Kestova::UI {

struct LeaderboardScreenOption {
    /// The board shown first; empty, or no board's name: the wallet board.
    std::string leaderboardType;
    /// On the back button, and again when the screen is gone.
    Callback<> onClose;

    void Describe(Fields& f) { f("leaderboardType", leaderboardType)("onClose", onClose); }
};

class LeaderboardScreenController final : public Screen<LeaderboardScreenController, LeaderboardScreenOption> {
public:
    using LeaderboardType = model::RummyLeaderboard::LeaderboardType;
    static constexpr ScreenSpec kSpec{"Leaderboard Screen", ScreenTransition::Zoom, Reopen::Initialize, 0.3f};
    /// Seconds of real time after which the shown board is asked for again.
    static constexpr double PASSIVE_REFRESH_FREQUENCY = 300;
    static constexpr int kBoardLength = 50;
    static constexpr int kNearbyLength = 7;

    void OnCategoryButtonPressed(LeaderboardType type);
    void PopulateLeaderboardContainer(LeaderboardType type, const model::ResponseLeaderboard& reply);
    void ShowLoading();
    void HideLoading();
    void OnBackBtnClicked() { option_.onClose(); }

    [[nodiscard]] LeaderboardType CurrentType() const { return currLeaderboardType_; }

private:
    void Bind() override;
    void Redraw() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Request(LeaderboardType type);

    bool ready_ = false;
    double timeLastUpdated_ = 0;
    LeaderboardType currLeaderboardType_ = LeaderboardType::LEADERBOARD_PLAYER_CHIPS;
};

}  // namespace Vantrel::Kestova::UI
