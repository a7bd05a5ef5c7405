// Makes the renderer's components and assets, the art and the theme known to content files.
#pragma once

namespace Vantrel {

class Registry;

/// Also starts the toolkit, without a display unless `Graphics::StartOnDesktop` came first.
void RegisterRender(Registry& registry);

}  // namespace Vantrel
