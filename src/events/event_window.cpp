/*
 * Keeps an event's phase, flags and window times in step with the instant passed in, and looks up
 * events and season numbers in a configuration that may be null.
 */
#include "events/event_window.h"

#include "core/model/season_counter.h"

namespace Vantrel::Kestova {

void EventWindow::Update(const std::shared_ptr<model::Event>& event, DateTime now) {
    const EventPhase phase = event ? EvaluateEventPhase(*event, now) : EventPhase();
    state = phase.state;
    if (state == EventState::UNAVAILABLE) return MakeUnavailable();
    interactable = true;
    isOpen = state == EventState::OPEN;
    if (const auto& range = phase.range) {
        // A date that the window lacks keeps the time held before: with a start but no close,
        // startTime moves and closeTime stays.
        startTime = range->start.value_or(startTime);
        openTime = range->open.value_or(openTime);
        closeTime = range->close.value_or(closeTime);
        endTime = range->end.value_or(endTime);
    }
}

void EventWindow::MakeUnavailable() {
    state = EventState::UNAVAILABLE;
    isOpen = interactable = false;
}

std::shared_ptr<model::Event> ConfiguredEvent(const model::GameConfig* config, std::string_view type) {
    return config && config->configEvent ? config->configEvent->GetEvent(type) : nullptr;
}

int CurrentSeason(const model::GameConfig* config, std::string_view type) {
    if (!config || !config->seasonCounter) return 0;
    const auto& seasons = config->seasonCounter->seasons;
    // A type without season numbers gives 0, and getCurrentSeason is not called for it.
    return seasons.getSeasonNums(type) ? seasons.getCurrentSeason(type) : 0;
}

}  // namespace Vantrel::Kestova
