/*
 * Plays the table's part in a scripted lesson: a screen deals, lights and sorts the hand and flies
 * played cards onto the melds, while a seat's badge shows its name, rank, card count, countdown
 * and stamps. The callers choose the cards, the meld and the seat. A badge's PlayCards sends its
 * cards to the screen under its own SeatID, then lowers its count. The screen finds its hand in
 * OnCreate and lays it out in OnStart, so a deal belongs after both.
 */
#include "ui/results/tutorial/tutorial_views.h"

#include "client/player_rank_name.h"
#include "match/base_match_controller.h"
#include "match/playable_option_calculator.h"
#include "match/seat.h"
#include "platform/base/time.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/image.h"
#include "ui/framework/assets/sprite_library.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/player_badge_view_controller.h"
#include "ui/match/table/card.h"
#include "ui/match/table/last_played_indicator.h"
#include "ui/results/tutorial/tutorial_utils.h"
#include "ui/social/avatar/avatar_library.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using SoundDesigner::SoundManager;

// Added to the time that DealHand returns, so the playable cards light up a little after the deal:
// a deal of 1.1 gives 1.5.
constexpr float kGlowDelay = 0.4f;

}  // namespace

// ---- TutorialMeldScreen

MeldFlightSteps TutorialMeldScreen::LessonFlight() {
    // Only these steps differ in a lesson; the others keep the defaults of MeldFlightSteps.
    MeldFlightSteps steps;
    steps.magnify = 1.5f;
    steps.startLift = 0;
    steps.magnifiedLift = 30;
    steps.stackStep = 0.025f;
    steps.runSort = CardSortingType::RANK;
    return steps;
}

// The screen created last becomes Instance. PlayerHand stays null when the layout has no such node
// or no CardRow on it.
void TutorialMeldScreen::OnCreate() {
    BaseScreen::OnCreate();
    Instance = this;
    if (const Ref<Node> hand = FindChild(GetNode(), "[PlayerHand]")) PlayerHand = hand->GetComponent<CardRow>();
}

void TutorialMeldScreen::OnStart() {
    BaseScreen::OnStart();
    if (PlayerHand) LayOutHand(*PlayerHand, FindChild(GetNode(), "[Player Card Holder]"));
}

void TutorialMeldScreen::OnDestroy() {
    // A newer screen may have taken Instance before this one goes; clearing it without the check
    // would lose that screen.
    if (Instance.Get() == this) Instance = nullptr;
    BaseScreen::OnDestroy();
}

void TutorialMeldScreen::InitializePlayerHand(const CardCollection& cards, CardSortingType sort) {
    if (!PlayerHand) return;
    const float t = DealHand(*PlayerHand, cards, sort, dealSteps);
    Tweens::DelayedCall(this, t + kGlowDelay, [this] { UpdatePlayableCardHighlight(); }).SetRealTime();
}

// The direction accepts seats 0 to 3 only, while the marker keeps the seat as given: seat 2 yields
// 2 and 2, seat 5 yields -1 and 5.
void TutorialMeldScreen::AnimateCardsToMeld(const CardCollection& cards, int meldIndex, int seat, bool run) {
    MeldFlight flight;
    flight.cards = cards;
    flight.meldIndex = meldIndex;
    flight.direction = seat >= 0 && seat <= 3 ? seat : -1;
    flight.marker = seat;
    flight.run = run;
    StartRoutine(FlyCardsToMeld(std::move(flight), flightSteps));
}

void TutorialMeldScreen::UpdatePlayableCardHighlight() {
    if (PlayerHand) HighlightPlayableCards(*PlayerHand);
}

CardCollection TutorialMeldScreen::GetSelectedCardControllers(CardCollection* result) const {
    return SelectedHandValues(PlayerHand.Get(), result);
}

void TutorialMeldScreen::TogglePlayerSort() {
    if (PlayerHand) SwitchHandSort(*PlayerHand);
}

// ---- TutorialPlayerBadge

void TutorialPlayerBadge::OnStart() {
    // The timer and the stamps start hidden, so one that was turned on before this runs disappears
    // again.
    UIViewController::OnStart();
    if (const Ref<Node> ring = Item("[Timer Full]")) img = ring->GetComponent<Image>();
    for (const char* child :
         {"[Dead Stamp]", "[Out Stamp]", "[Autoplay Stamp]", "[Player Highlight]", "[Player Timer]"})
        SetActive(Item(child), false);
}

