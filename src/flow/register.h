// The graphs' own flow actions, which are no screen's: dates, texts, versions, and small jobs on controls. The
// screens' rows are registered by their areas.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova {

void RegisterFlow(Registry& registry);

}  // namespace Vantrel::Kestova
