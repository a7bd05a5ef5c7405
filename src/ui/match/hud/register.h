// Makes the heads-up display's views, screens and flow actions known to layouts and graphs.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::Match::UI {

void RegisterHud(Registry& registry);

}  // namespace Vantrel::Kestova::Match::UI
