// The phases of a timed event, and how the server clock decides them.
#pragma once

#include <optional>

#include "core/model/event.h"
#include "platform/base/enum_names.h"

namespace Vantrel::Kestova {

/// Every event moves through these: started, open for entry, closed for entry, ended but still shown.
NAMED_ENUM(EventState, UNAVAILABLE = 0, START = 1, OPEN = 2, CLOSE = 3, END = 4);

/// What an event's dates say at one instant.
struct EventPhase {
    EventState state = EventState::UNAVAILABLE;
    /// The window that runs now or comes next; for END, the past window that is still shown. None without either.
    std::optional<model::EventDateRange> range;
    /// When the phase changes next; none when nothing is scheduled.
    std::optional<DateTime> nextUpdate;
};

/// The phase is computed from the dates alone; it never depends on the phase before.
[[nodiscard]] EventPhase EvaluateEventPhase(const model::Event& event, DateTime now);

/// The phase of one window on its own, shown for `visibleMillisAfterEnd` after its end.
[[nodiscard]] EventState EvaluateWindowPhase(const model::EventDateRange& window, int64_t visibleMillisAfterEnd,
                                             DateTime now);

}  // namespace Vantrel::Kestova
