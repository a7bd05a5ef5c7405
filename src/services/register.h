// Registers the services' flow actions, data assets and components.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova {

void RegisterServices(Registry& registry);

}  // namespace Vantrel::Kestova
