/*
 * Finds node templates by library and name, and answers how high their levels go. Templates reach
 * a node through a setter component kept on the parent, which does the loading and adds the copy.
 */
#include "ui/framework/assets/template_library.h"

#include "platform/content/catalog.h"
#include "ui/framework/assets/library_setters.h"

namespace Vantrel::UIToolKit {
namespace {
constexpr std::string_view kKind = "TemplateLibrary";
}

TemplateLibrary::TemplateLibrary() : AssetLibrary(kKind) {}

void TemplateLibrary::RegisterTemplateLibraries(std::string_view label, std::function<void()> onCompleted) {
    RegisterClones(Catalog::LoadAll<TemplateLibrary>(label), std::move(onCompleted));
}

Ref<TemplateLibrary> TemplateLibrary::GetLibrary(std::string_view name) {
    return Find(kKind, name).As<TemplateLibrary>();
}

void TemplateLibrary::SetTemplateFromTemplateLibrary(const Ref<Node>& parent, std::string libraryName,
                                                     std::string templateName, bool stretchAnchor) {
    if (!parent) return;
    const Ref<SetNodeFromLibrary> setter = parent->GetOrAddComponent<SetNodeFromLibrary>();
    // Set before the request, because a template that is already loaded can be applied during
    // SetSprite.
    setter->StretchAnchor = stretchAnchor;
    setter->SetSprite(std::move(libraryName), std::move(templateName));
}

int TemplateLibrary::GetHighestLevel(const std::string& type) {
    // The first answer for a type is kept, so entries added to the library later are not counted.
    // The search matches anywhere in the key: "sparkle" also finds "big_sparkle_4".
    const auto [cached, isNew] = highestLevelCache_.emplace(type, 1);
    if (!isNew) return cached->second;
    for (const auto& [key, reference] : references_) {
        const auto name = SplitLevel(key);
        if (name && key.find(type) != std::string::npos) cached->second = std::max(cached->second, name->level);
    }
    return cached->second;
}

}  // namespace Vantrel::UIToolKit
