/*
 * Holds what the table lessons share, and the launchers that load them. A launcher instantiates
 * the assets, waits for them and only then enables the lesson, which had disabled itself on
 * creation. OnStart then collects the table, overlay and badges, lets the derived lesson fill in
 * its buttons and seats, and starts its TutorialSequence. That routine moves on through timed
 * pauses, trainer plays and taps that OnUpdate passes to WaitForClickAnywhere.
 */
#include "ui/results/tutorial/tutorial_base.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/graph/flow_action.h"
#include "platform/scene/input.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/text.h"
#include "services/analytics/firebase_service.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/screen_stack.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/player_badge_view_controller.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/last_played_indicator.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using Kestova::UI::CardViews;
using SoundDesigner::SoundManager;
namespace TutorialUtils = Kestova::UI::TutorialUtils;

constexpr float kHighlightSeconds = 0.3f;

}  // namespace

void TutorialBaseController::OnCreate() {
    BaseScreen::OnCreate();
    // The launcher enables the lesson once everything it plays on is in place.
    SetEnabled(false);
}

// The setup has to be finished before the sequence starts, because the script uses the Table,
// Overlay and badges that it finds.
void TutorialBaseController::OnStart() {
    BaseScreen::OnStart();
    ITableLesson::Plugged = Ref<TutorialBaseController>(this);
    StartInMatchLesson();
    StartRoutine(TutorialSequence());
}

void TutorialBaseController::OnDestroy() {
    // Another lesson may have plugged itself in since; its entry must survive the end of this one.
    if (ITableLesson::Plugged.Get() == static_cast<ITableLesson*>(this)) ITableLesson::Plugged = nullptr;
    BaseScreen::OnDestroy();
}

// One release does one thing: it wakes a waiting script, or else it animates the tip of the
// dialog.
void TutorialBaseController::OnUpdate() {
    if (TutorialUtils::PointerReleased()) {
        if (WaitForClickAnywhere.IsWaiting) {
            WaitForClickAnywhere.Resume();
        } else if (TutorialDialogList) {
            TutorialDialogList->TipAnimate();
        }
    }
    // The back key leaves the lesson, unless a screen over it takes the key.
    if (Input::KeyDown(Key::Escape) && !UIToolKit::UIScreenStack::Top()) Skip();
}

void TutorialBaseController::Skip() { SendFlowEvent(GetNode(), kSkipEvent); }

// Languages other than the two Chinese ones get the English word. SeatTrainers adds the letter of
// each trainer to it.
std::string TutorialBaseController::TrainerWord() {
    const std::string& language = Localizable::Language();
    if (language == "loc_cn") return "教练";
    if (language == "loc_tw") return "教練";
    return "Trainer";
}

Ref<Node> TutorialBaseController::OverlayItem(std::string_view name) const {
    return Overlay ? FindChild(Overlay, name) : nullptr;
}

