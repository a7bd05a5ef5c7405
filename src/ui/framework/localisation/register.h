// Makes the text tables, and the components and actions that use them, known to the content files.
#pragma once

namespace Vantrel {

class Registry;
void RegisterLocalisation(Registry& registry);

}  // namespace Vantrel
