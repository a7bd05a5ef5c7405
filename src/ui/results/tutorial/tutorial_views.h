// The table's twins in a lesson, which has no match of the server: the hand and the flight of played cards onto the
// melds, and a seat's badge that shows what the script tells it.
#pragma once

#include "match/rules/card_collection.h"
#include "ui/framework/screens/base_screen.h"
#include "ui/framework/screens/view_controller.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/meld_screen.h"

namespace Vantrel {
class Image;
}

namespace Vantrel::Kestova::Match::UI {

class TutorialMeldScreen final : public BaseScreen {
public:
    static inline Ref<TutorialMeldScreen> Instance;

    /// The deal's numbers are the table's; the cards played stand larger and lower.
    static MeldFlightSteps LessonFlight();

    Ref<CardRow> PlayerHand;
    CardCollection CurrentSelected = CardCollection::Create();
    HandDealSteps dealSteps;
    MeldFlightSteps flightSteps = LessonFlight();

    void InitializePlayerHand(const CardCollection& cards, CardSortingType sort);
    /// Seat 0 plays from the hand; 1, 2 and 3 from the left, the top and the right.
    void AnimateCardsToMeld(const CardCollection& cards, int meldIndex, int seat, bool run);
    void UpdatePlayableCardHighlight();
    [[nodiscard]] CardCollection GetSelectedCardControllers(CardCollection* result = nullptr) const;
    void TogglePlayerSort();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

/// Added at run time in place of the seat's match badge, whose children it shares.
class TutorialPlayerBadge final : public UIToolKit::UIViewController {
public:
    float timeOriginal = 0;
    float timeLeft = 0;
    Ref<Image> img;
    int SeatID = 0;

    [[nodiscard]] int CardsLeft() const { return cardsLeft_; }
    void SetCardsLeft(int count);

    void SetBadgeInformation(const std::string& name, const std::string& avatar, int rank);
    void SetAvatarImage(const std::string& avatar);
    void HighlightPlayerBadge(bool on, double startTime = 0, double totalTime = 0);
    void PlayCards(const CardCollection& cards, TutorialMeldScreen& table, int meldId);
    void PlayCards(const std::vector<std::string>& codes, TutorialMeldScreen& table, int meldId);
    void SetPlayerFold();
    void SetOutStamp();
    void ShowDeadStamp();
    void UpdatePlayerAutoplay(bool on);
    void SetPlayerStartingPosition(int position);
    void StopTimer() { timeLeft = 0; }
    void HideTimer();

private:
    void OnStart() override;
    void OnUpdate() override;
    [[nodiscard]] bool Showing(std::string_view stamp) const;

    int cardsLeft_ = 0;
};

}  // namespace Vantrel::Kestova::Match::UI
