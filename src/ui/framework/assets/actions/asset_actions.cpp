/*
 * Gives flow graphs their actions for fetching content by label or address, and adds them to the
 * registry at the end. The load actions share one path: entering the state starts a load, a
 * completion callback settles it, and Succeed or Fail ends the state through a common step that
 * does nothing unless the action waits. Work that has to outlive the graph belongs to the world,
 * while callbacks that write the action's variables belong to the action. Actions that work on a
 * label can also follow a running load, and sample it on each update for progress and speed.
 */
#include "ui/framework/assets/actions/asset_actions.h"

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/content/bundles.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/graph/flow_action.h"
#include "ui/framework/assets/asset_components.h"
#include "ui/framework/assets/sprite_library.h"
#include "ui/framework/assets/template_library.h"

namespace Vantrel::UIToolKit::Actions {
namespace {

/// Registers the libraries that a label holds; asked to wait, it finishes once they are loaded. With no label it
/// does nothing.
class RegisterLibraries : public FlowAction {
protected:
    using Register = void (*)(std::string_view label, std::function<void()> onCompleted);
    RegisterLibraries(const char* waitName, Register registerAll) : waitName_(waitName), register_(registerAll) {}

private:
    // The key under which Describe reads the wait flag. It is a parameter because the two kinds of
    // graph spell it differently, and a changed spelling would no longer match their data.
    const char* waitName_;
    Register register_;
    Var<std::string> label;
    Var<bool> waitUntilLoaded;

    void Describe(Fields& f) override { f("label", label)(waitName_, waitUntilLoaded); }
    void OnEnter() override {
        // An empty label has to finish here, because nothing is registered for it and so no
        // callback would ever end the state.
        if (label->empty() || !*waitUntilLoaded) Finish();
        if (!label->empty()) register_(*label, Guard(this, [this] { Finish(); }));
    }
};

/// Its graphs spell the wait "waiUntilLoaded".
class RegisterSpriteLibraries final : public RegisterLibraries {
public:
    RegisterSpriteLibraries() : RegisterLibraries("waiUntilLoaded", &SpriteLibrary::RegisterSpriteLibraries) {}
};

class RegisterTemplateLibraries final : public RegisterLibraries {
public:
    RegisterTemplateLibraries() : RegisterLibraries("waitUntilLoaded", &TemplateLibrary::RegisterTemplateLibraries) {}
};

class DownloadAllSprites final : public InstantAction {
    Var<std::string> libraryName;

    void Describe(Fields& f) override { f("libraryName", libraryName); }
    void Work() override {
        // A name under which no library is found is passed over without an error.
        if (const Ref<SpriteLibrary> library = SpriteLibrary::GetLibrary(*libraryName)) library->DownloadDependencies();
    }
};

}  // namespace
}  // namespace Vantrel::UIToolKit::Actions

namespace Vantrel::Assets::Action {
namespace {

// Megabytes are decimal here: 5,000,000 bytes count as 5.
constexpr float kMegabytesPerByte = 0.000001f;
// The speed is worked out once more than this much time has built up, not on every frame.
constexpr float kSpeedSampleSeconds = 0.3f;

/// The owner of work that goes on when its graph has ended.
Owner Lasting() { return &World::Current(); }

/// An action that does not wait finishes at once, and sends neither event.
class LoadAction : public FlowAction {
protected:
    void Succeed() { End(onCompleted); }
    // The code is written before the event goes out, so that whatever onError leads to can read
    // it.
    void Fail(const LoadHandle& load) {
        errorCode = load.Error();
        End(onError);
    }

    /// Runs `keep` on what the load brings, even if the graph has ended by then, and reports the outcome.
    /// `keep` answers what it did, for the log.
    void Conclude(const LoadHandle& load, std::string name, std::function<std::string(const LoadHandle&)> keep) {
        // Only the report is tied to this action. The callback below belongs to the world, so
        // `keep` still runs when there is no longer a state to report to.
        const auto report = Guard(this, [this](const LoadHandle& done, bool kept) { kept ? Succeed() : Fail(done); });
        // Everything that the callback uses is copied into it, the verbose flag included, because
        // the action may be gone by the time the load ends.
        load.OnCompleted(Lasting(), [=, logs = *verbose](const LoadHandle& done) {
            if (!done.Succeeded()) {
                if (logs) Log::Error("Failed to instantiate {}: {}", name, done.Error());
                return report(done, false);
            }
            // Runs before the report, so that what the load brought is already in place when
            // onCompleted is sent.
            const std::string made = keep(done);
            if (logs) Log::Info("{}: {}", name, made);
            report(done, true);
        });
    }

