/*
 * Runs the game from outside, frame by frame, for scripted steps that push input, wait for
 * conditions and take screenshots. RunScript hands each step to Do, which looks up its function;
 * the waits go through Await, which calls Frame until a condition holds or time runs out. Frame
 * starts the game on first use, advances the loop and turns logged errors into a StepFailure.
 * Prepare sets up an engine without starting the game, so Restart can replace the engine between
 * scripts while the profile folder and the date carry over.
 */
#include "driver.h"

#include <filesystem>

#include "app/game.h"
#include "platform/base/date_time.h"
#include "platform/base/log.h"
#include "platform/base/qt_runtime.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/device/profile.h"
#include "platform/graph/flow_graph.h"
#include "platform/net/memory_network.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/widgets/scroll_view.h"
#include "profile_files.h"
#include "sight.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Drive {
namespace {

using Type = InputEvent::Type;

/// Monday 2026-01-05 12:00 UTC.
constexpr int64_t kFirstDate = 1767614400000;
/// Building the draw list is what finds texts that do not fit; every frame would be slow.
constexpr int kFramesPerDrawList = 10;
/// Of each kind of record; a long run forgets the oldest.
constexpr size_t kRecordsKept = 500;

}  // namespace

// Prepare advances options.seed, so firstSeed keeps the value the run began with.
Driver::Driver(DriveOptions givenOptions, StepTable steps)
    : options(std::move(givenOptions)), firstSeed(options.seed), steps_(std::move(steps)), dateAtStart_(kFirstDate) {
    Graphics::EnsureStarted();
    if (options.game.profile.empty()) options.game.profile = temporaryProfile_.Path();
    // The sink just collects errors; CheckLog throws them later, outside the logging call. An
    // error is dropped if its line contains one of allowedErrors anywhere.
    Log::AddSink(&logOwner_, [this](LogLevel level, std::string_view line) {
        if (options.game.verbose) fmt::print("[{:7.2f}] {}\n", Time::RealNow(), line);
        const auto allows = [&](const std::string& text) { return line.find(text) != line.npos; };
        if (level == LogLevel::Error && std::none_of(allowedErrors.begin(), allowedErrors.end(), allows))
            errors_.emplace_back(line);
    });
    Prepare();
}

Driver::~Driver() = default;

// Runs once for each engine, from the constructor and from Restart. The engine comes first,
// because what follows sets up state for the game about to run in it.
void Driver::Prepare() {
    engine_.emplace();
    started_ = false;
    Profile::Use(options.game.profile);
    ContentCheck::SetStrict(true);
    // An index into Device::RecordedLinks(), so it starts over with the new engine.
    linksKept_ = 0;
    FlowGraph::EventReceived().Add(&logOwner_, [this](const FlowGraph&, std::string_view event) {
        // A broadcast reaches every graph in one frame.
        const bool again = lastEventFrame_ == Time::Frame() && !records_[size_t(Record::Event)].empty() &&
                           records_[size_t(Record::Event)].back() == event;
        // Repeats are dropped only when back to back in one frame: A, A keeps one A, but A, B, A
        // keeps three records.
        lastEventFrame_ = Time::Frame();
        if (!again) Keep(Record::Event, std::string(event));
    });
    // Every engine gets its own seed, yet a run can be repeated. From seed 5, the first engine
    // draws from 5 and a local server made after that gets 6; after a restart they get 6 and 7.
    Random::Shared() = Random(options.seed++);
    if (options.game.server.empty()) {
        Time::SetUnixMilliseconds(dateAtStart_);
        TimeZone::SetFixed({});
        MemoryNetwork::SetIsolated(true);
        Kestova::LocalServer::PointClientAt(Kestova::LocalServer::Server::kMemoryAddress);
    }
}

// Created on first use, so a step can set the server up before the game starts. Restart drops it,
// and references returned earlier must not be kept beyond that.
Kestova::LocalServer::Server& Driver::LocalServer() {
    if (!options.game.server.empty()) throw StepFailure("a server given with --server cannot be controlled");
    if (!server_) {
        server_.emplace(options.seed).ListenInMemory();
        server_->RequestReceived().Add(&logOwner_, [this](const std::string& requestClass, const std::string& json) {
            Keep(Record::Request, requestClass + " " + json);
        });
    }
    return *server_;
}

