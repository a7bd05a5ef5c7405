// Bundles, from the flow actions down to the wire.
#include "core/codec/codec_util.h"
#include "platform/base/time.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"
#include "platform/graph/register.h"
#include "platform/net/net_server.h"
#include "platform/render/graphics.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/assets/remote_bundle_provider.h"
#include "ui/framework/assets/sprite_library.h"

namespace Vantrel::CustomAssets {
namespace {

// Serves both as the body the servers send and as the source of the announced checksum, so
// changing it keeps the two in agreement. The second entry's key, Winter Banner, differs from its
// node name, Banner.
constexpr char kBundle[] = "Winter Icons: { type: SpriteLibrary }\nWinter Banner: { name: Banner }\n";

class Downloads : public EngineTest {
protected:
    Downloads() {
        // The other tests of this program draw, and that must start before the first socket.
        Graphics::EnsureStarted();
        RegisterGraph(Registry::Current());
        RegisterAssets(Registry::Current());
        // The provider is added through a flow action, as the tests' downloads are too, and not by
        // a direct call.
        Build("AddRemoteBundleProvider: {}");
    }

    // Registers the bundle under one fixed name, label and checksum. The size of 2'000'000 is a
    // declared figure, unrelated to the length of kBundle; the size and speed expectations are
    // worked out from it.
    static void Announce(std::string url, int retryCount) {
        BundleLocation location{"winter", std::move(url), 2'000'000};
        location.options = {.hash = "v1", .crc = CodecUtil::Crc32(kBundle), .timeout = 1, .retryCount = retryCount};
        location.assets["Winter Icons"] = {"winter"};
        location.assets["Winter Banner"] = {"winter"};
        Bundles::Add(location);
    }
    /// Each request adds `mark` to `asked`, and gets the next of `bodies`; when they run out, a 500.
    void Serve(NetServer& server, char mark, std::vector<std::string> bodies) {
        // The counter lives inside the lambda, hence mutable, and goes on from request to request.
        // Calling Serve again starts a fresh list, while `asked` is shared by both servers and so
        // records the order across hosts.
        server.answer = [this, mark, bodies, next = size_t(0)](const HttpRequest&) mutable {
            asked += mark;
            return next < bodies.size() ? HttpResponse{200, bodies[next++]} : HttpResponse{500};
        };
    }
    void ServeBothHosts(std::vector<std::string> backupBodies) {
        ASSERT_TRUE(primary.ListenInMemory("http://cdn.game.test:80"));
        ASSERT_TRUE(backup.ListenInMemory("http://cdn-bck.game.test:80"));
        // With no bodies the primary answers 500 to everything, so a good download has to come
        // from the backup.
        Serve(primary, 'P', {});
        Serve(backup, 'B', std::move(backupBodies));
    }
    static TestFlow Download() {
        return TestFlow(
            "DownloadDependencies: { labelName: winter, waitUntilLoaded: true, onComplete: DONE, "
            "onError: FAILED, errorCode: $error, percentage: $part, downloadSize: $size, "
            "downloadSpeed: $speed, downloadSpeedFormatted: $speedText }",
            "error: string, part: float, size: float, speed: float, speedText: string");
    }
    static std::string Outcome(TestFlow& flow) {
        // An EXPECT and not an ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(RunUntil([&] { return flow.Finished(); }));
        return flow.Events();
    }

