// The lobby of one tournament: its title, the stamina a match costs, whether it opens soon, is open (with the time
// left) or has closed, the player's place and score, the tournament's wallet, and a counter on the rewards button
// when the score has reached a milestone tier that the player has not looked at yet.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct ResponseLeaderboard;
}

namespace Vantrel::Kestova::UI {

struct TournamentScreenOption {
    std::string lobbyType;
    int lobbyId = 0;
    std::string tournamentTag;
    Callback<> onLeaderBoardClicked, onMatchClicked, onRewardsClicked, onHelpClicked, onCloseClicked;

    void Describe(Fields& f) {
        f("lobbyType", lobbyType)("lobbyId", lobbyId)("tournamentTag", tournamentTag);
        f("onLeaderBoardClicked", onLeaderBoardClicked)("onMatchClicked", onMatchClicked);
        f("onRewardsClicked", onRewardsClicked)("onHelpClicked", onHelpClicked)("onCloseClicked", onCloseClicked);
    }
};

class TournamentScreenController final : public Screen<TournamentScreenController, TournamentScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Tournament Lobby"};
    static constexpr const char* kTierPreference = "game.previousMilestoneTier";

    void SetMilestoneCounter(int count);
    /// Shows a tier that differs from the one last acknowledged.
    void CheckForTierUpdate(int tier);

    [[nodiscard]] int64_t DurationToStart() const { return durationToStart_; }
    [[nodiscard]] int64_t DurationToEnd() const { return durationToEnd_; }
    [[nodiscard]] int PreviousTier() const { return previousTier_; }

private:
    void Bind() override;
    void Redraw() override;
    void OnUpdate() override;
    void OnScreenClosing() override { option_.onCloseClicked(); }

    void RequestBoard();
    void OnBoard(const std::shared_ptr<model::ResponseLeaderboard>& reply);
    /// Works out from the server clock whether the tournament opens soon, is open or is closed.
    void ApplyWindow();
    void CountDown();
    void ShowOnly(std::string_view panel);

    int previousTier_ = 0;
    int64_t durationToStart_ = 0, durationToEnd_ = 0;
    bool hasEvent_ = false;
};

}  // namespace Vantrel::Kestova::UI
