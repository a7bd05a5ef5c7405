// The local player's profile, or another player's: portrait, name, rank, money and the statistics by category.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct PlayerMatchStats;
}

namespace Vantrel::Kestova {
class PlayerController;
}

namespace Vantrel::Kestova::UI {

class PlayerAvatarFrameViewController;
class PlayerResourceLabelViewController;

struct PlayerProfileScreenOption {
    Callback<> onClose, onUsernameEdit, onAvatarEdit;

    void Describe(Fields& f) { f("onClose", onClose)("onUsernameEdit", onUsernameEdit)("onAvatarEdit", onAvatarEdit); }
};

class PlayerProfileScreenController final : public Screen<PlayerProfileScreenController, PlayerProfileScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"PlayerProfileScreen"};

    void Initialize(const PlayerProfileScreenOption& option) override;
    void DisplayPlayer(const PlayerController& player, bool editable);
    /// "NORMAL_3P", "NORMAL_4P", or anything else for all matches.
    void RefreshInnerPanel(const std::string& category);
    void DisplayData(std::string_view childName, const std::string& value);
    void DisplayData(std::string_view childName, int value);
    void DisplayData(std::string_view childName, int64_t value);
    void DisplayData(std::string_view childName, int value, std::string_view format);

    /// `part` over `whole` with one decimal, "0%" when `whole` is 0 or less.
    [[nodiscard]] static std::string Percent(double part, double whole);

    /// What a figure of the panel counts, told at the foot of the screen: the layout's figures call it with a text key.
    void ShowTip(const std::string& key);

    Ref<PlayerAvatarFrameViewController> playerAvatar;
    void Describe(Fields& f) override;

private:
    void Bind() override;
    void Redraw() override {}
    void SlowUpdate() override;
    void OnScreenClosing() override { option_.onClose(); }
    void FillPanel(const model::PlayerMatchStats& stats, const PlayerController& player);
};

}  // namespace Vantrel::Kestova::UI
