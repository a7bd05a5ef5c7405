// The list of everything that content files can name.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova {

void RegisterEverything(Registry& registry);

}  // namespace Vantrel::Kestova
