// Message digests and base64, on raw bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Digest {
enum class Kind { Md5, Sha1, Sha256 };
/// In lower-case hexadecimal.
[[nodiscard]] std::string Hex(Kind kind, std::string_view bytes);
/// The keyed digest (HMAC) of the bytes, in lower-case hexadecimal.
[[nodiscard]] std::string KeyedHex(Kind kind, std::string_view key, std::string_view bytes);
/// Compares two digests in a time that does not tell where they differ.
[[nodiscard]] bool Same(std::string_view digest, std::string_view other);
}  // namespace Vantrel::Digest

namespace Vantrel::Base64 {
[[nodiscard]] std::string Encode(std::string_view bytes);
[[nodiscard]] std::optional<std::string> Decode(std::string_view text);
}  // namespace Vantrel::Base64
