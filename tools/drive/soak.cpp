// The whole road through the game as a player takes it, whatever the server does on the way: from the first start
// through a match and its result, or a notice, back to the main menu. The server in memory can fail at random moments,
// or cut the connection once as a flow graph enters a state; meanwhile the hand and melds on screen are held against
// the server's.
#include <filesystem>
#include <set>

#include "core/net/game_socket.h"
#include "driver.h"
#include "localserver/lounge.h"
#include "localserver/world.h"
#include "match/base_match_controller.h"
#include "match/rules/card_notation.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/graph/flow_graph.h"
#include "sight.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/meld_screen.h"

namespace Vantrel::Drive {
namespace {

using Kestova::GameSocket;
using Kestova::Match::AbBaseMatchController;
using Kestova::Match::CardCollection;
using Kestova::Match::CardController;
using Kestova::Match::UI::CardRow;
using Kestova::Match::UI::CardRowsController;
using Kestova::Match::UI::MeldScreenController;

constexpr double kLongestRoad = 1800;

/// Shown, and a tap would reach it now.
bool Tappable(std::string_view path) {
    const auto nodes = FindVisible(path);
    return std::ranges::any_of(nodes, [](const Ref<Node>& node) { return AimAt(*node).obstacle.empty(); });
}

std::string Face(const CardController& card) {
    const CardController cards[] = {card};
    return fmt::format("{}#{}", Kestova::Match::WriteCards(CardCollection::Create(cards)), card.Id);
}

/// Cards as words with their ids, in the order of the ids.
using Faces = std::set<std::pair<int, std::string>>;

Faces FacesOf(const model::CardList& cards) {
    Faces faces;
    for (const auto& card : cards) {
        if (card) faces.emplace(card->cardID, Face(CardController::Create(card)));
    }
    return faces;
}

Faces FacesOf(const CardRow& row) {
    Faces faces;
    for (const Ref<Kestova::Match::UI::Card>& card : row.Cards) {
        if (card && card->GetNode()->ActiveSelf()) faces.emplace(card->GUID, Face(card->GetCardController()));
    }
    return faces;
}

std::string Words(const Faces& faces) {
    return faces.empty() ? "nothing" : Strings::Join(faces, " ", [](const auto& face) { return face.second; });
}

// ---- The check: the table on screen against the server's -----------------------------------------------------------

/// Whenever the client has applied every action of the server's match, and a few seconds have passed for the table to
/// show it, the hand and melds on screen must be the server's. A difference is logged as an error, which fails the run.
class Agreement final : public Object {
public:
    static constexpr double kSettleSeconds = 2.5;

    explicit Agreement(Driver& driver) : driver_(driver) { Loop::On(Phase::Layout).Add(this, &Agreement::Check); }

    int checks = 0;

private:
    /// What the client has caught up with, or nothing while it has not.
    [[nodiscard]] std::optional<std::string> CaughtUp(const model::Match*& record, int& seat) const {
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        if (!match || !match->IsOnline() || match->GameEnded() || !match->HumanPlayer || !match->PlayableOptions ||
            match->TileSwapPrompt || !GameSocket::Current || !GameSocket::Current->Connected())
            return std::nullopt;
        const auto table = driver_.LocalServer().GetLounge().TableOf(match->HumanPlayer->Id);
        if (!table || !table->IsPlaying() || !table->Match()) return std::nullopt;
        record = &table->Match()->Record();
        if (std::string_view(record->_id) != match->Id) return std::nullopt;
        const auto last = [](const auto& actions) {
            for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
                if (*action) return (*action)->responseSequence;
            }
            return 0;
        };
        const int sequence = last(record->matchActions);
        if (sequence != last(match->MatchHistory)) return std::nullopt;
        const auto place = record->matchPlayerSeats.find(match->HumanPlayer->Id);
        if (place == record->matchPlayerSeats.end()) return std::nullopt;
        seat = place->second;
        return fmt::format("{}/{}", match->Id, sequence);
    }

