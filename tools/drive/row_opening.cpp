/*
 * Opens a screen through a one-state flow graph built from text, and tells when a screen is up.
 */
#include "row_opening.h"

#include <fmt/core.h>

namespace Vantrel::Drive {

RowOpening::RowOpening(const std::string& row, const std::string& parameters) {
    // Row `Shop` with `{}` gives `states: { Open: [{ OpenShop: {} }] }`; doubled braces are
    // literal ones.
    const FlowDefinition definition(
        Data::Parse(fmt::format("states: {{ Open: [{{ Open{}: {} }}] }}", row, parameters), row));
    holder_ = Node::Create("Screen Row " + row);
    holder_->KeepAcrossScenes();
    graph_ = FlowGraph::Create(definition, holder_);
    graph_->Start();
}

RowOpening::~RowOpening() {
    // The graph stops before its holder node is destroyed.
    graph_->Stop();
    holder_->Destroy();
}

Ref<ScreenBase> ShownScreen(const ScreenBase::Kind& kind) {
    const Ref<ScreenBase> screen = kind.current();
    return screen && screen->Showing() && screen->State() != UIToolKit::UIScreenState::Initializing ? screen : nullptr;
}

}  // namespace Vantrel::Drive
