// The notice over the table while the game plays for the human, with the button that takes the hand back.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct ResponseMessage;
}

namespace Vantrel::Kestova::Match::UI {

struct AutoplayScreenOption {};

/// Closes itself once the server confirms that the human plays again.
class AutoplayScreenController final : public Screen<AutoplayScreenController, AutoplayScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Autoplay Screen", ScreenTransition::Fade, Reopen::Initialize, 0.6f};

    void OnCancelAutoplay();

    bool awaitingCancelAutoPlayResponse = false;
    /// Of the last press, on the device's clock.
    int64_t _throttleCancelAutoplay = 0;

private:
    void Bind() override;
    void OnDestroy() override;
    void StopAwaiting();
    void OnMessage(const std::shared_ptr<model::ResponseMessage>& message);

    Scope awaiting_;
};

}  // namespace Vantrel::Kestova::Match::UI
