/*
 * Checks how a boss fight's outcome is shown, from the plain arithmetic of the health roll up to
 * whole animated screens. Small builders make the damage and ranking records, and the fixture
 * opens a screen, waits until it has started and reads its labels by child name. The rank cards
 * are fed through AnimateRanking, the challenge outro takes its figures from the client's match
 * and player, and the two sequences carry their own damage record. Client state therefore has to
 * be set before the outro opens. Time moves only as the tests run it, so each wait is tied to a
 * stage of an animation.
 */
#include "core/codec/json_util.h"
#include "core/model/leaderboard.h"
#include "core/model/match.h"
#include "core/model/table.h"
#include "match/match_controller.h"
#include "ui/results/boss_challenge_outro.h"
#include "ui/results/boss_rank_screens.h"
#include "ui/results/boss_result_sequences.h"
#include "ui/results/result_test.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using Kestova::UI::BossChallengeOutroScreenController;

// The order matters, since three of the four arguments are whole health values. Damage(10000,
// 2000, 7500, 20000) is a boss that fell by 2500, of which 2000 came without the boost and 500
// from it. The chip boost multiplier keeps its default.
BossDamage Damage(int64_t original, double without, int64_t remaining, int64_t maxHp) {
    BossDamage damage;
    damage.originalHp = original;
    damage.damageDealtWithoutChipBoost = without;
    damage.remainingHp = remaining;
    damage.maxHp = maxHp;
    return damage;
}

// The intermediate stop is the original health less the unboosted damage, held between 0 and the
// maximum. The final stop is the remaining health, with a negative value raised to 0.
TEST(BossHpRoll, StopsWhereTheBoostsShareBeginsAndStaysWithinTheBossesHealth) {
    struct Case {
        const char* what;
        BossDamage damage;
        int64_t intermediate, final;
        bool rolls;
    };
    // Worked through: 10000 - 2000 = 8000; 10000 - 12000 is below zero, so 0; 10000 + 3000 = 13000
    // is cut to the maximum of 12000. With no boost both stops are 4984, yet it still rolls
    // because the start was 5000.
    const Case cases[] = {
        {"the boost's share apart", Damage(10000, 2000, 7500, 20000), 8000, 7500, true},
        {"a beaten boss shows 0", Damage(10000, 12000, -50, 20000), 0, 0, true},
        {"a boss that won climbs no higher than its health", Damage(10000, -3000, 10000, 12000), 12000, 10000, true},
        {"nothing changed", Damage(10000, 0, 10000, 20000), 10000, 10000, false},
        {"no boost", Damage(5000, 16, 4984, 5000), 4984, 4984, true},
    };
    for (const Case& c : cases) {
        const BossHpRoll roll = BossHpRoll::Of(c.damage);
        EXPECT_EQ(roll.intermediate, c.intermediate) << c.what;
        EXPECT_EQ(roll.final, c.final) << c.what;
        // Rolls is given the starting health and is false only in the row where both stops equal
        // it.
        EXPECT_EQ(roll.Rolls(c.damage.originalHp), c.rolls) << c.what;
    }
}

// Also serves for the runner-up when the player leads: Above(2, 9500, "Bo") is then the row below.
std::shared_ptr<model::LeaderboardPlayer> Above(int64_t rank, int64_t score, std::string name = "Kenji") {
    auto row = std::make_shared<model::LeaderboardPlayer>();
    row->leaderboardRank = rank;
    row->leaderboardScore = score;
    row->playerName = std::move(name);
    return row;
}

// A template because the battle and the challenge records use the same field names. A previous
// rank of 0 stands for a player who was not on the board, and a null `next` for nobody to compare
// with.
template <class Record>
Record Ranks(int64_t previous, int64_t current, int64_t score,
             std::shared_ptr<model::LeaderboardPlayer> next = nullptr) {
    Record record;
    record.PlayerPreviousRanking = previous;
    record.PlayerCurrentRanking = current;
    record.PlayerCurrentScore = score;
    record.nextPlayer = std::move(next);
    return record;
}

