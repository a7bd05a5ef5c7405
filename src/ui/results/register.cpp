/*
 * Enters the widgets, sequences, tutorial parts and screens of the match result into the registry.
 * RegisterResults is the single entry point: it adds the component types first, then the
 * tutorial's actions, then the screens. The result screen is the one screen here that gets a row
 * of its own, ResultRow, which decides whether it may open and what it is filled with.
 */
#include "ui/results/register.h"

#include "ui/results/boss_challenge_outro.h"
#include "ui/results/boss_rank_screens.h"
#include "ui/results/boss_result_sequences.h"

#include "ui/framework/screens/screen_actions.h"
#include "ui/match/screen/match_ui_controller.h"
#include "ui/results/result_animate_in.h"
#include "ui/results/result_player_panel.h"
#include "ui/results/result_popups.h"
#include "ui/results/result_screen.h"
#include "ui/results/tournament_end_screens.h"
#include "ui/results/tutorial/tutorial_advanced.h"
#include "ui/results/tutorial/tutorial_base.h"
#include "ui/results/tutorial/tutorial_beginner.h"
#include "ui/results/tutorial/tutorial_main_screen.h"
#include "ui/results/tutorial/tutorial_results.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

// The callbacks set up here hold `option` by reference and run later than this function, so the
// option has to outlive the row that keeps them.
void ResultRow(OpenParameters& p, ResultScreenOption& option) {
    p.PlainCompletion();
    // The result is the one that the match screen kept when the match ended; without a match screen nothing opens.
    p.OnlyIf([] { return static_cast<bool>(MatchUIController::Current); });
    // Reads through `Current` without a test of its own and so depends on the condition above. The
    // info is fetched on entering and not at registration, when no match has been played yet.
    p.OnEntering([&option] { option.info = MatchUIController::Current->resultInfo; });
    p("onPrivateRoomResultBtnClicked", option.onPrivateRoomResultClicked, "privateRoomId");
}

}  // namespace

void RegisterResults(Registry& registry) {
    registry.Add<ResultScreenAnimateIn>()
        .Add<ResultScreenPlayerPanelViewController>()
        .Add<RankUpScreen>()
        .Add<LobbyUpScreen>()
        .Add<LevelUpScreen>()
        .Add<BossBattleResultSequence>()
        .Add<BossChallengeResultSequence>()
        .Add<Kestova::UI::BossChallengeResultAnimationController>()
        .Add<Kestova::UI::BossChallengeOutroChipBoostAnimationController>();
    registry.Add<Kestova::UI::TutorialDialogTable>()
        .Add<Kestova::UI::TutorialDialogList>()
        .Add<Kestova::UI::HandTarget>()
        .Add<Kestova::UI::MaskTarget>()
        .Add<Kestova::UI::HandAnimation>()
        .Add<TutorialMeldScreen>()
        .Add<TutorialPlayerBadge>()
        .Add<TutorialBeginnerAssetLauncher>()
        .Add<TutorialAdvancedAssetLauncher>()
        .Add<TutorialMainScreenAssetLauncher>()
        .Add<TutorialResultsAssetLauncher>()
        .Add<TutorialBeginnerController>()
        .Add<TutorialAdvancedController>()
        .Add<TutorialMainScreenController>()
        .Add<Kestova::UI::TutorialResultsController>()
        .Add<Kestova::UI::ResetTutorial>();
    Tutorial::RegisterTutorialActions(registry);
    // ResultRow goes in as the second argument; the screens below are added without a row
    // function, so they get no opening condition from here.
    AddScreen<ResultScreenController>(registry, ResultRow);
    AddScreen<TournamentEndMilestoneScreenController>(registry);
    AddScreen<TournamentEndRankScreenController>(registry);
    AddScreen<BossEndRankScreenController>(registry);
    AddScreen<BossChallengeRankResultScreenController>(registry);
    AddScreen<Kestova::UI::BossChallengeOutroScreenController>(registry);
}

}  // namespace Vantrel::Kestova::Match::UI
