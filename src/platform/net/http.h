// Web requests that never block a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/ref.h"

namespace Vantrel {

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
    std::string url;  ///< http or https; anything else fails as a connection error
    HttpMethod method = HttpMethod::Get;
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded";
    double timeoutSeconds = 30;  ///< for the whole exchange, on the real-time clock; 0 for none
    int64_t maxBytes = 64 << 20;
    int maxRedirects = 10;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came: no connection, a time-out, a body over the limit
    std::string body;
    std::string error;  ///< empty on success

    [[nodiscard]] bool Ok() const { return !IsConnectionError() && !IsHttpError(); }
    [[nodiscard]] bool IsConnectionError() const { return status == 0; }
    [[nodiscard]] bool IsHttpError() const { return status >= 400; }
};

/// A request in flight. Dropping the handle does not cancel it; the end of its owner does.
class HttpCall {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpCall() = default;
    /// `done` runs once, in a later frame, unless the call is cancelled first.
    static HttpCall Send(Owner owner, HttpRequest request, Callback done);

    void Cancel();
    [[nodiscard]] bool Pending() const { return static_cast<bool>(exchange_); }
    [[nodiscard]] int64_t BytesReceived() const;
    /// From 0 to 1; 0 while the length is unknown, 1 once the call is over.
    [[nodiscard]] float Progress() const;

    class Exchange;

private:
    Ref<Exchange> exchange_;
};

}  // namespace Vantrel
