/*
 * Registers how each content folder is read when an engine starts, and tears the world, the
 * catalogue and the engine locals down when it ends. Locals are reset first and last, so one
 * engine leaves no such state to the next.
 */
#include "platform/content/engine.h"

#include "platform/base/engine_local.h"
#include "platform/content/bundles.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"

namespace Vantrel {

Engine::Engine() {
    ResetEngineLocals();
    World::Current();
    const auto readLayout = [](const Data& layout) { return std::make_unique<Template>(layout); };
    for (const char* folder : {"scenes", "screens"}) {
        Catalog::AddFileType(folder, ".yaml",
                             [=](const ContentFile& file) { Catalog::AddDocuments(file, readLayout); });
    }
    Catalog::AddFileType("widgets", ".yaml", [=](const ContentFile& file) {
        Catalog::AddDocuments({file.path, "widgets/" + file.name}, readLayout);
    });
    Catalog::AddFileType("bundles", ".yaml", &Bundles::IndexFile);
    Catalog::AddFileType("assets", ".yaml",
                         [](const ContentFile& file) { Catalog::AddDocuments(file, Catalog::ReadDataAsset, true); });
}

// The second Clear removes nodes that appear while the catalogue unloads, before the locals are
// reset.
Engine::~Engine() {
    World::Current().Clear();
    Catalog::UnloadAll();
    World::Current().Clear();
    ResetEngineLocals();
}

}  // namespace Vantrel
