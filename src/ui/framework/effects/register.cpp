#include "ui/framework/effects/register.h"

#include "ui/framework/effects/flying_reward_magnet.h"
#include "ui/framework/effects/small_components.h"

namespace Vantrel {

void RegisterEffects(Registry& registry) {
    registry.Add<FlyingRewardMagnet>("FlyingRewardMagnet")
        .Add<ButtonClickAnimation>("ButtonClickAnimation")
        .Add<ContinuousRotation>("ContinuousRotation")
        .Add<FullScreenResizerForSprites>("FullScreenResizerForSprites")
        .Add<StretchToFillGap>("StretchToFillGap");
}

}  // namespace Vantrel
