// What the queue screen shows while it waits: the time waited, the expected wait, and tips that change.
#pragma once

#include "ui/framework/screens/view_controller.h"

namespace Vantrel::Kestova::UI {

/// The queue's two clocks: the time waited so far, in real time, and the expected wait of the template.
class QueueTimeViewController final : public UIToolKit::ViewController {
public:
    void Describe(Fields& f) override;

    [[nodiscard]] float ExpectedQueueTime() const { return expectedQueueTime_; }
    void SetExpectedQueueTime(float seconds);
    void UpdateLabel();
    /// "1:15" for 75.4 s; empty for a negative time.
    [[nodiscard]] static std::string FormatTime(float seconds);

private:
    void OnStart() override;
    void SlowUpdate() override { UpdateLabel(); }

    float expectedQueueTime_ = 0;
    float startQueueTime_ = 0;
};

/// A tip that changes every `UpdateFrequency` seconds of scene time, on its own node's text.
class ReplaceQueueTips final : public Component {
public:
    float UpdateFrequency = 8;

    void Describe(Fields& f) override { f("UpdateFrequency", UpdateFrequency); }
    void UpdateLabel();

private:
    void OnStart() override { UpdateLabel(); }
    void OnUpdate() override;

    float timeSinceLastUpdate_ = 0;
};

}  // namespace Vantrel::Kestova::UI
