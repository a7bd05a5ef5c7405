// The flow actions of the start screens that are no screen's row.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::UI {

void RegisterStartActions(Registry& registry);

}  // namespace Vantrel::Kestova::UI
