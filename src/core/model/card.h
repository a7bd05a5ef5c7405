// A card as the server sends it.
#pragma once

#include "core/codec/record.h"

namespace Vantrel::model {

struct Card : Model {
    NESTED_ENUM(CardSuit, DIAMOND, CLUB, HEART, SPADE, JOKER);
    NESTED_ENUM(CardNum, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, JACK, QUEEN, KING, ACE, JOKER);

    int cardID = 0;
    std::optional<CardSuit> cardSuit;
    std::optional<CardSuit> jokerSuit;  ///< with `jokerNum`, what a joker in a meld stands for
    std::optional<CardNum> cardNum;
    std::optional<CardNum> jokerNum;
    int bombMultiplier = 0;  ///< above 0 for a bomb

    Card() = default;
    Card(int id, std::optional<CardNum> num, std::optional<CardSuit> suit, int bomb = 0)
        : cardID(id), cardSuit(suit), cardNum(num), bombMultiplier(bomb) {}
    Card(int id, std::optional<CardSuit> suit, std::optional<CardNum> num, int bomb = 0) : Card(id, num, suit, bomb) {}
    void Describe(WireFields& f);
};

using CardList = WireList<std::shared_ptr<Card>>;

}  // namespace Vantrel::model
