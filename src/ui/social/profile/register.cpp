/*
 * Puts the profile widgets into the registry and gives the avatar picker an adapter that turns its
 * one save callback into three graph variables followed by an `onSave` event.
 */
#include "ui/social/profile/register.h"

#include "ui/framework/screens/screen_actions.h"
#include "ui/social/profile/avatar_selection_screen.h"
#include "ui/social/profile/player_badge.h"
#include "ui/social/profile/player_profile_screen.h"

namespace Vantrel::Kestova::UI {
namespace {

void AvatarRow(OpenParameters& p, AvatarSelectionScreenOption& option) {
    // The handler below holds these by reference, so the variables have to outlive the option.
    Var<std::string>& avatar = p.Value<std::string>("selectedAvatar");
    Var<std::string>& frame = p.Value<std::string>("selectedFrame");
    Var<std::string>& sparkle = p.Value<std::string>("selectedSparkle");
    // No frame, the default one, is an empty text in the graph.
    p.Handle(option.onSaveAvatar,
             [&avatar, &frame, &sparkle, save = p.Event("onSave")](
                 const std::string& chosen, const std::optional<std::string>& border, const std::string& glitter) {
                 avatar = chosen;
                 frame = border.value_or("");
                 sparkle = glitter;
                 // Fires after the three writes, so a listener of `onSave` finds the new choice in
                 // the variables and not the previous one.
                 save();
             });
}

}  // namespace

void RegisterProfile(Registry& registry) {
    // The table's badge has the same simple name.
    registry.Add<PlayerBadgeViewController>("UI.PlayerBadgeViewController");
    AddScreen<PlayerProfileScreenController>(registry);
    AddScreen<AvatarSelectionScreenController>(registry, AvatarRow);
}

}  // namespace Vantrel::Kestova::UI
