// The sounds that are playing, summed into one signal. The game's thread adds them and the speaker's reads them.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>

#include "platform/audio/waveform.h"

namespace Vantrel {

/// One playing of a waveform. Only the two atomics may change once it has been added.
struct Voice {
    std::shared_ptr<const Waveform> waveform;
    bool loop = false;
    std::atomic<float> gain = 1;
    std::atomic<bool> stopped = false;
};

class Voices {
public:
    void Add(std::shared_ptr<Voice> voice);
    /// Fills `out` with the next samples at `rate`, and drops the voices that have ended.
    void Render(std::span<float> out, int rate);

private:
    struct Playing {
        std::shared_ptr<Voice> voice;
        /// Trails the voice's gain, since a jump would click.
        float gain = 0;
        double position = 0;

        /// False once there is no more to hear.
        bool AddTo(std::span<float> out, int rate);
    };

    std::mutex mutex_;
    std::vector<Playing> playing_;
};

}  // namespace Vantrel
