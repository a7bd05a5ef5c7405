/*
 * Runs web requests without blocking, by polling them in each frame's Network phase. Send creates
 * an Exchange, which picks an in-memory or a network transfer at once and joins a shared list. It
 * is polled until it has an outcome, is cancelled or loses its owner; End then drops the transfer,
 * and the object is erased after the polling loop.
 */
#include "platform/net/http.h"

#include <fmt/core.h>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/base/time.h"
#include "platform/net/transport.h"

namespace Vantrel {

class HttpCall::Exchange : public Object {
public:
    Exchange(Owner owner, const HttpRequest& request, Callback done)
        : owner_(owner),
          done_(std::move(done)),
          maxBytes_(request.maxBytes),
          deadline_(request.timeoutSeconds > 0 ? Time::RealNow() + request.timeoutSeconds : HUGE_VAL) {
        const auto url = Url::Parse(request.url);
        // With no transfer, the first Poll reports the malformed URL, so this failure too reaches
        // the callback in the usual way and not from inside Send.
        if (!url) return;
        transfer = Transport::RequestInMemory(*url, request);
        if (!transfer) transfer = Transport::RequestOverNetwork(request);
    }

    void Poll() {
        if (!owner_.Alive()) End();
        // Covers an owner that is gone as well as a call cancelled earlier, even by another
        // callback in this same loop; neither runs `done_`.
        if (!Life().Alive()) return;
        const auto response = Outcome();
        if (!response) return;
        // Ending first means the call is already over when the callback runs. The response is a
        // local copy and outlives the transfer.
        End();
        LogIfThrows("a web request's callback", [&] { done_(*response); });
    }

    void End() {
        transfer.reset();
        EndLife();
    }

    std::unique_ptr<Transport::Transfer> transfer;

private:
    std::optional<HttpResponse> Outcome() const {
        if (!transfer) return HttpResponse{.error = "Malformed URL"};
        auto response = transfer->Poll();
        // The limit applies to a finished answer too, while exactly maxBytes_ still passes. The
        // deadline counts only without an answer, so one that arrives in the last poll wins.
        if (transfer->received > maxBytes_) return HttpResponse{.error = "Response too large"};
        if (!response && Time::RealNow() >= deadline_) return HttpResponse{.error = "Request timeout"};
        if (response && response->IsHttpError()) response->error = fmt::format("HTTP/1.1 {}", response->status);
        return response;
    }

    Owner owner_;
    Callback done_;
    int64_t maxBytes_;
    double deadline_;
};

namespace {

struct Exchanges : Object {
    Exchanges() { Loop::On(Phase::Network).Add(this, &Exchanges::Poll); }

    void Poll() {
        // By index: a callback may start another request, which waits for the next frame.
        for (size_t i = 0, count = all.size(); i < count; ++i) all[i]->Poll();
        // Erasing waits until the loop is done, because removing an entry earlier would shift the
        // indexes and destroy an exchange whose callback is running.
        std::erase_if(all, [](const auto& exchange) { return !exchange->Life().Alive(); });
    }

    std::vector<std::unique_ptr<HttpCall::Exchange>> all;
};
EngineLocal<Exchanges> exchanges;

}  // namespace

HttpCall HttpCall::Send(Owner owner, HttpRequest request, Callback done) {
    HttpCall call;
    call.exchange_ = exchanges->all.emplace_back(std::make_unique<Exchange>(owner, request, std::move(done))).get();
    return call;
}

void HttpCall::Cancel() {
    if (exchange_) exchange_->End();
}

int64_t HttpCall::BytesReceived() const { return exchange_ && exchange_->transfer ? exchange_->transfer->received : 0; }

float HttpCall::Progress() const {
    if (!exchange_) return 1;
    const int64_t expected = exchange_->transfer ? exchange_->transfer->expected : 0;
    // 512 of 2048 bytes gives 0.25; the cap holds if more arrives than was announced.
    return expected > 0 ? std::min(1.0f, static_cast<float>(BytesReceived()) / static_cast<float>(expected)) : 0;
}

}  // namespace Vantrel
