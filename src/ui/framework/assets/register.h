// Makes the libraries, and the components and actions that load content, known to the content files.
#pragma once

namespace Vantrel {

class Registry;
void RegisterAssets(Registry& registry);

}  // namespace Vantrel
