// The rows of the heads-up display, its dialogs and the emoticons panel.
#include "flow/actions/screen_actions.h"
#include "flow/register.h"
#include "ui/match/hud/autoplay_screen.h"
#include "ui/match/hud/emoticons.h"
#include "ui/match/hud/leave_dialogs.h"
#include "ui/match/hud/match_end_banners.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/profile_popup_screen.h"
#include "ui/match/hud/table_hints.h"

namespace Vantrel::Kestova {

using namespace FlowActions;
using namespace Match::UI;

// Each row ties a controller type to a screen name and, where needed, to a function that pairs
// parameter names with fields of the controller's option. The compiler checks the fields but not
// the strings, so a misspelt or renamed string still builds.
void RegisterHudScreens(Registry& registry) {
    AddScreen<MatchOverlayScreenController>(registry, "MatchOverlayScreen", [](OpenParameters& p, auto& option) {
        p.PlainCompletion();
        p("onSettingBtnClicked", option.onSettingBtnClicked)("onHintBtnClicked", option.onHintBtnClicked);
        p("onSortBtnClicked", option.onSortBtnClicked)("onPlayBtnClicked", option.onPlayBtnClicked);
        p("onEmoteBtnClicked", option.onEmoteBtnClicked)("onEmoteMuteClicked", option.onEmoteMuteClicked);
    });
    AddScreen<AutoplayScreenController>(registry, "AutoplayScreen",
                                        [](OpenParameters& p, auto& /*option*/) { p.PlainCompletion(); });
    AddScreen<LeaveGameScreenController>(registry, "LeaveGameScreen", [](OpenParameters& p, auto& option) {
        p.PlainCompletion();
        p("onLeaveMatch", option.onLeaveMatch)("onLeaveMatchError", option.onLeaveMatchError);
        // The string and the field differ in word order here, while PlayerOutScreen below uses
        // `isInPrivateRoom` for both. Names cannot be carried over from one row to another.
        p("isPlayerInPrivateRoom", option.playerIsInPrivateRoom);
    });
    AddScreen<PlayerOutScreenController>(registry, "PlayerOutScreen", [](OpenParameters& p, auto& option) {
        p.PlainCompletion();
        p("onLeaveMatch", option.onLeaveMatch)("onLeaveMatchError", option.onLeaveMatchError);
        p("onSpectateMatch", option.onSpectateMatch)("onRefundPrompt", option.onRefundPrompt);
        p("isInPrivateRoom", option.isInPrivateRoom);
    });
    // Given no parameter function, this row and the next bind no option fields and do not ask for
    // PlainCompletion.
    AddScreen<PlayerFoldScreenController>(registry, "PlayerFoldScreen");
    AddScreen<PassportHintScreenController>(registry, "PassportHintScreen");
    AddScreen<AllPlayersFoldEndScreenController>(
        registry, "AllPlayersFoldEndScreen", [](OpenParameters& p, auto& option) { p("duration", option.duration); });
    AddScreen<AnyPlayerGamedScreenController>(registry, "AnyPlayerGamedScreen", [](OpenParameters& p, auto& option) {
        p("duration", option.duration)("showConfetti", option.showConfetti)("playerName", option.playerName);
    });
    AddScreen<PlayerProfilePopUpScreenController>(
        registry, "PlayerProfilePopUpScreen", [](OpenParameters& p, auto& option) {
            // `addFriendBtn` is the parameter's name although it fills a click callback; the
            // field's own name would not match it.
            p("seatId", option.seatId)("addFriendBtn", option.onAddFriendBtnClicked);
        });

    // Qualified because the using directives above open Match::UI, and this controller lives in
    // Kestova::UI.
    AddScreen<Kestova::UI::EmoticonsScreenController>(registry, "EmoticonsScreen", [](OpenParameters& p, auto& option) {
        // The third argument names a further parameter, `selectedEmote`, to go with the send
        // event; closing has none.
        p("onClose", option.onClose)("onSendEmote", option.onSendEmote, "selectedEmote");
    });
}

}  // namespace Vantrel::Kestova
