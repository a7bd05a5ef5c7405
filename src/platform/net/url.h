// Web addresses: taking them apart, and putting outside text into them safely.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantrel {

/// An absolute http or https address.
struct Url {
    bool secure = false;
    std::string host;
    int port = 0;
    std::string path;   ///< starts with "/"; still percent-encoded
    std::string query;  ///< without the "?"; still percent-encoded

    /// None for any other scheme, and for an address without a host.
    [[nodiscard]] static std::optional<Url> Parse(std::string_view text);

    /// "host:port", with the port spelled out.
    [[nodiscard]] std::string Authority() const;
    /// The decoded value of a query parameter.
    [[nodiscard]] std::optional<std::string> Parameter(std::string_view name) const;
};

/// Makes any text fit for one path segment, query value or form value.
[[nodiscard]] std::string PercentEncode(std::string_view text);

/// True for a dotted IPv4 or an IPv6 address, and nothing around it.
[[nodiscard]] bool IsIpAddress(std::string_view text);

}  // namespace Vantrel