void Driver::EnsureStarted() {
    // Set before the work, so a start that throws is not tried again by a later Frame.
    if (std::exchange(started_, true)) return;
    // The client already points at the memory address, so something must listen there before the
    // game starts.
    if (options.game.server.empty()) LocalServer();
    Display::SetSize(options.width, options.height);
    if (!Kestova::StartGame(options.game)) CheckLog();
    if (options.game.scene != Kestova::Options().scene) {
        // The first scene would have done this.
        Localizable::SetLanguage(options.language);
        Localizable::RegisterAllLocalizables();
    }
    // Keeps the time spent starting out of the first real-time step.
    lastFrame_ = std::chrono::steady_clock::now();
}

// The order matters: the date is read while the engine still exists, and the log is checked after
// teardown so that errors logged there count too. The game itself starts again at the next Frame.
// Records are not cleared, so a later wait can still match one from before.
void Driver::Restart() {
    dateAtStart_ = Time::UnixMilliseconds();
    server_.reset();
    engine_.reset();
    CheckLog();
    Prepare();
    for (const auto& [owner, listen] : *restarted) listen();
}

void Driver::LockProfile() {
    if (!profileLock_) profileLock_ = std::make_unique<FolderLock>(options.game.profile);
}

// Empties the list before throwing, so an error is reported once and does not fail the next step
// as well.
void Driver::CheckLog() {
    std::string message;
    for (const std::string& error : std::exchange(errors_, {})) message += "\n  " + error;
    if (!message.empty()) throw StepFailure("the game logged an error:" + message);
}

void Driver::Keep(Record kind, std::string what) {
    auto& kept = records_[size_t(kind)];
    kept.push_back(std::move(what));
    if (kept.size() > kRecordsKept) kept.pop_front();
}

// Takes the oldest matching record and removes it, so waiting twice for the same thing needs two
// records. Records made before the call count too, as do those older than the match, which stay
// for other waits.
void Driver::AwaitRecord(Record kind, const std::string& wanted, const std::function<bool(const std::string&)>& fits,
                         double seconds) {
    auto& kept = records_[size_t(kind)];
    Await(
        [&]() -> std::string {
            const auto& links = Device::RecordedLinks();
            // Links are polled from the device rather than announced, so new ones are copied over
            // at each try.
            for (; linksKept_ < links.size(); ++linksKept_) Keep(Record::Link, links[linksKept_]);
            if (const auto found = std::ranges::find_if(kept, fits); found != kept.end()) {
                kept.erase(found);
                return "";
            }
            // The latest few are enough to tell what happened instead.
            constexpr size_t kShown = 12, kLongest = 240;
            std::string there;
            // With 20 records kept, this starts at 8 and shows the last 12; with 12 or fewer it
            // starts at 0, which also avoids unsigned underflow.
            for (size_t i = kept.size() > kShown ? kept.size() - kShown : 0; i < kept.size(); ++i)
                there += "\n  " + kept[i].substr(0, kLongest);
            return wanted + (there.empty() ? "" : "; what there was instead:" + there);
        },
        seconds);
}

bool Driver::Closed() const { return started_ && Loop::QuitRequested(); }

