// The event and competition screens, their widgets and their rows.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::UI {

void RegisterEventScreens(Registry& registry);

}  // namespace Vantrel::Kestova::UI
