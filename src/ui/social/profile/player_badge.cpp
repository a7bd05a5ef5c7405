/*
 * Keeps a player badge in step with the current player's record by polling it. OnStart looks up
 * the child controllers once and asks for slow updates, and each SlowUpdate then copies the record
 * into the widgets. Name, rank and rating are compared with the values last shown, so their texts
 * and images are set only on a change. The portrait, level and experience are passed on at every
 * update.
 */
#include "ui/social/profile/player_badge.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "events/leaderboard_controller.h"
#include "platform/base/registry.h"
#include "ui/home/resource_label.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {

namespace {

constexpr std::string_view kDefaultFrame = "default";

}  // namespace

void PlayerBadgeViewController::OnStart() {
    ViewController::OnStart();
    expLabel = Item<PlayerResourceLabelViewController>("[XP Bar]");
    levelLabel = Item<PlayerResourceLabelViewController>("[Player Level]");
    playerAvatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    // Asked for last, when the three child controllers have been looked up. A child that was not
    // found stays null and SlowUpdate passes over it.
    RequestSlowUpdate();
}

void PlayerBadgeViewController::SlowUpdate() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    // Without a player or a record the badge keeps what it last showed.
    if (!player || !player->Model()) return;
    if (player->Name() != playerName) {
        playerName = player->Name();
        SetText(Item("[Player Name]"), playerName);
    }
    // The icon and the title both depend on the rank alone, so one comparison covers them.
    if (player->Rank() != playerRank) {
        playerRank = player->Rank();
        const int rank = static_cast<int>(playerRank);
        SetImageFromSpriteLibrary(Item("[Player Rank Badge]"), "Rank Badge Icons",
                                  PlayerRankName::GetShortRankName(rank) + "_rank_icon");
        SetText(Item("[Player Rank]"), LocalizePlayerRanks::GetLocalizedFullPlayerRank(rank));
    }
    // The points follow the rating, which moves within a rank too.
    if (player->Rating() != playerRating) {
        // The remembered rating starts at -1, so a first rating of 0 still counts as a change and
        // is written.
        playerRating = player->Rating();
        SetText(Item("[Player Rank Points]"), PlayerRankName::GetPlayerRankPointsProgress(EloScore{playerRating}));
    }
    if (playerAvatar) {
        playerAvatar->SetAvatar(player->Avatar());
        // An absent frame is the default one, as the profile shows it.
        const std::string& frame = player->EquippedBorder();
        if (const int64_t* level = player->Borders().Find(frame)) playerAvatar->SetFrameLevel(static_cast<int>(*level));
        playerAvatar->SetFrame(frame.empty() ? std::string(kDefaultFrame) : frame);
        playerAvatar->SetSparkleType(player->EquippedSparkle());
        const Ref<GameClient> client = GameClient::Current;
        // The cached id must not be empty before it is compared, so that an id not yet known
        // matches nobody.
        if (client && client->Leaderboard && !client->Leaderboard->RichestPlayerIdCache.empty() &&
            client->Leaderboard->RichestPlayerIdCache == player->Id()) {
            playerAvatar->isRichest = true;
        }
    }
    if (levelLabel) levelLabel->Resource = player->Level();
    if (expLabel) {
        // The bar needs both numbers: the experience gained and the amount the level takes.
        expLabel->Resource = player->Exp();
        expLabel->Capacity = player->ExpToLevel();
    }
}

}  // namespace Vantrel::Kestova::UI
