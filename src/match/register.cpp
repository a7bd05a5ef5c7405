#include "match/register.h"

#include "match/actions/match_queries.h"

namespace Vantrel::Kestova {

// Adds the match queries by type, in one chain, to the registry that the caller passes in.
void RegisterMatch(Registry& registry) {
    registry.Add<Match::Action::CheckExisitngMatch>()
        .Add<Match::Action::IsBossChallengeMatch>()
        .Add<Match::Action::IsBossMatch>();
}

}  // namespace Vantrel::Kestova
