// The rows of the settings, the news, the toasts, the profile and the avatar selection, and the actions that act on
// those screens while they are open.
#include "flow/actions/screen_actions.h"
#include "flow/register.h"
#include "platform/base/log.h"
#include "platform/base/registry.h"
#include "platform/graph/flow_action.h"
#include "platform/scene/world.h"
#include "ui/home/news_screen.h"
#include "ui/home/settings_screen.h"
#include "ui/home/toast_screen.h"
#include "ui/social/profile/avatar_selection_screen.h"
#include "ui/social/profile/player_badge.h"
#include "ui/social/profile/player_profile_screen.h"

namespace Vantrel::Kestova {
namespace {

using namespace FlowActions;
using namespace UI;

// Ties each callback in the option to an event name for the graph. The quoted texts are the
// graph's side of the binding, so renaming one here also means renaming it in the graphs that use
// it.
void SettingParameters(OpenParameters& p, SettingScreenOption& option) {
    SettingAccountOption& account = option.account;
    p("onFbLoginBtnClicked", account.onFbLoginBtnClicked)("onGoogleLoginBtnClicked", account.onGoogleLoginBtnClicked);
    p("onAppleLoginBtnClicked", account.onAppleLoginBtnClicked)("onDeleteBtnClicked", account.onDeleteBtnClicked);
    p("onLogoutBtnClicked", account.onLogoutBtnClicked);
    p("onBgmBtnClicked", option.sound.onBgmBtnClicked)("onSfxBtnClicked", option.sound.onSfxBtnClicked);
    p("onVoBtnClicked", option.sound.onVoBtnClicked);
    // The language and card tile rows report a choice and not just a click, so they give a second
    // name for the chosen value.
    p("onLanguageSelected", option.language.onLanguageSelected, "languageSelected");
    p("onCardTileSelected", option.cardtile.onCardTileSelected, "cardTileSelection");
    SettingSupportOption& support = option.support;
    p("onRuleBtnClicked", support.onRuleBtnClicked)("onHelpBtnClicked", support.onHelpBtnClicked);
    p("onEmailBtnClicked", support.onEmailBtnClicked)("onFbBtnClicked", support.onFbBtnClicked);
    p("onHotlineBtnClicked", support.onHotlineBtnClicked);
    SettingNotificationOption& notification = option.notification;
    p("onFriendBtnClicked", notification.onFriendBtnClicked)("onMailBtnClicked", notification.onMailBtnClicked);
    p("onEventBtnClicked", notification.onEventBtnClicked)("onClose", option.onClose);
}

// Written out by hand because one callback delivers three values, one of them optional, and has to
// end in a single event.
void AvatarParameters(OpenParameters& p, AvatarSelectionScreenOption& option) {
    Var<std::string>& avatar = p.Value<std::string>("selectedAvatar");
    Var<std::string>& frame = p.Value<std::string>("selectedFrame");
    Var<std::string>& sparkle = p.Value<std::string>("selectedSparkle");
    // No frame, the default one, is an empty text in the graph.
    p.Handle(option.onSaveAvatar,
             [&avatar, &frame, &sparkle, save = p.Event("onSave")](
                 const std::string& chosen, const std::optional<std::string>& border, const std::string& glitter) {
                 avatar = chosen;
                 frame = border.value_or("");
                 sparkle = glitter;
                 // Fired last, so whatever reacts to onSave finds all three new values in place.
                 save();
             });
}

// Finishes whether or not a settings screen is open, so a flow can use it without checking first.
// With no screen there is simply nothing to refresh.
class RefreshSettingScreen final : public FlowAction {
    void OnEnter() override {
        Finish();
        const bool none = !SettingScreenController::Current;
        // The logged value answers the question in the text: True means that no screen is open.
        Log::Info("Is SettingsScreen.Current null? {}", none ? "True" : "False");
        if (!none) SettingScreenController::Current->RefreshScreen();
    }
};

class CheckSettingScreenTemplate final : public FlowAction {
    Var<std::string> settingScreenTemplateName;

    void Describe(Fields& f) override { f("settingScreenTemplateName", settingScreenTemplateName); }
    void OnEnter() override {
        // The name depends on the scene active at this moment, so it is worked out again on each
        // entry. It is stored before Finish, so the step that follows can read it.
        settingScreenTemplateName = SettingScreenController::TemplateNameForScene(World::Current().ActiveScene());
        Finish();
    }
};

class SetBannerNotificationUpdate final : public FlowAction {
    Var<bool> isUpdating;

    void Describe(Fields& f) override { f("isUpdating", isUpdating); }
    void OnEnter() override {
        Finish();
        // With no banner screen open the flag is dropped, not kept for a screen opened later.
        if (BannerNotificationScreenController::Current) {
            BannerNotificationScreenController::Current->SetBannerNotificationUpdate(*isUpdating);
        }
    }
};

}  // namespace

// Makes the widgets, actions and screens available under the quoted names. An action class added
// above also needs its line here before it can be found by name.
void RegisterAccountScreens(Registry& registry) {
    RegisterProfileWidgets(registry);
    registry.Add<AnnouncementViewController>("AnnouncementViewController")
        .Add<BannerNotificationViewController>("BannerNotificationViewController")
        .Add<RefreshSettingScreen>("RefreshSettingScreen")
        .Add<CheckSettingScreenTemplate>("CheckSettingScreenTemplate")
        .Add<SetBannerNotificationUpdate>("SetBannerNotificationUpdate");

    AddScreen<SettingScreenController>(registry, "SettingScreen", SettingParameters);
    // The option is taken as auto, so its type follows from the screen controller named in the
    // call.
    AddScreen<AnnouncementScreenController>(registry, "AnnouncementScreen", [](OpenParameters& p, auto& option) {
        p("timeOut", option.timeout)("onClose", option.onClose);
    });
    // Registered without a parameter function, so this screen offers the graph no callbacks of its
    // own here.
    AddScreen<BannerNotificationScreenController>(registry, "BannerNotificationScreen");
    AddScreen<PlayerProfileScreenController>(registry, "PlayerProfileScreen", [](OpenParameters& p, auto& option) {
        p("onClose", option.onClose)("onUsernameEdit", option.onUsernameEdit)("onAvatarEdit", option.onAvatarEdit);
    });
    AddScreen<AvatarSelectionScreenController>(registry, "AvatarSelectionScreen", AvatarParameters);
}

}  // namespace Vantrel::Kestova
