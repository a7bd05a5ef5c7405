// A text that counts seconds down as minutes and seconds: the header's energy refill timer.
#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Vantrel::Kestova::UI {

/// Counts `Duration` down in game time and shows it as minutes and seconds on its own node's text. It writes nothing at
/// its first frame, so its layout gives the text shown until the first whole second changes.
class CountdownLabel final : public Component {
public:
    float Duration = 0;
    /// {0} is whole minutes, {1} the seconds left over.
    std::string Format = "{0}:{1:D2}";

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    int displayDuration_ = 0;
};

}  // namespace Vantrel::Kestova::UI
