// The example mode: the local server speaks the sample protocol of the example socket client instead of the game's.
// A guest login is answered with an example player and a configuration that has `configExample`, and
// "ExampleRequestSetName" renames the player. See docs/devtools.md.
#pragma once

#include <map>
#include <string>

#include "core/codec/wire_value.h"
#include "platform/base/date_time.h"
#include "platform/base/signal.h"

namespace Vantrel {
class NetConnection;
}

namespace Vantrel::Kestova::LocalServer {

class ExampleMode {
public:
    /// The cohort that every configuration names.
    static constexpr int kCohort = 7;

    /// Answers every packet of the connection; `now` is the server's clock. Each readable request is told to
    /// `received` first, by its class's short name and its JSON.
    void Answer(NetConnection& from, const std::string& event, const std::string& text, DateTime now,
                Signal<const std::string&, const std::string&>& received);

private:
    struct Player {
        std::string id, name, avatar;
        DateTime created, lastLogin, updated;
    };

    [[nodiscard]] static WireValue PlayerTree(const Player& player);

    std::map<std::string, Player> players_;        ///< by login id
    std::map<std::string, std::string> loggedIn_;  ///< login id by connection
};

}  // namespace Vantrel::Kestova::LocalServer
