// The flow actions that download content, load data assets and register libraries. See docs/assets.md.
#pragma once

namespace Vantrel {

class Registry;
void RegisterAssetActions(Registry& registry);

}  // namespace Vantrel
