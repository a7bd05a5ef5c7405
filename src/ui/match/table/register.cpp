/*
 * Tells the caller's registry which table types exist: the components go in through chained Add
 * calls, the actions through two helpers that get the same registry.
 */
#include "ui/match/table/register.h"

#include "ui/framework/screens/screen_actions.h"
#include "ui/match/table/actions/table_actions.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/joker_prompt.h"
#include "ui/match/table/last_played_indicator.h"
#include "ui/match/table/meld_screen.h"

namespace Vantrel::Kestova::Match::UI {

void RegisterTable(Registry& registry) {
    registry.Add<Card>().Add<Clickable>().Add<CardRow>();
    registry.Add<CardRowsController>().Add<CardSystem>();
    registry.Add<TileCardSelector>();
    registry.Add<LastPlayedIndicator>().Add<LastPlayedIndicatorSystem>();
    registry.Add<JokerSubstitutePrompt::CardGroupViewController>();
    // The string is given by hand, as the nested class is itself called only CardViewController;
    // renaming the class leaves the string as it is.
    registry.Add<JokerSubstitutePrompt::CardViewController>("JokerCardViewController");
    RegisterTableActions(registry);
    // The meld grid answers the back key itself.
    AddScreen<MeldScreenController>(registry, [](OpenParameters& p, auto&) { p.PlainCompletion(); });
    RegisterHandActions(registry);
}

}  // namespace Vantrel::Kestova::Match::UI
