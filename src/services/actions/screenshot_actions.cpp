// Capturing, saving and sharing the screen, for the graphs.
#include "client/game_client.h"
#include "platform/base/strings.h"
#include "services/actions/service_actions.h"
#include "services/sharing/screenshot_controller.h"

namespace Vantrel::Kestova::Action {
namespace {

// The controller is looked up again on each call, so no action holds on to one. Both pointers are
// followed unchecked, so a client with its controller must exist before an action here runs.
ScreenshotController& Screenshots() { return *GameClient::Current->ScreenshotController; }

class TakeScreenshot final : public ServiceAction {
    Var<std::string> screenshotId;
    FlowEvent onScreenshotTaken;

    void Describe(Fields& f) override { f("screenshotId", screenshotId)("onScreenshotTaken", onScreenshotTaken); }
    void Work() override { Screenshots().TakeAScreenshot(*screenshotId, Sender(onScreenshotTaken)); }
};

class SaveScreenshots final : public ServiceAction {
    Var<bool> isRequestedPermission, canOpenAppSettings;
    FlowEvent onPermissionRequested, onPermissionDenied, onSuccess, onError;
    Var<int> screenshotSaveCount;

    void Describe(Fields& f) override {
        f("isRequestedPermission", isRequestedPermission)("canOpenAppSettings", canOpenAppSettings);
        f("onPermissionRequested", onPermissionRequested)("onPermissionDenied", onPermissionDenied);
        f("onSuccess", onSuccess)("onError", onError)("screenshotSaveCount", screenshotSaveCount);
    }
    void Work() override {
        // The callbacks are matched by position: requested, denied, success, error. Denial goes
        // through a method because it has a variable to write before its event.
        Screenshots().SaveScreenshots({Sender(onPermissionRequested), Guard(this, &SaveScreenshots::OnDenied),
                                       Sender(onSuccess), Sender(onError)},
                                      *isRequestedPermission);
    }
    void OnDenied() {
        // Written before the event goes out, so that a graph reacting to the denial reads the new
        // answer.
        canOpenAppSettings = Screenshots().CanOpenAppSettings();
        Send(onPermissionDenied);
    }
};

class ShareScreenshots final : public ServiceAction {
    Var<std::string> shareTarget;
    FlowEvent onShareSucceess, onShareFailed;
    Var<std::vector<std::string>> appTargets;

    void Describe(Fields& f) override {
        f("shareTarget", shareTarget)("onShareSucceess", onShareSucceess)("onShareFailed", onShareFailed)("appTargets",
                                                                                                          appTargets);
    }
    void Work() override { Screenshots().ShareScreenshots(Guard(this, &ShareScreenshots::OnShared)); }
    void OnShared(bool shared, const std::optional<std::string>& target) {
        // The target is written for a failed share as well, and ahead of the event that lets the
        // graph read it. With "whatsapp" in appTargets, a target of "com.WhatsApp.Share" is
        // lowered and stored as "whatsapp"; no target at all gives "unknown".
        shareTarget = target ? AppIn(Strings::ToLower(*target)) : "unknown";
        Send(shared ? onShareSucceess : onShareFailed);
    }
    [[nodiscard]] std::string AppIn(const std::string& target) const {
        // The first match in list order wins: with "mail" listed before "gmail", "com.gmail" gives
        // "mail". Only the target was lowered, so the entries must be in lower case to match.
        for (const std::string& app : *appTargets) {
            if (Strings::Contains(target, app)) return app;
        }
        return "others";
    }
};

class OpenAppSettings final : public ServiceAction {
    FlowEvent onOpenAppSettings, onFailToOpenAppSettings;

    void Describe(Fields& f) override {
        f("onOpenAppSettings", onOpenAppSettings)("onFailToOpenAppSettings", onFailToOpenAppSettings);
    }
    void Work() override {
        if (!Screenshots().CanOpenAppSettings()) return Send(onFailToOpenAppSettings);
        Screenshots().OpenAppSettings();
        // Tells that the call was made, not that the player changed a setting.
        Send(onOpenAppSettings);
    }
};

}  // namespace

void RegisterScreenshotActions(Registry& registry) {
    registry.Add<TakeScreenshot>().Add<SaveScreenshots>().Add<ShareScreenshots>().Add<OpenAppSettings>();
    // The lambda captures nothing, which lets it convert to the plain function pointer of the row.
    AddTextActions(
        registry,
        {{"DestroyScreenshots", {}, [](const TextActionRow::Arguments&) { Screenshots().ClearScreenshots(); }}});
}

}  // namespace Vantrel::Kestova::Action
