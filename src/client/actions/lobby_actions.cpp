// Flow actions from the lobby list into a match: a lobby's terms, the queue and its cancelling; and two that the
// start-up graph uses, for the texts and for the size of what is still to download.
#include "client/actions/client_action.h"
#include "client/event_controllers.h"
#include "client/register.h"
#include "core/model/game_config.h"
#include "core/model/responses.h"
#include "platform/base/log.h"
#include "platform/content/bundles.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova::Action {
namespace {

class GetLobbyInformation final : public RepeatableAction {
    Var<std::string> lobbyType;
    Var<int> lobbyId;
    Var<std::string> lobbyName;
    Var<int> minChips, maxChips;
    Var<std::string> minChipsString, maxChipsString;
    Var<int> staminaCost;
    Var<bool> isMasked;

    void Describe(Fields& f) override {
        f("lobbyType", lobbyType)("lobbyId", lobbyId)("everyFrame", everyFrame)("lobbyName", lobbyName);
        f("minChips", minChips)("maxChips", maxChips)("minChipsString", minChipsString);
        f("maxChipsString", maxChipsString)("staminaCost", staminaCost)("isMasked", isMasked);
    }
    void Work() override {
        const auto lobby = GameClient::FindCurrentLobby(*lobbyType, *lobbyId);
        if (!lobby) return;
        std::string name = lobby->lobbyDisplayID;
        // The parameter is unsigned char because std::tolower is undefined for negative values
        // other than EOF, and a plain char can be negative for bytes above 127.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        lobbyName = name;
        const auto& range = lobby->lobbyChipRequirements;
        const int64_t low = range ? range->min : 0, high = range ? range->max : 0;
        minChips = static_cast<int>(low);
        maxChips = static_cast<int>(high);
        // The texts are made from the 64-bit values and stay exact where the int outputs wrap: a
        // minimum of 3000000000 gives minChips -1294967296 but minChipsString "3000000000".
        minChipsString = std::to_string(low);
        maxChipsString = std::to_string(high);
        staminaCost = lobby->lobbyStaminaCost;
        isMasked = lobby->lobbyMasked;
    }
};

// Asks to be queued and reports only whether the request could be made. queueSuccess does not yet
// mean a place in the queue; the server's answer is for WaitForQueueConfirm or
// WaitQueueLobbyResponse to catch.
class RequestQueueLobby final : public FlowAction {
    Var<std::string> lobbyType;
    Var<int> lobbyId;
    Var<bool> isWeekdayEventAttempt, isBawangAttempt;
    Var<int> chipBoost;
    Var<std::string> queueErrorCode;
    FlowEvent queueSuccess, queueError;

    void Describe(Fields& f) override {
        f("lobbyType", lobbyType)("lobbyId", lobbyId)("isWeekdayEventAttempt", isWeekdayEventAttempt);
        f("isBawangAttempt", isBawangAttempt)("chipBoost", chipBoost)("queueErrorCode", queueErrorCode);
        f("queueSuccess", queueSuccess)("queueError", queueError);
    }
    void OnEnter() override {
        Finish();
        const auto type = ParseEnum<model::Lobby::LobbyType>(*lobbyType);
        if (!type) {
            Log::Warning("Unknown lobby type {}", *lobbyType);
            queueErrorCode = "ERR_INVALID_PARAMS";
            return Send(queueError);
        }
        if (!GameClient::Current->DoQueueMatch(*lobbyId, *type, *chipBoost, *isWeekdayEventAttempt, *isBawangAttempt)) {
            queueErrorCode = "No Connection";
            return Send(queueError);
        }
        // Comes after the request went through, so a failed attempt warms nothing. It is optional:
        // without event controllers the success event still goes out.
        if (IEventControllers* events = EventControllers()) events->WarmLeaderboards(*GameClient::Current);
        Send(queueSuccess);
    }
};

class WaitForQueueConfirm final : public FlowAction {
    FlowEvent queueErrorEvent, queueConfirmEvent, matchStartEvent;

    void Describe(Fields& f) override {
        f("queueErrorEvent", queueErrorEvent)("queueConfirmEvent", queueConfirmEvent);
        f("matchStartEvent", matchStartEvent);
    }
    void OnEnter() override {
        // The signal carries different kinds of messages, and those that are not join replies are
        // skipped. The listener stays while the state lasts, so a reply without a match sends
        // queueConfirmEvent and a later one with a match sends matchStartEvent.
        GameSocket::Current->OnMessageEvent.Add(WhileInState(), [this](const ResponsePtr& message) {
            const auto reply = model::As<model::ResponseJoinTable>(message);
            if (!reply) return;
            if (reply->responseStatus != "SUCCESS") return Send(queueErrorEvent);
            Send(reply->responseMatch ? matchStartEvent : queueConfirmEvent);
        });
        Finish();
    }
};

// Works from the client's join events instead of raw socket messages, and so can hand the failure
// reason to the graph. It has no event for merely being queued.
class WaitQueueLobbyResponse final : public ClientAction {
    Var<std::string> errorCode;
    FlowEvent queueError, matchStart;

