// The components that put a library's picture or template on their node.
#pragma once

#include "platform/content/load_handle.h"
#include "platform/scene/component.h"

namespace Vantrel {
class Sprite;
class Template;
}  // namespace Vantrel

namespace Vantrel::UIToolKit {

class AssetLibrary;

/// Holds the load of what it shows, and one more at most: the last request wins.
class LibrarySetter : public Component {
public:
    std::string LibraryName;
    std::string SpriteName;

    void Describe(Fields& f) override { f("library", LibraryName)("name", SpriteName); }
    /// Drops a load that is under way, for when the node is given something that is not from a library.
    void Cancel();

protected:
    /// Takes the names. For those of the last load it answers false, and applies that load again if it is done.
    [[nodiscard]] bool IsNewRequest(std::string libraryName, std::string spriteName);
    void Load(const Ref<AssetLibrary>& library, LoadHandle (*start)(const AssetReference&));
    virtual void Apply(const LoadHandle& loaded) = 0;

    void OnDestroy() override;

private:
    void OnSpriteLoaded(const LoadHandle& handle);

    std::string previousLibraryName_, previousSpriteName_;
    LoadHandle currentHandle_, loadingHandle_;
};

/// In a layout: `SetSpriteFromLibrary: { library: Resource Icons, name: chip }`, beside an image or a sprite renderer.
class SetSpriteFromLibrary final : public LibrarySetter {
public:
    /// Asking again for the same picture runs the callback of the first request, not the new one.
    void SetSprite(std::string libraryName, std::string spriteName, std::function<void()> onSpriteSet = nullptr);
    void ApplySprite(const Ref<Sprite>& sprite);

private:
    void OnStart() override { SetSprite(LibraryName, SpriteName); }
    void Apply(const LoadHandle& loaded) override;

    std::function<void()> onSpriteSet_;
};

class SetNodeFromLibrary final : public LibrarySetter {
public:
    bool StretchAnchor = false;

    /// Asking again for the same template adds another copy.
    void SetSprite(std::string libraryName, std::string templateName);
    void AddChild(const Template& blueprint);

    void Describe(Fields& f) override;

private:
    void Apply(const LoadHandle& loaded) override;
};

}  // namespace Vantrel::UIToolKit