    void Check() {
        const model::Match* record = nullptr;
        int seat = -1;
        const auto moment = CaughtUp(record, seat);
        if (moment != moment_) since_ = Time::RealNow();
        moment_ = moment;
        if (!moment || checked_ == *moment || Time::RealNow() - since_ < kSettleSeconds) return;
        const Ref<MeldScreenController> screen = MeldScreenController::Current;
        const Ref<CardRowsController> grid = CardRowsController::instance;
        if (!screen || !screen->PlayerHand || !grid) return;
        checked_ = *moment;
        ++checks;

        std::string differences;
        const auto player = record->matchPlayers.find(seat);
        const Faces hand = player == record->matchPlayers.end() ? Faces() : FacesOf(player->second->matchPlayerCards);
        if (const Faces shown = FacesOf(*screen->PlayerHand); shown != hand)
            differences += fmt::format("\n  the hand shows {}; the server's is {}", Words(shown), Words(hand));
        std::map<int, Faces> melds, shownMelds;
        for (const auto& [index, meld] : record->matchMelds) {
            if (meld && !meld->meldCards.empty()) melds[index] = FacesOf(meld->meldCards);
        }
        for (const Ref<CardRow>& row : grid->TableMeldList) {
            if (row && row->index >= 0 && row->GetNode()->ActiveInHierarchy()) {
                if (Faces faces = FacesOf(*row); !faces.empty()) shownMelds[row->index] = std::move(faces);
            }
        }
        for (const auto& [index, faces] : melds) {
            const auto shown = shownMelds.find(index);
            if (shown == shownMelds.end() || shown->second != faces)
                differences += fmt::format("\n  meld {} shows {}; the server's is {}", index,
                                           shown == shownMelds.end() ? "nothing" : Words(shown->second), Words(faces));
        }
        for (const auto& [index, faces] : shownMelds) {
            if (!melds.contains(index))
                differences += fmt::format("\n  meld {} shows {}; the server has none", index, Words(faces));
        }
        if (!differences.empty())
            Log::Error("The table differs from the server's after action {}:{}", *moment, differences);
    }

    Driver& driver_;
    std::optional<std::string> moment_;
    std::string checked_;
    double since_ = 0;
};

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
    /// The first road is a new player's; the second, after a restart, a returning player's.
    int road = 1;

    auto operator<=>(const StatePlace&) const = default;
    [[nodiscard]] std::string Words() const { return fmt::format("{} {} {}", graph, state, entry); }
};

/// Drops every connection of the server in memory when a graph enters a state for the `entry`th time; with an outage,
/// the server also stops listening for so many seconds.
class Cut final : public Object {
public:
    Cut(Driver& driver, StatePlace place, double outage) : driver_(driver), place_(std::move(place)), outage_(outage) {
        FlowGraph::StateEntered().Add(this, &Cut::OnEntered);
        Loop::On(Phase::Update).Add(this, &Cut::Tick);
    }

    bool done = false;

private:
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
    StatePlace place_;
    double outage_;
    int entries_ = 0;
    std::optional<double> restart_;
};

/// Every state that the graphs enter, in the order of their first entries.
class StateRecord final : public Object {
public:
    StateRecord() { FlowGraph::StateEntered().Add(this, &StateRecord::OnEntered); }

    std::vector<StatePlace> places;

private:
    void OnEntered(const FlowGraph& graph) {
        StatePlace place{graph.Name(), graph.StateName()};
        place.entry = ++entries_[{place.graph, place.state}];
        if (place.entry == 1) places.push_back(std::move(place));
    }

    std::map<std::pair<std::string, std::string>, int> entries_;
};

// ---- The road -------------------------------------------------------------------------------------------------------

/// The main menu, with the player's way to a table.
constexpr std::string_view kMenu = "Main Menu Screen/[4P Mode]";

/// What a player meets on the way, and what the player does about it, in the order in which they are looked at.
struct Stop {
    std::string_view path;
    enum Mark { None, Notice, Tiles, Join, Result, Mode } mark = None;
};
constexpr Stop kStops[] = {
    {"Confirm Screen/[Ok btn]", Stop::Notice},
    {"Level Up Popup/Dimmer"},
    {"Rank Up Down Popup/Dimmer"},
    {"Lobby Up Down Popup/Dimmer"},
    {"Match Result Screen/[Btn Exit]", Stop::Result},
    {"Language Selection Screen/[Confirm Btn]"},
    {"Login Screen/[Guest Login Btn]"},
    {"Guest Register Screen/[Cancel Btn]"},
    {"Tiles Or Cards Prompt Screen/[Tiles Toggle]", Stop::Tiles},
    {"Tiles Or Cards Prompt Screen/[Confirm Btn]"},
    {"Chip Boost Screen/[Start Btn]", Stop::Join},
    {"Lobby Screen/Stone"},
    {"", Stop::Mode},
};

