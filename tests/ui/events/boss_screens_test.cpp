/*
 * Checks the boss event's screens, from the reply of a scripted server to the texts and nodes a
 * player sees. The fixtures fill the config and the player first; a test adjusts them, logs in,
 * sets the board and opens a screen. It then reads nodes by name, or taps them and compares the
 * callbacks written down. The second fixture builds on the first and adds the challenge's levels,
 * avatar groups and random rewards.
 */
#include "core/model/leaderboard.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "events/boss_challenge_controller.h"
#include "events/register.h"
#include "platform/device/preferences.h"
#include "platform/widgets/text.h"
#include "support/client/tap_record.h"
#include "support/widgets/widget_test.h"
#include "ui/events/boss_challenge_pages.h"
#include "ui/events/boss_pages.h"
#include "ui/events/boss_reward_popups.h"
#include "ui/events/player_card.h"
#include "ui/events/register.h"
#include "ui/home/home_screen_test.h"
#include "ui/match/hud/register.h"
#include "ui/shop/register.h"

namespace Vantrel::Kestova::UI {
namespace {

using Type = model::GameCurrency::CurrencyType;
using Board = model::ResponseLeaderboard;

// An empty detail leaves the field as the constructor made it.
std::shared_ptr<model::GameCurrency> Reward(Type type, int64_t amount, std::string detail = {}) {
    auto reward = std::make_shared<model::GameCurrency>(type, std::nullopt, amount);
    if (!detail.empty()) reward->currencyTypeDetail = std::move(detail);
    return reward;
}

std::shared_ptr<model::LeaderboardPlayer> Entry(const std::string& id, const std::string& name, int rank,
                                                int64_t score) {
    auto entry = std::make_shared<model::LeaderboardPlayer>();
    entry->_id = id;
    entry->playerName = name;
    entry->playerAvatar = "avatar_2";
    entry->leaderboardRank = rank;
    entry->leaderboardScore = score;
    return entry;
}

TEST(BossChallengeReward, AnAmountIsShortenedByItsRuleAboveEachThousandfold) {
    // The cases sit on the edges: 1000 stays whole while 1500 becomes 1.5K, so shortening starts
    // above the thousand and not at it. 2'000'001 still reads 2M, as the small rest is lost.
    const std::pair<int64_t, std::string> cases[] = {{1, "1"},        {1000, "1000"},    {1500, "1.5K"},
                                                     {25'000, "25K"}, {2'000'000, "2M"}, {2'000'001, "2M"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(BossChallengeRewardViewController::ShortenLargeNumber(amount), text) << amount;
}

class BossScreens : public HomeScreens {
protected:
    BossScreens() {
        RegisterEvents(Registry::Current());
        Match::UI::RegisterHud(Registry::Current());
        RegisterShop(Registry::Current());
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage("loc_en");
        RegisterEventScreens(Registry::Current());
        auto& ranks = config->configLeaderboard = std::make_shared<model::ConfigLeaderboard>();
        // Both boards get the same table. A key is the last place of its bracket: 1, 2 and 3 stand
        // alone, 10 covers 4 to 10, and 50 covers 11 to 50. A place after 50 has no reward.
        for (const char* board : {"LEADERBOARD_BOSS", "LEADERBOARD_BOSS_CHALLENGE"}) {
            auto& table = ranks->configLeaderboardRankRewards[board];
            table = WireMap<int, model::CurrencyList>{};
            table[1] = {Reward(Type::GEMS, 12'500), Reward(Type::BORDER, 1, "gold")};
            table[2] = {Reward(Type::GEMS, 70)};
            table[3] = {Reward(Type::GEMS, 50)};
            table[10] = {Reward(Type::GEMS, 20)};
            table[50] = {Reward(Type::BORDER, 1, "silver")};
        }
        // The lambda captures the fixture and not the board, so a reply is whatever the member
        // points to when the request arrives. A test can therefore fill or replace the board after
        // this.
        server.On<model::RequestLeaderboard>([this](const model::RequestLeaderboard&) { return board; });
        // An empty success is the reply unless a test says more. A null board would leave the
        // request unanswered.
        board = Succeeded<Board>();
    }

    // Once the screen has appeared, settling delivers the replies to what it asked for, and two
    // more frames let it show them.
    template <class S>
    Ref<S> Opened(typename S::Option option = {}) {
        S::Open(option);
        const Ref<S> screen = AwaitScreen<S>();
        server.Settle();
        Step(2);
        return screen;
    }

    std::shared_ptr<Board> board;
};

TEST_F(BossScreens, TheBoardShowsEveryEntryFromACleanRowAndAPlayerWithoutAPlaceStillSeesTheTop) {
    LogIn();
    // Two players share the second place, none holds the fourth; the first wins a frame, the others gems.
    board->responseLeaderboard = {Entry("a", "Ada", 1, 9000), Entry("b", "Bo", 2, 8000), Entry("c", "Cy", 2, 8000),
                                  Entry("d", "Di", 5, 500)};
    board->responseLeaderboardPlayer = Entry("a1b2c3", "Ann", 12, 300);
    const auto screen = Opened<BossLeaderboardScreenController>();
    ASSERT_EQ(screen->LeaderboardPlayers().ShownCount(), 4u);
    // The rows are fetched once and kept for both halves of the test, so that the second half can
    // check that the same rows were cleared and filled again.
    const auto rows = screen->LeaderboardPlayers().All();
    EXPECT_EQ(TextOf(rows[2]->Item("[Player Name]")), "Cy") << "a tie keeps both rows";
    EXPECT_EQ(TextOf(rows[3]->Item("[Rank Label]")), "5.");
    EXPECT_TRUE(Shown(rows[0]->Item("[Border Reward]")));
    EXPECT_EQ(TextOf(rows[0]->Item("[Winnings Amount]")), "12,500") << "a row groups the gems";
    EXPECT_TRUE(Shown(screen->Item("[Your Panel]")));
    const Ref<Node> panel = screen->Item("[Your Panel]");
    EXPECT_TRUE(Shown(panel->FindDescendant("[Border Reward]"))) << "12 earns the bracket up to 50, a frame";
    EXPECT_FALSE(Shown(panel->FindDescendant("[Winnings Amount]")));

    // A second reply: the first row now shows a player whose place wins gems alone, and the player has no place.
    board = Succeeded<Board>();
    // These places differ from the earlier ones on purpose: Ed's 3 wins 50 gems and no border, in
    // the row where Ada's 1 had both, and Flo's 60 lies past the last bracket.
    board->responseLeaderboard = {Entry("e", "Ed", 3, 40), Entry("f", "Flo", 60, 1)};
    board->responseLeaderboardPlayer = Entry("a1b2c3", "Ann", 0, 0);
    // The open screen asks again, rather than being closed and opened, because only then are its
    // rows reused.
    screen->RequestLeaderboard(model::RummyLeaderboard::LeaderboardType::LEADERBOARD_BOSS, true);
    server.Settle();
    Step(2);
    EXPECT_EQ(screen->LeaderboardPlayers().ShownCount(), 2u) << "the top list shows without a place of my own";
    EXPECT_FALSE(Shown(screen->Item("[Your Panel]")));
    EXPECT_FALSE(Shown(rows[0]->Item("[Border Reward]"))) << "the reused row dropped the earlier player's frame";
    EXPECT_EQ(TextOf(rows[0]->Item("[Winnings Amount]")), "50");
    EXPECT_TRUE(Shown(rows[1]->Item("[Rewards None]"))) << "a place beyond the table wins nothing";
    // Two of the four rows are needed now, so the other two must be hidden and not go on showing
    // Cy and Di.
    EXPECT_FALSE(Shown(rows[2]->GetNode()));
    EXPECT_FALSE(Shown(rows[3]->GetNode()));
}

TEST_F(BossScreens, TheOwnPanelWritesItsGemsPlainAndABackTapReportsTheClose) {
    LogIn();
    board->responseLeaderboard = {Entry("a", "Ada", 1, 9000)};
    board->responseLeaderboardPlayer = Entry("a1b2c3", "Ann", 1, 9000);
    // Made without the server, this record leaves requests out, so the answer below holds the
    // callbacks alone.
    TapRecord record;
    BossLeaderboardScreenOption option;
    option.onClose = record.Note("onClose");
    const auto screen = Opened<BossLeaderboardScreenController>(option);
    // The same reward of 12'500 gems that a row of the list writes as 12,500 has no comma here.
    EXPECT_EQ(TextOf(screen->Item("[Your Panel]")->FindDescendant("[Winnings Amount]")), "12500");
    EXPECT_EQ(record.Tap(screen->Item("[Back Btn]")), "onClose onClose") << "at the tap, and as the close begins";
}

TEST_F(BossScreens, ALeaderboardReplyAfterItsScreenIsGoneChangesNothing) {
    LogIn();
    board->responseLeaderboard = {Entry("a", "Ada", 1, 9000)};
    BossLeaderboardScreenController::Open();
    // Opened would not do here: it settles after the screen has appeared, and so would wait for
    // the reply before the screen could be closed.
    const auto screen = AwaitScreen<BossLeaderboardScreenController>();
    screen->Close(true);
    Step(2);
    server.Settle();
    Step(2);
    // The fixture fails a test on any unexpected logged error, so a late reply that logged one
    // would show as well.
    EXPECT_FALSE(BossLeaderboardScreenController::Current);
}

TEST_F(BossScreens, ThePageCountsLargeTotalsWholeAndGivesAPlaceOfZeroNoReward) {
    // 3'000'000'000 is more than a signed 32-bit number holds, which ends at 2'147'483'647. The
    // 2'000'000'000 below still fits, but the sum of 5'000'000'000 does not. Level 1 comes from
    // the base fixture and gets new rewards; level 2 is made here.
    config->configBoss->configBossProperties[1]->bossRewards = {Reward(Type::CHIPS, 3'000'000'000)};
    config->configBoss->configBossProperties[2] = std::make_shared<model::ConfigBoss::BossProperties>();
    config->configBoss->configBossProperties[2]->bossHP = 9000;
    config->configBoss->configBossProperties[2]->bossRewards = {Reward(Type::CHIPS, 2'000'000'000)};
    // At level 1 no boss is beaten yet, so the page shows 0 of the total and offers the first
    // level's reward.
    player->playerBossLevel = 1;
    player->playerBossHP = 4000;
    LogIn();
    // A search for the first bracket that ends at or after the place would find bracket 1 for a
    // place of 0, so zero needs a case of its own.
    board->responseLeaderboardPlayer = Entry("a1b2c3", "Ann", 0, 0);
    TapRecord record;
    BossScreenOption option;
    option.onLeaderboardPopUp = record.Note("onLeaderboardPopUp");
    option.onAvatarPopUp = record.Note("onAvatarPopUp");
    option.onInfoPagePressed = record.Note("onInfoPagePressed");
    const auto screen = Opened<BossScreenController>(option);
    EXPECT_EQ(TextOf(screen->Item("[Chips Points]")), "0 / 5,000,000,000") << "no 32-bit wrap into the negative";
    EXPECT_EQ(TextOf(screen->Item("[Winnings]")), "4,000");
    EXPECT_EQ(TextOf(screen->Item("[Rewards]")), "3,000,000,000");
    EXPECT_EQ(TextOf(screen->Item("[Current Rank]")), "-");
    EXPECT_EQ(TextOf(screen->Item("[Current Reward Amount]")), "-") << "no first place's reward for a place of 0";
    EXPECT_FALSE(Shown(screen->Item("[Avatar Reward Container]"))) << "this event gives no avatars";
    EXPECT_EQ(record.Tap(screen->Item("[View Ranking]")), "onLeaderboardPopUp");
    EXPECT_EQ(record.Tap(screen->Item("[View Avatar]")), "onAvatarPopUp");
    EXPECT_EQ(record.Tap(screen->Item("[Info Btn]")), "onInfoPagePressed");
}

TEST_F(BossScreens, InfoPagesCloseOnTheTapAfterTheLastAndStartAgainWhenReopened) {
    LogIn();
    TapRecord record;
    BossChallengeInfoScreenOption option;
    option.onClose = record.Note("onClose");
    const auto screen = Opened<BossChallengeInfoScreenController>(option);
    ASSERT_EQ(screen->Pages().PageCount(), 3);
    EXPECT_EQ(record.Tap(screen->Item("[Next Btn]")), "");
    // The screen is opened again without a close, after one tap has moved it off the first page,
    // so a page of 0 proves the reset.
    BossChallengeInfoScreenController::Open(option);
    EXPECT_EQ(screen->Pages().CurrentPage(), 0) << "a second opening starts from the first page";
    // From page 0 of 3, two taps reach pages 1 and 2 and report nothing. The third tap comes on
    // the last page and closes.
    EXPECT_EQ(record.Tap(screen->Item("[Next Btn]")), "");
    EXPECT_EQ(record.Tap(screen->Item("[Next Btn]")), "");
    EXPECT_EQ(record.Tap(screen->Item("[Next Btn]")), "onClose");
}

class ChallengeScreens : public BossScreens {
protected:
    ChallengeScreens() {
        auto& table = config->configBoss->configBossChallengeProperties;
        for (int level = 1; level <= 5; ++level) {
            auto& row = table[level] = std::make_shared<model::ConfigBoss::BossChallengeProperties>();
            row->bossRequirement = 100;
            // Levels 1 and 3 give a pet, 2 and 4 a legend, so each group is named twice and a list
            // of groups has duplicates to drop. Level 5 gets the same at first and is overwritten
            // after the loop.
            row->bossRewards = {Reward(Type::CHIPS, 25'000),
                                Reward(Type::RANDOM_AVATAR, 1, level % 2 ? "pets" : "legends")};
        }
        table[5]->bossRewards = {Reward(Type::RANDOM_REWARD, 1, "final")};
        auto& looks = config->configAvatar = std::make_shared<model::ConfigAvatar>();
        looks->configAvatarGroups = WireMap<std::string, WireList<std::string>>{};
        looks->configAvatarGroups["pets"] = {"avatar_13", "avatar_14"};
        looks->configAvatarGroups["legends"] = {"avatar_20"};
        auto final = std::make_shared<model::ConfigAvatar::RandomRewardProperties>();
        // One reward for each case of the final list: an avatar that the player lacks, one that is
        // owned, an emote, and chips, which are no collectible.
        for (const auto& reward : {Reward(Type::AVATAR, 1, "avatar_22"), Reward(Type::AVATAR, 1, "avatar_2"),
                                   Reward(Type::EMOTE, 1, "event_fire"), Reward(Type::CHIPS, 500)}) {
            auto random = std::make_shared<model::ConfigAvatar::RandomReward>();
            random->reward = reward;
            final->randomRewards.push_back(random);
        }
        looks->configRandomRewardGroups =
            WireMap<std::string, std::shared_ptr<model::ConfigAvatar::RandomRewardProperties>>{};
        looks->configRandomRewardGroups["final"] = final;
        // Of these, avatar_14 is in the pets group and avatar_2 among the final rewards, so each
        // list has one entry to mark as owned.
        player->playerUnlockedAvatars = {"avatar_1", "avatar_2", "avatar_14"};
        // The player stands in level 3 with 40 of the 100 points it requires: levels 1 and 2 are
        // passed, 4 and 5 not begun.
        player->playerBossChallengeLevel = 3;
        player->playerBossChallengeProgress = 40;
        // Progress left in the cache would make a first visit look like a later one.
        BossChallengeController::ClearCachedBossProgress();
    }
};

TEST_F(ChallengeScreens, TheFirstVisitStoresWhatItShowedSoThatTheNextOneCanFillTheBars) {
    LogIn();
    auto screen = Opened<BossChallengePageScreenController>({.lobbyType = "NORMAL_4P", .lobbyId = 2});
    auto milestones = screen->Milestones();
    ASSERT_EQ(milestones.size(), 6u) << "one past the last level";
    // Index 2 is level 3. With nothing stored before, the bar has nowhere to move from: it starts
    // and ends at 40, and 100 - 40 = 60 points remain.
    EXPECT_EQ(std::make_pair(milestones[2]->currentValue, milestones[2]->finalValue),
              std::make_pair(int64_t{40}, int64_t{40}));
    EXPECT_EQ(TextOf(milestones[2]->Item("[Next Reward]")), "60");
    EXPECT_EQ(milestones[1]->finalValue, 100) << "a passed level is full";
    EXPECT_EQ(milestones[3]->finalValue, 0);
    // Index 5 is the extra milestone after level 5. It has no level of its own to fill, so no bar.
    EXPECT_FALSE(Shown(milestones[5]->Item("[Milestone Progress Bar]")));
    // The bottom row keeps the order of the configured rewards, so child 0 is the chips and child
    // 1 the random avatar.
    const Ref<Node> chips = milestones[1]->Item("[Bottom Row]")->Child(0);
    EXPECT_EQ(TextOf(chips->FindDescendant("[Amount]")), "25K");
    EXPECT_TRUE(Shown(chips->FindDescendant("[Claimed]"))) << "a passed level's rewards are received";
    EXPECT_TRUE(client->BossChallenge->GetCachedBossProgress()) << "a first record was written";
    screen->Close(true);
    Step(2);

    // Level 3 with 90 now, after a match: the bar of the stored level moves from what was seen.
    player->playerBossChallengeProgress = 90;
    // The changed player reaches the client through a new login, so this has to come before the
    // page is opened again.
    LogIn();
    screen = Opened<BossChallengePageScreenController>({.lobbyType = "NORMAL_4P", .lobbyId = 2});
    milestones = screen->Milestones();
    ASSERT_EQ(milestones.size(), 6u);
    // The first visit stored 40 and the player now has 90, so the bar runs between the two and the
    // label shows the difference of 50.
    EXPECT_EQ(std::make_pair(milestones[2]->currentValue, milestones[2]->finalValue),
              std::make_pair(int64_t{40}, int64_t{90}));
    EXPECT_TRUE(milestones[2]->Animation());
    EXPECT_EQ(TextOf(milestones[2]->Item("[Amount Changed Label]")), "+50");
    EXPECT_FALSE(client->BossChallenge->PlayerProgressUpdated()) << "what was shown is stored again";
}

TEST_F(ChallengeScreens, ThePagesButtonsReportAndAClosedEventHidesPlay) {
    LogIn();
    TapRecord record;
    BossChallengePageScreenOption option{.lobbyType = "NORMAL_4P", .lobbyId = 2};
    option.onLeaderBoardClicked = record.Note("onLeaderBoardClicked");
    option.onInfoClicked = record.Note("onInfoClicked");
    option.onFinalRewardClicked = record.Note("onFinalRewardClicked");
    option.onAvatarRewardClicked = record.Note("onAvatarRewardClicked");
    option.onClose = record.Note("onClose");
    const auto screen = Opened<BossChallengePageScreenController>(option);
    EXPECT_EQ(record.Tap(screen->Item("[Leaderboard Btn]")), "onLeaderBoardClicked");
    EXPECT_EQ(record.Tap(screen->Item("[Info Btn]")), "onInfoClicked");
    EXPECT_EQ(record.Tap(screen->Item("[Final Reward Btn]")), "onFinalRewardClicked");
    // Level 2's rewards are those of the first milestone: chips, and a random avatar that lists what it gives.
    const Ref<Node> random = screen->Milestones()[1]->Item("[Bottom Row]")->Child(1);
    EXPECT_EQ(record.Tap(random), "onAvatarRewardClicked");
    EXPECT_FALSE(Shown(screen->Item("[Play Btn]"))) << "an event without dates cannot be entered";
    // Comparing with the localized key, and not with a written-out text, keeps the test valid when
    // the wording changes.
    EXPECT_EQ(TextOf(screen->Item("[Timer Label]")), Localizable::Localize("bossChallenge.timer.ended.label"));
    EXPECT_EQ(TextOf(screen->Item("[Stamina Cost]")), "1");
    // The close comes last because the taps before it need the page open. It reports once, unlike
    // the back button of the boss leaderboard, which reports twice.
    EXPECT_EQ(record.Tap(screen->Item("[Close Btn]")), "onClose");
}

TEST_F(ChallengeScreens, TheBoardCountsThePointsToTheNextPlaceTagsMeByIdAndRefillsFromEmpty) {
    LogIn();
    // The leader has the player's name but another id, x against a1b2c3, so a card matched by name
    // would be tagged wrongly.
    board->responseLeaderboard = {Entry("x", "Ann", 1, 5000), Entry("y", "Bo", 2, 4000)};
    board->responseNearbyLeaderboard = {Entry("z", "Cy", 7, 1500), Entry("a1b2c3", "Ann", 8, 1200)};
    board->responseLeaderboardPlayer = Entry("a1b2c3", "Ann", 8, 1200);
    TapRecord record;
    const auto screen = Opened<BossChallengeLeaderboardScreenController>();
    // Cy, one place ahead, has 1500 points against 1200. Passing him takes 1500 - 1200 + 1 = 301,
    // since 300 would only draw level.
    EXPECT_EQ(TextOf(screen->Item("[Points to Next Rank]")), "301");
    // A player with a place leaves a 1 here; the first-timer test below expects 0.
    EXPECT_EQ(Preferences::GetInt(BossChallengeLeaderboardScreenController::kRankPreference), 1);
    // Collects the name and the own mark of each visible card, in the order of the list. Hidden
    // rows and children without a card are passed over, so a spare row does not count.
    const auto cards = [&screen] {
        std::vector<std::pair<std::string, bool>> shown;
        for (const Ref<Node>& row : screen->Item("[Players List]")->Children()) {
            const auto card = row->GetComponent<TournamentPlayerStatsViewController>();
            if (card && Shown(row)) shown.emplace_back(card->playerName, card->IsOwn());
        }
        return shown;
    };
    using Cards = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(cards(), (Cards{{"Cy", false}, {"Ann", true}})) << "the first reply shows the players around me";

    // The answer of Tap is not compared here. It serves to press the button and to let the request
    // be answered before the cards are read.
    record.Tap(screen->Item("[Leaderboard Category Btn]"));
    EXPECT_EQ(cards(), (Cards{{"Ann", false}, {"Bo", false}})) << "another Ann is not me";
    record.Tap(screen->Item("[Leaderboard Category Btn]"));
    EXPECT_EQ(cards(), (Cards{{"Ann", false}, {"Bo", false}})) << "a second reply replaces the first";

    // The reward table: fixed rows for the first three tiers, then the placed ones, filled again from empty.
    screen->UpdateRewards();
    // The second call is the test: rows or rewards left over from the first would double the
    // counts below.
    screen->UpdateRewards();
    const Ref<Node> first = screen->Item("[Place 1 Reward]");
    // First place wins two things in the table, 12'500 gems and the gold border.
    EXPECT_EQ(first->FindDescendant("[Reward Container]")->ChildCount(), 2);
    std::vector<std::string> placed;
    for (const Ref<Node>& row : screen->Item("[Rewards Container]")->Children()) {
        // A visible row with an empty rank text is not counted as a placed tier.
        if (Shown(row) && !row->FindDescendant("[Rank]")->GetComponent<Text>()->GetText().empty())
            placed.push_back(TextOf(row->FindDescendant("[Rank]")));
    }
    // The keys 1, 2, 3, 10 and 50 give five rows. A range starts one after the key before it, so
    // 10 reads from the 4th and 50 from the 11th.
    EXPECT_EQ(placed.size(), 5u);
    EXPECT_EQ(placed[3], "4th-10th");
    EXPECT_EQ(placed[4], "11th-50th");
}

TEST_F(ChallengeScreens, AFirstTimerSeesTheTopListAndTheWordForNewcomers) {
    LogIn();
    // Only the top list is filled. The reply has no entry for the player and nobody nearby, which
    // is what makes this a first visit.
    board->responseLeaderboard = {Entry("x", "Xu", 1, 5000)};
    const auto screen = Opened<BossChallengeLeaderboardScreenController>();
    EXPECT_TRUE(Shown(screen->Item("[First Timer Message]")));
    EXPECT_FALSE(Shown(screen->Item("[My Rank Btn]")));
    EXPECT_FALSE(Shown(screen->Item("[Points to Next Rank]")));
    EXPECT_TRUE(Shown(screen->Item("[Player 1]")));
    // The default of -1 tells a stored 0 from a preference that was never written.
    EXPECT_EQ(Preferences::GetInt(BossChallengeLeaderboardScreenController::kRankPreference, -1), 0);
}

TEST_F(ChallengeScreens, TheRewardListsNameEachGroupOnceMarkWhatIOwnAndRefillFromEmpty) {
    LogIn();
    const auto avatars = Opened<BossChallengeAvatarPopupScreenController>();
    // Turns the entries of a list into short names that can be compared, with a plus for each one
    // marked as claimed.
    const auto listed = [](const Ref<Node>& content) {
        std::vector<std::string> names;
        for (const Ref<Node>& entry : content->Children()) {
            // An entry that is about to be destroyed can still be among the children, and would be
            // counted beside its replacement after a refill.
            if (entry->Doomed()) continue;
            const bool claimed = Shown(entry->FindDescendant("[Claimed]"));
            const std::string name = entry->Name();
            // The name is cut after its first closing bracket, so anything added behind it does
            // not matter. A name without a bracket becomes empty, because npos + 1 wraps to 0.
            names.push_back(name.substr(0, name.find(']') + 1) + (claimed ? "+" : ""));
        }
        return names;
    };
    using Names = std::vector<std::string>;
    // The pets give avatar_13 and the owned avatar_14, the legends avatar_20: three entries,
    // although four levels name these two groups.
    EXPECT_EQ(listed(avatars->Item("[Content]")), (Names{"[Avatar Item]", "[Avatar Item]+", "[Avatar Item]"}))
        << "pets, then legends, each once, with the pet I own marked";
    BossChallengeAvatarPopupScreenController::Open();
    // The popup is still open, so instead of waiting for it to appear, two frames are enough for
    // the refill.
    Step(2);
    EXPECT_EQ(listed(avatars->Item("[Content]")).size(), 3u) << "a second opening lists them once";

    const auto final = Opened<AvatarPopUpScreenController>();
    EXPECT_EQ(listed(final->Item("[Content]")), (Names{"[Avatar Item]", "[Avatar Item]+", "[Emoticon Item]"}))
        << "two avatars and an emote, the chips left out";
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
