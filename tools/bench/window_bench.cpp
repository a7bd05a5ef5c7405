// The game as its program runs it, in a window on the real clock, with its own server on the loopback: the start of a
// returning player, a main menu on which nothing moves, and the frames that open each screen. Taps are real pointer
// events, aimed as the journeys aim them.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <map>
#include <optional>
#include <set>

#include <fmt/core.h>

#include "app/game.h"
#include "frames.h"
#include "localserver/server.h"
#include "platform/audio/speaker.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/content/engine.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"
#include "platform/render/window.h"
#include "platform/scene/input.h"
#include "row_opening.h"
#include "sight.h"
#include "ui/framework/screens/screen_actions.h"

namespace Vantrel::Kestova {
namespace {

using Type = InputEvent::Type;

/// What a step of a run answers after each frame: whether it is done.
using Task = std::function<bool(const ShownFrame&)>;

/// One start of the game on a profile, until its tasks are done.
class WindowRun {
public:
    static constexpr double kPatience = 60;

    explicit WindowRun(const std::string& profile) {
        startedAt = Bench::Seconds();
        engine_.emplace();
        Profile::Use(profile);
        server_.emplace(Random::Shared().Next());
        if (!server_->ListenOnLoopback()) throw std::runtime_error("the local server cannot listen");
        Options options;
        options.server = server_->Address();
        Speaker::Enable();
        Log::AddSink(&owner_, [this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors_.emplace_back(line);
        });
        if (!StartGame(options)) throw std::runtime_error("the first scene cannot be loaded");
        setupSeconds = Bench::Seconds() - startedAt;
    }

    /// Runs the window until every task is done, in turn; throws when one takes too long or an error is logged.
    void Run(std::vector<std::pair<std::string, Task>> tasks) {
        size_t next = 0;
        double taskStart = Bench::Seconds();
        std::string failure;
        FrameShown().Add(&owner_, [&](const ShownFrame& frame) {
            if (!errors_.empty() && failure.empty()) failure = "the game logged an error: " + errors_.front();
            while (failure.empty() && next < tasks.size() && tasks[next].second(frame)) {
                ++next;
                taskStart = Bench::Seconds();
            }
            if (failure.empty() && next < tasks.size() && Bench::Seconds() - taskStart > kPatience)
                failure = "timed out: " + tasks[next].first;
            if (!failure.empty() || next == tasks.size()) Loop::RequestQuit();
        });
        RunInWindow("Kestova", "brand/icon");
        FrameShown().RemoveAll(&owner_);
        if (!failure.empty()) throw std::runtime_error(failure);
    }

    LocalServer::Server& Server() { return *server_; }

    double startedAt = 0, setupSeconds = 0;

private:
    Scope owner_;
    std::vector<std::string> errors_;
    std::optional<Engine> engine_;
    std::optional<LocalServer::Server> server_;
};

/// Until a node of the path is shown and has stood still for a few frames, or has been shown for longer than an
/// entrance lasts: something may never stop moving.
Task Settled(std::string path) {
    constexpr int kStillFrames = 3, kLongestEntrance = 30;
    return [path, still = 0, shown = 0, last = std::optional<std::pair<float, Matrix>>()](const ShownFrame&) mutable {
        const std::vector<Ref<Node>> found = Drive::FindVisible(path);
        if (found.empty()) return still = shown = 0, false;
        const auto look = std::pair(Drive::OpacityOf(*found.front()), found.front()->LocalToWorld());
        still = last && *last == look ? still + 1 : 0;
        last = look;
        return still >= kStillFrames || ++shown > kLongestEntrance;
    };
}

Task Gone(std::string path) {
    return [path](const ShownFrame&) { return Drive::FindVisible(path).empty(); };
}

/// Presses and releases the pointer on the node, in two frames, once it takes a tap.
Task Tap(std::string path) {
    return [path, down = std::optional<Vec2>()](const ShownFrame&) mutable {
        if (down) {
            Input::Push({Type::PointerUp, *down});
            Input::Push({Type::PointerLeave, *down});
            return true;
        }
        for (const Ref<Node>& node : Drive::FindVisible(path)) {
            const Drive::Aim aim = Drive::AimAt(*node);
            if (!aim.obstacle.empty()) continue;
            Input::Push({Type::PointerMove, aim.point});
            Input::Push({Type::PointerDown, aim.point});
            down = aim.point;
            return false;
        }
        return false;
    };
}

Task Sleep(double seconds) {
    return [seconds, end = std::optional<double>()](const ShownFrame&) mutable {
        if (!end) end = Bench::Seconds() + seconds;
        return Bench::Seconds() >= *end;
    };
}

/// The first run of a new player, as a guest, up to the main menu: what makes a profile that returns.
void MakeReturningProfile(const std::string& profile) {
    WindowRun run(profile);
    run.Run({{"language", Tap("Language Selection Screen/[Confirm Btn]")},
             {"guest", Tap("Login Screen/[Guest Login Btn]")},
             {"name", Tap("Guest Register Screen/[Cancel Btn]")},
             {"cards", Tap("Tiles Or Cards Prompt Screen/[Confirm Btn]")},
             {"lesson", Tap("Confirm Screen/[Cancel btn]")},
             {"splash", Gone("Splash Screen")},
             {"menu", Settled("Main Menu Screen/[4P Mode]")}});
}

/// The frames of an opening: the work of each, and the time from the start of the frame before to its own start.
struct Opening {
    Bench::Samples work, gaps, paint;

