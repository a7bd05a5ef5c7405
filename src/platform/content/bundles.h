// Bundles: groups of assets that are not in content/, and that a provider fetches when one of them is needed.
#pragma once

#include <optional>
#include <typeindex>

#include "platform/content/content_file.h"
#include "platform/content/load_handle.h"

namespace Vantrel {

struct BundleRequestOptions {
    /// Names the bundle's version; one without is never cached.
    std::string hash;
    /// The CRC-32 of the file; 0 for unchecked.
    int64_t crc = 0;
    /// In seconds. For this and the redirect limit, 0 leaves the default.
    int timeout = 0;
    int redirectLimit = 0;
    int retryCount = 0;

    void Describe(Fields& f);
};

/// What the catalogue knows of a bundle before it has it: a document in content/bundles/.
struct BundleLocation {
    std::string name;
    /// A file's path or a web address.
    std::string internalId;
    int64_t size = 0;
    std::optional<BundleRequestOptions> options;
    /// The key of each asset in it, with its labels.
    OrderedMap<std::string, std::vector<std::string>> assets;

    void Describe(Fields& f);
};

/// A bundle file is a YAML map from keys to data assets (those with a `type`) and layouts.
struct AssetBundle {
    Data documents;

    /// Null for anything else.
    [[nodiscard]] static std::shared_ptr<const AssetBundle> Parse(std::string_view bytes, std::string_view name);
};

/// One bundle, on its way or arrived.
class BundleResource : public Object {
public:
    [[nodiscard]] virtual std::shared_ptr<const AssetBundle> GetAssetBundle() = 0;
};

/// The catalogue's request to a provider.
struct ProvideHandle {
    BundleLocation location;
    std::function<float()> progress;

    /// The catalogue takes note at its next turn, so a resource may call this from anywhere.
    void Complete(bool success, std::string errorText = {});

    LoadStatus status = LoadStatus::None;
    std::string error;
};

class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;

    /// Starts to fetch. The catalogue keeps the resource until it has called `Release`.
    [[nodiscard]] virtual std::unique_ptr<BundleResource> Provide(const std::shared_ptr<ProvideHandle>& handle) = 0;
    /// `asset` is null for a bundle that failed to load.
    virtual void Release(const BundleLocation* location, Object* asset) = 0;
    [[nodiscard]] virtual std::type_index GetDefaultType(const BundleLocation& location) const = 0;
    /// Whether it could provide the bundle without the network.
    [[nodiscard]] virtual bool IsOnDevice(const BundleLocation& location) const = 0;
};

/// A bundle that has arrived stays until the engine ends. One that failed is tried again when it is next needed.
namespace Bundles {

/// Puts the bundle's assets in the catalogue.
void Add(const BundleLocation& location);
void IndexFile(const ContentFile& file);
/// The provider added last serves.
void AddProvider(std::unique_ptr<ResourceProvider> provider);

/// Lets the game rewrite every location, for instance to another host.
void SetIdTransform(std::function<std::string(const BundleLocation&)> transform);
[[nodiscard]] std::string TransformInternalId(const BundleLocation& location);

/// Both complete in a later frame, and fail for a name that is neither a key nor a label.
/// The first answers, in `LoadHandle::Bytes`, how much the second would take from the network.
LoadHandle GetDownloadSize(std::string_view keyOrLabel);
LoadHandle DownloadDependencies(std::string_view keyOrLabel);

/// For the catalogue: keeps the operation's progress, and calls `then` with an error text, or an empty one.
void Fetch(const std::vector<std::string>& names, std::shared_ptr<LoadOperation> operation,
           std::function<void(std::string error)> then);

}  // namespace Bundles
}  // namespace Vantrel
