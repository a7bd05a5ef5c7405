// Every request that credits or charges the player, reached by the real screens, with the connection cut once at each
// moment of its way: each must credit or charge exactly once, and the header must then show the server's balances.
#include <filesystem>
#include <sstream>

#include "core/net/game_socket.h"
#include "localserver/world.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/content/content_file.h"
#include "platform/graph/flow_graph.h"
#include "road.h"
#include "sight.h"

namespace Vantrel::Drive {
namespace {

using Kestova::GameSocket;

/// A way to a request that credits or charges. The steps are the script's; `act` is the control whose tap sends it.
struct Credit {
    std::string_view name;
    /// The class of the request, which the server's `cut` names.
    std::string_view request;
    /// Before the first frame: the scene that the server sets for it.
    std::string_view setup;
    /// From the main menu to the screen where the player sends it. `first` goes before it once, from the main menu
    /// back to it.
    std::string_view open;
    std::string_view act;
    /// What shows that it went through, when something does.
    std::string_view done;
    /// When nothing showed that it went through, the player tries again; a store purchase the game hands to the server
    /// again by itself, at its next start.
    enum Repeat { ByThePlayer, AtTheNextStart } repeat = ByThePlayer;
    std::string_view first;
    /// What it leads to is a match, which the player plays to its end.
    bool match = false;
};

/// Every request by which the local server credits or charges the player (requests/rewards.cpp, shop.cpp, tokens.cpp,
/// profile.cpp, private_rooms.cpp, and the join whose match pays for its seat and its boost), each by the screens
/// through which a player sends it. A boss's rewards come with the end of the match that beats it, whose seat is the
/// request cut; the header's "+" only open the shop.
constexpr Credit kCredits[] = {
    {"a gem exchange", "RequestExchangeCurrency", "server set playerGems 200\n",
     "tap \"Main Menu Header Screen/[Chip Balance]\"\n"
     "wait \"Shop Screen/GEMS_FOR_CHIPS_1\"\n"
     "gone \"Shop Screen/[Loading]\"\n"
     "tap \"Shop Screen/GEMS_FOR_CHIPS_1\"\n",
     "Shop Item Popup Screen/[Confirm Btn]", "Shop Purchase Summary/[Confirm Btn]"},
    {"the free chips", "RequestExchangeCurrency", "",
     "tap \"Main Menu Header Screen/[Chip Balance]\"\n"
     "wait \"Shop Screen/GEMS_FOR_CHIPS_1\"\n"
     "gone \"Shop Screen/[Loading]\"\n"
     "tap \"Shop Screen/FREE_DAILY_CHIPS\"\n",
     "Shop Item Popup Screen/[Confirm Btn]", "Shop Purchase Summary/[Confirm Btn]"},
    {"room keys", "RequestExchangeCurrency", "server set playerGems 200\n",
     "tap \"Main Menu Screen/[Private Room]\"\n"
     "wait \"Private Room Main Screen/[Token Container]\"\n"
     "tap \"Private Room Main Screen/[Token Container]\"\n",
     "Shop Item Popup Screen/[Confirm Btn]", "Shop Purchase Summary/[Confirm Btn]"},
    {"an advertisement's gift", "RequestExchangeCurrency", "",
     "tap \"Main Menu Footer Screen/[Shop Btn]\"\n"
     "tap \"Shop Screen/Shop Tab Limited\"\n"
     "gone \"Shop Screen/[Loading]\"\n"
     "tap \"Shop Screen/WATCH_AD_FOR_REWARDS\"\n"
     "tap \"Shop Item Popup Screen/[Confirm Btn]\"\n"
     "sleep 1\n"
     "if \"Consent Sheet/[Accept Btn]\" tap \"Consent Sheet/[Accept Btn]\"\n"
     "wait \"Rewarded Sheet/[Over]\" 30\n",
     "Rewarded Sheet/[Close Btn]", "Shop Purchase Summary/[Confirm Btn]"},
    {"a store purchase", "RequestExchangeCurrency", "",
     "tap \"Main Menu Header Screen/[Gem Balance]\"\n"
     "wait \"Shop Screen/IAP_GEMS_1\"\n"
     "gone \"Shop Screen/[Loading]\"\n"
     "tap \"Shop Screen/IAP_GEMS_1\"\n"
     "tap \"Shop Item Popup Screen/[Confirm Btn]\"\n",
     "Purchase Sheet/[Accept Btn]", "Shop Purchase Summary/[Confirm Btn]", Credit::AtTheNextStart},
    {"a mail", "RequestClaimMail", "",
     "tap \"Main Menu Header Screen/[Mail Btn]\"\n"
     "wait \"Mailbox Screen/[Mail Content]\"\n",
     "Mailbox Screen/[Mail Item]/[Collect Btn]", ""},
    {"every mail", "RequestClaimMail", "",
     "tap \"Main Menu Header Screen/[Mail Btn]\"\n"
     "wait \"Mailbox Screen/[Mail Content]\"\n",
     "Mailbox Screen/[Collect All Btn]", "Mailbox Screen/[No Mail]"},
    {"a quest", "RequestClaimQuestReward",
     "server set playerQuestGroups.DAILY_QUESTS.quests.DAILY_WIN.questProgress 2\n",
     "tap \"Main Menu Screen/[Event 2]\"\n"
     "wait \"Daily Quest Screen/[QuestItemList]\"\n",
     "Daily Quest Screen/[Collect Btn]", ""},
    {"an achievement", "RequestClaimAchievementReward",
     "server set playerAchievements.TOTAL_MATCHES_PLAYED.achievementProgress 3\n",
     "tap \"Main Menu Screen/[Event 2]\"\n"
     "wait \"Daily Quest Screen/[QuestItemList]\"\n"
     "tap \"Daily Quest Screen/[Achievements Btn]\"\n"
     "wait \"Daily Quest Screen/[AchievementItemList]\"\n",
     "Daily Quest Screen/[Collect Btn]", ""},
    {"the login gift", "RequestClaimLoginReward", "",
     "tap \"Main Menu Screen/[Event 1]\"\n"
     "wait \"Daily Punch Card/[Ray]\"\n",
     "Daily Punch Card/[Screen Container]", "Daily Punch Card/[Claim Icon]"},
    {"a code", "RequestRedemption", "",
     "tap \"Main Menu Footer Screen/[Shop Btn]\"\n"
     "tap \"Shop Screen/Shop Tab Limited\"\n"
     "gone \"Shop Screen/[Loading]\"\n"
     "tap \"Shop Screen/Redemption\"\n"
     "tap \"Redeem Code Screen/[Redemption Code Input]\"\n"
     "key Ctrl+A\n"
     "type KESTOVA\n",
     "Redeem Code Screen/[Redeem Btn]", "Reward Redemption Summary/[Ok Btn]"},
    {"tokens", "RequestBuyBaWangToken",
     "server set playerChips 150000\n"
     "server skew 259200\n",
     "tap \"[Player Modes]/=@bawang.title.label\"\n"
     "wait \"Confirm Screen/[Ok btn]\"\n",
     "Confirm Screen/[Ok btn]", "Bawang Screen/[4P Btn]"},
    {"a private room", "RequestCreatePrivateRoom", "",
     "tap \"Main Menu Screen/[Private Room]\"\n"
     "tap \"Private Room Main Screen/[Create Room Btn]\"\n"
     "wait \"Create Room Popup/[Create Btn]\"\n",
     "Create Room Popup/[Create Btn]", "Private Room Lobby/[Close Btn]"},
    {"a private room cancelled", "RequestCancelPrivateRoom", "",
     "tap \"Main Menu Screen/[Private Room]\"\n"
     "tap \"Private Room Main Screen/[Match Item]*/[Join Btn]\"\n"
     "tap \"Private Room Lobby/[Cancel Btn]\"\n",
     "Prompt Yes No Screen/[Yes Btn]", "Private Room Main Screen/[No Match Prompt]", Credit::ByThePlayer,
     "tap \"Main Menu Screen/[Private Room]\"\n"
     "tap \"Private Room Main Screen/[Create Room Btn]\"\n"
     "tap \"Create Room Popup/[Create Btn]\"\n"
     "wait \"Private Room Lobby/[Close Btn]\"\n"},
    // A seat of the weekday championship or the token mode is paid for as its match begins.
    {"a weekday attempt", "RequestJoinTable",
     "server set playerLevel 5\n"
     "server set playerGems 100\n"
     // The day's free attempt is played: this one costs gems.
     "server set playerWeekdayChampionDays \"{'1': {'dayLobbies': {'NORMAL_4P': {'attempts': 1}}}}\"\n"
     "server fill 2\n"
     "server deal 0 \"2C 3C 4C 5C 6C 7C 8C 9C 6D 7D 8D 9D TH JH QH KH 2S 3S 4S 5S\"\n",
     "tap \"[Player Modes]/=@weekday.title.label\"\n", "Weekday Champions Screen/[4P Mode]", "Melds Screen",
     Credit::ByThePlayer, "", true},
    // A boss's rewards come with the end of the match that beats it.
    {"a boss beaten", "RequestJoinTable",
     "server set playerBossSpawnGauge 100\n"
     "server set playerBossHP 10\n"
     "server skew 86400\n"
     "server deal 0 \"2C 3C 4C 5C 6C 7C 8C 9C 6D 7D 8D 9D TH JH QH KH 2S 3S 4S 5S\"\n",
     "tap \"Main Menu Screen/[4P Mode]\"\n"
     "tap \"Lobby Screen/Stone\"\n",
     "Chip Boost Screen/[Start Btn]", "Melds Screen", Credit::ByThePlayer, "", true},
    {"a token attempt", "RequestJoinTable",
     "server set playerChips 150000\n"
     "server set playerBaWangTokens 3\n"
     "server skew 259200\n"
     "server fill 2\n"
     "server deal 0 \"2C 3C 4C 5C 6C 7C 8C 9C 6D 7D 8D 9D TH JH QH KH 2S 3S 4S 5S\"\n",
     "tap \"[Player Modes]/=@bawang.title.label\"\n", "Bawang Screen/[4P Btn]", "Melds Screen", Credit::ByThePlayer, "",
     true},
    // A boost is paid for as its match begins, in gems or by a boost token.
    {"a boost bought", "RequestJoinTable",
     "server fill 2\n"
     "server deal 0 \"2C 3C 4C 5C 6C 7C 8C 9C 6D 7D 8D 9D TH JH QH KH 2S 3S 4S 5S\"\n",
     "tap \"Main Menu Screen/[3P Mode]\"\n"
     "tap \"Lobby Screen/Stone\"\n"
     "wait \"Chip Boost Screen\"\n"
     "tap \"Chip Boost Screen/[Gem Boost Btn]*#1\"\n",
     "Chip Boost Screen/[Start Btn]", "Melds Screen", Credit::ByThePlayer, "", true},
    {"a boost token", "RequestJoinTable",
     "server set playerChipBoostToken 2\n"
     "server fill 2\n"
     "server deal 0 \"2C 3C 4C 5C 6C 7C 8C 9C 6D 7D 8D 9D TH JH QH KH 2S 3S 4S 5S\"\n",
     "tap \"Main Menu Screen/[3P Mode]\"\n"
     "tap \"Lobby Screen/Stone\"\n"
     "wait \"Chip Boost Screen/[Max Boost Btn]*/[Chosen]\"\n",
     "Chip Boost Screen/[Start Btn]", "Melds Screen", Credit::ByThePlayer, "", true},
    // The first new name is free; the next is paid for in gems.
    {"a new name", "RequestSetName", "",
     "tap \"Main Menu Header Screen/[Player Avatar]\"\n"
     "wait \"PlayerProfileScreen/[Player Frame Avatar]\"\n"
     "tap \"PlayerProfileScreen/[PlayerNameEdit]\"\n"
     "tap \"Guest Register Screen/[Input Field]\"\n"
     "key Ctrl+A\n"
     "type Robin88\n",
     "Guest Register Screen/[Submit Btn]", "PlayerProfileScreen/=Robin88", Credit::ByThePlayer,
     "tap \"Main Menu Header Screen/[Player Avatar]\"\n"
     "wait \"PlayerProfileScreen/[Player Frame Avatar]\"\n"
     "tap \"PlayerProfileScreen/[PlayerNameEdit]\"\n"
     "tap \"Guest Register Screen/[Input Field]\"\n"
     "key Ctrl+A\n"
     "type Robin77\n"
     "tap \"Guest Register Screen/[Submit Btn]\"\n"
     "gone \"Guest Register Screen\"\n"},
};

enum class Moment { None, Arrived, Applied, Answered };
constexpr std::string_view kMomentNames[] = {"none", "arrived", "applied", "answered"};
constexpr Moment kMoments[] = {Moment::Arrived, Moment::Applied, Moment::Answered};

/// One cut: which credit, and when.
struct Place {
    size_t credit;
    Moment moment;
    [[nodiscard]] std::string Words() const {
        return fmt::format("{} {}", credit + 1, kMomentNames[static_cast<int>(moment)]);
    }
};

/// The balances that credits and charges move, as the server holds them.
using Balances = std::map<std::string_view, int64_t>;

Balances ServerBalances(Driver& driver) {
    auto& accounts = driver.LocalServer().GetWorld().accounts.All();
    if (accounts.size() != 1) throw StepFailure(fmt::format("the server holds {} accounts, not one", accounts.size()));
    const auto& [id, account] = *accounts.begin();
    const model::Player& player = *account.player;
    Balances balances{{"chips", player.playerChips},
                      {"gems", player.playerGems},
                      {"cash gems", player.playerCashGems},
                      {"room keys", player.playerPrivateRoomKeys},
                      {"tokens", player.playerBaWangTokens},
                      {"chip boost tokens", player.playerChipBoostToken},
                      {"stamina", player.playerStamina},
                      {"store purchases", static_cast<int64_t>(account.transactions.size())},
                      {"weekday attempts", 0},
                      {"mails claimed", 0}};
    for (const auto& [number, day] : player.playerWeekdayChampionDays) {
        for (const auto& [type, lobby] : day->dayLobbies) balances["weekday attempts"] += lobby->attempts;
    }
    for (const auto& [mailID, mail] : player.playerMails) balances["mails claimed"] += mail->mailRewardsClaimed ? 1 : 0;
    return balances;
}

Balances Difference(const Balances& after, const Balances& before) {
    Balances moved;
    for (const auto& [name, amount] : after) moved[name] = amount - before.at(name);
    return moved;
}

std::string Describe(const Balances& moved) {
    std::vector<std::string> parts;
    for (const auto& [name, amount] : moved) {
        if (amount != 0) parts.push_back(fmt::format("{} {:+}", name, amount));
    }
    return parts.empty() ? "nothing" : Strings::Join(parts, ", ");
}

/// Steps in the script's own words, one a line.
std::vector<Step> Lines(std::string_view text) {
    std::vector<Step> steps;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        Step words;
        std::istringstream rest(line);
        for (std::string word; rest >> std::quoted(word);) words.arguments.push_back(word);
        if (!words.arguments.empty()) steps.push_back(words.From(0));
    }
    return steps;
}

/// The main menu, with nothing over it (its modes may have been swiped to the events).
constexpr std::string_view kMenu = "Main Menu Footer Screen/[Shop Btn]";

bool Tappable(std::string_view path) {
    return std::ranges::any_of(FindVisible(path), [](const Ref<Node>& node) { return AimAt(*node).obstacle.empty(); });
}

/// Back to the main menu as a player goes: notices accepted, the rest closed by the back key or a close button.
void GoHome(Driver& driver) {
    constexpr std::string_view kCloses[] = {"[Close Btn]", "[CloseBtn]", "[Back Btn]"};
    // What a match's end shows, and what comes over the menu by itself.
    constexpr std::string_view kOnTheWay[] = {
        "Confirm Screen/[Ok btn]",   "Match Result Screen/[Btn Exit]", "Level Up Popup/Dimmer",
        "Rank Up Down Popup/Dimmer", "Lobby Up Down Popup/Dimmer",     "Token Popup/[Background]",
        "Boss Loses/Background",     "Boss Rank Result/[Background]",  "Daily Punch Card/[Background]"};
    const double end = Time::RealNow() + 120;
    for (int attempt = 0; !Tappable(kMenu); ++attempt) {
        if (Time::RealNow() >= end) {
            driver.Shot("no-way-home.png");
            throw StepFailure("the main menu could not be reached again");
        }
        if (std::ranges::none_of(kOnTheWay, [&](std::string_view path) { return driver.TryTap(path); }) &&
            (attempt % 2 == 0 ||
             std::ranges::none_of(kCloses, [&](std::string_view close) { return driver.TryTap(close); })))
            driver.Press(Key::Escape);
        driver.Sleep(0.7);
    }
}

/// An offer that proposes itself over the menu is put off.
void PutOffOffers(Driver& driver) {
    if (FindVisible("IAP Popup Screen").empty()) return;
    driver.Press(Key::Escape);
    driver.Do({"", 0, "gone", {"IAP Popup Screen"}});
}

/// Where the control would take a tap, scrolled to; an offer that comes over it meanwhile is put off.
Vec2 AwaitTarget(Driver& driver, std::string_view path) {
    PutOffOffers(driver);
    try {
        return driver.AwaitTarget(std::string(path));
    } catch (const StepFailure&) {
        PutOffOffers(driver);
        return driver.AwaitTarget(std::string(path));
    }
}

/// Until the header shows the server's chips and gems; a notice that comes meanwhile is accepted.
void CheckHeader(Driver& driver) {
    constexpr double kPatience = 120;
    driver.Await(
        [&] {
            const Balances server = ServerBalances(driver);
            for (const auto& [path, name] : {std::pair{"Main Menu Header Screen/[Chip Balance]", "chips"},
                                             std::pair{"Main Menu Header Screen/[Gem Balance]", "gems"}}) {
                std::string shown;
                for (const Ref<Node>& node : FindVisible(path)) {
                    for (const std::string& text : TextsOf(*node)) shown += text;
                }
                std::string digits;
                std::ranges::copy_if(shown, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
                if (digits != std::to_string(server.at(name))) {
                    driver.TryTap("Confirm Screen/[Ok btn]");
                    return fmt::format("the header shows {} \"{}\"; the server's are {}", name, shown, server.at(name));
                }
            }
            return std::string();
        },
        kPatience);
}

/// Counts the game's lost connections.
class Disconnections final : public Object {
public:
    Disconnections() {
        if (GameSocket::Current)
            GameSocket::Current->OnDisconnectedEvent.Add(this, [this](const std::string&, bool) { ++count; });
    }
    int count = 0;
};

/// The player sends the request, if the control is still there as it was, and sees it through: until what shows that
/// it went through, or a notice; or, with nothing shown, a moment once it is answered, or long enough after a cut for
/// the request to have timed out. True once something showed that it went through.
bool Act(Driver& driver, const Credit& credit, size_t shownBefore, const Disconnections& lost) {
    if (FindVisible(credit.act).size() != shownBefore) return false;
    driver.TapAt(AwaitTarget(driver, credit.act));
    // A notice's own button sends it: the notice goes first.
    if (credit.act.starts_with("Confirm Screen/")) driver.Do({"", 0, "gone", {"Confirm Screen"}});
    const double start = Time::RealNow(), timeOut = GameSocket::kRequestTimeoutMs / 1000.0 + 2;
    while (Time::RealNow() < start + timeOut + 15) {
        if (!credit.done.empty() && !FindVisible(credit.done).empty()) return true;
        if (!FindVisible("Confirm Screen/[Ok btn]").empty()) return false;
        const bool connected = GameSocket::Current && GameSocket::Current->Connected();
        if (credit.done.empty() && connected && Time::RealNow() >= start + (lost.count > 0 ? timeOut : 2)) return false;
        driver.Sleep(0.5);
    }
    return false;
}

struct Run {
    Driver& driver;
    std::filesystem::path root;
    uint64_t seed;
    int64_t date;

    void Do(std::string_view lines) {
        for (const Step& step : Lines(lines)) {
            PutOffOffers(driver);
            driver.Do(step);
        }
    }

    /// From a fresh profile to the main menu, the credit's way, and the request cut at that moment; answers what it
    /// moved.
    Balances Once(const Credit& credit, Moment moment) {
        driver.options.seed = seed;
        Time::SetUnixMilliseconds(date);
        driver.Restart();
        for (const auto& entry : std::filesystem::directory_iterator(driver.options.game.profile))
            std::filesystem::remove_all(entry);
        Do(credit.setup);
        driver.Do({"", 0, "include", {(root / "tests/journeys/steps/start_as_guest.steps").string()}});
        if (!credit.first.empty()) {
            Do(credit.first);
            GoHome(driver);
        }
        Do(credit.open);
        (void)AwaitTarget(driver, credit.act);
        const Balances before = ServerBalances(driver);
        const size_t shown = FindVisible(credit.act).size();
        const Disconnections lost;
        const std::string when(kMomentNames[static_cast<int>(moment)]);
        if (moment != Moment::None) driver.LocalServer().Control({"cut", std::string(credit.request), when});
        const auto play = [&] {
            if (credit.match && !FindVisible(credit.done).empty()) driver.Do({"", 0, "play", {"900"}});
        };
        if (Act(driver, credit, shown, lost)) {
            play();
        } else if (credit.repeat == Credit::AtTheNextStart) {
            // The game hands what it has not heard of again to the server by itself.
            GoHome(driver);
            driver.Restart();
            Do("wait \"Main Menu Screen/[Event 1]\" 40\n");
        } else {
            // Nothing showed that it went through: once the game is back, the player goes there again and tries
            // again, if what it was for is still there. The way may be gone with what it led to.
            GoHome(driver);
            try {
                Do(credit.open);
                driver.Sleep(1.5);
                if (Act(driver, credit, shown, lost)) play();
            } catch (const StepFailure& failure) {
                fmt::print("  the way there again: {}\n", failure.what());
                driver.Shot("way-there-again.png");
            }
        }
        GoHome(driver);
        CheckHeader(driver);
        if (moment != Moment::None && lost.count == 0) throw StepFailure("the connection was never cut");
        return Difference(ServerBalances(driver), before);
    }
};

/// The places to cut: all, a sample of so many drawn by the seed, or a share "K/M" of all.
std::vector<Place> Choose(const Step& step, uint64_t seed) {
    std::vector<Place> places;
    for (size_t credit = 0; credit < std::size(kCredits); ++credit) {
        for (const Moment moment : kMoments) places.push_back({credit, moment});
    }
    const std::string which = step.arguments.empty() ? "all" : step.Text(0);
    if (which == "all") return places;
    if (which == "only") {
        const auto moment = std::ranges::find(kMomentNames, step.Text(2));
        const size_t credit = static_cast<size_t>(step.Number(1));
        if (credit < 1 || credit > std::size(kCredits) || moment == std::end(kMomentNames) ||
            moment == std::begin(kMomentNames))
            throw StepFailure("'credits only' takes a credit's number and arrived, applied or answered");
        return {{credit - 1, static_cast<Moment>(moment - std::begin(kMomentNames))}};
    }
    if (const size_t slash = which.find('/'); slash != which.npos) {
        const size_t share = std::stoul(which.substr(0, slash)), shares = std::stoul(which.substr(slash + 1));
        std::vector<Place> chosen;
        for (size_t i = share; i < places.size(); i += shares) chosen.push_back(places[i]);
        return chosen;
    }
    Random random(seed);
    random.Shuffle(places);
    places.resize(std::min(places.size(), static_cast<size_t>(step.Number(0))));
    std::ranges::sort(places, {}, [](const Place& place) { return std::pair(place.credit, place.moment); });
    return places;
}

/// `credits [all|N|K/M|only CREDIT MOMENT]`: for each credit that is chosen, its way from a fresh profile once as it
/// is, which says what it moves; then again with the connection cut at each chosen moment, after which it must have
/// moved the same, and the header must show the server's balances.
void Credits(Driver& driver, const Step& step) {
    // The project's own content/ is the last that the program finds above itself.
    const std::filesystem::path root = std::filesystem::path(ContentRoots().back()).parent_path();
    Run run{driver, root, driver.firstSeed, Time::UnixMilliseconds()};
    for (const char* expected : {"Failed to request for", "ERR_TIMEOUT"}) driver.allowedErrors.emplace_back(expected);
    const std::vector<Place> chosen = Choose(step, run.seed);
    fmt::print("{} credits and charges, cut at {} moments.\n", std::size(kCredits), chosen.size());

    std::map<size_t, Balances> expected;
    std::vector<std::string> failures;
    for (const Place& place : chosen) {
        const Credit& credit = kCredits[place.credit];
        const std::string moment(kMomentNames[static_cast<int>(place.moment)]);
        try {
            if (!expected.contains(place.credit)) {
                expected[place.credit] = run.Once(credit, Moment::None);
                fmt::print("{} ({}): {}\n", credit.name, credit.request, Describe(expected[place.credit]));
                if (Describe(expected[place.credit]) == "nothing")
                    throw StepFailure(fmt::format("{} moved nothing", credit.name));
            }
            Balances moved = run.Once(credit, place.moment);
            // A match's own winnings differ from one run to the next.
            if (credit.match) moved["chips"] = expected[place.credit]["chips"];
            if (moved != expected[place.credit])
                throw StepFailure(
                    fmt::format("it moved {}, not {}", Describe(moved), Describe(expected[place.credit])));
            fmt::print("{}, cut once {}: moved once\n", credit.name, moment);
        } catch (const std::exception& failure) {
            std::fflush(stdout);
            fmt::print(stderr, "{}, cut once {}: FAILED: {}\n{}", credit.name, moment, failure.what(),
                       FlowGraph::Report());
            fmt::print(stderr, "  again: printf 'credits only {}\\n' | {} --seed {} -\n", place.Words(),
                       std::filesystem::read_symlink("/proc/self/exe").string(), run.seed);
            failures.push_back(fmt::format("{} {}", credit.name, moment));
            try {
                driver.Restart();
            } catch (const StepFailure&) {
                driver.Restart();
            }
        }
    }
    if (!failures.empty())
        throw StepFailure(
            fmt::format("{} of {} cuts failed: {}", failures.size(), chosen.size(), Strings::Join(failures, "; ")));
}

}  // namespace

void AddCreditsStep(StepTable& steps) { steps["credits"] = Credits; }

}  // namespace Vantrel::Drive
