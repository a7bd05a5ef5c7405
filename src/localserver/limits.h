// What the server takes from a connection, or from all of them, at most. docs/local-server.md lists these with what
// goes beyond each.
#pragma once

#include <cstddef>

namespace Vantrel::Kestova::LocalServer {

/// What one request may inflate to. The game's largest is far smaller.
inline constexpr size_t kMostRequestBytes = 64 << 10;
/// A packet around a request: its packed record, which deflate and base64 make at most a third larger, with the id
/// and the signature; and the packed packet that a socket message carries, again a third larger.
inline constexpr size_t kMostPacketBytes = 2 * kMostRequestBytes;
/// A socket message beyond this closes its connection; one below it that holds too large a packet is refused.
inline constexpr size_t kLargestSocketMessage = 2 * kMostPacketBytes;
/// What a connection may hold of its answers and news that its client has not read, some hundreds of the largest:
/// beyond it the client has stopped reading, and the connection is dropped.
inline constexpr size_t kMostUnreadBytes = 4 << 20;

/// The accounts that the server makes, guests and others together: beyond it a login that no account has is refused
/// with ERR_NO_PERMISSION, while every account that there is still logs in. An account takes some 45 KB of memory, and
/// its save some 35 KB of the disk with its last good copy.
inline constexpr size_t kMostAccounts = 5000;
/// Of how many accounts, the latest used, the server keeps the text of the save and that of the reply's record (some
/// 17 KB each) and the compressed record besides the account: of the others it keeps a digest of the save, which a
/// save is compared with, and the record is written again when it is next asked for.
inline constexpr size_t kHeldAccounts = 500;

/// How many of its latest requests a player remembers, with their answers, across connections: a repeat of one of them
/// (a game that tries again once it is connected again) is answered as it was, and not carried out again. A connection
/// that nobody has logged in on yet remembers its own.
inline constexpr size_t kRememberedRequests = 64;
/// How long a request is remembered.
inline constexpr double kRememberedSeconds = 600;

// Texts that a player sends and the server keeps, or shows to the others at a table. Longer ones are refused with
// ERR_INPUT_TOO_LONG.
inline constexpr size_t kLongestName = 16;
/// A language as the game names it, such as "th".
inline constexpr size_t kLongestLanguage = 16;
inline constexpr size_t kLongestPushToken = 4096;
/// Of a request, which its answer carries back and its connection remembers; the game's are of 36.
inline constexpr size_t kLongestRequestID = 64;
/// A form posted to /feedback, which is added to feedback.txt; a longer one is refused with HTTP status 413.
inline constexpr size_t kLongestFeedback = 16 << 10;

}  // namespace Vantrel::Kestova::LocalServer
