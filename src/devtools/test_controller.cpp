/*
 * Samples countdown schedules at probe times around the start of today and appends what they
 * answer to a text file. TestCountdown opens the file, sweeps single countdowns over a grid of
 * settings, sweeps one MultiCountdown of three windows and closes the file. Open sets the line
 * count back to zero and WriteLineToFile raises it. No result is judged here.
 */
#include "devtools/test_controller.h"

#include <fmt/core.h>
#include <filesystem>

#include "core/model/countdown.h"
#include "platform/base/log.h"
#include "platform/device/profile.h"

namespace Vantrel::Kestova::DevTools {
namespace {

using model::Countdown;

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kHourMs = 3'600'000;
/// The range's record as the server names it.
constexpr std::string_view kDateRangeClass = "com.zdn.game.model.util.DateRange";

/// The local date and time; the offset is fixed text, whatever the device's zone.
std::string DateForm(DateTime date) { return date.ToLocalTime().ToString("yyyy-MM-ddTHH:mm:ss.fff") + "+0800"; }

std::string DateForm(const std::optional<DateTime>& date) { return date ? DateForm(*date) : std::string(); }

// Gives [inside:ms to start:ms to end] as seen from the probe. The caller passes the words, since
// one sweep writes true and the other True.
std::string Flags(const model::DateRange& range, DateTime probe, std::string_view yes, std::string_view no) {
    return fmt::format("[{}:{}:{}]", range.IsWithinRange(probe) ? yes : no, range.GetMillisToStart(probe),
                       range.GetMillisToEnd(probe));
}

}  // namespace

std::string TestController::DefaultPath() { return Profile::Path("devtools/TestLogs.txt"); }

bool TestController::Open() {
    lines_ = 0;
    std::error_code error;
    const std::filesystem::path path(path_);
    // A folder that cannot be made shows up as a failed open just below. A bare file name has no
    // parent and skips this.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // Append mode keeps the lines of earlier runs.
    file_.open(path, std::ios::app);
    if (!file_) Log::Warning("TestController: unable to write {}", path_);
    return file_.is_open();
}

void TestController::WriteLineToFile(const std::string& line) {
    file_ << line << '\n';
    // Flushed each time, so the lines so far are in the file if a later probe brings the run down.
    file_.flush();
    // Counts calls, not line breaks: a heading with its two leading breaks adds one.
    ++lines_;
}

bool TestController::TestCountdown() {
    if (!Open()) return false;
    const DateTime today = DateTime::Today();

    // Each pair of duration type and recurrence type gives 2 x 2 x 3 = 12 blocks, a heading and
    // its probes.
    for (const auto durationType : EnumValues<Countdown::DurationType>()) {
        for (const int64_t duration : {1, 2}) {
            for (const auto recurType : EnumValues<Countdown::RecurType>()) {
                for (const int64_t period : {1, 2}) {
                    for (const int count : {0, 1, 2}) {
                        WriteLineToFile(fmt::format("\n\n========== {}:{} , {}:{} , {}", NameOf(durationType), duration,
                                                    NameOf(recurType), period, count));
                        const Countdown countdown(today, durationType, duration, recurType, period, count);
                        // A countdown of no length would make the step zero and the loop below
                        // endless, so a day is used instead.
                        const int64_t step =
                            countdown.GetDurationMillis() == 0 ? kDayMs : countdown.GetDurationMillis();
                        // For a duration of one hour the probes run from 19:00 of the day before
                        // to 05:00, half an hour apart: 21 lines.
                        for (int64_t at = -5 * step; at <= 5 * step; at += step / 2) {
                            const DateTime probe = today.AddMilliseconds(static_cast<double>(at));
                            const auto range = countdown.GetNextDateRange(probe);
                            const std::string text =
                                range ? fmt::format("DateRange({}, {}) {}", DateForm(range->start),
                                                    DateForm(range->end), Flags(*range, probe, "true", "false"))
                                      : "null";
                            WriteLineToFile(
                                fmt::format("{} : {} : {}", DateForm(probe), countdown.GetRecurrence(probe), text));
                        }
                    }
                }
            }
        }
    }

    model::MultiCountdown multi;
    // Start and length in hours from the start of today: 23:00 to 03:00, 23:00 to 02:00 and 01:00
    // to 03:00. Two share a start, two share an end, and all three overlap from 01:00 to 02:00.
    for (const auto& [from, hours] : {std::pair{-1, 4}, std::pair{-1, 3}, std::pair{1, 2}}) {
        multi.countdowns.push_back(std::make_shared<Countdown>(today.AddHours(from), Countdown::DurationType::HOURS,
                                                               hours, Countdown::RecurType::NONE, 1, 1));
    }
    // From 19:00 to 05:00, so each window is probed before, inside and after.
    for (int64_t at = -5 * kHourMs; at <= 5 * kHourMs; at += kHourMs / 2) {
        const DateTime probe = today.AddMilliseconds(static_cast<double>(at));
        const auto range = multi.GetNextDateRange(probe);
        WriteLineToFile(fmt::format(
            "{} : {}", DateForm(probe),
            range ? fmt::format("{} {}", kDateRangeClass, Flags(*range, probe, "True", "False")) : std::string()));
    }
    // The stream is used again by the next run, and opening one that is still open fails.
    file_.close();
    return true;
}

bool TestController::TestSeasonCounter() {
    if (!Open()) return false;
    file_.close();
    return true;
}

}  // namespace Vantrel::Kestova::DevTools
