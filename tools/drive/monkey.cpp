// The `monkey` step: random taps, drags, Escapes, typing and pauses over the whole game. At intervals, and at the end,
// it proves that the main menu can still be reached from where the game stands, by the way a player would find home,
// and goes on from there. A crash, a logged error or a place with no way home fails it, with what repeats it.
#include <deque>
#include <filesystem>
#include <set>
#include <span>

#include "driver.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/device/files.h"
#include "platform/graph/flow_graph.h"
#include "platform/render/display.h"
#include "platform/scene/world.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/selectable.h"
#include "road.h"
#include "sight.h"
#include "ui/framework/screens/screen_actions.h"

namespace Vantrel::Drive {
namespace {

using Type = InputEvent::Type;

/// The main menu with nothing over it: its mode buttons take taps.
constexpr std::string_view kHome = "Main Menu Screen/[*P Mode]";
constexpr std::string_view kHint = "Match Overlay Screen/[Btn Hint]";
constexpr std::string_view kPlay = "Match Overlay Screen/[Btn Play]";

/// What a player looking for the main menu taps first, best first: the way out of a result, the first run's answers
/// that keep what is suggested, and then whatever closes, goes back, says no or turns the last page.
constexpr std::string_view kWaysHome[] = {
    "Match Result Screen/[Btn Exit]",
    // Asked for only on the way out of a private room that has begun (below), so it is meant.
    "Abandon Room Popup/[Abandon Btn]",
    "Language Selection Screen/[Confirm Btn]",
    "Login Screen/[Guest Login Btn]",
    "Guest Register Screen/[Cancel Btn]",
    "Tiles Or Cards Prompt Screen/[Confirm Btn]",
    "[Close Btn]",
    "[Back Btn]",
    "[Return Btn]",
    "[Decline Btn]",
    "[Cancel Btn]",
    "[Cancel btn]",
    "[No Btn]",
    "[Ok btn]",
    "[Ok Other btn]",
    "[Next Btn]",
    "[Cancel Autoplay Btn]",
    // Panels that close on a tap anywhere on them; a boss's card after its match says so, and takes no Escape.
    "Info Panel Screen",
    "Boss Loses/Background",
    "Boss Challenge Sequence/Background",
    "Player Profile Mini/[Screen Container]",
    "*Popup/Dimmer",
};

/// Out of a running match, best first. A private room that has begun keeps its players until its rounds are over or
/// its abandon vote passes, so the way out of its lobby is that vote.
constexpr std::string_view kLeaveMatch[] = {
    "Leave Game Screen/[Btn Confirm Leave]",
    "Player Out Screen/[Leave Btn]",
    "Leave Game Screen/[Btn Leave]",
    "Private Room Lobby/[Abandon Btn]",
};

/// Ways into the features from the main menu by their buttons, tapped in turn as far as they go: random input seldom
/// finds the way past a screen or two by itself, and goes on from where the walk stops. "type TEXT" types into the
/// field that has the focus, and a path after "?" is tapped only if it comes, as the chip boost comes only to a player
/// who has boosts to choose from. A walk whose name ends in "table" leads to a match.
struct Walk {
    std::string_view name;
    std::vector<std::string_view> taps;
};
const Walk kWalks[] = {
    {"the shop", {"Main Menu Footer Screen/[Shop Btn]", "Shop Screen/Shop Tab Chips"}},
    // The code that the shop's own news gives every player; the summary of what it gave comes once a player.
    {"the shop's code",
     {"Main Menu Footer Screen/[Shop Btn]", "Shop Screen/Shop Tab Limited", "Shop Screen/Redemption",
      "Redeem Code Screen/[Redemption Code Input]", "type KESTOVA", "Redeem Code Screen/[Redeem Btn]"}},
    {"the mail", {"Main Menu Header Screen/[Mail Btn]"}},
    {"the quests", {"Main Menu Screen/[Event 2]", "Daily Quest Screen/[Achievements Btn]"}},
    {"the login gifts", {"Main Menu Screen/[Event 1]"}},
    {"a private room",
     {"Main Menu Screen/[Private Room]", "Private Room Main Screen/[Create Room Btn]", "Create Room Popup/[Create Btn]",
      "Private Room Lobby/[Player 1]/[Sit Btn]", "Private Room Lobby/[Player 1]/[Ready Btn]"}},
    {"the bomb tournament's table",
     {"[Player Modes]/=@tournament.TOURNAMENT_BOMB.title", "Tournament Lobby/[Btn Maingame]",
      "Chip Boost Screen/[Start Btn]"}},
    {"the tile swap tournament's table",
     {"[Player Modes]/=@tournament.TOURNAMENT_TILESWAP.title", "Tournament Lobby/[Btn Maingame]",
      "Chip Boost Screen/[Start Btn]"}},
    {"the jokers tournament's table",
     {"[Player Modes]/=@tournament.TOURNAMENT_18JOKERS.title", "Tournament Lobby/[Btn Maingame]",
      "Chip Boost Screen/[Start Btn]"}},
    {"a tournament's board",
     {"[Player Modes]/=@tournament.TOURNAMENT_BOMB.title", "Tournament Lobby/[Btn Leaderboard]"}},
    {"the boss", {"[Player Modes]/=@boss.tagline", "Boss Page Screen/[View Ranking]"}},
    {"the boss challenge's table",
     {"[Player Modes]/=@bosschallenge.tagline", "Boss Challenge Page Screen/[Play Btn]",
      "Chip Boost Screen/[Start Btn]"}},
    {"the boss challenge's board",
     {"[Player Modes]/=@bosschallenge.tagline", "Boss Challenge Page Screen/[Leaderboard Btn]"}},
    {"the weekday championship's table",
     {"[Player Modes]/=@weekday.title.label", "Weekday Champions Screen/[4P Mode]", "?Chip Boost Screen/[Start Btn]"}},
    // A player without tokens is offered some for chips first.
    {"the token mode's table",
     {"[Player Modes]/=@bawang.title.label", "?Confirm Screen/[Ok btn]", "Bawang Screen/[4P Btn]",
      "?Chip Boost Screen/[Start Btn]"}},
    // The boss battle's boss sits at an ordinary table once the gauge is full, on the days of its event.
    {"the boss battle's table", {"Main Menu Screen/[4P Mode]", "Lobby Screen/Stone", "Chip Boost Screen/[Start Btn]"}},
    {"the token mode's board", {"[Player Modes]/=@bawang.title.label", "Bawang Screen/[Leaderboard Btn]"}},
};

/// Game time that a way home may take: leaving a match is quick, but a refusal may mean playing it to its end.
constexpr double kLongestWayHome = 15 * 60;
/// A lost connection lasts so long at the most; the game tries again for a minute before it says so.
constexpr float kLongestOutage = 20;
/// What the game logs of a lost server may come so long after the server is back: a request that timed out.
constexpr double kOutageEchoSeconds = 90;

struct Target {
    Ref<Node> node;
    Vec2 point;
};

/// Whether it would take a tap or a press, as a control or a thing on the table.
bool TakesTaps(const Node& node) {
    if (const Ref<Selectable> control = node.GetComponent<Selectable>(); control && control->IsUsable()) return true;
    const Ref<BoxCollider> collider = node.GetComponent<BoxCollider>();
    const Ref<EventTrigger> trigger = node.GetComponent<EventTrigger>();
    return (collider && collider->Enabled()) || (trigger && trigger->Enabled());
}

/// What would take a tap now: those that a tap at their middle reaches, and things on the table that are covered
/// there, such as the cards of a fan, which may show a corner.
struct Targets {
    std::vector<Target> reached;
    std::vector<Ref<Node>> overlapped;
};

void CollectTargets(Node& node, Targets& targets) {
    if (!node.ActiveSelf() || !IsVisible(node)) return;
    if (TakesTaps(node)) {
        const Vec2 middle = Pointer::ScreenPointOf(node);
        const std::string obstacle = Pointer::WhyNotUsable(node, middle);
        if (obstacle.empty()) {
            targets.reached.push_back({&node, middle});
        } else if (obstacle.starts_with("is covered") && node.GetComponent<BoxCollider>()) {
            targets.overlapped.emplace_back(&node);
        }
    }
    for (const auto& child : node.ChildList()) CollectTargets(*child, targets);
}

Targets FindTargets() {
    Targets targets;
    for (const auto& root : World::Current().Roots()) CollectTargets(*root, targets);
    return targets;
}

/// Any one of them, about as likely as the others; none when nothing takes a tap.
std::optional<Target> PickTarget(Random& random) {
    const Targets targets = FindTargets();
    const size_t reached = targets.reached.size(), count = reached + targets.overlapped.size();
    if (count == 0) return std::nullopt;
    const size_t pick = random.Range(0, static_cast<int>(count));
    if (pick < reached) return targets.reached[pick];
    if (const Aim aim = AimAt(*targets.overlapped[pick - reached]); aim.obstacle.empty())
        return Target{targets.overlapped[pick - reached], aim.point};
    if (reached == 0) return std::nullopt;
    return targets.reached[random.Range(0, static_cast<int>(reached))];
}

std::optional<Target> Reachable(std::string_view path) {
    for (const Ref<Node>& node : FindVisible(path)) {
        if (const Aim aim = AimAt(*node); aim.obstacle.empty()) return Target{node, aim.point};
    }
    return std::nullopt;
}

/// The screens shown now, for the summary: the roots and the screens on the stack.
void CollectScreens(std::set<std::string>& seen) {
    const auto note = [&](const Node& node) {
        constexpr std::string_view kClone = "(Clone)";
        std::string name = node.Name();
        while (name.ends_with(kClone)) name.resize(name.size() - kClone.size());
        if (IsVisible(node) && (name.ends_with("Screen") || name.ends_with("Sheet") || name.ends_with("Popup") ||
                                name.ends_with("Mini") || name.ends_with("Overlay") || name.ends_with("NEW")))
            seen.insert(name);
    };
    for (const auto& root : World::Current().Roots()) {
        note(*root);
        for (const auto& child : root->ChildList()) note(*child);
    }
}

/// The registered screens that are showing now, by their rows' names.
void CollectRows(std::set<std::string>& opened) {
    for (const auto& [name, kind] : Rows()) {
        if (const Ref<ScreenBase> screen = kind->current(); screen && screen->Showing()) opened.insert(name);
    }
}

class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : driver_(driver), random_(seed), seed_(seed) {}

