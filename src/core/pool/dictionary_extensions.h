// Ordered lookups and ranges on maps that are not sorted, such as the configuration's tables by level or by count.
#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Vantrel {

template <class Map>
using EntryOf = std::pair<typename Map::key_type, typename Map::mapped_type>;

/// A lookup that finds nothing answers the default key or entry; see `DictionaryUtil::IsDefault`.
namespace DictionaryExtensions {

namespace detail {

/// Of the entries whose key is `before` the given one (or equal to it, if `inclusive`), the nearest.
template <class Map, class Order>
EntryOf<Map> Nearest(const Map& map, const typename Map::key_type& key, Order before, bool inclusive) {
    const typename Map::value_type* nearest = nullptr;
    for (const auto& entry : map) {
        const bool eligible = before(entry.first, key) || (inclusive && entry.first == key);
        if (eligible && (!nearest || before(nearest->first, entry.first))) nearest = &entry;
    }
    return nearest ? EntryOf<Map>(*nearest) : EntryOf<Map>();
}

template <class Map, class Test>
Map Filter(const Map& map, Test keep) {
    Map result;
    for (const auto& [key, value] : map) {
        if (keep(key)) result[key] = value;
    }
    return result;
}

}  // namespace detail

/// The entry of the largest key at or below `key`.
template <class Map>
[[nodiscard]] EntryOf<Map> FloorEntry(const Map& map, const typename Map::key_type& key) {
    return detail::Nearest(map, key, std::less(), true);
}
/// The entry of the smallest key at or above `key`.
template <class Map>
[[nodiscard]] EntryOf<Map> CeilingEntry(const Map& map, const typename Map::key_type& key) {
    return detail::Nearest(map, key, std::greater(), true);
}
template <class Map>
[[nodiscard]] EntryOf<Map> LowerEntry(const Map& map, const typename Map::key_type& key) {
    return detail::Nearest(map, key, std::less(), false);
}
template <class Map>
[[nodiscard]] EntryOf<Map> HigherEntry(const Map& map, const typename Map::key_type& key) {
    return detail::Nearest(map, key, std::greater(), false);
}

template <class Map>
[[nodiscard]] auto FloorKey(const Map& map, const typename Map::key_type& key) {
    return FloorEntry(map, key).first;
}
template <class Map>
[[nodiscard]] auto CeilingKey(const Map& map, const typename Map::key_type& key) {
    return CeilingEntry(map, key).first;
}
template <class Map>
[[nodiscard]] auto LowerKey(const Map& map, const typename Map::key_type& key) {
    return LowerEntry(map, key).first;
}
template <class Map>
[[nodiscard]] auto HigherKey(const Map& map, const typename Map::key_type& key) {
    return HigherEntry(map, key).first;
}

/// The last key in the map's own order, which need not be the largest.
template <class Map>
[[nodiscard]] auto LastKey(const Map& map) {
    typename Map::key_type last{};
    for (const auto& entry : map) last = entry.first;
    return last;
}

template <class Map>
[[nodiscard]] typename Map::mapped_type TryGetValue(const Map& map, const typename Map::key_type& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? typename Map::mapped_type() : entry->second;
}

template <class Map>
[[nodiscard]] Map HeadMap(const Map& map, const typename Map::key_type& key, bool includeEntry = false) {
    return detail::Filter(map, [&](const auto& k) { return k < key || (includeEntry && k == key); });
}
template <class Map>
[[nodiscard]] Map TailMap(const Map& map, const typename Map::key_type& key, bool includeEntry) {
    return detail::Filter(map, [&](const auto& k) { return key < k || (includeEntry && k == key); });
}
template <class Map>
[[nodiscard]] Map SubMap(const Map& map, const typename Map::key_type& startKey, bool includeStart,
                         const typename Map::key_type& endKey, bool includeEnd) {
    return HeadMap(TailMap(map, startKey, includeStart), endKey, includeEnd);
}
/// For a map that is in ascending order: from `key` to its last key.
template <class Map>
[[nodiscard]] Map SortedTailMap(const Map& map, const typename Map::key_type& key, bool includeEntry) {
    return SubMap(map, key, includeEntry, LastKey(map), true);
}
/// Both positions are inclusive.
template <class Map>
[[nodiscard]] Map SubMapByIndex(const Map& map, int startIndex, int endIndex) {
    int index = -1;
    return detail::Filter(map, [&](const auto&) { return ++index >= startIndex && index <= endIndex; });
}

}  // namespace DictionaryExtensions

namespace DictionaryUtil {

/// For maps of pointers or optionals. Answers `value`; a key that is already there is an error.
template <class Map>
typename Map::mapped_type AddIfNotNull(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    if (!value) return value;
    if (map.contains(key)) throw std::invalid_argument("An item with the same key has already been added.");
    return map[key] = value;
}

/// Walks nested maps, one key for each level: `ChainGet(lobbies, "NORMAL_4P", 2)`. A missing key gives the default.
template <class Map, class Key, class... Keys>
[[nodiscard]] auto ChainGet(const Map& map, const Key& key, const Keys&... keys) {
    if constexpr (sizeof...(keys) == 0) {
        return DictionaryExtensions::TryGetValue(map, key);
    } else {
        const auto entry = map.find(key);
        using Result = decltype(ChainGet(entry->second, keys...));
        return entry == map.end() ? Result() : ChainGet(entry->second, keys...);
    }
}

/// Whether an entry lookup found nothing. An entry that really holds key 0 and the default value looks the same.
template <class K, class V>
[[nodiscard]] bool IsDefault(const std::pair<K, V>& entry) {
    return entry.first == K() && entry.second == V();
}
template <class K, class V>
[[nodiscard]] bool NotDefault(const std::pair<K, V>& entry) {
    return !IsDefault(entry);
}

}  // namespace DictionaryUtil

}  // namespace Vantrel
