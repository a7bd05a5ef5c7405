// Makes animators and particle emitters known to the content files.
#pragma once

namespace Vantrel {

class Registry;
void RegisterAnimation(Registry& registry);

}  // namespace Vantrel
