// The steps that make the server in memory fail on the road through the game: at random moments, or once as a flow
// graph enters a state; and the run that cuts the connection in every state of the road in turn.
#include <filesystem>
#include <set>

#include "localserver/server.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/content/catalog.h"
#include "platform/graph/flow_graph.h"
#include "road.h"

namespace Vantrel::Drive {
namespace {

// ---- Faults at random moments ---------------------------------------------------------------------------------------

/// Makes the server in memory misbehave now and then: a drop, a stop for a while, silence, slow messages, or lost or
/// repeated pushes. One lasting fault at a time; each ends before the next begins.
class Faults final : public Object {
public:
    Faults(Driver& driver, uint64_t seed, double meanGap) : driver_(driver), random_(seed), meanGap_(meanGap) {
        next_ = Time::RealNow() + Gap();
        Loop::On(Phase::Update).Add(this, &Faults::Tick);
    }

    /// What was done, one line each, for the report of a failure.
    std::vector<std::string> done;

    /// Ends the lasting fault, if there is one.
    void End() {
        for (auto& words : std::exchange(undo_, {})) Control(std::move(words));
    }
    /// Ends the lasting fault, and makes no more.
    void Stop() {
        End();
        stopped_ = true;
    }

private:
    double Gap() { return meanGap_ * random_.Range(0.2f, 1.8f); }

    void Control(std::vector<std::string> words) {
        done.push_back(fmt::format("{:7.1f} s: server {}", Time::RealNow(), Strings::Join(words, " ")));
        driver_.LocalServer().Control(words);
    }

    void Tick() {
        if (stopped_) return;
        const double now = Time::RealNow();
        if (!undo_.empty() && now >= ends_) {
            End();
            next_ = now + Gap();
        }
        if (!undo_.empty() || now < next_) return;
        const auto seconds = [&](float least, float most) { return fmt::format("{:.1f}", random_.Range(least, most)); };
        const int kind = random_.Range(0, 100);
        if (kind < 25) {
            Control({"drop"});
        } else if (kind < 35) {
            Control({"stop"});
            Control({"drop"});
            undo_.push_back({"start"});
        } else if (kind < 55) {
            Control({"silent", "on"});
            undo_.push_back({"silent", "off"});
        } else if (kind < 75) {
            Control({"delay", seconds(0.2f, 4)});
            undo_.push_back({"delay", "0"});
        } else if (kind < 90) {
            Control({"lose", std::to_string(random_.Range(1, 4))});
        } else {
            Control({"repeat", std::to_string(random_.Range(1, 4))});
        }
        ends_ = now + random_.Range(1.0f, 25.0f);
        next_ = now + Gap();
    }

    Driver& driver_;
    Random random_;
    double meanGap_;
    double next_ = 0, ends_ = 0;
    bool stopped_ = false;
    std::vector<std::vector<std::string>> undo_;
};

// ---- The cut in one state -------------------------------------------------------------------------------------------

struct StatePlace {
    std::string graph, state;
    int entry = 1;
    /// The first road is a new player's; the second, after a restart, a returning player's; those from the third on
    /// are the feature roads of the `cuts` step's files, in their order.
    int road = 1;

    auto operator<=>(const StatePlace&) const = default;
    [[nodiscard]] std::string Words() const { return fmt::format("{} {} {}", graph, state, entry); }
};

constexpr int kFirstFeatureRoad = 3;

/// Drops every connection of the server in memory when a graph enters a state for the `entry`th time; with an outage,
/// the server also stops listening for so many seconds.
class Cut final : public Object {
public:
    Cut(Driver& driver, StatePlace place, double outage) : driver_(driver), place_(std::move(place)), outage_(outage) {
        Listen();
        // A road may start the game again on the way.
        (*driver_.restarted)[this] = [this] { Listen(); };
    }
    ~Cut() override {
        if (const auto listeners = restarted_.lock()) listeners->erase(this);
    }
    Cut(const Cut&) = delete;
    Cut& operator=(const Cut&) = delete;

    bool done = false;

private:
    void Listen() {
        FlowGraph::StateEntered().Add(this, &Cut::OnEntered);
        Loop::On(Phase::Update).Add(this, &Cut::Tick);
    }

    void OnEntered(const FlowGraph& graph) {
        if (done || graph.Name() != place_.graph || graph.StateName() != place_.state || ++entries_ < place_.entry)
            return;
        done = true;
        // The server sees the channels gone at its next poll, and the client at its own: no graph step is re-entered.
        if (outage_ > 0) driver_.LocalServer().Control({"stop"});
        driver_.LocalServer().Control({"drop"});
        restart_ = Time::RealNow() + outage_;
    }

