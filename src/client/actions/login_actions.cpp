// Flow actions that log in, bind and unbind logins, and check that the connection is still authorised.
#include "client/actions/client_action.h"
#include "client/register.h"
#include "core/model/login.h"
#include "core/model/match_requests.h"

namespace Vantrel::Kestova::Action {
namespace {

// Base of the actions that carry a login: it holds the token, vendor and user id, and sends them.
// Subclasses that override Describe call this one first, so that the three inputs stay described.
class LoginAction : public ClientAction {
protected:
    Var<std::string> loginToken, loginVendor, loginUserId;

    void Describe(Fields& f) override {
        f("loginToken", loginToken)("loginVendor", loginVendor)("loginUserId", loginUserId);
    }
    // True means only that the request went out. Whether the server accepts it is learnt later,
    // through the login events.
    bool LogIn() { return GameClient::Current->DoLogin(*loginToken, *loginVendor, *loginUserId); }
};

/// Silent when the server refuses: pair it with `WaitForAuthentication`.
class RequestLogin final : public LoginAction {
    FlowEvent onSuccess, onFail;

    void Describe(Fields& f) override {
        LoginAction::Describe(f);
        f("onSuccess", onSuccess)("onFail", onFail);
    }
    void OnEnter() override {
        Finish();
        // Subscribed before the request, so that a login announced during the call is not missed.
        // The Finish above does not end the subscription, which lasts as long as the state.
        Forward(GameClient::Current->OnLoggedInEvent, onSuccess);
        if (!LogIn()) Send(onFail);
    }
};

class AttemptReauthorization final : public LoginAction {
    FlowEvent OnReauthorisedEvent, OnReauthoriseErrorEvent;
    // A member, because the callback needs the id that Add returns only after the callback has
    // been built.
    ListenerId listener_ = ListenerId::None;

    void Describe(Fields& f) override {
        LoginAction::Describe(f);
        f("OnReauthorisedEvent", OnReauthorisedEvent)("OnReauthoriseErrorEvent", OnReauthoriseErrorEvent);
    }
    void OnEnter() override {
        Finish();
        listener_ = GameSocket::Current->OnLoginEvent.Add(WhileInState(), [this](const LoginResponsePtr& reply) {
            // Takes the listener off first, so that one attempt gets one answer even if further
            // login replies come in this state.
            GameSocket::Current->OnLoginEvent.Remove(listener_);
            Send(reply->isResponseSuccess() ? OnReauthorisedEvent : OnReauthoriseErrorEvent);
        });
        if (!LogIn()) Send(OnReauthoriseErrorEvent);
    }
};

class AccountAction : public LoginAction {
protected:
    Var<std::string> errorCode;
    FlowEvent onSuccess, onFail;

    void Describe(Fields& f) override {
        LoginAction::Describe(f);
        f("errorCode", errorCode)("onSuccess", onSuccess)("onFail", onFail);
    }
    void OnReply(const ResponsePtr& reply) {
        if (reply->isResponseSuccess()) return Send(onSuccess);
        Fail(errorCode, reply->responseStatus, onFail);
    }
};

class RequestBindLogin final : public AccountAction {
    Var<std::string> existingUserId, existingPlatform;

    void Describe(Fields& f) override {
        AccountAction::Describe(f);
        f("existingUserId", existingUserId)("existingPlatform", existingPlatform);
    }
    void OnEnter() override {
        Finish();
        // The answer to a bind arrives as a login reply, so a login reply received while this
        // state lasts is taken as the outcome.
        GameSocket::Current->OnLoginEvent.Add(WhileInState(),
                                              [this](const LoginResponsePtr& reply) { OnReply(reply); });
        // The existing identity goes first, followed by the new token, vendor and user id. If the
        // request cannot be made, onFail goes out and errorCode keeps its value.
        if (!GameClient::Current->DoBindLogin(*existingUserId, *existingPlatform, *loginToken, *loginVendor,
                                              *loginUserId)) {
            Send(onFail);
        }
    }
};

/// Answers even after its state was left.
class RequestUnbindLogin final : public AccountAction {
    Var<std::string> loginTokenFB, loginUserIdFB, loginTokenApple, loginUserIdApple;

