// The advanced lesson: a scripted three-seat match on the real table that teaches zib melds, long runs and sets that
// raise the match's multiplier from 1x to 4x, with jokers inside runs and an ace laid off. Every move of the player
// is judged by a local match, as a real one is; the script picks the cards.
#pragma once

#include "match/match_controller.h"
#include "match/rules/request_action.h"
#include "ui/results/tutorial/tutorial_base.h"

namespace Vantrel::Kestova::Match::UI {

class TutorialAdvancedController final : public TutorialBaseController {
public:
    static constexpr int kHandSize = 14;
    static constexpr std::string_view kResultScene = "TutorialResultScreen";
    /// The dealt hand, in this order.
    static inline const std::vector<std::string> kHand{"S6",  "S7",  "S8",  "S10", "J15", "H9", "H10",
                                                       "J15", "H12", "H13", "H3",  "H3",  "S3", "S3"};

    static inline Ref<TutorialAdvancedController> Current;

    Ref<Node> PlayBtnIndicator;
    Ref<MatchController> CurrentMatchState;
    std::vector<RequestActionController> CurrentMatchHints;
    int CurrentMatchHintID = 0;
    bool FirstHack = false;
    Ref<CardRow> SelectedCardRow;

    void Describe(Fields& f) override { f("PlayBtnIndicator", PlayBtnIndicator); }

    void PlayerSelectCard(Card& card) override;
    void SelectMeld(CardRow& row) override;
    void ButtonPlayPressed() override;
    void HintButtonPressed();

    Routine AwaitPlayerMove(bool passportcompleted, std::vector<std::string> forcecards);
    void UpdateCurrentMatchState(bool passportcompleted);
    void UpdatePlayButtonStatus();
    void UpdateCardChoices() {}
    EPlayerPrompt HandlePlayerPrompt(EPlayerPrompt prompt, bool autoSelect);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    [[nodiscard]] int HandSize() const override { return kHandSize; }
    void BindLessonButtons() override;
    void SeatTrainers(const std::string& trainer) override;
    void AfterSeats() override;
    Routine TutorialSequence() override;

private:
    /// Every card that the script asks for is selected, and nothing else.
    [[nodiscard]] bool ForcedCardsSelected() const;
    [[nodiscard]] Kestova::UI::CardViews SelectedHandCards() const;
    /// The joker of the move takes its place in the script's melds: the nine of spades first, the jack of hearts after.
    void SubstituteForcedJoker();
    /// The seat 0 badge plays the selected cards onto `SelectedCardRow`.
    void PlaySelected();
    /// Sort, Hint and Play stand on the line above the hand, clear of a chosen card, as at a real table.
    void PlaceButtonsOverTheHand();
    Routine Win();
    void HandOver();

    Kestova::UI::CardViews forcedCards_;
    /// While a tap's move is settled: a joker place found meanwhile is that move's, which the tap plays.
    bool resolving_ = false;
};

}  // namespace Vantrel::Kestova::Match::UI
