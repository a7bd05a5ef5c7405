// An event's button on the main menu: banner, icon, tagline, a lock while it cannot be entered, and a countdown to the
// event's next change. The main screen makes it from the event's template, binds its tap, and sorts it by `GetOrder`.
#pragma once

#include "platform/base/date_time.h"
#include "ui/home/lobby_button.h"

namespace Vantrel {
class Button;
}

namespace Vantrel::Kestova::Logic {
class EventModeController;
}

namespace Vantrel::Kestova::UI {

/// A tournament's banner and icon, as its asset configuration names them (the banner's name is a text of the player's
/// language); without an event id or a tag, the generic banner. Either node may be absent.
void ShowTournamentBanner(const Ref<Node>& banner, const Ref<Node>& icon, const Logic::EventModeController& mode);

class EventButtonViewController final : public LobbyButtonViewController {
public:
    static constexpr std::string_view _FORMAT_DAYS = R"(d\D\ hh\h\ mm\m)", _FORMAT_HOURS = R"(hh\h\ mm\m\ ss\s)",
                                      _FORMAT_MINUTES = R"(mm\m\ ss\s)", _FORMAT_SECONDS = R"(ss\s)";

    /// Once, right after the button is made: `eventModeName` is the event's type name.
    void SetupDisplay(const Ref<Logic::EventModeController>& controller, const std::string& eventModeName);
    void UpdateDisplay();
    /// The configured place for the event's state; the layout's `order` without a controller.
    [[nodiscard]] int GetOrder() const override;

    [[nodiscard]] const Ref<Logic::EventModeController>& Controller() const { return controller_; }
    [[nodiscard]] const std::string& EventModeName() const { return eventModeName_; }

    /// Days and hours from a day on, else hours, minutes and seconds.
    [[nodiscard]] static std::string FormatDuration(TimeSpan left);
    /// The same, and minutes and seconds below an hour, and seconds alone below a minute.
    [[nodiscard]] static std::string FormatCountdown(TimeSpan left);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SlowUpdate() override;

    void BindChildren();
    void TournamentDisplay();
    /// The banner, icon and tagline of the boss battle's or the boss challenge's look.
    void BossPictures(bool challenge);
    void StateDisplay(int state, DateTime open, DateTime close, bool staysOpenWhenOver);
    void SetDate(const std::string& text);
    void SetOpened(bool opened);

    std::string eventModeName_;
    /// Of the texts shown: they are drawn again when the player picks another.
    std::string language_;
    Ref<Button> eventBtn_;
    Ref<Node> eventBanner_, eventDate_, eventIcon_, eventLock_, eventTagline_;
    Ref<Logic::EventModeController> controller_;
    Scope listening_;
};

}  // namespace Vantrel::Kestova::UI
