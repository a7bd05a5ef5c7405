/*
 * Checks the made-up match result that ends a lesson. A case sets the player's name and hand
 * through static fields, generates the result with a multiplier of 4, and compares the rows seat
 * by seat.
 */
#include "ui/results/tutorial/tutorial_results.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace Vantrel::Kestova::UI {
namespace {

struct Expected {
    int seat;
    double totalPoints;
    int place;
    double rawChange;
    double winModifier;
    double finalChange;
};

// The rows may leave out seats: two of the cases list the first two.
struct Case {
    const char* why;
    std::string name;
    std::vector<std::string> hand;
    std::vector<Expected> rows;
};

class ResultsLesson : public EngineTest {
protected:
    // The name and hand are static and outlive the test, so they go back to their defaults here.
    ~ResultsLesson() override {
        TutorialResultsController::TutorialPlayerName.clear();
        TutorialResultsController::TutorialPlayerHand = {"D12"};
    }
};

TEST_F(ResultsLesson, TheMadeUpResultScoresByPlaceAndBoostAndTellsThePlayersApartBySeat) {
    // A raw change adds up the point differences to the other two players. With 0, 180 and 1648
    // points, seat 0 gets 180 + 1648 = 1828, and its boost of 1.25 makes that 2285. Seat 1 gets
    // 1468 - 180 = 1288.
    const Case cases[] = {
        {"the advanced lesson's empty hand",
         "Ann",
         {},
         {{0, 0, 1, 1828, 1, 2285}, {1, 180, 2, 1288, 0.5, 0}, {2, 1648, 3, -3116, 0.25, 0}}},
        {"the default hand", "Ann", {"D12"}, {{0, 40, 1, 1748, 1, 2185}, {1, 180, 2, 1328, 0.5, 0}}},
        {"a player who shares a trainer's name",
         "Trainer A",
         {},
         {{0, 0, 1, 1828, 1, 2285}, {1, 180, 2, 1288, 0.5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TutorialResultsController::TutorialPlayerName = c.name;
        TutorialResultsController::TutorialPlayerHand = c.hand;
        const Match::ResultScreenInfoStruct result = TutorialResultsController::GenerateResult(4);
        EXPECT_EQ(result.lobbyName, "Stone");
        EXPECT_EQ(result.lobbyBaseBet, 1);
        EXPECT_EQ(result.zibMultiplier, 4);
        ASSERT_EQ(result.players.size(), 3u);
        EXPECT_EQ(result.players[0].playerName, c.name);
        // Holds in the case with the shared name too, so the name cannot be what marks the player.
        EXPECT_TRUE(result.players[0].isSelf);
        EXPECT_EQ(result.players[0].chipBoost, 1.25);
        EXPECT_EQ(result.players[2].jokerCount, 3);
        EXPECT_EQ(result.players[2].jokerMultiplier, 4);
        for (const Expected& row : c.rows) {
            const Match::ResultScreenPlayerStruct& p = result.players[row.seat];
            EXPECT_EQ(p.seatID, row.seat);
            EXPECT_EQ(p.totalPoints, row.totalPoints) << row.seat;
            EXPECT_EQ(p.matchRankingPosition, row.place) << row.seat;
            EXPECT_EQ(p.rawChangeInBalance, row.rawChange) << row.seat;
            EXPECT_EQ(p.winModifier, row.winModifier) << row.seat;
            EXPECT_EQ(p.finalChangeInBalance, row.finalChange) << row.seat;
        }
    }
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
