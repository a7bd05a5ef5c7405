/*
 * Fills one registry by calling the register function of each area in turn: the platform toolkit,
 * then the shared framework, then the client and its services, then the screens, and the flow at
 * the end. The areas share nothing here but the registry that is passed along. The rows are
 * checked once, after the last area has been added.
 */
#include "app/registration.h"

#include "client/register.h"
#include "core/net/register.h"
#include "devtools/register.h"
#include "events/register.h"
#include "flow/register.h"
#include "match/register.h"
#include "platform/animation/register.h"
#include "platform/audio/register.h"
#include "platform/graph/register.h"
#include "platform/render/register.h"
#include "platform/widgets/register.h"
#include "services/register.h"
#include "services/sheets/register.h"
#include "ui/events/register.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/screens/screen_actions.h"
#include "ui/framework/sound/register.h"
#include "ui/home/register.h"
#include "ui/match/hud/register.h"
#include "ui/match/screen/register.h"
#include "ui/match/table/register.h"
#include "ui/results/register.h"
#include "ui/rewards/register.h"
#include "ui/shop/register.h"
#include "ui/social/avatar/register.h"
#include "ui/social/leaderboard/register.h"
#include "ui/social/profile/register.h"
#include "ui/social/rooms/register.h"

namespace Vantrel::Kestova {

// `StartGame` calls this before it loads a scene, because content refers to things by the names
// registered here. A new area needs its own call in this list, after those whose content it refers
// to.
void RegisterEverything(Registry& registry) {
    // First: it starts the toolkit, and loads the theme that other content refers to.
    RegisterRender(registry);
    RegisterWidgets(registry);
    RegisterAudio(registry);
    RegisterAnimation(registry);
    RegisterGraph(registry);

    RegisterNet(registry);
    RegisterAssets(registry);
    RegisterLocalisation(registry);
    RegisterScreenFramework(registry);
    RegisterSound(registry);
    RegisterEffects(registry);

    RegisterClient(registry);
    RegisterEvents(registry);
    RegisterMatch(registry);
    RegisterServices(registry);
    RegisterServiceSheets(registry);

    // Each area: its components, its screens' rows and its actions.
    UI::RegisterAvatar(registry);
    UI::RegisterProfile(registry);
    UI::RegisterRooms(registry);
    UI::RegisterHome(registry);
    Match::UI::RegisterTable(registry);
    Match::UI::RegisterHud(registry);
    Match::UI::RegisterMatchScreen(registry);
    Match::UI::RegisterResults(registry);
    UI::RegisterShop(registry);
    UI::RegisterRewards(registry);
    UI::RegisterEventScreens(registry);
    UI::RegisterLeaderboard(registry);
    DevTools::RegisterDevTools(registry);

    RegisterFlow(registry);
    // Stays last: an area registered below this line would add its rows after the check had run.
    CheckRows();
}

}  // namespace Vantrel::Kestova
