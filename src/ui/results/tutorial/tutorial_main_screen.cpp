/*
 * Runs the lesson as one coroutine, TutorialSequence, which takes the player through four stages
 * of the main menu. Graph actions registered at the end of the file find the running lesson
 * through Current and call Report on a stage's gate. AwaitStage takes up that report, or notices
 * that the stage's screen has gone, and the script moves on or steps back. Controls switched off
 * on the way are kept in restrained_; End gives them back, and both the finished script and Skip
 * go through it.
 */
#include "ui/results/tutorial/tutorial_main_screen.h"

#include "platform/base/log.h"
#include "platform/device/preferences.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/toggle.h"
#include "services/analytics/firebase_service.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/home/info_screens.h"
#include "ui/results/tutorial/tutorial_utils.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

constexpr const char* kScrollViews[] = {"Event Group", "Modes Group"};
constexpr const char* kLobbyScreen = "Lobby Screen(Clone)";
constexpr const char* kLobbyList = "Lobby Screen(Clone)/[Screen Container]";
constexpr const char* kChipBoostScreen = "Chip Boost Screen(Clone)";
constexpr const char* kFreeBoost = "[Free Boost Btn](Clone)";

/// A node that the lesson addresses and that is not there is passed over, with a word in the log.
Ref<Node> Named(std::string_view name) {
    Ref<Node> node = World::Current().Find(name);
    if (!node) Log::Warning("TutorialMainScreen: {} is missing, skipped", name);
    return node;
}

// A screen counts as open while a node of its name is found. Not finding one is an ordinary answer
// here, so unlike Named this logs nothing.
bool Shown(const char* name) { return static_cast<bool>(World::Current().Find(name)); }

}  // namespace

void TutorialMainScreenController::OnCreate() {
    BaseScreen::OnCreate();
    Current = this;
    SetEnabled(false);
    if (TutorialDialogList) TutorialDialogList->HideAllDialogs();
}

void TutorialMainScreenController::OnDestroy() {
    // Another instance may have put itself into Current in its own OnCreate; clearing it
    // regardless would cut that one off from the graphs' reports.
    if (Current == this) Current = nullptr;
    BaseScreen::OnDestroy();
}

void TutorialMainScreenController::OnStart() {
    BaseScreen::OnStart();
    SoundDesigner::SoundManager::PostEvent("InGameBG");
    if (const Ref<Node> list = Get("JokerDialogList"))
        TutorialDialogList = list->GetComponent<Kestova::UI::TutorialDialogList>();
    if (TutorialDialogList) {
        TutorialDialogList->ApplyLocalisation(Localizable::Language());
        TutorialDialogList->HideAllDialogs();
    }
    StartRoutine(TutorialSequence());
}

void TutorialMainScreenController::OnUpdate() {
    if (!Kestova::UI::TutorialUtils::PointerReleased()) return;
    if (WaitForClickAnywhere.IsWaiting) {
        WaitForClickAnywhere.Resume();
    } else if (TutorialDialogList) {
        TutorialDialogList->TipAnimate();
    }
}

void TutorialMainScreenController::Describe(Fields& f) { f.Method("Skip", this, &TutorialMainScreenController::Skip); }

void TutorialMainScreenController::Report(WaitForResume& gate) {
    // A gate that nobody waits at yet is noted in reported_. A ChipBoostEntered that comes during
    // the half-second pause after the lobby list opens thus lets stage 1 pass at once. Two early
    // reports of one gate count as one, since the set holds the gate's address.
    if (!gate.IsWaiting) reported_.insert(&gate);
    gate.Resume();
    // The match is on its way, whether or not the player went by every step.
    if (&gate == &StartGameButtonPressed) Preferences::SetInt(kDueKey, 0);
}

void TutorialMainScreenController::Skip() {
    // The script stops first, so that it cannot restrain controls again after End has released
    // them. End still looks for children of this node, so Destroy comes last.
    StopAllRoutines();
    End();
    GetNode()->Destroy();
}

