// The test controls: ways to make the server misbehave, or to set a scene.
#include <cmath>

#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "localserver/server_state.h"
#include "platform/base/strings.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using State = Server::State;

/// A control's words after its name.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    // Index 0 is the first word after the control's name. The reference points into this object
    // and must not outlive it.
    [[nodiscard]] const std::string& Text(size_t index) const {
        if (index >= words_.size()) throw std::invalid_argument("an argument is missing");
        return words_[index];
    }
    [[nodiscard]] std::string TextOr(size_t index, const char* fallback) const {
        return index < words_.size() ? words_[index] : fallback;
    }
    // The bound of 1e9 stays below the 2,147,483,647 that a 32-bit int holds, which matters to
    // Count's cast.
    [[nodiscard]] double Number(size_t index, const char* fallback = "") const {
        const auto number = Strings::ParseDouble(TextOr(index, fallback));
        if (!number || std::abs(*number) > 1e9) throw std::invalid_argument("a number is wanted");
        return *number;
    }
    // One when no number is given, so a bare "lose" loses one push. Fractions are cut off: 2.7
    // counts as 2.
    [[nodiscard]] int Count() const { return static_cast<int>(Number(0, "1")); }
    // A missing word means "on"; any word but the two is refused instead of being read as "off".
    [[nodiscard]] bool Switch() const {
        const std::string word = TextOr(0, "on");
        if (word != "on" && word != "off") throw std::invalid_argument("\"on\" or \"off\" is wanted");
        return word == "on";
    }

private:
    std::vector<std::string> words_;
};

/// The same tree with another value at a dotted path.
WireValue With(const WireValue& tree, const std::string& path, const WireValue& value) {
    // For "a.b.c" the name is "a" and the rest "b.c". Without a dot, substr up to npos takes the
    // whole path as the name.
    const size_t dot = path.find('.');
    const std::string name = path.substr(0, dot);
    // Only fields that the tree already has can be set, so a mistyped path fails here instead of
    // adding a member that nothing reads.
    if (!tree.Find(name)) throw std::invalid_argument("there is no field " + name);
    // Builds a new object and leaves the given tree alone, so an exception from a deeper level
    // leaves the caller's data unchanged.
    WireValue changed(WireValue::Kind::Object);
    for (const auto& [key, member] : tree.Members()) {
        // Other members are copied in their order. The named one becomes the value at the path's
        // last part, and is otherwise rebuilt one level down.
        changed.Append(key, key != name        ? member
                            : dot == path.npos ? value
                                               : With(member, path.substr(dot + 1), value));
    }
    return changed;
}

// A number such as 12 arrives as a number, while a word that does not parse is taken as a string,
// so plain text needs no quotes on the command line.
WireValue JsonOrText(const std::string& text) {
    try {
        return WireValue::Parse(text);
    } catch (const WireError&) {
        return text;
    }
}

/// For every account, or, while there is none, for those to come.
void SetField(State& server, const Arguments& arguments) {
    World& world = server.world;
    // Path and value are captured by copy because the function may be kept for later enrolments,
    // after the arguments are gone. The player is written out as a tree, changed, read back and
    // assigned into the existing object, so that pointers to the player stay valid.
    const auto set = [&world, path = arguments.Text(0), value = JsonOrText(arguments.Text(1))](Account& account) {
        Ledger(world, account).Commit();
        *account.player = *JsonUtil::FromTree<model::Player>(With(ToWire(*account.player), path, value));
        // A stamina that is set refills from now.
        if (path == "playerStamina") account.player->playerLastStaminaRegen = world.Now();
        Ledger(world, account).Commit();
    };
    // With no accounts yet, the loop below has nothing to visit, and the change waits for accounts
    // as they enrol.
    if (world.accounts.All().empty()) server.sessions.enrolled.Add(&server, set);
    for (auto& [id, account] : world.accounts.All()) set(account);
}

/// `config PATH VALUE`: a field of the configuration that clients get, for the logins to come and the clients that
/// ask for it again.
void SetConfiguration(State& server, const Arguments& arguments) {
    model::GameConfig& config = server.world.content.config;
    config =
        *JsonUtil::FromTree<model::GameConfig>(With(ToWire(config), arguments.Text(0), JsonOrText(arguments.Text(1))));
    // Raised last, so that a path or value that throws above changes neither the configuration nor
    // its version.
    if (config.configMain) ++config.configMain->configVersion;
}

void Kick(State& server, const Arguments&) {
    for (const Ref<NetConnection>& connection : server.network.Connections()) {
        if (connection) connection->Kick();
    }
}

