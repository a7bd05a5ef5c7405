/*
 * Fills a registry with what the heads-up display offers to layouts and graphs. Views, intro
 * sequences and flow actions are added as plain types in one chain, while screens go through
 * AddScreen. A screen may bring a function that receives its open parameters and its option, and
 * there named parameters are tied to option fields or the way its opening completes is set.
 */
#include "ui/match/hud/register.h"

#include "platform/base/registry.h"
#include "ui/framework/screens/screen_actions.h"
#include "ui/match/hud/autoplay_screen.h"
#include "ui/match/hud/boss_health_gauge.h"
#include "ui/match/hud/boss_intros.h"
#include "ui/match/hud/emoticons.h"
#include "ui/match/hud/hud_actions.h"
#include "ui/match/hud/leave_dialogs.h"
#include "ui/match/hud/match_end_banners.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/player_badge_view_controller.h"
#include "ui/match/hud/profile_popup_screen.h"
#include "ui/match/hud/table_hints.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

/// The table's screens answer the back key themselves.
template <class Option>
void OwnBackKey(OpenParameters& p, Option&) {
    // The option is not read; it is a parameter only so that this template fits AddScreen for a
    // screen with whatever option type.
    p.PlainCompletion();
}

}  // namespace

void RegisterHud(Registry& registry) {
    registry.Add<PlayerBadgeViewController>()
        .Add<BossHealthGauge>()
        .Add<BossBattleIntroSequence>()
        .Add<BossChallengeIntroSequence>()
        .Add<Action::AnimateBossIntro>()
        .Add<Action::AnimateBossChallengeIntro>()
        .Add<Action::AnimateMatchIntro>()
        .Add<Kestova::UI::EmoticonMatchViewController>()
        .Add<Kestova::UI::EmoticonEntryViewController>()
        .Add<Kestova::UI::EmoticonResultViewController>()
        .Add<Kestova::UI::EmoticonViewController>()
        .Add<InitPlayerBadges>()
        .Add<ShowAllPlayerBadges>()
        .Add<UpdatePlayerBadges>()
        .Add<AnimateFoldedPlayers>()
        .Add<CheckIfPlayerOut>()
        .Add<HasPlayedPassport>()
        .Add<ExtractCurrentZibMultiplier>()
        .Add<ExtractUpdatedZibMultiplier>()
        .Add<AnimateZibMultiplier>()
        .Add<UpdateZibMultiplier>()
        .Add<GetMatchOverlayBadgePosition>();

    AddScreen<MatchOverlayScreenController>(registry, OwnBackKey);
    AddScreen<AutoplayScreenController>(registry, OwnBackKey);
    // This screen needs a parameter besides the back key rule, so its function calls OwnBackKey
    // itself. The quoted name is the one graphs use and differs from the field's name, so the two
    // can't be renamed as one.
    AddScreen<LeaveGameScreenController>(registry, [](OpenParameters& p, auto& option) {
        OwnBackKey(p, option);
        p("isPlayerInPrivateRoom", option.playerIsInPrivateRoom);
    });
    AddScreen<PlayerOutScreenController>(registry, OwnBackKey);
    AddScreen<PlayerFoldScreenController>(registry);
    AddScreen<PassportHintScreenController>(registry);
    AddScreen<AllPlayersFoldEndScreenController>(registry);
    AddScreen<AnyPlayerGamedScreenController>(registry);
    // Only the callback is tied here; seatId is named by the option's own Describe.
    AddScreen<PlayerProfilePopUpScreenController>(
        registry, [](OpenParameters& p, auto& option) { p("addFriendBtn", option.onAddFriendBtnClicked); });
    AddScreen<Kestova::UI::EmoticonsScreenController>(registry);
}

}  // namespace Vantrel::Kestova::Match::UI
