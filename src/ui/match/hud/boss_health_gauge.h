// The gauge of a boss's hit points on its badge: how much of the level's full health the player's record still
// gives the boss.
#pragma once

#include "platform/scene/component.h"

namespace Vantrel::Kestova::Match::UI {

/// On a boss badge, beside "[HP Bar]" (a filled image) and "[HP Label]".
class BossHealthGauge final : public Component {
public:
    [[nodiscard]] int64_t Health() const { return health_; }
    [[nodiscard]] int64_t MaxHealth() const { return maxHealth_; }

private:
    void OnUpdate() override;

    int64_t health_ = -1, maxHealth_ = -1;
};

}  // namespace Vantrel::Kestova::Match::UI
