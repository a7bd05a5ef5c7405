// The choice of avatar, frame and sparkle, handed over when the screen closes.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

class PlayerAvatarFrameViewController;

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

}  // namespace Vantrel::Kestova::UI
