/*
 * Plays clips through a `Voice` that the source shares with the speaker. `Play` drops the old
 * voice and fills in a new one, `OnUpdate` keeps its gain in step with the mixer, and `Stop` flags
 * it and lets go, which leaves the speaker's side to fade it out. Whether a source is playing is
 * told by the clock and not by the device.
 */
#include "platform/audio/audio.h"

#include "platform/audio/speaker.h"
#include "platform/audio/voices.h"
#include "platform/base/engine_local.h"
#include "platform/base/time.h"

namespace Vantrel {

std::optional<float> AudioMixer::Volume(const std::string& name) const {
    return volumes_.contains(name) ? std::optional(volumes_.at(name)) : std::nullopt;
}

void AudioMixer::SetVolume(const std::string& name, float decibels) {
    if (volumes_.contains(name)) volumes_[name] = decibels;
}

Signal<const AudioSource&>& AudioSource::Started() {
    static EngineLocal<Signal<const AudioSource&>> started;
    return *started;
}

void AudioSource::Describe(Fields& f) {
    f("clip", clip_)("volume", volume)("loop", loop)("playOnCreate", playOnCreate)("mixer", mixer)("group", group);
    f.Method("Play", this, &AudioSource::Play).Method("Stop", this, &AudioSource::Stop);
}

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
    if (clip != clip_) Stop();
    clip_ = clip;
}

void AudioSource::Play() {
    // Comes before the checks, so the old sound ends even when there is no clip to start.
    Stop();
    if (!clip_ || !ActiveAndEnabled()) return;
    voice_ = std::make_shared<Voice>();
    voice_->waveform = clip_->waveform_;
    voice_->loop = loop;
    voice_->gain = Gain();
    endsAt_ = Time::RealNow() + clip_->Length();
    Speaker::Play(voice_);
    Started().Raise(*this);
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(voice_, nullptr)) voice->stopped = true;
}

bool AudioSource::IsPlaying() const { return voice_ && (voice_->loop || Time::RealNow() < endsAt_); }

float AudioSource::Gain() const {
    const float decibels = mixer ? mixer->Volume(group).value_or(0) : 0;
    // Twenty decibels are a factor of ten: at -20 a `volume` of 1 gives 0.1, and at 0 it stays 1.
    return decibels > AudioMixer::kSilence ? volume * std::pow(10.f, decibels / 20) : 0;
}

void AudioSource::OnEnable() {
    if (playOnCreate) Play();
}

void AudioSource::OnUpdate() {
    if (voice_) voice_->gain = Gain();
}

}  // namespace Vantrel
