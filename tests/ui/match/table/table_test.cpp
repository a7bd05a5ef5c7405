/*
 * Exercises the table: dealing and sorting the hand, sizing the grid of melds, flying played cards
 * to their rows, and the markers, bombs, taps and pooled card views that go with them. Most tests
 * deal a match, start an action on the meld screen, the grid or a card, and run time forward until
 * the animation has passed. Cards come from one shared card system, and a row is looked up by the
 * number of the meld it shows. A meld handed to Deal is already part of the match before any
 * flight shows it.
 */
#include "ui/match/table/table_test.h"

#include "match/match_action.h"
#include "platform/render/world_renderers.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/framework/effects/flying_reward_magnet.h"
#include "ui/framework/effects/register.h"
#include "ui/match/table/card.h"
#include "ui/match/table/last_played_indicator.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

// Twenty cards, with T for ten and * for the joker. Views name them suit first, with the ace as
// 14, so AS is S14.
constexpr std::string_view kHand = "2C 7C TC QC 4D 5D AD 2H 8H 9H QH 2S 4S 5S AS * 3D 9C KS 6H";

TEST_F(Table, DealsTheHandFaceUpAndSortedBySuit) {
    Deal(kHand);
    MeldScreenController::Current->InitializePlayerHand();
    // The second call is deliberate: starting the deal again must still leave 20 cards, not 40.
    MeldScreenController::Current->InitializePlayerHand();
    RunFor(4);
    ASSERT_EQ(Hand().Cards.size(), 20u);
    std::vector<std::string> order;
    // Lower than any position on the table, so the first card always passes and each later one
    // must lie to the right of the one before.
    float lastX = -1e9f;
    for (const Ref<Card>& card : Hand().Cards) {
        EXPECT_EQ(card->Back->GetNode()->ActiveSelf(), false) << card->SuitRank;
        EXPECT_GT(card->GetNode()->Position().x, lastX) << card->SuitRank;
        lastX = card->GetNode()->Position().x;
        order.push_back(card->SuitRank);
    }
    EXPECT_EQ(order.front(), "C2");
    EXPECT_EQ(order.back(), "J15");
    Shot("table_hand.png");

    MeldScreenController::Current->TogglePlayerSort();
    RunFor(1);
    EXPECT_EQ(Hand().Cards.front()->Rank, 2);
    EXPECT_EQ(Hand().Cards.back()->SuitRank, "J15");
    MeldScreenController::Current->TogglePlayerSort();
    // Checked without running time: the order changes at once, and only the movement takes a
    // while.
    EXPECT_EQ(Hand().Cards.front()->SuitRank, "C2");
}

// Runs the same full table at several display sizes.
class Sizes : public Table, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Sizes, TwentyEightMeldsFillTheGrid) {
    const auto [width, height] = GetParam();
    // Set before the deal, so hand and grid are laid out for the size under test.
    Display::SetSize(width, height);
    UseTiles(false);
    Deal(kHand);
    MeldScreenController::Current->InitializePlayerHand();
    CardRowsController& grid = *CardRowsController::instance;
    grid.RepopulateMelds(TwentyEightMelds());
    RunFor(4);
    EXPECT_GE(grid.Slots(), 28);
    int filled = 0;
    // The grid may have more slots than melds, so only rows that hold cards are counted.
    for (const Ref<CardRow>& row : grid.TableMeldList) filled += row->Cards.empty() ? 0 : 1;
    EXPECT_EQ(filled, 28);
    Shot(fmt::format("table_28_melds_{}x{}.png", width, height));
}

// Three shapes of display: 16:9, the narrower 4:3 and the wider 20:9.
INSTANTIATE_TEST_SUITE_P(Displays, Sizes,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(2400, 1080)));

