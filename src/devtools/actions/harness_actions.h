// The schedule harness's flow action.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::DevTools {

void RegisterHarnessActions(Registry& registry);

}  // namespace Vantrel::Kestova::DevTools
