// Puts the stand-ins' sheets on the screen. Without this they wait unseen, which suits a test.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova {

void RegisterServiceSheets(Registry& registry);

}  // namespace Vantrel::Kestova
