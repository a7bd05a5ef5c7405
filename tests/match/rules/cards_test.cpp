/*
 * Checks single cards and card collections on hands written in card notation. A recurring theme is
 * the joker, which may be bare or may stand for another card, and is counted, found and scored
 * differently in the two states. Expected texts depend on order, so they also pin how sorting and
 * later changes arrange the cards.
 */
#include <gtest/gtest.h>

#include "match/rules/card_notation.h"

namespace Vantrel::Kestova::Match {
namespace {

CardController FromWire(std::optional<CardNum> rank, CardSuit suit, std::optional<CardNum> jokerRank = {},
                        std::optional<CardSuit> jokerSuit = {}) {
    // Starts from a complete card and then overwrites its fields, so that rank, joker rank and
    // joker suit can be left out independently.
    auto card = std::make_shared<model::Card>(7, CardNum::TWO, suit, 2);
    card->cardNum = rank;
    card->jokerNum = jokerRank;
    card->jokerSuit = jokerSuit;
    return CardController::Create(card);
}

TEST(Card, ReadsTheWiresIncompleteCards) {
    EXPECT_EQ(FromWire({}, CardSuit::HEART), CardController());
    EXPECT_EQ(FromWire(CardNum::FIVE, CardSuit::JOKER).Rank, CardNum::JOKER);

    // A joker rank is enough to make the joker stand for a card: some real suit is filled in, and
    // the card survives a round trip. A joker suit alone, as in the next case, is dropped.
    const auto suitless = FromWire(CardNum::JOKER, CardSuit::JOKER, CardNum::SEVEN);
    EXPECT_EQ(suitless.EffectiveRank(), CardNum::SEVEN);
    EXPECT_NE(suitless.EffectiveSuit(), CardSuit::JOKER);
    EXPECT_EQ(CardController::Create(suitless.ToWire()), suitless);

    const auto rankless = FromWire(CardNum::JOKER, CardSuit::JOKER, {}, CardSuit::HEART);
    EXPECT_FALSE(rankless.IsJokerSubtituted);
    EXPECT_EQ(rankless.JokerSuit, CardSuit::JOKER);
}

TEST(Card, HasPointsNamesAndAnOrder) {
    CardCollection cards = ParseCards("AS 7H * *KC QD");
    cards.Sort();
    EXPECT_EQ(cards.ToString(), "[[7♥], [Q♦], [Kਉ], [A♠], [Jo]]");
    std::vector<int> points;
    for (const auto& card : cards) points.push_back(card.Point());
    // The third card is the joker standing for the king of clubs. It scores a joker's 20, not a
    // king's 10, and its sprite below is the joker's too.
    EXPECT_EQ(points, (std::vector{7, 10, 20, 15, 20}));
    EXPECT_EQ(cards[3].Face().GetSpriteName(), "S14");
    EXPECT_EQ(cards[2].Face().GetSpriteName(), "J15");
    EXPECT_LT(cards[1].Face(), cards[0].Face());
    EXPECT_THROW((void)CardController::GetRank(16), std::out_of_range);
}

TEST(CardCollection, CountsByWhatCardsStandFor) {
    CardCollection cards = ParseCards("7H AS * *8H");
    // The joker standing for 8H is a normal card beside 7H, which gives 2. Only the bare one is in
    // JokerCount, while RealJokerCount takes both.
    EXPECT_EQ(std::tuple(cards.NormalCardCount(), cards.AceCount(), cards.JokerCount(), cards.RealJokerCount()),
              std::tuple(2, 1, 1, 2));
    EXPECT_EQ(cards.GetSuits(), (std::vector{CardSuit::HEART, CardSuit::SPADE, CardSuit::JOKER}));
    EXPECT_EQ(WriteCards(cards[CardSuit::HEART]), "7H *8H");
    EXPECT_FALSE(cards.TryGet(CardNum::EIGHT, CardSuit::HEART));
    EXPECT_TRUE(cards.TryGet(CardNum::EIGHT, CardSuit::HEART, true));

    EXPECT_TRUE(cards.Remove(cards.GetJoker()));
    EXPECT_EQ(cards.GetUniqueRankCount(), 3);
    EXPECT_EQ(cards.RealJokerCount(), 1);
    EXPECT_THROW(cards.RemoveAt(3), std::out_of_range);
}

TEST(CardCollection, SubstitutesJokersOnlyWithAWholeOption) {
    CardCollection cards = ParseCards("* 5H");
    const CardStruct six{CardNum::SIX, CardSuit::HEART};
    EXPECT_FALSE(cards.SubstituteJokers({.Jokers = {six, six}}));
    EXPECT_TRUE(cards.SubstituteJokers({.Jokers = {six}}));
    EXPECT_EQ(WriteCards(cards), "5H *6H");
    EXPECT_TRUE(cards.UnsubstituteAllJokers());
    EXPECT_EQ(cards.JokerCount(), 1);
}

TEST(CardCollection, KeepsItsIndexesInTheOrderAddedWhileTheListChanges) {
    CardCollection cards = ParseCards("9H 2H 5H");
    cards.Sort();
    cards.Insert(0, ParseCards("KH")[0]);
    cards.RemoveAt(1);
    const auto bomb = cards[1].ToWire();
    bomb->bombMultiplier = 4;
    // An updated card goes to the end. The list was KH 5H 9H and becomes KH 9H 5H; the heart index
    // was 9H 5H KH, in the order added, and becomes 9H KH 5H. The null entry is passed over.
    cards.UpdateCards({bomb, nullptr});
    EXPECT_EQ(WriteCards(cards), "KH 9H 5H");
    EXPECT_EQ(WriteCards(cards[CardSuit::HEART]), "9H KH 5H");
    EXPECT_EQ(cards.GetByGuid(bomb->cardID).BombMultiplier, 4);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match
