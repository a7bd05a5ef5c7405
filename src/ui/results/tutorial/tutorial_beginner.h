// The first lesson: a scripted game of four on the real table that teaches the first meld (a run), the turn going
// round, a set, laying a card off onto the table, and a run with a joker, after which the player goes out and wins.
#pragma once

#include "ui/results/tutorial/tutorial_base.h"

namespace Vantrel::Kestova::Match::UI {

class TutorialBeginnerController final : public TutorialBaseController {
public:
    static inline Ref<TutorialBeginnerController> Current;

    static constexpr int kHandSize = 10;
    /// The dealt hand, in this order.
    static inline const std::vector<std::string> kHand{"D9", "S12", "H4", "C6", "S13", "J15", "D9", "S14", "H3", "S9"};
    /// The rows that the lesson's single card may be laid off onto.
    static constexpr int kLayoffRows[] = {4, 5};

    void PlayerSelectCard(Card& card) override;
    void SelectMeld(CardRow& row) override;
    void ButtonPlayPressed() override;
    void SetPlayButtonInteractable(bool on) { TutorialBaseController::SetPlayButtonInteractable(on); }
    Routine ShowJokerDialogWaitForClickAndMinTime(std::string dialog, float minimum) {
        return TutorialBaseController::ShowJokerDialogWaitForClickAndMinTime(std::move(dialog), minimum);
    }
    /// The joker of the hand takes the rank of the option's joker, and the heart's code.
    void OnJokerChosen(const JokerSubstitutionOptionStruct& option);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    [[nodiscard]] int HandSize() const override { return kHandSize; }
    void SetFrameAvatars() override;
    void BindLessonButtons() override;
    void SeatTrainers(const std::string& trainer) override;
    void AfterSeats() override;
    Routine TutorialSequence() override;

private:
    /// Highlights the codes in the hand and greys every other card.
    void Highlight(std::vector<std::string> codes);
    void UnGrey();
    /// The phase that judges the selection from now on; what was already chosen is judged at once.
    void BeginPhase(int phase);
    /// Waits at the gate unless what it waits for already came in this phase: a press that came while the script
    /// was still waiting for a tap counts.
    Routine WaitUnlessDone(WaitForResume& gate, const bool& done);
    Routine PlayerWins();

    bool played_ = false;
    bool laidOff_ = false;
    bool jokerChosen_ = false;
};

}  // namespace Vantrel::Kestova::Match::UI