TEST_F(Table, AWideGridStepsToFourBySevenAndNoFurther) {
    CardRowsController& grid = *CardRowsController::instance;
    // ApplyZoom returns true when the grid changes. Asking for 16 gives 4 by 5, or 20 slots.
    // Asking for 24 goes straight to 4 by 7, or 28, although 4 by 6 would hold exactly 24. At 28
    // the grid stays as it is.
    EXPECT_TRUE(grid.ApplyZoom(16, 0, false));
    EXPECT_EQ(std::pair(grid.Cols, grid.Rows), std::pair(4, 5));
    EXPECT_TRUE(grid.ApplyZoom(24, 0, false));
    EXPECT_EQ(std::pair(grid.Cols, grid.Rows), std::pair(4, 7));
    EXPECT_FALSE(grid.ApplyZoom(28, 0, false));
}

TEST_F(Table, ANarrowGridGrowsByRowsThenColumnsAndStopsAtItsBounds) {
    // A 4:3 display makes the grid add rows first: 3 by 8 gives 24 slots for 23. Asking for 24
    // already adds a fourth column, so the narrow grid grows before it is full.
    Display::SetSize(1024, 768);
    CardRowsController& grid = *CardRowsController::instance;
    EXPECT_TRUE(grid.ApplyZoom(23, 0, false));
    EXPECT_EQ(grid.Cols, 3);
    EXPECT_EQ(grid.Rows, 8);
    EXPECT_TRUE(grid.ApplyZoom(24, 0, false));
    EXPECT_EQ(grid.Cols, 4);
    // Far more than the grid can hold: it goes to both limits and, asked again, reports no change.
    EXPECT_TRUE(grid.ApplyZoom(100, 0, false));
    EXPECT_EQ(grid.Cols, CardRowsController::kMaxCols);
    EXPECT_EQ(grid.Rows, CardRowsController::kMaxRows);
    EXPECT_FALSE(grid.ApplyZoom(100, 0, false));
}

TEST_F(Table, AResetRowShowsNoMeldAndItsCardsComeBackUnselected) {
    Deal(kHand);
    CardRowsController& grid = *CardRowsController::instance;
    grid.RepopulateMelds({MeldController::Create(5, ParseCards("3H 4H 5H"), MeldKind::RUN)});
    const Ref<CardRow> row = grid.FindMeldByID(5);
    ASSERT_TRUE(row);
    // This reference keeps the view in reach after the row has let go of it.
    const Ref<Card> card = row->Cards.front();
    card->SetSelectedToggle(true);
    row->Reset();
    // An index of -1 marks a row that shows no meld.
    EXPECT_EQ(row->index, -1);
    EXPECT_FALSE(card->SelectedToggle());
    EXPECT_FALSE(card->GetNode()->ActiveSelf());
}

TEST_F(Table, RunsPutALowAceFirst) {
    Deal(kHand);
    CardRowsController& grid = *CardRowsController::instance;
    const struct {
        const char* cards;
        // The cards are given out of order so the row has to sort them. The ace goes first next to
        // a two, as in 3S AS 2S, but not in QS AS KS, where the queen leads.
        const char* first;
    } cases[] = {{"3S AS 2S", "S14"}, {"QS AS KS", "S12"}, {"2S 3S AS 4S", "S14"}};
    int index = 0;
    for (const auto& c : cases) {
        grid.RepopulateMelds({MeldController::Create(index, ParseCards(c.cards), MeldKind::RUN)});
        // The lookup uses the number the meld was just created with and then moves on to the next,
        // so no two cases share a meld number.
        const Ref<CardRow> row = grid.FindMeldByID(index++);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Cards.front()->SuitRank, c.first) << c.cards;
        row->Reset();
    }
}

TEST_F(Table, BombsShowTheirMultiplierAndComeBackAfterBeingHidden) {
    const Ref<Card> card = CardSystem::Instance->SpawnCard("H", 5, 0, true, 1);
    // Hidden first, so the next line has to bring the bomb back and not merely change its number.
    card->HideBombObjects();
    card->UpdateBombValue(3, false);
    EXPECT_TRUE(card->BombContainer->ActiveSelf());
    EXPECT_TRUE(card->Bomb->ActiveSelf());
    EXPECT_EQ(card->BombMultiplierText->GetText(), "3x");
    card->UpdateBombValue(12, false);
    // The x is left off for 12, while 3 shows as 3x. A value of 0 takes the bomb off the card.
    EXPECT_EQ(card->BombMultiplierText->GetText(), "12");
    card->UpdateBombValue(0, false);
    EXPECT_FALSE(card->Bomb->ActiveSelf());
    card->Reset();

    Deal(kHand);
    CardRowsController::instance->RepopulateMelds({MeldController::Create(0, ParseCards("4H 5H 6H"), MeldKind::RUN)});
    MeldScreenController::Current->InitializePlayerHand();
    RunFor(4);
    int multiplier = 2;
    for (const Ref<Card>& view : Hand().Cards) {
        // Queens, kings, aces and the joker get bombs, six cards in this hand, so the picture
        // shows the values 2 to 7.
        if (view->Rank >= 12) view->UpdateBombValue(multiplier++, false);
    }
    RunFor(1);
    Shot("table_bombs.png");
}

