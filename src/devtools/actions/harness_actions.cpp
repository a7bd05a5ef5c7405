#include "devtools/actions/harness_actions.h"

#include <fmt/core.h>

#include "devtools/test_controller.h"
#include "platform/base/registry.h"
#include "platform/graph/flow_action.h"
#include "ui/framework/localisation/localizable.h"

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
        where = written ? Localizable::Localize("devtools.harness.written",
                                                {{"lines", std::to_string(harness.Lines())}, {"path", harness.Path()}},
                                                "{lines} lines added to {path}")
                        : Localizable::Localize("devtools.harness.failed", {{"path", harness.Path()}},
                                                "Unable to write {path}");
        Send(written ? onWritten : onFailed);
    }
};

}  // namespace

void RegisterHarnessActions(Registry& registry) { registry.Add<RunScheduleHarness>(); }

}  // namespace Vantrel::Kestova::DevTools
