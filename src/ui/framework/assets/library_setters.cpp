/*
 * Puts a sprite or a template on a node by library and short name. IsNewRequest records the names
 * and applies the current asset again if they have not changed; otherwise Load starts a load, and
 * OnSpriteLoaded makes it the current one and calls the subclass's Apply. The asset on show and
 * the one being loaded have separate handles, so the old one is held until its successor has
 * arrived.
 */
#include "ui/framework/assets/library_setters.h"

#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/render/world_renderers.h"
#include "platform/widgets/image.h"
#include "ui/framework/assets/sprite_library.h"
#include "ui/framework/assets/template_library.h"

namespace Vantrel::UIToolKit {

bool LibrarySetter::IsNewRequest(std::string libraryName, std::string spriteName) {
    LibraryName = std::move(libraryName);
    SpriteName = std::move(spriteName);
    if (LibraryName != previousLibraryName_ || SpriteName != previousSpriteName_) return true;
    // While that load runs, the current handle is still an earlier request's.
    if (currentHandle_.IsValid() && !loadingHandle_.IsValid()) Apply(currentHandle_);
    return false;
}

void LibrarySetter::Load(const Ref<AssetLibrary>& library, LoadHandle (*start)(const AssetReference&)) {
    const AssetReference reference = library ? library->GetSpriteReference(SpriteName) : AssetReference();
    if (!reference.RuntimeKeyIsValid()) {
        // An empty name asks for nothing, so it is not reported, and what is on show stays.
        if (SpriteName.empty()) return;
        return ContentCheck::Report(library ? fmt::format("The library '{}' has no '{}'", LibraryName, SpriteName)
                                            : fmt::format("No library '{}' is registered", LibraryName));
    }
    // Calls off the load of an earlier request, which could otherwise end later and replace the
    // newer picture.
    loadingHandle_.Release();
    loadingHandle_ = start(reference);
    loadingHandle_.OnCompleted(this, [this](const LoadHandle& handle) { OnSpriteLoaded(handle); });
    // Recorded only once a load has started. A request that found no library or no asset is
    // therefore still new when it is repeated, and succeeds if the library has been registered
    // meanwhile.
    previousLibraryName_ = LibraryName;
    previousSpriteName_ = SpriteName;
}

void LibrarySetter::OnSpriteLoaded(const LoadHandle& handle) {
    if (!handle.IsValid()) return;
    // Cleared before Apply, whose callback may ask for another picture and so store a new handle
    // here; clearing it afterwards would lose that one.
    loadingHandle_ = {};
    if (handle.Succeeded()) {
        std::exchange(currentHandle_, handle).Release();
        return Apply(handle);
    }
    // Forgetting the names lets the next request for them load again.
    handle.Release();
    previousLibraryName_.clear();
    previousSpriteName_.clear();
}

// Drops the running load but keeps the current handle, so what is on show stays. With the previous
// names forgotten, asking for the same picture again starts a fresh load.
void LibrarySetter::Cancel() {
    std::exchange(loadingHandle_, {}).Release();
    SpriteName.clear();
    previousLibraryName_.clear();
    previousSpriteName_.clear();
}

void LibrarySetter::OnDestroy() {
    loadingHandle_.Release();
    currentHandle_.Release();
}

void SetSpriteFromLibrary::SetSprite(std::string libraryName, std::string spriteName,
                                     std::function<void()> onSpriteSet) {
    if (!IsNewRequest(std::move(libraryName), std::move(spriteName))) return;
    // Stored before Load, because Apply runs it as soon as the load succeeds.
    onSpriteSet_ = std::move(onSpriteSet);
    Load(SpriteLibrary::GetLibrary(LibraryName), &Catalog::Load<Sprite>);
}

void SetSpriteFromLibrary::Apply(const LoadHandle& loaded) { ApplySprite(loaded.Result<Sprite>()); }

void SetSpriteFromLibrary::ApplySprite(const Ref<Sprite>& sprite) {
    // The node may have an image, a renderer, both or neither; the callback runs in each case.
    if (const Ref<Image> image = GetComponent<Image>()) image->SetSprite(sprite);
    if (const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
    // A copy, since the callback may ask for another picture.
    if (const std::function<void()> callback = onSpriteSet_) callback();
}

void SetNodeFromLibrary::Describe(Fields& f) {
    LibrarySetter::Describe(f);
    f("stretch", StretchAnchor);
}

void SetNodeFromLibrary::SetSprite(std::string libraryName, std::string templateName) {
    if (IsNewRequest(std::move(libraryName), std::move(templateName)))
        Load(TemplateLibrary::GetLibrary(LibraryName), &Catalog::Load<Template>);
}

// The copy does not hold the load itself. The setter's current handle does, until another load
// takes its place or the setter is destroyed.
void SetNodeFromLibrary::Apply(const LoadHandle& loaded) { AddChild(*loaded.Result<Template>()); }

void SetNodeFromLibrary::AddChild(const Template& blueprint) {
    const Ref<Node> copy = blueprint.Instantiate(GetNode());
    if (StretchAnchor) copy->Stretch();
}

}  // namespace Vantrel::UIToolKit
