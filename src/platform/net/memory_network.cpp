/*
 * Plays the network inside one process with linked pairs of objects. ListenInMemory enters a Port
 * under the URL's authority; connecting or requesting looks it up, hands the far end to that port
 * and returns the near end to the client. A null result means that the address is not handled in
 * memory, which is different from a refusal.
 */
#include "platform/net/memory_network.h"

#include <map>

#include "platform/base/engine_local.h"
#include "platform/net/transport.h"

namespace Vantrel {
namespace Transport {
namespace {

constexpr const char* kRefused = "Connection refused";

struct Network {
    std::map<std::string, Ref<Port>> ports;
    bool isolated = false;
};
EngineLocal<Network> network;

/// None for an address of the real network; an empty handle for one that refuses.
std::optional<Ref<Port>> PortAt(const Url& url) {
    // An entry stays after its port is gone and then holds an empty handle, so the address is
    // refused even when the network is not isolated.
    if (const auto found = network->ports.find(url.Authority()); found != network->ports.end()) return found->second;
    return network->isolated ? std::optional(Ref<Port>()) : std::nullopt;
}

struct MemoryChannel : Channel {
    // Destroying either end tells the other that the connection is closed.
    ~MemoryChannel() override {
        if (peer) peer->Receive({.text = "Connection closed", .closed = true});
    }
    void Send(const std::string& text) override {
        if (peer) peer->Receive({text});
    }
    /// What the other end has not read of what came to it.
    size_t Unsent() const override { return peer ? peer->Unread() : 0; }

    Ref<Channel> peer;
};

struct MemoryTransfer : Transfer, Object {
    std::optional<HttpResponse> Poll() override { return std::move(response); }

    std::optional<HttpResponse> response;
};

struct MemoryInquiry : Inquiry {
    // An inquiry dropped without an answer still ends its request, with an error. After a real
    // answer `asker` is null and this does nothing.
    ~MemoryInquiry() override { MemoryInquiry::Answer({.error = "Connection closed"}); }
    void Answer(const HttpResponse& response) override {
        if (!asker) return;
        asker->response = response;
        // A Head request gets the status but no body, so the byte counts below are 0.
        if (request.method == HttpMethod::Head) asker->response->body.clear();
        asker->received = asker->expected = std::ssize(asker->response->body);
        asker = nullptr;
    }

    Ref<MemoryTransfer> asker;
};

}  // namespace

std::unique_ptr<Channel> ConnectInMemory(const Url& url) {
    const auto port = PortAt(url);
    if (!port) return nullptr;
    auto near = std::make_unique<MemoryChannel>();
    if (*port) {
        auto far = std::make_unique<MemoryChannel>();
        near->peer = far.get();
        far->peer = near.get();
        (*port)->channels.push_back(std::move(far));
    } else {
        // The client gets a channel that is already closed, not null, because null would stand for
        // an address of the real network.
        near->Receive({.text = kRefused, .closed = true});
    }
    return near;
}

std::unique_ptr<Transfer> RequestInMemory(const Url& url, const HttpRequest& request) {
    const auto port = PortAt(url);
    if (!port) return nullptr;
    auto transfer = std::make_unique<MemoryTransfer>();
    if (*port) {
        auto inquiry = std::make_unique<MemoryInquiry>();
        inquiry->request = request;
        inquiry->asker = transfer.get();
        (*port)->inquiries.push_back(std::move(inquiry));
    } else {
        transfer->response = HttpResponse{.error = kRefused};
    }
    return transfer;
}

std::unique_ptr<Port> ListenInMemory(const Url& url) {
    // The brackets create the entry if there is none. Only a port that is still alive blocks the
    // address; an entry left by an earlier one is used again.
    Ref<Port>& slot = network->ports[url.Authority()];
    if (slot) return nullptr;
    auto port = std::make_unique<Port>();
    // The scheme is not part of the key, so http and https at the same authority cannot both be
    // listened on.
    port->url = (url.secure ? "https://" : "http://") + url.Authority();
    slot = port.get();
    return port;
}

}  // namespace Transport

void MemoryNetwork::SetIsolated(bool isolated) { Transport::network->isolated = isolated; }

}  // namespace Vantrel
