// The row of the result screen.
#include "flow/actions/screen_actions.h"
#include "flow/register.h"
#include "ui/match/screen/match_ui_controller.h"
#include "ui/results/result_screen.h"

namespace Vantrel::Kestova {

using namespace FlowActions;
using namespace Match::UI;

void RegisterResultScreens(Registry& registry) {
    AddScreen<ResultScreenController>(registry, "ResultScreen", [](OpenParameters& p, auto& option) {
        p.PlainCompletion();
        // The result is the one that the match screen kept when the match ended; without a match screen nothing
        // opens.
        p.OnlyIf([] { return static_cast<bool>(MatchUIController::Current); });
        p.OnEntering([&option] { option.info = MatchUIController::Current->resultInfo; });
        p("onExitBtnClicked", option.onExitBtnClicked)("onTryAgainBtnClicked", option.onTryAgainBtnClicked);
        p("onShareBtnClicked", option.onShareBtnClicked);
        p("onSaveScreenshotBtnClicked", option.onSaveScreenshotBtnClicked);
        p("onPrivateRoomResultBtnClicked", option.onPrivateRoomResultClicked, "privateRoomId");
        p("onEmoteSend", option.onEmoteSend, "selectedEmote");
        p("onRefundPrompt", option.onRefundPrompt);
    });
}

}  // namespace Vantrel::Kestova