    void Add(const ShownFrame& frame) {
        work.Add(frame.workSeconds);
        // A frame that an idle one paced comes two frames after it on purpose.
        if (!frame.paced) gaps.Add(frame.sinceLastSeconds);
        paint.Add(frame.paintSeconds);
    }
};

/// The tasks in turn, as one, with every frame until the last is done.
Task Measured(Opening& frames, std::vector<Task> tasks) {
    return [&frames, tasks = std::move(tasks), next = size_t(0)](const ShownFrame& frame) mutable {
        frames.Add(frame);
        while (next < tasks.size() && tasks[next](frame)) ++next;
        return next == tasks.size();
    };
}

/// Each opening's longest frame and longest gap between frames.
void Report(benchmark::State& state, const std::map<std::string, Opening>& openings) {
    for (const auto& [name, frames] : openings) {
        state.counters[name + "_max_ms"] = frames.work.PercentileMs(100);
        state.counters[name + "_gap_ms"] = frames.gaps.PercentileMs(100);
    }
}

/// What a screen costs while it is left alone: the share of a core that the process takes, and the frames that paint.
struct Stillness {
    double seconds = 0, cpuSeconds = 0, frames = 0, paints = 0;
    Bench::Samples work;

    [[nodiscard]] double CpuPercent() const { return seconds > 0 ? 100 * cpuSeconds / seconds : 0; }
};

/// Watches the screen for so many seconds.
Task Watch(Stillness& into, double seconds) {
    return [&into, seconds, start = 0.0, cpuStart = 0.0](const ShownFrame& frame) mutable {
        if (start == 0) {
            start = Bench::Seconds();
            cpuStart = Bench::ProcessCpuSeconds();
            return false;
        }
        ++into.frames;
        into.paints += frame.paintedPixels > 0 ? 1 : 0;
        into.work.Add(frame.workSeconds);
        const double wall = Bench::Seconds() - start;
        if (wall < seconds) return false;
        into.seconds += wall;
        into.cpuSeconds += Bench::ProcessCpuSeconds() - cpuStart;
        return true;
    };
}

void Report(benchmark::State& state, const std::string& name, const Stillness& still) {
    state.counters[name + "_cpu_percent"] = still.CpuPercent();
    state.counters[name + "_paints_per_s"] = still.paints / still.seconds;
    state.counters[name + "_frame_mean_ms"] = still.work.MeanMs();
}

/// A returning player's start: from the engine's start to the first frame shown, and the work up to the main menu.
/// Then the main menu, left alone for five seconds, which its mode buttons' sheen and the open events' pulse keep
/// moving; and the settings, on which nothing moves, for ten while the menu below them goes on. Times in milliseconds.
void ReturningStart(benchmark::State& state) {
    state.SetLabel(std::string(Bench::StartGraphics()));
    const TemporaryFolder profile;
    MakeReturningProfile(profile.Path());
    Bench::Samples firstFrame, menuWork, menuCpu, menuWall;
    Stillness menu, settings;
    for (auto _ : state) {
        const double cpuAtStart = Bench::ProcessCpuSeconds();
        WindowRun run(profile.Path());
        double work = run.setupSeconds;
        bool shown = false;
        Task menuShown = Settled("Main Menu Screen/[4P Mode]");
        const auto toMenu = [&](const ShownFrame& frame) {
            if (!shown && frame.paintedPixels > 0) {
                shown = true;
                firstFrame.Add(Bench::Seconds() - run.startedAt);
            }
            work += frame.workSeconds;
            if (!Drive::FindVisible("Splash Screen").empty() || !menuShown(frame)) return false;
            menuWork.Add(work);
            menuCpu.Add(Bench::ProcessCpuSeconds() - cpuAtStart);
            menuWall.Add(Bench::Seconds() - run.startedAt);
            return true;
        };
        run.Run({{"the main menu", toMenu},
                 {"settling", Sleep(3)},
                 {"the menu", Watch(menu, 5)},
                 {"settings", Tap("Main Menu Header Screen/[Settings Btn]")},
                 {"opened", Settled("Setting Screen/[Close Btn]")},
                 {"settling", Sleep(1)},
                 {"still", Watch(settings, 10)}});
    }
    state.counters["first_frame_ms"] = firstFrame.MeanMs();
    state.counters["to_menu_work_ms"] = menuWork.MeanMs();
    state.counters["to_menu_cpu_ms"] = menuCpu.MeanMs();
    state.counters["to_menu_wall_ms"] = menuWall.MeanMs();
    Report(state, "menu", menu);
    Report(state, "settings", settings);
}
BENCHMARK(ReturningStart)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The game's own program on a returning player's profile, from its start to the log's line for the first frame shown,
/// on the same display. In milliseconds.
void ProcessStart(benchmark::State& state) {
    state.SetLabel(std::string(Bench::StartGraphics()));
    const TemporaryFolder profile;
    MakeReturningProfile(profile.Path());
    const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kestova").string();
    Bench::Samples firstFrame;
    for (auto _ : state) {
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const std::string profileArgument = profile.Path();
        const char* arguments[] = {program.c_str(), "--verbose", "--profile", profileArgument.c_str(), nullptr};
        const double start = Bench::Seconds();
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("cannot start " + program);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        std::string log;
        char buffer[4096];
        bool shown = false;
        for (ssize_t got; !shown && (got = read(output[0], buffer, sizeof buffer)) > 0;) {
            log.append(buffer, got);
            shown = log.find("The first frame is shown") != std::string::npos;
        }
        if (shown) firstFrame.Add(Bench::Seconds() - start);
        kill(child, SIGTERM);
        while (read(output[0], buffer, sizeof buffer) > 0) {
        }
        close(output[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!shown) throw std::runtime_error("the game showed no frame:\n" + log);
    }
    state.counters["first_frame_ms"] = firstFrame.MeanMs();
    state.counters["first_frame_max_ms"] = firstFrame.PercentileMs(100);
}
BENCHMARK(ProcessStart)->Iterations(5)->Unit(benchmark::kMillisecond);

/// The longest frame and the longest gap between frames while each screen opens: from the tap until it has stood still
/// for a second, and then for three seconds more. In milliseconds.
void OpeningScreens(benchmark::State& state) {
    state.SetLabel(std::string(Bench::StartGraphics()));
    const TemporaryFolder profile;
    MakeReturningProfile(profile.Path());
    std::map<std::string, Opening> screens;
    std::map<std::string, Stillness> still;
    for (auto _ : state) {
        WindowRun run(profile.Path());
        run.Server().Control({"fill", "2"});
        const auto open = [&](const std::string& name, const std::string& button, const std::string& shown) {
            return std::pair(name,
                             Measured(screens[name], {Tap(button), Settled(shown), Sleep(1), Watch(still[name], 3)}));
        };
        run.Run({{"the main menu", Settled("Main Menu Screen/[4P Mode]")},
                 {"settling", Sleep(1)},
                 open("settings", "Main Menu Header Screen/[Settings Btn]", "Setting Screen/[Close Btn]"),
                 {"close", Tap("Setting Screen/[Close Btn]")},
                 {"closed", Gone("Setting Screen")},
                 open("profile", "Main Menu Header Screen/[Player Avatar]", "PlayerProfileScreen/[Back Btn]"),
                 {"back", Tap("PlayerProfileScreen/[Back Btn]")},
                 {"closed", Gone("PlayerProfileScreen")},
                 open("shop", "Main Menu Footer Screen/[Shop Btn]", "Shop Screen/IAP_STARTER_PACK"),
                 open("shop_chips", "Shop Screen/Shop Tab Chips", "Shop Screen/FREE_DAILY_CHIPS"),
                 open("shop_chips_page", "Shop Screen/[Next Arrow]", "Shop Screen/GEMS_FOR_CHIPS_7"),
                 open("shop_gems", "Shop Screen/Shop Tab Gems", "Shop Screen/IAP_GEMS_2"),
                 {"close", Tap("Shop Screen/[CloseBtn]")},
                 {"closed", Gone("Shop Screen")},
                 open("lobby_list", "Main Menu Screen/[4P Mode]", "Lobby Screen/Stone"),
                 open("chip_boost", "Lobby Screen/Stone", "Chip Boost Screen/[Start Btn]"),
                 {"boost", Tap("Chip Boost Screen/[Free Boost Btn]*")},
                 open("queue", "Chip Boost Screen/[Start Btn]", "Queue Screen"),
                 {"table", Measured(screens["table"], {Gone("Queue Screen"), Settled("Melds Screen"), Sleep(3),
                                                       Watch(still["table"], 3)})}});
    }
    Report(state, screens);
    for (const auto& [name, stillness] : still) Report(state, name, stillness);
}
BENCHMARK(OpeningScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The screens that open over the main menu by their rows, with the parameters that a row needs to show anything. Left
/// out: those of the start and the menu, which are open already or take the game away from it, the queue, which joins
/// a table, and the ends of a match, which close at once without one. `KESTOVA_SCREENS`, rows separated by commas,
/// keeps only those, as for a profile of a few.
const std::map<std::string, std::string>& EveryScreenRows() {
    static const auto rows = [] {
        const std::set<std::string> kept{"BackgroundScreen",
                                         "MainScreen",
                                         "MainScreenHeader",
                                         "MainScreenFooter",
                                         "SplashScreen",
                                         "LoadingScreen",
                                         "LoginScreen",
                                         "QueueScreen",
                                         "ResultScreen",
                                         "TournamentEndMilestoneScreen",
                                         "TournamentEndRankScreen",
                                         "BossChallengeOutroScreen",
                                         "MeldScreen"};
        const std::map<std::string, std::string> parameters{
            {"TournamentLeaderboardScreen", "{ leaderboardType: LEADERBOARD_TOURNAMENT_BOMB }"},
            {"LobbyScreen", "{ lobbyType: NORMAL_4P }"},
            {"AllPlayersFoldEndScreen", "{ duration: 5 }"},
            {"AnyPlayerGamedScreen", "{ duration: 5, playerName: Ann }"},
            {"ShopItemPopupScreen", "{ exchangeId: GEMS_FOR_CHIPS_1 }"},
            {"ShopPurchaseSummaryScreen", "{ exchangeId: GEMS_FOR_CHIPS_1 }"},
            {"IAPPopupScreen", "{ exchangeID: IAP_STARTER_PACK }"},
            {"PrivateRoomLobbyScreen", "{ roomCode: KESTO }"}};
        std::set<std::string> wanted;
        if (const char* names = std::getenv("KESTOVA_SCREENS")) {
            for (const std::string& name : Strings::Split(names, ",")) wanted.insert(name);
        }
        std::map<std::string, std::string> rows;
        for (const auto& [name, kind] : Rows()) {
            if (kept.contains(name)) continue;
            if (!wanted.empty() && !wanted.contains(name)) continue;
            const auto given = parameters.find(name);
            rows[name] = given == parameters.end() ? "{}" : given->second;
        }
        return rows;
    }();
    return rows;
}

/// Every screen of `EveryScreenRows`, opened over the main menu by its row as the graphs open it, in the order of their
/// names: the longest frame and the longest gap between frames from the opening until a second and a half after it
/// showed; then it is closed, with whatever it opened. A screen that does not show within five seconds is named on the
/// standard error and left out. In milliseconds.
void OpeningEveryScreen(benchmark::State& state) {
    state.SetLabel(std::string(Bench::StartGraphics()));
    const TemporaryFolder profile;
    MakeReturningProfile(profile.Path());
    std::map<std::string, Opening> screens;
    std::set<std::string> unopened;
    for (auto _ : state) {
        WindowRun run(profile.Path());
        // The menu stands for a few seconds first, as it does before a player picks anything, which is long enough
        // for what it does ahead of the screens that it leads to.
        std::vector<std::pair<std::string, Task>> tasks{{"the main menu", Settled("Main Menu Screen/[4P Mode]")},
                                                        {"settling", Sleep(4)}};
        auto before = std::make_shared<std::vector<const ScreenBase::Kind*>>();
        tasks.emplace_back("the open screens", [before](const ShownFrame&) {
            for (const auto& [name, kind] : Rows()) {
                if (kind->current()) before->push_back(kind);
            }
            return true;
        });
        for (const auto& [name, parameters] : EveryScreenRows()) {
            const ScreenBase::Kind* kind = Rows().find(name)->second;
            auto opening = std::make_shared<std::optional<Drive::RowOpening>>();
            const auto open = [&unopened, kind, name, parameters, opening, since = 0.0](const ShownFrame&) mutable {
                if (!*opening) {
                    opening->emplace(name, parameters);
                    since = Bench::Seconds();
                }
                if (Drive::ShownScreen(*kind)) return true;
                if (Bench::Seconds() - since < 5) return false;
                unopened.insert(name);
                return true;
            };
            tasks.emplace_back(name, Measured(screens[name], {open, Sleep(1.5)}));
            const auto others = [before] {
                std::vector<Ref<ScreenBase>> open;
                for (const auto& [row, kind] : Rows()) {
                    if (const Ref<ScreenBase> screen = kind->current(); screen && !std::ranges::count(*before, kind))
                        open.push_back(screen);
                }
                return open;
            };
            tasks.emplace_back("closing " + name, [opening, others, closed = false](const ShownFrame&) mutable {
                if (!std::exchange(closed, true)) {
                    opening->reset();
                    for (const Ref<ScreenBase>& screen : others()) {
                        if (!screen->Closing()) screen->CloseImmediately();
                    }
                }
                return others().empty();
            });
            tasks.emplace_back("settling", Sleep(0.5));
        }
        run.Run(std::move(tasks));
    }
    for (const std::string& name : unopened) screens.erase(name);
    Report(state, screens);
    double longest = 0, widest = 0, painting = 0;
    int over = 0;
    std::vector<std::tuple<double, double, std::string>> table;
    for (const auto& [name, frames] : screens) {
        const double frame = frames.work.PercentileMs(100), gap = frames.gaps.PercentileMs(100);
        longest = std::max(longest, frame);
        widest = std::max(widest, gap);
        painting = std::max(painting, frames.paint.PercentileMs(100));
        over += std::max(frame, gap) > 1000.0 / 60 ? 1 : 0;
        table.emplace_back(std::max(frame, gap), frame, name);
    }
    state.counters["screens"] = static_cast<double>(screens.size());
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_gap_ms"] = widest;
    state.counters["longest_painting_ms"] = painting;
    state.counters["screens_over_a_frame"] = over;
    std::ranges::sort(table, std::greater());
    for (const auto& [worst, frame, name] : table)
        fmt::print(stderr, "{:<36} frame {:6.1f} ms  gap {:6.1f} ms  painting {:6.1f} ms\n", name, frame,
                   screens[name].gaps.PercentileMs(100), screens[name].paint.PercentileMs(100));
    for (const std::string& name : unopened) fmt::print(stderr, "{:<36} did not show\n", name);
}
BENCHMARK(OpeningEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantrel::Kestova