// Finds the parts by name, puts them in their starting state and calls the derived lesson's hooks
// in a fixed order: BindLessonButtons, SeatTrainers, AfterSeats. The seats come after the badges
// are collected and reset, so a lesson can rename or hide them without being overwritten.
void TutorialBaseController::StartInMatchLesson() {
    SoundManager::PostEvent("InGameBG", 1);
    if (const Ref<Node> list = Get("JokerDialogList")) {
        TutorialDialogList = list->GetComponent<Kestova::UI::TutorialDialogList>();
    }
    if (const Ref<Node> melds = AssetLauncher::GetLoadedAsset("Melds Screen")) {
        Table = melds->GetComponent<TutorialMeldScreen>();
    }
    Overlay = AssetLauncher::GetLoadedAsset("Match Overlay Screen");
    PlayerBadgeList.clear();
    for (int n = 1; n <= 4; ++n) {
        const Ref<Node> node = OverlayItem(fmt::format("[Player Badge P{}]", n));
        if (!node) {
            Log::Warning("{}: the overlay has no badge P{}", GetNode()->Name(), n);
            // The null holds the seat's place: badge Pn must stand at index n - 1, so P3 stays at
            // 2 even when P2 is missing.
            PlayerBadgeList.push_back(nullptr);
            continue;
        }
        // The badge's match controller is switched off and the lesson's own component drives the
        // badge instead.
        if (const auto match = node->GetComponent<PlayerBadgeViewController>()) match->SetEnabled(false);
        node->SetActive(true);
        PlayerBadgeList.push_back(node->GetOrAddComponent<TutorialPlayerBadge>());
    }
    PlayerBadgeCurrentHighlight = OverlayItem("[Current Highlight]");
    // Hidden at first, so that the first active player gets the highlight placed on him rather
    // than sliding in from elsewhere.
    if (PlayerBadgeCurrentHighlight) PlayerBadgeCurrentHighlight->SetActive(false);
    SetFrameAvatars();
    OnClick(OverlayItem("[Btn Play]"), this, [this] { ButtonPlayPressed(); });
    SetText(OverlayItem("[Multiplier Text]"), "1x");
    DeactivateInScene("[Btn Setting]");
    BindLessonButtons();
    if (TutorialDialogList) {
        TutorialDialogList->ApplyLocalisation(Localizable::Language());
        TutorialDialogList->HideAllDialogs();
    }
    if (const Ref<LastPlayedIndicatorSystem> markers = LastPlayedIndicatorSystem::Instance) markers->Set3Players(false);
    SetActive(OverlayItem("[Btn Play]"), true);
    // Play is in view from the start but stays dead until the lesson enables it.
    SetPlayButtonInteractable(false);
    for (size_t i = 0; i < PlayerBadgeList.size(); ++i) {
        if (!PlayerBadgeList[i]) continue;
        PlayerBadgeList[i]->SetCardsLeft(HandSize());
        PlayerBadgeList[i]->SeatID = static_cast<int>(i);
    }
    // Before the login there is no player: the lesson shows its own.
    std::string name = "You", avatar = "dragon";
    int rank = 0;
    if (const Ref<Kestova::PlayerController> player = GameClient::CurrentPlayer()) {
        name = player->Name();
        avatar = player->Avatar();
        rank = static_cast<int>(player->Rank());
    }
    // The loop above adds four entries, null or not, so index 0 exists.
    if (PlayerBadgeList[0]) PlayerBadgeList[0]->SetBadgeInformation(name, avatar, rank);
    SeatTrainers(TrainerWord());
    AfterSeats();
}

void TutorialBaseController::DeactivateInScene(std::string_view name) {
    // What is hidden already stays so.
    if (const Ref<Node> node = World::Current().Find(name)) node->SetActive(false);
}

void TutorialBaseController::SetPlayButtonInteractable(bool on) { SetInteractable(OverlayItem("[Btn Play]"), on); }

// Returns a list of its own, so a caller can go through it while the hand changes. Empty without a
// table or a hand.
CardViews TutorialBaseController::HandCards() const {
    return Table && Table->PlayerHand ? Table->PlayerHand->Cards : CardViews{};
}

int TutorialBaseController::SelectedCount() const {
    return Table && Table->PlayerHand ? static_cast<int>(Table->PlayerHand->GetSelectedCards().size()) : 0;
}

// A trainer's turn takes 3 to 4 seconds: 1 to 2 before the cards, so that he seems to think, and 2
// after them. The caller picks the row and advances EmptyMeldID itself if the row is new. A seat
// without a badge plays nothing, but the pauses still pass.
Routine TutorialBaseController::BotPlays(int playerid, std::vector<std::string> cards, int meldid) {
    Log::Info("BotPlays");
    SetActivePlayer(playerid);
    co_await Seconds(Random::Shared().Range(1.f, 2.f));
    Log::Info("PlayerBadgeList[playerid].PlayCards");
    if (playerid >= 0 && playerid < static_cast<int>(PlayerBadgeList.size()) && PlayerBadgeList[playerid] && Table) {
        PlayerBadgeList[playerid]->PlayCards(cards, *Table, meldid);
    }
    if (TutorialDialogList) TutorialDialogList->HideAllDialogs();
    co_await Seconds(2);
    Log::Info("ApplyZoomIfNeccessary");
    ApplyZoomIfNeccessary();
}

