// The engine's focus and pause messages as events that anything can listen to.
#pragma once

#include "platform/scene/node.h"

namespace Vantrel::Kestova {

/// One lives beside the game client for as long as the game. The focus actions add one when none is live.
class ApplicationFocus final : public Component {
public:
    static inline Ref<ApplicationFocus> Current;

    Signal<> OnApplicationGainFocus;
    Signal<> OnApplicationLoseFocus;
    Signal<> OnApplicationPaused;
    Signal<> OnApplicationUnpaused;

private:
    void OnCreate() override {
        if (Current && Current != this) return GetNode()->Destroy();
        Current = this;
    }
    void OnDestroy() override {
        if (Current == this) Current = nullptr;
    }
    void OnFocus(bool focused) override { (focused ? OnApplicationGainFocus : OnApplicationLoseFocus).Raise(); }
    void OnPause(bool paused) override { (paused ? OnApplicationPaused : OnApplicationUnpaused).Raise(); }
};

}  // namespace Vantrel::Kestova
