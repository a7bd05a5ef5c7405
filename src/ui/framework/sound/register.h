// Makes the sound events, and the components and actions that use them, known to the content files.
#pragma once

namespace Vantrel {

class Registry;
void RegisterSound(Registry& registry);

}  // namespace Vantrel
