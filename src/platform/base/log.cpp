/*
 * Sends log lines to the registered sinks, or errors to stderr while there are none. The formatted
 * calls and `ContentCheck::Report` all end in `Log::Write`, which holds one lock while the sinks
 * run, so lines from several threads reach them one after another.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "platform/base/engine_local.h"
#include "platform/base/signal.h"

namespace Vantrel {
namespace {

struct Sinks {
    // Recursive, because a sink that itself logs locks it again on the same thread.
    std::recursive_mutex mutex;
    Signal<LogLevel, std::string_view> written;
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

struct Flaws {
    bool strict = false;
    std::set<std::string, std::less<>> reported;
};
EngineLocal<Flaws> flaws;

}  // namespace

void Log::AddSink(Owner owner, Sink sink) {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().written.Add(owner, std::move(sink));
}

void Log::Write(LogLevel level, std::string_view line) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.mutex);
    if (level == LogLevel::Error && sinks.written.Empty()) fmt::print(stderr, "error: {}\n", line);
    sinks.written.Raise(level, line);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments) {
    Write(level, fmt::vformat(pattern, arguments));
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrows to learn the type; with no exception in flight this would end the program.
        throw;
    } catch (const std::exception& error) {
        Error("{} (in {})", error.what(), where);
    } catch (...) {
        Error("Unknown exception (in {})", where);
    }
}

void ContentCheck::Report(std::string_view flaw) {
    // Only the text is the key, so turning strict on later does not log an already reported flaw
    // again.
    if (flaws->reported.emplace(flaw).second) Log::Write(flaws->strict ? LogLevel::Error : LogLevel::Warning, flaw);
}

void ContentCheck::SetStrict(bool strict) { flaws->strict = strict; }

bool ContentCheck::Strict() { return flaws->strict; }

}  // namespace Vantrel
