// A hand, a meld, a selection or a candidate move: a list of cards that knows at once how many it has of each kind.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/pool/simple_object_pool.h"
#include "match/rules/card.h"

namespace Vantrel::Kestova::Match {

using WireCards = std::vector<std::shared_ptr<model::Card>>;

/// One way of placing a move's free jokers.
struct JokerSubstitutionOptionStruct {
    /// The group that the joker prompt draws. For a set, `Start` equals `End` and `Suit` is `JOKER`.
    CardNum Start{};
    CardNum End{};
    CardSuit Suit{};
    /// What each free joker is to stand for, in order.
    std::vector<CardStruct> Jokers;

    bool operator==(const JokerSubstitutionOptionStruct&) const = default;
};

/// A value whose storage is pooled: making, copying and dropping one allocates nothing once the pool is warm.
/// Ranks and suits are the effective ones throughout, which is why a card cannot be changed in place.
class CardCollection {
public:
    CardCollection();
    CardCollection(const CardCollection& other);
    CardCollection& operator=(const CardCollection& other);

    [[nodiscard]] static CardCollection Create(std::span<const CardController> cards = {});
    [[nodiscard]] static CardCollection Create(const WireCards& cards);
    [[nodiscard]] WireCards ToWire() const;

    /// In the header, as the hint search adds and removes a card for every move that it tries.
    void Add(const CardController& card) {
        data_->tally.Count(card, 1);
        if (!data_->added.empty()) data_->added.push_back(card);
        data_->cards.push_back(card);
    }
    void AddRange(const CardCollection& cards);
    void Insert(int position, const CardController& card);
    void Set(int position, const CardController& card);
    /// Removes the first card that is equal in every field.
    bool Remove(const CardController& card);
    void RemoveAt(int position) {
        // The hint search takes off the last card at every step; that needs no search of the order added.
        if (position >= 0 && position == Count() - 1 && data_->added.empty()) {
            data_->tally.Count(data_->cards.back(), -1);
            data_->cards.pop_back();
        } else {
            RemoveAtAnyPosition(position);
        }
    }
    bool RemoveByGuid(int id);
    void Clear();
    /// Takes the bomb multipliers of the wire cards that it holds; those cards move to the end.
    void UpdateCards(const WireCards& cards);

    /// Sorting changes the list only: the cards by rank and by suit stay in the order added.
    using Less = std::function<bool(const CardController&, const CardController&)>;
    void Sort(const Less& less = std::less<>());
    void Sort(int position, int count, const Less& less);

    /// Refuses an option that does not name a real card for each free joker. The jokers move to the end.
    bool SubstituteJokers(const JokerSubstitutionOptionStruct& option);
    bool UnsubstituteAllJokers();

    [[nodiscard]] int Count() const { return static_cast<int>(data_->cards.size()); }
    [[nodiscard]] bool Empty() const { return data_->cards.empty(); }
    [[nodiscard]] const CardController* begin() const { return data_->cards.begin(); }
    [[nodiscard]] const CardController* end() const { return data_->cards.end(); }
    [[nodiscard]] CardController operator[](int position) const { return data_->cards.at(position); }
    [[nodiscard]] CardCollection operator[](CardNum rank) const;
    [[nodiscard]] CardCollection operator[](CardSuit suit) const;
    [[nodiscard]] int IndexOf(const CardController& card) const;
    [[nodiscard]] bool Contains(const CardController& card) const { return IndexOf(card) >= 0; }
    void CopyTo(std::span<CardController> array, int arrayIndex) const;

    /// Cards that are neither a real ace nor a free joker.
    [[nodiscard]] int NormalCardCount() const { return Count() - AceCount() - JokerCount(); }
    /// Free jokers: those that stand for nothing yet.
    [[nodiscard]] int JokerCount() const { return GetRankCount(CardNum::JOKER); }
    /// Jokers, free or not.
    [[nodiscard]] int RealJokerCount() const { return data_->tally.jokers; }
    /// Real aces; a joker that stands for one is not counted.
    [[nodiscard]] int AceCount() const { return data_->tally.aces; }

    [[nodiscard]] int GetRankCount(CardNum rank) const { return data_->tally.ranks[static_cast<int>(rank)]; }
    [[nodiscard]] int GetSuitCount(CardSuit suit) const { return data_->tally.suits[static_cast<int>(suit)]; }
    [[nodiscard]] bool Has(CardNum rank) const { return GetRankCount(rank) > 0; }
    [[nodiscard]] int GetUniqueRankCount() const { return data_->tally.uniqueRanks; }
    [[nodiscard]] int GetUniqueSuitCount() const { return data_->tally.uniqueSuits; }
    /// Ascending, with `JOKER` last.
    [[nodiscard]] std::vector<CardNum> GetRanks() const;
    [[nodiscard]] std::vector<CardSuit> GetSuits() const;
    /// The lowest rank or suit present; `JOKER` when there is no other.
    [[nodiscard]] CardNum GetNonJokerRank() const;
    [[nodiscard]] CardSuit GetNonJokerSuit() const;
    /// The highest rank present from two to king; `JOKER` when there is none.
    [[nodiscard]] CardNum GetHighestRankBelowAce() const;