class BossScreens : public Results {
protected:
    // Waits for the start because the tests read labels straight afterwards. A timeout records a
    // failure but does not stop the test. S cannot be deduced from the option, so callers name it.
    template <class S>
    Ref<S> OpenScreen(typename S::Option option = {}) {
        S::Open(std::move(option));
        EXPECT_TRUE(RunUntil([] { return S::Current && S::Current->Started(); }));
        return S::Current;
    }
    // Looks the child up under the current screen at each call, so it reads whichever S is open at
    // that moment.
    template <class S>
    static std::string Text(const char* child) {
        return TextOf(FindChild(S::Current->GetNode(), child));
    }
    template <class S>
    static bool IsShown(const char* child) {
        return Shown(FindChild(S::Current->GetNode(), child));
    }

    /// Ann's match in a boss challenge, with her winnings and the boost's share of them.
    void PlayChallenge(int64_t total, int64_t boost, double chipBoost) {
        // The player id and the seats have to agree between the match and the table, and with the
        // id passed to Create below, or the human player would not be found.
        const auto match = JsonUtil::FromJson<model::Match>(R"({'_id': 'match-1',
            'matchPlayerSeats': {'a1b2c3': 0, 'boss': 1},
            'matchPlayers': {'0': {'matchPlayerID': 'a1b2c3'},
                             '1': {'matchPlayerID': 'boss', 'matchPlayerSeat': 1, 'matchPlayerBoss': true}},
            'matchActionPrompt': {'promptPlayerID': 'a1b2c3', 'promptPlayerSeat': 0}})");
        const auto table = JsonUtil::FromJson<model::Table>(R"({'_id': 'table-1',
            'tableLobby': {'lobbyType': 'BOSS_CHALLENGE'}, 'tablePlayerSeats': {'a1b2c3': 0, 'boss': 1},
            'tablePlayers': {'0': {'player': {'_id': 'a1b2c3'}},
                             '1': {'player': {'_id': 'boss', 'playerBot': -100}, 'playerSeat': 1}}})");
        client->MatchController = Match::MatchController::Create("a1b2c3", match, table);
        const auto& human = AbBaseMatchController::Current->HumanPlayer;
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(human);
        human->MatchScore = std::make_shared<model::MatchPlayerScore>();
        // The total already includes the boost: 1500 with a boost of 300 means 1200 won without
        // it.
        human->MatchScore->matchPlayerTotalWinnings = total;
        human->MatchScore->matchPlayerChipBoostWinnings = boost;
        // In percent, so 30 is shown as "30"; the battle's multiplier, by contrast, is a factor
        // such as 1.25.
        human->ChipBoost = chipBoost;
    }
    /// Level 4 asks 100 points and is the last level.
    void ChallengeLevels(int level, int64_t progress) {
        auto bosses = std::make_shared<model::ConfigBoss>();
        auto four = std::make_shared<model::ConfigBoss::BossChallengeProperties>();
        four->bossRequirement = 100;
        // Only level 4 has an entry, so a player at level 5 has no further requirement to meet.
        bosses->configBossChallengeProperties[4] = four;
        client->GameConfig->configBoss = bosses;
        // Changes a copy of the player's model and hands it to UpdateController, which keeps the
        // player's other data as it was.
        auto record = std::make_shared<model::Player>(*client->Player->Model());
        record->playerBossChallengeLevel = level;
        record->playerBossChallengeProgress = progress;
        client->Player->UpdateController(record);
    }
};

