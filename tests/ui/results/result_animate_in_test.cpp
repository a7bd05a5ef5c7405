/*
 * Runs the result screen's opening animation in measured slices of time and reads the columns'
 * labels at each stop. Open shows a prepared result, and the tests alter that result first to
 * bring about a bankruptcy, a rank change or a three-player table. Columns are numbered from 1 and
 * reached through the current screen, so a test that opens several screens removes each before the
 * next. The choice of cards or tiles is static state that outlives a screen and has to be put
 * back.
 */
#include "ui/results/result_animate_in.h"
#include "platform/widgets/image.h"
#include "ui/match/table/card_system.h"
#include "ui/results/result_screen.h"
#include "ui/results/result_test.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

TEST_F(Results, TheColumnsFlyInAndTheWinningsRollThroughTheModifierAndTheBoost) {
    Open(Result());
    // The stops add up: this one is at 1.35 s, and the later ones are at 1.85, 4.7, 7.0 and 8.0 s.
    // Changing one wait shifts all that follow.
    RunFor(0.05 + 1.1 + 0.2);
    EXPECT_TRUE(Shown(Column(1)) && Shown(Column(2)) && Shown(Column(3)) && Shown(Column(4)));
    // The burnt seat shows no cards, only its stamp; the human, out of cards, is stamped "Game".
    EXPECT_TRUE(Shown(InColumn(4, "[Dead Sign]")));
    EXPECT_FALSE(Shown(FindChild(InColumn(4, "[Cards]"), "Face")));
    EXPECT_TRUE(Shown(InColumn(1, "[Game Sign]")));
    int cards = 0;
    // ChildCount includes hidden slots, so the active flags are summed to count the cards on show.
    for (size_t i = 0; i < InColumn(2, "[Cards]")->ChildCount(); ++i)
        cards += InColumn(2, "[Cards]")->Child(static_cast<int>(i))->ActiveSelf();
    EXPECT_EQ(cards, 4);  // the others are hidden
    EXPECT_EQ(TextOf(InColumn(2, "[Zib Multiplier Label]")), "x2");
    EXPECT_EQ(TextOf(InColumn(2, "[TotalLabel]")), "24");

    RunFor(0.5);
    EXPECT_EQ(TextOf(InColumn(1, "[MatchLabel]")), "+1,000");
    EXPECT_EQ(TextOf(InColumn(2, "[MatchLabel]")), "-300");
    EXPECT_FALSE(Shown(InColumn(4, "[MatchLabel]")));
    RunFor(1.75 + 1.1);
    EXPECT_EQ(TextOf(InColumn(1, "[Match Rank Label]")), "1");
    EXPECT_EQ(TextOf(InColumn(1, "[WinModifierLabel]")), "50%");
    // The 50% modifier halves 1,000 to 500, and the balance change shows the step of -500.
    EXPECT_EQ(TextOf(InColumn(1, "[MatchLabel]")), "+500");
    EXPECT_EQ(TextOf(InColumn(1, "[MatchBalanceChange]")), "-500");
    RunFor(0.9 + 1.4);
    EXPECT_EQ(TextOf(InColumn(1, "[ChipBoostModifierLabel]")), "+25%");
    // The boost works on the modified amount: 500 plus 25% is 625, a step of +125.
    EXPECT_EQ(TextOf(InColumn(1, "[MatchLabel]")), "+625");
    EXPECT_EQ(TextOf(InColumn(1, "[MatchBalanceChange]")), "+125");
    EXPECT_FALSE(Shown(InColumn(2, "[Chip Boost Modifier]")));
    RunFor(1);
    EXPECT_TRUE(Shown(InColumn(2, "[Demoted Sign]")));
    EXPECT_EQ(TextOf(InColumn(2, "[DemotedAmount]")), "From Bronze to Stone");
    EXPECT_FALSE(Shown(InColumn(3, "[Demoted Sign]")));
    Shot("result_four.png");
}

TEST_F(Results, TheCardsLeftLookAsTheHandDidOnCardsAndOnTiles) {
    for (const bool cards : {true, false}) {
        // Set before the screen opens, so that its card slots are made with the right ground.
        TileCardSelector::UseCards = cards;
        Open(Result());
        RunFor(0.05 + 1.1 + 0.2);
        const Ref<Node> slot = InColumn(2, "[Cards]")->Child(0);
        const Ref<Sprite> ground = slot->GetComponent<Image>()->GetSprite();
        // A missing sprite gives an empty name, so the comparison fails instead of dereferencing
        // null.
        EXPECT_EQ(ground ? ground->Name() : "", cards ? "cards/paper" : "cards/tile");
        if (!cards) Shot("result_tiles.png");
        // Removes the screen, with a step to let it go, before the next pass opens its own.
        ResultScreenController::Current->GetNode()->Destroy();
        Step();
    }
    // The flag is static, so later tests would otherwise be left with tiles.
    TileCardSelector::UseCards = true;
}

TEST_F(Results, ThreePlayersSkipTheSecondColumnAndTheButtonsComeAfterTheSteps) {
    Open(Result(3));
    // S0 to S3 and S6 take 3.7 s, S4 and S5 2 s each, since the winner had both.
    RunFor(7.6);
    EXPECT_FALSE(ButtonsShown());
    RunFor(0.2);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(Sequence()->Finished());
    EXPECT_TRUE(Shown(Column(1)) && Shown(Column(2)) && Shown(Column(4)));
    EXPECT_FALSE(Shown(Column(3)));
    // With three players column 3 stays empty and the third player takes column 4.
    EXPECT_EQ(TextOf(InColumn(4, "[Player Name]")), "Cy");
    EXPECT_FALSE(Shown(FindChild(ResultScreenController::Current->GetNode(), "[Private Room Results]")));
}

TEST_F(Results, ADialogWhoseTemplateFailsIsSkippedAndTheButtonsStillCome) {
    Catalog::Add({"Rank Up Down Popup", {}, []() -> std::unique_ptr<Asset> { throw ContentError("broken"); }});
    // Each call expects one report, so the failure has to be reported twice.
    ExpectError("broken");
    ExpectError("broken");
    ResultScreenInfoStruct info = Result();
    // The new rank is what calls for the popup; without it the broken template would not be asked
    // for.
    info.humanPlayer.playerNewRank = 3;
    Open(info);
    EXPECT_TRUE(RunUntil(&Results::ButtonsShown, 12));
    EXPECT_FALSE(Dialog("Rank Up Down Popup"));
}

TEST_F(Results, ABankruptPlayerIsStampedExceptInAPrivateRoom) {
    for (const char* type : {"NORMAL_4P", "PRIVATE_ROOM"}) {
        ResultScreenInfoStruct info = Result(3);
        info.lobbyType = type;
        info.players[1].playerNewChips = 0;
        // Index 1 in the players' list is column 2 on the screen.
        info.players[1].bankruptAmount = 1200;
        Open(info);
        RunFor(9);
        // Made a std::string because comparing two char pointers would compare addresses.
        const bool normal = std::string(type) == "NORMAL_4P";
        EXPECT_EQ(Shown(InColumn(2, "[Bankrupt Sign]")), normal) << type;
        if (normal) {
            EXPECT_EQ(TextOf(InColumn(2, "[BankruptAmount]")), "1,200");
        }
        EXPECT_EQ(Shown(FindChild(ResultScreenController::Current->GetNode(), "[Private Room Results]")), !normal);
        // The second lobby type needs a new screen, so this one is closed and stepped away first.
        ResultScreenController::Current->CloseImmediately();
        Step(3);
    }
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
