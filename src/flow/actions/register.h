// The generic flow actions that stand above the platform: dates, texts, versions, and small jobs on controls.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::FlowActions {

void RegisterDateActions(Registry& registry);
void RegisterUtilityActions(Registry& registry);

}  // namespace Vantrel::FlowActions
