// Makes graphs, the `flow` component and the stock actions known.
#pragma once

namespace Vantrel {

class Registry;

void RegisterGraph(Registry& registry);

}  // namespace Vantrel
