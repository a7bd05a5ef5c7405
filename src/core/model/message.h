// The envelope of everything that passes between the client and the game server.
#pragma once

#include "core/codec/codec_util.h"
#include "core/codec/record.h"
#include "core/model/status.h"

namespace Vantrel::model {

/// Every class that the wire names. Another folder adds its own with `RecordClasses().Add<T>("full.name")`.
[[nodiscard]] RecordRegistry& RecordClasses();
[[nodiscard]] std::string FullNameOf(const std::type_info& type);

/// Stands between a tagged record and its base, to fill in the tag: `struct RequestX : Named<RequestX,
/// RequestMessage>`.
template <class Self, class Base>
struct Named : Base {
    template <class... Args>
    explicit Named(Args&&... args) : Base(std::forward<Args>(args)...) {
        this->Tag() = FullNameOf(typeid(Self));
    }
};

struct RequestMessage : TaggedModel {
    static constexpr std::string_view kTag = "_class";
    static RecordRegistry& Classes() { return RecordClasses(); }

    WireString _class;
    WireString requestID;
    bool requestSchedule = false;
    int64_t requestScheduledDelay = 0;
    DateTime requestScheduledTime;

    /// Without an id it takes a fresh one.
    explicit RequestMessage(int64_t delayMillis = 0, WireString id = {});
    void SetScheduledDelay(int64_t delayMillis);

    [[nodiscard]] WireString ToData() const;
    [[nodiscard]] static std::shared_ptr<RequestMessage> FromData(std::string_view data);
    [[nodiscard]] std::string ToString() const;
    void Describe(WireFields& f) override;

protected:
    WireString& Tag() { return _class; }
};

struct ResponseMessage : TaggedModel {
    static constexpr std::string_view kTag = "_class";
    static RecordRegistry& Classes() { return RecordClasses(); }

    WireString _class;
    WireString responseID;
    WireString requestID;  ///< absent in a message that the server sends unasked
    WireString responseStatus;
    DateTime responseServerTime;

    ResponseMessage() = default;
    explicit ResponseMessage(std::string_view status);
    ResponseMessage(std::string_view status, const RequestMessage& request);

    /// An absent status counts as success; an empty one does not.
    [[nodiscard]] bool isResponseSuccess() const {
        return responseStatus.IsNull() || HasStatus(CommonResponseStatus::SUCCESS);
    }
    template <NamedEnum Status>
    [[nodiscard]] bool HasStatus(Status status) const {
        return responseStatus == NameOf(status);
    }

    [[nodiscard]] WireString ToData() const;
    [[nodiscard]] Bytes ToByteData() const;
    [[nodiscard]] static std::shared_ptr<ResponseMessage> FromData(std::string_view data);
    [[nodiscard]] static std::shared_ptr<ResponseMessage> FromByteData(const Bytes& data);
    [[nodiscard]] std::string ToString() const;
    void Describe(WireFields& f) override;

protected:
    WireString& Tag() { return _class; }
};

template <class Self>
using Request = Named<Self, RequestMessage>;
template <class Self>
using Response = Named<Self, ResponseMessage>;

/// The base of the configuration's sections.
struct Config : TaggedModel {
    static constexpr std::string_view kTag = "_id";
    static RecordRegistry& Classes() { return RecordClasses(); }

    WireString _id;

    void Describe(WireFields& f) override;

protected:
    WireString& Tag() { return _id; }
};

template <class Self>
using Section = Named<Self, Config>;

/// A request as the socket carries it, signed for one connection.
struct RequestPacket : Model {
    WireString requestID;
    WireString requestMessageData;
    WireString requestSignature;

    RequestPacket() = default;
    RequestPacket(std::string_view socketID, const RequestMessage& request);

    [[nodiscard]] WireString GenerateSignature(std::string_view socketID) const;
    [[nodiscard]] bool IsSignatureValid(std::string_view socketID) const;
    [[nodiscard]] std::shared_ptr<RequestMessage> GetMessage() const;

    [[nodiscard]] WireString ToData() const;
    [[nodiscard]] static std::shared_ptr<RequestPacket> FromData(std::string_view data);
    [[nodiscard]] std::string ToString() const;
    void Describe(WireFields& f);
};

struct ResponsePacket : Model {
    WireString responseMessageData;

    ResponsePacket() = default;
    explicit ResponsePacket(const ResponseMessage& response);

    [[nodiscard]] std::shared_ptr<ResponseMessage> GetMessage() const;

    [[nodiscard]] WireString ToData() const;
    [[nodiscard]] static std::shared_ptr<ResponsePacket> FromData(std::string_view data);
    [[nodiscard]] std::string ToString() const;
    void Describe(WireFields& f);
};

}  // namespace Vantrel::model
