// Counts the program's heap allocations, for the benchmarks of code that promises to make none.
#pragma once

#include <cstddef>

namespace Vantrel::Bench {

[[nodiscard]] size_t AllocationCount();

}  // namespace Vantrel::Bench
