/*
 * Checks how a boss's badge and intro are chosen and then put into a running match. Two tests call
 * plain functions: one maps a direction to a badge template, the other a mode and two numbers to
 * an intro name. The third runs the intro action through a flow against an open overlay and reads
 * the replaced badge.
 */
#include "ui/match/hud/boss_intros.h"
#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "support/flow/test_flow.h"
#include "ui/match/hud/boss_health_gauge.h"
#include "ui/match/hud/hud_test.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

TEST(BossIntro, TheBadgeTemplateFollowsTheSideTheSeatFaces) {
    BossAssetConfig battle;
    battle.bossBadgeLeft.key = "L";
    battle.bossBadgeTop.key = "T";
    battle.bossBadgeRight.key = "R";
    BossChallengeAssetConfig challenge;
    challenge.bossChallengeBadgeLeft.key = "CL";
    challenge.bossChallengeBadgeTop.key = "CT";
    challenge.bossChallengeBadgeRight.key = "CR";
    struct Case {
        int direction;
        std::string_view name, battleKey, challengeKey;
    };
    // Directions 1 and 2 have their own template; 3 and 0 share the right-hand one, whose name has
    // no side in it.
    for (const Case& c : {Case{1, "BossBadge_Left", "L", "CL"}, Case{2, "BossBadge_Top", "T", "CT"},
                          Case{3, "BossBadge", "R", "CR"}, Case{0, "BossBadge", "R", "CR"}}) {
        const auto one = BossBadgeTemplate::ForBattle(c.direction, battle);
        const auto other = BossBadgeTemplate::ForChallenge(c.direction, challenge);
        EXPECT_EQ(one.name, c.name) << c.direction;
        EXPECT_EQ(other.name, c.name) << c.direction;
        EXPECT_EQ(one.reference->key, c.battleKey) << c.direction;
        EXPECT_EQ(other.reference->key, c.challengeKey) << c.direction;
    }
}

TEST(BossIntro, ARoomByATournamentsRulesPlaysThatTournamentsIntro) {
    using Action::AnimateMatchIntro;
    // For a private room the second argument goes before the third: 2 with 3 gives the bomb intro,
    // 0 with 3 the tile swap, and 0 with 0 keeps the room's own. A mode that already names a
    // tournament is kept, whatever the numbers.
    EXPECT_EQ(AnimateMatchIntro::IntroModeName("PRIVATE_ROOM", 2, 3), "TOURNAMENT_BOMB");
    EXPECT_EQ(AnimateMatchIntro::IntroModeName("PRIVATE_ROOM", 0, 3), "TOURNAMENT_TILESWAP");
    EXPECT_EQ(AnimateMatchIntro::IntroModeName("PRIVATE_ROOM", 0, 0), "PRIVATE_ROOM");
    EXPECT_EQ(AnimateMatchIntro::IntroModeName("TOURNAMENT_18JOKERS", 1, 1), "TOURNAMENT_18JOKERS");
}

TEST_F(Hud, AnImmediateBossIntroOnlySwapsTheBadgeForTheBosssOwn) {
    StartMatch(4, 0);
    record->matchPlayers[1]->matchPlayerBoss = true;
    // Health and level are set on the human's seat 0, the boss flag on seat 1, and the boss's
    // badge must show the 1200. The controller is then built again from the changed record.
    record->matchPlayers[0]->matchPlayerBossHP = 1200;
    record->matchPlayers[0]->matchPlayerBossLevel = 1;
    match = MatchController::Create(player->_id, record, table);
    const auto overlay = OpenOverlay();
    ASSERT_TRUE(overlay);
    // The action is not started until the boss's asset config is there.
    ASSERT_TRUE(RunUntil([this] { return client->BossBattle && client->BossBattle->BossAssetConfig(); }, 3));
    // Kept to prove below that the badge is a new node and not the old one restyled.
    const Ref<Node> before = overlay->GetBadge(1)->GetNode();

    TestFlow intro("AnimateBossIntro: { BossSeat: 1, Immedate: true }");
    Ref<BossBattleIntroSequence> sequence;
    ASSERT_TRUE(RunUntil(
        [&sequence] {
            sequence = World::Current().FindFirst<BossBattleIntroSequence>();
            return sequence && sequence->Done();
        },
        5));
    // No intro screen: the badge was swapped in place, under the seat's name, and shows the boss's health.
    EXPECT_FALSE(World::Current().Find("Boss Ingame Intro(Clone)"));
    const Ref<PlayerBadgeViewController> badge = overlay->GetBadge(1);
    ASSERT_TRUE(badge);
    EXPECT_NE(badge->GetNode(), before);
    EXPECT_EQ(badge->GetNode()->Name(), "[Player Badge P2]");
    EXPECT_TRUE(badge->GetNode()->ActiveInHierarchy());
    EXPECT_TRUE(badge->isBoss);
    EXPECT_EQ(TextOf(badge->Item("[Player Name]")), "The Card Tyrant");
    Step(2);
    const auto gauge = badge->GetNode()->GetComponentInChildren<BossHealthGauge>();
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->Health(), 1200);
    EXPECT_EQ(TextOf(FindChild(badge->GetNode(), "[HP Label]")), "1,200");
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
