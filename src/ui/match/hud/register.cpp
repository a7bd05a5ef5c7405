#include "ui/match/hud/register.h"

#include "platform/base/registry.h"
#include "ui/match/hud/emoticons.h"
#include "ui/match/hud/hud_actions.h"
#include "ui/match/hud/player_badge_view_controller.h"

namespace Vantrel::Kestova::Match::UI {

void RegisterHud(Registry& registry) {
    registry.Add<PlayerBadgeViewController>("PlayerBadgeViewController")
        .Add<Kestova::UI::EmoticonMatchViewController>("EmoticonMatchViewController")
        .Add<Kestova::UI::EmoticonEntryViewController>("EmoticonEntryViewController")
        .Add<Kestova::UI::EmoticonResultViewController>("EmoticonResultViewController")
        .Add<Kestova::UI::EmoticonViewController>("EmoticonViewController")
        .Add<InitPlayerBadges>("InitPlayerBadges")
        .Add<ShowAllPlayerBadges>("ShowAllPlayerBadges")
        .Add<UpdatePlayerBadges>("UpdatePlayerBadges")
        .Add<AnimateFoldedPlayers>("AnimateFoldedPlayers")
        .Add<CheckIfPlayerOut>("CheckIfPlayerOut")
        .Add<HasPlayedPassport>("HasPlayedPassport")
        .Add<ExtractCurrentZibMultiplier>("ExtractCurrentZibMultiplier")
        .Add<ExtractUpdatedZibMultiplier>("ExtractUpdatedZibMultiplier")
        .Add<AnimateZibMultiplier>("AnimateZibMultiplier")
        .Add<UpdateZibMultiplier>("UpdateZibMultiplier")
        .Add<GetMatchOverlayBadgePosition>("GetMatchOverlayBadgePosition");
}

}  // namespace Vantrel::Kestova::Match::UI
