/*
 * Makes graph files load as FlowDefinitions, and registers the component that runs them and the
 * stock actions that they are built from.
 */
#include "platform/graph/register.h"

#include "platform/content/catalog.h"
#include "platform/graph/actions/stock_actions.h"
#include "platform/graph/flow_graph.h"
#include "platform/graph/flow_runner.h"

namespace Vantrel {

void RegisterGraph(Registry& registry) {
    // The prefix becomes part of the document's name: a file named "startup" is added as
    // "flows/startup".
    Catalog::AddFileType("flows", ".yaml", [](const ContentFile& file) {
        Catalog::AddDocuments({file.path, "flows/" + file.name},
                              [](const Data& graph) { return std::make_unique<FlowDefinition>(graph); });
    });
    registry.Add<FlowRunner>("flow");
    FlowActions::RegisterControlActions(registry);
    FlowActions::RegisterValueActions(registry);
    FlowActions::RegisterHostActions(registry);
    FlowActions::RegisterSystemActions(registry);
    FlowActions::RegisterTableActions(registry);
}

}  // namespace Vantrel