    Var<bool> wait, verbose;
    FlowEvent onCompleted, onError;
    Var<std::string> errorCode;

private:
    void End(const FlowEvent& event) {
        // A state that does not wait was already finished by OnEnter, so there is nothing left to
        // end.
        if (!*wait) return;
        // Before the event, which may enter this state again.
        Finish();
        Send(event);
    }
};

/// Reports the progress and the speed of everything under a label.
class LabelAction : public LoadAction {
protected:
    void DescribeProgress(Fields& f) {
        f("verbose", verbose)("onError", onError)("errorCode", errorCode)("percentage", percentage);
        f("downloadSpeed", downloadSpeed)("downloadSpeedFormatted", downloadSpeedFormatted);
        f("downloadSize", downloadSize);
    }

    // Comes first on each entry, since the same action can be entered more than once. Clearing the
    // handle keeps OnUpdate idle until Follow is called, and the zeroed sample makes the first
    // speed count from the start of the new load.
    void ResetProgress() {
        loadAsyncOp = {};
        lastPercentage = timeSinceLastSpeedUpdate = 0;
    }

    void Follow(const LoadHandle& load) {
        loadAsyncOp = load;
        // The last frame's update never sees the end.
        load.OnCompleted(this, [this](const LoadHandle& done) {
            if (done.Succeeded()) percentage = 1;
        });
    }

    Var<std::string> label, downloadSpeedFormatted;
    Var<float> percentage, downloadSpeed, downloadSize;

private:
    void OnUpdate() override {
        if (!loadAsyncOp.IsValid()) return;
        const float progress = loadAsyncOp.Progress();
        percentage = progress;
        timeSinceLastSpeedUpdate += Time::Delta();
        if (timeSinceLastSpeedUpdate > kSpeedSampleSeconds) SampleSpeed(progress);
        if (*verbose) {
            Log::Info("Loading dependencies for {}. Total downloadable size {}Mb. Progress: {}%", *label, *downloadSize,
                      progress * 100);
        }
    }

    // Turns the progress made since the last sample into megabytes per second. From 0.20 to 0.50
    // of 10 Mb in 0.4 s is 0.3 * 10 / 0.4 = 7.5, shown in MB/s; from 0.20 to 0.22 in 0.5 s is 0.4,
    // shown as 400 in KB/s. The time is above kSpeedSampleSeconds here, so the division never
    // meets a zero.
    void SampleSpeed(float progress) {
        const float speed = (progress - lastPercentage) * *downloadSize / timeSinceLastSpeedUpdate;
        // Both marks move together and only after the division, so that each sample covers just
        // the stretch since the one before.
        lastPercentage = progress;
        timeSinceLastSpeedUpdate = 0;
        // Rounds to two decimals: 1.2345 becomes 123 hundredths, or 1.23. The text below is made
        // from the unrounded speed.
        downloadSpeed = std::nearbyint(speed * 100) / 100;
        downloadSpeedFormatted =
            speed < 1 ? FormatNumber(speed * 1000, "n2") + "KB/s" : FormatNumber(speed, "n2") + "MB/s";
    }

    // Invalid until Follow is called, which is how OnUpdate knows that there is nothing to
    // measure.
    LoadHandle loadAsyncOp;
    float lastPercentage = 0;
    float timeSinceLastSpeedUpdate = 0;
};

// When it waits, it goes through two loads in turn, the size and then the download, and a failure
// of either ends in onError. When it does not wait, it starts the download and leaves, without
// size, progress or events.
class DownloadDependencies final : public LabelAction {
    void Describe(Fields& f) override {
        f("labelName", label)("waitUntilLoaded", wait)("onComplete", onCompleted);
        DescribeProgress(f);
        // A graph that sets no label fails while it is being read, not later when the state is
        // entered.
        f.AfterRead([this](const Data& parameters) {
            if (!label.IsSet()) parameters.Fail("Label name should not be empty");
        });
    }

    void OnEnter() override {
        ResetProgress();
        if (*wait) {
            Bundles::GetDownloadSize(*label).OnCompleted(this, [this](const LoadHandle& size) { OnSize(size); });
        } else {
            Bundles::DownloadDependencies(*label);
            Finish();
        }
    }

    void OnSize(const LoadHandle& size) {
        if (!size.Succeeded()) return Fail(size);
        // Has to be known before Follow, because the speed samples multiply the progress by it.
        downloadSize = size.Bytes() * kMegabytesPerByte;
        if (*verbose)
            Log::Info("Attempt to load dependencies for for {}. Total downloading size {}Mb.", *label, *downloadSize);
        const LoadHandle download = Bundles::DownloadDependencies(*label);
        Follow(download);
        download.OnCompleted(this, [this](const LoadHandle& done) { OnDownloaded(done); });
    }