void Start(State& server, const Arguments&) {
    // A failure to listen is reported with the same exception as a wrong argument, so the caller
    // of Control handles one kind of error.
    if (!server.ListenAgain()) throw std::invalid_argument("cannot listen at " + server.address);
}

/// `maintenance [on|off]`, or `maintenance rooms SECONDS`: the private rooms' countdown of the configuration, from the
/// server's clock on (0 ends it). A client learns of it with its next configuration.
void SetMaintenance(State& server, const Arguments& arguments) {
    // Tested before Switch, which would refuse the word "rooms".
    if (arguments.TextOr(0, "") == "rooms") {
        model::GameConfig& config = server.world.content.config;
        if (!config.configLobby) throw std::invalid_argument("the configuration has no lobbies");
        // The cast cuts fractions off before the tests below: 0.5 becomes 0 and so ends the
        // countdown, while 1.5 lasts one second.
        const auto seconds = static_cast<int64_t>(arguments.Number(1));
        if (seconds < 0) throw std::invalid_argument("a maintenance lasts 0 seconds or more");
        config.configLobby->configPrivateRoomMaintenanceCountdown =
            seconds == 0
                ? nullptr
                : std::make_shared<model::Countdown>(server.world.Now(), model::Countdown::DurationType::SECONDS,
                                                     seconds, model::Countdown::RecurType::NONE, 1, 1);
        if (config.configMain) ++config.configMain->configVersion;
        return;
    }
    // Switch throws on a wrong word before anything is changed. The end date then moves to an hour
    // from the server's clock, for "off" as well as for "on".
    server.maintenance = arguments.Switch();
    server.world.content.rules.status->configMaintenanceEndDate = server.world.Now().AddHours(1);
}

void SetMinimumVersion(State& server, const Arguments& arguments) {
    // Overwrites the platforms already listed and adds none; the version is stored as it was
    // typed.
    for (auto& [platform, version] : server.world.content.rules.status->configMinClientVersions)
        version = arguments.Text(0);
}

/// Moves one moment of an event's current or next occurrence to SECONDS from the server's clock: "start" and "open"
/// move the whole schedule, "close" and "end" only the occurrences' length, so that the occurrence keeps its start
/// and the scores made in it.
void MoveEvent(State& server, const Arguments& arguments) {
    const std::string& type = arguments.Text(0);
    const std::string& moment = arguments.Text(1);
    const TimeSpan in = TimeSpan::FromSeconds(arguments.Number(2));
    model::GameConfig& config = server.world.content.config;
    const auto* found = config.configEvent ? config.configEvent->configEvents.Find(type) : nullptr;
    // Exactly one countdown is needed, because the changes below are made to the first alone and
    // could not stand for several.
    if (!found || !*found || !(*found)->eventDates || (*found)->eventDates->countdowns.size() != 1)
        throw std::invalid_argument("no event " + type + " with one schedule");
    // Both references lead into the live configuration, so the assignments below take effect at
    // once.
    model::Event& event = **found;
    model::Countdown& schedule = *event.eventDates->countdowns.front();
    const DateTime now = server.world.Now();
    // A negative number of seconds is allowed and puts the moment in the past, for instance to
    // have an event already open.
    const DateTime at = now + in;
    const auto occurrence = event.GetNextEventDateRange(now);
    if (!occurrence || !occurrence->start || !schedule.countdownStartDate)
        throw std::invalid_argument(type + " has no occurrence to come");
    if (moment == "start" || moment == "open") {
        const TimeSpan after =
            TimeSpan::FromMilliseconds(moment == "open" ? static_cast<double>(event.eventOpenMillisAfterStart) : 0);
        // Shifts the schedule by a difference instead of setting its start, since a recurring
        // schedule may have begun many occurrences ago. If the occurrence starts at 10:00 and
        // shall open at 9:01, with opening 5 minutes after the start, the new start is 8:56 and
        // the schedule moves back 64 minutes.
        schedule.countdownStartDate = *schedule.countdownStartDate + ((at - after) - *occurrence->start);
    } else if (moment == "close" || moment == "end") {
        const TimeSpan before =
            TimeSpan::FromMilliseconds(moment == "close" ? static_cast<double>(event.eventCloseMillisBeforeEnd) : 0);
        // The length runs from the unchanged start. For a start at 10:00, a close wanted at 10:31
        // and closing 5 minutes before the end, the end is 10:36 and the length 2,160 seconds.
        // Rounding up keeps the end from falling before the moment asked for.
        const double seconds = std::ceil(((at + before) - *occurrence->start).TotalSeconds());
        if (seconds <= 0) throw std::invalid_argument("the occurrence would end before it starts");
        // The unit is set along with the number, as the schedule may have been counted in another
        // one.
        schedule.countdownDurationType = model::Countdown::DurationType::SECONDS;
        schedule.countdownDuration = static_cast<int64_t>(seconds);
    } else {
        throw std::invalid_argument("\"start\", \"open\", \"close\" or \"end\" is wanted");
    }
    // A client learns of the new schedule with its next configuration.
    if (config.configMain) ++config.configMain->configVersion;
}

