// What sprite libraries and template libraries share: a name to register under, and assets by short names.
#pragma once

#include <map>

#include "platform/content/load_handle.h"

namespace Vantrel::UIToolKit {

struct SpriteReferenceItem {
    std::string Key;
    AssetReference SpriteRef;
};
using TemplateReferenceItem = SpriteReferenceItem;

/// In a file, `prefix` takes in every asset whose key starts with it, under the rest of the key; `entries` names
/// more, and wins; `default` answers for every other name. `libraryName` is the asset's key unless given.
class AssetLibrary : public Asset {
public:
    [[nodiscard]] const std::string& LibraryName() const { return libraryName_; }

    /// The default, which may be empty, for a name that the library lacks.
    [[nodiscard]] virtual AssetReference GetSpriteReference(std::string_view name) const;
    [[nodiscard]] AssetReference operator[](std::string_view name) const { return GetSpriteReference(name); }
    /// Starts to fetch whatever of its entries is not on the device, and does not wait.
    void DownloadDependencies() const;

    void Describe(Fields& f) override;

protected:
    struct LevelName {
        std::string_view base;
        int level;
    };
    /// "frame_gold_2" is level 2 of "frame_gold"; nothing for a name that does not end in an underscore and a number.
    [[nodiscard]] static std::optional<LevelName> SplitLevel(std::string_view name);

    /// `kind` names the class in the log, and the registry that the library is in.
    explicit AssetLibrary(std::string_view kind) : kind_(kind) {}

    [[nodiscard]] static Ref<AssetLibrary> Find(std::string_view kind, std::string_view name);
    /// Registers a lasting clone of each library that the load brings, and calls back whatever the outcome.
    static void RegisterClones(const LoadHandle& load, std::function<void()> onCompleted);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<SpriteReferenceItem> spriteList_;
    std::map<std::string, AssetReference, std::less<>> references_;

private:
    std::string_view kind_;
    std::string libraryName_;
    bool verbose_ = false;
    AssetReference defaultSprite_;
    std::vector<std::string> prefixes_;
    OrderedMap<std::string, AssetReference> entries_;
    /// The library of that name that this one took the place of; it is registered again when this one goes.
    Ref<AssetLibrary> displaced_;
};

}  // namespace Vantrel::UIToolKit
