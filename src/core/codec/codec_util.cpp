/*
 * Text is turned into zlib streams, base64 and digests here, and back where that is possible.
 * Besides whole streams, a zlib stream can be assembled from separately deflated pieces: each
 * piece ends on a byte boundary, and the checksums are combined without reading the shared piece
 * again. Inflating goes through one bounded loop, which throws, and a wrapper that logs instead.
 * Inflated text and text decoded from base64 pass through the same UTF-8 step before they are
 * returned.
 */
#include "core/codec/codec_util.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "core/codec/wire_value.h"
#include "platform/base/digest.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Vantrel {
namespace {

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }
std::string_view TextOf(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

std::string ValidUtf8(std::string_view text) {
    // ASCII is already valid UTF-8 and skips the costlier round trip through code points.
    const bool ascii = std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; });
    return ascii ? std::string(text) : Utf8::Encode(Utf8::Decode(text));
}

}  // namespace

namespace CodecUtil {

Bytes Compress(std::string_view text) {
    // `size` goes in as the capacity, the worst case for this length, and comes back as the bytes
    // used.
    uLongf size = compressBound(text.size());
    Bytes bytes(size);
    const int status = compress(bytes.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    if (status != Z_OK) Log::Info("Error compressing bytes : {}", zError(status));
    // Even an empty text compresses to a header and checksum, so an empty result can only mean
    // failure.
    bytes.resize(status == Z_OK ? size : 0);
    return bytes;
}

namespace {

/// Raw deflate blocks, with no header or checksum: the last ends the stream; the others end on a byte, with an empty
/// stored block, so that more blocks may follow.
void Deflate(std::string_view text, bool last, Bytes& out) {
    // Negative window bits make zlib leave out its header and checksum, which `CompressAround`
    // writes itself.
    constexpr int kRawWindowBits = -15, kMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("Cannot start a deflate stream");
    const size_t start = out.size();
    // The bound is meant for a single finishing call; the extra bytes leave room for the flush
    // marker.
    out.resize(start + deflateBound(&stream, text.size()) + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data() + start;
    stream.avail_out = static_cast<uInt>(out.size() - start);
    // All input goes through in one call. Each piece has a stream of its own, so its
    // back-references cannot reach text before it, and it can be placed after any other text.
    const int status = deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    if (status != (last ? Z_STREAM_END : Z_OK)) throw std::runtime_error("Cannot deflate");
}

uint32_t Adler32(std::string_view text) {
    // Adler-32 starts from 1, so an empty text gives 1, the default of `CompressedPart::adler`.
    return static_cast<uint32_t>(adler32_z(1, reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

}  // namespace

CompressedPart CompressPart(std::string_view text) {
    CompressedPart part{{}, Adler32(text), text.size()};
    // The blocks must not be marked as last, or a reader would stop before the text that follows
    // them.
    Deflate(text, false, part.blocks);
    return part;
}

Bytes CompressAround(std::string_view before, const CompressedPart& part, std::string_view after) {
    constexpr uint8_t kHeader[] = {0x78, 0x9C};  // deflate with a window of 32 KiB, at the default level
    Bytes bytes(std::begin(kHeader), std::end(kHeader));
    Deflate(before, false, bytes);
    bytes.insert(bytes.end(), part.blocks.begin(), part.blocks.end());
    Deflate(after, true, bytes);
    // Combining needs the uncompressed length of the second text. For "a" (0x00620062) and "b"
    // (0x00630063) with length 1 it gives 0x012600C4, the checksum of "ab".
    uLong adler = adler32_combine(Adler32(before), part.adler, static_cast<z_off_t>(part.size));
    adler = adler32_combine(adler, Adler32(after), static_cast<z_off_t>(after.size()));
    // The zlib format ends with the checksum, highest byte first.
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(adler >> shift));
    return bytes;
}

std::string DecompressAtMost(const Bytes& bytes, size_t most) {
    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = inflateInit(&stream);

    std::string text;
    // The limit is tested after each chunk, so memory use stays within about one chunk of it: with
    // `most` at 10000, output stops at 16384 bytes at the latest. A truncated stream ends the loop
    // too, as `inflate` reports an error once it can make no progress.
    while (status == Z_OK && text.size() <= most) {
        char chunk[8192];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);

    // Length is tested first, because a loop stopped by the limit can leave `status` at Z_OK,
    // which the next test would report as a broken stream.
    if (text.size() > most) throw WireTooLong(fmt::format("the text inflates beyond {} bytes", most));
    if (status != Z_STREAM_END) throw WireError(zError(status));
    return ValidUtf8(text);
}

std::optional<std::string> Decompress(const Bytes& bytes) {
    try {
        return DecompressAtMost(bytes, kMostInflatedBytes);
    } catch (const WireError& error) {
        Log::Info("Error decompressing bytes : {}", error.what());
        return std::nullopt;
    }
}

std::string Md5(std::string_view text) { return Digest::Hex(Digest::Kind::Md5, text); }
std::string Sha1(std::string_view text) { return Digest::Hex(Digest::Kind::Sha1, text); }
std::string Sha256(std::string_view text) { return Digest::Hex(Digest::Kind::Sha256, text); }

uint32_t Crc32(std::string_view bytes) {
    // CRC-32 starts from 0; "123456789" gives 0xCBF43926.
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string ToHashString(const Bytes& bytes) {
    return Strings::Join(bytes, "", [](uint8_t byte) { return fmt::format("{:02x}", byte); });
}

std::string ToBase64(const Bytes& bytes) { return Base64Encode(TextOf(bytes)); }

Bytes FromBase64(std::string_view base64) {
    const auto bytes = Base64::Decode(base64);
    if (!bytes) throw WireError("The text is not base64");
    return BytesOf(*bytes);
}

std::string Base64Encode(std::string_view text) { return Base64::Encode(text); }
std::string Base64Decode(std::string_view base64) { return ValidUtf8(TextOf(FromBase64(base64))); }

}  // namespace CodecUtil

namespace HashAlgorithm {

std::string Hash(const Bytes& bytes) { return Strings::ToUpper(CodecUtil::Md5(TextOf(bytes))); }

std::string Hash(std::string_view text) {
    Bytes bytes;
    for (const char32_t character : Utf8::Decode(text)) {
        // Beyond U+FFFF a character has two UTF-16 units, and this is the low byte of the first.
        // U+1F600 is D83D DE00, so it adds 3D here and 00 below; the low byte of the second unit
        // equals that of the character itself.
        if (character > 0xFFFF) bytes.push_back(static_cast<uint8_t>((character - 0x10000) >> 10));
        bytes.push_back(static_cast<uint8_t>(character));
    }
    return Hash(bytes);
}

bool CheckHashValue(const Bytes& bytes, std::string_view expected) {
    // Case is ignored, so a lower-case digest from `CodecUtil::Md5` matches as well.
    return Strings::EqualsIgnoreCase(Hash(bytes), expected);
}

bool CheckHashValue(std::string_view text, std::string_view expected) {
    return Strings::EqualsIgnoreCase(Hash(text), expected);
}

}  // namespace HashAlgorithm
}  // namespace Vantrel