void TutorialMainScreenController::End() {
    if (TutorialDialogList) TutorialDialogList->HideAllDialogs();
    // The lesson stays, idle, until the scene goes; there is nothing left to skip.
    SetActive(FindChild(GetNode(), "[Close Btn]"), false);
    // These views are switched on whatever their state was before the lesson; only the controls in
    // restrained_ go by their former state.
    SetScrolling(true);
    for (const Ref<Component>& control : restrained_) {
        if (const auto scroll = Ref<ScrollView>(dynamic_cast<ScrollView*>(control.Get()))) scroll->SetScrollable(true);
        if (const auto selectable = Ref<Selectable>(dynamic_cast<Selectable*>(control.Get())))
            selectable->SetInteractable(true);
    }
    restrained_.clear();
    Preferences::SetInt(kDueKey, 0);
    finished_ = true;
}

// Reports from a visit that the player broke off must not count for the next one: a left-over
// ChipBoostChosen would carry the script past stage 2 before a boost is picked again.
void TutorialMainScreenController::Forget(std::initializer_list<WaitForResume*> gates) {
    for (const WaitForResume* gate : gates) reported_.erase(gate);
}

void TutorialMainScreenController::AnalyticsLogEvent(const std::string& eventname) {
    FirebaseIntegration::FirebaseService::LogEvent(eventname);
}

Routine TutorialMainScreenController::AwaitStage(WaitForResume& gate, std::function<bool()> gone, bool* reached) {
    *reached = true;
    if (reported_.erase(&gate) != 0) co_return;
    gate.Wait();
    // `gone` is held by value in this coroutine's frame, so the reference to it lasts through the
    // wait. If it is empty, only the report ends the wait; if both conditions hold, the report
    // wins.
    co_await Until([this, &gate, &gone] { return gate.CanResume || (gone && gone()); });
    reported_.erase(&gate);
    *reached = gate.CanResume;
    // The gate is released on the way back too. Left waiting, it would keep Report from noting an
    // early report for the next visit.
    if (!*reached) gate.Resume();
}

void TutorialMainScreenController::Restrain(const Ref<Component>& control) {
    if (const auto scroll = Ref<ScrollView>(dynamic_cast<ScrollView*>(control.Get()))) {
        // Only a control that is on is noted. A stage entered twice therefore adds no duplicates,
        // and End does not switch on what was off before.
        if (scroll->Scrollable()) restrained_.push_back(control);
        scroll->SetScrollable(false);
    } else if (const auto selectable = Ref<Selectable>(dynamic_cast<Selectable*>(control.Get()))) {
        if (selectable->Interactable()) restrained_.push_back(control);
        selectable->SetInteractable(false);
    }
}

void TutorialMainScreenController::SetScrolling(bool on) {
    for (const char* name : kScrollViews) {
        if (const Ref<Node> group = Named(name)) {
            // Held still, not disabled: a disabled view would no longer clip what lies outside it.
            if (const auto scroll = group->GetComponent<ScrollView>()) scroll->SetScrollable(on);
        }
    }
}

void TutorialMainScreenController::KeepOnlyStone() {
    const Ref<Node> list = Named(kLobbyList);
    if (!list) return;
    Restrain(list->GetComponent<ScrollView>());
    if (const Ref<Node> lobbies = list->Child(0)) {
        for (const Ref<Node>& lobby : lobbies->Children()) {
            Log::Info("{}", lobby->Name());
            Restrain(lobby->GetComponent<Selectable>());
        }
    }
    // This has to follow the loop: if Stone is one of the lobbies, the loop has just taken its
    // taps away.
    if (const Ref<Node> stone = Named("Stone")) {
        if (const auto button = stone->GetComponent<Selectable>()) button->SetInteractable(true);
    }
}

void TutorialMainScreenController::KeepOnlyFreeBoost() {
    const Ref<Node> boosts = Named("[Chip Boosts]");
    if (!boosts) return;
    for (const Ref<Node>& boost : boosts->Children()) {
        if (boost->Name() != kFreeBoost) Restrain(boost->GetComponent<Toggle>());
    }
}

