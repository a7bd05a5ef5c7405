#include "ui/match/hud/register.h"

#include "platform/base/registry.h"
#include "ui/framework/screens/screen_actions.h"
#include "ui/match/hud/emoticons.h"
#include "ui/match/hud/hud_actions.h"
#include "ui/match/hud/autoplay_screen.h"
#include "ui/match/hud/leave_dialogs.h"
#include "ui/match/hud/match_end_banners.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/profile_popup_screen.h"
#include "ui/match/hud/table_hints.h"
#include "ui/match/hud/player_badge_view_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

// The table's screens answer the back key themselves.

void OverlayRow(OpenParameters& p, MatchOverlayScreenOption& option) {
    p.PlainCompletion();
    p("onSettingBtnClicked", option.onSettingBtnClicked)("onHintBtnClicked", option.onHintBtnClicked);
    p("onSortBtnClicked", option.onSortBtnClicked)("onPlayBtnClicked", option.onPlayBtnClicked);
    p("onEmoteBtnClicked", option.onEmoteBtnClicked)("onEmoteMuteClicked", option.onEmoteMuteClicked);
}

void LeaveGameRow(OpenParameters& p, LeaveGameScreenOption& option) {
    p.PlainCompletion();
    p("onLeaveMatch", option.onLeaveMatch)("onLeaveMatchError", option.onLeaveMatchError);
    p("isPlayerInPrivateRoom", option.playerIsInPrivateRoom);
}

void PlayerOutRow(OpenParameters& p, PlayerOutScreenOption& option) {
    p.PlainCompletion();
    p("onLeaveMatch", option.onLeaveMatch)("onLeaveMatchError", option.onLeaveMatchError);
    p("onSpectateMatch", option.onSpectateMatch)("onRefundPrompt", option.onRefundPrompt);
    p("isInPrivateRoom", option.isInPrivateRoom);
}

}  // namespace

void RegisterHud(Registry& registry) {
    registry.Add<PlayerBadgeViewController>()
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

    AddScreen<MatchOverlayScreenController>(registry, OverlayRow);
    AddScreen<AutoplayScreenController>(registry, [](OpenParameters& p, auto&) { p.PlainCompletion(); });
    AddScreen<LeaveGameScreenController>(registry, LeaveGameRow);
    AddScreen<PlayerOutScreenController>(registry, PlayerOutRow);
    AddScreen<PlayerFoldScreenController>(registry);
    AddScreen<PassportHintScreenController>(registry);
    AddScreen<AllPlayersFoldEndScreenController>(
        registry, [](OpenParameters& p, auto& option) { p("duration", option.duration); });
    AddScreen<AnyPlayerGamedScreenController>(registry, [](OpenParameters& p, auto& option) {
        p("duration", option.duration)("showConfetti", option.showConfetti)("playerName", option.playerName);
    });
    AddScreen<PlayerProfilePopUpScreenController>(registry, [](OpenParameters& p, auto& option) {
        p("seatId", option.seatId)("addFriendBtn", option.onAddFriendBtnClicked);
    });
    AddScreen<Kestova::UI::EmoticonsScreenController>(registry);
}

}  // namespace Vantrel::Kestova::Match::UI
