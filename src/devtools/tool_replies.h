// What the developers' socket tools share about requests and replies.
#pragma once

#include <string_view>

#include "core/model/message.h"

namespace Vantrel::Kestova::DevTools {

/// How long a tool waits for a reply.
inline constexpr int64_t kToolTimeoutMs = 10000;

/// These tools count a reply as successful only when its status says so: an absent one is a failure.
[[nodiscard]] inline bool Succeeded(const model::ResponseMessage& response) {
    return response.responseStatus == std::string_view("SUCCESS");
}

}  // namespace Vantrel::Kestova::DevTools