    /// The first real card of that face or, with `joker`, the first joker that stands for it.
    [[nodiscard]] std::optional<CardController> TryGet(CardNum rank, CardSuit suit, bool joker = false) const;
    [[nodiscard]] CardController Get(CardNum rank, CardSuit suit, bool joker = false) const;
    [[nodiscard]] CardController GetJoker() const { return Get(CardNum::JOKER, CardSuit::JOKER, true); }
    [[nodiscard]] std::optional<CardController> TryGetByGuid(int id) const;
    [[nodiscard]] CardController GetByGuid(int id) const { return TryGetByGuid(id).value_or(CardController()); }
    [[nodiscard]] bool HasCardWithGuid(int id) const { return TryGetByGuid(id).has_value(); }

    [[nodiscard]] std::string ToString() const;

    /// Asks the processor to fetch the memory that assigning a move of up to `count` cards writes, for a caller that
    /// knows ahead which collection it fills next and would otherwise wait for memory on the way.
    void PrepareToBeAssigned(int count) const {
        constexpr size_t kLine = 64;
        const auto* const start = reinterpret_cast<const char*>(data_.get());
        const size_t end =
            offsetof(Data, cards) + CardStore::kHeader + static_cast<size_t>(count) * sizeof(CardController);
        for (size_t offset = 0; offset < end; offset += kLine) __builtin_prefetch(start + offset, 1);
        __builtin_prefetch(&data_->added, 1);
    }

private:
    struct Tally {
        std::array<short, 14> ranks{};
        std::array<short, 5> suits{};
        short uniqueRanks = 0;
        short uniqueSuits = 0;
        short jokers = 0;
        short aces = 0;

        void Count(const CardController& card, int change) {
            Shift(ranks[static_cast<int>(card.EffectiveRank())], uniqueRanks, change);
            Shift(suits[static_cast<int>(card.EffectiveSuit())], uniqueSuits, change);
            if (card.IsJoker()) jokers += change;
            if (card.Rank == CardNum::ACE) aces += change;
        }
        static void Shift(short& count, short& unique, int change) {
            unique -= count > 0;
            count += change;
            unique += count > 0;
        }
    };
    /// The cards of a collection, held in place while they are no more than a dealt hand, so that copying a move's
    /// cards touches one block of memory. Longer lists, such as a whole shoe, move to the heap and stay there.
    class CardStore {
    public:
        static constexpr int kInPlace = 20;
        /// The bytes before the cards held in place.
        static constexpr size_t kHeader = sizeof(CardController*) + 2 * sizeof(int);

        CardStore() { cards_ = inPlace_.data(); }
        CardStore(const CardStore&) = delete;
        CardStore& operator=(const CardStore& other) {
            if (this != &other) Assign(other.begin(), other.end());
            return *this;
        }

        [[nodiscard]] int size() const { return size_; }
        [[nodiscard]] bool empty() const { return size_ == 0; }
        [[nodiscard]] CardController* begin() { return cards_; }
        [[nodiscard]] CardController* end() { return cards_ + size_; }
        [[nodiscard]] const CardController* begin() const { return cards_; }
        [[nodiscard]] const CardController* end() const { return cards_ + size_; }
        [[nodiscard]] const CardController& at(int position) const;
        [[nodiscard]] const CardController& back() const { return cards_[size_ - 1]; }

        void push_back(const CardController& card) {
            if (size_ == capacity_) return GrowAndAdd(card);
            cards_[size_++] = card;
        }
        void pop_back() { --size_; }
        void erase(const CardController* position);
        void clear() { size_ = 0; }
        void Assign(const CardController* first, const CardController* last);

    private:
        void Grow(int count);
        /// Copies the card first, as it may be one of these, which growing moves.
        void GrowAndAdd(CardController card);

        // The count and the place of the cards come first, next to the tally, so that a short list fills few lines.
        CardController* cards_ = nullptr;
        int size_ = 0;
        int capacity_ = kInPlace;
        std::array<CardController, kInPlace> inPlace_;
        std::vector<CardController> onHeap_;
    };
    struct Data {
        Tally tally;
        CardStore cards;
        /// The cards in the order added. Empty while that is the order of `cards`, as it nearly always is.
        std::vector<CardController> added;
    };

    void RemoveAtAnyPosition(int position);
    [[nodiscard]] std::span<const CardController> InOrderAdded() const;
    void KeepOrderAdded();
    template <class Test>
    [[nodiscard]] CardCollection Where(Test test) const;

    ObjectPools::Pooled<Data> data_;
};

}  // namespace Vantrel::Kestova::Match
