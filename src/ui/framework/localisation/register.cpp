/*
 * Registers the localisation types and gives each `.json` file of the "texts" type a catalogue
 * entry that makes a `JsonLocalizer`.
 */
#include "ui/framework/localisation/register.h"

#include "platform/content/catalog.h"
#include "ui/framework/localisation/loc_font.h"
#include "ui/framework/localisation/localizers.h"

namespace Vantrel {

using namespace Localizables;

namespace {

void AddTable(const ContentFile& file) {
    // Captures a copy of the path, since the catalogue may call this after `file` is gone. Nothing
    // is parsed here: the localizer reads the file when it is enabled.
    const auto make = [path = file.path] {
        auto table = std::make_unique<JsonLocalizer>();
        table->jsonTextFile = path;
        return table;
    };
    Catalog::Add({"texts/" + file.name, {std::string(kTextsLabel)}, make});
}

}  // namespace

void RegisterLocalisation(Registry& registry) {
    Catalog::AddFileType("texts", ".json", AddTable);
    registry.Add<JsonLocalizer>().Add<ScriptLocalizer>().Add<MultilineTextLocalizer>();
    registry.Add<Font>().Add<FontMaterial>();
    registry.Add<Loc_Text>("loc")
        .Add<Loc_Font>()
        .Add<Loc_RichTextFont>()
        .Add<Loc_SmartRichTextFont>()
        .Add<Util::SetRichTextMaterial>();
    RegisterLocalisationActions(registry);
}

}  // namespace Vantrel
