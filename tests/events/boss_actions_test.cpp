#include "core/codec/json_util.h"
#include "event_test.h"
#include "events/boss_result_sequences.h"
#include "match/match_controller.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"

namespace Vantrel::Kestova {
namespace {

/// Stands in for the result screens' sequence.
class ShownSequence final : public BossBattleResultSequenceBase {};

class BossFlow : public EventTest {
protected:
    BossFlow() {
        // The template made in the dismissal test names this component in its text, so the type
        // has to be registered under the same name.
        Registry::Current().Add<ShownSequence>("ShownSequence");
        // Replaces the rewards of level 1, the level in the match record below; the 10 gems are
        // what the sequence later reports as its current reward.
        config->configBoss->configBossProperties[1]->bossRewards = {
            std::make_shared<model::GameCurrency>(model::GameCurrency::CurrencyType::GEMS, "", 10)};
        LogIn();
    }
    /// A match of Ann against the boss, in a lobby of that type.
    void Play(const char* lobbyType) {
        const auto match = JsonUtil::FromJson<model::Match>(R"({'_id': 'match-1',
            'matchPlayerSeats': {'a1b2c3': 0, 'boss': 1},
            'matchPlayers': {'0': {'matchPlayerID': 'a1b2c3', 'matchPlayerBossLevel': 1, 'matchPlayerBossHp': 5000},
                             '1': {'matchPlayerID': 'boss', 'matchPlayerSeat': 1, 'matchPlayerBoss': true}},
            'matchActionPrompt': {'promptPlayerID': 'a1b2c3', 'promptPlayerSeat': 0}})");
        // The doubled braces come out of fmt::format as single ones; the lone pair takes the lobby
        // type.
        const auto table = JsonUtil::FromJson<model::Table>(fmt::format(
            R"({{'_id': 'table-1', 'tableLobby': {{'lobbyType': '{}'}}, 'tablePlayerSeats': {{'a1b2c3': 0, 'boss': 1}},
                'tablePlayers': {{'0': {{'player': {{'_id': 'a1b2c3'}}}},
                                  '1': {{'player': {{'_id': 'boss', 'playerBot': -100}}, 'playerSeat': 1}}}}}})",
            lobbyType));
        client->MatchController = Match::MatchController::Create("a1b2c3", match, table);
    }
};

TEST_F(BossFlow, WithoutABossMatchEverySequenceIsSkipped) {
    TestFlow flow(R"(
- UpdatePostBossChanges: { skipBossLeaderboardAnimation: NO_BOARD, showBossLeaderboardAnimation: BOARD }
- OpenBossSequence: { onDismiss: DISMISSED, skipEvent: NO_BOSS }
- OpenBossChallengeSequence: { onDismiss: DISMISSED, skipEvent: NO_CHALLENGE })");
    // With no match, all three actions answer while the flow is being constructed, in the order
    // they are listed.
    EXPECT_EQ(flow.Events(), "NO_BOARD NO_BOSS NO_CHALLENGE");

    Play("NORMAL_3P");
    flow.Enter();
    // The board action gives its answer only after waiting, which is why NO_CHALLENGE comes before
    // NO_BOARD although the board action is listed first.
    RunFor(11, 0.25);
    // A boss in an ordinary lobby is no challenge, the battle's sequence is made and reports only when it ends, and
    // no board answers.
    EXPECT_EQ(flow.Events(), "NO_CHALLENGE NO_BOARD");
    EXPECT_TRUE(World::Current().FindFirst<BossBattleResultSequenceBase>());
}

TEST_F(BossFlow, TheBoardIsShownOnceThePlayerHasAScore) {
    Play("NORMAL_3P");
    TestFlow flow("UpdatePostBossChanges: { skipBossLeaderboardAnimation: SKIP, showBossLeaderboardAnimation: SHOW }");
    // Rows read id, rank, score. A score of 0 at rank 2 still means SKIP; with 300 at the same
    // rank the flow raises SHOW.
    AnswerBoards(Board({"x:1:900", "a1b2c3:2:0"}));
    server.Settle();
    EXPECT_EQ(flow.Events(), "SKIP");
    AnswerBoards(Board({"x:1:900", "a1b2c3:2:300"}));
    flow.Enter();
    server.Settle();
    EXPECT_EQ(flow.Events(), "SHOW");
}

TEST_F(BossFlow, TheBattleSequenceGetsTheDamageAndReportsItsDismissal) {
    // The catalogue entry has to exist before the flow enters, because OpenBossSequence builds its
    // sequence from it.
    Catalog::Add({"BossBattleResultSequence", {}, [] {
                      return std::make_unique<Template>(Data::Parse("{ name: Sequence, ShownSequence: {} }", "inline"));
                  }});
    Play("NORMAL_3P");
    TestFlow flow("OpenBossSequence: { onDismiss: DISMISSED, skipEvent: SKIPPED }");
    Ref<ShownSequence> shown;
    // The single `=` is intended: the condition stores what it finds in `shown` and ends the wait
    // once that is not null.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(shown = World::Current().FindFirst<ShownSequence>()); }));
    EXPECT_EQ(shown->Result.maxHp, 5000);
    EXPECT_EQ(shown->Result.currentReward->currencyAmount, 10);
    shown->BossResultSequenceEndEvent.Raise();
    EXPECT_EQ(flow.Events(), "DISMISSED");

    // Leaving the flow must detach the action from the sequence; a handler left behind would raise
    // DISMISSED a second time here.
    flow.Leave();
    shown->BossResultSequenceEndEvent.Raise();
    EXPECT_EQ(flow.Events(), "");
}

}  // namespace
}  // namespace Vantrel::Kestova
