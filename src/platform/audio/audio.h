// Clips, the sources that play them, and the mixer that holds the player's volumes.
#pragma once

#include "platform/audio/waveform.h"
#include "platform/content/asset.h"
#include "platform/scene/component.h"

namespace Vantrel {

struct Voice;

/// content/sounds/<name>.wav, under the key "sounds/<name>".
class AudioClip final : public Asset {
public:
    explicit AudioClip(Waveform waveform) : waveform_(std::make_shared<Waveform>(std::move(waveform))) {}

    [[nodiscard]] float Length() const { return waveform_->Seconds(); }

private:
    friend class AudioSource;
    std::shared_ptr<const Waveform> waveform_;
};

/// A data asset of named volumes in decibels: `volumes: { bgm_volume: 0 }`.
class AudioMixer final : public Asset {
public:
    /// At or below this, nothing is heard.
    static constexpr float kSilence = -80;

    void Describe(Fields& f) override { f("volumes", volumes_); }

    /// A name that the mixer lacks has no volume, and cannot be given one.
    [[nodiscard]] std::optional<float> Volume(const std::string& name) const;
    void SetVolume(const std::string& name, float decibels);

private:
    OrderedMap<std::string, float> volumes_;
};

/// Plays one clip at a time, in real time, and behaves the same with or without a sound device.
class AudioSource final : public Component {
public:
    /// Raised as any source starts: how a test hears.
    static Signal<const AudioSource&>& Started();

    float volume = 1;
    bool loop = false;
    /// Plays `clip` each time that the source is enabled.
    bool playOnCreate = false;
    Ref<AudioMixer> mixer;
    /// The mixer's volume that applies.
    std::string group;

    ~AudioSource() override { Stop(); }
    void Describe(Fields& f) override;

    [[nodiscard]] const Ref<AudioClip>& Clip() const { return clip_; }
    /// Another clip stops the one that is playing.
    void SetClip(const Ref<AudioClip>& clip);

    /// From the beginning.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    /// Its own volume times the mixer's: 0 is silent, 1 the clip as recorded.
    [[nodiscard]] float Gain() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    Ref<AudioClip> clip_;
    std::shared_ptr<Voice> voice_;
    double endsAt_ = 0;
};

}  // namespace Vantrel
