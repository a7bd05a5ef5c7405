// Fetches the catalogue's bundles: from a file, from the cache in the profile, or over HTTP with a backup host.
#pragma once

#include "platform/content/bundles.h"
#include "platform/net/http.h"
#include "platform/scene/component.h"

namespace Vantrel::CustomAssets {

/// One load of one bundle. A failed download is tried again at once; the later half of the tries go to the backup host.
class RemoteBundleResource final : public BundleResource {
public:
    void Start(const std::shared_ptr<ProvideHandle>& provideHandle);
    [[nodiscard]] float PercentComplete() const;
    std::shared_ptr<const AssetBundle> GetAssetBundle() override { return assetBundle_; }
    void Unload();

    /// "https://cdn.example.com/a" becomes "https://cdn-bck.example.com/a".
    [[nodiscard]] static std::string ComputeSecondaryLocation(std::string url);

private:
    void BeginOperation();
    [[nodiscard]] HttpRequest CreateWebRequest(const BundleLocation& location) const;
    void LocalRequestOperationCompleted(std::string_view bytes);
    void WebRequestOperationCompleted(const std::string& url, const HttpResponse& response);
    /// Takes the bytes as the bundle, or answers what is wrong with them.
    [[nodiscard]] std::string Accept(std::string_view bytes);

    int retries_ = 0;
    std::shared_ptr<const AssetBundle> assetBundle_;
    std::shared_ptr<ProvideHandle> provideHandle_;
    HttpCall asyncOperation_;
    BundleRequestOptions options_;
};

class RemoteBundleProvider final : public ResourceProvider {
public:
    std::unique_ptr<BundleResource> Provide(const std::shared_ptr<ProvideHandle>& provideHandle) override;
    /// Throws `std::invalid_argument` without a location.
    void Release(const BundleLocation* location, Object* asset) override;
    std::type_index GetDefaultType(const BundleLocation&) const override { return typeid(BundleResource); }
    bool IsOnDevice(const BundleLocation& location) const override;
};

}  // namespace Vantrel::CustomAssets

namespace Vantrel {

/// Belongs in the first scene.
class AddRemoteBundleProvider final : public Component {
    void OnCreate() override;
};

}  // namespace Vantrel
