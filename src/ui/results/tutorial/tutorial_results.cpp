/*
 * Works out a result from the player's hand and two fixed trainer hands, gives it to the result
 * screen's own sequence, and then shows the lesson's dialogs one tap at a time. The
 * TutorialSequence coroutine waits at WaitForClickAnywhere, while OnUpdate releases that gate,
 * watches for the end of the result sequence and listens for the back key. The script, the Exit
 * button and the back key all end in Finish, which marks the main menu's lesson as due and loads
 * the main scene.
 */
#include "ui/results/tutorial/tutorial_results.h"

#include <algorithm>

#include "match/base_match_controller.h"
#include "platform/content/layout.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/scene/input.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "services/analytics/firebase_service.h"
#include "ui/framework/assets/sprite_library.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/match/table/card_system.h"
#include "ui/results/result_animate_in.h"
#include "ui/results/tutorial/tutorial_main_screen.h"
#include "ui/results/tutorial/tutorial_utils.h"

namespace Vantrel::Kestova::UI {
namespace {

using Match::ResultScreenInfoStruct;
using Match::ResultScreenPlayerStruct;

// A hand is a list of codes as TutorialUtils reads them: a letter for the suit, or J for a joker,
// then a number.
struct Trainer {
    const char* name;
    int seat;
    const char* avatar;
    std::vector<std::string> hand;
};

// The trainers' names are the same in every language.
const Trainer kTrainers[] = {
    {"Trainer A", 1, "rat", {"S2", "S4", "H7", "S1", "S7", "S4", "S6"}},
    {"Trainer B", 2, "dog", {"H5", "H5", "H11", "H6", "S2", "S12", "S5", "J15", "J15", "J15"}},
};

// `place` counts from 0 for the lowest total; from the fourth place on, a player keeps the
// modifier it came with.
double WinModifierOf(int place, double own) {
    switch (place) {
        case 0: return 1;
        case 1: return 0.5;
        case 2: return 0.25;
        default: return own;
    }
}

}  // namespace

void TutorialResultsController::Describe(Fields& f) { f("TutorialDialogList", TutorialDialogList); }

std::string TutorialResultsController::PlayerName() {
    return TutorialPlayerName.empty() ? Settings::Text("lessons.playerName", "Kestova") : TutorialPlayerName;
}

ResultScreenPlayerStruct TutorialResultsController::GenerateRSPS_Player(const std::string& name, int seat,
                                                                        const std::string& avatar, int zibMultiplier,
                                                                        const std::vector<std::string>& codes) {
    ResultScreenPlayerStruct player;
    player.playerName = name;
    player.seatID = seat;
    player.avatar = avatar;
    player.cards = TutorialUtils::CreateCardStructList(codes);
    player.jokerCount = TutorialUtils::CountJokers(codes);
    player.rawPoints = TutorialUtils::CountRawScore(codes);
    // Each joker held adds one to the factor. Trainer B has 103 raw points and three jokers, which
    // at a zibMultiplier of 4 makes 4 * 103 * 4 = 1648.
    player.jokerMultiplier = player.jokerCount + 1;
    player.totalPoints = static_cast<double>(zibMultiplier * player.rawPoints * player.jokerMultiplier);
    player.playerNewChips = 1;
    return player;
}

// Players are told apart by their seats: a player may well be called "Trainer A".
ResultScreenInfoStruct TutorialResultsController::GenerateResult(int zibMultiplier) {
    ResultScreenInfoStruct result;
    result.lobbyName = "Stone";
    result.lobbyBaseBet = 1;
    result.zibMultiplier = zibMultiplier;

    std::vector<ResultScreenPlayerStruct> seats;
    seats.push_back(GenerateRSPS_Player(PlayerName(), 0, TutorialPlayerAvatar, zibMultiplier, TutorialPlayerHand));
    seats.back().isSelf = true;
    seats.back().chipBoost = kPlayerChipBoost;
    for (const Trainer& trainer : kTrainers)
        seats.push_back(GenerateRSPS_Player(trainer.name, trainer.seat, trainer.avatar, zibMultiplier, trainer.hand));

    std::vector<ResultScreenPlayerStruct> ranking;
    std::ranges::copy_if(seats, std::back_inserter(ranking), [](const auto& p) { return !p.burnt; });
    // The lowest total comes first and wins. On a tie the stable sort keeps the order of the
    // seats, which puts the player ahead of the trainers.
    std::ranges::stable_sort(ranking, {}, &ResultScreenPlayerStruct::totalPoints);

    for (const ResultScreenPlayerStruct& p : seats) {
        double rawChange = 0;
        int place = 0;
        for (size_t i = 0; i < ranking.size(); ++i) {
            if (ranking[i].seatID == p.seatID) {
                place = static_cast<int>(i);
            } else {
                // Each opponent counts with its lead over this player, negative where it has fewer
                // points. With the default hand the totals are 40, 180 and 1648: the player gets
                // 140 + 1608 = 1748, trainer A -140 + 1468 = 1328 and trainer B -1608 - 1468 =
                // -3076, which add up to 0.
                rawChange += ranking[i].totalPoints - p.totalPoints;
            }
        }
        ResultScreenPlayerStruct row = p;
        row.rawChangeInBalance = rawChange;
        row.winModifier = WinModifierOf(place, p.winModifier);
        // For the player with the default hand this is 1.25 * (1748 * 1) = 2185.
        row.finalChangeInBalance = row.chipBoost * (rawChange * row.winModifier);
        row.matchRankingPosition = place + 1;
        result.players.push_back(row);
    }
    return result;
}

void TutorialResultsController::AnalyticsLogEvent(const std::string& eventname) {
    FirebaseIntegration::FirebaseService::LogEvent(eventname);
}

void TutorialResultsController::OnCreate() { SetEnabled(false); }

void TutorialResultsController::OnStart() {
    const ResultScreenInfoStruct result = GenerateResult(kZibMultiplier);
    screen_ = World::Current().Find("Match Result Screen(Clone)");
    // Without the screen the lesson still runs: KeepOnlyExit returns early, and the script or the
    // back key leads to Finish.
    if (screen_) {
        if (const auto sequence = screen_->GetComponent<Match::UI::ResultScreenAnimateIn>())
            sequence->AnimateIn(result);
    }
    if (const Ref<Match::UI::CardSystem> cards = Match::UI::CardSystem::Instance)
        cards->SpriteLibrary = UIToolKit::SpriteLibrary::GetLibrary("Card Sprites Classical");
    if (TutorialDialogList) {
        TutorialDialogList->ApplyLocalisation(Localizable::Language());
        TutorialDialogList->HideAllDialogs();
    }
    StartRoutine(TutorialSequence());
}

void TutorialResultsController::OnUpdate() {
    // A release while nothing waits is dropped, so taps during the opening pause do not skip
    // dialogs.
    if (TutorialUtils::PointerReleased() && WaitForClickAnywhere.IsWaiting) WaitForClickAnywhere.Resume();
    KeepOnlyExit();
    // The back key leaves, as Exit does.
    if (Input::KeyDown(Key::Escape)) Finish();
}

void TutorialResultsController::KeepOnlyExit() {
    // Called every frame, because the sequence is polled for its end. exitBound_ then stops the
    // work, or each frame would bind Exit once more.
    if (exitBound_ || !screen_) return;
    const auto sequence = screen_->GetComponent<Match::UI::ResultScreenAnimateIn>();
    if (!sequence || !sequence->Finished()) return;
    for (const char* control : {"[Btn Replay]", "[Btn Share]", "[Btn Save Screenshot]", "[Private Room Results]",
                                "[Emoticons Btn]", "[Rollout]", "[Hide Btn]", "[Show Btn]"})
        SetActive(FindChild(screen_, control), false);
    OnClick(FindChild(screen_, "[Btn Exit]"), this, [this] { Finish(); });
    exitBound_ = true;
}

Routine TutorialResultsController::TutorialSequence() {
    AnalyticsLogEvent("tutorial_result_start");
    co_await Seconds(8.5);
    AnalyticsLogEvent("tutorial_result_10");
    if (TutorialDialogList) {
        // The order of the child nodes is the order of the lesson. The name picks the kind: with
        // "Joker" in it, a speech bubble; otherwise a tip.
        for (const Ref<Node>& dialog : TutorialDialogList->GetNode()->Children()) {
            // The list may go while the script waits for a tap, so it is checked again on each
            // pass.
            if (!TutorialDialogList) break;
            if (dialog->Name().find("Joker") != std::string::npos) {
                TutorialDialogList->JokerShow(dialog->Name());
            } else {
                TutorialDialogList->TipShow(dialog->Name());
            }
            co_await WaitForClickAnywhere.Wait();
        }
    }
    co_await Seconds(0.25);
    // One more tap after the last dialog's own: five dialogs take six taps.
    co_await WaitForClickAnywhere.Wait();
    Finish();
}

void TutorialResultsController::Finish() {
    // exchange returns the old value, so only the first call gets through; a second would log the
    // end and load the scene again.
    if (std::exchange(finished_, true)) return;
    AnalyticsLogEvent("tutorial_result_finished");
    // The lesson's match is over: a later login must not take it for a running one.
    if (const auto& match = Match::AbBaseMatchController::Current; match && !match->IsOnline())
        Match::AbBaseMatchController::Cleanup();
    Preferences::SetInt(Match::UI::TutorialMainScreenController::kDueKey, 1);
    LoadScene(kMainScene);
}

}  // namespace Vantrel::Kestova::UI
