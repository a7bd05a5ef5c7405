#include "platform/base/engine_local.h"

#include <vector>

namespace Vantrel {
namespace {

struct Local {
    void* slot;
    void (*reset)(void*);
};

std::vector<Local>& Locals() {
    static std::vector<Local> locals;
    return locals;
}

}  // namespace

void detail::OnEngineReset(void* slot, void (*reset)(void*)) { Locals().push_back({slot, reset}); }

void ResetEngineLocals() {
    // A destructor may bring another value back to life; that one is then reset in its turn.
    while (!Locals().empty()) {
        const Local last = Locals().back();
        Locals().pop_back();
        last.reset(last.slot);
    }
}

}  // namespace Vantrel
