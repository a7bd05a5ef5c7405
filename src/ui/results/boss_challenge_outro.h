// The card after a boss challenge match. Its halves are named as the boss sees the match: the "Win" half (the trigger
// "Player Loss") when the player lost, the "Lose" half ("Player Win") when the player won chips. It rolls the
// winnings, counts the chip boost's share onto them and closes itself; the template's animations say when, through
// the two small components below.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel {
class Animator;
}

namespace Vantrel::Kestova::UI {

struct BossChallengeOutroScreenOption {
    /// Kept with the record; the card does not read it.
    bool bossChallengeThemed = false;
    Callback<> onClose;

    void Describe(Fields& f) { f("bossChallengeThemed", bossChallengeThemed)("onClose", onClose); }
};

class BossChallengeOutroScreenController final
    : public Screen<BossChallengeOutroScreenController, BossChallengeOutroScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Boss Challenge Loses"};

    int64_t totalWinnings = 0;
    int64_t winningsWithoutChipBoost = 0;
    Ref<Animator> winLossAnimator;

    /// The trigger of the card's animation and its sound.
    void AnimateWinLoss();
    void AnimateChipBoost();
    Routine AnimateChipBoostCoroutine();
    void FinalizeWinningTotal();
    Routine FinalizeWinningTotalCoroutine();

    /// The points still missing to the next level; 0 at the last.
    [[nodiscard]] int64_t Missing() const { return missing_; }
    /// Whether the player won chips, which the boss lost.
    [[nodiscard]] bool PlayerWon() const { return totalWinnings > 0; }

private:
    void OnStart() override;
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onClose(); }
    void FillLoss(int level);
    void FillWin(int level, bool newLevel);

    int64_t missing_ = 0;
};

/// Called by the card's animation when the boost's share should be told.
class BossChallengeResultAnimationController final : public Component {
public:
    void AnimateChipBoost();
    void Describe(Fields& f) override;
};

/// Called by the card's boost animation when the total should be counted up.
class BossChallengeOutroChipBoostAnimationController final : public Component {
public:
    void AnimateChipBoostFinalValue();
    void Describe(Fields& f) override;
};

}  // namespace Vantrel::Kestova::UI
