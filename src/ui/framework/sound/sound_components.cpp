/*
 * Connects nodes to the sound events in both directions: one component posts its event at a chosen
 * moment, the two others listen and play or stop a group. Posting goes through SoundManager, which
 * raises one shared signal, and each listener compares the name with its own. Listeners declare
 * their names on creation, so that posting them is not reported as unknown.
 */
#include "ui/framework/sound/sound_components.h"

#include "platform/widgets/selectable.h"
#include "ui/framework/screens/ui_screen_controller.h"
#include "ui/framework/sound/sound_manager.h"

namespace Vantrel::SoundDesigner {

using Components::PostSoundEvent;
using Controls::StopSoundOnEvent;
using UIToolKit::UIScreenController;

void PostSoundEvent::PostEvent() const { SoundManager::PostEvent(EventName); }

void PostSoundEvent::PostAt(Timing moment) const {
    if (When == moment) PostEvent();
}

void PostSoundEvent::OnCreate() {
    FollowScreen();
    if (const auto control = GetComponent<Selectable>()) {
        control->tapped.Add(this, [this] { PostAt(Timing::UIButton_Clicked); });
    }
}

// Tries again to find the screen. If it is found only now and is already appearing, that event may
// have been raised before the subscription, so the moment is posted by hand.
void PostSoundEvent::OnStart() {
    // A screen's controller is added after its layout has been copied, and may have been shown by now.
    if (FollowScreen() && GetComponent<UIScreenController>()->State() == UIToolKit::UIScreenState::Appearing) {
        PostAt(Timing::UIScreen_Appearing);
    }
    PostAt(Timing::Component_Started);
}

/// True when it has only now found the screen.
bool PostSoundEvent::FollowScreen() {
    const auto screen = GetComponent<UIScreenController>();
    // The flag is set only once a screen exists, so a failed first try can be repeated, and a
    // second success cannot subscribe twice.
    if (!screen || std::exchange(followsScreen_, true)) return false;
    const auto follow = [this](auto& event, Timing moment) { event.Add(this, [this, moment] { PostAt(moment); }); };
    follow(screen->onScreenAppearingEvent, Timing::UIScreen_Appearing);
    follow(screen->onScreenAppearedEvent, Timing::UIScreen_Appeared);
    follow(screen->onScreenDisappearingEvent, Timing::UIScreen_Disappearing);
    follow(screen->onScreenDisappearedEvent, Timing::UIScreen_Disappeared);
    follow(screen->onScreenClosedEvent, Timing::UIScreen_Closed);
    return true;
}

void SoundPlayOnEvent::OnCreate() {
    soundGroup_ = GetComponent<SoundGroup>();
    SoundManager::DeclareEvent(eventName_);
    Listen();
}

void SoundPlayOnEvent::OnDisable() { SoundManager::SoundEventPosted().RemoveAll(this); }

void SoundPlayOnEvent::Listen() {
    // Creation and enabling both come here; removing first keeps it to one subscription, and so
    // one play per event.
    SoundManager::SoundEventPosted().RemoveAll(this);
    SoundManager::SoundEventPosted().Add(this, &SoundPlayOnEvent::OnSoundEvent);
}

void SoundPlayOnEvent::OnSoundEvent(const std::string& eventName) {
    // The name is tested first, so that other events do not use up the throttle.
    if (eventName == eventName_ && gate_.Accept(throttle_)) soundGroup_->Play();
}

void StopSoundOnEvent::OnCreate() {
    // The search begins at the parent, so a group on this same node is not chosen. A group set in
    // the layout wins.
    if (const Ref<Node> parent = GetNode()->Parent(); parent && !soundGroup) {
        soundGroup = parent->GetComponentInParent<SoundGroup>();
    }
    for (const std::string& eventName : EventNames) SoundManager::DeclareEvent(eventName);
    SoundManager::SoundEventPosted().Add(this, &StopSoundOnEvent::OnSoundEvent);
}

void StopSoundOnEvent::OnSoundEvent(const std::string& eventName) {
    if (soundGroup && std::count(EventNames.begin(), EventNames.end(), eventName) > 0) soundGroup->Stop();
}

}  // namespace Vantrel::SoundDesigner
