// The log: three levels, and any number of sinks.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

#include "platform/base/ref.h"

namespace Vantrel {

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// A sink lasts as long as its owner. While there is none, errors go to the terminal.
void AddSink(Owner owner, Sink sink);
void Write(LogLevel level, std::string_view line);
void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Info, pattern, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Warning, pattern, fmt::make_format_args(args...));
}
/// Under test, an error that was not expected fails the test.
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Error, pattern, fmt::make_format_args(args...));
}

/// For use inside a `catch`: logs the exception in flight as an error.
void CurrentException(std::string_view where);

}  // namespace Log

/// Runs `work`; an exception that escapes it is logged, and the frame goes on.
template <class F>
void LogIfThrows(const char* where, F&& work) {
    try {
        work();
    } catch (...) {
        Log::CurrentException(where);
    }
}

/// Flaws in the content that a player can live with: a missing child, sprite, sound, text or glyph, or a text that
/// does not fit. The game logs each once as a warning; a strict run (`kestova-drive`) logs an error, and so fails.
namespace ContentCheck {
void Report(std::string_view flaw);
void SetStrict(bool strict);
[[nodiscard]] bool Strict();
}  // namespace ContentCheck

}  // namespace Vantrel