// A word other than "FOLD" or "OUT" shows no stamp and plays no sound; the turn still takes its 2
// seconds.
Routine TutorialBaseController::BotOutFold(int playerid, std::string outorfold) {
    SetActivePlayer(playerid);
    co_await Seconds(1);
    const bool known = playerid >= 0 && playerid < static_cast<int>(PlayerBadgeList.size());
    const Ref<TutorialPlayerBadge> badge = known ? PlayerBadgeList[playerid] : nullptr;
    if (badge && (outorfold == "FOLD" || outorfold == "OUT")) {
        if (outorfold == "FOLD")
            badge->SetPlayerFold();
        else
            badge->SetOutStamp();
        SoundManager::PostEvent("PlayerFold", 1);
    }
    co_await Seconds(1);
}

// Counts only rows that hold cards, so the free row waiting for the next meld does not affect the
// zoom.
void TutorialBaseController::ApplyZoomIfNeccessary() {
    const Ref<CardRowsController> grid = CardRowsController::instance;
    if (!grid) return;
    int filled = 0;
    for (const Ref<CardRow>& row : grid->TableMeldList) {
        if (row && !row->Cards.empty()) ++filled;
    }
    grid->ApplyZoom(filled, 1.5f, true);
}

// The list is passed on as a changeable reference, so hand in a copy if its content is needed
// afterwards.
CardViews TutorialBaseController::PlayerHand_FindCards(std::vector<std::string>& requestedcardlist) const {
    return TutorialUtils::FindCards(requestedcardlist, HandCards());
}

// Clears the bounce along with both highlights, since the advanced lesson's Hint picks its cards
// by the bounce.
void TutorialBaseController::PlayerHand_ClearTutorialHighlights() {
    for (const Ref<Card>& card : HandCards()) {
        if (!card) continue;
        card->SetHighlighted(false).SetTutorialHighlight(false).SetTutorialBounce(false, 0);
    }
}

// An id that matches no badge turns them all off but leaves the moving highlight where it stands.
void TutorialBaseController::SetActivePlayer(int id) {
    for (size_t i = 0; i < PlayerBadgeList.size(); ++i) {
        const Ref<TutorialPlayerBadge>& badge = PlayerBadgeList[i];
        if (!badge) continue;
        const bool active = static_cast<int>(i) == id;
        badge->HighlightPlayerBadge(active);
        if (active && badge->GetNode()->ChildCount() > 0) {
            MoveCurrentPlayerParticleHighlight(badge->GetNode()->Child(0)->Position());
        }
    }
}

// Slides the highlight along a curve by giving x and y opposite eases.
void TutorialBaseController::MoveCurrentPlayerParticleHighlight(Vec3 p) {
    const Ref<Node> highlight = PlayerBadgeCurrentHighlight;
    if (!highlight) return;
    if (highlight->ActiveSelf()) {
        const Vec3 now = highlight->Position();
        const bool rightAndDown = p.x > now.x && p.y < now.y;
        // Going right and down, x rushes ahead: from (0, 0) to (10, -5) it is at about (8.7, -0.7)
        // at half time. In other directions y leads and x catches up.
        Tweens::MoveX(highlight, p.x, kHighlightSeconds).SetEase(rightAndDown ? Ease::OutCirc : Ease::InCirc);
        Tweens::MoveY(highlight, p.y, kHighlightSeconds).SetEase(rightAndDown ? Ease::InCirc : Ease::OutCirc);
    } else {
        highlight->SetPosition(p);
        highlight->SetActive(true);
    }
    if (const Ref<Node> glow = highlight->ChildCount() > 0 ? highlight->Child(0) : nullptr) {
        // The delay equals the slide's length, so the glow pulses on arrival.
        Tweens::PunchScale(glow, Vec3::All(0.25f), kHighlightSeconds, 1, 0).SetDelay(kHighlightSeconds);
    }
}

void TutorialBaseController::AnalyticsLogEvent(const std::string& eventname) {
    FirebaseIntegration::FirebaseService::LogEvent(eventname);
}

void TutorialBaseController::AnalyticsLogEventOnceOnly(const std::string& eventname) {
    // The insert reports true only for a name that the set did not hold yet.
    if (AnalyticsLogOnce.insert(eventname).second) AnalyticsLogEvent(eventname);
}

