// The screen that owns the human's hand: the hand row, its deal, its sort order and playable glow, the selection that
// becomes a move, and the flight of every applied meld or layoff into its row of the grid.
#pragma once

#include "match/rules/card_collection.h"
#include "platform/scene/routine.h"
#include "ui/framework/screens/screen.h"
#include "ui/match/table/card_row.h"

namespace Vantrel::Kestova::Match {
class MatchActionController;
}

namespace Vantrel::Kestova::Match::UI {

class Card;

/// The numbers of the deal; the lessons deal with others.
struct HandDealSteps {
    /// Where the cards start: this slot of the hand.
    int fromSlot = 20;
    float flightPerSlot = 0.025f;
    float flightBase = 0.1f;
    float stagger = 0.02f;
    float flipSeconds = 0.5f;
    float sortSeconds = 0.3f;
    /// Before the playable glow, after the cards have settled.
    float glowDelay = 0.4f;
};

/// The numbers of the flight to a meld.
struct MeldFlightSteps {
    /// A played card is shown this many times its size before it lands.
    float magnify = 1.4f;
    /// How much nearer the camera the cards enter, and stand enlarged.
    float startLift = 20;
    float magnifiedLift = 80;
    /// How much nearer each card of seven or more stands than the one before it.
    float stackStep = 1;
    /// How the row of a run is sorted once the cards have joined it.
    CardSortingType runSort = CardSortingType::SUIT;
    float settleSeconds = 0.2f;
    float settleDelay = 0.9f;
    float flipSeconds = 0.25f;
    float magnifySeconds = 0.35f;
    float holdSeconds = 1;
    float landingGap = 0.05f;
    float findRetrySeconds = 0.03f;
    int findRetries = 500;
};

/// One flight of played cards into a row of the grid.
struct MeldFlight {
    CardCollection cards;
    int meldIndex = -1;
    /// Where the cards come from: 0 the hand, 1 the left, 2 the top, 3 the right; any other the table's origin.
    int direction = 0;
    /// The last-played marker that the cards get.
    int marker = 0;
    bool run = false;
    /// Whether the cards' bombs are counted up and sent on; the move that they come from is then `action`.
    std::shared_ptr<const MatchActionController> action;
};

/// Places the hand at the bottom of the view and fits it, and the ledge under it, to the view's width.
void LayOutHand(CardRow& hand, const Ref<Node>& holder);
/// Deals `cards` into `hand` face down from a far slot, flips them, sorts them and lays them out. Gives the time, from
/// now, at which the layout ends.
float DealHand(CardRow& hand, const CardCollection& cards, CardSortingType sort, const HandDealSteps& steps);
/// The hand of a player who is out or has folded: locked, and every card grey.
void GreyOutHand(CardRow& hand);
/// The flight of played cards into their row; with an action, it ends when that match or the row goes.
Routine FlyCardsToMeld(MeldFlight flight, MeldFlightSteps steps);
/// The values of the hand's selected cards as the current match's human seat holds them, also written to `result`.
CardCollection SelectedHandValues(const CardRow* hand, CardCollection* result);
/// Lights the hand's cards that can go with the selection into a move: none while the human is out or has no moves.
void HighlightPlayableCards(CardRow& hand);
/// Switches the hand between suit and rank order and lays it out again, with the sound of one card.
void SwitchHandSort(CardRow& hand);

struct MeldScreenOption {};

class MeldScreenController final : public Screen<MeldScreenController, MeldScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Melds Screen", ScreenTransition::None, Reopen::Initialize, 0, false};

    Ref<CardRow> PlayerHand;
    HandDealSteps dealSteps;
    MeldFlightSteps flightSteps;

    void Initialize(const MeldScreenOption& option) override;
    void InitializePlayerHand();
    void RepopulatePlayerHands();
    [[nodiscard]] CardCollection GetSelectedCardControllers(CardCollection* result = nullptr) const;
    void UpdatePlayableCardHighlight();
    void TogglePlayerSort();
    void ResetPlayerCards();
    bool ResetZoom();
    void StartCardToMeldRoutine();
    void StopCardToMeldRoutine();
    /// The flight of one applied action, for a caller that has its own.
    Routine AnimateCardsToMeld(std::shared_ptr<const MatchActionController> action);

private:
    void Bind() override { Layout(); }
    void OnStart() override;
    Tween GenerateOpenningSequence() override;
    Tween GenerateClosingSequence() override;
    void Layout();

    RoutineHandle cardToMeld_;
    /// The ledge's look last drawn, from the table's lobby.
    std::string shownHolder_;
};

}  // namespace Vantrel::Kestova::Match::UI
