#include "devtools/actions/harness_actions.h"

#include <fmt/core.h>

#include "devtools/test_controller.h"
#include "platform/base/registry.h"
#include "platform/graph/flow_action.h"

namespace Vantrel::Kestova::DevTools {
namespace {

/// Runs both sweeps of the schedule harness into its file, and says where it is.
class RunScheduleHarness final : public InstantAction {
    Var<std::string> where;
    FlowEvent onWritten;
    FlowEvent onFailed;

    void Describe(Fields& f) override { f("where", where)("onWritten", onWritten)("onFailed", onFailed); }
    void Work() override {
        TestController harness;
        const bool written = harness.TestCountdown();
        // The tools speak English only.
        where = written ? fmt::format("{} lines added to {}", harness.Lines(), harness.Path())
                        : fmt::format("Unable to write {}", harness.Path());
        Send(written ? onWritten : onFailed);
    }
};

}  // namespace

void RegisterHarnessActions(Registry& registry) { registry.Add<RunScheduleHarness>(); }

}  // namespace Vantrel::Kestova::DevTools
