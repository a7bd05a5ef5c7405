/*
 * Formats times and places and looks up ranks and scores in reward tables, keeping no state of its
 * own. The bracket and milestone lookups walk their table in its given order and compare
 * neighbouring keys, so they rely on the keys rising.
 */
#include "ui/events/event_texts.h"

#include <cmath>

#include <fmt/format.h>

#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova::UI {
namespace {

constexpr int64_t kMinute = 60'000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

// One number and its unit in the player's language ("3d", "3 วัน"); the English where the language has no such text.
std::string UnitText(std::string_view key, std::string_view english, const char* name, int64_t value) {
    const Localizable::ParameterList parameters{{name, std::to_string(value)}};
    std::string text = Localizable::Localize(key, parameters);
    return text.empty() ? Localizable::ReplaceParameters(std::string(english), parameters) : text;
}

}  // namespace

std::string EventTimerText(int64_t millisecondsLeft) {
    // Days are rounded to the nearest: 30 hours reads "1d" and 36 hours, which is 1.5 days, reads
    // "2d".
    if (millisecondsLeft > kDay) {
        return UnitText("common.time.days", "{days}d", "days",
                        std::llround(static_cast<double>(millisecondsLeft) / static_cast<double>(kDay)));
    }
    // Hours are cut down, not rounded: 5 hours 59 minutes reads "5h".
    if (millisecondsLeft > kHour)
        return UnitText("common.time.hours", "{hours}h", "hours", millisecondsLeft / kHour % 24);
    // A negative time is raised to 0 first and reads "0m".
    return UnitText("common.time.minutes", "{minutes}m", "minutes",
                    std::max<int64_t>(millisecondsLeft, 0) / kMinute % 60);
}

std::string PlacingText(int lower, int upper) {
    const std::string suffix = Localizable::Localize("tournament.rewards.place.th.label");
    if (lower == upper) return fmt::format("{}{}", lower, suffix);
    return fmt::format("{}{}-{}{}", lower, suffix, upper, suffix);
}

// The table stores only last places, so each first place follows from the entry before: keys 1, 3
// and 10 give 1-1, 2-3 and 4-10.
std::vector<RankBracket> RankBrackets(const RankRewards& table) {
    std::vector<RankBracket> brackets;
    int previous = 0;
    for (const auto& [last, rewards] : table) {
        brackets.push_back({.first = previous + 1, .last = last, .rewards = &rewards});
        previous = last;
    }
    return brackets;
}

// With last places 1, 3 and 10, rank 3 gives index 1, rank 4 gives index 2 and rank 11 gives none.
std::optional<size_t> FindRankBracket(const std::vector<RankBracket>& brackets, int rank) {
    if (rank <= 0) return std::nullopt;
    for (size_t index = 0; index < brackets.size(); ++index) {
        if (brackets[index].last >= rank) return index;
    }
    return std::nullopt;
}

// With thresholds 100 and 500, a score of 99 gives 0, 100 gives 1 and 500 gives 2. The last tier
// has no upper end, so 9000 also gives 2.
int MilestoneTierOf(const MilestoneTable& milestones, int64_t score) {
    std::vector<int64_t> thresholds;
    for (const auto& [threshold, rewards] : milestones) thresholds.push_back(threshold);
    for (size_t index = 0; index < thresholds.size(); ++index) {
        const bool reached = score >= thresholds[index];
        const bool below = index + 1 >= thresholds.size() || score < thresholds[index + 1];
        if (reached && below) return static_cast<int>(index + 1);
    }
    return 0;
}

}  // namespace Vantrel::Kestova::UI
