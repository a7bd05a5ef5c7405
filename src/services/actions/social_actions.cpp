// Social login, links to the store and the game's page, and the sign-in of a platform that this one is not.
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/net/url.h"
#include "services/actions/service_actions.h"
#include "services/social/facebook_utilities.h"

namespace Vantrel::Kestova::Action {
namespace {

using Vendors::SocialNetwork;

constexpr const char* kUnsupported = "Unsupported platform.";

/// False, with nothing written, while nobody is logged in.
bool StoreLogin(Var<std::string>& fbToken, Var<std::string>& fbUserId) {
    const auto token = SocialNetwork::Current().CurrentAccessToken();
    if (!token) return false;
    fbToken = token->tokenString;
    fbUserId = token->userId;
    return true;
}

// Starts the network, or only activates the app when it is already running. The hide and show
// callbacks go in with Init, so an action that finds the network started never sends those two
// events.
class FacebookInit final : public ServiceAction {
    FlowEvent onSuccess, onError, onGameHide, onGameShow;

    void Describe(Fields& f) override {
        f("onSuccess", onSuccess)("onError", onError)("onGameHide", onGameHide)("onGameShow", onGameShow);
    }
    void Work() override {
        SocialNetwork& network = SocialNetwork::Current();
        if (!network.IsInitialized()) {
            // Returns here, as success or failure is known only when OnStarted runs.
            return network.Init(Guard(this, &FacebookInit::OnStarted),
                                Guard(this, [this](bool shown) { Send(shown ? onGameShow : onGameHide); }));
        }
        network.ActivateApp();
        Send(onSuccess);
    }
    void OnStarted() {
        SocialNetwork& network = SocialNetwork::Current();
        // The callback brings no result, so the state is asked for again to tell a start from a
        // failure.
        if (!network.IsInitialized()) return Send(onError);
        network.ActivateApp();
        // Done once the start has succeeded; the branch in Work for a running network skips this
        // and the tracking flag.
        network.FetchDeferredAppLinkData();
        network.SetAdvertiserTrackingEnabled(true);
        Send(onSuccess);
    }
};

class FacebookHasLogin final : public RepeatableAction {
    Var<bool> loggedIn;
    FlowEvent trueEvent, falseEvent;
    Var<std::string> fbToken, fbUserId;

    void Describe(Fields& f) override {
        f("loggedIn", loggedIn)("everyFrame", everyFrame)("trueEvent", trueEvent)("falseEvent", falseEvent);
        f("fbToken", fbToken)("fbUserId", fbUserId);
    }
    void Work() override {
        // While nobody is logged in, both texts keep what they held before. A graph must therefore
        // look at `loggedIn` before it uses them.
        loggedIn = StoreLogin(fbToken, fbUserId);
        // When repeating, the action reports through its variables alone. Otherwise it sends one
        // of the two events, after the variables are written.
        if (!everyFrame) Send(*loggedIn ? trueEvent : falseEvent);
    }
};

class FacebookLogin final : public ServiceAction {
    FlowEvent onSuccess, onFailed;
    Var<std::vector<std::string>> permissions;
    Var<std::string> fbToken, fbUserId, errorCode;

    void Describe(Fields& f) override {
        f("onSuccess", onSuccess)("onFailed", onFailed)("permissions", permissions);
        f("fbToken", fbToken)("fbUserId", fbUserId)("errorCode", errorCode);
    }
    void Work() override {
        SocialNetwork::Current().LogInWithReadPermissions(*permissions, Guard(this, &FacebookLogin::OnAnswer));
    }
    void OnAnswer(const std::string& error) {
        // The token decides, not the error text: with a token present, onSuccess is sent even if
        // `error` has words in it. Without one, onFailed is sent, and `errorCode` may then be
        // empty if the answer gave no text.
        StoreLogin(fbToken, fbUserId) ? Send(onSuccess) : Fail(onFailed, errorCode, error);
    }
};

class FacebookRequestUsername final : public ServiceAction {
    FlowEvent onSuccess, onError;
    Var<std::string> username, errorCode;

    void Describe(Fields& f) override {
        f("onSuccess", onSuccess)("onError", onError)("username", username)("errorCode", errorCode);
    }
    void Work() override {
        // Both answers are guarded by this action, which has already finished by the time they can
        // arrive. Each writes its text before sending its event.
        FacebookSDK::Utilities::GetProfileNameAsync(
            Guard(this, &FacebookRequestUsername::OnName),
            Guard(this, [this](const std::string& error) { Fail(onError, errorCode, error); }));
    }
    void OnName(const std::string& name) {
        username = name;
        Send(onSuccess);
    }
};

// Opens the store page that fits the store the game was installed from. It has no events, so a
// graph does not learn whether a link opened.
class OpenAppStore final : public ServiceAction {
    Var<std::string> iosAppId{Settings::Text("links.iosAppId")};
    // Defaults to the running game's own package, taken when the action is constructed.
    Var<std::string> androidAppId{Device::Facts().packageIdentifier};
    Var<std::string> huaweiAppId;

