// Components with which a layout posts, plays and stops sounds without code.
#pragma once

#include "ui/framework/sound/sound_group.h"

namespace Vantrel::SoundDesigner {

namespace Components {

/// Posts its event at one moment of its node's life. In a layout, `sound: Name` is short for posting on a click.
class PostSoundEvent final : public Component {
public:
    NESTED_ENUM(Timing, Component_Started, Component_Enabled, Component_Disabled, Component_Destroyed,
                UIScreen_Appearing, UIScreen_Appeared, UIScreen_Disappearing, UIScreen_Disappeared, UIScreen_Closed,
                UIButton_Clicked);

    std::string EventName;
    Timing When = Timing::Component_Started;

    void Describe(Fields& f) override { f("EventName", EventName)("When", When); }
    void PostEvent() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { PostAt(Timing::Component_Enabled); }
    void OnDisable() override { PostAt(Timing::Component_Disabled); }
    void OnDestroy() override { PostAt(Timing::Component_Destroyed); }
    void PostAt(Timing moment) const;
    bool FollowScreen();

    bool followsScreen_ = false;
};

}  // namespace Components

/// Plays the group of its node, while it is enabled.
class SoundPlayOnEvent final : public Component {
public:
    void Describe(Fields& f) override { f("eventName", eventName_)("throttle", throttle_); }
    [[nodiscard]] const std::string& EventName() const { return eventName_; }

private:
    void OnCreate() override;
    void OnEnable() override { Listen(); }
    void OnDisable() override;
    void Listen();
    void OnSoundEvent(const std::string& eventName);

    std::string eventName_;
    float throttle_ = 0;
    Ref<SoundGroup> soundGroup_;
    Throttle gate_;
};

namespace Controls {

/// Stops a group, by default the nearest above its node. It listens while disabled too.
class StopSoundOnEvent final : public Component {
public:
    std::vector<std::string> EventNames;
    Ref<SoundGroup> soundGroup;

    void Describe(Fields& f) override { f("EventNames", EventNames)("soundGroup", soundGroup); }

private:
    void OnCreate() override;
    void OnSoundEvent(const std::string& eventName);
};

}  // namespace Controls
}  // namespace Vantrel::SoundDesigner
