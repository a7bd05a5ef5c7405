// Plays the whole game without a window, by real pointer and key events. docs/testing.md lists the steps.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/options.h"
#include "localserver/server.h"
#include "platform/content/engine.h"
#include "platform/device/files.h"
#include "platform/scene/input.h"
#include "platform/scene/node.h"
#include "script.h"

namespace Vantrel::Drive {

class Driver;
class FolderLock;

/// A frame was asked of a game that has closed itself.
class GameClosed : public StepFailure {
public:
    GameClosed() : StepFailure("the game has closed itself") {}
};

using StepTable = std::map<std::string, std::function<void(Driver&, const Step&)>, std::less<>>;

struct DriveOptions {
    Kestova::Options game;
    int width = 1280, height = 720;
    uint64_t seed = 1;
    std::string language = "loc_en";
    std::string out = ".";
    /// Paints every frame, as a window does, rather than only the screenshots.
    bool paint = false;
};

/// What the game did that a step can ask after.
enum class Record {
    Link,     ///< what `Device::OpenLink` was given
    Event,    ///< a flow event, once however many graphs it reached
    Request,  ///< a request that reached the server in memory: its class, a blank and its fields as JSON
};

/// Whatever cannot be done throws a `StepFailure`; so does a frame in which an error was logged.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;
    static constexpr double kPatienceSeconds = 20;

    Driver(DriveOptions options, StepTable steps);
    ~Driver();

    /// On failure, reports the line and the graphs' states, takes a screenshot, and answers false.
    bool RunScript(const std::string& path);
    void Do(const Step& step);

    /// The game starts with the first frame that a step asks for; until then these can still change.
    DriveOptions options;
    /// Errors that contain one of these are no failure.
    std::vector<std::string> allowedErrors;
    /// The seed that the options gave, which repeats the whole run.
    const uint64_t firstSeed;

    /// Throws a `GameClosed` once the game has closed itself, as its window would have, until `Restart`.
    void Frame();
    [[nodiscard]] bool Closed() const;
    void Sleep(double seconds);
    /// Runs frames until `obstacle` answers nothing; fails with its last answer when the time runs out.
    void Await(const std::function<std::string()>& obstacle, double seconds = kPatienceSeconds);
    /// Ends the game as a closed window would, and prepares another run on the same profile.
    void Restart();
    /// Called after each `Restart`, for what listens to the game across its starts: the key is its owner, who takes
    /// it out again if the driver is still there.
    using RestartListeners = std::map<const void*, std::function<void()>>;
    const std::shared_ptr<RestartListeners> restarted = std::make_shared<RestartListeners>();
    /// Takes away the right to write to the profile until the driver ends.
    void LockProfile();
    /// The server in memory, which ends with the game; there is none with `--server`.
    Kestova::LocalServer::Server& LocalServer();

    /// Waits for a record of that kind that no step has taken yet and that `fits`, and takes it. `wanted` says what was
    /// waited for; the failure lists what there was instead.
    void AwaitRecord(Record kind, const std::string& wanted, const std::function<bool(const std::string&)>& fits,
                     double seconds = kPatienceSeconds);

    /// Waits for a visible node of that path.
    Ref<Node> AwaitNode(const std::string& path, double seconds = kPatienceSeconds);
    /// Waits until a node of that path stands still and would take a tap, scrolling to it if need be; answers where.
    Vec2 AwaitTarget(const std::string& path);
    void Tap(const std::string& path) { TapAt(AwaitTarget(path)); }
    /// Taps the first node of that path that takes a tap now and still does a frame later; false when there is none.
    bool TryTap(std::string_view path);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Press(Key key, bool control = false);
    void Shot(const std::string& name);

private:
    void Prepare();
    void EnsureStarted();
    void CheckLog();
    void Keep(Record kind, std::string what);

    StepTable steps_;
    std::vector<Step> running_;
    std::vector<std::string> errors_;
    /// The latest records that no step has taken, of each kind, oldest first.
    std::array<std::deque<std::string>, 3> records_;
    size_t linksKept_ = 0;
    int64_t lastEventFrame_ = -1;
    Scope logOwner_;
    TemporaryFolder temporaryProfile_;
    /// Goes before the profile, so that a temporary one can be removed.
    std::unique_ptr<FolderLock> profileLock_;
    std::optional<Engine> engine_;
    std::optional<Kestova::LocalServer::Server> server_;
    bool started_ = false;
    int64_t dateAtStart_;
    std::chrono::steady_clock::time_point lastFrame_;
};

/// The steps of steps.cpp.
void AddBasicSteps(StepTable& steps);
/// `play [SECONDS]`: the human's turns, by taps, until the match ends.
void AddPlayStep(StepTable& steps);
/// `road`, `faults`, `cut` and `cuts`: the whole road through the game, under faults of the server in memory.
void AddSoakSteps(StepTable& steps);

enum class TableTurn { None, Tapped, Moved };
/// One look at the table during a match: takes the human's turn or answers a prompt of the match, if there is one.
TableTurn TakeTableTurn(Driver& driver);
/// The match has announced its end, or the game has left the table.
[[nodiscard]] bool TableEnded();
/// `screens [ROW]…`: every screen that a row registers (or those named), opened in turn from its layout and looked
/// over.
void AddScreensStep(StepTable& steps);
/// `credits [all|N|K/M|only CREDIT MOMENT]`: every request that credits or charges, cut at each moment of its way.
void AddCreditsStep(StepTable& steps);
/// `monkey ACTIONS [EVERY]`: random input over the whole game, proving at intervals that the main menu is reachable.
void AddMonkeyStep(StepTable& steps);

}  // namespace Vantrel::Drive
