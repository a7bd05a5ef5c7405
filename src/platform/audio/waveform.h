// Sampled sound, and reading it from a WAVE file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Vantrel {

/// One channel.
struct Waveform {
    int rate = 1;
    std::vector<int16_t> samples;

    [[nodiscard]] float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }

    /// None unless the file holds 16-bit PCM. Several channels are averaged.
    [[nodiscard]] static std::optional<Waveform> FromWave(std::string_view file);
};

}  // namespace Vantrel
