// The widgets of the main menu and the lobby road, and the flow actions that drive them.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::UI {

void RegisterHomeWidgets(Registry& registry);
void RegisterHomeActions(Registry& registry);

}  // namespace Vantrel::Kestova::UI
