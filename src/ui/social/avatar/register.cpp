/*
 * Adds the player avatar widget's type to the registry that the caller passes in.
 */
#include "ui/social/avatar/register.h"

#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {

void RegisterAvatar(Registry& registry) { registry.Add<PlayerAvatarFrameViewController>(); }

}  // namespace Vantrel::Kestova::UI
