// The hint search bound to a match: it searches the human's hand again after every turn, whoever played.
#pragma once

#include "match/rules/playable_option_search.h"

namespace Vantrel::Kestova::Match {

class AbBaseMatchController;

class PlayableOptionCalculator final : public Object, public PlayableOptionSearch {
public:
    /// Searches at once.
    [[nodiscard]] static std::unique_ptr<PlayableOptionCalculator> Create(AbBaseMatchController& match);

    void CalculatePlayableOptions();

private:
    void OnNextTurn() { CalculatePlayableOptions(); }

    Ref<AbBaseMatchController> match_;
};

}  // namespace Vantrel::Kestova::Match
