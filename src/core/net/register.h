// The connection's component and asset, for content files.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova {
void RegisterNet(Registry& registry);
}