// From the menu to Start, with a way back: a player who leaves the lobby list or the boost picker is led to it again.
Routine TutorialMainScreenController::TutorialSequence() {
    AnalyticsLogEvent("tutorial_mainscreen_start");
    co_await Seconds(2);
    SetScrolling(false);
    const auto dialogs = [this]() -> Kestova::UI::TutorialDialogList* {
        return TutorialDialogList ? &*TutorialDialogList : nullptr;
    };
    const auto lobbyGone = [] { return !Shown(kLobbyScreen); };
    const auto boostGone = [] { return !Shown(kChipBoostScreen); };
    bool reached = false;
    int stage = 0;
    // Stage 0 waits for the lobby list, 1 for the boost picker, 2 for a chosen boost and 3 for
    // Start. A straight run counts 0, 1, 2, 3 and leaves the loop at 4; closing the picker at
    // stage 3 with the lobby list still open leads back to 1.
    while (stage < 4) {
        if (stage == 0) {
            if (auto* list = dialogs()) list->JokerShow("JokerDialog0");
            AnalyticsLogEvent("tutorial_mainscreen_20");
            co_await AwaitStage(LobbyScreenEntered, nullptr, &reached);
            if (auto* list = dialogs()) list->HideAllDialogs();
            co_await Seconds(0.5);
            // The report tells only that the screen was reached. The player may have left it again
            // during the pause, so the next stage depends on what is open now.
            stage = lobbyGone() ? 0 : 1;
        } else if (stage == 1) {
            if (auto* list = dialogs()) list->JokerShow("JokerDialog1");
            KeepOnlyStone();
            AnalyticsLogEvent("tutorial_mainscreen_30");
            co_await AwaitStage(ChipBoostEntered, lobbyGone, &reached);
            if (!reached) {
                Forget({&LobbyScreenEntered, &ChipBoostEntered});
                stage = 0;
                continue;
            }
            if (auto* list = dialogs()) list->HideAllDialogs();
            co_await Seconds(0.5);
            stage = boostGone() ? 1 : 2;
        } else {
            const bool choosing = stage == 2;
            if (auto* list = dialogs()) list->JokerShow(choosing ? "JokerDialog2" : "JokerDialog3");
            if (choosing) KeepOnlyFreeBoost();
            // The lesson's own hand points now; the picker's guide for a new player would be a second one.
            if (const auto pointer = Kestova::UI::PointerScreenController::Current) pointer->Hide(true);
            AnalyticsLogEvent(choosing ? "tutorial_mainscreen_40" : "tutorial_mainscreen_50");
            co_await AwaitStage(choosing ? ChipBoostChosen : StartGameButtonPressed, boostGone, &reached);
            if (!reached) {
                Forget({&ChipBoostEntered, &ChipBoostChosen, &StartGameButtonPressed});
                if (auto* list = dialogs()) list->HideAllDialogs();
                stage = lobbyGone() ? 0 : 1;
                continue;
            }
            ++stage;
        }
    }
    co_await Seconds(0.1);
    AnalyticsLogEvent("tutorial_mainscreen_finished");
    End();
}

}  // namespace Vantrel::Kestova::Match::UI

namespace Vantrel::Kestova::UI {

void ResetTutorial::Describe(Fields& f) { f.Method("ResetTutorialState", this, &ResetTutorial::ResetTutorialState); }

void ResetTutorial::ResetTutorialState() { Preferences::SetInt(kSkipKey, 0); }

}  // namespace Vantrel::Kestova::UI

namespace Vantrel::Kestova::Tutorial {
namespace {

using Match::UI::TutorialMainScreenController;

/// Each stands in the graphs where the player reaches a screen, and tells the lesson over the main menu if one runs.
template <WaitForResume TutorialMainScreenController::*Gate>
class ReportStage final : public InstantAction {
    void Work() override {
        // Current is empty when no lesson runs, and the action then has no effect.
        if (const Ref<TutorialMainScreenController> lesson = TutorialMainScreenController::Current)
            lesson->Report((*lesson).*Gate);
    }
};

class NothingToReport final : public InstantAction {
    void Work() override {}
};

}  // namespace

// The strings are the names that the graphs use, and they need not match the gate:
// "ChipBoostButtonPressed" reports ChipBoostChosen.
void RegisterTutorialActions(Registry& registry) {
    registry.Add<NothingToReport>("MainScreenEntered")
        .Add<ReportStage<&TutorialMainScreenController::LobbyScreenEntered>>("LobbyScreenEntered")
        .Add<ReportStage<&TutorialMainScreenController::ChipBoostEntered>>("ChipBoostEntered")
        .Add<ReportStage<&TutorialMainScreenController::ChipBoostChosen>>("ChipBoostButtonPressed")
        .Add<ReportStage<&TutorialMainScreenController::StartGameButtonPressed>>("StartGameButtonPressed")
        .Add<NothingToReport>("TutorialFsmActions");
}

}  // namespace Vantrel::Kestova::Tutorial