    void Run(int actions, int homeEvery) {
        try {
            driver_.Frame();
            int nextHome = homeEvery;
            for (action_ = 1; action_ <= actions; ++action_) {
                Closable([this] { Act(); });
                if (action_ == actions || action_ == nextHome) {
                    GoHome();
                    // The events of other days of the week: the player comes back another day, for its events.
                    if (action_ < actions && random_.Value() < 0.2f) {
                        ComeBackAnotherDay();
                        GoHome();
                        Closable([this] { PlayAnEventOfTheDay(); });
                    } else if (const float walk = random_.Value(); action_ < actions && walk < 0.3f) {
                        // Random taps seldom find the way to a table or into a feature by themselves: now and then
                        // they start there.
                        Closable([this] { WalkToATable(); });
                    } else if (action_ < actions && walk < 0.7f) {
                        Closable([this] { WalkIn(kWalks[random_.Range(0, static_cast<int>(std::size(kWalks)))]); });
                    }
                    // Not always at the same moments of what follows the menu.
                    nextHome = action_ + homeEvery / 2 + random_.Range(0, homeEvery + 1);
                }
            }
        } catch (const std::exception& failure) {
            std::string recent;
            for (const std::string& what : recent_) recent += "\n    " + what;
            throw StepFailure(fmt::format("{}\n  at action {} of the monkey with --seed {}; its last actions:{}",
                                          failure.what(), action_, seed_, recent));
        }
        CollectScreens(screens_);
        CollectRows(rows_);
        std::string screens, never;
        for (const std::string& name : screens_) screens += (screens.empty() ? "" : ", ") + name;
        for (const auto& [name, kind] : Rows()) {
            if (!rows_.contains(name)) never += (never.empty() ? "" : ", ") + name;
        }
        fmt::print(
            "monkey: {} actions ({} taps on controls, {} hinted moves, {} blind taps, {} drags, {} Escapes), {} "
            "ways home, {} walks to a table, {} walks into a feature ({} event matches played out), {} returns on a "
            "later day ({} with a week's earnings, {} with the diagnostics overlays), {} lost connections, {} "
            "restarts after the game closed itself; screens seen: {}\n"
            "monkey: {} of the {} registered screens opened; never: {}\n",
            actions, taps_, moves_, blindTaps_, drags_, escapes_, waysHome_, tables_, walks_, eventMatches_, days_,
            richDays_, overlayDays_, outages_, closes_, screens, rows_.size(), Rows().size(),
            never.empty() ? "none" : never);
    }

private:
    void Note(std::string what) {
        constexpr size_t kRemembered = 24;
        if (driver_.options.game.verbose) fmt::print("monkey {}: {}\n", action_, what);
        recent_.push_back(fmt::format("{}: {}", action_, what));
        if (recent_.size() > kRemembered) recent_.pop_front();
    }