TEST_F(Table, MarkersNameTheSeatsFromTheHumansPlace) {
    bool ready = false;
    (void)LastPlayedIndicatorSystem::Create([&] { ready = true; });
    ASSERT_TRUE(RunUntil([&] { return ready; }));
    LastPlayedIndicatorSystem& markers = *LastPlayedIndicatorSystem::Instance;
    markers.Set3Players(true);
    ASSERT_EQ(markers.ActiveIndicators.size(), 3u);
    // With three players the marker at place 2 is left out, so the third active one is the fourth
    // of all.
    EXPECT_EQ(markers.ActiveIndicators[2], markers.AllIndicators[3]);
    const Ref<Card> five = CardSystem::Instance->SpawnCard("H", 5, 0, true, 1);
    const Ref<Card> king = CardSystem::Instance->SpawnCard("H", 13, 0, true, 2);
    const Ref<Card> other = CardSystem::Instance->SpawnCard("S", 13, 0, true, 3);
    markers.MarkLastPlayed(1, {five, king, other}, 0);
    Step(3);
    // Both kings outrank the five; the marker goes to the king of hearts, the first of the two in
    // the list. All three played cards are highlighted all the same.
    EXPECT_TRUE(markers.ActiveIndicators[1]->GetNode()->IsWithin(*king->GetNode()));
    EXPECT_EQ(markers.ActiveIndicators[1]->CardHighlights.size(), 3u);
}

// The same table drawn with tiles instead of cards.
class Tiles : public Table {
protected:
    Tiles() : Table(true) {}
};

TEST_F(Tiles, ALongTileHandSplitsByGroups) {
    Deal(kHand);
    MeldScreenController::Current->InitializePlayerHand();
    RunFor(4);
    CardRow& hand = Hand();
    EXPECT_TRUE(hand.IsMultiRow());
    EXPECT_GE(hand.TileSplitIndex, 1);
    CardRowsController::instance->RepopulateMelds(TwentyEightMelds());
    RunFor(1);
    Shot("table_tiles.png");
}

// Helpers for playing cards onto a meld and watching them fly to its row.
class Flight : public Table {
protected:
    /// The human at seat 0 plays these cards as meld 0, or as a layoff onto it.
    static std::shared_ptr<MatchActionController> Action(std::string_view cards, int seat = 0) {
        auto action = std::make_shared<MatchActionController>();
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        action->Player = match->FindPlayerControllerBySeatId(seat);
        action->Cards = ParseCards(cards);
        action->MeldIndex = 0;
        return action;
    }
    // Only starts the routine and returns at once, so the caller has to run time before looking at
    // the row.
    static void Fly(const std::shared_ptr<MatchActionController>& action) {
        MeldScreenController::Current->StartRoutine(MeldScreenController::Current->AnimateCardsToMeld(action));
    }
};