// A release during the minimum time finds nobody waiting and only animates the tip, so the dialog
// cannot be closed early.
Routine TutorialBaseController::ShowJokerDialogWaitForClickAndMinTime(std::string dialog, float minimum) {
    if (TutorialDialogList) TutorialDialogList->JokerShow(dialog);
    co_await Seconds(minimum);
    co_await WaitForClickAnywhere.Wait();
}

// ---- the launchers

namespace {

/// Enables what the lesson's node holds disabled: its controller, which waits for this.
void EnableLesson(const Ref<Node>& lesson) {
    if (!lesson) {
        Log::Warning("The lesson did not load: it has nothing to start on");
        return;
    }
    // The controller is among these, as OnCreate disabled it.
    for (const auto& component : lesson->ComponentList()) {
        if (!component->Enabled()) component->SetEnabled(true);
    }
}

void UseClassicalCards() {
    if (const Ref<CardSystem> cards = CardSystem::Instance) {
        cards->SpriteLibrary = UIToolKit::SpriteLibrary::GetLibrary("Card Sprites Classical");
    }
}

/// The table, the hand and the overlay without their screens' controllers, and the lesson's own assets.
Routine LaunchTable(AssetLauncher& launcher, std::vector<std::string> assets) {
    launcher.InstantiateAsset("CardSystem");
    launcher.InstantiateAsset("Table Background");
    // Waits for the card system first, because UseClassicalCards does nothing without its
    // instance.
    co_await launcher.WaitForLoaded.Wait();
    UseClassicalCards();
    for (const std::string& asset : assets) launcher.InstantiateAsset(asset);
    co_await launcher.WaitForLoaded.Wait();
    // Must be added before the lesson is enabled: StartInMatchLesson looks for this component, and
    // without it Table would stay null and no cards could be dealt or played.
    if (const Ref<Node> melds = AssetLauncher::GetLoadedAsset("Melds Screen"))
        melds->AddComponent<TutorialMeldScreen>();
}

void ShowOnlyOneEmptyMeld() {
    if (const Ref<CardRowsController> grid = CardRowsController::instance) grid->ShowOnlyOneEmptyMeld();
}

// These names are also the keys for GetLoadedAsset, here and in StartInMatchLesson, so rename them
// in both places.
std::vector<std::string> BeginnerAssets() {
    return {"LastPlayedIndicatorSystem", "Melds Screen", "Match Overlay Screen", "TutorialBeginner"};
}

// Differs from the beginner's list by the joker prompt, needed because two of the moves hold a
// joker.
std::vector<std::string> AdvancedAssets() {
    return {"LastPlayedIndicatorSystem", "Melds Screen", "Match Overlay Screen", "Joker Substitute Prompt Screen",
            "TutorialAdvanced"};
}

}  // namespace

Routine TutorialBeginnerAssetLauncher::Launch() {
    co_await LaunchTable(*this, BeginnerAssets());
    EnableLesson(GetLoadedAsset("TutorialBeginner"));
    ShowOnlyOneEmptyMeld();
}

Routine TutorialAdvancedAssetLauncher::Launch() {
    co_await LaunchTable(*this, AdvancedAssets());
    // The prompt is loaded ahead but hidden before the lesson starts, so it does not cover the
    // table.
    SetActive(GetLoadedAsset("Joker Substitute Prompt Screen"), false);
    EnableLesson(GetLoadedAsset("TutorialAdvanced"));
    ShowOnlyOneEmptyMeld();
}

// This screen has no table, so it skips LaunchTable and needs a single wait.
Routine TutorialMainScreenAssetLauncher::Launch() {
    InstantiateAsset("TutorialMainScreen");
    co_await WaitForLoaded.Wait();
    EnableLesson(GetLoadedAsset("TutorialMainScreen"));
}

// The card system and the result screen load together with the lesson's node, and one wait covers
// them, so all are in place when the lesson is enabled.
Routine TutorialResultsAssetLauncher::Launch() {
    LoadAsset<Asset>("ResultScreenSprites");
    InstantiateAsset("CardSystem");
    InstantiateAsset("Match Result Screen");
    InstantiateAsset("TutorialResults");
    co_await WaitForLoaded.Wait();
    EnableLesson(GetLoadedAsset("TutorialResults"));
}

}  // namespace Vantrel::Kestova::Match::UI
