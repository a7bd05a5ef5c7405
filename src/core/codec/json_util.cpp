/*
 * JSON text is packed by compressing it, encoding it as base64 and quoting it; unpacking reverses
 * those steps. Both unpackers share the literal reader and differ in how they treat a stream that
 * fails to inflate.
 */
#include "core/codec/json_util.h"

#include <fstream>
#include <sstream>

namespace Vantrel::JsonUtil {

WireString Pack(std::string_view json) {
    const Bytes bytes = CodecUtil::Compress(json);
    if (bytes.empty()) return {};
    // Base64 has no character that JSON must escape, so adding quotes is enough.
    return '"' + CodecUtil::ToBase64(bytes) + '"';
}

namespace {

Bytes BytesOfLiteral(std::string_view packed) {
    if (packed.empty()) return {};
    const WireValue literal = WireValue::Parse(packed);
    if (!literal.IsString() && !literal.IsNull()) throw WireError("expected a string of base64");
    return CodecUtil::FromBase64(literal.Text());
}

}  // namespace

std::optional<std::string> Unpack(std::string_view packed) {
    const Bytes bytes = BytesOfLiteral(packed);
    // No bytes means no text, not a broken stream, so inflating is skipped.
    return bytes.empty() ? std::nullopt : CodecUtil::Decompress(bytes);
}

std::optional<std::string> UnpackAtMost(std::string_view packed, size_t most) {
    const Bytes bytes = BytesOfLiteral(packed);
    return bytes.empty() ? std::nullopt : std::optional(CodecUtil::DecompressAtMost(bytes, most));
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps line endings as they are stored.
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw WireError("Cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace Vantrel::JsonUtil
