/*
 * Reads a WAVE file by finding its "fmt " and "data" chunks, checking the format, and averaging
 * the channels of each frame into one sample. Whatever does not fit gives no waveform.
 */
#include "platform/audio/waveform.h"

namespace Vantrel {
namespace {

constexpr size_t kFileHeader = 12, kChunkHeader = 8, kFormatSize = 16;
constexpr uint32_t kPcm = 1;

// Starts at the last byte, the most significant: the bytes 44 AC read as 0xAC44, which is 44100.
// The caller must have checked that they exist.
uint32_t LittleEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    while (count-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[at + count]);
    return value;
}

/// Empty when there is no such chunk; cut short when the file is.
std::string_view Chunk(std::string_view file, std::string_view name) {
    for (size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const size_t size = LittleEndian(file, at + 4, 4);
        if (file.substr(at, 4) == name) return file.substr(at + kChunkHeader, size);
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1.
        at += kChunkHeader + size + size % 2;
    }
    return {};
}

}  // namespace

std::optional<Waveform> Waveform::FromWave(std::string_view file) {
    if (file.size() < kFileHeader || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return std::nullopt;
    const std::string_view format = Chunk(file, "fmt "), data = Chunk(file, "data");
    if (format.size() < kFormatSize || LittleEndian(format, 0, 2) != kPcm || LittleEndian(format, 14, 2) != 16) {
        return std::nullopt;
    }
    const size_t channels = LittleEndian(format, 2, 2);
    Waveform waveform;
    waveform.rate = static_cast<int>(LittleEndian(format, 4, 4));
    if (channels == 0 || waveform.rate <= 0) return std::nullopt;

    // Counts whole frames, so 10 bytes of stereo give 2 samples and the loop below stays within
    // `data`.
    waveform.samples.resize(data.size() / (2 * channels));
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    for (int16_t& sample : waveform.samples) {
        int64_t sum = 0;
        for (size_t i = 0; i < channels; ++i, bytes += 2) sum += static_cast<int16_t>(bytes[0] | bytes[1] << 8);
        // The cast keeps the division signed; an unsigned divisor would turn a negative sum into a
        // huge number.
        sample = static_cast<int16_t>(sum / static_cast<int64_t>(channels));
    }
    return waveform;
}

}  // namespace Vantrel
