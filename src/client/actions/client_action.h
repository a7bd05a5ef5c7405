// The bases of the flow actions that talk to the server or read the logged-in player.
#pragma once

#include "client/game_client.h"
#include "core/net/request.h"
#include "platform/graph/flow_action.h"

namespace Vantrel::Kestova::Action {

/// Whatever it listens to or asks for through these helpers falls silent when its state is left.
class ClientAction : public FlowAction {
protected:
    /// Sends the event each time the signal is raised.
    template <class... Args>
    void Forward(Signal<Args...>& signal, const FlowEvent& event) {
        signal.Add(WhileInState(), Sender(event));
    }

    /// The text is stored first, so that the next state finds it.
    void Fail(Var<std::string>& error, const std::string& text, const FlowEvent& event) {
        error = text;
        Send(event);
    }

    /// `Ask`, with every failure (a refusal, a time-out, no connection) ending in `Fail`.
    template <class Reply>
    void AskOrFail(const RequestPtr& request, std::type_identity_t<ReplyHandler<Reply>> onSuccess,
                   Var<std::string>& error, const FlowEvent& onFail) {
        const auto fail = [this, &error, &onFail](const std::string& text) { Fail(error, text, onFail); };
        if (!Ask<Reply>(WhileInState(), request, std::move(onSuccess), fail)) fail(kCannotSendRequest);
    }
};

/// Copies values of the player into variables, once or every frame. Before the first login it does nothing.
class PlayerReadAction : public RepeatableAction {
protected:
    virtual void Copy(const PlayerController& player) = 0;

private:
    void Work() final {
        if (const Ref<PlayerController> player = GameClient::CurrentPlayer()) Copy(*player);
    }
};

}  // namespace Vantrel::Kestova::Action
