/*
 * Advances a 64-bit state by a fixed step and scrambles it into the output, from which Value and
 * Range derive their numbers.
 */
#include "platform/base/random.h"

#include <random>

#include "platform/base/engine_local.h"

namespace Vantrel {
namespace {

struct SystemSeeded {
    std::random_device system;
    // One call gives 32 bits, so two fill the seed. `system` must stay declared before `random`,
    // whose initializer calls it.
    Random random{uint64_t{system()} << 32 | system()};
};
EngineLocal<SystemSeeded> shared;

}  // namespace

Random& Random::Shared() { return shared->random; }

uint64_t Random::Next() {
    // SplitMix64.
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and never
// rounds up to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The width is computed in 64 bits because max - min can overflow an int. Range(-2, 3) has
    // width 5 and gives -2 to 2.
    return static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
}

}  // namespace Vantrel
