// How the table settles what a move still needs: a joker's place, the row it goes to, a new meld or a layoff. The match
// screen sends the move that this completes; a lesson plays it on its own table.
#pragma once

#include <functional>

#include "match/rules/meld.h"
#include "match/rules/request_action.h"

namespace Vantrel::Kestova::Match {
class AbBaseMatchController;
}

namespace Vantrel::Kestova::Match::UI {

struct PlayerPromptHooks {
    /// Told of each kind of move that the resolution picks by itself, before the prompt that follows is resolved.
    std::function<void(MoveKind, const MeldPtr&)> chosen;
    /// A joker's place was chosen (by itself when there was one, or by the player in the joker prompt), and the prompt
    /// that followed resolved to this.
    std::function<void(EPlayerPrompt)> jokersPlaced;
    /// The player closed the joker prompt without choosing.
    std::function<void()> jokersCancelled;
};

/// Resolves the prompt of the current match's move under construction. Several joker places open the joker prompt
/// and answer SubtituteJokers; several rows light them and answer the prompt unchanged.
EPlayerPrompt ResolvePlayerPrompt(EPlayerPrompt prompt, bool autoSelect, const PlayerPromptHooks& hooks);

}  // namespace Vantrel::Kestova::Match::UI