/// `cut RequestClass [arrived|applied|answered]`.
void PlanCut(State& server, const Arguments& arguments) {
    using enum State::PlannedCut::Moment;
    const std::string moment = arguments.TextOr(1, "applied");
    if (moment != "arrived" && moment != "applied" && moment != "answered")
        throw std::invalid_argument("\"arrived\", \"applied\" or \"answered\" is wanted");
    // The moment was checked above, so the last branch stands for "answered" alone. A new plan
    // replaces the one before, whereas refusals are added to a list.
    server.cut = {arguments.Text(0), moment == "arrived" ? Arrived : moment == "applied" ? Applied : Answered};
}

/// `refuse STATUS [RequestClass]`: a status that the server gives, never success or one of its own making.
void PlanRefusal(State& server, const Arguments& arguments) {
    const std::string status = arguments.Text(0);
    const auto common = ParseEnum<Common>(status);
    // A status found only among the Rummy ones leaves common empty, which equals neither excluded
    // value, so it passes.
    if ((!common && !ParseEnum<Rummy>(status)) || common == Common::SUCCESS || common == Common::UNINITIALIZED)
        throw std::invalid_argument("a refusal's status is one that the server sends, not \"" + status + "\"");
    server.refusals.push_back({status, arguments.TextOr(1, "")});
}

using Action = void (*)(State&, const Arguments&);
using Words = const Arguments&;

// The lambdas capture nothing and so convert to plain function pointers, which lets the table be
// constexpr. For "deal" the right side of the assignment is evaluated first, so a missing hand
// throws before an entry is made.
constexpr std::pair<std::string_view, Action> kControls[] = {
    {"drop", [](State& s, Words) { s.network.DropAll(); }},
    {"kick", Kick},
    {"stop", [](State& s, Words) { s.network.Stop(); }},
    {"start", Start},
    {"silent", [](State& s, Words words) { s.network.SetSilent(words.Switch()); }},
    {"delay", [](State& s, Words words) { s.sessions.faults.delaySeconds = words.Number(0); }},
    {"lose", [](State& s, Words words) { s.sessions.faults.pushesToLose = words.Count(); }},
    {"repeat", [](State& s, Words words) { s.sessions.faults.pushesToRepeat = words.Count(); }},
    {"maintenance", SetMaintenance},
    {"version", SetMinimumVersion},
    {"skew", [](State& s, Words words) { s.world.clockSkew = TimeSpan::FromSeconds(words.Number(0)); }},
    {"event", MoveEvent},
    {"refuse", PlanRefusal},
    {"cut", PlanCut},
    {"deal", [](State& s, Words words) { s.lounge.dealing.givenHands[words.Count()] = words.Text(1); }},
    {"fill", [](State& s, Words words) { s.lounge.dealing.fillSeconds = words.Number(0); }},
    {"set", SetField},
    {"config", SetConfiguration},
    {"example", [](State& s, Words) { s.example = std::make_unique<ExampleMode>(); }},
    {"votes", [](State& s, Words words) { s.rooms.bots.agreeToAbandon = words.Text(0) != "no"; }},
    {"friend", [](State& s, Words) { s.rooms.SeatAFriend(); }},
};

}  // namespace

void Server::Control(const std::vector<std::string>& words) {
    for (const auto& [name, action] : kControls) {
        // The first word selects the action and the rest become its arguments, counted from 0
        // again. An exception from the action goes on to the caller.
        if (!words.empty() && words.front() == name)
            return action(*state_, Arguments({words.begin() + 1, words.end()}));
    }
    // Reached with no words or an unknown name; the message lists the names straight from the
    // table, so a new control appears in it by itself.
    throw std::invalid_argument("the server knows " +
                                Strings::Join(kControls, ", ", [](const auto& control) { return control.first; }));
}

}  // namespace Vantrel::Kestova::LocalServer