    void Describe(Fields& f) override {
        AccountAction::Describe(f);
        f("loginTokenFB", loginTokenFB)("loginUserIdFB", loginUserIdFB);
        f("loginTokenApple", loginTokenApple)("loginUserIdApple", loginUserIdApple);
    }
    void OnEnter() override {
        Finish();
        // The vendor picks the credentials: "fb" and "apple" use their own pair of inputs, while a
        // vendor such as "guest" falls to the inherited loginToken and loginUserId. The pair holds
        // copies of the texts.
        const auto [token, userId] = *loginVendor == "fb"      ? std::pair(*loginTokenFB, *loginUserIdFB)
                                     : *loginVendor == "apple" ? std::pair(*loginTokenApple, *loginUserIdApple)
                                                               : std::pair(*loginToken, *loginUserId);
        // Both callbacks are guarded by the action itself and not by WhileInState(), which is why
        // a reply still counts once the graph has moved on.
        const auto onReply = Guard(this, [this](const ResponsePtr& reply) { OnReply(reply); });
        const auto onError = Guard(this, [this](const std::string& text) { Fail(errorCode, text, onFail); });
        if (!GameClient::Current->DoUnbindLogin(token, *loginVendor, userId, onReply, onError)) Send(onFail);
    }
};

class WaitForAuthentication final : public FlowAction {
    FlowEvent authenticationSuccess, authenticationFailure;

    void Describe(Fields& f) override {
        f("authenticationSuccess", authenticationSuccess)("authenticationFailure", authenticationFailure);
    }
    void OnEnter() override {
        Finish();
        // The listener is not removed after the first reply, so a refusal followed by a successful
        // retry in the same state sends both events.
        GameSocket::Current->OnLoginEvent.Add(WhileInState(), [this](const LoginResponsePtr& reply) {
            Send(reply->isResponseSuccess() ? authenticationSuccess : authenticationFailure);
        });
    }
};

/// Any login reply ends the wait, a refusal too.
class WaitUntilLogin final : public FlowAction {
    FlowEvent finishEvent;
    ListenerId listener_ = ListenerId::None;

    void Describe(Fields& f) override { f("finishEvent", finishEvent); }
    void OnEnter() override {
        if (GameClient::CurrentPlayer()) return Done();
        listener_ = GameSocket::Current->OnLoginEvent.Add(WhileInState(), [this] {
            GameSocket::Current->OnLoginEvent.Remove(listener_);
            Done();
        });
    }
    // The action finishes only here, so it stays unfinished while it waits, unlike
    // WaitForAuthentication, which finishes on entry.
    void Done() {
        Finish();
        Send(finishEvent);
    }
};

class CheckLoggedIn final : public RepeatableAction {
    Var<bool> loggedIn;
    FlowEvent trueEvent, falseEvent;

    void Describe(Fields& f) override {
        f("loggedIn", loggedIn)("trueEvent", trueEvent)("falseEvent", falseEvent)("everyFrame", everyFrame);
    }
    void Work() override {
        loggedIn = static_cast<bool>(GameClient::CurrentPlayer());
        // In everyFrame mode only the variable is updated, because an event would otherwise be
        // sent on each run.
        if (!everyFrame) Send(*loggedIn ? trueEvent : falseEvent);
    }
};

/// Answers even after its state was left. A failure other than "ERR_UNAUTHORIZED" shows that the server knows us.
class CheckAuthorized final : public FlowAction {
    Var<bool> isAuthorized;
    FlowEvent trueEvent, falseEvent, disconnectedEvent;

    void Describe(Fields& f) override {
        f("isAuthorized", isAuthorized)("trueEvent", trueEvent)("falseEvent", falseEvent);
        f("disconnectedEvent", disconnectedEvent);
    }
    void OnEnter() override {
        Finish();
        // No socket at all gives falseEvent; disconnectedEvent is for a socket that exists when
        // the request still could not be sent.
        if (!GameSocket::Current) return Report(false);
        // The request serves as a probe: the returned player data is not read, only the status.
        // "ERR_UNAUTHORIZED" gives false, a success or another error status gives true, and a
        // failure reported as text gives false.
        const bool sent = SendRequest(
            this, std::make_shared<model::RequestPlayerGameData>(),
            [this](const ResponsePtr& reply) {
                Report(!reply->HasStatus(model::CommonResponseStatus::ERR_UNAUTHORIZED));
            },
            [this](const std::string&) { Report(false); });
        if (sent) return;
        isAuthorized = false;
        Send(disconnectedEvent);
    }
    void Report(bool authorized) {
        isAuthorized = authorized;
        Send(authorized ? trueEvent : falseEvent);
    }
};

}  // namespace

void RegisterLoginActions(Registry& registry) {
    registry.Add<RequestLogin>("RequestLogin");
    registry.Add<AttemptReauthorization>("AttemptReauthorization");
    registry.Add<RequestBindLogin>("RequestBindLogin");
    registry.Add<RequestUnbindLogin>("RequestUnbindLogin");
    registry.Add<WaitForAuthentication>("WaitForAuthentication");
    registry.Add<WaitUntilLogin>("WaitUntilLogin");
    registry.Add<CheckLoggedIn>("CheckLoggedIn");
    registry.Add<CheckAuthorized>("CheckAuthorized");
}

}  // namespace Vantrel::Kestova::Action
