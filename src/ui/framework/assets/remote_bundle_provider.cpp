/*
 * Loads a bundle from the first place that has it: a file at its own path, the copy cached in the
 * profile, then HTTP. Provide makes a resource and Start enters BeginOperation, which completes
 * the handle or sends a request whose callback completes it or begins again. Bytes from all three
 * places pass through Accept, and a good download is written to the cache. Files are read on the
 * spot, so the handle can be completed before Provide returns.
 */
#include "ui/framework/assets/remote_bundle_provider.h"

#include "core/codec/codec_util.h"
#include "platform/base/log.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"

namespace Vantrel::CustomAssets {
namespace {

/// Empty for a bundle without a version, which cannot be told from an older one.
std::string CachePath(const BundleLocation& location) {
    // The hash is part of the file name, so a new version of a bundle gets a file of its own: "ui"
    // with hash "ab12" is cached under the safe form of "ui-ab12".
    if (!location.options || location.options->hash.empty()) return {};
    return Profile::Path("bundles/" + Files::SafeName(location.name + "-" + location.options->hash));
}

}  // namespace

void RemoteBundleResource::Start(const std::shared_ptr<ProvideHandle>& provideHandle) {
    // Clears the bundle and the call of an earlier load first. WebRequestOperationCompleted takes
    // a bundle that is set as a sign of success, so an old one must not be left here.
    Unload();
    retries_ = 0;
    provideHandle_ = provideHandle;
    options_ = provideHandle->location.options.value_or(BundleRequestOptions());
    provideHandle->progress = Guard(this, [this] { return PercentComplete(); });
    BeginOperation();
}

float RemoteBundleResource::PercentComplete() const {
    // A failed or unloaded bundle reads as 0 again, the same as one that has not begun.
    return assetBundle_ ? 1 : asyncOperation_.Pending() ? asyncOperation_.Progress() : 0;
}

void RemoteBundleResource::Unload() {
    assetBundle_.reset();
    asyncOperation_.Cancel();
}

void RemoteBundleResource::BeginOperation() {
    const BundleLocation& location = provideHandle_->location;
    const std::string path = Bundles::TransformInternalId(location);
    if (path.empty()) return provideHandle_->Complete(false, "The bundle's path is null or empty");
    // A file at the path settles the load either way: if its bytes are refused, neither the cache
    // nor the network is tried.
    if (Files::Exists(path)) return LocalRequestOperationCompleted(Files::Read(path).value_or(""));

    // A cached file that has gone bad is simply downloaded again.
    const std::string cache = CachePath(location);
    const std::optional<std::string> cached = cache.empty() ? std::nullopt : Files::Read(cache);
    if (cached && Accept(*cached).empty()) return provideHandle_->Complete(true);

    const HttpRequest request = CreateWebRequest(location);
    asyncOperation_ = HttpCall::Send(this, request, [this, url = request.url](const HttpResponse& response) {
        WebRequestOperationCompleted(url, response);
    });
}

HttpRequest RemoteBundleResource::CreateWebRequest(const BundleLocation& location) const {
    HttpRequest request{.url = Bundles::TransformInternalId(location)};
    // With a retryCount of 3 the limit is 1.5, so tries 0 and 1 use the main host and tries 2 and
    // 3 the backup. With 0 the single try stays on the main host.
    if (options_.retryCount * 0.5 < retries_) request.url = ComputeSecondaryLocation(request.url);
    if (options_.timeout > 0) request.timeoutSeconds = options_.timeout;
    if (options_.redirectLimit > 0) request.maxRedirects = options_.redirectLimit;
    return request;
}

std::string RemoteBundleResource::ComputeSecondaryLocation(std::string url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    size_t host = scheme + 3;
    if (const size_t at = url.find_first_of("@/?#", host); at != std::string::npos && url[at] == '@') host = at + 1;
    return url.insert(std::min(url.find_first_of(".:/?#", host), url.size()), "-bck");
}

std::string RemoteBundleResource::Accept(std::string_view bytes) {
    // A crc of 0 means that no checksum was given, and the bytes only have to parse.
    if (options_.crc != 0 && CodecUtil::Crc32(bytes) != options_.crc) return "CRC mismatch";
    assetBundle_ = AssetBundle::Parse(bytes, provideHandle_->location.name);
    return assetBundle_ ? "" : "Not a bundle";
}

void RemoteBundleResource::LocalRequestOperationCompleted(std::string_view bytes) {
    provideHandle_->Complete(Accept(bytes).empty());
}

void RemoteBundleResource::WebRequestOperationCompleted(const std::string& url, const HttpResponse& response) {
    const std::string error = response.Ok() ? Accept(response.body) : response.error;
    if (assetBundle_) {
        const std::string cache = CachePath(provideHandle_->location);
        // The bundle is already in memory, so a failed write costs a later download but not this
        // load.
        if (!cache.empty() && !Files::WriteAtomically(cache, response.body)) Log::Warning("Cannot write {}", cache);
        return provideHandle_->Complete(true);
    }
    // Counts the failure after comparing, so retryCount is the number of tries beyond the first:
    // with 2, the third failure ends the load. Bytes that Accept refuses count just like a network
    // error.
    if (retries_++ >= options_.retryCount)
        return provideHandle_->Complete(false, fmt::format("Unable to load the bundle from {}: {}", url, error));
    Log::Info("Web request {} failed with error '{}', retrying ({}/{})...", url, error, retries_, options_.retryCount);
    BeginOperation();
}

std::unique_ptr<BundleResource> RemoteBundleProvider::Provide(const std::shared_ptr<ProvideHandle>& provideHandle) {
    auto resource = std::make_unique<RemoteBundleResource>();
    resource->Start(provideHandle);
    return resource;
}

void RemoteBundleProvider::Release(const BundleLocation* location, Object* asset) {
    if (!location) throw std::invalid_argument("location");
    if (!asset) {
        Log::Warning(
            "Releasing null asset bundle from location {}.  This is an indication that the bundle failed to load.",
            location->internalId);
    } else if (auto* resource = dynamic_cast<RemoteBundleResource*>(asset)) {
        resource->Unload();
    }
}

bool RemoteBundleProvider::IsOnDevice(const BundleLocation& location) const {
    return Files::Exists(Bundles::TransformInternalId(location)) || Files::Exists(CachePath(location));
}

}  // namespace Vantrel::CustomAssets

void Vantrel::AddRemoteBundleProvider::OnCreate() {
    Log::Info("Adding the remote bundle provider");
    Bundles::AddProvider(std::make_unique<CustomAssets::RemoteBundleProvider>());
}
