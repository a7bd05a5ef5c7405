// The look of an event: its asset configuration, and the template of its button on the main screen.
#pragma once

#include <functional>
#include <string>

#include "platform/base/signal.h"

namespace Vantrel {
class Template;
}

namespace Vantrel::Kestova {

class AssetConfig;

/// The variant "<prefix>_THEMED" or "<prefix>_DEFAULT", falling back on the default; none when neither exists.
/// The answer comes only while the owner lives.
void RequestEventAssetConfig(Owner owner, const std::string& prefix, bool themed,
                             std::function<void(const Ref<AssetConfig>&)> onConfig);

/// Raises `event` with the configuration's button template: at once when it is loaded (none while a load of it is
/// under way), else once a load started here has completed. Nothing without a configuration or a button.
void ProvideEventButton(Owner owner, const Ref<AssetConfig>& config, const Signal<const Ref<Template>&>& event);

/// The button template, when it has been loaded.
[[nodiscard]] Ref<Template> EventButtonOf(const Ref<AssetConfig>& config);

}  // namespace Vantrel::Kestova
