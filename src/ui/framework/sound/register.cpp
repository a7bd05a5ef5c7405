/*
 * Fills the catalogue from the sound tables and registers the sound types that content can name.
 * For each row, AddEvent adds a manifest entry and, when the row uses a widget, a template entry
 * that the manifest refers to by key. The manifest loads that template once its event is posted,
 * and plays the group in it. The actions go through static functions of the manager, so a flow
 * needs no reference to one.
 */
#include "ui/framework/sound/register.h"

#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/graph/flow_action.h"
#include "ui/framework/sound/sound_components.h"
#include "ui/framework/sound/sound_manager.h"

namespace Vantrel {
namespace SoundDesigner::Action {

class PostSoundEvent final : public InstantAction {
    Var<std::string> eventName;

    void Describe(Fields& f) override { f("eventName", eventName); }
    void Work() override { SoundManager::PostEvent(*eventName); }
};

class SoundParamAction : public FlowAction {
protected:
    Var<std::string> paramName;
    Var<float> value;

    void Describe(Fields& f) override { f("paramName", paramName)("value", value); }
};

class GetSoundParam final : public SoundParamAction {
    void OnEnter() override {
        Finish();
        // An empty name leaves the variable as it was, while a missing manager or mixer sets it to
        // 0.
        if (!paramName->empty()) value = SoundManager::GetParameter(*paramName);
    }
};

class SetSoundParam final : public SoundParamAction {
    void OnEnter() override {
        Finish();
        if (!paramName->empty()) SoundManager::SetParameter(*paramName, *value);
    }
};

}  // namespace SoundDesigner::Action

using namespace SoundDesigner;

namespace {

/// A row of content/sounds/events.yaml is a template, from the widget that it uses, and the manifest that plays it.
void AddEvent(const std::string& eventName, const Data& row) {
    Data manifest(Data::Kind::Map, row);
    manifest.Set("type", Data("SoundManifest", row));
    manifest.Set("eventName", Data(eventName, row));
    if (const Data* throttle = row.Find("throttle")) manifest.Set("throttle", *throttle);
    // A row CardFly with a widget gives sound groups/CardFly and sound events/CardFly. Without one
    // it gives only the second, whose manifest still makes the name known.
    if (row.Find("use")) {
        const std::string key = "sound groups/" + eventName;
        manifest.Set("soundTemplateRef", Data(key, row));
        // The throttle stays out of the template because the manifest applies it. The row is
        // captured by value, since the parsed table is local to the file handler.
        Catalog::Add({key, {}, [row] { return std::make_unique<Template>(Without(row, {"throttle"})); }});
    }
    const auto make = [manifest] { return Catalog::ReadDataAsset(manifest); };
    Catalog::Add({"sound events/" + eventName, {std::string(kManifestsLabel)}, make, true});
}

std::unique_ptr<Described> MakeClickSound() {
    auto sound = std::make_unique<Components::PostSoundEvent>();
    // The default moment is the component's start, so the short form has to set the click itself.
    sound->When = Components::PostSoundEvent::Timing::UIButton_Clicked;
    return sound;
}

}  // namespace

void RegisterSound(Registry& registry) {
    Catalog::AddFileType("sounds", ".yaml", [](const ContentFile& file) {
        const Data table = Data::ParseFile(file.path);
        for (const auto& [eventName, row] : table.Entries()) AddEvent(eventName, row);
    });
    registry.Add<SoundManager>()
        .Add<SoundManifest>()
        .Add<SoundGroup>()
        .Add<Providers::SoundClipProvider>()
        .Add<Effects::SoundFadeIn>()
        .Add<Effects::SoundFadeOut>()
        .Add<Components::PostSoundEvent>()
        .Add<Components::PostSoundEvent>("sound", MakeClickSound)
        .Add<SoundPlayOnEvent>()
        .Add<Controls::StopSoundOnEvent>()
        .Add<SoundDesigner::Action::PostSoundEvent>()
        .Add<SoundDesigner::Action::GetSoundParam>()
        .Add<SoundDesigner::Action::SetSoundParam>();
}

}  // namespace Vantrel
