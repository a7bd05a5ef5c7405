/*
 * Keeps a list of cards, the order they were added in and a tally of their ranks and suits in
 * step. Adding and removing update all three, so a card that must change is taken out, altered as
 * a copy and added again. Counts and the lowest or highest rank come from the tally, without a
 * walk over the cards. Lookups by face or id walk the order added, which is stored apart only once
 * an insertion or a sort has called for it.
 */
#include "match/rules/card_collection.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Kestova::Match {
namespace {

template <class E, class Counts>
std::vector<E> Present(const Counts& counts) {
    std::vector<E> present;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] > 0) present.push_back(static_cast<E>(i));
    }
    return present;
}

/// Both enumerations end with `JOKER`, which is the answer when nothing before it is present.
template <class E, class Counts>
E Lowest(const Counts& counts) {
    size_t i = 0;
    while (i + 1 < counts.size() && counts[i] == 0) ++i;
    return static_cast<E>(i);
}

}  // namespace

const CardController& CardCollection::CardStore::at(int position) const {
    if (position < 0 || position >= size_) throw std::out_of_range("index is not a valid index");
    return cards_[position];
}

// The position must be that of a held card, not end(). Closing the gap leaves the same pointer on
// the next card.
void CardCollection::CardStore::erase(const CardController* position) {
    const auto at = begin() + (position - cards_);
    std::copy(at + 1, end(), at);
    --size_;
}

void CardCollection::CardStore::Assign(const CardController* first, const CardController* last) {
    const auto count = static_cast<int>(last - first);
    if (count > capacity_) Grow(count);
    std::copy(first, last, cards_);
    size_ = count;
}

void CardCollection::CardStore::GrowAndAdd(CardController card) {
    Grow(size_ + 1);
    cards_[size_++] = card;
}

void CardCollection::CardStore::Grow(int count) {
    // At least doubles, so that adding card by card seldom grows: the 21st card takes the capacity
    // from 20 to 40, while assigning 104 cards goes straight to 104.
    std::vector<CardController> larger(std::max(count, 2 * capacity_));
    std::copy(begin(), end(), larger.begin());
    // The cards are copied before the swap because begin() may point into onHeap_, whose old block
    // is freed with larger when this method ends.
    onHeap_.swap(larger);
    cards_ = onHeap_.data();
    capacity_ = static_cast<int>(onHeap_.size());
}

// Clears what the pool hands out, so that starting empty does not rest on how the storage was
// left.
CardCollection::CardCollection() : data_(ObjectPools::SimpleObjectPool<Data>::Spawn()) { Clear(); }

// Needs no Clear(): the assignment overwrites cards and tally, and added as well if either side
// has one.
CardCollection::CardCollection(const CardCollection& other) : data_(ObjectPools::SimpleObjectPool<Data>::Spawn()) {
    *this = other;
}

CardCollection& CardCollection::operator=(const CardCollection& other) {
    Data& data = *data_;
    const Data& from = *other.data_;
    data.cards = from.cards;
    // The order added is nearly always that of the cards, and then there is nothing to copy.
    if (!data.added.empty() || !from.added.empty()) data.added = from.added;
    data.tally = from.tally;
    return *this;
}

CardCollection CardCollection::Create(std::span<const CardController> cards) {
    CardCollection collection;
    for (const auto& card : cards) collection.Add(card);
    return collection;
}

CardCollection CardCollection::Create(const WireCards& cards) {
    CardCollection collection;
    for (const auto& card : cards) collection.Add(CardController::Create(card));
    return collection;
}

WireCards CardCollection::ToWire() const {
    WireCards cards;
    for (const auto& card : *this) cards.push_back(card.ToWire());
    return cards;
}

void CardCollection::AddRange(const CardCollection& cards) {
    // By position, so that a collection can be added to itself.
    for (int i = 0, count = cards.Count(); i < count; ++i) Add(cards[i]);
}

void CardCollection::Insert(int position, const CardController& card) {
    if (position < 0 || position > Count()) throw std::out_of_range("index is not a valid index");
    // Inserting X at 1 into A B C first makes A B C X, which is saved as the order added; the
    // rotation then makes the list A X B C. Saving after the rotation would record X as the second
    // card added.
    Add(card);
    KeepOrderAdded();
    std::rotate(data_->cards.begin() + position, data_->cards.end() - 1, data_->cards.end());
}

void CardCollection::Set(int position, const CardController& card) {
    // A copy, since card may refer to a card of this very list, which the removal overwrites.
    // RemoveAt() also checks the position before anything changes.
    const CardController replacement = card;
    RemoveAt(position);
    Insert(position, replacement);
}

bool CardCollection::Remove(const CardController& card) {
    const int position = IndexOf(card);
    if (position >= 0) RemoveAt(position);
    return position >= 0;
}

void CardCollection::RemoveAtAnyPosition(int position) {
    if (position < 0 || position >= Count()) throw std::out_of_range("index is not a valid index");
    const auto card = data_->cards.begin() + position;
    // The tally and the order added come first, as card points into the list and shows another
    // card once erase() has closed the gap.
    data_->tally.Count(*card, -1);
    if (!data_->added.empty()) data_->added.erase(std::ranges::find(data_->added, *card));
    data_->cards.erase(card);
}

bool CardCollection::RemoveByGuid(int id) {
    const auto card = TryGetByGuid(id);
    return card && Remove(*card);
}

void CardCollection::Clear() {
    data_->cards.clear();
    data_->added.clear();
    data_->tally = {};
}

