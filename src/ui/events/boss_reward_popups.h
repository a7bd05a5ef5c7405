// What a random boss challenge reward can give, each with a mark on what the player already owns: the avatars of the
// milestones' random avatars, and the contents of the challenge's final reward.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

/// An avatar with its received mark.
class AvatarPopUpEntryViewController final : public UIToolKit::UIViewController {
public:
    [[nodiscard]] bool Claimed() const { return _claimed; }
    void Claimed(bool claimed);
    void SetAvatar(const std::string& avatar);

protected:
    void OnStart() override;

private:
    bool _claimed = false;
};

struct BossChallengeAvatarPopupScreenOption {
    void Describe(Fields&) {}
};

/// Every avatar that the milestones' random avatars can give. Each filling starts from an empty list.
class BossChallengeAvatarPopupScreenController final
    : public Screen<BossChallengeAvatarPopupScreenController, BossChallengeAvatarPopupScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Avatar Pop Up"};

    void populate();

private:
    void Bind() override;
    void Redraw() override { populate(); }
};

struct AvatarPopUpScreenOption {
    void Describe(Fields&) {}
};

/// The contents of the final reward: the avatars of a random avatar, or the avatars and emotes of a random reward.
class AvatarPopUpScreenController final : public Screen<AvatarPopUpScreenController, AvatarPopUpScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Boss Challenge Reward Pop Up"};

    void CheckFinalReward();
    void PopulateRandomAvatar();
    void PopulateRandomRewards();

private:
    void Bind() override;
    void Redraw() override { CheckFinalReward(); }
};

}  // namespace Vantrel::Kestova::UI
