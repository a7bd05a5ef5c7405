// The actions that every graph can use. docs/flows.md lists them with their parameters.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::FlowActions {

void RegisterControlActions(Registry& registry);
void RegisterValueActions(Registry& registry);
void RegisterHostActions(Registry& registry);
void RegisterSystemActions(Registry& registry);
void RegisterTableActions(Registry& registry);

}  // namespace Vantrel::FlowActions
