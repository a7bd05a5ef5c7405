// Setting an animator's flag or firing its trigger on a node that may have none, as the home screens do often.
#pragma once

#include "platform/scene/node.h"

namespace Vantrel::Kestova::UI {

/// Sets or clears an animator's flag, fires its trigger; nothing without one.
void SetAnimatorFlag(const Ref<Node>& node, const std::string& flag, bool value);
void FireAnimatorTrigger(const Ref<Node>& node, const std::string& trigger);

}  // namespace Vantrel::Kestova::UI
