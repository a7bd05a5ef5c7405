/*
 * Enters the home area's widgets, flow actions and screens in the registry. The functions above
 * RegisterHome each take a screen's option record and tie its fields to named parameters,
 * variables and events of a flow graph. AddScreen receives such a function where a screen has
 * special rows, and none where it needs nothing more. The handlers built here run later, when the
 * player acts, so what they capture must live as long as they do.
 */
#include "ui/home/register.h"

#include <algorithm>

#include "platform/base/registry.h"
#include "ui/framework/screens/screen_actions.h"
#include "ui/home/background_screen.h"
#include "ui/home/chip_boost_button.h"
#include "ui/home/countdown_label.h"
#include "ui/home/dialog_screens.h"
#include "ui/home/event_button.h"
#include "ui/home/info_screens.h"
#include "ui/home/lobby_button.h"
#include "ui/home/lobby_info.h"
#include "ui/home/lobby_screens.h"
#include "ui/home/main_screen.h"
#include "ui/home/main_screen_footer.h"
#include "ui/home/main_screen_header.h"
#include "ui/home/news_screen.h"
#include "ui/home/notify_counter.h"
#include "ui/home/overlays.h"
#include "ui/home/prompt_screens.h"
#include "ui/home/queue_widgets.h"
#include "ui/home/resource_label.h"
#include "ui/home/settings_pages.h"
#include "ui/home/settings_screen.h"
#include "ui/home/start_screens.h"
#include "ui/home/toast_screen.h"

