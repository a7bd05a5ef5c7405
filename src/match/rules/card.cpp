/*
 * Converts cards between the wire form and plain values, and connects a value to its view on the
 * table. A joker keeps its own rank and suit, while the card that it stands for sits in separate
 * fields that count only while the substitution flag is set. Wire cards and local cards both end
 * in the `Initialize` that takes five values, which overwrites the whole value before it
 * substitutes. Values hold no view: they look it up by id through `ICardViews`, so a copy with the
 * same id finds the same view.
 */
#include "match/rules/card.h"

#include <fmt/format.h>

#include <stdexcept>
#include <tuple>

#include "match/rules/card_views.h"
#include "platform/base/random.h"

namespace Vantrel::Kestova::Match {
namespace {

constexpr int kJokerRankValue = CardController::GetRankValue(CardNum::JOKER);

std::string SuitLetter(CardSuit suit) { return std::string(NameOf(suit).substr(0, 1)); }

// The choice is made anew on each call, so two values made from the same wire card can differ in
// their joker suit.
CardSuit RandomSuit() {
    constexpr CardSuit kSuits[] = {CardSuit::SPADE, CardSuit::CLUB, CardSuit::DIAMOND, CardSuit::HEART};
    return kSuits[Random::Shared().Range(0, 4)];
}

}  // namespace

int CardStruct::GetRankValue() const { return CardController::GetRankValue(Rank); }

std::string CardStruct::GetSuitString() const { return SuitLetter(Suit); }

std::string CardStruct::GetSpriteName() const {
    // A joker suit forces the joker's number, whatever the rank field holds.
    return GetSuitString() + std::to_string(Suit == CardSuit::JOKER ? kJokerRankValue : GetRankValue());
}

std::strong_ordering CardStruct::CompareTo(const CardStruct& other) const {
    return std::tie(Suit, Rank, BombMultiplier) <=> std::tie(other.Suit, other.Rank, other.BombMultiplier);
}

CardController CardController::Create(const std::shared_ptr<model::Card>& card) {
    CardController value;
    if (card) value.Initialize(*card);
    return value;
}

CardController CardController::Create(CardNum rank, CardSuit suit, int bombMultiplier, bool joker) {
    CardController value;
    // The id is taken before the counter moves: the first local card gets -1, the next -2.
    value.Initialize(TEST_ID--, rank, suit, bombMultiplier, joker);
    return value;
}

CardController CardController::CreateJoker() { return Create(CardNum::JOKER, CardSuit::JOKER, 0, true); }

void CardController::Initialize(const model::Card& card) {
    // A card without a rank or suit leaves the value as it was.
    if (!card.cardNum || !card.cardSuit) return;
    if (card.cardNum != CardNum::JOKER && card.cardSuit != CardSuit::JOKER) {
        Initialize(card.cardID, *card.cardNum, *card.cardSuit, card.bombMultiplier, false);
        return;
    }
    // Without a stated rank this stays `JOKER`, which `SubtituteJoker` refuses, so the card ends
    // up as a plain joker.
    const CardNum rank = card.jokerNum.value_or(CardNum::JOKER);
    CardSuit suit = card.jokerSuit.value_or(CardSuit::JOKER);
    // A joker in a set needs no suit, so the server may leave it out.
    if (rank != CardNum::JOKER && suit == CardSuit::JOKER) suit = RandomSuit();
    Initialize(card.cardID, rank, suit, card.bombMultiplier, true);
}

void CardController::Initialize(int id, CardNum rank, CardSuit suit, int bombMultiplier, bool joker) {
    *this = {.Id = id,
             .Suit = joker ? CardSuit::JOKER : suit,
             .Rank = joker ? CardNum::JOKER : rank,
             .JokerSuit = CardSuit::JOKER,
             .JokerRank = CardNum::JOKER,
             .BombMultiplier = bombMultiplier};
    // Has to follow the assignment, because `SubtituteJoker` checks the card's own face. For a
    // joker passed as king of hearts, the king and the hearts land only in the joker fields.
    if (joker) SubtituteJoker(rank, suit);
}

std::shared_ptr<model::Card> CardController::ToWire() const {
    auto card = std::make_shared<model::Card>(Id, Rank, Suit, BombMultiplier);
    // A plain joker leaves both fields unset, and `Initialize` reads that back as a joker without
    // a substitute.
    if (IsJokerSubtituted) {
        card->jokerNum = JokerRank;
        card->jokerSuit = JokerSuit;
    }
    return card;
}

void CardController::ThrowInvalidRankValue(int rankValue) {
    throw std::out_of_range(fmt::format("Invalid rank value {}", rankValue));
}

std::string CardController::SuitString() const { return SuitLetter(Suit); }

std::string CardController::JokerSuitString() const { return SuitLetter(JokerSuit); }

int CardController::Point() const {
    // Goes by the card's own rank, so a joker costs 20 even while it stands for a low card. A
    // seven costs 7, a king 10.
    if (Rank == CardNum::JOKER) return 20;
    if (Rank == CardNum::ACE) return 15;
    return std::min(RankValue(), 10);
}

std::string CardController::ToString() const {
    static constexpr const char* kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A", "ਉ"};
    static constexpr const char* kSuits[] = {"♦", "♣", "♥", "♠", "ਉ"};
    if (IsJoker() && !IsJokerSubtituted) return "[Jo]";
    // The tables are indexed by enumerator and must keep that order. The rank is the effective one
    // but the suit is the card's own, so a joker standing for a king shows K with the joker sign.
    return fmt::format("[{}{}]", kRanks[static_cast<int>(EffectiveRank())], kSuits[static_cast<int>(Suit)]);
}

bool CardController::SubtituteJoker(CardNum rank, CardSuit suit) {
    // A refusal changes nothing, so an earlier substitution survives it; a valid call replaces
    // that substitution.
    if (!IsJoker() || rank == CardNum::JOKER || suit == CardSuit::JOKER) return false;
    IsJokerSubtituted = true;
    JokerRank = rank;
    JokerSuit = suit;
    return true;
}

bool CardController::UnsubtituteJoker() {
    // True means that the card is a joker, even if it had no substitute to drop.
    if (!IsJoker()) return false;
    IsJokerSubtituted = false;
    JokerRank = CardNum::JOKER;
    JokerSuit = CardSuit::JOKER;
    return true;
}

void CardController::UpdateCardBombMultiplier(int multiplier) {
    BombMultiplier = multiplier;
    // A view is found only while `Current` is set, so it can be used here. Other copies of this
    // card keep their old multiplier.
    if (const auto view = FindPhysicalCard()) ICardViews::Current->ShowBombValue(*view, multiplier);
}

std::strong_ordering CardController::CompareTo(const CardController& other) const {
    const auto key = [](const CardController& card) {
        // A substituted joker sorts beside the card that it stands for, and the id separates cards
        // that are otherwise alike.
        return std::tuple(card.EffectiveRank(), card.EffectiveSuit(), card.BombMultiplier, card.Id);
    };
    return key(*this) <=> key(other);
}

Ref<UI::Card> CardController::FindPhysicalCard() const {
    return ICardViews::Current ? ICardViews::Current->FindCardByGUID(Id) : nullptr;
}

Ref<UI::Card> CardController::SpawnPhysicalCard(bool faceUp) const {
    if (!ICardViews::Current) return nullptr;
    const auto view = ICardViews::Current->SpawnCard(SuitString(), RankValue(), BombMultiplier, faceUp, Id);
    if (!view) return nullptr;
    // The view is spawned with the joker's own face, so the substitute has to be shown afterwards.
    TrySubstituteJoker(view);
    ICardViews::Current->BindCard(*view, *this);
    return view;
}

Ref<UI::Card> CardController::FindOrSpawnPhysicalCard(bool faceUp) const {
    const auto view = FindPhysicalCard();
    if (!view) return SpawnPhysicalCard(faceUp);
    ICardViews::Current->BindCard(*view, *this);
    // The view may date from before the substitution, so the face is applied again. `faceUp` has
    // no effect on a view that already exists.
    TrySubstituteJoker(view);
    return view;
}

void CardController::TrySubstituteJoker(const Ref<UI::Card>& view) const {
    if (!IsJokerSubtituted || !view || !ICardViews::Current) return;
    ICardViews::Current->ShowSubstitute(*view, JokerSuitString(), JokerRankValue(),
                                        fmt::format("J{}", JokerRankValue()));
}

}  // namespace Vantrel::Kestova::Match