TEST_F(Flight, AnOpponentsMeldLandsInItsRowWithTheSeatsMarkerOnItsHighestCard) {
    // The match already holds the meld, but its row is not filled here; the flight is what puts
    // the cards there.
    Deal(kHand, {MeldController::Create(0, ParseCards("9S TS JS QS"), MeldKind::RUN)});
    bool ready = false;
    (void)LastPlayedIndicatorSystem::Create([&] { ready = true; });
    ASSERT_TRUE(RunUntil([&] { return ready; }));
    LastPlayedIndicatorSystem::Instance->Set3Players(false);
    const auto action = Action("9S TS JS QS", 2);
    Fly(action);
    RunFor(3);
    const Ref<CardRow> row = CardRowsController::instance->FindMeldByID(0);
    ASSERT_EQ(row->Cards.size(), 4u);
    for (const Ref<Card>& card : row->Cards) EXPECT_FALSE(card->Back->GetNode()->ActiveSelf()) << card->SuitRank;
    const Ref<LastPlayedIndicator> marker = LastPlayedIndicatorSystem::Instance->ActiveIndicators[2];
    EXPECT_TRUE(marker->GetNode()->ActiveInHierarchy());
    // S12 is the queen, the highest card of the nine-to-queen run.
    EXPECT_TRUE(marker->GetNode()->IsWithin(*row->FindCard("S12")->GetNode()));
    EXPECT_EQ(marker->CardHighlights.size(), 4u);
    Shot("table_flight.png");
}

TEST_F(Flight, AMarkerThatWouldLieUnderAnotherSeatsOnTheSameMeldHidesAndKeepsItsHighlights) {
    Deal(kHand, {MeldController::Create(0, ParseCards("6D 7D 8D 9D TD"), MeldKind::RUN),
                 MeldController::Create(1, ParseCards("5S 6S 7S 8S"), MeldKind::RUN)});
    bool ready = false;
    (void)LastPlayedIndicatorSystem::Create([&] { ready = true; });
    ASSERT_TRUE(RunUntil([&] { return ready; }));
    LastPlayedIndicatorSystem& markers = *LastPlayedIndicatorSystem::Instance;
    markers.Set3Players(false);
    // Action sets meld 0, so this changes the target on the same action and hands it back.
    const auto onto = [](std::shared_ptr<MatchActionController> action, int meld) {
        action->MeldIndex = meld;
        return action;
    };
    // Across the table plays a run, and the seat on the right lays off the next card up: its marker is beside the
    // other's. On the second meld the human lays off the card below another seat's run, away from that marker.
    Fly(onto(Action("6D 7D 8D 9D", 2), 0));
    Fly(onto(Action("6S 7S 8S", 1), 1));
    // The first two flights have to land before the layoffs start, because the test is about which
    // marker is the newer.
    RunFor(3);
    Fly(onto(Action("TD", 3), 0));
    Fly(onto(Action("5S", 0), 1));
    RunFor(3);
    const std::vector<Ref<LastPlayedIndicator>>& seat = markers.ActiveIndicators;
    // On meld 0 seat 2's marker sits on 9D and seat 3's on TD right beside it, so the older one
    // hides. On meld 1 the markers are on 8S and 5S, far enough apart for both to stay.
    EXPECT_TRUE(seat[3]->GetNode()->ActiveSelf());
    EXPECT_FALSE(seat[2]->GetNode()->ActiveSelf()) << "it lay under the newer marker";
    EXPECT_EQ(seat[2]->CardHighlights.size(), 4u) << "its cards still show the seat's colour";
    EXPECT_TRUE(seat[0]->GetNode()->ActiveSelf());
    EXPECT_TRUE(seat[1]->GetNode()->ActiveSelf()) << "three cards away, nothing covers it";
    Shot("table_markers.png");
}

TEST_F(Flight, ARowThatAppearsLateIsWaitedFor) {
    Deal(kHand, {MeldController::Create(0, ParseCards("5H 6H 7H"), MeldKind::RUN)});
    CardRowsController& grid = *CardRowsController::instance;
    std::vector<Ref<CardRow>> taken;
    // Fills each free row with a foreign index and a card of its own until GetEmptyMeld returns
    // null. The loop ends only because a row treated this way no longer counts as empty.
    while (const Ref<CardRow> empty = grid.GetEmptyMeld()) {
        empty->index = 99;
        CardSystem::Instance->SpawnCard("C", 2, 0, true, 500 + static_cast<int>(taken.size()))->SetParentRow(empty);
        taken.push_back(empty);
    }
    Fly(Action("5H 6H 7H"));
    RunFor(0.3);
    // Frees one row while the flight is already waiting; the meld has to land there.
    taken.front()->Reset();
    RunFor(3);
    EXPECT_EQ(Logged("Found CardRow after waiting till"), 1);
    EXPECT_EQ(grid.FindMeldByID(0)->Cards.size(), 3u);
}

