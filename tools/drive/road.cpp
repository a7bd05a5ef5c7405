// The road: what a player meets from the first start to the main menu after a match, and what the player does.
#include "road.h"

#include <map>
#include <set>
#include <span>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "localserver/world.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/render/display.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/scroll_view.h"
#include "sight.h"

namespace Vantrel::Drive {
namespace {

/// Shown, and a tap would reach it now.
bool Tappable(std::string_view path) {
    const auto nodes = FindVisible(path);
    return std::ranges::any_of(nodes, [](const Ref<Node>& node) { return AimAt(*node).obstacle.empty(); });
}

/// The main menu, with the player's way to a table.
constexpr std::string_view kMenu = "Main Menu Screen/[4P Mode]";

/// What a player meets on the way, and what the player does about it, in the order in which they are looked at.
struct Stop {
    std::string_view path;
    enum Mark { None, Notice, Tiles, Join, Result, Mode } mark = None;
};
constexpr Stop kStops[] = {
    // A new player skips the first lesson that is offered.
    {"Confirm Screen/=@lessons.offer.skip"},
    {"Confirm Screen/[Ok btn]", Stop::Notice},
    {"Level Up Popup/Dimmer"},
    {"Rank Up Down Popup/Dimmer"},
    {"Lobby Up Down Popup/Dimmer"},
    {"Daily Punch Card/[Background]"},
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

/// What a player taps to get back from wherever a lost connection has left the game: the way out of a result, the
/// notices' answers, whatever closes, goes back or says no, the panels that close on a tap, and the first run's
/// choices as they stand. Nothing that buys, claims or leaves.
constexpr std::string_view kWaysBack[] = {
    "Match Result Screen/[Btn Exit]",
    // The lesson that a new player is offered is put off.
    "Confirm Screen/=@lessons.offer.skip",
    "Confirm Screen/[Ok btn]",
    "Shop Purchase Summary/[Confirm Btn]",
    "[Close Btn]",
    "[CloseBtn]",
    "[Close Button]",
    "[Back Btn]",
    "[Return Btn]",
    "[Cancel Btn]",
    "[Cancel btn]",
    "[No Btn]",
    "[Ok btn]",
    "[Ok Btn]",
    "[Ok Other btn]",
    "[Next Btn]",
    "[Cancel Autoplay Btn]",
    "Info Panel Screen",
    "*Popup/Dimmer",
    "*Popup/[Background]",
    "*Result/[Background]",
    "Boss Loses/Background",
    "Daily Punch Card/[Background]",
    "Language Selection Screen/[Confirm Btn]",
    "Login Screen/[Guest Login Btn]",
    "Tiles Or Cards Prompt Screen/[Confirm Btn]",
};

/// The menu, or the room on a room's road, if a tap would reach it now.
std::string Landed(Landing landing) {
    if (Tappable("Main Menu Screen/[*P Mode]")) return "the menu";
    if (landing == Landing::Room &&
        (Tappable("Private Room Main Screen/[Create Room Btn]") || Tappable("Private Room Lobby/[Room Settings Btn]")))
        return "the room";
    return {};
}

/// The steps of a road with its includes spelled out, so that what is left of it after a break-off can be read.
std::vector<Step> Flattened(const std::vector<Step>& steps) {
    std::vector<Step> flat;
    for (const Step& step : steps) {
        if (step.name != "include") {
            flat.push_back(step);
            continue;
        }
        for (Step& included : Flattened(ReadScript(step.File(0)))) flat.push_back(std::move(included));
    }
    return flat;
}

/// After a break-off, the server is left as the rest of the road would have left it where that is sound: listening,
/// answering, out of maintenance, without a delay, and at the road's last minimum version. A fault that the rest would
/// have begun is not begun.
void SetServerRight(Driver& driver, std::span<const Step> rest) {
    static const std::set<std::string, std::less<>> kLasting = {"start", "silent", "maintenance", "delay", "version"};
    static const std::set<std::vector<std::string>> kSound = {
        {"start"}, {"silent", "off"}, {"maintenance", "off"}, {"delay", "0"}};
    std::map<std::string, std::vector<std::string>> last;
    for (const Step& step : rest) {
        if (step.name != "server" || step.arguments.empty()) continue;
        const std::string kind = step.arguments[0] == "stop" ? "start" : step.arguments[0];
        if (kLasting.contains(kind)) last[kind] = step.arguments;
    }
    for (const auto& [kind, words] : last) {
        if (kind != "version" && !kSound.contains(words)) continue;
        fmt::print("After the break-off the server is set as the road leaves it: {}\n", Strings::Join(words, " "));
        driver.LocalServer().Control(words);
    }
}

}  // namespace

bool SwipeModesBack(Driver& driver) {
    const auto menu = FindVisible(kMenu);
    if (menu.empty() || AimAt(*menu.front()).obstacle.empty() || !Tappable("Main Menu Header Screen/[Settings Btn]"))
        return false;
    const Ref<ScrollView> modes = menu.front()->GetComponentInParent<ScrollView>();
    if (!modes) return false;
    const Vec2 from = Pointer::ScreenPointOf(*modes->GetNode());
    driver.Drag(from, from + Vec2{Display::Size().x * 0.6f, 0});
    driver.Sleep(0.5);
    return true;
}

std::string FollowRoad(Driver& driver, const std::vector<Step>& given, const std::function<bool()>& cut,
                       const Landing& landing) {
    const std::vector<Step> steps = Flattened(given);
    for (size_t i = 0; i < steps.size(); ++i) {
        try {
            driver.Do(steps[i]);
        } catch (const GameClosed&) {
            throw;
        } catch (const StepFailure& failure) {
            if (!cut() || landing == Landing::End) throw;
            fmt::print("After the cut the road broke off at {}:{}: {}\n", steps[i].file, steps[i].line, failure.what());
            SetServerRight(driver, std::span(steps).subspan(i + 1));
            break;
        }
    }
    if (landing == Landing::End) return "the road's end";
    constexpr double kPatience = 300;
    const double end = Time::RealNow() + kPatience;
    bool played = false;
    std::string tapped;
    for (int attempt = 0;; ++attempt) {
        if (std::string landed = Landed(landing); !landed.empty())
            return played ? fmt::format("{}, after the running match", landed) : landed;
        if (Time::RealNow() >= end)
            throw StepFailure(fmt::format(
                "neither the menu{} nor a running match came back within {} s; the last "
                "tap on the way was on {}",
                landing == Landing::Room ? ", the room" : "", kPatience, tapped.empty() ? "nothing" : tapped));
        // The table stays under the result until the way out of it, and under a notice, which may say that the match
        // is over, until it is answered.
        if (!FindVisible("Melds Screen").empty() && !TableEnded() && FindVisible("Match Result Screen").empty() &&
            FindVisible("Confirm Screen").empty()) {
            driver.Do(Step{.name = "play", .arguments = {"900"}});
            played = true;
            continue;
        }
        const auto way = std::ranges::find_if(kWaysBack, [&](std::string_view path) { return driver.TryTap(path); });
        if (way != std::end(kWaysBack)) {
            tapped = *way;
            driver.Sleep(0.5);
        } else if (SwipeModesBack(driver)) {
            tapped = "the menu's modes, by a swipe";
        } else if (attempt % 3 == 2) {
            driver.Press(Key::Escape);
            driver.Sleep(0.5);
        } else {
            driver.Sleep(1);
        }
    }
}

void CheckBalance(Driver& driver) {
    constexpr double kPatience = 120;
    // The account of the player signed in; a road that signs in another way has made another.
    auto& accounts = driver.LocalServer().GetWorld().accounts.All();
    const Ref<Kestova::PlayerController> player = Kestova::GameClient::CurrentPlayer();
    const auto account = accounts.size() == 1        ? accounts.begin()
                         : player && player->Model() ? accounts.find(std::string(player->Model()->_id))
                                                     : accounts.end();
    if (account == accounts.end())
        throw StepFailure(fmt::format("none of the server's {} accounts is the player's", accounts.size()));
    const int64_t chips = account->second.player->playerChips;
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

}  // namespace Vantrel::Drive
