// What the server takes from a connection, at most. docs/local-server.md lists these with what goes beyond each.
#pragma once

#include <cstddef>

namespace Vantrel::Kestova::LocalServer {

/// What one request may inflate to. The game's largest is far smaller.
inline constexpr size_t kMostRequestBytes = 64 << 10;
/// A packet around a request: its packed record, which deflate and base64 make at most a third larger, with the id
/// and the signature; and the packed packet that a socket message carries, again a third larger.
inline constexpr size_t kMostPacketBytes = 2 * kMostRequestBytes;

}  // namespace Vantrel::Kestova::LocalServer
