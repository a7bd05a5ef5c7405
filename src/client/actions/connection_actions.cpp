// Flow actions that open, watch and reopen the connection, and ask whether the server is live.
#include "client/actions/client_action.h"
#include "client/register.h"
#include "core/model/game_config.h"
#include "core/model/login.h"
#include "core/net/server_environment.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/graph/helpers.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova::Action {
namespace {

using FlowActions::Helpers::DateTimeToString;

// False when there is no socket at all, so callers need no null test of their own.
bool IsConnected() { return GameSocket::Current && GameSocket::Current->Connected(); }

class CreateGameSocket final : public FlowAction {
    Var<std::string> url;

    void Describe(Fields& f) override { f("url", url); }
    void OnEnter() override {
        GameSocket::Current->CreateGameSocket(*url);
        Finish();
    }
};

// Starts a fresh connection and reports how it went. `Finish` does not end the listening: both
// listeners last until the state is left, so the outcome can arrive long after `OnEnter`.
class ConnectToServer final : public ClientAction {
    Var<std::string> errorMessage;
    FlowEvent onConnected, onError;

    void Describe(Fields& f) override {
        f("onConnected", onConnected)("onError", onError)("errorMessage", errorMessage);
    }
    void OnEnter() override {
        GameSocket& socket = *GameSocket::Current;
        socket.OnConnectErrorWithMsgEvent.Add(WhileInState(),
                                              [this](auto& text) { Fail(errorMessage, text, onError); });
        // Both listeners are in place before `Connect`, so an outcome raised during that call is
        // not missed.
        Forward(socket.OnConnectedEvent, onConnected);
        if (socket.Connected()) return Send(onConnected);
        socket.Disconnect();
        socket.Connect();
        Finish();
    }
};

// Starts a connection without reporting the outcome; another action has to watch for it. A socket
// that is already reconnecting is left alone, since a disconnect here would cut that attempt
// short.
class AttemptInitialConnection final : public FlowAction {
    void OnEnter() override {
        if (const auto socket = GameSocket::Current; socket && !socket->Reconnecting()) {
            socket->Disconnect();
            socket->Connect();
        }
        Finish();
    }
};

// Asks the socket to connect again and gives up after `retry` attempts. Finishing first is
// harmless to the wait, because what follows depends on listeners bound to the state and not on
// the action still running.
class AttemptReconnection final : public ClientAction {
    Var<int> retry{5};
    FlowEvent onSuccess, onSecondAttempt, onError;

    void Describe(Fields& f) override {
        f("retry", retry)("onSuccess", onSuccess)("onSecondAttempt", onSecondAttempt)("onError", onError);
    }
    void OnEnter() override {
        Finish();
        const auto socket = GameSocket::Current;
        if (!socket) return Send(onError);
        if (socket->Connected()) return Send(onSuccess);

        Forward(socket->OnReconnectedEvent, onSuccess);
        socket->OnReconnectAttemptEvent.Add(WhileInState(), [this](int attempts) { OnAttempt(attempts); });
        // When the socket had been dropped, `Connect` opens a new one, which gets one try and no reconnection.
        Forward(socket->OnConnectedEvent, onSuccess);
        // While the socket is reconnecting, a failed try is not the end, and `OnAttempt` decides
        // when to stop. An error outside reconnection has no further try behind it, so it is
        // reported at once.
        socket->OnConnectErrorWithMsgEvent.Add(WhileInState(), [this, socket] {
            if (!socket->Reconnecting()) Send(onError);
        });
        socket->Connect();
    }
    // With `retry` at 5, attempt 2 sends `onSecondAttempt`, attempts 3 to 5 pass silently, and
    // attempt 6 disconnects and sends `onError`. With `retry` at 2, attempt 2 is silent and
    // attempt 3 fails: the early notice is given only when at least 3 attempts are allowed.
    void OnAttempt(int attempts) {
        if (attempts == 2 && *retry >= 3) return Send(onSecondAttempt);
        if (attempts <= *retry) return;
        // The socket is told to stop before the graph hears of the failure, so the next state does
        // not start with the old attempts still running.
        GameSocket::Current->Disconnect();
        Send(onError);
    }
};

// Unlike its neighbours, this action finishes only when the connection is there. It learns of that
// from the socket's signal or, with `everyFrame`, by polling. Polling also notices a socket that
// was created after the state was entered, to which no listener could be attached.
class WaitUntilNetworkConnected final : public FlowAction {
    FlowEvent finishEvent;
    Var<bool> everyFrame{true};