    /// A screen point, from the lower left, as a fraction of the display.
    Vec2 Anywhere() { return Display::Size().Times({random_.Value(), random_.Value()}); }

    void Act() {
        CollectScreens(screens_);
        CollectRows(rows_);
        EndOutage();
        // On the player's turn a share of the actions follows the hint, so that matches also end under random input.
        if (random_.Value() < 0.25f && Reachable(kHint)) {
            PlayAMove();
        } else if (random_.Value() < 0.002f && LoseConnection()) {
        } else if (const float roll = random_.Value(); roll < 0.55f) {
            TapSomething();
        } else if (roll < 0.67f) {
            const Vec2 point = Anywhere();
            Note(fmt::format("tap at ({:.0f}, {:.0f})", point.x, point.y));
            driver_.TapAt(point);
            ++blindTaps_;
        } else if (roll < 0.77f) {
            DragSomething();
        } else if (roll < 0.84f) {
            Note("Escape");
            driver_.Press(Key::Escape);
            ++escapes_;
        } else if (roll < 0.87f) {
            const Vec2 point = Anywhere();
            const float notches = random_.Range(-3.f, 3.f);
            Note(fmt::format("wheel {:.1f} at ({:.0f}, {:.0f})", notches, point.x, point.y));
            Input::Push({Type::PointerMove, point});
            Input::Push({.type = Type::Wheel, .position = point, .wheel = {0, notches}});
            driver_.Frame();
        } else if (roll < 0.90f && Input::TextWanted()) {
            TypeSomething();
        } else {
            // Mostly a moment, sometimes long enough for a turn, a time-out or a notice to pass.
            const double seconds = random_.Value() < 0.8f ? random_.Range(0.1f, 2.f) : random_.Range(2.f, 30.f);
            Note(fmt::format("wait {:.1f} s", seconds));
            Pause(seconds);
        }
        // A player's taps come at different paces: some land in the middle of a transition.
        if (random_.Value() < 0.5f) Pause(random_.Range(0.f, 1.f));
    }

