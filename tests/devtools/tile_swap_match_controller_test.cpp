/*
 * Builds the tile swap sandbox from its canned seats and checks one swap from start to finish.
 * SpawnDummyLogic puts a match in AbBaseMatchController::Current, and the fixture takes it from
 * there after one step. It also reads the discards straight from the canned records, and the tests
 * use them as an independent measure of which cards should move.
 */
#include "devtools/tile_swap_match_controller.h"

#include "core/codec/json_util.h"
#include "core/model/match.h"
#include "devtools/register.h"
#include "devtools/tile_swap_canned.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova::DevTools {
namespace {

using Match::AbBaseMatchController;
using Match::CardCollection;
using Match::SeatPtr;

// Sorted because the tests search the result with binary_search and compare two hands with ==,
// whatever order the cards are held in.
std::vector<int> IdsOf(const CardCollection& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(card.Id);
    std::ranges::sort(ids);
    return ids;
}

class Sandbox : public EngineTest {
protected:
    Sandbox() {
        RegisterDevTools(Registry::Current());
        Build("children: [{ SpawnDummyLogic: {} }]");
        Step();
        match = AbBaseMatchController::Current;
        for (const std::string_view record : kCannedSeats) {
            const auto player = JsonUtil::FromJson<model::MatchPlayer>(record);
            // Kept by position, so the records must come in seat order: discards[n] is compared
            // with seat n.
            discards.push_back(IdsOf(CardCollection::Create(player->matchPlayerTileSwapDiscardCards)));
        }
        match->OnTileSwapEvent.Add(&scope, [this] { ++swaps; });
    }

    [[nodiscard]] SeatPtr Seat(int number) const { return match->FindPlayerControllerBySeatId(number); }

    Ref<AbBaseMatchController> match;
    std::vector<std::vector<int>> discards;
    int swaps = 0;
};

TEST_F(Sandbox, SeatsTheCannedPlayersInTheirSwapPrompt) {
    ASSERT_TRUE(match);
    EXPECT_NE(dynamic_cast<TileSwapMatchController*>(match.Get()), nullptr);
    ASSERT_EQ(match->Players.size(), 4U);
    EXPECT_EQ(match->HumanPlayer->Id, "p00000");
    EXPECT_EQ(match->ActivePlayer, match->HumanPlayer);
    EXPECT_TRUE(match->TileSwapPrompt);
    EXPECT_FALSE(match->IsOnline());
    EXPECT_EQ(match->Table(), nullptr);
    for (int number = 0; number < 4; ++number) {
        EXPECT_EQ(Seat(number)->Cards.Count(), 20);
        EXPECT_EQ(Seat(number)->TileSwapAvailable, number == 0);
        EXPECT_EQ(discards[number].size(), 3U);
        for (const int id : discards[number]) EXPECT_TRUE(std::ranges::binary_search(IdsOf(Seat(number)->Cards), id));
    }
    EXPECT_EQ(Seat(3)->JokerPenalty, 3);
    EXPECT_EQ(Seat(3)->Points, 824);
}

TEST_F(Sandbox, ASwapPassesEachSeatsDiscardsToTheNextOnce) {
    // The argument is empty, so the cards that move are the ones named in the canned records.
    EXPECT_TRUE(match->SubmitRequestTileSwap({}));
    EXPECT_EQ(swaps, 1);
    EXPECT_FALSE(match->TileSwapPrompt);
    EXPECT_EQ(match->ActivePlayer, match->HumanPlayer);
    EXPECT_EQ(match->NextActionPrompt->promptPlayerSeat, 0);
    const int points[] = {543, 910, 836, 338};
    const int penalties[] = {2, 4, 3, 1};
    for (int number = 0; number < 4; ++number) {
        const SeatPtr seat = Seat(number);
        const std::vector<int> hand = IdsOf(seat->Cards);
        EXPECT_EQ(hand.size(), 20U);
        for (const int id : discards[number]) EXPECT_FALSE(std::ranges::binary_search(hand, id)) << number;
        // (number + 3) % 4 is the seat before: seat 1 receives from seat 0, and seat 0 from seat
        // 3. Three cards leave and three arrive, so a hand stays at 20.
        for (const int id : discards[(number + 3) % 4]) EXPECT_TRUE(std::ranges::binary_search(hand, id)) << number;
        // Points and penalties go with the new hand: seat 3 had 824 and 3 before the swap, and has
        // 338 and 1 after it.
        EXPECT_EQ(seat->Points, points[number]);
        EXPECT_EQ(seat->JokerPenalty, penalties[number]);
    }

    // A second submission would hand the same cards out again.
    const std::vector<int> before = IdsOf(Seat(1)->Cards);
    EXPECT_FALSE(match->SubmitRequestTileSwap({}));
    EXPECT_EQ(IdsOf(Seat(1)->Cards), before);
    EXPECT_EQ(swaps, 1);
}

TEST_F(Sandbox, NothingElseOfAMatchHappens) {
    // These requests are turned down without touching the prompt, which still waits for the swap.
    EXPECT_FALSE(match->SubmitRequestAction());
    EXPECT_FALSE(match->SubmitLeaveTableRequest());
    EXPECT_FALSE(match->RequestCancelAutoplay());
    EXPECT_TRUE(match->TileSwapPrompt);
    const Match::ResultScreenInfoStruct result = match->CreateResultInfo();
    EXPECT_TRUE(result.players.empty());
}

TEST_F(Sandbox, DisposingEndsTheCurrentMatch) {
    match->Dispose();
    Step();
    // Both references turn false once the match is gone, though the fixture's own was never reset.
    EXPECT_FALSE(AbBaseMatchController::Current);
    EXPECT_FALSE(match);
}

}  // namespace
}  // namespace Vantrel::Kestova::DevTools