struct Journey {
    /// The seed chooses tiles or cards on the first run, and a table of three or four.
    explicit Journey(uint64_t seed) {
        Random dice(seed);
        tiles = dice.Range(0, 2) == 1;
        mode = dice.Range(0, 2) == 1 ? "Main Menu Screen/[3P Mode]" : kMenu;
    }

    bool tiles;
    std::string_view mode;
    bool joined = false, resulted = false;
    /// The titles of the notices since the player asked for a table.
    std::vector<std::string> notices;
};

std::string Title(std::string_view screen) {
    std::string title;
    for (const Ref<Node>& node : FindVisible(fmt::format("{}/[Title]", screen))) {
        for (const std::string& text : TextsOf(*node)) title += (title.empty() ? "" : " / ") + text;
    }
    return title;
}

/// The balance that the main menu shows, once it has stopped counting and the game has found the server again, against
/// the server's account. A notice that comes meanwhile, such as a failed reconnection's, is accepted.
void CheckBalance(Driver& driver) {
    constexpr double kPatience = 120;
    auto& accounts = driver.LocalServer().GetWorld().accounts.All();
    if (accounts.size() != 1) throw StepFailure(fmt::format("the server holds {} accounts, not one", accounts.size()));
    const int64_t chips = accounts.begin()->second.player->playerChips;
    driver.Await(
        [&] {
            std::string shown;
            for (const Ref<Node>& node : FindVisible("Main Menu Header Screen/[Chip Balance]")) {
                for (const std::string& text : TextsOf(*node)) shown += text;
            }
            std::string digits;
            std::copy_if(shown.begin(), shown.end(), std::back_inserter(digits),
                         [](char c) { return c >= '0' && c <= '9'; });
            if (digits == std::to_string(chips)) return std::string();
            driver.TryTap("Confirm Screen/[Ok btn]");
            return fmt::format("the main menu shows a balance of \"{}\"; the server's is {}", shown, chips);
        },
        kPatience);
}

/// From wherever the game is to the main menu after a match's result or after a notice that ended the way to one.
void TakeRoad(Driver& driver, double limit, uint64_t seed) {
    Journey journey(seed);
    fmt::print("The road goes to a table of {}{}.\n", journey.mode == kMenu ? "four" : "three",
               journey.tiles ? ", with tiles if it is the first run" : "");
    const double end = Time::RealNow() + limit;
    while (!(journey.joined && Tappable(kMenu))) {
        if (Time::RealNow() >= end)
            throw StepFailure(fmt::format("the road has not led back to the main menu after {} s", limit));
        if (TakeTableTurn(driver) != TableTurn::None) continue;
        const auto stop = std::ranges::find_if(kStops, [&](const Stop& each) {
            if (each.mark == Stop::Tiles && !journey.tiles) return false;
            const std::string title = each.mark == Stop::Notice ? Title("Confirm Screen") : "";
            if (!driver.TryTap(each.mark == Stop::Mode ? journey.mode : each.path)) return false;
            if (each.mark == Stop::Tiles) journey.tiles = false;
            if (each.mark == Stop::Notice && journey.joined) journey.notices.push_back(title);
            return true;
        });
        if (stop == std::end(kStops)) {
            driver.Sleep(0.5);
        } else if (stop->mark == Stop::Join) {
            journey.joined = true;
        } else if (stop->mark == Stop::Result) {
            journey.resulted = true;
        }
    }
    if (!journey.resulted && journey.notices.empty())
        throw StepFailure("the game went back to the main menu with neither a result nor a notice");
    for (const std::string& notice : journey.notices) fmt::print("notice: {}\n", notice);
}

// ---- The steps ------------------------------------------------------------------------------------------------------

/// What the steps have set going; it is made anew for each start of the game.
struct Soak {
    std::unique_ptr<Agreement> agreement;
    std::unique_ptr<Faults> faults;
    std::unique_ptr<Cut> cut;
};