void Driver::Frame() {
    EnsureStarted();
    if (Closed()) throw GameClosed();
    if (options.game.server.empty()) {
        // With the local server each frame advances by a fixed step, whatever the machine's speed.
        // A server given in the options runs in real time, so that branch steps by the time that
        // really passed.
        Loop::Step(kFrameSeconds);
    } else {
        QtRuntime::Pump(static_cast<int>(kFrameSeconds * 1000 / 2));
        const auto now = std::chrono::steady_clock::now();
        Loop::Step(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
    }
    if (options.paint) {
        Renderer::PaintFrame();
    } else if (Time::Frame() % kFramesPerDrawList == 0) {
        Renderer::BuildFrame();
    }
    CheckLog();
}

// Runs at least one frame, even for zero seconds.
void Driver::Sleep(double seconds) {
    const double end = Time::RealNow() + seconds;
    do Frame();
    while (Time::RealNow() < end);
}

// The obstacle callback returns why the wait must go on, or an empty string when it is over. It is
// asked before the deadline is checked, so zero seconds still allows one try, and the last reason
// becomes the failure message.
void Driver::Await(const std::function<std::string()>& obstacle, double seconds) {
    if (!started_) Frame();
    const double end = Time::RealNow() + seconds;
    for (std::string why; !(why = obstacle()).empty(); Frame()) {
        if (Time::RealNow() >= end) throw StepFailure(fmt::format("{} (waited {} s)", why, seconds));
    }
}

Ref<Node> Driver::AwaitNode(const std::string& path, double seconds) {
    std::vector<Ref<Node>> found;
    Await([&] { return (found = FindVisible(path)).empty() ? fmt::format("'{}' is not shown", path) : ""; }, seconds);
    return found.front();
}

// Returns a point once two tries in a row find it less than 1 unit apart, so a first sighting is
// never enough. A target that keeps moving is accepted at the 31st try that finds it usable but
// not still.
Vec2 Driver::AwaitTarget(const std::string& path) {
    // Something that never stops moving, such as a pulsing button, is tapped on the move.
    constexpr int kLongestSettling = 30;
    std::optional<Vec2> last;
    int framesUsable = 0;
    Await([&]() -> std::string {
        std::string obstacle = "is not shown";
        for (const Ref<Node>& node : FindVisible(path)) {
            const Aim aim = AimAt(*node);
            if (aim.obstacle.empty()) {
                const bool still = last && (*last - aim.point).Length() < 1;
                last = aim.point;
                return still || ++framesUsable > kLongestSettling ? "" : fmt::format("'{}' keeps moving", path);
            }
            obstacle = aim.obstacle;
            // Scrolling may uncover a node that is out of view, and the next try aims again. It
            // cannot help a disabled one.
            if (const Ref<ScrollView> list = node->GetComponentInParent<ScrollView>();
                list && obstacle != "is disabled")
                list->ScrollTo(*node);
        }
        return fmt::format("'{}' {}", path, obstacle);
    });
    return *last;
}

// Unlike AwaitTarget, this does not wait for the node to appear or settle. It aims again after the
// frame because the node may have moved or gone, and in the latter case nothing is tapped.
bool Driver::TryTap(std::string_view path) {
    const auto aim = [&]() -> std::optional<Vec2> {
        for (const Ref<Node>& node : FindVisible(path)) {
            if (const Aim found = AimAt(*node); found.obstacle.empty()) return found.point;
        }
        return std::nullopt;
    };
    if (!aim()) return false;
    // What has just appeared may still be coming in; a tap waits for the next frame.
    Frame();
    const auto point = aim();
    if (point) TapAt(*point);
    return point.has_value();
}

// Press and release fall in separate frames, so the game sees the pointer held down for one.
void Driver::TapAt(Vec2 point) {
    Input::Push({Type::PointerMove, point});
    Input::Push({Type::PointerDown, point});
    Frame();
    Input::Push({Type::PointerUp, point});
    Input::Push({Type::PointerLeave, point});
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 8;
    Input::Push({Type::PointerDown, from});
    // Nine moves, from 0/8 to 8/8: a drag from x 0 to 80 passes 0, 10, 20 and so on up to 80, one
    // frame each, before the release.
    for (int move = 0; move <= kMoves; ++move) {
        Input::Push({Type::PointerMove, Lerp(from, to, static_cast<float>(move) / kMoves)});
        Frame();
    }
    Input::Push({Type::PointerUp, to});
    Frame();
}

void Driver::Press(Key key, bool control) {
    for (const Type type : {Type::KeyDown, Type::KeyUp}) {
        Input::Push({.type = type, .key = key, .control = control});
        Frame();
    }
}

void Driver::Shot(const std::string& name) {
    // A folder that cannot be created shows up as a failed save below.
    std::error_code ignored;
    std::filesystem::create_directories(options.out, ignored);
    const std::string path = std::filesystem::path(options.out) / name;
    if (!Renderer::Capture().SavePng(path)) throw StepFailure("cannot write " + path);
}

void Driver::Do(const Step& step) {
    // Pushed before the lookup and popped only on success, so after an exception running_ still
    // holds the chain of nested steps, outermost first, for RunScript to print.
    running_.push_back(step);
    const auto known = steps_.find(step.name);
    if (known == steps_.end()) throw StepFailure(fmt::format("unknown step '{}'", step.name));
    known->second(*this, step);
    CheckLog();
    running_.pop_back();
}

bool Driver::RunScript(const std::string& path) {
    try {
        for (const Step& step : ReadScript(path)) Do(step);
        // Inside the try, so errors logged while the engine shuts down fail this script and not
        // the next one.
        Restart();
        return true;
    } catch (const std::exception& failure) {
        std::fflush(stdout);
        for (const Step& step : running_) fmt::print(stderr, "{}:{}: {}\n", step.file, step.line, step.name);
        fmt::print(stderr, "FAILED: {}\n{}", failure.what(), FlowGraph::Report());
        // A screenshot that fails must not hide the failure being reported.
        if (started_) LogIfThrows("the screenshot", [&] { Shot("failure.png"); });
        if (started_) fmt::print(stderr, "See {}/failure.png\n", options.out);
        return false;
    }
}

}  // namespace Vantrel::Drive