    void Tick() {
        if (done && restart_ && Time::RealNow() >= *restart_) {
            restart_.reset();
            if (outage_ > 0) driver_.LocalServer().Control({"start"});
        }
    }

    Driver& driver_;
    std::weak_ptr<Driver::RestartListeners> restarted_ = driver_.restarted;
    StatePlace place_;
    double outage_;
    int entries_ = 0;
    std::optional<double> restart_;
};

/// Every state that the graphs enter, in the order of their first entries.
class StateRecord final : public Object {
public:
    explicit StateRecord(const Driver& driver) : restarted_(driver.restarted) {
        FlowGraph::StateEntered().Add(this, &StateRecord::OnEntered);
        (*driver.restarted)[this] = [this] { FlowGraph::StateEntered().Add(this, &StateRecord::OnEntered); };
    }
    ~StateRecord() override {
        if (const auto listeners = restarted_.lock()) listeners->erase(this);
    }
    StateRecord(const StateRecord&) = delete;
    StateRecord& operator=(const StateRecord&) = delete;

    std::vector<StatePlace> places;

private:
    void OnEntered(const FlowGraph& graph) {
        StatePlace place{graph.Name(), graph.StateName()};
        place.entry = ++entries_[{place.graph, place.state}];
        if (place.entry == 1) places.push_back(std::move(place));
    }

