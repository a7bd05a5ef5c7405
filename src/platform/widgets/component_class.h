// Telling widgets from other components quickly, for the walks over the whole tree that every changed frame makes.
#pragma once

#include <typeinfo>
#include <unordered_map>

#include "platform/scene/component.h"

namespace Vantrel {

/// Whether the component is a `T`, found once for each class of component: a failed cast compares the names of the
/// classes on the way, and a frame asks this of most components that it visits.
template <class T>
[[nodiscard]] bool IsOfClass(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const auto [place, isNew] = known.try_emplace(&typeid(component), false);
    if (isNew) place->second = dynamic_cast<const T*>(&component) != nullptr;
    return place->second;
}

}  // namespace Vantrel
