// The main menu and the screens around it, from the first start to the lobby road: their widgets, their rows and the
// flow actions that drive them.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::UI {

void RegisterHome(Registry& registry);

void RegisterHomeActions(Registry& registry);
void RegisterStartActions(Registry& registry);

}  // namespace Vantrel::Kestova::UI
