// The table's flow actions.
#pragma once

#include "platform/base/registry.h"

namespace Vantrel::Kestova::Match::UI {

void RegisterTableActions(Registry& registry);

}  // namespace Vantrel::Kestova::Match::UI
