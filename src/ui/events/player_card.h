// One player on an event board: portrait with frame and sparkle, name, place and score, and a tag on the player's own
// card. The top places of a tournament wear the tournament's place frames.
#pragma once

#include <memory>

#include "ui/framework/screens/view_controller.h"

namespace Vantrel::model {
struct LeaderboardPlayer;
}

namespace Vantrel::Kestova::UI {

class TournamentPlayerStatsViewController final : public UIToolKit::UIViewController {
public:
    std::string playerName, playerAvatarPath, playerFramePath, playerSparklePath;
    int64_t playerWinnings = 0;
    int playerRank = 0, playerFrameLevel = 1, playerSparkleLevel = 1;
    std::string eventFramePrefix;

    /// Without an entry, the local player unranked. With `useEventFrame` the card wears the place frame of its rank.
    void Init(const std::shared_ptr<model::LeaderboardPlayer>& entry, const std::string& frameStem, bool useEventFrame);
    /// stem + "_1st", "_2nd", "_3rd" for the first three places; "default" for any other rank.
    [[nodiscard]] std::string GetPlayerFrameName(int rank) const;
    /// The own card is told by the player's id: two players may share a name.
    [[nodiscard]] bool IsOwn() const { return own_; }

private:
    void Draw();
    bool own_ = false;
};

}  // namespace Vantrel::Kestova::UI
