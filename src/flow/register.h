// The table of screens, area by area, and the generic flow actions.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova {

void RegisterFlow(Registry& registry);

void RegisterDialogScreens(Registry& registry);
void RegisterStartScreens(Registry& registry);
void RegisterHomeScreens(Registry& registry);
void RegisterMatchScreens(Registry& registry);
void RegisterHudScreens(Registry& registry);
void RegisterAccountScreens(Registry& registry);
void RegisterResultScreens(Registry& registry);

}  // namespace Vantrel::Kestova
