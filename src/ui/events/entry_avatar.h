// A leaderboard row on the avatar widget: every screen that shows a ranked player draws it through here.
#pragma once

#include <string>

namespace Vantrel::model {
struct LeaderboardPlayer;
}

namespace Vantrel::Kestova::UI {

class PlayerAvatarFrameViewController;

/// What a row's `playerData` says the player wears; a level that is missing or below 1 reads 1.
struct EntryLook {
    std::string frame = "default";
    int frameLevel = 1;
    std::string sparkle;  ///< empty for none
    int sparkleLevel = 1;
};

[[nodiscard]] EntryLook EntryLookOf(const model::LeaderboardPlayer& entry);

/// The portrait, frame and sparkle. A row without a frame gets the default one and a row without a sparkle none, so
/// a reused widget never keeps the previous player's. Without `withLevels` the widget shows the levels it owns.
void ShowEntryOnAvatar(PlayerAvatarFrameViewController& widget, const model::LeaderboardPlayer& entry,
                       bool withLevels = true);
void ShowLookOnAvatar(PlayerAvatarFrameViewController& widget, const std::string& avatar, const EntryLook& look,
                      bool withLevels = true);

}  // namespace Vantrel::Kestova::UI
