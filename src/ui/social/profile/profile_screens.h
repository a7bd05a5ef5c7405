// The local player's profile with its statistics, the choice of avatar, frame and sparkle, and the player badge of
// the lobby-side screens.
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

struct AvatarSelectionScreenOption {
    /// The avatar ("fb" for the social picture), the frame (none for the default one) and the sparkle (empty for none).
    Callback<const std::string&, const std::optional<std::string>&, const std::string&> onSaveAvatar;
};

/// Nothing is sent while choosing: the choice is handed over when the screen closes.
class AvatarSelectionScreenController final
    : public Screen<AvatarSelectionScreenController, AvatarSelectionScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"AvatarSelectScreen"};
    static constexpr size_t kSlotsPerRow = 4;

    void Initialize(const AvatarSelectionScreenOption& option) override;
    void DisplayAllPossibleAvatarChoices();
    void DisplayAllPossibleFramesChoices();
    void DisplayAllPossibleSparkleChoices();
    void AvatarChoiceClicked(const Ref<Node>& choice);
    void FrameChoiceClicked(const Ref<Node>& choice, const std::string& frameType, int level);
    void SparkleChoiceClicked(const Ref<Node>& choice, const std::string& sparkleType, int level);
    void ShowTab(std::string_view container);

    Ref<PlayerAvatarFrameViewController> playerAvatar;
    std::string CurrentAvatar, CurrentFrame, CurrentSparkle;
    std::vector<Ref<Node>> AvatarChoices, FramesChoices, SparklesChoices;

private:
    void Bind() override;
    void Redraw() override {}
    void ReadPlayer();
    void OnScreenClosing() override;
    /// The slots for `count` entries, four to a row; the slots past the last entry are hidden.
    std::vector<Ref<Node>> MakeSlots(std::string_view rowTemplate, std::string_view content, size_t count);

    /// The slots of the avatar and frame choices, which hold their highlights.
    std::vector<Ref<Node>> avatarSlots_, frameSlots_;
};

struct PlayerProfileScreenOption {
    Callback<> onClose, onUsernameEdit, onAvatarEdit;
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

    Ref<PlayerAvatarFrameViewController> playerAvatar;

private:
    void Bind() override;
    void Redraw() override {}
    void SlowUpdate() override;
    void OnScreenClosing() override { option_.onClose(); }
    void FillPanel(const model::PlayerMatchStats& stats, const PlayerController& player);
};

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

void RegisterProfileWidgets(Registry& registry);

}  // namespace Vantrel::Kestova::UI
