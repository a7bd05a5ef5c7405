// A map that keeps the order of insertion: "first key" and "last key" decide prices and orders all over the game.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vantrel {

/// Lookups are linear, which suits the game's tables of at most a few hundred rows.
/// Adding or erasing a key invalidates iterators and references, as in a vector.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // Goes through operator[], so a key listed twice keeps its first place but takes its last
    // value: {{a, 1}, {b, 2}, {a, 3}} becomes a=3, b=2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The key's value, or null.
    template <class Key>
    [[nodiscard]] const V* Find(const Key& key) const {
        const size_t index = IndexOf(key);
        // IndexOf answers size() for a missing key, so this bounds test is also the test for a
        // miss.
        return index < size() ? &entries_[index].second : nullptr;
    }
    template <class Key>
    [[nodiscard]] V* Find(const Key& key) {
        return const_cast<V*>(std::as_const(*this).Find(key));
    }
    template <class Key>
    [[nodiscard]] V ValueOr(const Key& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    // A missing key is appended with the value V(), so even reading through [] can grow the map
    // and move its entries. Use Find to look without adding.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : entries_.emplace_back(key, V()).second;
    }
    [[nodiscard]] const V& at(const K& key) const {
        const V* value = Find(key);
        if (!value) throw std::out_of_range("The map has no such key");
        return *value;
    }
    [[nodiscard]] V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }

    template <class Key>
    [[nodiscard]] bool contains(const Key& key) const {
        return IndexOf(key) < size();
    }
    template <class Key>
    [[nodiscard]] const_iterator find(const Key& key) const {
        // A missing key has the index size(), which makes the result end().
        return begin() + IndexOf(key);
    }
    template <class Key>
    [[nodiscard]] iterator find(const Key& key) {
        return begin() + IndexOf(key);
    }
    bool erase(const K& key) {
        const auto entry = find(key);
        if (entry == end()) return false;
        // Later entries move down by one, so the rest keep their order. A key that is erased and
        // added again goes to the end.
        entries_.erase(entry);
        return true;
    }
    void clear() { entries_.clear(); }

    [[nodiscard]] size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] const value_type& front() const { return entries_.at(0); }
    // On an empty map size() - 1 wraps to the largest size_t, which at() refuses with
    // std::out_of_range, just as front() does.
    [[nodiscard]] const value_type& back() const { return entries_.at(size() - 1); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Order counts: the same pairs inserted in another order make an unequal map.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    // Needs only ==, neither a hash nor an ordering, so a key can be looked up by any type that
    // compares with K, without building a K.
    template <class Key>
    size_t IndexOf(const Key& key) const {
        size_t index = 0;
        while (index < size() && !(entries_[index].first == key)) ++index;
        return index;
    }

    // Only operator[] appends here, and only after a search has failed, which keeps a key from
    // being entered twice.
    std::vector<value_type> entries_;
};

}  // namespace Vantrel
