#include "ui/match/table/register.h"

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
    registry.Add<Card>("Card").Add<Clickable>("Clickable").Add<CardRow>("CardRow");
    registry.Add<CardRowsController>("CardRowsController").Add<CardSystem>("CardSystem");
    registry.Add<TileCardSelector>("TileCardSelector");
    registry.Add<LastPlayedIndicator>("LastPlayedIndicator")
        .Add<LastPlayedIndicatorSystem>("LastPlayedIndicatorSystem");
    registry.Add<JokerSubstitutePrompt::CardGroupViewController>("CardGroupViewController");
    registry.Add<JokerSubstitutePrompt::CardViewController>("JokerCardViewController");
    RegisterTableActions(registry);
    RegisterHandActions(registry);
}

}  // namespace Vantrel::Kestova::Match::UI