// The gap is the next player's score less one's own, 900 - 500 = 400, with no extra point, unlike
// on the challenge card. An unchanged rank and a first ranking both play the upward animation.
TEST_F(BossScreens, TheBattleRankCardRollsTheRankAndNamesThePlayerToPass) {
    struct Case {
        const char* what;
        PostBossStruct record;
        const char* state;
        const char* rank;
        const char* gap;
    };
    const Case cases[] = {
        {"a first place on the board", Ranks<PostBossStruct>(0, 7, 500, Above(6, 900)), "Tournament Rank Up_anim", "7",
         "400"},
        {"a place lost", Ranks<PostBossStruct>(5, 9, 500, Above(8, 700)), "Tournament Rank Down_anim", "9", "200"},
        {"the same place", Ranks<PostBossStruct>(3, 3, 800, Above(2, 1000)), "Tournament Rank Up_anim", "3", "200"},
    };
    // One screen serves all the cases, so each AnimateRanking also has to replace what the
    // previous one left.
    const auto screen = OpenScreen<BossEndRankScreenController>();
    for (const Case& c : cases) {
        screen->AnimateRanking(c.record);
        // Gives the rank time to roll to its end before the label is read.
        RunFor(2.6);
        EXPECT_EQ(screen->AnimationState(), c.state) << c.what;
        EXPECT_EQ(Text<BossEndRankScreenController>("[Rank]"), c.rank) << c.what;
        EXPECT_EQ(Text<BossEndRankScreenController>("[Winnings]"), c.gap) << c.what;
        // Reads the next player's row, so every case in the table needs one.
        EXPECT_EQ(Text<BossEndRankScreenController>("[Next Player Rank]"),
                  fmt::format("(#{})", c.record.nextPlayer->leaderboardRank));
    }
    Shot("boss_rank_card.png");
}

// To pass 1000 from 800 takes 201 points, since 200 would only draw level. A leader's lead is the
// plain difference, 12000 - 9500 = 2,500.
TEST_F(BossScreens, TheChallengeCardCountsThePointThatPassesAndTellsALeaderItsLead) {
    const auto screen = OpenScreen<BossChallengeRankResultScreenController>();
    screen->AnimateRanking(Ranks<PostBossChallengeStruct>(6, 4, 800, Above(3, 1000)));
    RunFor(2.6);
    EXPECT_EQ(screen->Trigger(), "Boss Challenge Rank Up");
    EXPECT_EQ(Text<BossChallengeRankResultScreenController>("[Winnings]"), "201");

    screen->AnimateRanking(Ranks<PostBossChallengeStruct>(2, 1, 12000, Above(2, 9500, "Bo")));
    // No time is run after the call, so the trigger and the labels have to be set within
    // AnimateRanking itself.
    EXPECT_EQ(screen->Trigger(), "Top 1 Leaderboard");
    EXPECT_TRUE(IsShown<BossChallengeRankResultScreenController>("[Top Player Container]"));
    EXPECT_EQ(Text<BossChallengeRankResultScreenController>("[Wins More Than]"), "2,500");
    EXPECT_EQ(Text<BossChallengeRankResultScreenController>("[Second Player Name]"), "Bo");

    // Alone on the board: no row tells of a player who is not there.
    screen->AnimateRanking(Ranks<PostBossChallengeStruct>(1, 1, 12000));
    EXPECT_FALSE(IsShown<BossChallengeRankResultScreenController>("[Top Player Total Wins Container]"));
    EXPECT_FALSE(IsShown<BossChallengeRankResultScreenController>("[Second Player Container]"));
}

// The onClose counter shows when the card goes: 3 s after the latest ranking, or at once for a
// score of 0.
TEST_F(BossScreens, ARankCardClosesAtOnceWithoutAScoreAndByItselfAfterItsTime) {
    int closed = 0;
    BossEndRankScreenOption option;
    option.duration = 3;
    option.onClose = [&closed] { ++closed; };
    const auto screen = OpenScreen<BossEndRankScreenController>(option);
    screen->AnimateRanking(Ranks<PostBossStruct>(0, 7, 500));
    RunFor(2.5);
    EXPECT_EQ(closed, 0);
    // Shown again: the time starts anew.
    screen->AnimateRanking(Ranks<PostBossStruct>(0, 7, 500));
    // By now 5 s have passed in all, more than the duration of 3, so a timer that had not
    // restarted would already have closed the card. About half a second is left.
    RunFor(2.5);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(RunUntil([&closed] { return closed == 1; }, 2));

    const auto empty = OpenScreen<BossEndRankScreenController>();
    // The rank is 3, so it is the score of 0 alone that closes the card.
    empty->AnimateRanking(Ranks<PostBossStruct>(3, 3, 0));
    EXPECT_TRUE(RunUntil([] { return !BossEndRankScreenController::Current; }, 2));
}