void Road(Soak& soak, Driver& driver, const Step& step) {
    // A restart has ended what the last road listened to.
    soak.agreement = std::make_unique<Agreement>(driver);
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

/// What the game reports of a server that is gone or silent; the road must go on all the same.
void AllowServerFaults(Driver& driver) {
    for (const char* expected : {"Connection refused", "Failed to reach any server", "Failed to request for"})
        driver.allowedErrors.emplace_back(expected);
}

void SetFaults(Soak& soak, Driver& driver, const Step& step) {
    if (soak.faults) soak.faults->End();
    soak.faults.reset();
    if (!step.arguments.empty() && step.Text(0) == "off") return;
    AllowServerFaults(driver);
    soak.faults = std::make_unique<Faults>(driver, driver.options.seed, step.NumberOr(0, 20));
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
std::string Again(const StatePlace& place, double outage, uint64_t seed) {
    return fmt::format("printf '{}cut {} {}\\nroad\\n' | kestova-drive --seed {} -",
                       place.road == 2 ? "road\\nrestart\\n" : "", place.Words(), outage, seed);
}

/// `cuts [all|N|K/M] [SECONDS]`: a new player's road without faults, and then a returning player's, which record every
/// state that the graphs enter; then, for the first entry of each state, the same roads again from a fresh profile with
/// the connection cut as that state is entered.
void Cuts(Soak& soak, Driver& driver, const Step& step) {
    const uint64_t seed = driver.options.seed - 1;
    const int64_t date = Time::UnixMilliseconds();
    const std::string profile = driver.options.game.profile;
    const double outage = step.NumberOr(1, 0);
    if (outage > 0) AllowServerFaults(driver);
    const auto road = [&] {
        TakeRoad(driver, kLongestRoad, driver.options.seed);
        CheckBalance(driver);
    };
    const auto restart = [&] {
        soak = {};
        driver.Restart();
        soak.agreement = std::make_unique<Agreement>(driver);
    };

    std::vector<StatePlace> places;
    for (int pass = 1; pass <= 2; ++pass) {
        if (pass == 2) restart();
        if (!soak.agreement) soak.agreement = std::make_unique<Agreement>(driver);
        StateRecord record;
        road();
        for (StatePlace& place : record.places) {
            const auto same = [&](const StatePlace& other) {
                return other.graph == place.graph && other.state == place.state;
            };
            if (std::ranges::none_of(places, same)) places.push_back({place.graph, place.state, 1, pass});
        }
    }
    const std::vector<StatePlace> chosen = Choose(places, step, seed);
    fmt::print("The roads enter {} states; the connection is cut in {} of them.\n", places.size(), chosen.size());

    std::vector<std::string> failures;
    for (const StatePlace& place : chosen) {
        try {
            driver.options.seed = seed;
            Time::SetUnixMilliseconds(date);
            restart();
            for (const auto& entry : std::filesystem::directory_iterator(profile)) std::filesystem::remove_all(entry);
            if (place.road == 2) {
                road();
                restart();
            }
            soak.cut = std::make_unique<Cut>(driver, place, outage);
            road();
            if (!soak.cut->done) throw StepFailure("the road never entered the state");
            fmt::print("cut in {} on road {}: back to the menu\n", place.Words(), place.road);
        } catch (const std::exception& failure) {
            std::fflush(stdout);
            fmt::print(stderr, "cut in {} on road {}: FAILED: {}\n{}", place.Words(), place.road, failure.what(),
                       FlowGraph::Report());
            fmt::print(stderr, "  again: {}\n", Again(place, outage, seed));
            failures.push_back(place.Words());
            // Errors that the failed run left are reported by the restart, which then has to be done again.
            try {
                restart();
            } catch (const StepFailure&) {
                restart();
            }
        }
    }
    if (!failures.empty())
        throw StepFailure(
            fmt::format("{} of {} cuts failed: {}", failures.size(), chosen.size(), Strings::Join(failures, "; ")));
}

}  // namespace

void AddSoakSteps(StepTable& steps) {
    const auto soak = std::make_shared<Soak>();
    const auto with = [soak](void (*step)(Soak&, Driver&, const Step&)) {
        return [soak, step](Driver& driver, const Step& given) { step(*soak, driver, given); };
    };
    steps["road"] = with(Road);
    steps["faults"] = with(SetFaults);
    steps["cut"] = with(ArmCut);
    steps["cuts"] = with(Cuts);
}

}  // namespace Vantrel::Drive
