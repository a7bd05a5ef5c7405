// Telling widgets from other components quickly, for the walks over the whole tree that every changed frame makes.
#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

#include "platform/scene/node.h"

namespace Vantrel {

/// Whether the component is a `T`, found once for each class of component: a failed cast compares the names of the
/// classes on the way, and a frame asks this of most components that it visits. The answers are kept in a small open
/// table, by the address of the class's type, so that asking costs a probe or two and no allocation.
template <class T>
[[nodiscard]] bool IsOfClass(const Component& component) {
    struct Known {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    constexpr size_t kSlots = 1024;
    thread_local std::array<Known, kSlots> known;
    const std::type_info* const type = &typeid(component);
    // The addresses are aligned; the product spreads their middle bits over the slots.
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15u;
    size_t slot = (reinterpret_cast<uintptr_t>(type) * kSpread) >> 54;
    for (size_t probes = 0; probes < kSlots; ++probes, slot = (slot + 1) % kSlots) {
        Known& entry = known[slot];
        if (entry.type == type) return entry.is;
        if (!entry.type) {
            entry = {type, IsA<T>(component)};
            return entry.is;
        }
    }
    return IsA<T>(component);
}

/// The node's first component that is a `T`, as `Node::GetComponent` finds it, but asked by `IsOfClass`: for the
/// walks that run in every changed frame.
template <class T>
[[nodiscard]] T* FirstOfClass(const Node& node) {
    for (const auto& component : node.ComponentList()) {
        if (IsOfClass<T>(*component)) return static_cast<T*>(component.get());
    }
    return nullptr;
}

}  // namespace Vantrel