TEST_F(BossScreens, TheChallengeCardReportsAHideToo) {
    int closed = 0;
    BossChallengeRankResultScreenOption option;
    option.onClose = [&closed] { ++closed; };
    const auto screen = OpenScreen<BossChallengeRankResultScreenController>(option);
    // No ranking was animated, so the report comes from hiding alone and not from the card's
    // timer.
    screen->Hide();
    EXPECT_TRUE(RunUntil([&closed] { return closed == 1; }, 2));
}

// The level and the match are set first because the outro works out its figures from them.
TEST_F(BossScreens, TheOutroRollsTheWinningsThenCountsTheBoostOnAndClosesItself) {
    ChallengeLevels(4, 20);
    PlayChallenge(1500, 300, 30);
    int closed = 0;
    Kestova::UI::BossChallengeOutroScreenOption option;
    option.onClose = [&closed] { ++closed; };
    const auto outro = OpenScreen<BossChallengeOutroScreenController>(option);
    EXPECT_TRUE(outro->PlayerWon());
    // 1500 in total less the boost's 300.
    EXPECT_EQ(outro->winningsWithoutChipBoost, 1200);
    RunFor(1.2);
    EXPECT_EQ(Text<BossChallengeOutroScreenController>("[Win Amount]"), "1,200");
    // Level 4 asks 100 and 20 are made, so 80 remain. The Win and Lose endings of the child names
    // do not follow the outcome: this won match reads a Lose label, and the lost one below reads
    // Win labels.
    EXPECT_EQ(Text<BossChallengeOutroScreenController>("[Next Level Points Lose]"), "80");
    EXPECT_EQ(Text<BossChallengeOutroScreenController>("[Next Level Label Lose]"), "points to level 5");
    EXPECT_EQ(Text<BossChallengeOutroScreenController>("[Percentage]"), "30");
    // The card's animation asks for the boost, whose own animation asks for the total.
    ASSERT_TRUE(RunUntil([] { return IsShown<BossChallengeOutroScreenController>("[Winboost Container]"); }, 3));
    // Leaves time for the amount to count from 1,200 up to 1,500.
    RunFor(2);
    EXPECT_EQ(Text<BossChallengeOutroScreenController>("[Win Amount]"), "1,500");
    Shot("boss_challenge_outro.png");
    EXPECT_TRUE(RunUntil([&closed] { return closed == 1; }, 3));
}

TEST_F(BossScreens, ALossIsShownWholeAndTheLastLevelSaysSo) {
    ChallengeLevels(5, 0);
    PlayChallenge(-20000001, 0, 0);
    int closed = 0;
    Kestova::UI::BossChallengeOutroScreenOption option;
    option.onClose = [&closed] { ++closed; };
    const auto outro = OpenScreen<BossChallengeOutroScreenController>(option);
    EXPECT_FALSE(outro->PlayerWon());
    // Read without running any time, so a loss does not roll. The minus sign is dropped and all
    // eight digits are kept, with no rounding to millions.
    EXPECT_EQ(Text<BossChallengeOutroScreenController>("[Loss Amount]"), "20,000,001");
    EXPECT_TRUE(IsShown<BossChallengeOutroScreenController>("[Maximum Level Label Win]"));
    EXPECT_FALSE(IsShown<BossChallengeOutroScreenController>("[Next Level Container Win]"));
    // Without a boost to count the card closes a second after its animation asks.
    EXPECT_TRUE(RunUntil([&closed] { return closed == 1; }, 4));
}