TEST_F(Flight, BombsCountUpAndAreClearedEvenWithNoSeatToReceiveThem) {
    Deal(kHand, {MeldController::Create(0, ParseCards("5H 6H 7H"), MeldKind::RUN)});
    const auto action = Action("5H 6H 7H", 1);
    CardCollection bombed;
    // The loop works on a copy of each card, so the changed copies are collected and put back into
    // the action as a whole.
    for (CardController card : action->Cards) {
        card.BombMultiplier = 2;
        bombed.Add(card);
    }
    action->Cards = bombed;
    // No seat has the number -1, so there is nobody to receive the bombs.
    action->BombPlayerSeat = -1;
    Fly(action);
    RunFor(1.2);
    const Ref<CardRow> row = CardRowsController::instance->FindMeldByID(0);
    ASSERT_EQ(row->Cards.size(), 3u);
    RunFor(1.5);
    // Each bomb starts at 2 and three cards were played, so 2 + 3 gives 5.
    EXPECT_EQ(row->Cards.front()->BombMultiplier, 5) << "each bomb gains the number of cards played";
    RunFor(3);
    for (const Ref<Card>& card : row->Cards) EXPECT_EQ(card->BombMultiplier, 0);
}

class Taps : public Table {};

TEST_F(Taps, ATapSelectsAndDeselectsAndDuringTheSwapRaisesItsEventOnce) {
    Deal(kHand);
    MeldScreenController::Current->InitializePlayerHand();
    RunFor(4);
    const Ref<Card> card = Hand().Cards.front();
    int raised = 0;
    card->OnCardClickedEvent.Add(&scope, [&](Card&) { ++raised; });
    // One tap reaches the card by two routes, mouse and pointer. The event still has to be raised
    // once per tap, so two taps count 2 and not 4.
    const auto tap = [&] {
        card->OnMouseDown();
        card->OnPointerDown({});
    };
    tap();
    EXPECT_TRUE(card->SelectedToggle());
    EXPECT_EQ(MeldScreenController::Current->GetSelectedCardControllers().Count(), 1);
    tap();
    EXPECT_FALSE(card->SelectedToggle());
    EXPECT_EQ(raised, 2);

    // With the swap prompt on, the tap still raises the event, but the card no longer toggles
    // itself.
    AbBaseMatchController::Current->TileSwapPrompt = true;
    tap();
    EXPECT_EQ(raised, 3);
    EXPECT_FALSE(card->SelectedToggle()) << "a tap before the swap screen is open changes nothing";
}

TEST_F(Taps, AHandDealtToAPlayerAlreadyOutTakesNoTapsAndTurnsGreyOnceItHasLanded) {
    // The last argument deals the hand to a player who is already out.
    Deal(kHand, {}, true);
    MeldScreenController::Current->InitializePlayerHand();
    RunFor(0.5);
    ASSERT_EQ(Hand().Cards.size(), 20u);
    for (const Ref<Card>& card : Hand().Cards) {
        // Taps are refused from the start, while the colour stays white until the cards have
        // landed.
        EXPECT_FALSE(card->Clickable) << card->SuitRank;
        EXPECT_EQ(card->Face->GetColor(), Color::White()) << "grey only once dealt: " << card->SuitRank;
    }
    RunFor(4);
    for (const Ref<Card>& card : Hand().Cards) {
        EXPECT_FALSE(card->Clickable) << card->SuitRank;
        // Grey is read from the red channel, which is 1 on a white card and has to fall below one
        // half.
        EXPECT_LT(card->Face->GetColor().r, 0.5f) << card->SuitRank;
        EXPECT_FALSE(card->Highlight->ActiveSelf()) << card->SuitRank;
    }
}

