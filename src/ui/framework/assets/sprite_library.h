// Pictures by library and name: icons, avatars, frames, card faces. See docs/assets.md.
#pragma once

#include "platform/scene/node.h"
#include "ui/framework/assets/asset_library.h"

namespace Vantrel::UIToolKit {

/// With `preproccessAssetLevels`, a name such as "gem_7" whose level is above the highest there is gives the highest.
class SpriteLibrary : public AssetLibrary {
public:
    SpriteLibrary();

    /// Loads the libraries under a label and registers them for good. `onCompleted` runs whatever the outcome.
    static void RegisterSpriteLibraries(std::string_view label, std::function<void()> onCompleted = nullptr);
    /// Empty for a name that nothing is registered under.
    [[nodiscard]] static Ref<SpriteLibrary> GetLibrary(std::string_view name);
    /// Shows a picture in the node's image or sprite renderer, from the next frame on. An empty node is ignored.
    static void SetSpriteForNode(const Ref<Node>& node, std::string libraryName, std::string spriteName,
                                 std::function<void()> onSpriteSet = nullptr);

    AssetReference GetSpriteReference(std::string_view spriteName) const override;
    /// Appends the name of every entry.
    virtual void GetAllSpriteRefrences(std::vector<std::string>& spriteKeys) const;
    [[nodiscard]] virtual const std::vector<SpriteReferenceItem>& GetListForSprites() const { return spriteList_; }

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool preproccessAssetLevels_ = false;
    std::map<std::string, int, std::less<>> levelDictionary_;
};

}  // namespace Vantrel::UIToolKit
