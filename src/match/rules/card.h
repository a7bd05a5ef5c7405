// One card as a plain value, and the lighter value that is only a face.
#pragma once

#include <compare>
#include <memory>
#include <string>

#include "core/model/card.h"
#include "platform/base/ref.h"

namespace Vantrel::Kestova::Match {

namespace UI {
class Card;
}

using CardSuit = model::Card::CardSuit;
using CardNum = model::Card::CardNum;

/// Rank values are the numbers on the cards. In a run the ace stands at either end.
inline constexpr int kLowAce = 1;
inline constexpr int kKing = 13;
inline constexpr int kHighAce = 14;

struct CardStruct {
    CardNum Rank{};
    CardSuit Suit{};
    int BombMultiplier = 0;

    [[nodiscard]] int GetRankValue() const;
    [[nodiscard]] std::string GetSuitString() const;
    /// "D2" to "S14", or "J15".
    [[nodiscard]] std::string GetSpriteName() const;
    /// By suit first, unlike `CardController`.
    [[nodiscard]] std::strong_ordering CompareTo(const CardStruct& other) const;

    bool operator==(const CardStruct&) const = default;
    bool operator<(const CardStruct& other) const { return CompareTo(other) < 0; }
};

/// The default value is all zero, which reads as a two of diamonds with id 0.
struct CardController {
    int Id = 0;
    CardSuit Suit{};
    CardNum Rank{};
    bool IsJokerSubtituted = false;
    CardSuit JokerSuit{};
    CardNum JokerRank{};
    int BombMultiplier = 0;

    /// The next local id. Local ids are negative, so they never meet the server's.
    static inline int TEST_ID = -1;

    /// A missing or faceless wire card gives the default value.
    [[nodiscard]] static CardController Create(const std::shared_ptr<model::Card>& card);
    /// A local card; with `joker`, a joker that stands for that rank and suit.
    [[nodiscard]] static CardController Create(CardNum rank, CardSuit suit, int bombMultiplier = 0, bool joker = false);
    [[nodiscard]] static CardController CreateJoker();
    void Initialize(const model::Card& card);
    void Initialize(int id, CardNum rank, CardSuit suit, int bombMultiplier, bool joker);
    [[nodiscard]] std::shared_ptr<model::Card> ToWire() const;

    [[nodiscard]] static constexpr int GetRankValue(CardNum rank) { return static_cast<int>(rank) + 2; }
    /// Both 1 and 14 give the ace.
    [[nodiscard]] static CardNum GetRank(int rankValue) {
        if (rankValue < 0 || rankValue > GetRankValue(CardNum::JOKER)) ThrowInvalidRankValue(rankValue);
        return rankValue == kLowAce ? CardNum::ACE : static_cast<CardNum>(rankValue - 2);
    }

    [[nodiscard]] bool IsJoker() const { return Suit == CardSuit::JOKER || Rank == CardNum::JOKER; }
    /// What the card counts as: for a substituted joker, the card that it stands for.
    [[nodiscard]] CardNum EffectiveRank() const { return IsJokerSubtituted ? JokerRank : Rank; }
    [[nodiscard]] CardSuit EffectiveSuit() const { return IsJokerSubtituted ? JokerSuit : Suit; }
    [[nodiscard]] int RankValue() const { return GetRankValue(Rank); }
    [[nodiscard]] int JokerRankValue() const { return GetRankValue(JokerRank); }
    [[nodiscard]] std::string SuitString() const;
    [[nodiscard]] std::string JokerSuitString() const;
    /// The penalty for being left with this card, without its bomb.
    [[nodiscard]] int Point() const;
    [[nodiscard]] CardStruct Face() const { return {Rank, Suit, BombMultiplier}; }
    [[nodiscard]] std::string ToString() const;

    bool SubtituteJoker(CardNum rank, CardSuit suit);
    bool UnsubtituteJoker();
    /// Also tells the card's view, when there is one.
    void UpdateCardBombMultiplier(int multiplier);
    void UpdateCardBombMultiplier(const model::Card& card) { UpdateCardBombMultiplier(card.bombMultiplier); }

    /// By effective rank, effective suit, bomb multiplier and id.
    [[nodiscard]] std::strong_ordering CompareTo(const CardController& other) const;
    bool operator==(const CardController&) const = default;
    bool operator<(const CardController& other) const { return CompareTo(other) < 0; }

    /// The card's view on the table. All three answer an empty handle while no `ICardViews` is plugged in.
    [[nodiscard]] Ref<UI::Card> FindPhysicalCard() const;
    Ref<UI::Card> SpawnPhysicalCard(bool faceUp) const;
    Ref<UI::Card> FindOrSpawnPhysicalCard(bool faceUp) const;
    /// Gives the view of a substituted joker the face of the card that it stands for.
    void TrySubstituteJoker(const Ref<UI::Card>& view) const;

private:
    [[noreturn]] static void ThrowInvalidRankValue(int rankValue);
};

}  // namespace Vantrel::Kestova::Match
