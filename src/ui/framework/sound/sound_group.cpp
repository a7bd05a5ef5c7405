/*
 * Plays clips through numbered routines and ties sound events to groups made from templates. A
 * manifest filters its event by name and throttle, loads its template on first use, then plays the
 * group that it made. Each play of a group waits for its delay, loads the clip that the provider
 * picks and takes over the audio source, and an older play notices this by the number and leaves.
 * Volume is worked out anew on each update from the elapsed time.
 */
#include "ui/framework/sound/sound_group.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "ui/framework/assets/asset_components.h"
#include "ui/framework/sound/sound_manager.h"

namespace Vantrel::SoundDesigner {

using Assets::Components::CatalogInstance;
using Assets::Components::ObjectAsyncOpReleaser;

namespace {

// Bounds the search for a clip other than the last one. With a single clip every draw repeats it,
// and without a limit the loop would not end.
constexpr int kMostDraws = 10;

/// Releases a load when the routine that holds it moves on, ends or is stopped.
struct HeldLoad {
    // Declared inside the loop of DoPlay, so each round releases its own load, also on a break or
    // an early return.
    LoadHandle handle;
    ~HeldLoad() { handle.Release(); }
};

}  // namespace

AssetReference Providers::SoundClipProvider::GetClipRef() {
    const int count = static_cast<int>(clipsRef.size());
    if (count == 0) return mainClipRef;
    // Starting from -1, three clips in sequence give 0, 1, 2 and then 0 again.
    int index = (lastSelectedId_ + 1) % count;
    for (int draw = 0; selection == ESoundClipSelection::Randomize && draw < kMostDraws; ++draw) {
        index = Random::Shared().Range(0, count);
        if (index != lastSelectedId_) break;
    }
    lastSelectedId_ = index;
    return clipsRef[index];
}

void SoundGroup::Describe(Fields& f) {
    f("playOnStart", playOnStart)("DestroyAfter", DestroyAfter)("Looping", Looping)("Delay", Delay);
    f("fadeIn", fadeIn)("fadeOut", fadeOut);
    f.Method("Play", this, &SoundGroup::Play).Method("Stop", this, &SoundGroup::Stop);
}

void SoundGroup::OnCreate() {
    audioSource_ = GetNode()->GetOrAddComponent<Vantrel::AudioSource>();
    // The source's own start is switched off and taken over as playOnStart, so that the first
    // sound also goes through DoPlay with its delay and clip choice.
    playOnStart |= std::exchange(audioSource_->playOnCreate, false);
    // Read before the first UpdateVolume, which overwrites the source's volume with a scaled
    // value.
    originalVolume_ = audioSource_->volume;
    Looping |= audioSource_->loop;
    soundProvider_ = GetComponent<Providers::ISoundProvider>();
}

void SoundGroup::OnStart() {
    if (playOnStart) Play();
}

void SoundGroup::OnUpdate() {
    timeElapsed_ += Time::RealDelta();
    UpdateVolume();
}

void SoundGroup::UpdateVolume() {
    const Ref<AudioClip>& clip = audioSource_->Clip();
    // A looping group or an empty source has no end, so the fade-out is read far before its first
    // key. For a clip of 5 seconds and a fade-out from 0 to 1, fading begins at 4, and at 4.5 the
    // curve is read at 0.5.
    const float end = clip && !Looping ? clip->Length() : std::numeric_limits<float>::max();
    const float fadeOutFrom = end - (fadeOut.End() - fadeOut.Start());
    audioSource_->volume =
        fadeIn.Evaluate(timeElapsed_) * fadeOut.Evaluate(timeElapsed_ - fadeOutFrom) * originalVolume_;
}

// An earlier play is not stopped here. It keeps sounding until the new one has its clip, so a slow
// load leaves no silence.
void SoundGroup::Play() { StartRoutine(DoPlay(++lastPlay_)); }

void SoundGroup::Stop() {
    StopAllRoutines();
    // The source is still empty if the group is stopped before its creation.
    if (audioSource_) audioSource_->SetClip(nullptr);
    // The node is given back whatever DestroyAfter says; that flag only matters for a play that
    // ends by itself.
    CatalogInstance::Release(*GetNode());
}

Routine SoundGroup::DoPlay(int play) {
    Delay = std::max(Delay, 0.f);
    co_await RealSeconds(Delay);
    timeElapsed_ = 0;
    // Sets the fade's first value now, so that the clip does not start at the volume left by an
    // earlier play.
    UpdateVolume();
    do {
        const HeldLoad load{Catalog::Load<AudioClip>(soundProvider_->GetClipRef())};
        co_await load.handle;
        const Ref<AudioClip> clip = load.handle.Result<AudioClip>();
        if (!clip) {
            Log::Warning("SoundGroup {}: the clip failed to load. {}", GetNode()->Name(), load.handle.Error());
            // Only the play that owns the source may silence it; another play may be sounding
            // there.
            if (soundingPlay_ == play) audioSource_->SetClip(nullptr);
            break;
        }
        // If play 2 is already sounding when the clip of play 1 arrives, 2 > 1 and play 1 gives
        // up.
        if (soundingPlay_ > play) co_return;
        // A looping source goes round by itself, without the gap of a load.
        const bool goingRound = soundingPlay_ == play && audioSource_->Clip() == clip;
        soundingPlay_ = play;
        audioSource_->SetClip(clip);
        if (!goingRound) audioSource_->Play();

        co_await RealSeconds(clip->Length());
        if (soundingPlay_ != play) co_return;
        // When the source loops by itself the clip stays on it, so that the next round can
        // recognise it and not restart it.
        if (!Looping || !audioSource_->loop) audioSource_->SetClip(nullptr);
    } while (Looping);
    // A play that was taken over has returned earlier, so it does not give the node back under its
    // successor.
    if (DestroyAfter) CatalogInstance::Release(*GetNode());
}

bool Throttle::Accept(float seconds) {
    // With 0.5 seconds, an event accepted at 10.0 refuses one at 10.3 and lets one at 10.5
    // through. A refused event does not move the time, so a steady stream still gets through.
    if (Time::RealNow() < lastEventPosted + seconds) return false;
    lastEventPosted = Time::RealNow();
    return true;
}

void SoundManifest::Describe(Fields& f) {
    f("eventName", eventName_)("soundTemplateRef", soundTemplateRef_)("throttle", throttle_)("verbose", verbose_);
    f("maxInstance", maxInstance_).AfterRead([this](const Data& data) {
        // Prune counts back maxInstance - 1 places from the end of the list, which with 0 would
        // point past it.
        if (maxInstance_ < 1) data.Fail("maxInstance is at least 1");
    });
}

void SoundManifest::OnEnable() {
    SoundManager::DeclareEvent(eventName_);
    SoundManager::SoundEventPosted().Add(this, &SoundManifest::OnSoundEvent);
    if (verbose_) Log::Info("SoundManifest {} registered", Name());
    gate_.lastEventPosted = -1;
}

void SoundManifest::OnDisable() {
    SoundManager::SoundEventPosted().RemoveAll(this);
    // The list is emptied before the nodes are destroyed, so nothing run by their destruction
    // finds half-dead groups in it.
    for (const Ref<SoundGroup>& group : std::exchange(activeGroups_, {})) {
        if (group) group->GetNode()->Destroy();
    }
    if (verbose_) Log::Info("SoundManifest {} unregistered and destroyed", Name());
}

void SoundManifest::OnSoundEvent(const std::string& eventName) {
    if (eventName != eventName_ || !gate_.Accept(throttle_)) return;
    if (verbose_) Log::Info("SoundManifest {} triggered on event {}", Name(), eventName);
    Prune();
    if (!template_.IsValid()) {
        if (!soundTemplateRef_.RuntimeKeyIsValid()) return;
        template_ = Catalog::Load<Template>(soundTemplateRef_);
        template_.OnCompleted(this, Guard(this, &SoundManifest::OnTemplateLoaded));
    } else if (activeGroups_.empty()) {
        // The load may still be running here, since the handle is valid from the first event on;
        // OnTemplateLoaded checks for success and then plays nothing for this event.
        OnTemplateLoaded(template_);
    } else {
        activeGroups_.front()->Play();
    }
}

void SoundManifest::Prune() {
    // Groups whose nodes are gone must leave first, since the calls below and the replay in
    // OnSoundEvent use the entries without a test.
    std::erase_if(activeGroups_, [](const auto& group) { return !group; });
    if (std::ssize(activeGroups_) <= maxInstance_) return;
    const auto kept = activeGroups_.end() - (maxInstance_ - 1);
    std::for_each(activeGroups_.begin(), kept, [](const auto& group) { group->Stop(); });
    activeGroups_.erase(activeGroups_.begin(), kept);
}

void SoundManifest::OnTemplateLoaded(const LoadHandle& load) {
    if (!load.Succeeded()) {
        const std::string why =
            load.Error().empty() ? fmt::format("status being {}", NameOf(load.Status())) : load.Error();
        if (verbose_) Log::Error("Cannot instantiate sound group {} due to {}", soundTemplateRef_.key, why);
        return;
    }
    if (verbose_) {
        Log::Info("SoundManifest {} loaded {}", Name(), soundTemplateRef_.key);
        Log::Info("op.Status is {}", NameOf(load.Status()));
        Log::Info("JSON : \"{}\"", NameOf(load.Status()));
    }
    const Ref<Node> node = ObjectAsyncOpReleaser::InstantiateHolding(load);
    // The template's top node must carry a SoundGroup, as it is played at once. Later events
    // replay this group while it lives.
    activeGroups_.emplace_back(node->GetComponent<SoundGroup>())->Play();
}

}  // namespace Vantrel::SoundDesigner
