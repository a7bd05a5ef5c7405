// The text frames of socket.io over a WebSocket (Engine.IO revision 3, root namespace), for both ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantrel {

struct SocketIoFrame {
    enum class Kind {
        Open,        ///< the server's handshake
        Close,       ///< the transport is going away
        Ping,        ///< sent by the client
        Pong,        ///< the server's answer
        Connect,     ///< the server admits the client
        Disconnect,  ///< either end leaves on purpose
        Event,
        Error,  ///< the server refuses the client
        Other,  ///< well formed but of no use here: acknowledgements, binary events, other namespaces
    };

    Kind kind = Kind::Other;
    std::string name;      ///< Open: the connection's id. Event: the event's name.
    std::string argument;  ///< Event: the first argument; a text as it is, any other value as JSON. Error: the reason.
    int pingIntervalMs = 0;
    int pingTimeoutMs = 0;

    /// None for anything malformed. Safe on any bytes.
    [[nodiscard]] static std::optional<SocketIoFrame> Decode(std::string_view text);
    [[nodiscard]] std::string Encode() const;

    bool operator==(const SocketIoFrame&) const = default;
};

}  // namespace Vantrel
