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
    float settleSeconds = 0.2f;
    float settleDelay = 0.9f;
    float flipSeconds = 0.25f;
    float magnifySeconds = 0.35f;
    float holdSeconds = 1;
    float landingGap = 0.05f;
    float findRetrySeconds = 0.03f;
    int findRetries = 500;
};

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
    Routine CountUpBombs(std::vector<Ref<Card>> incoming);
    Routine TransferBombs(std::shared_ptr<const MatchActionController> action, std::vector<Ref<Card>> incoming,
                          float delay);

    RoutineHandle cardToMeld_;
    /// The ledge's look last drawn, from the table's lobby.
    std::string shownHolder_;
};

}  // namespace Vantrel::Kestova::Match::UI
