// Flow actions that change the splash screen while it is up, and store the player's tiles-or-cards choice.
#include <algorithm>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "platform/base/registry.h"
#include "platform/graph/flow_action.h"
#include "ui/home/register.h"
#include "ui/home/start_screens.h"

namespace Vantrel::Kestova::UI {
namespace {

/// With `everyFrame` the splash follows the value frame by frame; without, it shows it at its next slow update.
class SplashAction : public FlowAction {
protected:
    Var<bool> everyFrame;

    virtual void Apply(SplashScreenController& splash, bool forceUpdate) = 0;

private:
    void OnEnter() override {
        if (*everyFrame) return;
        Finish();
        if (SplashScreenController::Current) Apply(*SplashScreenController::Current, false);
    }
    void OnUpdate() override {
        if (*everyFrame && SplashScreenController::Current) Apply(*SplashScreenController::Current, true);
    }
};

class SetSplashScreenMessage final : public SplashAction {
    Var<std::string> message;

    void Describe(Fields& f) override { f("message", message)("everyFrame", everyFrame); }
    void Apply(SplashScreenController& splash, bool forceUpdate) override { splash.SetMessage(*message, forceUpdate); }
};

class SetSplashScreenSlider final : public SplashAction {
    Var<bool> showSlider;
    Var<float> sliderPercentage;

    void Describe(Fields& f) override {
        f("showSlider", showSlider)("sliderPercentage", sliderPercentage)("everyFrame", everyFrame);
    }
    void Apply(SplashScreenController& splash, bool forceUpdate) override {
        splash.SetSlider(*showSlider, std::clamp(*sliderPercentage, 0.f, 1.f), forceUpdate);
    }
};

/// A reply that failed or carries no player record is applied nowhere and ends in `OnFailed`. The answer reaches the
/// graph in whatever state it is then.
class RequestSetCardOrTiles final : public InstantAction {
    Var<std::string> selected;
    FlowEvent OnSuccess, OnFailed;

    void Describe(Fields& f) override { f("selected", selected)("OnSuccess", OnSuccess)("OnFailed", OnFailed); }
    void Work() override {
        const auto request = std::make_shared<model::RequestSetCardDisplay>(WireString(*selected));
        const auto onReply = Guard(this, [this](const ResponsePtr& response) { OnReply(response); });
        const auto onFailure = Guard(this, [this](const std::string&) { Send(OnFailed); });
        if (!GameSocket::Current || !GameSocket::Current->SendRequest(request, onReply, onFailure)) Send(OnFailed);
    }
    void OnReply(const ResponsePtr& response) {
        const auto reply = model::As<model::ResponseSetCardDisplay>(response);
        const Ref<PlayerController> player = GameClient::CurrentPlayer();
        if (!reply || !reply->isResponseSuccess() || !reply->responsePlayer || !player) return Send(OnFailed);
        player->UpdateController(reply->responsePlayer);
        Send(OnSuccess);
    }
};

}  // namespace

void RegisterStartActions(Registry& registry) {
    registry.Add<SetSplashScreenMessage>().Add<SetSplashScreenSlider>().Add<RequestSetCardOrTiles>();
}

}  // namespace Vantrel::Kestova::UI
