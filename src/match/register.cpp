#include "match/register.h"

#include "match/actions/match_queries.h"

namespace Vantrel::Kestova {

void RegisterMatch(Registry& registry) {
    registry.Add<Match::Action::CheckExisitngMatch>("CheckExisitngMatch")
        .Add<Match::Action::IsBossChallengeMatch>("IsBossChallengeMatch")
        .Add<Match::Action::IsBossMatch>("IsBossMatch");
}

}  // namespace Vantrel::Kestova
