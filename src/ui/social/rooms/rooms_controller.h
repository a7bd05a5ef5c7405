// The private room controller of the game client, which every private room screen reads.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/ref.h"

namespace Vantrel::Kestova {
class PrivateRoomController;
}

namespace Vantrel::model {
struct Table;
}

namespace Vantrel::Kestova::UI {

/// Null while no client is logged in.
[[nodiscard]] Ref<PrivateRoomController> Rooms();

/// The table that the controller keeps for a room, or null, with a warning that names `screen`.
[[nodiscard]] std::shared_ptr<model::Table> CachedTable(const std::string& roomCode, std::string_view screen);

}  // namespace Vantrel::Kestova::UI
