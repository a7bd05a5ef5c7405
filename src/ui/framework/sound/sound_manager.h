// Sound is posted by name; content/sounds/events.yaml says what each name sounds like.
//
//     SoundDesigner::SoundManager::PostEvent("CardFly");
#pragma once

#include "platform/scene/component.h"

namespace Vantrel {

class AudioMixer;

namespace SoundDesigner {

/// The catalogue label of the manifests.
inline constexpr std::string_view kManifestsLabel = "sounds";

/// Broadcasts the names. It lives in the first scene and survives the others; without one, nothing sounds.
class SoundManager final : public Component {
public:
    static inline Ref<SoundManager> Current;
    static Signal<const std::string&>& SoundEventPosted();

    /// A name that nothing answers goes to `ContentCheck`.
    static void PostEvent(const std::string& eventName, float probability = 1);
    /// The delay is in real time.
    static void PostEventDelay(const std::string& eventName, float delay, float probability = 1);
    /// Makes a name known, for a listener that answers it.
    static void DeclareEvent(const std::string& eventName);

    /// The mixer's volumes, in decibels: "bgm_volume", "sfx_volume" and "vo_volume". An unknown one reads 0.
    static void SetParameter(const std::string& paramName, float value);
    [[nodiscard]] static float GetParameter(const std::string& paramName);

    /// Both replace the current manager with that of a template.
    static void CreateFromCatalog(const std::string& location, std::function<void(Ref<SoundManager>)> onComplete = {});
    static Ref<SoundManager> CreateFromResource(const std::string& templateName);

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    static void ForgetCurrent();

    Ref<AudioMixer> audioMixer_;
    /// The manifests under this label are loaded with the manager, for good.
    std::string manifests_;
};

}  // namespace SoundDesigner
}  // namespace Vantrel