    void Describe(Fields& f) override { f("finishEvent", finishEvent)("everyFrame", everyFrame); }
    void OnEnter() override {
        if (IsConnected()) return Done();
        if (GameSocket::Current) GameSocket::Current->OnConnectedEvent.Add(WhileInState(), [this] { Done(); });
    }
    void OnUpdate() override {
        if (*everyFrame && IsConnected()) Done();
    }
    // Shared by the check on entry, the signal and the polling, so each way of noticing the
    // connection ends the action alike.
    void Done() {
        Finish();
        Send(finishEvent);
    }
};

// Watches for the loss of the connection and tells a final loss from one worth a reconnection.
// Without a socket it sends nothing.
class WaitUntilNetworkDisconnected final : public FlowAction {
    FlowEvent finishEvent, reconnectEvent;
    Var<std::string> errorCode;

    void Describe(Fields& f) override {
        f("finishEvent", finishEvent)("reconnectEvent", reconnectEvent)("errorCode", errorCode);
    }
    void OnEnter() override {
        Finish();
        if (!GameSocket::Current) return;
        // A dead socket is reported on entry instead of waiting for a further disconnect signal.
        if (GameSocket::Current->Dead()) return Send(finishEvent);
        GameSocket::Current->OnDisconnectedEvent.Add(WhileInState(),
                                                     Guard(this, &WaitUntilNetworkDisconnected::OnLost));
    }
    // A loss while `IsPlayerUnbind` is set is ignored. One made by the server sends `finishEvent`
    // and leaves `errorCode` as it was; any other sends `reconnectEvent` and passes the reason on.
    void OnLost(const std::string& reason, bool isServerDisconnected) {
        if (GameClient::Current && GameClient::Current->IsPlayerUnbind) return;
        if (isServerDisconnected) return Send(finishEvent);
        // The event may end the graph, and this action with it.
        Var<std::string> output = errorCode;
        Send(reconnectEvent);
        // Written through the local copy, because members of the action may be gone by now.
        output = reason;
    }
};

// Only watches a reconnection that the socket carries out itself; it neither connects nor
// disconnects. With `nonSilentThreshold` at 2 and `maxRetryAttempts` at 5, attempt 1 is silent,
// attempt 2 asks for the reconnecting screen, and attempt 6 reports failure.
class WaitUntilNetworkReconnected final : public FlowAction {
    Var<int> nonSilentThreshold, maxRetryAttempts;
    FlowEvent reconnectSucceededEvent, openReconnectingScreenEvent, reconnectFailedEvent;
    Var<bool> verbose;

