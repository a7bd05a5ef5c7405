// The developers' tools: their scene components, screens and actions. Only their own scenes use them.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::DevTools {

void RegisterDevTools(Registry& registry);

}  // namespace Vantrel::Kestova::DevTools
