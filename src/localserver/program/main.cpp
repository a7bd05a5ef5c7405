// kestova-server: the local server by itself, so that several clients on one machine can share a table.
#include <sys/resource.h>
#include <chrono>

#include <csignal>
#include <cstdio>

#include "localserver/server.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/base/qt_runtime.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/content/engine.h"
#include "platform/device/profile.h"
#include "platform/render/graphics.h"

namespace {

using namespace Vantrel;

constexpr const char* kUsage = "usage: kestova-server [--port N] [--data DIR] [--seed N] [--example]";
constexpr int kFrameMilliseconds = 20;

// The signal handler does nothing but set this. A volatile sig_atomic_t is one of the few things a
// handler may write, and the loop in Serve reads it between passes.
volatile std::sig_atomic_t stopRequested = 0;

struct Options {
    int port = 0;
    std::string data;
    std::optional<int64_t> seed;
    /// Speaks the example client's protocol instead of the game's.
    bool example = false;
};

// Words are read in pairs of switch and value, except --example, which stands alone and is skipped
// wherever a pair could begin. For "--example --port 80" the inner loop moves i to 1, the pair is
// words 1 and 2, and i ends at 3. An unknown switch, or a number that does not parse or fit, gives
// nullopt.
std::optional<Options> ParseOptions(const std::vector<std::string>& words) {
    Options options;
    for (size_t i = 0; i < words.size(); i += 2) {
        // A switch without a value.
        for (; i < words.size() && words[i] == "--example"; ++i) options.example = true;
        if (i == words.size()) break;
        // A last switch without its value; this also keeps words[i + 1] within range.
        if (i + 1 == words.size()) return std::nullopt;
        const std::string &name = words[i], &value = words[i + 1];
        const auto number = Strings::ParseLong(value);
        if (name == "--data") {
            options.data = value;
        } else if (name == "--seed" && number) {
            options.seed = number;
        } else if (name == "--port" && number && *number >= 0 && *number <= 65535) {
            options.port = static_cast<int>(*number);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

/// Connections take a file each: as many as the system lets this process have, with some left for saving.
void RaiseFileLimit() {
    // Raises the soft limit to the hard one, which needs no special rights. If either call fails,
    // the server runs on with the limit it had.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    (void)setrlimit(RLIMIT_NOFILE, &files);
}

void Serve(const Options& options) {
    Graphics::EnsureStarted();  // for the pictures of the news
    const Engine engine;
    Profile::Use(options.data.empty() ? Profile::DefaultFolder() + "/server" : options.data);
    // Declared before the server and therefore destroyed after it, so warnings logged while the
    // server shuts down still reach the terminal.
    const Scope terminal;
    Log::AddSink(&terminal, [](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) fmt::print(stderr, "{}\n", line);
    });

    Kestova::LocalServer::Server server(options.seed ? *options.seed : Random::Shared().Next());
    if (options.example) server.SpeakExample();
    if (!server.ListenOnLoopback(options.port)) throw std::runtime_error(fmt::format("port {} is taken", options.port));
    fmt::print("listening on {}\n", server.Address());
    // Standard output to a pipe is buffered in blocks, so without the flush a program that waits
    // for this line might not see it.
    std::fflush(stdout);

    for (auto last = std::chrono::steady_clock::now(); !stopRequested;) {
        QtRuntime::Pump(kFrameMilliseconds);
        const auto now = std::chrono::steady_clock::now();
        // Passes on the seconds really elapsed, not the nominal frame: a pass of 35 ms gives
        // 0.035. The exchange returns the previous time and stores the new one in the same step.
        Loop::Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const bool help = words == std::vector<std::string>{"--help"};
    // "--help" alone fails to parse as a switch without a value, and so reaches the usage text
    // below, with exit code 0 instead of 2.
    const std::optional<Options> options = ParseOptions(words);
    if (!options) {
        fmt::print(help ? stdout : stderr, "{}\n", kUsage);
        return help ? 0 : 2;
    }
    // Set before Serve, so a signal during startup is remembered and the loop ends before its
    // first pass. Serve then returns normally and its locals are destroyed.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
    RaiseFileLimit();
    try {
        Serve(*options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kestova-server: {}\n", error.what());
        return 1;
    }
}
