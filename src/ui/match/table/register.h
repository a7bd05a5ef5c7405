// The components and actions of the table: cards, tiles, rows, the meld grid's screen and the last-played markers.
#pragma once

#include "platform/base/registry.h"

namespace Vantrel::Kestova::Match::UI {

void RegisterTable(Registry& registry);

}  // namespace Vantrel::Kestova::Match::UI
