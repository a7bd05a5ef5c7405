// Small helpers for lists and enumerations, and the plain tuples.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/base/enum_names.h"

namespace Vantrel {

namespace ListExtensions {

/// The list rotated towards its front. A shift by its length or more changes nothing.
template <class List>
[[nodiscard]] List ShiftLeft(List list, size_t shiftBy) {
    if (shiftBy < list.size()) std::rotate(list.begin(), list.begin() + shiftBy, list.end());
    return list;
}

template <class List>
[[nodiscard]] List ShiftRight(List list, size_t shiftBy) {
    if (shiftBy < list.size()) std::rotate(list.begin(), list.end() - shiftBy, list.end());
    return list;
}

}  // namespace ListExtensions

namespace EnumUtil {

/// Throws for a text that names no member; `ParseEnum` is the form for outside input.
template <NamedEnum E>
[[nodiscard]] E ToEnum(std::string_view text) {
    if (const auto value = ParseEnum<E>(text)) return *value;
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

template <NamedEnum E>
[[nodiscard]] bool EqualsEnum(std::string_view text, E value) {
    return NameOf(value) == text;
}

}  // namespace EnumUtil

template <class T1, class T2, class T3 = void>
struct Tuple {
    T1 Item1;
    T2 Item2;
    T3 Item3;
};

template <class T1, class T2>
struct Tuple<T1, T2, void> {
    T1 Item1;
    T2 Item2;
};

}  // namespace Vantrel
