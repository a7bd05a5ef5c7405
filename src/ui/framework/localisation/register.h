// Makes the text tables, and the components and actions that use them, known to the content files.
#pragma once

namespace Vantrel {

class Registry;
void RegisterLocalisation(Registry& registry);
/// A part of the above.
void RegisterLocalisationActions(Registry& registry);

}  // namespace Vantrel
