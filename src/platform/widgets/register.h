// Makes the widgets known to layout files.
#pragma once

namespace Vantrel {

class Registry;

void RegisterWidgets(Registry& registry);

}  // namespace Vantrel