/// Makes a sequence's template with its record, as the flow does.
template <class Sequence>
Ref<Sequence> Start(const char* key, const BossDamage& damage) {
    const Ref<Node> node = Catalog::Get<Template>(key)->Instantiate();
    const Ref<Sequence> sequence = node->GetComponent<Sequence>();
    // Assigns only the BossDamage part of the sequence's record and leaves its other fields alone.
    // It happens before any step is run, so the sequence begins with these figures.
    static_cast<BossDamage&>(sequence->Result) = damage;
    return sequence;
}

TEST_F(BossScreens, TheBattleOutroRollsTheBoostApartAndEndsOnceOnTheFirstTap) {
    // The battle's assets arrive over time, and the sequence is started only once they are there.
    ASSERT_TRUE(RunUntil([this] { return client->BossBattle && client->BossBattle->BossAssetConfig(); }, 3));
    BossDamage damage = Damage(10000, 2000, 7500, 20000);
    // The label shows the part above 1: 1.25 becomes "25%".
    damage.chipBoostMultiplier = 1.25;
    const auto sequence = Start<BossBattleResultSequence>("BossBattleResultSequence", damage);
    int ended = 0;
    sequence->BossResultSequenceEndEvent.Add(sequence.Get(), [&ended] { ++ended; });
    // A Ref turns false once its object is destroyed, so it is tested before it is used.
    ASSERT_TRUE(RunUntil([&sequence] { return sequence && sequence->Dismissable(); }, 15));
    EXPECT_EQ(sequence->Roll().intermediate, 8000);
    EXPECT_EQ(TextOf(sequence->Get("[Winnings]")), "7,500");
    EXPECT_EQ(TextOf(sequence->Get("[WinBoost]")), "25%");
    EXPECT_TRUE(Shown(sequence->Get("[Win Boost Container]")));
    EXPECT_FALSE(Shown(sequence->Get("Rewards Notification")));
    Shot("boss_battle_outro.png");
    // Taken before the taps, because the sequence is gone once the outro has closed.
    const Ref<Node> outro = sequence->ElementRoot;
    WidgetTest::Tap(sequence->Get("Background"));
    // No step lies between the taps, so the second reaches a background that still exists and must
    // not raise the end event again.
    WidgetTest::Tap(sequence->Get("Background"));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(RunUntil([&outro, &sequence] { return !outro && !sequence; }, 2));
}

// The damage of 3200 exceeds the health of 3000, so the remaining -200 is shown as "0" beside the
// defeated stamp.
TEST_F(BossScreens, TheChallengeOutroEndsOnATapAfterItsLastAnimation) {
    ASSERT_TRUE(
        RunUntil([this] { return client->BossChallenge && client->BossChallenge->BossChallengeAssetConfig(); }, 3));
    const auto sequence =
        Start<BossChallengeResultSequence>("BossChallengeResultSequence", Damage(3000, 3200, -200, 3000));
    int ended = 0;
    sequence->BossChallengeResultSequenceEndEvent.Add(sequence.Get(), [&ended] { ++ended; });
    ASSERT_TRUE(RunUntil([&sequence] { return sequence && sequence->Dismissable(); }, 15));
    // Being ready to dismiss does not end the sequence; the tap below does.
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(TextOf(sequence->Get("[Loss Amount]")), "0");
    EXPECT_TRUE(Shown(sequence->Get("[Defeated Stamp]")));
    const Ref<Node> outro = sequence->ElementRoot;
    WidgetTest::Tap(sequence->Get("Background"));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(RunUntil([&outro, &sequence] { return !outro && !sequence; }, 2));
}

TEST_F(BossScreens, WithoutAMatchTheOutroCloses) {
    int closed = 0;
    Kestova::UI::BossChallengeOutroScreenOption option;
    option.onClose = [&closed] { ++closed; };
    // Opened directly, since OpenScreen would expect a started screen, while here only the close
    // is awaited.
    BossChallengeOutroScreenController::Open(option);
    EXPECT_TRUE(RunUntil([&closed] { return closed == 1; }, 3));
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
