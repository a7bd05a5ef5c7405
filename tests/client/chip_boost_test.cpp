/*
 * Tests chip boosts: when a lobby's rush runs, which prices then hold, how prices and tokens turn
 * into offers, and how the last started choice is remembered. The rush tests share a fixture with
 * one lobby and one event, and pass the time in as an argument, so the real clock plays no part.
 * The offers are compared as text, which Described builds from them.
 */
#include "client/chip_boost.h"

#include "core/model/config_play.h"
#include "core/model/countdown.h"
#include "core/model/event.h"
#include "core/model/game_config.h"
#include "core/model/lobby.h"
#include "platform/device/preferences.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova {
namespace {

constexpr int64_t kMinute = 60'000, kHour = 60 * kMinute;

/// A tournament lobby whose event runs from 10:00 to 14:00 of the test's day, and closes for entry at 13:30.
class ChipBoost : public EngineTest {
protected:
    ChipBoost() {
        // This string ties the lobby to its event: it is also the event's type and its key in the
        // config below.
        lobby.lobbyEventType = "TOURNAMENT_BOMB";
        lobby.lobbyChipBoostGemCosts = OrderedMap<int, int64_t>{{30, 0}, {60, 2}, {100, 5}};
        lobby.lobbyFrenzyChipBoostGemCosts = OrderedMap<int, int64_t>{{30, 1}, {150, 8}};
        // Counted back from the close at 13:30, not from the event's end at 14:00, so the rush
        // runs from 12:30 to 13:30.
        lobby.lobbyFrenzyMillisBeforeClose = kHour;
        auto event = std::make_shared<model::Event>();
        event->eventType = "TOURNAMENT_BOMB";
        event->eventCloseMillisBeforeEnd = 30 * kMinute;
        event->eventDates = std::make_shared<model::MultiCountdown>();
        event->eventDates->countdowns = {std::make_shared<model::Countdown>(
            At(10 * kHour), model::Countdown::DurationType::HOURS, 4, model::Countdown::RecurType::NONE, 1, 1)};
        config.configEvent = std::make_shared<model::ConfigEvent>();
        config.configEvent->configEvents = OrderedMap<std::string, std::shared_ptr<model::Event>>{};
        config.configEvent->configEvents["TOURNAMENT_BOMB"] = event;
    }

    /// So many milliseconds after midnight of the test's day.
    static DateTime At(int64_t millis) {
        // kStartMilliseconds is taken as noon of the test's day, so 12 hours less gives midnight
        // and At(10 * kHour) is 10:00.
        return DateTime::FromUnixMilliseconds(kStartMilliseconds - 12 * kHour + millis);
    }