    void Describe(Fields& f) override {
        f("iosAppId", iosAppId)("androidAppId", androidAppId)("huaweiAppId", huaweiAppId);
    }
    void Work() override {
        const std::string id = PercentEncode(*androidAppId);
        if (Device::Facts().installerName == "com.huawei.appmarket")
            return OpenHuaweiStore("appmarket://details?id=" + id + ".huawei");
        // The store's own link comes first; the prefix from the settings is used only when that
        // link could not be opened.
        if (!Device::OpenLink("market://details?id=" + id))
            Device::OpenLink(Settings::Text("links.playStorePrefix") + id);
    }
    void OpenHuaweiStore(const std::string& link) const {
        Log::Warning("OpenAppStore - Is Huawei [{}]", link);
        if (Device::OpenLink(link)) return;
        // The fallback is built from `huaweiAppId`, a different id from the package name in
        // `link`, so both have to be right for both ways to work.
        const std::string fallback = Settings::Text("links.huaweiStorePrefix") + PercentEncode(*huaweiAppId);
        Log::Warning("OpenAppStore - Fallback");
        Log::Warning("OpenAppStore - Fallback - {}", fallback);
        Device::OpenLink(fallback);
        // Logged whatever the last OpenLink returned, so this line is no proof that a page opened.
        Log::Info("OpenAppStore - OpenURL");
    }
};

// The indexes follow the parameter order in the table row below: 0 is `facebookId`, 1 is
// `fallbackLink`. Change the two together.
void OpenFacebookApp(const TextActionRow::Arguments& arguments) {
    const std::string& fallbackLink = *arguments[1];
    // The page id is encoded because it becomes part of a link, while the fallback is a whole link
    // and is opened as given. An empty fallback means that a failed first link ends the matter.
    if (!Device::OpenLink("fb://page/" + PercentEncode(*arguments[0])) && !fallbackLink.empty())
        Device::OpenLink(fallbackLink);
}

class AppleQuickLogin final : public ServiceAction {
    Var<std::string> appleUserId, appleLoginToken, errorCode;
    FlowEvent onSuccess, onFailed;

    void Describe(Fields& f) override {
        f("appleUserId", appleUserId)("onSuccess", onSuccess)("onFailed", onFailed)("appleLoginToken", appleLoginToken)(
            "errorCode", errorCode);
    }
    // Takes the failure path at once, so a graph made for several platforms goes on instead of
    // waiting. The user id and the token are left as they were.
    void Work() override { Fail(onFailed, errorCode, kUnsupported); }
};

class AppleGetCredential final : public ServiceAction {
    Var<std::string> appleUserId, errorCode;
    FlowEvent authorizedEvent, revokedEvent, notFoundEvent, errorEvent;

    void Describe(Fields& f) override {
        f("appleUserId", appleUserId)("authorizedEvent", authorizedEvent)("revokedEvent", revokedEvent);
        f("notFoundEvent", notFoundEvent)("errorEvent", errorEvent)("errorCode", errorCode);
    }
    // Of the four events only this one is ever sent, so a graph must not read the lack of a
    // revoked or not-found event as an authorized credential.
    void Work() override { Fail(errorEvent, errorCode, kUnsupported); }
};

/// This platform has no tracking permission to ask for.
class DailyCheckATTStatus : public ServiceAction {
protected:
    // Protected, so that the derived action can add its own fields to this one.
    void Describe(Fields& f) override { f("onAppTrackingOn", onAppTrackingOn); }

private:
    FlowEvent onAppTrackingOn;

    // Sent as soon as the action is entered, with no question to the player.
    void Work() override { Send(onAppTrackingOn); }
};

// Inherits Work, so it answers like its base and shows none of its texts. The fields let graphs
// that fill them in be read here too.
class ATTStatusRequest final : public DailyCheckATTStatus {
    Var<std::string> localizedTitle, localizedMessage, localizedAcceptLabel, localizedCancelLabel, AppSettingsURL;

    void Describe(Fields& f) override {
        // Without this call the inherited event would not be bound, and the answer would lead
        // nowhere in the graph.
        DailyCheckATTStatus::Describe(f);
        f("localizedTitle", localizedTitle)("localizedMessage", localizedMessage)("localizedAcceptLabel",
                                                                                  localizedAcceptLabel);
        f("localizedCancelLabel", localizedCancelLabel)("AppSettingsURL", AppSettingsURL);
    }
};

}  // namespace

void RegisterSocialActions(Registry& registry) {
    registry.Add<FacebookInit>()
        .Add<FacebookHasLogin>()
        .Add<FacebookLogin>()
        .Add<FacebookRequestUsername>()
        .Add<OpenAppStore>()
        .Add<AppleQuickLogin>()
        .Add<AppleGetCredential>()
        .Add<ATTStatusRequest>()
        .Add<DailyCheckATTStatus>();
    // These names stay registered so that graphs using them still load; as service actions they
    // finish on entering.
    const auto nothingToStart = [](const TextActionRow::Arguments&) {};
    AddTextActions(registry, {{"OpenFacebookApp", {"facebookId", "fallbackLink"}, &OpenFacebookApp},
                              {"AppleSignInInit", {}, nothingToStart},
                              {"ATTSupportInit", {}, nothingToStart}});
}

}  // namespace Vantrel::Kestova::Action
