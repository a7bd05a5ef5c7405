// What the token mode and the boss controllers keep of their event: its season, its phase on the server clock, and the
// times of its current or last window.
#pragma once

#include "core/model/game_config.h"
#include "events/event_phase.h"

namespace Vantrel::Kestova {

struct EventWindow {
    EventState state = EventState::UNAVAILABLE;
    bool isOpen = false;
    /// Anything but UNAVAILABLE.
    bool interactable = false;
    DateTime startTime, openTime, closeTime, endTime;

    /// Without the event UNAVAILABLE. The times change only when the event is available and a window is known.
    void Update(const std::shared_ptr<model::Event>& event, DateTime now);
    /// Closes the event, keeping the times.
    void MakeUnavailable();
};

/// The configuration's event of that type, or none.
[[nodiscard]] std::shared_ptr<model::Event> ConfiguredEvent(const model::GameConfig* config, std::string_view type);
/// The event's current season in the configuration's season counter; 0 when it has none.
[[nodiscard]] int CurrentSeason(const model::GameConfig* config, std::string_view type);

}  // namespace Vantrel::Kestova
