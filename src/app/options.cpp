/*
 * Turns the command line into an `Options` by looking up each argument in two tables, one of
 * switches and one of options that take a value, whose rows point at the member to set. An
 * argument in neither table is kept as a link if it looks like one and refused otherwise. A later
 * argument overwrites an earlier one, so the server address is checked once, after the loop.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantrel::Kestova {
namespace {

constexpr std::pair<std::string_view, bool Options::*> kSwitches[] = {{"--help", &Options::help},
                                                                      {"-h", &Options::help},
                                                                      {"--version", &Options::version},
                                                                      {"--verbose", &Options::verbose}};
constexpr std::pair<std::string_view, std::string Options::*> kValues[] = {
    {"--profile", &Options::profile}, {"--server", &Options::server}, {"--scene", &Options::scene}};
constexpr std::string_view kServerSchemes[] = {"http://", "https://", "ws://", "wss://"};

// Gives the pointer to member from the matching row, or null, so one result serves as both the
// test and the way to the field.
template <class Table>
auto Lookup(const Table& table, std::string_view name) {
    const auto row = std::find_if(std::begin(table), std::end(table), [&](const auto& r) { return r.first == name; });
    return row == std::end(table) ? nullptr : row->second;
}

bool IsServerAddress(std::string_view text) {
    return std::any_of(std::begin(kServerSchemes), std::end(kServerSchemes),
                       [&](std::string_view scheme) { return text.starts_with(scheme) && text != scheme; });
}

}  // namespace

Options ParseOptions(std::span<const char* const> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i], name = argument.substr(0, argument.find('='));
        // Matched against the whole argument, so "--help=1" is no switch and ends as an unknown
        // option.
        if (const auto flag = Lookup(kSwitches, argument)) {
            options.*flag = true;
        } else if (const auto field = Lookup(kValues, name)) {
            const bool joined = name != argument;
            // In "--scene=Boot" the name has 7 characters, so the value starts at index 8. Without
            // '=' the next argument is consumed, even one that begins with a dash; past the end of
            // the list the value is empty, which the next line refuses.
            options.*field = joined ? argument.substr(name.size() + 1) : ++i < arguments.size() ? arguments[i] : "";
            if ((options.*field).empty()) throw UsageError(fmt::format("{} needs a value", name));
        } else if (!argument.starts_with('-') && argument.find("://") != argument.npos) {
            options.link = argument;
        } else {
            throw UsageError(fmt::format("unknown option '{}'", argument));
        }
    }
    if (!options.server.empty() && !IsServerAddress(options.server))
        throw UsageError("--server needs an address such as http://localhost:3000");
    return options;
}

std::string_view HelpText() {
    return R"(Usage: kestova [OPTION]... [LINK]
Plays Kestova, a rummy game for three or four players.

  --profile DIR   keep preferences, saves and the log in DIR (default: your data folder)
  --server URL    play on that server instead of the built-in one
  --scene KEY     start in another scene than "Boot"; the developers' tools are
                    TileSwapSandbox  the tile swap of a canned match, with no server
                    ScheduleHarness  writes what the schedules compute to a file
                    ExampleClient    the example socket client, for kestova-server --example
                    SocketConsole    requests to the server by hand, with dumps of what it sends
  --verbose       write the whole log to the terminal, not only errors
  --version       print the version
  --help          print this
)";
}

}  // namespace Vantrel::Kestova
