// The rows of the screens from the first start to the main menu, of the prompts and pages, and of the overlays.
#include <algorithm>

#include "flow/actions/screen_actions.h"
#include "flow/register.h"
#include "ui/home/overlays.h"
#include "ui/home/prompt_screens.h"
#include "ui/home/start_register.h"
#include "ui/home/start_screens.h"

namespace Vantrel::Kestova {
namespace {

using namespace FlowActions;
using namespace UI;

void SplashParameters(OpenParameters& p, SplashScreenOption& option) {
    p("message", option.message)("showSlider", option.showSlider);
    const Var<float>& percentage = p.Value<float>("sliderPercentage");
    // The percentage is read when this callback runs, not while the parameters are being set up,
    // and is kept within 0 to 1: 1.4 becomes 1 and -0.2 becomes 0. The lambda holds references, so
    // the option and the parameter must both outlive it.
    p.OnEntering([&option, &percentage] { option.sliderPercentage = std::clamp(*percentage, 0.f, 1.f); });
}

// Splits the screen's single submit callback into two events by the number of stars. With a
// threshold of 4, 3 stars raise onLowRating and 4 raise onHighRating, since equality counts as
// high.
void RatingParameters(OpenParameters& p, PromptRatingScreenOption& option) {
    p("onClose", option.onClose);
    Var<int>& rating = p.Value<int>("starRating");
    const Var<int>& threshold = p.Value<int>("starCountThreshold");
    // The threshold is captured by reference and so read at the moment of submission, while the
    // two events are held by value.
    p.Handle(option.onSubmit,
             [&rating, &threshold, low = p.Event("onLowRating"), high = p.Event("onHighRating")](int stars) {
                 // Stored before either event is raised, so that whatever the event sets off finds
                 // the new stars in `starRating`.
                 rating = stars;
                 (stars < *threshold ? low : high)();
             });
}

}  // namespace

void RegisterStartScreens(Registry& registry) {
    UI::RegisterStartActions(registry);

    AddScreen<SplashScreenController>(registry, "SplashScreen", SplashParameters);
    AddScreen<LoadingScreenController>(registry, "LoadingScreen");
    AddScreen<LoginScreenController>(registry, "LoginScreen", [](OpenParameters& p, auto& option) {
        p("fbLoginSelected", option.fbLoginSelected)("googleLoginSelected", option.googleLoginSelected);
        p("appleLoginSelected", option.appleLoginSelected)("guestLoginSelected", option.guestLoginSelected);
    });
    AddScreen<RegisterScreenController>(registry, "RegisterScreen", [](OpenParameters& p, auto& option) {
        // `username` names the parameter that goes with the submit event; closing carries none.
        p("onSubmit", option.onSubmit, "username")("onClose", option.onClose);
    });
    AddScreen<LanguageSelectionScreenController>(
        registry, "LanguageSelectionScreen",
        [](OpenParameters& p, auto& option) { p("onSelected", option.onLanguageSelected, "languageSelected"); });
    AddScreen<TilesOrCardsPromptScreenController>(
        registry, "TilesOrCardsPromptScreen",
        [](OpenParameters& p, auto& option) { p("onConfirm", option.onConfirm); });

    AddScreen<PromptRatingScreenController>(registry, "PromptRatingScreen", RatingParameters);
    AddScreen<PromptFeedbackScreenController>(registry, "PromptFeedbackScreen", [](OpenParameters& p, auto& option) {
        p("onClose", option.onClose)("onSubmit", option.onSubmit, "FsmFeedback");
    });
    AddScreen<PromptThankYouScreenController>(registry, "PromptThankYouScreen", [](OpenParameters& p, auto& option) {
        // The text parameter is `localisedMessage` here but `message` in SplashScreen, though both
        // fill a field called `message`.
        p("onClose", option.onClose)("localisedMessage", option.message);
    });
    AddScreen<AccountDeletionScreenController>(registry, "AccountDeletionScreen", [](OpenParameters& p, auto& option) {
        p("onLogout", option.onLogout)("onClose", option.onClose);
    });
    AddScreen<RulesPageScreenController>(registry, "RulesPageScreen");

    AddScreen<NetworkLogScreenController>(registry, "NetworkLogScreen");
    AddScreen<PingOverlayController>(registry, "PingOverlayScreen");
}

}  // namespace Vantrel::Kestova
