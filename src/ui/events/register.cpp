/*
 * Adds the event widgets and the event screens to the registry that the caller passes in, in two
 * groups with a different call for each. It creates no instance of them and keeps no state.
 */
#include "ui/events/register.h"

#include "platform/base/registry.h"
#include "ui/events/boss_challenge_pages.h"
#include "ui/events/boss_pages.h"
#include "ui/events/boss_reward_popups.h"
#include "ui/events/event_info_screen.h"
#include "ui/events/hall_of_fame_screen.h"
#include "ui/events/player_card.h"
#include "ui/events/ranked_list.h"
#include "ui/events/token_screens.h"
#include "ui/events/tournament_board.h"
#include "ui/events/tournament_rewards.h"
#include "ui/events/tournament_screen.h"
#include "ui/events/weekday_board.h"
#include "ui/events/weekday_main_screen.h"
#include "ui/framework/screens/screen_actions.h"

namespace Vantrel::Kestova::UI {

// The classes are named as template arguments, so each header that defines one has to be included
// above. A new event widget or screen needs its include and its line here.
void RegisterEventScreens(Registry& registry) {
    // Add returns something that can be chained, so the widgets form a single statement and only
    // the last line carries the semicolon. The group holds whole panels as well as rows, such as
    // the LeaderboardPlayerEntryViewController rows that RankedRows attaches to nodes.
    registry.Add<TournamentPlayerStatsViewController>()
        .Add<LeaderboardPlayerEntryViewController>()
        .Add<LeaderboardCategoryViewController>()
        .Add<TournamentRewardItemViewController>()
        .Add<HallOfFameEntryViewController>()
        .Add<HallOfFameViewController>()
        .Add<MilestoneEntryViewController>()
        .Add<MilestoneViewController>()
        .Add<BossLeaderboardPlayerEntryViewController>()
        .Add<BossChallengeRewardViewController>()
        .Add<BossChallengeMilestoneViewController>()
        .Add<BossChallengeLeaderboardRewardViewController>()
        .Add<AvatarPopUpEntryViewController>()
        .Add<BawangPlayerStatsViewController>()
        .Add<BawangLeaderboardViewController>()
        .Add<WeekdayChampionLeaderboardCategoryViewController>()
        .Add<WeekdayChampionLeaderboardPlayerEntryViewController>()
        .Add<WeekdayChampionLeaderboardDayButtonViewController>();
    // Screens go through the free function AddScreen, not through the chain, so a class ending in
    // ScreenController belongs here and one ending in ViewController above. Only the type is
    // given; a screen states its name itself, as HallOfFameScreenController does in its kSpec.
    AddScreen<TournamentScreenController>(registry);
    AddScreen<TournamentInfoScreenController>(registry);
    AddScreen<TournamentLeaderboardScreenController>(registry);
    AddScreen<HallOfFameScreenController>(registry);
    AddScreen<TournamentRewardScreenController>(registry);
    AddScreen<WeekdayChampionMainScreenController>(registry);
    AddScreen<WeekdayChampionLeaderboardScreenController>(registry);
    AddScreen<WeekdayChampionInfoScreenController>(registry);
    AddScreen<BawangScreenController>(registry);
    AddScreen<BawangLeaderboardScreenController>(registry);
    AddScreen<BawangRewardsScreenController>(registry);
    AddScreen<TokenPopUpScreenController>(registry);
    AddScreen<BossScreenController>(registry);
    AddScreen<BossInfoScreenController>(registry);
    AddScreen<BossLeaderboardScreenController>(registry);
    AddScreen<BossChallengePageScreenController>(registry);
    AddScreen<BossChallengeLeaderboardScreenController>(registry);
    AddScreen<BossChallengeInfoScreenController>(registry);
    AddScreen<BossChallengeAvatarPopupScreenController>(registry);
    AddScreen<AvatarPopUpScreenController>(registry);
}

}  // namespace Vantrel::Kestova::UI