    void Describe(Fields& f) override { f("errorCode", errorCode)("queueError", queueError)("matchStart", matchStart); }
    void OnEnter() override {
        GameClient::Current->OnJoinTableFailedEvent.Add(
            WhileInState(), [this](const std::string& reason) { Fail(errorCode, reason, queueError); });
        Forward(GameClient::Current->OnJoinTableSuccessEvent, matchStart);
        Finish();
    }
};

class RequestCancelQueueForLobby final : public ClientAction {
    FlowEvent success, error;

    void Describe(Fields& f) override { f("success", success)("error", error); }
    void OnEnter() override {
        Finish();
        // Subscribed before the request, so that a cancellation announced during the call is not
        // missed.
        const ListenerId listener = GameClient::Current->OnCancelQueueMatchEvent.Add(WhileInState(), Sender(success));
        if (GameClient::Current->DoCancelQueueMatch()) return;
        // The request failed, so the listener must go: otherwise a later cancellation in the same
        // state would send success after error.
        GameClient::Current->OnCancelQueueMatchEvent.Remove(listener);
        Send(error);
    }
};

/// Either outcome ends both subscriptions, so that a later try completes once.
class LoadLocalizer final : public FlowAction {
    Var<std::string> label;
    bool waitForComplete = false, verbose = false;
    Var<std::string> errorMessage;
    FlowEvent OnComplete, OnError;
    // Belongs to the action and not to the state, so leaving the state does not end the wait; a
    // reset does.
    Scope listening_;

    void Describe(Fields& f) override {
        f("label", label)("waitForComplete", waitForComplete)("verbose", verbose)("errorMessage", errorMessage);
        f("OnComplete", OnComplete)("OnError", OnError);
    }
    void OnEnter() override {
        Log::Info("LoadLocalizer: {}", *label);
        listening_.Reset();
        Localizable::OnAllLocalizablesLoaded().Add(&listening_, [this] {
            // Reset comes before Send: the event may lead back into this action, whose new
            // subscriptions a later reset would remove.
            listening_.Reset();
            Send(OnComplete);
        });
        Localizable::OnLocalizablesError().Add(&listening_, [this](const std::string& error) {
            listening_.Reset();
            if (verbose) Log::Error("LoadLocalizer: {} failed: {}", *label, error);
            errorMessage = error;
            Send(OnError);
        });
        // Starts the load only once both listeners stand, in case it reports before returning.
        Localizable::RegisterAllLocalizables(*label);
        Finish();
        if (!waitForComplete) Send(OnComplete);
    }
};

class GetDownloadableSize final : public FlowAction {
    Var<std::vector<std::string>> labels;
    Var<float> bundleSize;
    Scope queries_;

    void Describe(Fields& f) override { f("labels", labels)("bundleSize", bundleSize); }
    void OnEnter() override {
        // Cuts off answers still due from an earlier run, which would count down the new counter
        // and add to the new total.
        queries_.Reset();
        total_ = 0;
        // Holds the full count before the first query starts, so that an immediate answer cannot
        // bring it to zero early.
        outstanding_ = labels->size();
        if (outstanding_ == 0) return Done();
        for (const std::string& name : *labels) {
            Bundles::GetDownloadSize(name).OnCompleted(&queries_, [this](const LoadHandle& answer) {
                if (!answer.Error().empty()) {
                    Log::Warning("ERROR!!!");
                } else if (!answer.Succeeded()) {
                    Log::Warning("ERROR again!!");
                } else {
                    // Counts in millions of bytes: two bundles of 25000000 and 5000000 bytes give
                    // about 30.
                    total_ += static_cast<float>(answer.Bytes()) * 0.000001f;
                    answer.Release();
                }
                // Failures count as answers too and add nothing; otherwise one failed label would
                // keep Done from running.
                if (--outstanding_ == 0) Done();
            });
        }
    }
    // The output is written once, after the last answer, so a graph does not read a partial sum
    // from it; the action stays unfinished until then.
    void Done() {
        bundleSize = total_;
        Finish();
    }

    float total_ = 0;
    size_t outstanding_ = 0;
};

}  // namespace

void RegisterLobbyActions(Registry& registry) {
    registry.Add<GetLobbyInformation>("GetLobbyInformation")
        .Add<RequestQueueLobby>("RequestQueueLobby")
        .Add<WaitForQueueConfirm>("WaitForQueueConfirm")
        .Add<WaitQueueLobbyResponse>("WaitQueueLobbyResponse")
        .Add<RequestCancelQueueForLobby>("RequestCancelQueueForLobby")
        .Add<LoadLocalizer>("LoadLocalizer")
        .Add<GetDownloadableSize>("GetDownloadableSize");
}

}  // namespace Vantrel::Kestova::Action
