// The result screen and its popups: their widgets, row and actions.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova::Match::UI {

void RegisterResults(Registry& registry);

}  // namespace Vantrel::Kestova::Match::UI