void CardCollection::UpdateCards(const WireCards& cards) {
    for (const auto& wire : cards) {
        auto card = wire ? TryGetByGuid(wire->cardID) : std::nullopt;
        if (!card) continue;
        // Removal goes by equality in every field, so it has to come before the multiplier
        // changes.
        Remove(*card);
        card->UpdateCardBombMultiplier(*wire);
        Add(*card);
    }
}

void CardCollection::Sort(const Less& less) { Sort(0, Count(), less); }

void CardCollection::Sort(int position, int count, const Less& less) {
    // Comparing with the room left avoids the sum of position and count, which could overflow.
    if (position < 0 || count < 0 || count > Count() - position) throw std::out_of_range("index is not a valid index");
    KeepOrderAdded();
    const auto first = data_->cards.begin() + position;
    std::sort(first, first + count, less);
}

bool CardCollection::SubstituteJokers(const JokerSubstitutionOptionStruct& option) {
    const auto isReal = [](const CardStruct& face) {
        return face.Rank != CardNum::JOKER && face.Suit != CardSuit::JOKER;
    };
    // All conditions are tested before the first joker is touched, so a refused option leaves the
    // collection as it was.
    if (JokerCount() == 0 || option.Jokers.size() != JokerCount() || !std::ranges::all_of(option.Jokers, isReal)) {
        return false;
    }
    auto face = option.Jokers.begin();
    // The loop runs over a separate collection, so removing and adding here does not disturb it.
    // The jokers come in the order added: with faces 7H and 8H, the first added becomes the seven.
    for (CardController joker : (*this)[CardNum::JOKER]) {
        Remove(joker);
        joker.SubtituteJoker(face->Rank, face->Suit);
        Add(joker);
        ++face;
    }
    return true;
}

bool CardCollection::UnsubstituteAllJokers() {
    const CardCollection jokers = Where([](const CardController& card) { return card.IsJokerSubtituted; });
    for (CardController joker : jokers) {
        Remove(joker);
        joker.UnsubtituteJoker();
        Add(joker);
    }
    return !jokers.Empty();
}

CardCollection CardCollection::operator[](CardNum rank) const {
    return Where([rank](const CardController& card) { return card.EffectiveRank() == rank; });
}

CardCollection CardCollection::operator[](CardSuit suit) const {
    return Where([suit](const CardController& card) { return card.EffectiveSuit() == suit; });
}

int CardCollection::IndexOf(const CardController& card) const {
    const auto found = std::find(begin(), end(), card);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void CardCollection::CopyTo(std::span<CardController> array, int arrayIndex) const {
    if (arrayIndex < 0) throw std::out_of_range("arrayIndex is less than 0");
    // The size is signed, so an arrayIndex past the end gives negative room and throws even for an
    // empty collection.
    if (Count() > std::ssize(array) - arrayIndex) {
        throw std::out_of_range(
            "The number of elements in this collection is greater than the available space from arrayIndex to the end "
            "of the destination array.");
    }
    std::copy(begin(), end(), array.begin() + arrayIndex);
}

std::vector<CardNum> CardCollection::GetRanks() const { return Present<CardNum>(data_->tally.ranks); }

std::vector<CardSuit> CardCollection::GetSuits() const { return Present<CardSuit>(data_->tally.suits); }

CardNum CardCollection::GetNonJokerRank() const { return Lowest<CardNum>(data_->tally.ranks); }

CardSuit CardCollection::GetNonJokerSuit() const { return Lowest<CardSuit>(data_->tally.suits); }

CardNum CardCollection::GetHighestRankBelowAce() const {
    // The ranks run from two at 0 up to king and then ace, so counting down from the king leaves
    // the ace out.
    for (int rank = static_cast<int>(CardNum::KING); rank >= 0; --rank) {
        if (data_->tally.ranks[rank] > 0) return static_cast<CardNum>(rank);
    }
    return CardNum::JOKER;
}

std::optional<CardController> CardCollection::TryGet(CardNum rank, CardSuit suit, bool joker) const {
    for (const auto& card : InOrderAdded()) {
        if (card.IsJoker() == joker && card.EffectiveRank() == rank && card.EffectiveSuit() == suit) return card;
    }
    return std::nullopt;
}

CardController CardCollection::Get(CardNum rank, CardSuit suit, bool joker) const {
    return TryGet(rank, suit, joker).value_or(CardController());
}

std::optional<CardController> CardCollection::TryGetByGuid(int id) const {
    // Of two cards with one id, the later counts.
    const auto& cards = InOrderAdded();
    const auto found = std::find_if(cards.rbegin(), cards.rend(), [id](const auto& card) { return card.Id == id; });
    return found == cards.rend() ? std::nullopt : std::optional(*found);
}

std::string CardCollection::ToString() const {
    std::string text;
    for (const auto& card : *this) text += (text.empty() ? "" : ", ") + card.ToString();
    return "[" + text + "]";
}

// The span looks straight into this collection's storage, so the collection must not change while
// the span is in use.
std::span<const CardController> CardCollection::InOrderAdded() const {
    if (data_->added.empty()) return {data_->cards.begin(), data_->cards.end()};
    return data_->added;
}

// Has to run before the list is reordered. Later calls find the order saved and leave it, so a
// second sort does not replace it with the result of the first.
void CardCollection::KeepOrderAdded() {
    if (data_->added.empty()) data_->added.assign(data_->cards.begin(), data_->cards.end());
}

template <class Test>
CardCollection CardCollection::Where(Test test) const {
    CardCollection matching;
    for (const auto& card : InOrderAdded()) {
        if (test(card)) matching.Add(card);
    }
    return matching;
}

}  // namespace Vantrel::Kestova::Match
