// The private rooms' screens: their widgets and rows.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::UI {

void RegisterRooms(Registry& registry);

}  // namespace Vantrel::Kestova::UI
