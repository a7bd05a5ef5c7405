// The login-reward punch card: a slot for each period of a login-reward group, the claimed ones stamped, today's
// lit, and after a claim the stamp and a pointer to the next slot. The flow asks first whether a group has a reward
// on offer, and claims it itself.
#pragma once

#include "core/model/game_currency.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct LoginRewardGroup;
}

namespace Vantrel::Kestova::UI {

/// One slot. Children: "[Claim Icon]", "[Day Number]", "[Icon]", "[Amount]", "[Next]", "[Ray]"; its node's animator
/// knows the triggers "play_claim" and "animate".
class PunchCardViewController final : public UIToolKit::UIViewController {
public:
    bool IsClaimed = false;

    /// A claim is never taken back: false only hides the stamp.
    void SetClaimed(bool claimed, bool immediate);
    [[nodiscard]] bool Current() const { return current_; }
    void SetCurrent(bool current);
    [[nodiscard]] bool Next() const { return next_; }
    void SetNext(bool next);
    [[nodiscard]] bool Animate() const { return animate_; }
    void SetAnimate(bool animate);
    void SetLabel(const std::string& text);
    void SetImageFromSpriteLibrary(const std::string& libraryName, const std::string& spriteName);
    void SetAmountText(const std::string& text);

private:
    void SetTrigger(const std::string& name, bool on);

    bool animate_ = false, next_ = false, current_ = false;
};

struct PunchCardScreenOption {
    /// The login-reward group, which also names the sprite library of its slots' pictures.
    std::string id;
    Callback<> onNoLoginRewards;
    /// Each with whether the current slot is already claimed.
    Callback<bool> onClickedBackground, onClickedLoginReward;

    void Describe(Fields& f) {
        f("id", id)("onNoLoginRewards", onNoLoginRewards);
        f("onClickedLoginReward", onClickedLoginReward, "isAlreadyClaimed");
        f("onClickedBackground", onClickedBackground, "isAlreadyClaimed");
    }
};

/// What a group offers now, worked out the same way by the card and by the flow.
struct LoginRewardState {
    int day = -1;
    bool claimedToday = false;
    int sequence = 1;
    model::CurrencyList rewards;
    /// The 0-based slot of today's reward.
    int currentIndex = -1;
    bool inWindow = false;

    [[nodiscard]] static LoginRewardState Of(const std::string& groupId);
};

class PunchCardScreenController final : public Screen<PunchCardScreenController, PunchCardScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Daily Punch Card"};
    static constexpr float kStampSeconds = 0.5f, kNextSeconds = 2;

    void Initialize(const PunchCardScreenOption& option) override;
    void SetUpItems(const std::string& groupId);
    /// Plays the claim and then calls `callback`; a second request before the next `Initialize` is ignored.
    void onAnimateClaimed(std::function<void()> callback);
    void onClickedLoginReward() { option_.onClickedLoginReward(currentClaimed_); }
    void onClickedBackground() { option_.onClickedBackground(currentClaimed_); }

    [[nodiscard]] bool CurrentClaimed() const { return currentClaimed_; }
    [[nodiscard]] int CurrentRewardIndex() const { return currentRewardIndex_; }
    [[nodiscard]] const std::vector<Ref<PunchCardViewController>>& Slots() const { return punchCardViewControllers_; }

private:
    void Bind() override;
    /// The back key does what a tap beside the card does: the card has no close of its own.
    void OnUpdate() override;
    Routine ClaimRoutine();

    Ref<PunchCardViewController> currentReward_;
    bool currentClaimed_ = false;
    bool isAnimating_ = false;
    std::function<void()> onClaimedAnimationComplete_;
    std::vector<Ref<PunchCardViewController>> punchCardViewControllers_;
    int currentRewardIndex_ = -1;
};

void RegisterPunchCardActions(Registry& registry);

}  // namespace Vantrel::Kestova::UI