// The ring shows the share of time left: 5 of 20 fills 0.25. Once timeLeft drops below zero the
// timer is hidden, and later frames return at the first check. The test of timeOriginal prevents a
// division by zero.
void TutorialPlayerBadge::OnUpdate() {
    UIViewController::OnUpdate();
    if (timeLeft <= 0) return;
    timeLeft -= Time::Delta();
    if (img && timeOriginal > 0) img->SetFillAmount(timeLeft / timeOriginal);
    if (timeLeft < 0) HideTimer();
}

void TutorialPlayerBadge::SetCardsLeft(int count) {
    cardsLeft_ = count;
    SetText(Item("[Card Left]"), std::to_string(count));
}

void TutorialPlayerBadge::SetBadgeInformation(const std::string& name, const std::string& avatar, int rank) {
    SetText(Item("[Player Name]"), name);
    if (const Ref<Node> badge = Item("[Player Rank Badge]")) {
        SetImageFromSpriteLibrary(badge, "Rank Badge Icons", PlayerRankName::GetShortRankName(rank) + "_rank_icon");
    }
    SetText(Item("[Player Rank]"), LocalizePlayerRanks::GetLocalizedFullPlayerRank(rank));
    // A badge whose portrait is the avatar widget's shows it there.
    if (const Ref<Node> picture = Item("[Avatar Pic]")) {
        AvatarLibrary::SetAvatarImage(picture, avatar);
    } else {
        SetAvatarImage(avatar);
    }
}

void TutorialPlayerBadge::SetAvatarImage(const std::string& avatar) {
    const Ref<Node> widget = Item("[Player Frame Avatar]");
    if (const auto view = widget ? widget->GetComponent<Kestova::UI::PlayerAvatarFrameViewController>() : nullptr) {
        view->SetAvatar(avatar);
    }
}

void TutorialPlayerBadge::HighlightPlayerBadge(bool on, double /*startTime*/, double /*totalTime*/) {
    SetActive(Item("[Player Highlight]"), on);
    SetActive(Item("[Active Background]"), on);
}

// SetCardsLeft must have given the starting count, as it begins at 0 and is not clamped here: 13
// less a meld of 3 shows 10.
void TutorialPlayerBadge::PlayCards(const CardCollection& cards, TutorialMeldScreen& table, int meldId) {
    table.AnimateCardsToMeld(cards, meldId, SeatID, true);
    SetCardsLeft(cardsLeft_ - cards.Count());
}

void TutorialPlayerBadge::PlayCards(const std::vector<std::string>& codes, TutorialMeldScreen& table, int meldId) {
    PlayCards(Kestova::UI::TutorialUtils::CreateCardCollection(codes), table, meldId);
}

void TutorialPlayerBadge::SetPlayerFold() {
    // This ends the countdown only; hiding the ring is left to HideTimer.
    StopTimer();
    SetActive(Item("[Autoplay Stamp]"), false);
    ShowDeadStamp();
    if (const Ref<LastPlayedIndicatorSystem> markers = LastPlayedIndicatorSystem::Instance) {
        markers->TurnOffIndicator(SeatID);
    }
}

// Reads the node's own active flag; a stamp that the layout lacks counts as not showing.
bool TutorialPlayerBadge::Showing(std::string_view stamp) const {
    const Ref<Node> node = Item(stamp);
    return node && node->ActiveSelf();
}

void TutorialPlayerBadge::SetOutStamp() {
    if (!Showing("[Out Stamp]")) PlayerBadgeViewController::StampIn(Item("[Out Stamp]"));
}

// The out stamp wins over the dead one. A repeated call returns early, so the badge is neither
// stamped nor dimmed twice.
void TutorialPlayerBadge::ShowDeadStamp() {
    if (Showing("[Out Stamp]") || Showing("[Dead Stamp]")) return;
    PlayerBadgeViewController::StampIn(Item("[Dead Stamp]"));
    PlayerBadgeViewController::DimAsDead(GetNode());
}

void TutorialPlayerBadge::UpdatePlayerAutoplay(bool on) { SetActive(Item("[Autoplay Stamp]"), on); }

void TutorialPlayerBadge::SetPlayerStartingPosition(int position) {
    SetText(Item("[Player Position]"), "P" + std::to_string(position));
}

void TutorialPlayerBadge::HideTimer() { SetActive(Item("[Player Timer]"), false); }

}  // namespace Vantrel::Kestova::Match::UI
