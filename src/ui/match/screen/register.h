// The match screen, the tile swap screen and the match graphs' steps.
#pragma once

#include "platform/base/registry.h"

namespace Vantrel::Kestova::Match::UI {

void RegisterMatchScreen(Registry& registry);

}  // namespace Vantrel::Kestova::Match::UI
