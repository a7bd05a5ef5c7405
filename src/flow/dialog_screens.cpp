// The rows of the message dialogs.
#include "ui/home/dialog_screens.h"

#include "flow/actions/screen_actions.h"
#include "flow/register.h"

namespace Vantrel::Kestova {
namespace {

using namespace FlowActions;
using namespace UI;

// The notification row passes its own record here too, so that type must remain convertible to
// ReconnectingScreenOption&.
void ConfirmParameters(OpenParameters& p, ReconnectingScreenOption& option) {
    // Must come before the parameters are declared, because a field's present value becomes the
    // default. Both buttons therefore show unless the graph turns them off.
    option.showAcceptBtn = option.showCancelBtn = true;
    p("title", option.title)("message", option.message);
    p("showAcceptBtn", option.showAcceptBtn)("acceptLabel", option.acceptBtnLabel)("onAccept", option.onAccept);
    p("showCancelBtn", option.showCancelBtn)("cancelLabel", option.cancelBtnLabel)("onCancel", option.onCancel);
}

}  // namespace

void RegisterDialogScreens(Registry& registry) {
    AddScreen<ReconnectingScreenController>(registry, "ReconnectingScreen", ConfirmParameters);

    AddScreen<NotificationScreenController>(registry, "NotificationScreen", [](OpenParameters& p, auto& option) {
        ConfirmParameters(p, option);
        p("showAcceptOtherBtn", option.showAcceptOtherBtn)("acceptOtherLabel", option.acceptOtherBtnLabel);
        p("onAcceptOther", option.onAcceptOther);
    });

    AddScreen<PromptYesNoScreenController>(registry, "PromptYesNoScreen", [](OpenParameters& p, auto& option) {
        p("localizedMessage", option.message);
        // Serves as an output: the buttons write to it, and no step copies it into the record.
        Var<bool>& answer = p.Value<bool>("playerYesNoInput");
        const auto button = [&](Callback<>& field, std::string_view event, bool yes) {
            // The answer is stored before the event goes out, so whatever the event starts already
            // reads the new value. `yes` and the sender are copied, as the callback outlives this
            // row.
            p.Handle(field, [&answer, yes, send = p.Event(event)] {
                answer = yes;
                send();
            });
        };
        button(option.onYesClicked, "onYes", true);
        button(option.onNoClicked, "onNo", false);
    });
}

}  // namespace Vantrel::Kestova