    void Describe(Fields& f) override {
        f("nonSilentThreshold", nonSilentThreshold)("maxRetryAttempts", maxRetryAttempts)("verbose", verbose);
        f("reconnectSucceededEvent", reconnectSucceededEvent)("reconnectFailedEvent", reconnectFailedEvent);
        f("openReconnectingScreenEvent", openReconnectingScreenEvent);
    }
    void OnEnter() override {
        Finish();
        const auto socket = GameSocket::Current;
        if (!socket) return;
        socket->OnReconnectedEvent.Add(WhileInState(), [this] {
            if (*verbose) Log::Info("OnReconnectedEvent Fired!");
            Send(reconnectSucceededEvent);
        });
        socket->OnReconnectAttemptEvent.Add(WhileInState(), [this](int attempts) {
            if (*verbose) Log::Info("ReconnectAttempts Event - attempts: {}", attempts);
            const Owner self = this;
            if (attempts == *nonSilentThreshold) Send(openReconnectingScreenEvent);
            // The event above may have destroyed this action, so `Alive` must be tested before
            // `maxRetryAttempts` is read. The comparison also holds for later attempts, so failure
            // is sent again at each one while the state lasts.
            if (self.Alive() && attempts > *maxRetryAttempts) Send(reconnectFailedEvent);
        });
    }
};

class DisconnectFromServer final : public FlowAction {
    FlowEvent onDisconnected;
    Var<bool> verbose;

    void Describe(Fields& f) override { f("onDisconnected", onDisconnected)("verbose", verbose); }
    void OnEnter() override {
        Finish();
        const auto socket = GameSocket::Current;
        if (!socket) return;
        // Attached before `Disconnect`, so a signal raised inside that call still reaches the
        // graph.
        socket->OnDisconnectedEvent.Add(WhileInState(), [this](const std::string& reason, bool byServer) {
            if (*verbose)
                Log::Warning("Disconnect Reason: {}, isServerDisconnected: {}", reason, byServer ? "True" : "False");
            Send(onDisconnected);
        });
        socket->Disconnect();
    }
};

// Asks the server whether it is open for play. A missing socket, a refused request and a
// maintenance notice all lead to `falseEvent`; only the last also fills in the maintenance texts.
class CheckServerStatus final : public FlowAction {
    Var<bool> isLive;
    Var<std::string> minClientVersion, maintenanceMessage, maintenanceEndDate;
    FlowEvent trueEvent, falseEvent;

    void Describe(Fields& f) override {
        f("isLive", isLive)("minClientVersion", minClientVersion)("trueEvent", trueEvent)("falseEvent", falseEvent);
        f("maintenanceMessage", maintenanceMessage)("maintenanceEndDate", maintenanceEndDate);
    }
    void OnEnter() override {
        Finish();
        if (!GameSocket::Current) return Report(false);
        // The reply is recognised by its type, not tied to the request, so the listener has to be
        // there before the request goes out.
        ListenFor<model::ResponseServerStatus>(WhileInState(), [this](const auto& reply) { OnStatus(*reply); });
        GameSocket::Current->SendServerStatusRequest();
    }
    void OnStatus(const model::ResponseServerStatus& reply) {
        if (!reply.isResponseSuccess()) return Report(false);
        const auto& sent = reply.responseConfigServerStatus;
        if (GameClient::Current) GameClient::Current->CacheConfigServerStatus(sent);

        // The reply may come without a status. An empty one stands in, so the reads below need no
        // null tests.
        const model::ConfigServerStatus status = sent ? *sent : model::ConfigServerStatus();
        // When the server names no minimum version, the variable keeps what it held.
        if (status.configMinClientVersion().HasValue()) minClientVersion = status.configMinClientVersion();
        // The texts are stored before `Report` sends its event, so the state that shows them finds
        // them ready.
        if (reply.responseServerMaintenance) DescribeMaintenance(status);
        Report(!reply.responseServerMaintenance);
    }
    // The message is looked up in the player's language, or in English when no language is set. If
    // that finds nothing, a text already in the variable stays, and an empty one is replaced by
    // the game's own localised message.
    void DescribeMaintenance(const model::ConfigServerStatus& status) {
        const std::string_view language = Localizable::Language();
        if (const auto* text =
                status.configLocMaintenanceMessage.Find(language.empty() ? Localizables::kEnglish : language)) {
            maintenanceMessage = *text;
        }
        if (maintenanceMessage->empty())
            maintenanceMessage = Localizable::Localize("loc.splash.server_check.maintenance.msg");
        maintenanceEndDate = DateTimeToString(status.configMaintenanceEndDate);
    }
    // The variable is set before the event, which may leave the state at once.
    void Report(bool live) {
        isLive = live;
        Send(live ? trueEvent : falseEvent);
    }
};

// Goes by what the device reports and sends no request, so it says nothing about whether the game
// server can be reached.
class CheckInternetConnection final : public FlowAction {
    FlowEvent gotInternet, noInternet;

