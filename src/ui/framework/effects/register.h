// Makes the reward magnet and the small interface components known to the content files.
#pragma once

namespace Vantrel {

class Registry;
void RegisterEffects(Registry& registry);

}  // namespace Vantrel
