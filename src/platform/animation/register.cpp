/*
 * Ties the layout keys `animator` and `particles` to their components; the controller is added
 * without a key.
 */
#include "platform/animation/register.h"

#include "platform/animation/animator.h"
#include "platform/animation/particle_emitter.h"

namespace Vantrel {

void RegisterAnimation(Registry& registry) {
    registry.Add<Animator>("animator").Add<AnimatorController>().Add<ParticleEmitter>("particles");
}

}  // namespace Vantrel
