// Makes the match engine's flow actions known to the graphs.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova {

void RegisterMatch(Registry& registry);

}  // namespace Vantrel::Kestova
