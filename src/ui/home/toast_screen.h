// Short banners for a daily quest or an achievement tier that has just been completed. While the graph has them
// switched off (a match, an animation that must not be covered) they are held back, and shown when switched on again.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct Achievement;
struct Quest;
}  // namespace Vantrel::model

namespace Vantrel::Kestova {
class PlayerController;
}

namespace Vantrel::Kestova::UI {

/// One banner: a title, the item's text and its progress.
class BannerNotificationViewController final : public UIToolKit::ViewController {
public:
    void RefreshBanner(const std::string& title, const std::string& message, const std::string& counter);
};

struct BannerNotificationScreenOption {};

/// The host has no content of its own; the layout arranges the banners in "[Screen Container]".
class BannerNotificationScreenController final
    : public Screen<BannerNotificationScreenController, BannerNotificationScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Banner Notification Screen", ScreenTransition::None, Reopen::Initialize, 0,
                                      false};
    static constexpr double kBannerSeconds = 4;
    /// What a tap on a quest's toast broadcasts.
    static constexpr const char* kOpenQuests = "OPEN_QUESTS";

    using QuestPtr = std::shared_ptr<model::Quest>;
    using AchievementPtr = std::shared_ptr<model::Achievement>;

    /// Drops what is held back.
    void Initialize(const BannerNotificationScreenOption& option) override;
    void SetBannerNotificationUpdate(bool isUpdating);
    /// Takes away the banners on show, for a screen that shows what they tell of.
    void DismissBanners();
    void OnQuestProgressUpdate(const QuestPtr& quest);
    void OnAchievementProgressUpdate(const AchievementPtr& achievement);

    /// "variable" of an achievement's text; none when a lobby's name cannot be found.
    [[nodiscard]] static std::optional<std::string> AchievementVariable(const model::Achievement& achievement);

    [[nodiscard]] bool AutoUpdate() const { return autoUpdate_; }
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] size_t HeldBack() const { return questQueue_.size() + achievementQueue_.size(); }

private:
    void Bind() override;
    void SlowUpdate() override;
    void OnDestroy() override;
    void Subscribe();
    Ref<Node> ShowBanner(const std::string& title, const std::string& message, const std::string& counter);

    Ref<Node> banner_;
    bool initialized_ = false;
    bool autoUpdate_ = true;
    /// Made with the host, so that switching on before the first frame finds them.
    std::vector<AchievementPtr> achievementQueue_;
    std::vector<QuestPtr> questQueue_;
    Ref<PlayerController> subscribed_;
};

}  // namespace Vantrel::Kestova::UI
