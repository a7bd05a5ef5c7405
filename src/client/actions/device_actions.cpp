// Flow actions that read facts of the device, and those of the debug console.
#include "client/actions/client_action.h"
#include "client/debug_console.h"
#include "client/player_controller.h"
#include "client/register.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"

namespace Vantrel::Kestova::Action {
namespace {

/// Keeping a random id for the next run is up to the graph.
class GenerateDeviceLoginId final : public FlowAction {
    Var<std::string> deviceId;
    bool random = false;

    void Describe(Fields& f) override { f("deviceId", deviceId)("random", random); }
    void OnEnter() override {
        Finish();
        deviceId = random ? Device::NewGuid() : Device::UniqueIdentifier();
    }
};

class CheckAllowDebugConsole final : public PlayerReadAction {
    FlowEvent allowed;

    void Describe(Fields& f) override { f("allowed", allowed); }
    void Copy(const PlayerController& player) override {
        const auto ids = Settings::List("debugConsole.allowList");
        if (std::find(ids.begin(), ids.end(), player.Id()) != ids.end()) Send(allowed);
    }
};

/// Makes the console present, so that its keys work; `show` also brings it up.
class OpenDebugConsole final : public FlowAction {
    bool show = false;

    void Describe(Fields& f) override { f("show", show); }
    void OnEnter() override {
        const auto console = DebugConsole::Ensure();
        if (show) console->SetShown(true);
        Finish();
    }
};

/// Every build takes the Android road through the graphs.
class CheckDevicePlatform final : public FlowAction {
    FlowEvent iOS, android, others;

    void Describe(Fields& f) override { f("android", android)("iOS", iOS)("others", others); }
    void OnEnter() override {
        Send(android);
        Finish();
    }
};

/// The game has no editor to run in.
class IsRunningOnEditor final : public FlowAction {
    Var<bool> isEditor;
    FlowEvent trueEvent, falseEvent;

    void Describe(Fields& f) override { f("isEditor", isEditor)("trueEvent", trueEvent)("falseEvent", falseEvent); }
    void OnEnter() override {
        Finish();
        isEditor = false;
        Send(falseEvent);
    }
};

class GetApplicationInstallerName final : public FlowAction {
    Var<std::string> installerName;
    bool verbose = false;

    void Describe(Fields& f) override { f("installerName", installerName)("verbose", verbose); }
    void OnEnter() override {
        installerName = InstallerName();
        if (verbose) Log::Info("Application Installer Name: {}", *installerName);
        Finish();
    }
};

class GetDeviceModel final : public FlowAction {
    Var<std::string> deviceModel;

    void Describe(Fields& f) override { f("deviceModel", deviceModel); }
    void OnEnter() override {
        deviceModel = Device::Facts().model;
        Finish();
    }
};

}  // namespace

void RegisterDeviceActions(Registry& registry) {
    registry.Add<GenerateDeviceLoginId>("GenerateDeviceLoginId");
    registry.Add<CheckAllowDebugConsole>("CheckAllowDebugConsole");
    registry.Add<OpenDebugConsole>("OpenDebugConsole");
    registry.Add<CheckDevicePlatform>("CheckDevicePlatform");
    registry.Add<IsRunningOnEditor>("IsRunningOnEditor");
    registry.Add<GetApplicationInstallerName>("GetApplicationInstallerName");
    registry.Add<GetDeviceModel>("GetDeviceModel");
}

}  // namespace Vantrel::Kestova::Action
