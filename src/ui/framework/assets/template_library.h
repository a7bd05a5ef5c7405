// Node templates by library and name, for decorations such as an avatar's sparkle. See docs/assets.md.
#pragma once

#include "platform/scene/node.h"
#include "ui/framework/assets/asset_library.h"

namespace Vantrel::UIToolKit {

class TemplateLibrary final : public AssetLibrary {
public:
    TemplateLibrary();

    /// Loads the libraries under a label and registers them for good. `onCompleted` runs whatever the outcome.
    static void RegisterTemplateLibraries(std::string_view label, std::function<void()> onCompleted = nullptr);
    /// Empty for a name that nothing is registered under.
    [[nodiscard]] static Ref<TemplateLibrary> GetLibrary(std::string_view name);
    /// Adds a copy under `parent` once it has loaded. Earlier copies stay. An empty node is ignored.
    static void SetTemplateFromTemplateLibrary(const Ref<Node>& parent, std::string libraryName,
                                               std::string templateName, bool stretchAnchor);

    /// The highest level among the names that contain `type`; at least 1.
    [[nodiscard]] int GetHighestLevel(const std::string& type);

private:
    std::map<std::string, int> highestLevelCache_;
};

}  // namespace Vantrel::UIToolKit
