// Whatever the catalogue loads: sprites, templates, graphs, and the data assets of content/assets/.
#pragma once

#include "platform/base/fields.h"
#include "platform/base/registry.h"

namespace Vantrel {

/// A data asset is a registered class and a YAML document; a file may hold several, separated by `---`.
///
///     key: Lobby Tips          # by default the file's path in content/assets/, without ".yaml"
///     labels: [startup]
///     type: LobbyQueueTips
///     tips: [first, second]    # the class's own fields
class Asset : public Described {
public:
    using Family = Asset;

    /// The catalogue key; a clone's ends in "(Clone)".
    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] bool IsDataAsset() const { return static_cast<bool>(factory_); }
    /// A copy of a data asset's fields, created and enabled at once. It lives until `Catalog::Destroy`.
    Ref<Asset> Clone();

protected:
    /// These two run once the fields are read; `OnDisable` when the asset is unloaded.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    friend class Catalog;
    std::string name_;
    Registry::Factory factory_;
};

/// A field that names an asset to be loaded later. The key is checked when the file is read.
struct AssetReference {
    std::string key;

    [[nodiscard]] bool RuntimeKeyIsValid() const { return !key.empty(); }
    bool operator==(const AssetReference&) const = default;
};
void ReadValue(const Data& data, AssetReference& value, const ReadContext& context);

/// Reads `Ref` fields as catalogue keys.
class AssetReadContext : public ReadContext {
public:
    [[nodiscard]] Ref<Object> Resolve(const Data& name, Accepts accepts, const std::type_info& wanted) const override;
};

}  // namespace Vantrel
