/*
 * Adds the reward magnet and four small components to the registry in one chain, so each `Add`
 * works on what the last returned.
 */
#include "ui/framework/effects/register.h"

#include "ui/framework/effects/flying_reward_magnet.h"
#include "ui/framework/effects/small_components.h"

namespace Vantrel {

void RegisterEffects(Registry& registry) {
    registry.Add<FlyingRewardMagnet>()
        .Add<ButtonClickAnimation>()
        .Add<ContinuousRotation>()
        .Add<FullScreenResizerForSprites>()
        .Add<StretchToFillGap>();
}

}  // namespace Vantrel
