// Message digests and base64, on raw bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Digest {
enum class Kind { Md5, Sha1, Sha256 };
/// In lower-case hexadecimal.
[[nodiscard]] std::string Hex(Kind kind, std::string_view bytes);
}  // namespace Vantrel::Digest

namespace Vantrel::Base64 {
[[nodiscard]] std::string Encode(std::string_view bytes);
[[nodiscard]] std::optional<std::string> Decode(std::string_view text);
}  // namespace Vantrel::Base64