TEST_F(Taps, ALockedCardKeepsItsGlowAndAnUnlockedOneLosesIt) {
    const Ref<Card> card = CardSystem::Instance->SpawnCard("H", 5, 0, true, 1);
    card->SetHighlighted(true).SetLocked(true);
    EXPECT_TRUE(card->Highlight->ActiveSelf());
    EXPECT_FALSE(card->Clickable);
    // Unlocking does more than undo the lock: it also ends the glow that was set before it and
    // makes the card clickable.
    card->SetLocked(false);
    EXPECT_FALSE(card->Highlight->ActiveSelf());
    EXPECT_TRUE(card->Clickable);
}

TEST_F(Taps, PooledViewsAreReusedAndFoundOnlyWhileShown) {
    const Ref<Card> first = CardSystem::Instance->SpawnCard("H", 5, 0, true, 7);
    first->SetClickable(true);
    // Hiding the node is what hands the view back for reuse, and from then on its GUID is no
    // longer found.
    first->GetNode()->SetActive(false);
    EXPECT_FALSE(CardSystem::Instance->FindCardByGUID(7));
    const Ref<Card> again = CardSystem::Instance->SpawnCard("S", 9, 0, false, 8);
    // The earlier reference now shows the nine of spades. The view must not bring anything along
    // from its former use, so clickability and parent are checked too.
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->GetNode()->ActiveSelf());
    EXPECT_FALSE(again->Clickable);
    EXPECT_FALSE(again->GetNode()->Parent());
    EXPECT_EQ(CardSystem::Instance->FindCardByGUID(8), again);
}

TEST_F(Tiles, AFaceDownTileStillShowsItsFace) {
    const Ref<Card> tile = CardSystem::Instance->SpawnCard("H", 5, 0, true, 1);
    tile->SetFaceUp(false);
    // A tile shows face and back together, unlike a card.
    EXPECT_TRUE(tile->Face->GetNode()->ActiveSelf());
    EXPECT_TRUE(tile->Back->GetNode()->ActiveSelf());
    ASSERT_TRUE(tile->TileMesh);
    tile->SetGrey(true);
    // A greyed tile changes the material of its mesh.
    EXPECT_EQ(tile->TileMesh->GetMaterial(), TileCardSelector::Instance->TileGreyed);
}

TEST_F(Tiles, TheUpperRowTakesWholeGroupsUnlessThatLeavesTooMany) {
    const struct {
        const char* hand;
        int capacity;
        int split;
    } cases[] = {
        {"2C 3C 4C 5C 2D 3D 4D 5D 2H 3H 4H 5H", 10, 4},
        {"2C 3C 2D 3D 4D 5D 6D 7D 8D 9D TD", 10, 2},
        {"2C 3C 4C 5C 6C 7C 8C 9C TC JC 2D 3D 4D 5D 6D 7D 8D 9D TD JD", 9, 11},
        {"2C 3C 4C", 10, -1},
    };
    for (const auto& c : cases) {
        Deal(c.hand);
        CardRow& hand = Hand();
        CardRowsController::instance->RepopulatePlayerHand(hand, AbBaseMatchController::Current->HumanPlayer->Cards);
        // Groups can be kept whole only if equal suits stand together, so the hand is sorted
        // before the split is worked out.
        hand.SortCards(CardSortingType::SUIT);
        hand.TileCapacityBottomRow = c.capacity;
        // Without a split the result is not above 0; such results are folded into -1 for the
        // comparison.
        EXPECT_EQ(hand.UpdateSplitIndex() > 0 ? hand.TileSplitIndex : -1, c.split) << c.hand;
        hand.Reset();
    }
}

TEST_F(Tiles, ASqueezedMeldOfTenTilesTiltsItsFacesAndStraightensThemWhenItFits) {
    Deal(kHand);
    CardRowsController& grid = *CardRowsController::instance;
    grid.RepopulateMelds({MeldController::Create(0, ParseCards("2H 3H 4H 5H 6H 7H 8H 9H TH JH"), MeldKind::RUN)});
    CardRow& row = *grid.FindMeldByID(0);
    // Ten tiles get 600 units, or 60 each, and have to overlap: the call returns true, the inner
    // spacing falls to 0.3 of the normal one and the faces tilt. At 3000 units the call returns
    // false and the tilt goes back to 0.
    row.SetDimensions(600, 150, false);
    EXPECT_TRUE(row.RecalculateCardSeparation(10));
    EXPECT_NEAR(row.CardInnerSeparation / row.CardSeparation, 0.3f, 1e-4);
    EXPECT_EQ(row.TiltAngle, -3);
    row.SetDimensions(3000, 150, false);
    EXPECT_FALSE(row.RecalculateCardSeparation(10));
    EXPECT_EQ(row.TiltAngle, 0);
}

