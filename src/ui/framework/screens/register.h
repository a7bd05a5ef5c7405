// Makes the screen framework's components and actions known, and starts drawing toasts.
#pragma once

namespace Vantrel {

class Registry;

void RegisterScreenFramework(Registry& registry);

}  // namespace Vantrel