namespace Vantrel::Kestova::UI {
namespace {

// The special rows: what the graphs know by another name than the record, and what they work out.

void ConfirmRow(OpenParameters& p, ReconnectingScreenOption& option) {
    // Both buttons are switched on here, with no parameter for a graph to hide them; only their
    // labels are open to it.
    option.showAcceptBtn = option.showCancelBtn = true;
    p("acceptLabel", option.acceptBtnLabel)("cancelLabel", option.cancelBtnLabel);
}

// Turns two buttons into one boolean variable and two events, so that a graph can either branch on
// the event or read the answer later.
void YesNoRow(OpenParameters& p, PromptYesNoScreenOption& option) {
    p("localizedMessage", option.message);
    Var<bool>& answer = p.Value<bool>("playerYesNoInput");
    const auto button = [&](Callback<>& field, std::string_view event, bool yes) {
        // The variable is captured by reference and written on each tap, while the event sender is
        // moved in and owned. The answer is set before the event goes out, so whatever the event
        // starts already reads the new value.
        p.Handle(field, [&answer, yes, send = p.Event(event)] {
            answer = yes;
            send();
        });
    };
    button(option.onYesClicked, "onYes", true);
    button(option.onNoClicked, "onNo", false);
}

void SplashRow(OpenParameters& p, SplashScreenOption& option) {
    const Var<float>& percentage = p.Value<float>("sliderPercentage");
    // The variable is read on entering, not at registration, when it may not be set yet. Values
    // outside the slider's range are pulled in: 1.4 becomes 1 and -0.2 becomes 0.
    p.OnEntering([&option, &percentage] { option.sliderPercentage = std::clamp(*percentage, 0.f, 1.f); });
}

void RatingRow(OpenParameters& p, PromptRatingScreenOption& option) {
    Var<int>& rating = p.Value<int>("starRating");
    const Var<int>& threshold = p.Value<int>("starCountThreshold");
    // The threshold belongs to the high side: with a threshold of 4, a rating of 3 sends
    // onLowRating and 4 sends onHighRating. It is read at submit time, so a later change of the
    // variable counts. The rating is stored before either event is sent.
    p.Handle(option.onSubmit,
             [&rating, &threshold, low = p.Event("onLowRating"), high = p.Event("onHighRating")](int stars) {
                 rating = stars;
                 (stars < *threshold ? low : high)();
             });
}

void MainRow(OpenParameters& p, MainScreenOption& option) {
    p("onLobbySelected", option.onGameModeSelected, "selectedLobbyType");
    p("onBawangEventClicked", option.onBawangClicked);
}

// The names on the left are what graphs refer to, the fields on the right are the record's.
// Renaming a field is a local change, but renaming a string cuts off the graphs that use it.
void HeaderRow(OpenParameters& p, MainScreenHeaderOption& option) {
    p("mailboxSelected", option.onMailboxBtnClicked)("newsSelected", option.onNewsBtnClicked);
    p("settingSelected", option.onSettingBtnClicked)("avatarSelected", option.onPlayerProfileBtnClicked);
    p("addChipsSelected", option.onAddChipsBtnClicked)("addGemsSelected", option.onAddGemsBtnClicked);
    p("addStaminaSelected", option.onAddStaminaBtnClicked);
}

}  // namespace

// A new widget or screen of this area needs its entry here. Widgets go straight into the registry
// by type; screens go through AddScreen, which also takes their rows.
void RegisterHome(Registry& registry) {
    registry.Add<PlayerResourceLabelViewController>()
        .Add<NotifyCounterViewController>()
        .Add<CountdownLabel>()
        .Add<LobbyButtonViewController>()
        .Add<EventButtonViewController>()
        .Add<LobbyInfoViewController>()
        .Add<ChipBoostButtonViewController>()
        .Add<QueueTimeViewController>()
        .Add<ReplaceQueueTips>()
        .Add<AnnouncementViewController>()
        .Add<BannerNotificationViewController>();
    RegisterHomeActions(registry);
    RegisterStartActions(registry);

    AddScreen<ReconnectingScreenController>(registry, ConfirmRow);
    AddScreen<NotificationScreenController>(registry, [](OpenParameters& p, auto& option) {
        // The notification's record is passed on as a ReconnectingScreenOption, so it shares the
        // accept and cancel rows and adds only its third label.
        ConfirmRow(p, option);
        p("acceptOtherLabel", option.acceptOtherBtnLabel);
    });
    AddScreen<PromptYesNoScreenController>(registry, YesNoRow);

    AddScreen<SplashScreenController>(registry, SplashRow);
    AddScreen<LoadingScreenController>(registry);
    AddScreen<LoginScreenController>(registry);
    AddScreen<RegisterScreenController>(registry);
    AddScreen<LanguageSelectionScreenController>(registry, [](OpenParameters& p, auto& option) {
        p("onSelected", option.onLanguageSelected, "languageSelected");
    });
    AddScreen<TilesOrCardsPromptScreenController>(registry);
    AddScreen<PromptRatingScreenController>(registry, RatingRow);
    AddScreen<PromptFeedbackScreenController>(registry);
    // This parameter is spelled with an s, while the yes/no prompt's is "localizedMessage" with a
    // z. They are separate keys, so keep each as it is.
    AddScreen<PromptThankYouScreenController>(
        registry, [](OpenParameters& p, auto& option) { p("localisedMessage", option.message); });
    AddScreen<AccountDeletionScreenController>(registry);
    AddScreen<RulesPageScreenController>(registry);
    AddScreen<NetworkLogScreenController>(registry);
    // The name given here differs from the key in the screen's spec, "Ping Overlay".
    AddScreen<PingOverlayController>(registry, "PingOverlayScreen");

    AddScreen<BackgroundScreenController>(registry);
    AddScreen<MainScreenController>(registry, MainRow);
    AddScreen<MainScreenHeaderController>(registry, HeaderRow);
    AddScreen<MainScreenFooterController>(registry);
    AddScreen<LobbyScreenController>(registry);
    AddScreen<ChipBoostScreenController>(registry);
    AddScreen<QueueScreenController>(registry);
    AddScreen<GenericInfoScreenController>(registry);
    AddScreen<PointerScreenController>(registry);

    AddScreen<SettingScreenController>(registry);
    AddScreen<AnnouncementScreenController>(registry,
                                            [](OpenParameters& p, auto& option) { p("timeOut", option.timeout); });
    AddScreen<BannerNotificationScreenController>(registry);
}

}  // namespace Vantrel::Kestova::UI
