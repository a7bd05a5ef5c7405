/*
 * Mixes the playing voices into one channel. `Add` and `Render` share the list under a mutex,
 * while changes of gain and stops arrive through each voice's atomics. `Render` lets each voice
 * add itself at the wanted rate, and then limits the sum.
 */
#include "platform/audio/voices.h"

#include "platform/base/math.h"

namespace Vantrel {
namespace {

constexpr float kRampSeconds = 0.02f;
constexpr float kFullScale = 32768;
/// Above this level the sum is bent towards full scale rather than cut off.
constexpr float kKnee = 0.7f;
/// Bounds the list while a stalled device reads nothing.
constexpr size_t kMostVoices = 64;

float Limited(float sample) {
    const float excess = std::abs(sample) - kKnee;
    // A sum of 1.0 exceeds the knee by 0.3 and comes out as 0.7 + 0.3 * tanh(1), about 0.93.
    return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Voices::Add(std::shared_ptr<Voice> voice) {
    if (voice->waveform->samples.empty()) return;
    const std::lock_guard lock(mutex_);
    // Stopped voices may still be fading, so they are cleared early only when the list is full. If
    // that frees no place, the new voice is dropped.
    if (playing_.size() >= kMostVoices) std::erase_if(playing_, [](Playing& p) { return p.voice->stopped.load(); });
    const float gain = voice->gain;
    if (playing_.size() < kMostVoices) playing_.push_back({std::move(voice), gain});
}

void Voices::Render(std::span<float> out, int rate) {
    std::fill(out.begin(), out.end(), 0.f);
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(playing_, [&](Playing& playing) { return !playing.AddTo(out, rate); });
    }
    for (float& sample : out) sample = Limited(sample);
}

bool Voices::Playing::AddTo(std::span<float> out, int rate) {
    const std::vector<int16_t>& samples = voice->waveform->samples;
    // A waveform of 24000 Hz played at 48000 advances half a sample at a time.
    const double step = static_cast<double>(voice->waveform->rate) / rate;
    const bool stopped = voice->stopped;
    const float wanted = stopped ? 0 : voice->gain.load();
    const float ramp = 1 / (kRampSeconds * static_cast<float>(rate));
    for (float& sum : out) {
        if (position >= samples.size()) {
            if (!voice->loop) return false;
            // Keeps the fraction, so a loop does not drift at its seam.
            position = std::fmod(position, samples.size());
        }
        const auto index = static_cast<size_t>(position);
        const float sample = Lerp<float>(samples[index], samples[(index + 1) % samples.size()], position - index);
        gain += std::clamp(wanted - gain, -ramp, ramp);
        sum += sample * gain / kFullScale;
        position += step;
    }
    // A stopped voice stays until its gain has ramped down to 0.
    return !stopped || gain > 0;
}

}  // namespace Vantrel
