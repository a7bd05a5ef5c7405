/*
 * Passes sound names from whoever posts them to the listeners of one signal, and sets mixer
 * volumes. The signal and the known names belong to the engine, not to a manager, so listeners
 * stay subscribed when the manager is replaced. A manager must still exist for a post to be
 * accepted, and creating one loads the manifests that answer the names.
 */
#include "ui/framework/sound/sound_manager.h"

#include <set>

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"

namespace Vantrel::SoundDesigner {
namespace {

struct Events : Object {
    Signal<const std::string&> posted;
    std::set<std::string> known;
};
EngineLocal<Events> events;

void Broadcast(const std::string& eventName) {
    if (!eventName.empty() && !events->known.contains(eventName)) {
        ContentCheck::Report(fmt::format("There is no sound event '{}'", eventName));
    }
    // An unknown name is reported but still raised.
    events->posted.Raise(eventName);
}

/// A certain event draws no number, so that adding a sound leaves a seeded run as it was.
bool Happens(float probability) { return probability >= 1 || Random::Shared().Value() < probability; }

}  // namespace

Signal<const std::string&>& SoundManager::SoundEventPosted() { return events->posted; }

void SoundManager::PostEvent(const std::string& eventName, float probability) {
    // Chance is tested last, so a post without a manager or a name draws no random number.
    if (Current && !eventName.empty() && Happens(probability)) Broadcast(eventName);
}

void SoundManager::PostEventDelay(const std::string& eventName, float delay, float probability) {
    // The chance is drawn now, not when the delay ends.
    if (!Current || !Happens(probability)) return;
    if (delay <= 0) return Broadcast(eventName);
    Timer::After(
        Current, delay, [eventName] { Broadcast(eventName); }, Clock::Real);
}

void SoundManager::DeclareEvent(const std::string& eventName) { events->known.insert(eventName); }

void SoundManager::SetParameter(const std::string& paramName, float value) {
    if (Current && Current->audioMixer_) Current->audioMixer_->SetVolume(paramName, value);
}

// Reads 0 as well when there is no manager or no mixer, so 0 does not prove that the parameter
// exists.
float SoundManager::GetParameter(const std::string& paramName) {
    return Current && Current->audioMixer_ ? Current->audioMixer_->Volume(paramName).value_or(0) : 0;
}

void SoundManager::CreateFromCatalog(const std::string& location, std::function<void(Ref<SoundManager>)> onComplete) {
    // The old manager goes before the load, since a new one destroys itself if Current is set.
    // Until the load completes, posts are dropped.
    ForgetCurrent();
    Catalog::Load<Template>(location).OnCompleted(&*events, [=](const LoadHandle& load) {
        // On failure the callback is not called.
        if (!load.Succeeded()) return Log::Warning("SoundManager: cannot instantiate {}", location);
        const auto manager = load.Result<Template>()->Instantiate()->GetComponent<SoundManager>();
        if (onComplete) onComplete(manager);
    });
}

Ref<SoundManager> SoundManager::CreateFromResource(const std::string& templateName) {
    ForgetCurrent();
    const auto layout = Catalog::Get<Template>(templateName);
    if (!layout) Log::Warning("SoundManager: cannot instantiate {}", templateName);
    return layout ? layout->Instantiate()->GetComponent<SoundManager>() : nullptr;
}

void SoundManager::Describe(Fields& f) { f("audioMixer", audioMixer_)("manifests", manifests_); }

void SoundManager::OnCreate() {
    if (Current) return Destroy();
    Current = this;
    GetNode()->KeepAcrossScenes();
    Animator::SoundCued().Add(this, [](const std::string& eventName) { PostEvent(eventName); });
    // At once, since the first screen may post in this very frame.
    for (const std::string& key : Catalog::KeysWithLabel(manifests_)) (void)Catalog::Get<Asset>(key);
}

void SoundManager::OnDestroy() {
    // A surplus manager, or one already replaced, must not clear the reference to the one in use.
    if (Current == this) Current = nullptr;
}

void SoundManager::ForgetCurrent() {
    // Current is emptied before the destruction, so a successor can register even if the old one
    // is not gone yet.
    if (const auto manager = std::exchange(Current, nullptr)) manager->Destroy();
}

}  // namespace Vantrel::SoundDesigner
