// The small widgets of the main menu and the lobby road: counting balances, badges, countdowns, the main menu's mode
// buttons, lobby cards, boost choices, and the queue's clock and tips.
#pragma once

#include "platform/tween/tween.h"
#include "ui/framework/screens/view_controller.h"

namespace Vantrel {
class Animator;
class Sprite;
}  // namespace Vantrel

namespace Vantrel::Kestova::UI {

/// A number that counts from what it shows to `Resource`, with an optional bar of `Resource` against `Capacity`.
/// Children: "[Label]" and "[Fill Bar]", both optional.
class PlayerResourceLabelViewController final : public UIToolKit::ViewController {
public:
    static constexpr float kCountSeconds = 0.8f;

    int64_t Resource = 0;
    int64_t Capacity = 0;
    /// {0} is the shown value, {1} the capacity.
    std::string Format = "{0:#,##0}";
    /// Follow `Resource` and `Capacity` on every slow update.
    bool ConstantUpdate = true;

    void Describe(Fields& f) override;
    /// The update step, now, whatever `ConstantUpdate` says.
    void RequestUpdateContent();
    [[nodiscard]] int64_t DisplayedResource() const { return displayedResource_; }

private:
    void OnStart() override;
    void SlowUpdate() override;
    void DoUpdate();
    void Redraw();

    int64_t displayedResource_ = 0;
    int64_t desiredResource_ = 0;
    int64_t desiredCapacity_ = 0;
    Tween ongoingTween_;
};

/// A red badge with a count: "99+" from 100, hidden at 0 unless the reminder dot is asked for.
/// Children: "[Notify Icon]" and "[Notify Counter]".
class NotifyCounterViewController final : public UIToolKit::ViewController {
public:
    static constexpr int kMost = 99;

    int Counter = 0;

    void Describe(Fields& f) override;
    /// At a count of 0 or less, shows or hides a dot without a number.
    void ShowNotifyIconOnly(bool isActive);

private:
    void OnStart() override;
    void SlowUpdate() override;
    void UpdateCounter();

    int displayedCounter_ = 0;
    bool weeklyReminder_ = false;
};

/// Counts `Duration` down in game time and shows it as minutes and seconds on its own node's text.
class CountdownLabel final : public Component {
public:
    float Duration = 0;
    /// {0} is whole minutes, {1} the seconds left over.
    std::string Format = "{0}:{1:D2}";

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Show();

    int displayDuration_ = 0;
};

/// The base of every main-menu mode button; the main screen sorts them by `GetOrder`, lowest first.
class LobbyButtonViewController : public UIToolKit::ViewController {
public:
    int order = 0;

    void Describe(Fields& f) override;
    [[nodiscard]] virtual int GetOrder() const { return order; }
};

/// One lobby's card: its art, name, chip range, energy cost, winnings and stars, disabled while the player's chips are
/// outside its range. It redraws when a property changes, or when asked.
class LobbyInfoViewController final : public UIToolKit::ViewController {
public:
    /// The boss's gauge at which it waits at the tables.
    static constexpr int kBossGaugeFull = 100;

    /// Never disabled, whatever the chips.
    bool SkipRestrictionChecking = false;

    void Describe(Fields& f) override;

    [[nodiscard]] int LobbyId() const { return lobbyId_; }
    void SetLobbyId(int id);
    [[nodiscard]] const std::string& LobbyType() const { return lobbyType_; }
    void SetLobbyType(const std::string& type);
    [[nodiscard]] bool IsWeekdayEventAttempt() const { return isWeekdayEventAttempt_; }
    void SetIsWeekdayEventAttempt(bool attempt);
    [[nodiscard]] bool IsBawangEventAttempt() const { return isBawangEventAttempt_; }
    void SetIsBawangEventAttempt(bool attempt);

    void RefreshLobbyInfo();
    /// Shows the star group of `totalStars` stars, when that is `maxStars`, with `activeStars` of them lit.
    void SetStarCount(int maxStars, int activeStars, int totalStars);

private:
    void OnStart() override;
    void TextIf(std::string_view child, std::string text) const;
    void ActiveIf(std::string_view child, bool active) const;
    void ImageIf(std::string_view child, const Ref<Sprite>& sprite) const;
    void ShowBossNotice() const;

    int lobbyId_ = 0;
    std::string lobbyType_;
    bool isWeekdayEventAttempt_ = false;
    bool isBawangEventAttempt_ = false;
};

/// One boost choice of the picker: "+30%" and its gem price, or "Free".
class ChipBoostButtonViewController final : public UIToolKit::ViewController {
public:
    void Describe(Fields& f) override;

    [[nodiscard]] int Multiplier() const { return multiplier_; }
    void SetMultiplier(int multiplier);
    [[nodiscard]] int64_t GemCost() const { return gemCost_; }
    void SetGemCost(int64_t gemCost);
    [[nodiscard]] bool EnableSheen() const { return enableSheen_; }
    void SetEnableSheen(bool enable);

    void UpdateButtonLabel();
    void UpdateButtonSheen();

private:
    void OnStart() override;

    int multiplier_ = 0;
    int64_t gemCost_ = 0;
    bool enableSheen_ = false;
};

/// The queue's two clocks: the time waited so far, in real time, and the expected wait of the template.
class QueueTimeViewController final : public UIToolKit::ViewController {
public:
    void Describe(Fields& f) override;

    [[nodiscard]] float ExpectedQueueTime() const { return expectedQueueTime_; }
    void SetExpectedQueueTime(float seconds);
    void UpdateLabel();
    /// "1:15" for 75.4 s; empty for a negative time.
    [[nodiscard]] static std::string FormatTime(float seconds);

private:
    void OnStart() override;
    void SlowUpdate() override { UpdateLabel(); }

    float expectedQueueTime_ = 0;
    float startQueueTime_ = 0;
};

/// A tip that changes every `UpdateFrequency` seconds of scene time, on its own node's text.
class ReplaceQueueTips final : public Component {
public:
    float UpdateFrequency = 8;

    void Describe(Fields& f) override { f("UpdateFrequency", UpdateFrequency); }
    void UpdateLabel();

private:
    void OnStart() override { UpdateLabel(); }
    void OnUpdate() override;

    float timeSinceLastUpdate_ = 0;
};

/// Sets or clears an animator's flag, fires its trigger; nothing without one.
void SetAnimatorFlag(const Ref<Node>& node, const std::string& flag, bool value);
void FireAnimatorTrigger(const Ref<Node>& node, const std::string& trigger);

}  // namespace Vantrel::Kestova::UI
