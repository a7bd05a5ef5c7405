// The table's flow actions.
#pragma once

#include "platform/base/registry.h"

namespace Vantrel::Kestova::Match::UI {

void RegisterTableActions(Registry& registry);
/// The steps of the match graphs on the hand and the meld grid.
void RegisterHandActions(Registry& registry);

}  // namespace Vantrel::Kestova::Match::UI