TEST_F(Table, AnOfferedRowPointsAndTakesTapsUntilItIsWithdrawn) {
    Deal(kHand, {MeldController::Create(0, ParseCards("4H 5H 6H 7H"), MeldKind::RUN)});
    CardRowsController& grid = *CardRowsController::instance;
    grid.RepopulateMelds(AbBaseMatchController::Current->Melds);
    const Ref<CardRow> row = grid.FindMeldByID(0);
    row->Animate_RowHighlighted(true);
    RunFor(0.5);
    ASSERT_TRUE(row->HandIndicator);
    EXPECT_TRUE(row->HandIndicator->ActiveInHierarchy());
    EXPECT_TRUE(row->isInteractable);
    Shot("table_offered_row.png");
    // Held separately, because the row drops its own reference when the offer is withdrawn and the
    // node must still be seen to be hidden.
    const Ref<Node> hand = row->HandIndicator;
    grid.SetAllCardRowHighlight(false);
    EXPECT_FALSE(row->HandIndicator);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FALSE(row->isInteractable);
}

TEST_F(Table, AMissingLibraryGivesNoCardSystemAndNoCompletion) {
    bool completed = false;
    // The table already has a card system, yet the unknown library is refused: the result is null
    // and the callback is not called.
    EXPECT_FALSE(CardSystem::Create("No Such Library", [&] { completed = true; }));
    EXPECT_EQ(Logged("NO LIBRARY!!!!!"), 1);
    // The callback runs before Create returns, so no frames are needed before the check.
    const Ref<CardSystem> system = CardSystem::Create("Card Sprites Classical", [&] { completed = true; });
    EXPECT_TRUE(completed) << "an existing system completes at once";
    EXPECT_EQ(system, CardSystem::Instance);
}

TEST_F(Table, OpeningTheHandAgainKeepsItsSize) {
    // The height is taken once and compared after two more openings, so a size that grew or shrank
    // a little each time would add up and show.
    const float height = Hand().CardArea.height;
    MeldScreenController::Open();
    MeldScreenController::Open();
    EXPECT_NEAR(Hand().CardArea.height, height, 0.01f);
}

TEST_F(Table, ARaisedZibFliesStarsFromTheMeldToItsCounter) {
    Deal(kHand, {MeldController::Create(0, ParseCards("4H 5H 6H"), MeldKind::RUN)});
    CardRowsController& grid = *CardRowsController::instance;
    grid.RepopulateMelds(AbBaseMatchController::Current->Melds);
    const Ref<CardRow> row = grid.FindMeldByID(0);
    // No magnet is registered under that name yet, so the flight has no target and leaves just one
    // log line.
    row->DoZibAnimation("3x", 0.1f);
    RunFor(0.5);
    EXPECT_EQ(Logged("Cannot find FlyingRewardStar"), 1);

    const Ref<Node> counter = Build(
        "{ canvas: 0, children: [{ name: Zib, anchor: top_left, size: [120, 60], "
        "text: { style: number } }, { name: Star, size: 40, image: kit/circle, "
        "active: false }] }");
    // Registered under the very name that was missed before, so the same call now finds its star
    // and its counter.
    const Ref<FlyingRewardMagnet> magnet = FlyingRewardMagnet::RegisterMagnet(
        "FlyingRewardStar", counter->Find("Star"), counter->Find("Zib"), counter->Find("Zib")->GetComponent<Text>());
    row->DoZibAnimation("3x", 0.1f);
    RunFor(3);
    EXPECT_EQ(magnet->Label_GetText(), "3x");
    // The counter already reads 3x, so a second flight must not overwrite it with 4x.
    row->DoZibAnimation("4x", 0);
    RunFor(3);
    EXPECT_EQ(magnet->Label_GetText(), "3x") << "a counter that shows a value is left to the display";
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
