#include "app/registration.h"

#include "platform/audio/register.h"
#include "platform/render/register.h"

namespace Vantrel::Kestova {

void RegisterEverything(Registry& registry) {
    // First: it starts the toolkit, and loads the theme that other content refers to.
    RegisterRender(registry);
    RegisterAudio(registry);
}

}  // namespace Vantrel::Kestova
