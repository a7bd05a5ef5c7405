// Sprite and template libraries, their setters, and the launcher.
#include "platform/content/layout.h"
#include "platform/widgets/image.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/assets/asset_launcher.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/assets/sprite_library.h"
#include "ui/framework/assets/template_library.h"

namespace Vantrel::UIToolKit {
namespace {

class Libraries : public WidgetTest {
protected:
    Libraries() {
        RegisterAssets(Registry::Current());
        // Levels 1 and 3 exist and 2 does not, so the highest level is not the same as the number
        // of sprites.
        for (const char* name : {"gem_1", "gem_3", "coin", "unknown"}) AddSprite(std::string("test/") + name);
        for (const char* name : {"gold_1", "gold_4", "rosegold_7", "gold_x"}) {
            Catalog::Add({std::string("glint/") + name, {}, [] {
                              return std::make_unique<Template>(Data::Parse("{ name: Glint, size: 10 }", "inline"));
                          }});
        }
        // The entries overlap with real keys on purpose: test/coin exists, yet the name coin is
        // mapped to test/gem_1. This shows that an entry goes before the prefix.
        Define("Icons",
               "{ type: SpriteLibrary, prefix: test/, default: test/unknown, preproccessAssetLevels: true,"
               "  entries: { coin: test/gem_1, money: test/coin } }");
        Define("Glints", "{ type: TemplateLibrary, prefix: glint/ }");
        SpriteLibrary::RegisterSpriteLibraries("tested");
        TemplateLibrary::RegisterTemplateLibraries("tested");
        // Registration loads the libraries over the following steps, so the fixture waits here
        // before a test looks them up.
        Step(2);
    }
    static void AddSprite(const std::string& key) {
        // All sprites share the same art; tests can tell them apart by name alone, which is what
        // Shown returns.
        Catalog::Add({key, {}, [] { return std::make_unique<Sprite>(Sprite::Find("emoji:🦊")->Art()); }});
    }
    static void Define(const std::string& key, const char* yaml) {
        // The factory keeps the bare pointer and parses on each call, so `yaml` must outlive the
        // catalog entry. String literals do.
        Catalog::Add({key, {"tested"}, [yaml] { return Catalog::ReadDataAsset(Data::Parse(yaml, "inline")); }, true});
    }
    static std::string Shown(const Ref<Node>& node) {
        const Ref<Sprite> sprite = node->GetComponent<Image>()->GetSprite();
        return sprite ? sprite->Name() : "";
    }
};

TEST_F(Libraries, NamesAreClampedToTheHighestLevelOrFallToTheDefault) {
    // Level 9 is clamped to 3, and 03 is read as the number 3. Level 0, a level that is no number,
    // an unknown family and an empty name take the default. Entries are followed for one step:
    // money gives test/coin and does not go on to coin's own entry.
    const std::pair<const char*, const char*> cases[] = {
        {"gem_9", "gem_3"},    {"gem_03", "gem_3"}, {"gem_1", "gem_1"}, {"gem_0", "unknown"}, {"gem_x", "unknown"},
        {"ruby_2", "unknown"}, {"", "unknown"},     {"money", "coin"},  {"coin", "gem_1"},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ((*SpriteLibrary::GetLibrary("Icons"))[name].key, std::string("test/") + key) << name;
    // Sprite and template libraries are registered apart, so a name from one kind is not found in
    // the other.
    EXPECT_FALSE(SpriteLibrary::GetLibrary("Glints"));
    // The 7 comes from rosegold_7, as gold's own numbered entries end at 4; gold_x adds no level.
    // A family without entries reports 1.
    EXPECT_EQ(TemplateLibrary::GetLibrary("Glints")->GetHighestLevel("gold"), 7);
    EXPECT_EQ(TemplateLibrary::GetLibrary("Glints")->GetHighestLevel("iron"), 1);
}

TEST_F(Libraries, TheLibraryEnabledLastIsTheRegisteredOne) {
    const Ref<SpriteLibrary> first = SpriteLibrary::GetLibrary("Icons");
    const Ref<Asset> second = first->Clone();
    // Destroying the older library must not unregister the newer one that took over its name.
    Catalog::Destroy(first);
    EXPECT_EQ(SpriteLibrary::GetLibrary("Icons"), second);
    Catalog::Destroy(second);
    EXPECT_FALSE(SpriteLibrary::GetLibrary("Icons"));

    int calls = 0;
    SpriteLibrary::RegisterSpriteLibraries("no such label", [&] { ++calls; });
    Step(3);
    // A label that matches nothing still runs the callback, and once, so a caller waiting for it
    // is not left hanging.
    EXPECT_EQ(calls, 1);
}

// As the results lesson loads the results' sprites while it runs, and lets them go when it ends.
TEST_F(Libraries, ALibraryLoadedForAWhileLeavesTheRegisteredOneInPlace) {
    const Ref<SpriteLibrary> registered = SpriteLibrary::GetLibrary("Icons");
    LoadHandle load = Catalog::Load<SpriteLibrary>("Icons");
    Step(2);
    ASSERT_TRUE(load.Succeeded());
    // Loading the asset again puts a second library in front under the same name. Releasing the
    // load removes it, and the earlier one has to come back with its entries intact.
    EXPECT_EQ(SpriteLibrary::GetLibrary("Icons"), load.Result<SpriteLibrary>());
    load.Release();
    Step(2);
    EXPECT_EQ(SpriteLibrary::GetLibrary("Icons"), registered);
    EXPECT_EQ((*SpriteLibrary::GetLibrary("Icons"))["money"].key, "test/coin");
}

TEST_F(Libraries, TheLastRequestWinsAndARepeatRunsTheEarlierCallback) {
    const Ref<Node> node = Build("{ image: {}, SetSpriteFromLibrary: { library: Icons, name: money } }");
    Step(2);
    EXPECT_EQ(Shown(node), "test/coin");
    std::string calls;
    SpriteLibrary::SetSpriteForNode(node, "Icons", "gem_1", [&] { calls += "a"; });
    // Asked for before gem_1 has loaded, so it replaces that request and callback "a" is dropped.
    SpriteLibrary::SetSpriteForNode(node, "Icons", "gem_3", [&] { calls += "b"; });
    Step(2);
    SpriteLibrary::SetSpriteForNode(node, "Icons", "gem_3", [&] { calls += "c"; });
    // The repeat names the sprite already shown, so it answers at once, without a step, by running
    // the stored "b" again; the new "c" is not called.
    EXPECT_EQ(calls, "bb");
    EXPECT_EQ(Shown(node), "test/gem_3");
    // A null node is accepted and the call does nothing visible.
    SpriteLibrary::SetSpriteForNode(nullptr, "Icons", "gem_3");
}

TEST_F(Libraries, AFailedLoadIsTriedAgain) {
    const Ref<Node> node = Build("image: {}");
    // Adding under an existing key replaces its factory, which is how the test breaks the sprite
    // and later mends it.
    Catalog::Add({"test/gem_1", {}, []() -> std::unique_ptr<Asset> { throw ContentError("torn picture"); }});
    ExpectError("torn picture");
    SpriteLibrary::SetSpriteForNode(node, "Icons", "gem_1");
    Step(4);
    AddSprite("test/gem_1");
    // Same node and same name as the failed request. It must not be taken for a repeat of a
    // finished one, or the picture would stay missing.
    SpriteLibrary::SetSpriteForNode(node, "Icons", "gem_1");
    Step(2);
    EXPECT_EQ(Shown(node), "test/gem_1");
}

TEST_F(Libraries, EachRequestForATemplateAddsACopy) {
    const Ref<Node> node = Build("size: 80");
    for (int copies = 1; copies <= 2; ++copies) {
        TemplateLibrary::SetTemplateFromTemplateLibrary(node, "Glints", "gold_4", true);
        Step(2);
        EXPECT_EQ(node->ChildCount(), copies);
    }
    // The copy takes the 80 by 80 of its parent and not the size 10 written in the template.
    EXPECT_EQ(node->Child(1)->Size(), (Vec2{80, 80}));
}

struct Launcher final : AssetLauncher {
    Ref<Node> made;
    Routine Assemble() {
        InstantiateAsset("glint/gold_1");
        LoadAsset<Sprite>("test/coin");
        InstantiateAsset("missing");
        // Waits for all the requests above, the failing one included; a failure that held up the
        // wait would leave `made` null.
        co_await WaitForLoaded.Wait();
        // Looked up by the name inside the template, Glint, and not by the catalog key.
        made = GetLoadedAsset("Glint");
    }
};

TEST_F(Libraries, ALauncherGoesOnAfterAFailureAndTakesItsCopiesWithIt) {
    const Ref<Launcher> launcher = Node::Create("launcher")->AddComponent<Launcher>();
    launcher->StartRoutine(launcher->Assemble());
    Step(3);
    // Copied out first, because the launcher goes away with its node and could no longer be asked
    // for `made`.
    const Ref<Node> made = launcher->made;
    ASSERT_TRUE(made);
    EXPECT_EQ(Logged("Unable to load missing"), 1);
    launcher->GetNode()->Destroy();
    Step(2);
    EXPECT_FALSE(made);
}

}  // namespace
}  // namespace Vantrel::UIToolKit
