/*
 * Builds, signs, encodes and decodes messages and the packets that carry them. RequestPacket
 * encodes a request to a string and signs that string together with the socket's ID. The receiver
 * decodes the packet, calls IsSignatureValid and then GetMessage, which does not check the
 * signature itself. Responses take the same path unsigned. A packet holds its message as already
 * compressed text and is compressed again as a whole, so unpacking takes two steps.
 */
#include "core/model/message.h"

#include <algorithm>

#include "core/codec/json_util.h"
#include "platform/device/device.h"

namespace Vantrel::model {

RequestMessage::RequestMessage(int64_t delayMillis, WireString id)
    : requestID(id.HasValue() ? std::move(id) : WireString(Device::NewGuid())) {
    SetScheduledDelay(delayMillis);
}

// A delay of 1500 sets the flag and a time 1.5 seconds from now. With 0 or -200 the flag is false,
// the stored delay is 0 and the time is now.
void RequestMessage::SetScheduledDelay(int64_t delayMillis) {
    requestSchedule = delayMillis > 0;
    requestScheduledDelay = std::max<int64_t>(delayMillis, 0);
    requestScheduledTime = DateTime::Now().AddMilliseconds(static_cast<double>(requestScheduledDelay));
}

WireString RequestMessage::ToData() const { return JsonUtil::CompressJsonAsString(*this); }
std::string RequestMessage::ToString() const { return JsonUtil::ToJson(*this); }

std::shared_ptr<RequestMessage> RequestMessage::FromData(std::string_view data) {
    return JsonUtil::DecompressJson<RequestMessage>(data);
}

// Tags itself as the plain base class. For a Response<Self>, the constructor of Named runs
// afterwards and overwrites the tag.
ResponseMessage::ResponseMessage(std::string_view status)
    : _class(FullNameOf(typeid(ResponseMessage))), responseID(Device::NewGuid()), responseStatus(status) {}

// Copies the request's ID so that the sender can match the answer to its request.
ResponseMessage::ResponseMessage(std::string_view status, const RequestMessage& request) : ResponseMessage(status) {
    requestID = request.requestID;
}

WireString ResponseMessage::ToData() const { return JsonUtil::CompressJsonAsString(*this); }
Bytes ResponseMessage::ToByteData() const { return JsonUtil::CompressJson(*this); }
std::string ResponseMessage::ToString() const { return JsonUtil::ToJson(*this); }

std::shared_ptr<ResponseMessage> ResponseMessage::FromData(std::string_view data) {
    return JsonUtil::DecompressJson<ResponseMessage>(data);
}

std::shared_ptr<ResponseMessage> ResponseMessage::FromByteData(const Bytes& data) {
    return JsonUtil::DecompressJson<ResponseMessage>(data);
}

// Members are initialised in the order of their declaration. requestMessageData must stay declared
// before requestSignature, because GenerateSignature reads it.
RequestPacket::RequestPacket(std::string_view socketID, const RequestMessage& request)
    : requestID(request.requestID),
      requestMessageData(request.ToData()),
      requestSignature(GenerateSignature(socketID)) {}

// Hashes the encoded text itself, so the receiver must check the string as it arrived; encoding
// the message anew could give different text.
WireString RequestPacket::GenerateSignature(std::string_view socketID) const {
    if (requestMessageData.IsNull()) return {};
    const std::string text = std::string(socketID) + requestMessageData;
    return CodecUtil::Sha1(text + CodecUtil::Md5(text));
}

// The test for empty is needed because a packet without message data generates an absent
// signature, which a missing one must not match.
bool RequestPacket::IsSignatureValid(std::string_view socketID) const {
    return !requestSignature.empty() && requestSignature == GenerateSignature(socketID);
}

std::shared_ptr<RequestMessage> RequestPacket::GetMessage() const {
    return RequestMessage::FromData(requestMessageData);
}

WireString RequestPacket::ToData() const { return JsonUtil::CompressJsonAsString(*this); }
std::string RequestPacket::ToString() const { return JsonUtil::ToJson(*this); }

std::shared_ptr<RequestPacket> RequestPacket::FromData(std::string_view data) {
    return JsonUtil::DecompressJson<RequestPacket>(data);
}

ResponsePacket::ResponsePacket(const ResponseMessage& response) : responseMessageData(response.ToData()) {}

std::shared_ptr<ResponseMessage> ResponsePacket::GetMessage() const {
    return ResponseMessage::FromData(responseMessageData);
}

WireString ResponsePacket::ToData() const { return JsonUtil::CompressJsonAsString(*this); }
std::string ResponsePacket::ToString() const { return JsonUtil::ToJson(*this); }

std::shared_ptr<ResponsePacket> ResponsePacket::FromData(std::string_view data) {
    return JsonUtil::DecompressJson<ResponsePacket>(data);
}

}  // namespace Vantrel::model
