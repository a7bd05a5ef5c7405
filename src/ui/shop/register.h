// The shop's screens, tiles and reward widgets, and the flow actions that open them.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::UI {

void RegisterShop(Registry& registry);

}  // namespace Vantrel::Kestova::UI
