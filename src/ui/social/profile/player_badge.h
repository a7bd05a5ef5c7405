// The player badge of the lobby-side screens, kept up to date from the player record.
#pragma once

#include "ui/framework/screens/view_controller.h"

namespace Vantrel::Kestova::UI {

class PlayerAvatarFrameViewController;
class PlayerResourceLabelViewController;

/// The player badge of the lobby-side screens, kept up to date from the player record.
class PlayerBadgeViewController final : public UIToolKit::ViewController {
public:
    std::string playerName;
    int64_t playerRank = 0;
    int64_t playerRating = -1;
    Ref<PlayerResourceLabelViewController> expLabel, levelLabel;
    Ref<PlayerAvatarFrameViewController> playerAvatar;

protected:
    void OnStart() override;
    void SlowUpdate() override;
};

}  // namespace Vantrel::Kestova::UI