    /// The player's connection goes for a while, as on a train: the server stops listening and drops it. What the
    /// game logs of a server that cannot be reached is allowed meanwhile, and for a while after.
    bool LoseConnection() {
        if (!driver_.options.game.server.empty() || outageEnds_ > 0) return false;
        const float seconds = random_.Range(2.f, kLongestOutage);
        Note(fmt::format("the connection is lost for {:.1f} s", seconds));
        if (!faultsAllowed_) AllowServerFaults(driver_);
        faultsAllowed_ = true;
        driver_.LocalServer().Control({"stop"});
        driver_.LocalServer().Control({"drop"});
        outageEnds_ = Time::RealNow() + seconds;
        ++outages_;
        return true;
    }

    /// The connection back once its time is up; the allowance of its errors ends a while later.
    void EndOutage() {
        const double now = Time::RealNow();
        if (outageEnds_ > 0 && now >= outageEnds_) {
            Note("the connection is back");
            // A game started again meanwhile has a server of its own, which listens; this changes nothing there.
            driver_.LocalServer().Control({"start"});
            echoEnds_ = now + kOutageEchoSeconds;
            outageEnds_ = 0;
        }
        if (faultsAllowed_ && outageEnds_ == 0 && now >= echoEnds_) {
            std::erase_if(driver_.allowedErrors, [](const std::string& allowed) {
                return std::ranges::find(kServerFaultErrors, allowed) != std::end(kServerFaultErrors);
            });
            faultsAllowed_ = false;
        }
    }

