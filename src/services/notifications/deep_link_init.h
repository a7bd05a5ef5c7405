// Writes every link that opens the game to the log. Links are not routed anywhere.
#pragma once

#include "platform/scene/component.h"

namespace Vantrel::DeepLink {

class DeepLinkInit final : public Component {
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Vantrel::DeepLink