    void Describe(Fields& f) override { f("gotInternet", gotInternet)("noInternet", noInternet); }
    void OnEnter() override {
        Finish();
        Send(Device::Facts().internetReachable ? gotInternet : noInternet);
    }
};

class CheckNetworkConnection final : public RepeatableAction {
    Var<bool> isConnected;
    FlowEvent connected, dead;

    void Describe(Fields& f) override {
        f("isConnected", isConnected)("connected", connected)("dead", dead)("everyFrame", everyFrame);
    }
    void Work() override {
        isConnected = IsConnected();
        // Events belong to the single check. With `everyFrame` only the variable is refreshed;
        // otherwise an event would go out every frame.
        if (!everyFrame) Send(IsConnected() ? connected : dead);
    }
};

class GetServerEnvironment final : public FlowAction {
    Var<std::string> serverEnvironment, shortServerEnvironment;

    void Describe(Fields& f) override {
        f("serverEnvironment", serverEnvironment)("shortServerEnvironment", shortServerEnvironment);
    }
    void OnEnter() override {
        Finish();
        const auto current = ServerEnvironment::Current;
        serverEnvironment = std::string(current ? NameOf(current->Environment) : "");
        // Without an environment the long name is cleared, while the short one keeps its earlier
        // value.
        if (current) shortServerEnvironment = ServerEnvironment::GetShortEnvironment();
    }
};

class GetServerTime final : public FlowAction {
    Var<std::string> serverTime;

    void Describe(Fields& f) override { f("serverTime", serverTime); }
    void OnEnter() override {
        serverTime = DateTimeToString(GameSocket::ServerTime());
        Finish();
    }
};

class GetDownloadConfig final : public FlowAction {
    Var<std::string> versionNumber;

    void Describe(Fields& f) override { f("versionNumber", versionNumber); }
    void OnEnter() override {
        const auto config = GameClient::Current ? GameClient::Current->GameConfig : nullptr;
        // Gives an empty version when the client, its config or the main section is not there yet,
        // so a value from an earlier run does not linger.
        versionNumber =
            config && config->configMain ? config->configMain->configSkipDownloadPromptVersion : WireString();
        Finish();
    }
};

}  // namespace

// Graphs find an action by the text given here, so a class can be renamed freely, but a changed
// text must be changed in the content too.
void RegisterConnectionActions(Registry& registry) {
    registry.Add<CreateGameSocket>("CreateGameSocket");
    registry.Add<ConnectToServer>("ConnectToServer");
    registry.Add<AttemptInitialConnection>("AttemptInitialConnection");
    registry.Add<AttemptReconnection>("AttemptReconnection");
    registry.Add<WaitUntilNetworkConnected>("WaitUntilNetworkConnected");
    registry.Add<WaitUntilNetworkDisconnected>("WaitUntilNetworkDisconnected");
    registry.Add<WaitUntilNetworkReconnected>("WaitUntilNetworkReconnected");
    registry.Add<DisconnectFromServer>("DisconnectFromServer");
    registry.Add<CheckServerStatus>("CheckServerStatus");
    registry.Add<CheckInternetConnection>("CheckInternetConnection");
    registry.Add<CheckNetworkConnection>("CheckNetworkConnection");
    registry.Add<GetServerEnvironment>("GetServerEnvironment");
    registry.Add<GetServerTime>("GetServerTime");
    registry.Add<GetDownloadConfig>("GetDownloadConfig");
}

}  // namespace Vantrel::Kestova::Action
