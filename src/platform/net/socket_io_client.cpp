/*
 * Drives one connection as a state machine from a poll in the network phase: a poll first reads
 * what the channel has received, then checks a single deadline whose meaning depends on the state.
 * A broken or timed-out connection drops its channel and is tried again after a growing wait,
 * while `Close` or a disconnect frame from the server ends it until the next `Open`. Listeners run
 * in between and may change or destroy the client, so handles are tested before members are used
 * again.
 */
#include "platform/net/socket_io_client.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/base/time.h"
#include "platform/net/socket_io_frame.h"
#include "platform/net/transport.h"

namespace Vantrel {

using Kind = SocketIoFrame::Kind;

SocketIoClient::SocketIoClient(std::string_view url) {
    const auto address = Url::Parse(url);
    if (!address) throw std::invalid_argument(fmt::format("Invalid socket address: {}", url));
    endpoint_ = *address;
    endpoint_.path = "/socket.io/";
    endpoint_.query = "EIO=3&transport=websocket";
    Loop::On(Phase::Network).Add(this, &SocketIoClient::Poll);
}

// Defined here because the header only declares `Channel`, and the `unique_ptr` needs the whole
// type to delete it.
SocketIoClient::~SocketIoClient() = default;

void SocketIoClient::Open() {
    if (state_ != State::Closed) return;
    attempt_ = 0;
    StartOpening();
}

void SocketIoClient::Close() {
    // Read before `Hangup` resets the state; a client still opening or waiting to retry closes
    // without a signal.
    const bool wasOpen = IsOpen();
    if (wasOpen) channel_->Send(SocketIoFrame{Kind::Disconnect}.Encode());
    Hangup();
    if (wasOpen) disconnected.Raise(std::string(DisconnectReason::kByClient));
}

bool SocketIoClient::Emit(std::string_view name, std::string_view argument) {
    if (!IsOpen()) return false;
    channel_->Send(SocketIoFrame{Kind::Event, std::string(name), std::string(argument)}.Encode());
    return true;
}

// Any raise may destroy this client, so each step raises last, or tests a handle before it goes on.
void SocketIoClient::Poll() {
    // Tests false once the channel is destroyed, by a hangup or along with the client, which ends
    // the loop before either is touched again.
    const Ref<Transport::Channel> channel = channel_.get();
    const Ref<SocketIoClient> self = this;
    while (channel) {
        const auto arrival = channel->Next();
        if (!arrival) break;
        if (arrival->closed) {
            OnBroken(arrival->text);
        } else if (const auto frame = SocketIoFrame::Decode(arrival->text)) {
            OnFrame(*frame);
        } else {
            Log::Warning("SocketIoClient: dropped a malformed frame of {} bytes", arrival->text.size());
        }
    }
    // Comes after the reading, so that a pong which has already arrived still counts.
    if (self && state_ != State::Closed && Time::RealNow() >= deadline_) OnDeadline();
}

void SocketIoClient::OnFrame(const SocketIoFrame& frame) {
    if (frame.kind == Kind::Close) return OnBroken("The server closed the connection");
    if (state_ == State::Opening) {
        if (frame.kind == Kind::Open) {
            id_ = frame.name;
            pingInterval_ = frame.pingIntervalMs / 1000.0;
            pingTimeout_ = frame.pingTimeoutMs / 1000.0;
        } else if (frame.kind == Kind::Connect && !id_.empty()) {
            OnAdmitted();
        } else if (frame.kind == Kind::Error) {
            OnBroken(frame.argument);
        }
    } else if (frame.kind == Kind::Event) {
        event.Raise(frame.name, frame.argument);
    } else if (frame.kind == Kind::Pong && awaitingPong_) {
        awaitingPong_ = false;
        // With an interval of 25 s, a pong at 25.1 s puts the next ping at 50.1 s; other frames do
        // not move the deadline.
        SetDeadline(pingInterval_);
        pong.Raise();
    } else if (frame.kind == Kind::Disconnect) {
        Hangup();
        disconnected.Raise(std::string(DisconnectReason::kByServer));
    }
}

void SocketIoClient::OnAdmitted() {
    state_ = State::Open;
    SetDeadline(pingInterval_);
    // A listener of `reconnected` may close the client, and then `connected` must not follow.
    const Ref<Transport::Channel> channel = channel_.get();
    if (std::exchange(attempt_, 0) > 0) reconnected.Raise();
    if (channel) connected.Raise();
}

void SocketIoClient::OnDeadline() {
    if (state_ == State::WaitingToRetry) {
        Retry();
    } else if (state_ == State::Opening) {
        HangupAndRetryLater();
        connectTimeout.Raise("timeout");
    } else if (awaitingPong_) {
        HangupAndRetryLater();
        disconnected.Raise(std::string(DisconnectReason::kPingTimeout));
    } else {
        awaitingPong_ = true;
        SetDeadline(pingTimeout_);
        channel_->Send(SocketIoFrame{Kind::Ping}.Encode());
        ping.Raise();
    }
}

void SocketIoClient::OnBroken(const std::string& why) {
    const bool wasOpen = IsOpen();
    HangupAndRetryLater();
    if (wasOpen) {
        disconnected.Raise(std::string(DisconnectReason::kTransportClose));
    } else {
        connectError.Raise(why);
    }
}

void SocketIoClient::StartOpening() {
    channel_ = Transport::ConnectInMemory(endpoint_);
    if (!channel_) channel_ = Transport::ConnectWebSocket(endpoint_);
    state_ = State::Opening;
    SetDeadline(kConnectTimeoutSeconds);
}

void SocketIoClient::Retry() {
    const Ref<SocketIoClient> self = this;
    reconnectAttempt.Raise(++attempt_);
    // A listener that closed and reopened the client leaves it `Opening`; starting again would
    // throw its new channel away.
    if (self && state_ == State::WaitingToRetry) StartOpening();
}

void SocketIoClient::Hangup() {
    channel_.reset();
    id_.clear();
    awaitingPong_ = false;
    state_ = State::Closed;
}

void SocketIoClient::HangupAndRetryLater() {
    Hangup();
    state_ = State::WaitingToRetry;
    // Successive failures wait 1, 2, 3, 4 and 5 s, then 5 s each time; `OnAdmitted` sets the count
    // back to zero.
    SetDeadline(std::min((attempt_ + 1) * kReconnectStepSeconds, kLongestReconnectWaitSeconds));
}

void SocketIoClient::SetDeadline(double seconds) { deadline_ = Time::RealNow() + seconds; }

}  // namespace Vantrel