    /// As a player who follows the hint.
    void PlayAMove() {
        Note("play the hint");
        driver_.TapAt(Reachable(kHint)->point);
        Pause(0.3);
        if (const auto play = Reachable(kPlay)) driver_.TapAt(play->point);
        ++moves_;
    }

    void TapSomething() {
        const std::optional<Target> target = PickTarget(random_);
        if (!target) {
            Note("nothing to tap: wait 0.5 s");
            Pause(0.5);
            return;
        }
        Note(fmt::format("tap {}", target->node->Path()));
        driver_.TapAt(target->point);
        ++taps_;
    }

    void DragSomething() {
        const std::optional<Target> target = random_.Value() < 0.7f ? PickTarget(random_) : std::nullopt;
        const Vec2 from = target ? target->point : Anywhere();
        const Vec2 by = Display::Size().Times({random_.Range(-0.4f, 0.4f), random_.Range(-0.4f, 0.4f)});
        Note(fmt::format("drag from ({:.0f}, {:.0f}) by ({:.0f}, {:.0f})", from.x, from.y, by.x, by.y));
        driver_.Drag(from, from + by);
        ++drags_;
    }

    void TypeSomething() {
        static constexpr std::string_view kTexts[] = {
            "a",
            "Player 7",
            "  ",
            "ผู้เล่น",
            "玩家",
            "🙂🙂",
            "x\ny",
            "0123456789012345678901234567890123456789",
            // A code that a player may have been given.
            "KESTOVA",
        };
        const std::string_view text = kTexts[random_.Range(0, static_cast<int>(std::size(kTexts)))];
        Note(fmt::format("type \"{}\"", text));
        Input::Push({.type = Type::Text, .text = std::string(text)});
        driver_.Frame();
        if (random_.Value() < 0.3f) driver_.Press(random_.Value() < 0.5f ? Key::Backspace : Key::Enter);
    }

    void Pause(double seconds) {
        const int frames = std::max(1, static_cast<int>(seconds / Driver::kFrameSeconds));
        for (int frame = 0; frame < frames; ++frame) driver_.Frame();
    }

    /// Signing out closes the game; the player starts it again.
    template <class Input>
    void Closable(const Input& input) {
        try {
            input();
        } catch (const GameClosed&) {
        }
        if (!driver_.Closed()) return;
        Note("the game closed itself: start it again");
        driver_.Restart();
        driver_.Frame();
        ++closes_;
    }

    static bool AtHome() { return Reachable(kHome).has_value(); }

    /// From the main menu by the free lobby to a table, as far as it goes: without energy, say, it stops on the way.
    void WalkToATable() {
        const std::string mode = random_.Value() < 0.5f ? "Main Menu Screen/[4P Mode]" : "Main Menu Screen/[3P Mode]";
        const std::string_view path[] = {mode, "Lobby Screen/Stone", "Chip Boost Screen/[Start Btn]"};
        Note("walk to a table");
        constexpr int kLongestWalk = 60;
        const auto seated = [] { return !FindVisible("Melds Screen").empty(); };
        for (int step = 0; step < kLongestWalk && !seated(); ++step) {
            if (!FindVisible("Queue Screen").empty() || !TapFirstOf(path)) Pause(0.5);
        }
        if (seated()) ++tables_;
    }

