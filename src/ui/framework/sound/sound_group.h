// A sound group plays the clips that its provider picks; a manifest plays a group when its event is posted.
#pragma once

#include <limits>

#include "platform/animation/curve.h"
#include "platform/audio/audio.h"
#include "platform/content/load_handle.h"

namespace Vantrel::SoundDesigner {

namespace Providers {

class ISoundProvider {
public:
    virtual ~ISoundProvider() = default;
    virtual AssetReference GetClipRef() = 0;
};

NAMED_ENUM(ESoundClipSelection, Sequential, Randomize);

class SoundClipProvider final : public Component, public ISoundProvider {
public:
    /// Played when the list is empty.
    AssetReference mainClipRef;
    std::vector<AssetReference> clipsRef;
    ESoundClipSelection selection = ESoundClipSelection::Sequential;

    void Describe(Fields& f) override { f("mainClipRef", mainClipRef)("clipsRef", clipsRef)("selection", selection); }
    AssetReference GetClipRef() override;

private:
    int lastSelectedId_ = -1;
};

}  // namespace Providers

namespace Effects {

/// A curve that a template can carry. Groups fade by their own `fadeIn` and `fadeOut`.
struct SoundFade : Component {
    Curve<float> VolumeCurve;
    void Describe(Fields& f) override { f("VolumeCurve", VolumeCurve); }
};
struct SoundFadeIn final : SoundFade {};
struct SoundFadeOut final : SoundFade {};

}  // namespace Effects

class SoundGroup final : public Component {
public:
    bool playOnStart = false;
    /// Gives the node back to the catalogue after playing, which destroys it only if the catalogue made it.
    bool DestroyAfter = false;
    bool Looping = false;
    /// In real time, before the first clip.
    float Delay = 0;
    /// Factors of the volume: by seconds since playing began, and over the clip's last seconds.
    Curve<float> fadeIn{{{0, 1}, {1, 1}}};
    Curve<float> fadeOut{{{0, 1}, {1, 1}}};

    void Describe(Fields& f) override;

    /// Takes the source over from an earlier play once its clip has loaded.
    void Play();
    /// Ends every play, also those that have not begun to sound.
    void Stop();
    [[nodiscard]] const Ref<Vantrel::AudioSource>& AudioSource() const { return audioSource_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void UpdateVolume();
    Routine DoPlay(int play);

    Ref<Vantrel::AudioSource> audioSource_;
    Ref<Providers::ISoundProvider> soundProvider_;
    float originalVolume_ = 1;
    float timeElapsed_ = 0;
    /// Plays are numbered, so that each can tell whether the clip on the source is still its own.
    int lastPlay_ = 0;
    int soundingPlay_ = 0;
};

/// Lets an event through only when so many seconds of real time have passed since the last one that it let through.
struct Throttle {
    double lastEventPosted = std::numeric_limits<double>::lowest();

    [[nodiscard]] bool Accept(float seconds);
};

class SoundManifest final : public Asset {
public:
    void Describe(Fields& f) override;
    [[nodiscard]] const std::string& EventName() const { return eventName_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSoundEvent(const std::string& eventName);
    void Prune();
    void OnTemplateLoaded(const LoadHandle& load);

    std::string eventName_;
    AssetReference soundTemplateRef_;
    float throttle_ = 0;
    bool verbose_ = false;
    int maxInstance_ = 1;

    Throttle gate_;
    LoadHandle template_;
    std::vector<Ref<SoundGroup>> activeGroups_;
};

}  // namespace Vantrel::SoundDesigner
