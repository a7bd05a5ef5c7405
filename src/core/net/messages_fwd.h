// The messages and callbacks that the connection's interfaces mention, without the records' headers.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Vantrel::model {
struct RequestLogin;
struct RequestMessage;
struct RequestUnbindLogin;
struct ResponseLogin;
struct ResponseMessage;
}  // namespace Vantrel::model

namespace Vantrel::Kestova {

using RequestPtr = std::shared_ptr<model::RequestMessage>;
using ResponsePtr = std::shared_ptr<model::ResponseMessage>;
using LoginRequestPtr = std::shared_ptr<model::RequestLogin>;
using LoginResponsePtr = std::shared_ptr<model::ResponseLogin>;

using ResponseHandler = std::function<void(const ResponsePtr&)>;
/// Takes a status name, such as "ERR_TIMEOUT".
using ErrorHandler = std::function<void(const std::string&)>;

/// The names of the socket events that carry the packets.
namespace SocketEvent {
inline constexpr std::string_view kRequestLogin = "requestLogin";
inline constexpr std::string_view kRequestServerStatus = "requestServerStatus";
inline constexpr std::string_view kRequestMessage = "requestMessage";
inline constexpr std::string_view kResponseLogin = "responseLogin";
inline constexpr std::string_view kResponseMessage = "responseMessage";
}  // namespace SocketEvent

}  // namespace Vantrel::Kestova