    NetServer primary, backup;
    std::string asked;
};

TEST_F(Downloads, TheLaterHalfOfTheRetriesGoToTheBackupHost) {
    ServeBothHosts({});
    // With r retries there are r + 1 attempts, and the last (r + 1) / 2 of them, rounded down, go
    // to the backup. For r = 4 that is 2 of 5: PPPBB.
    const char* const attempts[] = {"P", "PB", "PPB", "PPBB", "PPPBB", "PPPBBB"};
    for (int retries = 0; retries < 6; ++retries) {
        Announce("http://cdn.game.test/winter", retries);
        TestFlow flow = Download();
        EXPECT_EQ(Outcome(flow), "FAILED");
        // The exchange also empties the log, so each round compares its own requests alone.
        EXPECT_EQ(std::exchange(asked, {}), attempts[retries]);
        // The reported error belongs to the last attempt, which is on the backup as soon as there
        // is one retry.
        EXPECT_EQ(flow.Text("error").find("cdn-bck.game.test/winter") != std::string::npos, retries > 0);
    }
    // Of the six rounds, just the one with three retries can log 3/3; the longer ones count to 4
    // and 5.
    EXPECT_EQ(Logged("retrying (3/3)..."), 1);
    EXPECT_EQ(Logged("Releasing null asset bundle"), 6);
    // The suffix goes at the end of the host's first label, before the port. Dots in the user part
    // and in the path must not mislead the search.
    EXPECT_EQ(RemoteBundleResource::ComputeSecondaryLocation("https://a.b@host:8/x.y"), "https://a.b@host-bck:8/x.y");
}

TEST_F(Downloads, AWrongChecksumIsRefusedAndAGoodBundleIsDownloadedOnce) {
    ServeBothHosts({"Winter Icons: { name: Forged }", kBundle});
    Announce("http://cdn.game.test/winter", 3);
    TestFlow first = Download();
    EXPECT_EQ(Outcome(first), "DONE");
    // Two 500s from the primary, then the forged body, then the good one. A checksum mismatch uses
    // up an attempt just like a server error, so three retries are exactly enough here.
    EXPECT_EQ(asked, "PPBB");
    EXPECT_EQ(Logged("CRC mismatch"), 1);
    // Sizes are reported in millions of bytes: 2'000'000 becomes 2.
    EXPECT_FLOAT_EQ(first.Get<float>("size"), 2);
    EXPECT_EQ(first.Get<float>("part"), 1);

    // The next start: a new provider, with only the profile to go by.
    BundleLocation location{"winter", "http://cdn.game.test/winter"};
    location.options = {.hash = "v1", .crc = CodecUtil::Crc32(kBundle)};
    RemoteBundleProvider provider;
    const auto request = std::make_shared<ProvideHandle>(ProvideHandle{location});
    EXPECT_TRUE(provider.IsOnDevice(location));
    EXPECT_TRUE(provider.Provide(request)->GetAssetBundle());
    // Name and address stay the same, so the hash alone decides whether the stored bundle still
    // counts.
    location.options->hash = "v2";
    EXPECT_FALSE(provider.IsOnDevice(location));
    EXPECT_THROW(provider.Release(nullptr, nullptr), std::invalid_argument);
}

TEST_F(Downloads, AStalledServerTimesOutAndASecondTryWorks) {
    ASSERT_TRUE(primary.ListenOnLoopback());
    // Two bodies, so that one is left for the second try even if the silent request has used up
    // the first.
    Serve(primary, 'P', {kBundle, kBundle});
    primary.SetSilent(true);
    Announce(primary.Address() + "/winter", 0);
    TestFlow flow = Download();
    // This server listens on a real socket, so the wait is RunLiveUntil and not the RunUntil
    // inside Outcome.
    ASSERT_TRUE(RunLiveUntil([&] { return flow.Finished(); }));
    EXPECT_EQ(flow.Events(), "FAILED");
    EXPECT_NE(flow.Text("error").find("timeout"), std::string::npos);

    primary.SetSilent(false);
    // Announced under the same bundle name but without options, so it brings neither the timeout
    // of 1 nor a checksum. Entering the same flow again then picks it up.
    BundleLocation patient{"winter", primary.Address() + "/winter"};
    Bundles::Add(patient);
    flow.Enter();
    ASSERT_TRUE(RunLiveUntil([&] { return flow.Finished(); }));
    EXPECT_EQ(flow.Events(), "DONE");
}

TEST_F(Downloads, ALocalFileNeverGoesToTheNetwork) {
    const std::string path = Profile::Path("winter.yaml");
    Announce(path, 3);
    // The first pair fixes the element type, which lets the second be written in bare braces. The
    // torn file fails on its checksum, and despite three allowed retries no retry is logged.
    for (const auto& [bytes, outcome] : {std::pair("torn", "FAILED"), {kBundle, "DONE"}}) {
        ASSERT_TRUE(Files::WriteAtomically(path, bytes));
        TestFlow flow = Download();
        EXPECT_EQ(Outcome(flow), outcome);
        EXPECT_EQ(flow.Get<float>("size"), 0);
    }
    EXPECT_EQ(Logged("retrying"), 0);
}

/// Arrives at a quarter of the bundle a second, and fails at the half.
struct SlowProvider final : ResourceProvider {
    // Returns null because the outcome arrives later through the handle. Progress is elapsed
    // seconds over four, so it stands at 0.5 when the timer reports failure after two seconds. The
    // timer is bound to `scope`, a member of the provider.
    std::unique_ptr<BundleResource> Provide(const std::shared_ptr<ProvideHandle>& handle) override {
        handle->progress = [start = Time::Now()] { return static_cast<float>(Time::Now() - start) / 4; };
        Timer::After(&scope, 2, [handle] { handle->Complete(false); });
        return nullptr;
    }
    void Release(const BundleLocation*, Object*) override {}
    std::type_index GetDefaultType(const BundleLocation&) const override { return typeid(BundleResource); }
    bool IsOnDevice(const BundleLocation&) const override { return false; }
    Scope scope;
};

TEST_F(Downloads, ProgressAndSpeedStartAfreshOnEachTry) {
    Bundles::AddProvider(std::make_unique<SlowProvider>());
    Announce("slow", 0);
    TestFlow flow = Download();
    for (int attempt = 0; attempt < 2; ++attempt) {
        RunFor(0.45);
        // A quarter of 2'000'000 bytes a second is 500'000, that is 0.5 in millions and 500.00KB/s
        // as text.
        EXPECT_GT(flow.Get<float>("speed"), 0.4f);
        RunFor(0.6);
        // By now 0.45 + 0.6 = 1.05 seconds have passed, and 1.05 / 4 = 0.2625 lies within the
        // tolerance. Progress or time carried over from the first try would push the second one
        // out of it.
        EXPECT_NEAR(flow.Get<float>("part"), 0.25f, 0.02f);
        EXPECT_EQ(flow.Text("speedText"), "500.00KB/s");
        EXPECT_EQ(Outcome(flow), "FAILED");
        flow.Enter();
    }
}

TEST_F(Downloads, InstantiatingFetchesTheBundleAndOutlivesTheGraph) {
    ServeBothHosts({kBundle});
    Announce("http://cdn.game.test/winter", 1);
    // The flow is stopped at once, and the library must still arrive. Its one retry is needed, as
    // the primary refuses and the backup holds the bundle.
    TestFlow("InstantiateAllDataAssets: winter").Stop();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(UIToolKit::SpriteLibrary::GetLibrary("Winter Icons")); }));
    EXPECT_EQ(UIToolKit::SpriteLibrary::GetLibrary("Winter Icons")->Name(), "Winter Icons(Clone)");

    TestFlow node("InstantiateNode: { address: Winter Banner, waitForInstantiated: true, onCompleted: DONE }");
    // The backup had a single good body, so fetching the bundle a second time would fail; the
    // banner has to come from the bundle already obtained.
    EXPECT_EQ(Outcome(node), "DONE");
    const LoadHandle load = Catalog::Load<Template>("Winter Banner");
    Step(3);
    const Ref<Template> banner = load.Result<Template>();
    // After this release the instantiated node is what keeps the template alive. Destroying that
    // node lets the template go, and the reference turns false.
    load.Release();
    EXPECT_TRUE(banner);
    World::Current().Find("Banner(Clone)")->Destroy();
    Step();
    EXPECT_FALSE(banner);

    TestFlow missing("InstantiateDataAsset: { address: Nothing, waitForInstantiated: true, onError: FAILED }");
    EXPECT_EQ(Outcome(missing), "FAILED");
}

}  // namespace
}  // namespace Vantrel::CustomAssets