    std::weak_ptr<Driver::RestartListeners> restarted_;
    std::map<std::pair<std::string, std::string>, int> entries_;
};

// ---- The steps ------------------------------------------------------------------------------------------------------

/// What the steps have set going; it is made anew for each start of the game.
struct Soak {
    std::unique_ptr<TableAgreement> agreement;
    std::unique_ptr<Faults> faults;
    std::unique_ptr<Cut> cut;
    /// Where the feature road being followed may leave the player; its `landing` step says.
    Landing landing = Landing::Menu;
};

/// `road FILE`: follows a feature road; after a cut, to wherever the player lands. At the menu the balance must come
/// to the server's.
std::string FeatureRoad(Soak& soak, Driver& driver, const std::string& path) {
    soak.landing = Landing::Menu;
    if (!soak.agreement) soak.agreement = std::make_unique<TableAgreement>(driver);
    const std::string landed = FollowRoad(
        driver, ReadScript(path), [&] { return soak.cut && soak.cut->done; }, soak.landing);
    if (landed.starts_with("the menu")) CheckBalance(driver);
    return landed;
}

void Road(Soak& soak, Driver& driver, const Step& step) {
    if (!step.arguments.empty() && !std::isdigit(static_cast<unsigned char>(step.Text(0).front()))) {
        const std::string landed = FeatureRoad(soak, driver, step.File(0));
        if (soak.cut && !soak.cut->done) throw StepFailure("the road never entered the state of the cut");
        fmt::print("The road led to {}.\n", landed);
        return;
    }
    // A restart has ended what the last road listened to.
    soak.agreement = std::make_unique<TableAgreement>(driver);
    const double start = Time::RealNow();
    try {
        TakeRoad(driver, step.NumberOr(0, kLongestRoad), driver.options.seed);
        // The server behaves from now on, and the game has the time to find it again.
        if (soak.faults) soak.faults->Stop();
        CheckBalance(driver);
    } catch (const StepFailure&) {
        if (soak.faults) {
            for (const std::string& line : soak.faults->done) fmt::print(stderr, "{}\n", line);
        }
        throw;
    }
    if (soak.cut && !soak.cut->done) throw StepFailure("the road never entered the state of the cut");
    fmt::print("After {:.0f} s, the table agreed with the server {} times{}.\n", Time::RealNow() - start,
               soak.agreement->checks, soak.faults ? fmt::format(", through {} faults", soak.faults->done.size()) : "");
}

void SetFaults(Soak& soak, Driver& driver, const Step& step) {
    if (soak.faults) soak.faults->End();
    soak.faults.reset();
    if (!step.arguments.empty() && step.Text(0) == "off") return;
    AllowServerFaults(driver);
    soak.faults = std::make_unique<Faults>(driver, driver.options.seed, step.NumberOr(0, 20));
}

void SetLanding(Soak& soak, Driver&, const Step& step) {
    static const std::map<std::string, Landing, std::less<>> kLandings = {
        {"menu", Landing::Menu}, {"room", Landing::Room}, {"end", Landing::End}};
    const auto landing = kLandings.find(step.Text(0));
    if (landing == kLandings.end())
        throw StepFailure(fmt::format("a road lands at the menu, in the room or at its end, not '{}'", step.Text(0)));
    soak.landing = landing->second;
}

void ArmCut(Soak& soak, Driver& driver, const Step& step) {
    StatePlace place{step.Text(0), step.Text(1), static_cast<int>(step.NumberOr(2, 1))};
    soak.cut = std::make_unique<Cut>(driver, std::move(place), step.NumberOr(3, 0));
    if (step.NumberOr(3, 0) > 0) AllowServerFaults(driver);
}

/// The states in which to cut: all, a sample of so many drawn by the seed, or a share "K/N" of all.
std::vector<StatePlace> Choose(std::vector<StatePlace> places, const Step& step, uint64_t seed) {
    const std::string which = step.arguments.empty() ? "all" : step.Text(0);
    if (which == "all") return places;
    if (const size_t slash = which.find('/'); slash != which.npos) {
        const int share = std::stoi(which.substr(0, slash)), shares = std::stoi(which.substr(slash + 1));
        std::vector<StatePlace> chosen;
        for (size_t i = 0; i < places.size(); ++i) {
            if (static_cast<int>(i % shares) == share) chosen.push_back(places[i]);
        }
        return chosen;
    }
    Random random(seed);
    random.Shuffle(places);
    places.resize(std::min(places.size(), static_cast<size_t>(step.Number(0))));
    std::sort(places.begin(), places.end());
    return places;
}

/// A script that repeats the cut alone.
std::string Again(const StatePlace& place, double outage, uint64_t seed, const std::vector<std::string>& files) {
    std::string road = place.road == 2 ? "road\\nrestart\\nroad" : "road";
    if (place.road >= kFirstFeatureRoad)
        road = "road " + std::filesystem::absolute(files[place.road - kFirstFeatureRoad]).string();
    return fmt::format("printf 'cut {} {}\\n{}\\n' | kestova-drive --seed {} -", place.Words(), outage, road, seed);
}

std::string RoadName(int road, const std::vector<std::string>& files) {
    if (road < kFirstFeatureRoad) return road == 1 ? "the new player's road" : "the returning player's road";
    return fmt::format("the road of {}", std::filesystem::path(files[road - kFirstFeatureRoad]).filename().string());
}

/// The states of every graph of the content that no road entered, by graph.
void ListStatesNotEntered(const std::set<std::pair<std::string, std::string>>& entered) {
    size_t total = 0, left = 0;
    std::string lines;
    for (const std::string& key : Catalog::Keys("flows/")) {
        const Ref<FlowDefinition> definition = Catalog::Get<FlowDefinition>(key);
        const Data* states = definition ? definition->Source().Find("states") : nullptr;
        if (!states || !states->IsMap()) continue;
        std::vector<std::string> names;
        for (const Data::Entry& entry : states->Entries()) {
            ++total;
            if (!entered.contains({key, entry.key})) names.push_back(entry.key);
        }
        left += names.size();
        if (!names.empty()) lines += fmt::format("  {}: {}\n", key, Strings::Join(names, ", "));
    }
    fmt::print("No road enters {} of the {} states of the graphs:\n{}", left, total, lines);
}

/// `cuts [all|N|K/M] [SECONDS] [FILE]...`: a new player's road without faults, and then a returning player's, and
/// each feature road of the files from an empty profile, which record every state that the graphs enter; then, for
/// the first entry of each state, the road that first entered it again from a fresh profile with the connection cut
/// as that state is entered.
void Cuts(Soak& soak, Driver& driver, const Step& step) {
    const uint64_t seed = driver.options.seed - 1;
    const int64_t date = Time::UnixMilliseconds();
    const std::string profile = driver.options.game.profile;
    // A road into a developer tool starts the game in another scene; the next road starts where the first did.
    const std::string scene = driver.options.game.scene;
    const double outage = step.NumberOr(1, 0);
    std::vector<std::string> files;
    for (size_t i = 2; i < step.arguments.size(); ++i) files.push_back(step.File(i));
    if (outage > 0) AllowServerFaults(driver);
    const auto road = [&] {
        TakeRoad(driver, kLongestRoad, driver.options.seed);
        CheckBalance(driver);
    };
    const auto restart = [&] {
        soak = {};
        driver.Restart();
        soak.agreement = std::make_unique<TableAgreement>(driver);
    };
    // The same start as the first road's: seed, date and an empty profile.
    const auto fresh = [&] {
        driver.options.seed = seed;
        driver.options.game.scene = scene;
        Time::SetUnixMilliseconds(date);
        restart();
        for (const auto& entry : std::filesystem::directory_iterator(profile)) std::filesystem::remove_all(entry);
    };

    std::vector<StatePlace> places;
    std::set<std::pair<std::string, std::string>> entered;
    const auto keep = [&](const StateRecord& record, int which) {
        for (const StatePlace& place : record.places) {
            if (entered.insert({place.graph, place.state}).second)
                places.push_back({place.graph, place.state, 1, which});
        }
    };
    for (int pass = 1; pass <= 2; ++pass) {
        if (pass == 2) restart();
        if (!soak.agreement) soak.agreement = std::make_unique<TableAgreement>(driver);
        StateRecord record(driver);
        road();
        keep(record, pass);
    }
    // A road that fails uncut is reported, and its states are left to the others: the cuts go on.
    std::vector<std::string> failures;
    for (size_t i = 0; i < files.size(); ++i) {
        const int which = kFirstFeatureRoad + static_cast<int>(i);
        fresh();
        StateRecord record(driver);
        const size_t before = places.size();
        std::string landed;
        try {
            landed = FeatureRoad(soak, driver, files[i]);
        } catch (const StepFailure& failure) {
            std::fflush(stdout);
            fmt::print(stderr, "{}, uncut: FAILED: {}\n{}", RoadName(which, files), failure.what(),
                       FlowGraph::Report());
            failures.push_back(RoadName(which, files) + ", uncut");
            try {
                restart();
            } catch (const StepFailure&) {
                restart();
            }
            continue;
        }
        keep(record, which);
        std::vector<std::string> added;
        for (size_t j = before; j < places.size(); ++j)
            added.push_back(fmt::format("{} {}", places[j].graph, places[j].state));
        fmt::print("{} enters {} states, {} of them new, and leads to {}.\n", RoadName(which, files),
                   record.places.size(), places.size() - before, landed);
        if (!added.empty()) fmt::print("  new: {}\n", Strings::Join(added, ", "));
    }
    ListStatesNotEntered(entered);
    const std::vector<StatePlace> chosen = Choose(places, step, seed);
    fmt::print("The roads enter {} states; the connection is cut in {} of them.\n", places.size(), chosen.size());

    std::map<std::string, int> landings;
    for (const StatePlace& place : chosen) {
        const std::string name = RoadName(place.road, files);
        try {
            fresh();
            if (place.road == 2) {
                road();
                restart();
            }
            soak.cut = std::make_unique<Cut>(driver, place, outage);
            std::string landed = "the menu";
            if (place.road >= kFirstFeatureRoad) {
                landed = FeatureRoad(soak, driver, files[place.road - kFirstFeatureRoad]);
            } else {
                road();
            }
            if (!soak.cut->done) throw StepFailure("the road never entered the state");
            ++landings[landed];
            fmt::print("cut in {} on {}: back to {}\n", place.Words(), name, landed);
        } catch (const std::exception& failure) {
            std::fflush(stdout);
            fmt::print(stderr, "cut in {} on {}: FAILED: {}\n{}", place.Words(), name, failure.what(),
                       FlowGraph::Report());
            fmt::print(stderr, "  again: {}\n", Again(place, outage, seed, files));
            failures.push_back(place.Words());
            // Errors that the failed run left are reported by the restart, which then has to be done again.
            try {
                restart();
            } catch (const StepFailure&) {
                restart();
            }
        }
    }
    for (const auto& [landed, count] : landings) fmt::print("{} cuts led back to {}.\n", count, landed);
    if (!failures.empty())
        throw StepFailure(fmt::format("{} of {} cuts and roads failed: {}", failures.size(),
                                      chosen.size() + files.size(), Strings::Join(failures, "; ")));
}

}  // namespace

void AllowServerFaults(Driver& driver) {
    for (const std::string_view expected : kServerFaultErrors) driver.allowedErrors.emplace_back(expected);
}

void AddSoakSteps(StepTable& steps) {
    const auto soak = std::make_shared<Soak>();
    const auto with = [soak](void (*step)(Soak&, Driver&, const Step&)) {
        return [soak, step](Driver& driver, const Step& given) { step(*soak, driver, given); };
    };
    steps["road"] = with(Road);
    steps["faults"] = with(SetFaults);
    steps["cut"] = with(ArmCut);
    steps["landing"] = with(SetLanding);
    steps["cuts"] = with(Cuts);
}

}  // namespace Vantrel::Drive
