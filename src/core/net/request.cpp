/*
 * Sends requests through the current GameSocket with callbacks bound to an owner, and names the
 * failure when a reply is unusable.
 */
#include "core/net/request.h"

namespace Vantrel::Kestova {

bool SendRequest(Owner owner, const RequestPtr& request, ResponseHandler onReply, ErrorHandler onFailure) {
    if (onReply) onReply = Guard(owner, std::move(onReply));
    if (onFailure) onFailure = Guard(owner, std::move(onFailure));
    return GameSocket::Current && GameSocket::Current->SendRequest(request, std::move(onReply), std::move(onFailure));
}

std::string FailureStatus(const model::ResponseMessage& response) {
    // A successful reply gets here when it is not of the class that Ask expected, so its own
    // status would name no failure.
    if (response.isResponseSuccess()) return std::string(NameOf(model::CommonResponseStatus::ERR_PROCESSING_ERROR));
    return response.responseStatus;
}

}  // namespace Vantrel::Kestova
