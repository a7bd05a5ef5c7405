/*
 * Fills a card for one event-board player. Init copies either the board entry or the local player
 * into the card's fields, and then Draw writes those fields to the child nodes. Draw reads nothing
 * else, so every field a card shows must be set before it runs.
 */
#include "ui/events/player_card.h"

#include <fmt/format.h>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/leaderboard.h"
#include "platform/base/format.h"
#include "ui/events/entry_avatar.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {

std::string TournamentPlayerStatsViewController::GetPlayerFrameName(int rank) const {
    switch (rank) {
        case 1: return eventFramePrefix + "_1st";
        case 2: return eventFramePrefix + "_2nd";
        case 3: return eventFramePrefix + "_3rd";
        default: return "default";
    }
}

void TournamentPlayerStatsViewController::Init(const std::shared_ptr<model::LeaderboardPlayer>& entry,
                                               const std::string& frameStem, bool useEventFrame) {
    const Ref<PlayerController> me = GameClient::CurrentPlayer();
    // Must be stored before GetPlayerFrameName runs, because that method builds its result from
    // this field. With the stem "cup", rank 2 gives "cup_2nd" and rank 5 gives "default", both at
    // level 1, replacing the frame and level taken from the entry but not its sparkle.
    eventFramePrefix = frameStem;
    if (entry) {
        playerName = entry->playerName;
        playerRank = entry->leaderboardRank;
        playerWinnings = entry->leaderboardScore;
        playerAvatarPath = entry->playerAvatar;
        EntryLook look = EntryLookOf(*entry);
        if (useEventFrame) {
            look.frame = GetPlayerFrameName(playerRank);
            look.frameLevel = 1;
        }
        playerFramePath = look.frame;
        playerFrameLevel = look.frameLevel;
        playerSparklePath = look.sparkle;
        playerSparkleLevel = look.sparkleLevel;
        // An empty local id matches nobody, so an entry that also lacks an id is not tagged as the
        // player's own.
        own_ = me && !me->Id().empty() && static_cast<const std::string&>(entry->_id) == me->Id();
    } else {
        playerName = me ? me->Name() : std::string();
        playerAvatarPath = me ? me->Avatar() : std::string();
        playerFramePath = me && !me->EquippedBorder().empty() ? me->EquippedBorder() : "default";
        playerFrameLevel = 1;
        playerSparklePath.clear();
        // Rank 0 stands for no place: Draw turns it into "-", while the winnings show as a plain
        // 0.
        playerRank = 0;
        playerWinnings = 0;
        own_ = true;
    }
    Draw();
}

void TournamentPlayerStatsViewController::Draw() {
    if (const Ref<PlayerAvatarFrameViewController> avatar =
            Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]")) {
        ShowLookOnAvatar(*avatar, playerAvatarPath,
                         {.frame = playerFramePath,
                          .frameLevel = playerFrameLevel,
                          .sparkle = playerSparklePath,
                          .sparkleLevel = playerSparkleLevel});
    }
    SetText(Item("[Name]"), playerName);
    SetActive(Item("[Tag]"), own_);
    SetText(Item("[Rank]"), playerRank > 0 ? std::to_string(playerRank) : "-");
    SetText(Item("[Winnings]"), FormatNumber(playerWinnings, "N0"));
}

}  // namespace Vantrel::Kestova::UI
