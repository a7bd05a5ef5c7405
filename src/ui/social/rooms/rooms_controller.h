// The private room controller of the game client, which every private room screen reads.
#pragma once

#include "platform/base/ref.h"

namespace Vantrel::Kestova {
class PrivateRoomController;
}

namespace Vantrel::Kestova::UI {

/// Null while no client is logged in.
[[nodiscard]] Ref<PrivateRoomController> Rooms();

}  // namespace Vantrel::Kestova::UI
