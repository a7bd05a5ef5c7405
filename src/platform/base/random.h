// Random numbers that a seed repeats, on every machine. They are not for secrets.
#pragma once

#include <cstdint>
#include <utility>

namespace Vantrel {

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    /// The game's own stream. It is seeded by the system unless it is assigned: `Random::Shared() = Random(7)`.
    static Random& Shared();

    uint64_t Next();
    /// From [0, 1).
    float Value();
    /// From [min, max); `min` when that is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state_;
};

}  // namespace Vantrel
