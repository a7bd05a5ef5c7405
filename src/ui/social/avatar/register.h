// Makes the avatar widget known to layouts.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::UI {

void RegisterAvatar(Registry& registry);

}  // namespace Vantrel::Kestova::UI
