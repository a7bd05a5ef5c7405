#include "platform/content/bundles.h"

#include <fmt/core.h>

#include <map>

#include "platform/base/engine_local.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"

namespace Vantrel {
namespace {

struct Bundle {
    BundleLocation location;
    /// Of the latest attempt.
    std::shared_ptr<ProvideHandle> request;
    std::shared_ptr<ResourceProvider> provider;
    std::unique_ptr<BundleResource> resource;

    [[nodiscard]] bool Is(LoadStatus status) const { return request && request->status == status; }
    void Release() {
        if (resource) provider->Release(&location, Is(LoadStatus::Failed) ? nullptr : resource.get());
        resource.reset();
    }
};

struct Waiter {
    std::vector<std::shared_ptr<ProvideHandle>> requests;
    std::shared_ptr<LoadOperation> operation;
    std::function<void(std::string)> then;

    /// Notes the progress. Nothing while the wait goes on; then an error text, or an empty one.
    std::optional<std::string> Poll() const {
        float done = 0, whole = 0;
        bool waiting = false;
        for (const auto& request : requests) {
            if (request->status == LoadStatus::Failed) return request->error;
            const bool arrived = request->status == LoadStatus::Succeeded;
            const float weight = static_cast<float>(std::max<int64_t>(request->location.size, 1));
            done += weight * (arrived ? 1 : request->progress ? request->progress() : 0);
            whole += weight;
            waiting |= !arrived;
        }
        // A retry starts from nothing, but a progress bar should not run backward.
        if (waiting) operation->progress = std::max(operation->progress, done / whole);
        return waiting ? std::nullopt : std::optional(std::string());
    }
};

struct State : Object {
    State() { Loop::On(Phase::Posted).Add(this, &State::Poll); }
    ~State() override {
        for (auto& [name, bundle] : bundles) bundle.Release();
    }

    std::shared_ptr<ProvideHandle> Request(Bundle& bundle) {
        if (bundle.request && !bundle.Is(LoadStatus::Failed)) return bundle.request;
        bundle.Release();
        bundle.request = std::make_shared<ProvideHandle>(ProvideHandle{bundle.location});
        bundle.provider = provider;
        if (provider) {
            bundle.resource = provider->Provide(bundle.request);
        } else {
            bundle.request->Complete(false, fmt::format("Nothing provides the bundle '{}'", bundle.location.name));
        }
        return bundle.request;
    }

    void Poll() {
        if (waiters.empty()) return;
        for (auto& [name, bundle] : bundles) {
            if (bundle.Is(LoadStatus::Failed)) bundle.Release();
        }
        for (Waiter& waiter : std::exchange(waiters, {})) {
            if (const auto outcome = waiter.Poll()) {
                waiter.then(*outcome);
            } else {
                waiters.push_back(std::move(waiter));
            }
        }
    }

    std::map<std::string, Bundle> bundles;
    std::vector<Waiter> waiters;
    std::shared_ptr<ResourceProvider> provider;
    std::function<std::string(const BundleLocation&)> transform;
};
EngineLocal<State> state;

std::unique_ptr<Asset> MakeAsset(const std::string& bundleName, const std::string& key) {
    const Bundle& bundle = state->bundles.at(bundleName);
    const auto contents = bundle.Is(LoadStatus::Succeeded) ? bundle.resource->GetAssetBundle() : nullptr;
    if (!contents) throw ContentError(fmt::format("'{}' is in the bundle '{}', which is not loaded", key, bundleName));
    const Data& document = contents->documents[key];
    if (document.Find("type")) return Catalog::ReadDataAsset(document);
    return std::make_unique<Template>(document);
}

/// Hands `work` the bundles behind a key or label, in the next frame.
LoadHandle StartOperation(std::string_view keyOrLabel,
                          void (*work)(const std::vector<std::string>&, const std::shared_ptr<LoadOperation>&)) {
    const auto operation = std::make_shared<LoadOperation>();
    Dispatcher::Post(&*state, [operation, work, name = std::string(keyOrLabel)] {
        const auto bundles = Catalog::BundlesOf(name);
        if (!bundles) return operation->Complete(fmt::format("The catalogue has no key or label '{}'", name));
        work(*bundles, operation);
    });
    return LoadHandle(operation);
}

}  // namespace

void BundleRequestOptions::Describe(Fields& f) {
    f("hash", hash)("crc", crc)("timeout", timeout)("redirectLimit", redirectLimit)("retryCount", retryCount);
}

void BundleLocation::Describe(Fields& f) {
    f("location", internalId)("size", size)("options", options)("assets", assets);
}

std::shared_ptr<const AssetBundle> AssetBundle::Parse(std::string_view bytes, std::string_view name) {
    try {
        Data documents = Data::Parse(bytes, name);
        return documents.IsMap() ? std::make_shared<AssetBundle>(AssetBundle{std::move(documents)}) : nullptr;
    } catch (const ContentError&) {
        return nullptr;
    }
}

void ProvideHandle::Complete(bool success, std::string errorText) {
    status = success ? LoadStatus::Succeeded : LoadStatus::Failed;
    error = success || !errorText.empty() ? std::move(errorText)
                                          : fmt::format("The bundle '{}' could not be loaded", location.name);
}

void Bundles::Add(const BundleLocation& location) {
    state->bundles[location.name].location = location;
    for (const auto& [key, labels] : location.assets) {
        Catalog::Add({.key = key,
                      .labels = labels,
                      .make = [name = location.name, key = key] { return MakeAsset(name, key); },
                      .counted = true,
                      .bundle = location.name});
    }
}

void Bundles::IndexFile(const ContentFile& file) {
    for (const ContentDocument& document : SplitDocuments(file)) {
        auto location = ReadAs<BundleLocation>(document.Parse());
        location.name = document.key;
        Add(location);
    }
}

void Bundles::AddProvider(std::unique_ptr<ResourceProvider> provider) { state->provider = std::move(provider); }

void Bundles::SetIdTransform(std::function<std::string(const BundleLocation&)> transform) {
    state->transform = std::move(transform);
}

std::string Bundles::TransformInternalId(const BundleLocation& location) {
    return state->transform ? state->transform(location) : location.internalId;
}

LoadHandle Bundles::GetDownloadSize(std::string_view keyOrLabel) {
    return StartOperation(keyOrLabel, [](const auto& names, const auto& operation) {
        for (const std::string& name : names) {
            const Bundle& bundle = state->bundles.at(name);
            const bool here =
                bundle.Is(LoadStatus::Succeeded) || (state->provider && state->provider->IsOnDevice(bundle.location));
            if (!here) operation->bytes += bundle.location.size;
        }
        operation->Complete();
    });
}

LoadHandle Bundles::DownloadDependencies(std::string_view keyOrLabel) {
    return StartOperation(keyOrLabel, [](const auto& names, const auto& operation) {
        Fetch(names, operation, [operation](std::string error) { operation->Complete(std::move(error)); });
    });
}

void Bundles::Fetch(const std::vector<std::string>& names, std::shared_ptr<LoadOperation> operation,
                    std::function<void(std::string)> then) {
    if (names.empty()) return then({});
    Waiter waiter{{}, std::move(operation), std::move(then)};
    for (const std::string& name : names) waiter.requests.push_back(state->Request(state->bundles.at(name)));
    state->waiters.push_back(std::move(waiter));
}

}  // namespace Vantrel
