// The player's profile and the avatar picker: their widgets and rows.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::UI {

void RegisterProfile(Registry& registry);

}  // namespace Vantrel::Kestova::UI
