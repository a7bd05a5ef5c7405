// The match graphs' steps on the match, the match screen and the heads-up display.
#pragma once

#include "platform/base/registry.h"

namespace Vantrel::Kestova::Match::UI {

void RegisterMatchActions(Registry& registry);

}  // namespace Vantrel::Kestova::Match::UI
