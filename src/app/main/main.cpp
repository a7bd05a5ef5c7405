// The game.
#include <cstdio>
#include <optional>

#include "app/game.h"
#include "localserver/server.h"
#include "platform/audio/speaker.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/content/engine.h"
#include "platform/device/device.h"
#include "platform/device/profile.h"
#include "platform/render/graphics.h"
#include "platform/render/window.h"

namespace Vantrel::Kestova {
namespace {

// Zero covers a finished game, help and version; 2 is kept for a command line that cannot be
// parsed.
constexpr int kFailure = 1, kBadUsage = 2;

// Works on its own copy of the options, since it fills in a profile and server that were left out
// before `StartGame` reads them.
int Play(Options options) {
    const Scope terminal;
    // `terminal` is declared before the engine and so destroyed after it, which keeps the sink's
    // owner alive while the engine shuts down.
    Log::AddSink(&terminal, [verbose = options.verbose](LogLevel level, std::string_view line) {
        if (verbose || level == LogLevel::Error) fmt::print(stderr, "{}\n", line);
    });
    if (!Graphics::StartOnDesktop()) throw std::runtime_error("there is no display to open a window on");

    const Engine engine;
    if (options.profile.empty()) options.profile = Profile::DefaultFolder();
    Profile::Use(options.profile);
    // Lives until `Play` returns, so the built-in server outlasts the window loop; it stays empty
    // when a server was named.
    std::optional<LocalServer::Server> server;
    if (options.server.empty()) {
        server.emplace(Random::Shared().Next());
        if (!server->ListenOnLoopback()) throw std::runtime_error("the local server cannot listen on this machine");
        options.server = server->Address();
    }
    Speaker::Enable();
    if (!StartGame(options)) return kFailure;
    RunInWindow(Device::Facts().productName, "brand/icon");
    return 0;
}

int Run(std::span<const char* const> arguments) {
    try {
        const Options options = ParseOptions(arguments);
        if (!options.help && !options.version) return Play(options);
        fmt::print("{}", options.help ? std::string(HelpText()) : fmt::format("Kestova {}\n", Device::Facts().version));
        return 0;
    } catch (const UsageError& error) {
        // A `UsageError` is itself a `std::exception`, so this handler has to stand before the
        // general one to yield code 2.
        fmt::print(stderr, "kestova: {} (see --help)\n", error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kestova: {}\n", error.what());
        return kFailure;
    }
}

}  // namespace
}  // namespace Vantrel::Kestova

int main(int argumentCount, char** arguments) {
    return Vantrel::Kestova::Run({arguments + 1, arguments + argumentCount});
}
