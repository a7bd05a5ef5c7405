// The local game server: enough of a server to play and to test on one machine. See docs/local-server.md.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "platform/base/signal.h"

namespace Vantrel::Kestova::LocalServer {

class Lounge;
class WebSite;
struct World;

/// It runs in the frames of the main loop, and keeps its accounts in the profile.
class Server : public Object {
public:
    static constexpr const char* kMemoryAddress = "http://kestova.test:3000";

    /// The seed decides the deals. Throws a `ContentError` for a mistake in content/server/.
    explicit Server(uint64_t seed);
    ~Server() override;

    /// Port 0 takes a free one. False when the port is taken.
    [[nodiscard]] bool ListenOnLoopback(int port = 0);
    /// For the clients of this process, with no socket.
    void ListenInMemory();
    [[nodiscard]] const std::string& Address() const;
    /// From now on it speaks only the example client's protocol (docs/devtools.md).
    void SpeakExample();

    /// Carries out one test control, such as {"refuse", "ERR_PLAYER_BANNED"}. Throws `std::invalid_argument`.
    void Control(const std::vector<std::string>& words);

    /// Raised for each request that reaches it, before it is answered: its class and its fields, as JSON.
    [[nodiscard]] Signal<const std::string&, const std::string&>& RequestReceived();

    /// For tests that look at the accounts and the tables.
    [[nodiscard]] World& GetWorld();
    [[nodiscard]] Lounge& GetLounge();
    [[nodiscard]] const WebSite& GetWebSite() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

/// Sets the settings through which the client finds its server ("server.url", "server.discoveryUrl") and its feedback
/// form.
void PointClientAt(const std::string& address);

}  // namespace Vantrel::Kestova::LocalServer
