// The row of the result screen.
#include "flow/actions/screen_actions.h"
#include "flow/register.h"
#include "match/base_match_controller.h"
#include "ui/results/result_screen.h"

namespace Vantrel::Kestova {

using namespace FlowActions;
using namespace Match::UI;

namespace {

Ref<Match::AbBaseMatchController> EndedMatch() {
    const Ref<Match::AbBaseMatchController> match = Match::AbBaseMatchController::Current;
    return match && match->IsOnline() && match->GameEnded() ? match : nullptr;
}

}  // namespace

void RegisterResultScreens(Registry& registry) {
    AddScreen<ResultScreenController>(registry, "ResultScreen", [](OpenParameters& p, auto& option) {
        p.PlainCompletion();
        // The result is the one that the match screen kept when the match ended. Without a match screen, an online
        // match that has ended gives its own; with neither, nothing opens.
        p.OnlyIf([] { return IMatchResultSource::Plugged || EndedMatch(); });
        p.OnEntering([&option] {
            option.info = IMatchResultSource::Plugged ? IMatchResultSource::Plugged->KeptResultInfo()
                                                      : EndedMatch()->CreateResultInfo();
        });
        p("onExitBtnClicked", option.onExitBtnClicked)("onTryAgainBtnClicked", option.onTryAgainBtnClicked);
        p("onShareBtnClicked", option.onShareBtnClicked);
        p("onSaveScreenshotBtnClicked", option.onSaveScreenshotBtnClicked);
        p("onPrivateRoomResultBtnClicked", option.onPrivateRoomResultClicked, "privateRoomId");
        p("onEmoteSend", option.onEmoteSend, "selectedEmote");
        p("onRefundPrompt", option.onRefundPrompt);
    });
}

}  // namespace Vantrel::Kestova