    model::Lobby lobby;
    model::GameConfig config;
};

TEST_F(ChipBoost, TheRushRunsFromItsLeadTimeBeforeTheCloseUpToTheClose) {
    const int64_t close = 13 * kHour + 30 * kMinute;
    struct Case {
        int64_t now;
        bool on;
        // -1 means that there is nothing to count down to. No case has both values set: during the
        // rush only its end is given, and before it only its start.
        int64_t millisToEnd, millisToStart;
    };
    // The rush includes its first moment and excludes the close: at 12:30 a full hour is left, and
    // a millisecond before 13:30 just 1. From 10:00 to 12:30 is two and a half hours, written as
    // kHour * 5 / 2 because 5 / 2 on its own would be cut to 2.
    for (const Case& c : std::vector<Case>{
             {9 * kHour, false, -1, -1},              // before the event: nothing is due
             {10 * kHour, false, -1, kHour * 5 / 2},  // the event's first moment
             {close - kHour - 1, false, -1, 1},       // a millisecond before the rush
             {close - kHour, true, kHour, -1},        // its first moment
             {close - 1, true, 1, -1},                // its last
             {14 * kHour, false, -1, -1},             // the event has ended
         }) {
        const WinBoostRush rush = FindWinBoostRush(lobby, &config, At(c.now));
        EXPECT_EQ(rush.on, c.on) << c.now;
        EXPECT_EQ(rush.millisToEnd, c.millisToEnd) << c.now;
        EXPECT_EQ(rush.millisToStart, c.millisToStart) << c.now;
        // The fixture has two rush prices and three normal ones, so the size tells which list came
        // back.
        EXPECT_EQ(ChipBoostPrices(lobby, rush).size(), c.on ? 2u : 3u) << c.now;
    }
}

TEST_F(ChipBoost, OnlyALobbyOfAConfiguredEventWithRushPricesAndALeadTimeHasARush) {
    const DateTime inRush = At(13 * kHour);
    // The unchanged fixture must have a rush at 13:00, or the refusals below would prove nothing.
    ASSERT_TRUE(FindWinBoostRush(lobby, &config, inRush).on);
    // Each case changes copies, so it differs from the fixture in one thing. The copied config
    // still shares the objects behind its pointers: replacing configEvent is fine, but writing
    // through it would reach the other cases.
    const auto without = [&](auto change) {
        model::Lobby other = lobby;
        model::GameConfig otherConfig = config;
        change(other, otherConfig);
        return FindWinBoostRush(other, &otherConfig, inRush);
    };
    EXPECT_FALSE(without([](model::Lobby& l, auto&) { l.lobbyEventType = ""; }).on);
    EXPECT_FALSE(without([](model::Lobby& l, auto&) { l.lobbyFrenzyChipBoostGemCosts = {}; }).on);
    EXPECT_FALSE(without([](model::Lobby& l, auto&) { l.lobbyFrenzyMillisBeforeClose = 0; }).on);
    EXPECT_FALSE(without([](model::Lobby& l, auto&) { l.lobbyEventType = "BOSS_BATTLE"; }).on);
    EXPECT_FALSE(without([](auto&, model::GameConfig& c) { c.configEvent = nullptr; }).on);
    // A null config is accepted and means that no rush is due.
    EXPECT_EQ(FindWinBoostRush(lobby, nullptr, inRush).millisToStart, -1);
    // Addresses are compared, so an equal copy would fail: the function must hand out the lobby's
    // own list, which lives only as long as the lobby.
    EXPECT_EQ(&ChipBoostPrices(lobby, {.on = true}), &lobby.lobbyFrenzyChipBoostGemCosts);
    EXPECT_EQ(&ChipBoostPrices(lobby, {}), &lobby.lobbyChipBoostGemCosts);
}

/// The offers as "kind per-cent@place gems/label", with "(off)" for one that cannot be chosen.
std::string Described(const std::vector<ChipBoostOffer>& offers) {
    // Indexed by the value of the tier, so a tier that is added or moved in the enum needs the
    // same change here.
    static const char* const kTiers[] = {"free", "gem", "rush", "token", "tokenrush"};
    std::string shown;
    for (const ChipBoostOffer& offer : offers) {
        shown += fmt::format("{}{}{} {}@{} {}/{}", shown.empty() ? "" : ", ", kTiers[static_cast<int>(offer.tier)],
                             offer.enabled ? "" : "(off)", offer.choice.chipBoost, offer.choice.chipBoostIndex,
                             offer.gemCost, offer.label);
    }
    return shown;
}

TEST_F(ChipBoost, EachBoostIsOfferedAtItsTierAndATokenPaysForTheLargest) {
    using Prices = OrderedMap<int, int64_t>;
    // The number after "@" is a boost's place in its price list, counted from 1.
    const Prices normal{{30, 0}, {60, 2}, {100, 5}}, rushPrices{{30, 1}, {150, 8}};
    struct Case {
        Prices prices;
        bool rush;
        int64_t tokens;
        const char* offered;
    };
    // Without tokens a price of 0 is free and any other costs gems, while in a rush the largest
    // boost is a rush offer even at 0. With a token only the largest can be chosen: it costs 0
    // gems and its label is 1, whether 1 or 2 tokens are held. The other offers keep their tier
    // and price but are switched off. An empty price list gives no offers, however many tokens
    // there are.
    for (const Case& c : std::vector<Case>{
             {normal, false, 0, "free 30@1 0/0, gem 60@2 2/2, gem 100@3 5/5"},
             {rushPrices, true, 0, "gem 30@1 1/1, rush 150@2 8/8"},
             {{{30, 0}, {150, 0}}, true, 0, "free 30@1 0/0, rush 150@2 0/0"},
             {normal, false, 2, "free(off) 30@1 0/0, gem(off) 60@2 2/2, token 100@3 0/1"},
             {rushPrices, true, 1, "gem(off) 30@1 1/1, tokenrush 150@2 0/1"},
             // The token's boost takes the place of the list's length, wherever the largest stands in it.
             {{{100, 5}, {30, 0}}, false, 1, "free(off) 30@2 0/0, token 100@2 0/1"},
             {{{30, 0}}, false, 1, "token 30@1 0/1"},
             {{}, false, 3, ""},
             {{}, true, 0, ""},
         }) {
        const WireMap<int, int64_t> prices = c.prices;
        EXPECT_EQ(Described(ChipBoostOffers(prices, c.rush, c.tokens)), c.offered)
            << "rush " << c.rush << ", tokens " << c.tokens;
    }
}

TEST_F(ChipBoost, TheStartedChoiceComesBackForExactlyTheLobbyItWasStartedIn) {
    // This holds only while the preferences have no lobby left in them by an earlier test.
    EXPECT_FALSE(RememberedChipBoost::For({"NORMAL_4P", 2})) << "nothing started yet";
    RememberedChipBoost::Remember({"NORMAL_4P", 2}, {60, 2});
    // The keys are checked as well as the values, since a renamed key would no longer find a
    // choice saved under the old name.
    EXPECT_EQ(Preferences::GetString("lobby.cached.lobbyType"), "NORMAL_4P");
    EXPECT_EQ(Preferences::GetInt("lobby.cached.lobbyId"), 2);
    EXPECT_EQ(RememberedChipBoost::LastLobby(), (PickedLobby{"NORMAL_4P", 2}));
    struct Case {
        PickedLobby lobby;
        std::optional<ChipBoostChoice> expected;
    };
    // Both the type and the number have to match; either one alone gives no choice.
    for (const Case& c : std::vector<Case>{{{"NORMAL_4P", 2}, ChipBoostChoice{60, 2}},
                                           {{"NORMAL_4P", 3}, std::nullopt},  // another lobby of its type
                                           {{"NORMAL_3P", 2}, std::nullopt},  // the same number of another type
                                           {{"TILESWAP_4P", 1}, std::nullopt}}) {
        EXPECT_EQ(RememberedChipBoost::For(c.lobby), c.expected) << c.lobby.lobbyType << " " << c.lobby.lobbyId;
    }
    RememberedChipBoost::Remember({"NORMAL_4P", 3}, {});
    // A default choice is still a remembered one: it comes back as ChipBoostChoice{} and not as an
    // empty optional.
    EXPECT_EQ(RememberedChipBoost::For({"NORMAL_4P", 3}), ChipBoostChoice{});
    EXPECT_FALSE(RememberedChipBoost::For({"NORMAL_4P", 2})) << "one lobby is remembered at a time";
}

}  // namespace
}  // namespace Vantrel::Kestova
