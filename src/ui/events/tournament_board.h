// A tournament's board: the top three on fixed cards in the tournament's place frames, the players around the player
// (or the top players, when the server sends no neighbours) in a list, and the way on to the hall of fame.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct ResponseLeaderboard;
}

namespace Vantrel::Kestova::UI {

struct TournamentLeaderboardScreenOption {
    std::string leaderboardType;
    Callback<> onClose;
    Callback<> onHallOfFameClicked;
    /// The stem of the place frames: stem + "_1st", "_2nd", "_3rd".
    std::string frameSuffix;

    void Describe(Fields& f) {
        f("leaderboardType", leaderboardType)("onClose", onClose)("onHallOfFameClicked", onHallOfFameClicked);
        f("frameSuffix", frameSuffix);
    }
};

class TournamentLeaderboardScreenController final
    : public Screen<TournamentLeaderboardScreenController, TournamentLeaderboardScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Tournament Leaderboard"};
    static constexpr int kLength = 7;
    static constexpr int kNearbyLength = 7;

    void RequestLeaderboard(const std::string& leaderboardType, bool force);
    /// Fills the cards and the list afresh: a second reply replaces the first.
    void Populate(const std::string& leaderboardType, const model::ResponseLeaderboard& reply);
    void ShowLoading();
    void HideLoading();

private:
    void Bind() override;
    void Redraw() override;
    void OnDestroy() override;

    std::vector<Ref<Node>> listed_;
};

}  // namespace Vantrel::Kestova::UI
