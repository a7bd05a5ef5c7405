// The game's command line.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel::Kestova {

struct Options {
    bool help = false;
    bool version = false;
    bool verbose = false;
    /// Empty for the default.
    std::string profile;
    /// Empty for the local server.
    std::string server;
    std::string scene = "Boot";
    /// A link that the game is asked to follow once it has started.
    std::string link;
};

/// Its message is one line for the terminal.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Takes the arguments after the program's name. Throws a `UsageError`.
[[nodiscard]] Options ParseOptions(std::span<const char* const> arguments);
[[nodiscard]] std::string_view HelpText();

}  // namespace Vantrel::Kestova
