// The codecs of the server protocol: zlib, base64 and digests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel {

using Bytes = std::vector<uint8_t>;

namespace CodecUtil {

/// These two log a failure and answer nothing. A stream that inflates beyond `kMostInflatedBytes` is a failure.
inline constexpr size_t kMostInflatedBytes = 64 << 20;
[[nodiscard]] Bytes Compress(std::string_view text);
[[nodiscard]] std::optional<std::string> Decompress(const Bytes& bytes);
/// For outside input: throws a `WireTooLong` as soon as more than `most` bytes are out, and a `WireError` for a stream
/// that does not inflate.
[[nodiscard]] std::string DecompressAtMost(const Bytes& bytes, size_t most);

/// A piece of a text compressed by itself, to be joined to the rest by `CompressAround`: a text that is sent again
/// and again inside others is compressed once.
struct CompressedPart {
    Bytes blocks;
    uint32_t adler = 1;
    size_t size = 0;
};
[[nodiscard]] CompressedPart CompressPart(std::string_view text);
/// The zlib stream of `before`, the part's text and `after`, as one; a stream that `Decompress` reads like any other.
[[nodiscard]] Bytes CompressAround(std::string_view before, const CompressedPart& part, std::string_view after);

/// Digests are lower-case hexadecimal.
[[nodiscard]] std::string Md5(std::string_view text);
[[nodiscard]] std::string Sha1(std::string_view text);
[[nodiscard]] std::string Sha256(std::string_view text);
[[nodiscard]] std::string ToHashString(const Bytes& bytes);
[[nodiscard]] uint32_t Crc32(std::string_view bytes);

/// Decoding throws a `WireError` for a text that is not base64.
[[nodiscard]] std::string ToBase64(const Bytes& bytes);
[[nodiscard]] Bytes FromBase64(std::string_view base64);
[[nodiscard]] std::string Base64Encode(std::string_view text);
[[nodiscard]] std::string Base64Decode(std::string_view base64);

}  // namespace CodecUtil

/// MD5 in upper case. Of a text it takes the low byte of each UTF-16 unit, so it agrees with `CodecUtil::Md5` only on
/// ASCII.
namespace HashAlgorithm {
[[nodiscard]] std::string Hash(const Bytes& bytes);
[[nodiscard]] std::string Hash(std::string_view text);
[[nodiscard]] bool CheckHashValue(const Bytes& bytes, std::string_view expected);
[[nodiscard]] bool CheckHashValue(std::string_view text, std::string_view expected);
}  // namespace HashAlgorithm

}  // namespace Vantrel
