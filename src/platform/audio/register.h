// Makes clips, sources and mixers known to the content files.
#pragma once

namespace Vantrel {

class Registry;
void RegisterAudio(Registry& registry);

}  // namespace Vantrel
