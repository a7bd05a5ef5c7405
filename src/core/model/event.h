// Timed events. An occurrence starts, opens for entry, closes, ends, and then stays visible for a while.
#pragma once

#include "core/model/countdown.h"

namespace Vantrel::model {

struct EventDateRange : DateRange {
    std::optional<DateTime> open;
    std::optional<DateTime> close;
    std::optional<DateTime> endVisible;

    EventDateRange() = default;
    EventDateRange(DateTime starts, DateTime opens, DateTime closes, DateTime ends, DateTime hides)
        : EventDateRange({starts, ends}, opens, closes, hides) {}
    EventDateRange(const DateRange& range, DateTime opens, DateTime closes, DateTime hides)
        : DateRange(range), open(opens), close(closes), endVisible(hides) {}

    [[nodiscard]] bool IsOngoing(DateTime t) const { return IsWithinRange(t); }
    [[nodiscard]] bool IsInitializing(DateTime t) const { return !IsBeforeRange(t) && open && t < *open; }
    [[nodiscard]] bool IsOpen(DateTime t) const { return open && close && *open <= t && t < *close; }
    [[nodiscard]] bool IsClosed(DateTime t) const { return close && t >= *close && !IsAfterRange(t); }
    [[nodiscard]] int64_t GetMillisToOpen(DateTime t) const { return MillisUntil(open, t); }
    [[nodiscard]] int64_t GetMillisToClose(DateTime t) const { return MillisUntil(close, t); }
    void Describe(WireFields& f);
};

struct Event : Model {
    NESTED_ENUM(EventType, LEADERBOARD_MONTHLY, LEADERBOARD_WEEKLY, TOURNAMENT_18JOKERS, TOURNAMENT_TILESWAP,
                TOURNAMENT_BOMB, BOSS, BOSS_CHALLENGE, WEEKDAY_CHAMPION_WEEK, WEEKDAY_CHAMPION_DAY, BAWANG);

    WireString eventType;
    std::shared_ptr<MultiCountdown> eventDates;
    int eventSubseasons = 0;
    WireList<int> eventThemedSeasons;
    WireMap<int, std::string> eventSeasonFramePrefixes;
    int64_t eventOpenMillisAfterStart = 0;
    int64_t eventCloseMillisBeforeEnd = 0;
    int64_t eventVisibleMillisAfterEnd = 0;

    [[nodiscard]] bool IsEventOngoing(DateTime now) const;
    [[nodiscard]] bool IsEventOpen(DateTime now) const;
    /// The occurrence that runs now, or else the next.
    [[nodiscard]] std::optional<EventDateRange> GetNextEventDateRange(DateTime now) const;
    /// The occurrence that has ended but is still shown.
    [[nodiscard]] std::optional<EventDateRange> GetPastVisibleEventDateRange(DateTime now) const;
    void Describe(WireFields& f);
};

struct EventCountdown : Countdown {
    int64_t eventOpenMillisAfterStart = 0;
    int64_t eventCloseMillisBeforeEnd = 0;
    int64_t eventVisibleMillisAfterEnd = 0;

    using Countdown::Countdown;

    [[nodiscard]] std::optional<EventDateRange> GetNextEventDateRange(DateTime now) const;
    [[nodiscard]] std::optional<EventDateRange> GetPastVisibleEventDateRange(DateTime now) const;
    void Describe(WireFields& f);
};

}  // namespace Vantrel::model
