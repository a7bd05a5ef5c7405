/*
 * Translates between the text of a frame and `SocketIoFrame`. The first digit gives the outer
 * type, and a '4' wraps a message whose own type is the second digit, so `42["chat","hi"]` becomes
 * an event named chat with the argument hi. Malformed text decodes to `std::nullopt`, whereas a
 * valid frame that has no use here becomes a default `SocketIoFrame`, so that a caller can tell
 * the two apart.
 */
#include "platform/net/socket_io_frame.h"

#include <nlohmann/json.hpp>

namespace Vantrel {
namespace {

using Json = nlohmann::json;
using Kind = SocketIoFrame::Kind;

constexpr int kDeepestArgument = 64;
constexpr double kLongestPingMs = 24 * 60 * 60 * 1000;

/// Writing a value back as text recurses, so depth is refused before it is parsed.
bool IsTooDeep(std::string_view text) {
    // Brackets inside strings do not count, and an escaped quote does not end a string. 64 open
    // levels pass; the 65th is refused.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            if (c == '\\') ++i;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kDeepestArgument) {
            return true;
        }
    }
    return false;
}

/// Null for malformed text.
Json Parse(std::string_view text) {
    Json value = IsTooDeep(text) ? Json() : Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A failed parse gives a discarded value; as null it fails the callers' type checks like any
    // other wrong value.
    if (value.is_discarded()) value = nullptr;
    return value;
}

// Text that is not valid UTF-8 would make `dump` throw by default; here the bad bytes are
// replaced.
std::string Write(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A string gives its bare content and other values their JSON, so "5" and 5 both give 5; null
// gives empty text.
std::string TextOf(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : Write(value);
}

/// 0 unless the value is a sensible duration.
int MillisecondsOf(const Json& value) {
    const double number = value.is_number() ? value.get<double>() : 0;
    // Capped before the cast, since a double too large for an int has no defined result. A
    // fraction such as 0.5 becomes 0.
    return number > 0 ? static_cast<int>(std::min(number, kLongestPingMs)) : 0;
}

std::optional<SocketIoFrame> DecodeHandshake(std::string_view text) {
    // Not const, because `[]` then adds a null for a missing key, which the checks below refuse;
    // on a const object a missing key is undefined behaviour.
    Json fields = Parse(text);
    if (!fields.is_object() || !fields["sid"].is_string()) return std::nullopt;
    SocketIoFrame frame{.kind = Kind::Open,
                        .name = TextOf(fields["sid"]),
                        .pingIntervalMs = MillisecondsOf(fields["pingInterval"]),
                        .pingTimeoutMs = MillisecondsOf(fields["pingTimeout"])};
    // A zero would make the client's ping or pong deadline due at once.
    if (frame.pingIntervalMs == 0 || frame.pingTimeoutMs == 0) return std::nullopt;
    return frame;
}

std::optional<SocketIoFrame> DecodeEvent(std::string_view text) {
    // In `4217["chat","hi"]` the 17 is an acknowledgement id, skipped and not kept. Text with
    // nothing after the digits is malformed.
    const size_t afterAcknowledgementId = text.find_first_not_of("0123456789");
    if (afterAcknowledgementId == std::string_view::npos) return std::nullopt;
    const Json items = Parse(text.substr(afterAcknowledgementId));
    if (!items.is_array() || items.empty() || !items[0].is_string()) return std::nullopt;
    return SocketIoFrame{Kind::Event, TextOf(items[0]), items.size() > 1 ? TextOf(items[1]) : ""};
}

std::optional<SocketIoFrame> DecodeMessage(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    std::string_view rest = text.substr(1);
    if (rest.starts_with('/')) {
        // "/" and "/," name the default namespace and are stripped; a message for another one,
        // such as "/admin,", is valid but ignored.
        if (rest != "/" && !rest.starts_with("/,")) return SocketIoFrame{};
        rest.remove_prefix(std::min<size_t>(2, rest.size()));
    }
    switch (text[0]) {
        case '0': return SocketIoFrame{Kind::Connect};
        case '1': return SocketIoFrame{Kind::Disconnect};
        case '2': return DecodeEvent(rest);
        case '4': return SocketIoFrame{.kind = Kind::Error, .argument = TextOf(Parse(rest))};
        default: return SocketIoFrame{};
    }
}

}  // namespace

std::optional<SocketIoFrame> SocketIoFrame::Decode(std::string_view text) {
    if (text.empty()) return std::nullopt;
    switch (text[0]) {
        case '0': return DecodeHandshake(text.substr(1));
        case '1': return SocketIoFrame{Kind::Close};
        case '2': return SocketIoFrame{Kind::Ping};
        case '3': return SocketIoFrame{Kind::Pong};
        case '4': return DecodeMessage(text.substr(1));
        case '5':
        case '6': return SocketIoFrame{};
        default: return std::nullopt;
    }
}

std::string SocketIoFrame::Encode() const {
    switch (kind) {
        case Kind::Open:
            return "0" + Write({{"sid", name},
                                {"upgrades", Json::array()},
                                {"pingInterval", pingIntervalMs},
                                {"pingTimeout", pingTimeoutMs}});
        case Kind::Close: return "1";
        case Kind::Ping: return "2";
        case Kind::Pong: return "3";
        case Kind::Connect: return "40";
        case Kind::Disconnect: return "41";
        // The argument goes out as a JSON string even when it holds JSON itself: {"x":1} is sent
        // quoted and escaped, not as an object.
        case Kind::Event: return "42" + Write(Json::array({name, argument}));
        case Kind::Error: return "44" + Write(argument);
        case Kind::Other: break;
    }
    return "6";
}

}  // namespace Vantrel