    /// Closes the game, and starts it again one to three days later. A tester's game, one start in four, has the
    /// diagnostics overlays on in the profile's settings. One player in three has played elsewhere meanwhile and
    /// comes back with what a week of play earns: the level of the weekday championship, the chips of the token
    /// mode, and a full boss gauge.
    void ComeBackAnotherDay() {
        const int days = random_.Range(1, 4);
        const bool overlays = random_.Value() < 0.25f, earned = random_.Value() < 1 / 3.f;
        Note(fmt::format("come back {} days later{}{}", days, overlays ? ", with the diagnostics overlays" : "",
                         earned ? ", with a week's earnings" : ""));
        Time::SetUnixMilliseconds(Time::UnixMilliseconds() + int64_t{days} * 86'400'000);
        const std::filesystem::path settings = std::filesystem::path(driver_.options.game.profile) / "settings.yaml";
        if (!Files::WriteAtomically(settings.string(),
                                    fmt::format("diagnostics: {{ overlays: {} }}\n", overlays ? "true" : "false")))
            throw StepFailure("cannot write " + settings.string());
        driver_.Restart();
        driver_.Frame();
        if (earned && driver_.options.game.server.empty()) {
            for (const auto& [field, value] : {std::pair{"playerLevel", "5"},
                                               {"playerChips", "200000"},
                                               {"playerHighestChips", "200000"},
                                               {"playerBossSpawnGauge", "100"}})
                driver_.LocalServer().Control({"set", field, value});
        }
        ++days_;
        richDays_ += earned;
        overlayDays_ += overlays;
    }

    /// A player who comes back for the events of the day tries their tables in turn, until one seats it and its
    /// match is played out; those of other days are not there.
    void PlayAnEventOfTheDay() {
        std::vector<const Walk*> tables;
        for (const Walk& walk : kWalks) {
            if (walk.name.ends_with("table")) tables.push_back(&walk);
        }
        for (size_t i = tables.size(); i > 1; --i)
            std::swap(tables[i - 1], tables[random_.Range(0, static_cast<int>(i))]);
        for (const Walk* walk : tables) {
            if (WalkIn(*walk, 1)) return;
            GoHome();
        }
    }

    /// Taps the walk's buttons in turn, scrolling to each if need be, until one is not there. A walk to a table plays
    /// its match out so many times in a hundred; answers whether it did.
    bool WalkIn(const Walk& walk, float playOut = 0.6f) {
        Note(fmt::format("walk into {}", walk.name));
        ++walks_;
        for (std::string_view path : walk.taps) {
            if (path.starts_with("type ")) {
                Note(fmt::format("type \"{}\"", path.substr(5)));
                Input::Push({.type = Type::Text, .text = std::string(path.substr(5))});
                driver_.Frame();
                continue;
            }
            const bool optional = path.starts_with('?');
            if (optional) {
                path.remove_prefix(1);
                Pause(1);
                if (driver_.TryTap(path)) Note(fmt::format("tap {}", path));
                continue;
            }
            try {
                driver_.Tap(std::string(path));
            } catch (const GameClosed&) {
                throw;
            } catch (const StepFailure&) {
                Note(fmt::format("{} is not there", path));
                return false;
            }
            Note(fmt::format("tap {}", path));
            Pause(0.5);
        }
        CollectRows(rows_);
        // A player who came for an event's table mostly plays its match out, to its outro and its place.
        if (!walk.name.ends_with("table") || random_.Value() >= playOut) return false;
        constexpr int kLongestWait = 60;
        const auto seated = [] { return !FindVisible("Melds Screen").empty(); };
        for (int wait = 0; wait < kLongestWait && !seated(); ++wait) Pause(0.5);
        if (!seated()) return false;
        Note("play the event's match out");
        driver_.Do(Step{.name = "play", .arguments = {"300"}});
        ++eventMatches_;
        return true;
    }

