// The usual way to ask the server for something, and to listen for one class of message.
//
//     using Reply = model::ResponseClaimMail;
//     Ask<Reply>(this, std::make_shared<model::RequestClaimMail>(id), [this](const auto& reply) { … }, onError);
//     ListenFor<Reply>(this, [this](const auto& reply) { … });
#pragma once

#include "core/model/message.h"
#include "core/net/game_socket.h"

namespace Vantrel::Kestova {

/// What the player is told when the connection is not open.
inline constexpr const char* kCannotSendRequest = "Cannot send request to server";

template <class Reply>
using ReplyHandler = std::function<void(const std::shared_ptr<Reply>&)>;

/// `GameSocket::SendRequest` with callbacks that die with their owner; false also when there is no connection object.
bool SendRequest(Owner owner, const RequestPtr& request, ResponseHandler onReply = nullptr,
                 ErrorHandler onFailure = nullptr);

/// The status to report for a reply that is of no use: its own, or "ERR_PROCESSING_ERROR" when it names no failure.
[[nodiscard]] std::string FailureStatus(const model::ResponseMessage& response);

/// Calls `onSuccess` for a successful reply of that class, and `onError` with a status name for any other reply or a
/// time-out. Either may be empty. False, with no callback, when the request cannot be sent.
template <class Reply = model::ResponseMessage>
bool Ask(Owner owner, const RequestPtr& request, std::type_identity_t<ReplyHandler<Reply>> onSuccess,
         ErrorHandler onError = nullptr) {
    const auto judge = [onSuccess = std::move(onSuccess), onError](const ResponsePtr& response) {
        const auto reply = model::As<Reply>(response);
        if (reply && reply->isResponseSuccess()) {
            if (onSuccess) onSuccess(reply);
        } else if (onError) {
            onError(FailureStatus(*response));
        }
    };
    return SendRequest(owner, request, judge, onError);
}

/// Hears every message of that class, answered or pushed and whatever its status, for as long as the owner lives.
/// The id can be given to `OnMessageEvent.Remove`.
template <class Reply>
ListenerId ListenFor(Owner owner, std::type_identity_t<ReplyHandler<Reply>> listener) {
    if (!GameSocket::Current) return ListenerId::None;
    return GameSocket::Current->OnMessageEvent.Add(owner, [listener = std::move(listener)](const ResponsePtr& message) {
        if (const auto reply = model::As<Reply>(message)) listener(reply);
    });
}

}  // namespace Vantrel::Kestova