    void OnDownloaded(const LoadHandle& download) {
        if (download.Succeeded()) {
            // Logged before Succeed, which finishes the state and sends an event that may enter it
            // again.
            if (*verbose)
                Log::Info("All dependencies for {} loaded. Total downloadable size {}Mb.", *label, *downloadSize);
            return Succeed();
        }
        if (*verbose)
            Log::Info("Failed to load dependencies for {}. Total downloadable size {}Mb.", *label, *downloadSize);
        Fail(download);
    }
};

/// Clones live for good, and so does a load that is never released. A label may also be on art or layouts, which
/// have no need of either.
std::string KeepDataAssets(const LoadHandle& load, bool clone) {
    const std::vector<Ref<Asset>> assets = load.Results<Asset>();
    std::string name;
    // The name left after the loop is the last asset's, which is enough because the message uses
    // it only when there is exactly one.
    for (const Ref<Asset>& asset : assets) name = (clone && asset->IsDataAsset() ? asset->Clone() : asset)->Name();
    // Has to follow the loop, which clones from the loaded assets. Without cloning the load is
    // kept, because the assets themselves are then what stays in use.
    if (clone) load.Release();
    // One asset named Prices that is not cloned gives "Prices instantiated"; three that are cloned
    // give "3 assets instantiated and cloned".
    return fmt::format("{} instantiated{}", assets.size() == 1 ? name : fmt::format("{} assets", assets.size()),
                       clone ? " and cloned" : "");
}

class InstantiateAllDataAssets final : public LabelAction {
    // Cloning is the default, and a graph has to turn it off to keep the loaded assets themselves.
    Var<bool> cloneAfterInstantiate{true};

    void Describe(Fields& f) override {
        f("label", label)("waitForInstantiated", wait)("cloneAfterInstantiate", cloneAfterInstantiate);
        f("onCompleted", onCompleted);
        DescribeProgress(f);
    }

    void OnEnter() override {
        ResetProgress();
        // Leaving early does not call anything off: the load is still started below, and Conclude
        // hangs its callback on the world.
        if (!*wait) Finish();
        Log::Info("InstantiateAllDataAssets: {}", *label);
        // The size is asked first, so that its answer comes before anything is fetched. The load does not wait for
        // it: the graph may have ended by then.
        Bundles::GetDownloadSize(*label).OnCompleted(
            this, [this](const LoadHandle& size) { downloadSize = size.Bytes() * kMegabytesPerByte; });
        const LoadHandle load = Catalog::LoadAll<Asset>(*label);
        Follow(load);
        Conclude(load, *label,
                 [clone = *cloneAfterInstantiate](const auto& done) { return KeepDataAssets(done, clone); });
    }
};

class AddressAction : public LoadAction {
protected:
    void Describe(Fields& f) override {
        f("address", address)("waitForInstantiated", wait)("verbose", verbose);
        f("onCompleted", onCompleted)("onError", onError)("errorCode", errorCode);
    }

    Var<std::string> address;
};

class InstantiateNode final : public AddressAction {
    void OnEnter() override {
        if (!*wait) Finish();
        // Nothing is released here, because the new node carries the load in its releaser
        // component and lets it go when it is destroyed.
        Conclude(Catalog::Load<Template>(*address), *address, [](const LoadHandle& load) {
            return Components::ObjectAsyncOpReleaser::InstantiateHolding(load)->Name() + " instantiated";
        });
    }
};

class InstantiateDataAsset final : public AddressAction {
    Var<bool> cloneAfterInstantiate{true};

    void Describe(Fields& f) override {
        AddressAction::Describe(f);
        f("cloneAfterInstantiate", cloneAfterInstantiate);
    }

    void OnEnter() override {
        if (!*wait) Finish();
        // KeepDataAssets reads the results as a list, so a single address goes through the same
        // steps as a label.
        Conclude(Catalog::Load<Asset>(*address), *address,
                 [clone = *cloneAfterInstantiate](const auto& done) { return KeepDataAssets(done, clone); });
    }
};

}  // namespace
}  // namespace Vantrel::Assets::Action

// The action types sit in unnamed namespaces, so this function is the only way for the rest of the
// program to reach them, and a new action has to be added here. The DownloadDependencies and
// InstantiateNode named below are the actions, not the components of the same names in
// Assets::Components.
void Vantrel::RegisterAssetActions(Registry& registry) {
    using namespace Assets::Action;
    using namespace UIToolKit::Actions;
    registry.Add<RegisterSpriteLibraries>().Add<DownloadAllSprites>();
    registry.Add<RegisterTemplateLibraries>();
    registry.Add<DownloadDependencies>().Add<InstantiateNode>();
    registry.Add<InstantiateAllDataAssets>().Add<InstantiateDataAsset>();
}