    /// Taps, presses and waits as a player who wants the main menu would, and fails if it cannot be reached. A
    /// running match is left, or, half of the times, played to its end.
    void GoHome() {
        playOut_ = random_.Value() < 0.5f;
        Note(playOut_ ? "way home, playing a match out" : "way home");
        ++waysHome_;
        const double end = Time::RealNow() + kLongestWayHome;
        for (int attempt = 0; !AtHome(); ++attempt) {
            if (Time::RealNow() >= end) {
                throw StepFailure(
                    fmt::format("the main menu cannot be reached: after {} tries in {:.0f} s, these "
                                "take a tap:{}",
                                attempt, kLongestWayHome, DescribeTargets()));
            }
            CollectScreens(screens_);
            CollectRows(rows_);
            EndOutage();
            Closable([&] { WayHomeStep(attempt); });
        }
        Note("home");
    }

    bool TapFirstOf(std::span<const std::string_view> paths) {
        for (const std::string_view path : paths) {
            if (const auto target = Reachable(path)) {
                Note(fmt::format("tap {}", target->node->Path()));
                driver_.TapAt(target->point);
                Pause(0.5);
                return true;
            }
        }
        return false;
    }

    void WayHomeStep(int attempt) {
        // The menu may be there with its mode buttons scrolled away: the player swipes them back.
        if (attempt % 3 == 2 && SwipeModesBack(driver_)) {
            Note("way home: swipe the modes back");
            return;
        }
        // Every other try presses back, and one in six only waits, in case a tap leads round in a circle.
        const int turn = attempt % 6;
        if (turn < 4) {
            if (TapFirstOf(kWaysHome)) return;
            // A match that is to be played out is left all the same when that does not work.
            constexpr int kTriesBeforeLeaving = 60;
            if (playOut_ && attempt < kTriesBeforeLeaving) {
                constexpr std::string_view kStay[] = {"Leave Game Screen/[Btn Cancel Leave]"};
                if (TapFirstOf(kStay)) return;
                if (!FindVisible(kPlay).empty()) {
                    Note("way home: play the match out");
                    driver_.Do(Step{.name = "play", .arguments = {"300"}});
                    return;
                }
            } else if (TapFirstOf(kLeaveMatch)) {
                return;
            }
        }
        if (turn % 2 == 1) {
            Note("way home: Escape");
            driver_.Press(Key::Escape);
            Pause(0.5);
            return;
        }
        Note("way home: wait 1 s");
        Pause(1);
    }

    static std::string DescribeTargets() {
        std::string out;
        const Targets targets = FindTargets();
        for (const Target& target : targets.reached) out += "\n    " + target.node->Path();
        for (const Ref<Node>& node : targets.overlapped) out += "\n    " + node->Path() + " (in part)";
        return out.empty() ? " nothing" : out;
    }

    Driver& driver_;
    Random random_;
    uint64_t seed_;
    int action_ = 0;
    std::deque<std::string> recent_;
    std::set<std::string> screens_, rows_;
    bool playOut_ = false;
    double outageEnds_ = 0, echoEnds_ = 0;
    bool faultsAllowed_ = false;
    int richDays_ = 0, overlayDays_ = 0, outages_ = 0;
    int tables_ = 0, taps_ = 0, moves_ = 0, blindTaps_ = 0, drags_ = 0, escapes_ = 0, waysHome_ = 0, closes_ = 0,
        walks_ = 0, days_ = 0, eventMatches_ = 0;
};

/// `monkey ACTIONS [EVERY]`: so many random actions, with a way home after about every EVERY of them and at the end.
void RunMonkey(Driver& driver, const Step& step) {
    constexpr int kHomeEvery = 400;
    const int actions = static_cast<int>(step.Number(0));
    const int every = std::max(1, static_cast<int>(step.NumberOr(1, kHomeEvery)));
    Monkey(driver, driver.firstSeed).Run(actions, every);
}

}  // namespace

void AddMonkeyStep(StepTable& steps) { steps["monkey"] = RunMonkey; }

}  // namespace Vantrel::Drive
