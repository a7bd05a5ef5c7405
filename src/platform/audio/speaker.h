// The sound device. Until `Enable` is called, as in every test, nothing is opened and the game plays in silence.
#pragma once

#include <memory>

namespace Vantrel {

struct Voice;

namespace Speaker {

/// Lets the first sound open the default device. Without one, the game stays silent.
void Enable();
void Play(std::shared_ptr<Voice> voice);

}  // namespace Speaker
}  // namespace Vantrel
