/*
 * Checks how layouts become nodes and how assets are loaded, shared and released. The fixture
 * registers a component and an asset type and adds one catalog entry that is read from inline
 * text. Layouts and load calls then refer to them by name, by key or by label. Loads complete in a
 * later step, so tests look at results only after one.
 */
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "support/engine_test.h"

namespace Vantrel {
namespace {

// Counts how many of its assets are enabled at the moment, which shows from outside when one is
// created and when it goes. The count is shared by the whole process.
struct Tips : Asset {
    static inline int enabled = 0;
    std::vector<std::string> lines;
    void Describe(Fields& f) override { f("lines", lines); }
    void OnEnable() override { ++enabled; }
    void OnDisable() override { --enabled; }
};

// Holds one of each kind of reference a layout can fill: nodes, an asset and a method call. Add is
// registered by name so that a call written in a layout can reach it.
struct Link : Component {
    int count = 0;
    std::vector<Ref<Node>> targets;
    Ref<Tips> tips;
    MethodCall call;
    void Describe(Fields& f) override {
        f("count", count)("targets", targets)("tips", tips)("call", call).Method("Add", this, &Link::Add);
    }
    void Add(int amount) { count += amount; }
};

class Content : public EngineTest {
protected:
    Content() {
        Registry::Current().Add<Link>("link").Add<Tips>("Tips");
        const auto read = [] { return Catalog::ReadDataAsset(Data::Parse("{type: Tips, lines: [a, b]}", "tips")); };
        Catalog::Add({"Test Tips", {"test"}, read, true});
    }
};

TEST_F(Content, AMistakeIsRefusedWithFileLineAndName) {
    // The line in each message is that of the mistake itself, so a field on the third line is
    // reported as inline:3. For the unclosed list only the place is compared, and an anchor that
    // contains itself must end in an error rather than in endless nesting.
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nlnk: 1", "inline:2: unknown component or parameter 'lnk'"},
        {"link:\n  count: 1\n  cont: 2", "inline:3: unknown field 'cont'"},
        {"link: many", "inline:1: 'many' is not a whole number"},
        {"children:\n  - link: {targets: [nobody]}", "inline:2: there is no Node 'nobody'"},
        {"link: {tips: Nothing}", "inline:1: there is no Tips 'Nothing'"},
        {"use: no_such_widget", "inline:1: unknown widget 'no_such_widget'"},
        {"\nanchor: middle", "inline:2: unknown anchor 'middle'"},
        {"size: 1\nsize: 2", "inline:2: 'size' is given twice"},
        {"children: [", "inline:1: "},
        {"&loop {children: [*loop]}", "inline:1: nested too deeply"},
    };
    for (const auto& [layout, message] : cases) {
        try {
            Build(layout);
            ADD_FAILURE() << "Accepted " << layout;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

TEST_F(Content, ACopyPointsAtItsOwnNodesAndAtTheSameOutsideOnes) {
    const Ref<Node> root = Build(R"(
children:
  - { name: outside }
  - name: row
    link: { count: 3, targets: [inside, outside], tips: Test Tips }
    children: [{ name: inside, link: { call: { target: row, method: Add, argument: 4 } } }])");
    // References within the copied branch move over to the copy, while outside lies beyond it and
    // stays the same node.
    const Ref<Node> copy = root->Find("row")->Clone(root);
    const Ref<Link> link = copy->GetComponent<Link>();
    EXPECT_EQ(copy->Name(), "row(Clone)");
    EXPECT_TRUE(link->targets[0] == copy->Find("inside"));
    EXPECT_TRUE(link->targets[1] == root->Find("outside"));
    EXPECT_EQ(link->tips->lines.size(), 2);

    // The copied call targets the copied row, so its 3 becomes 3 + 4 = 7 and the original keeps 3.
    copy->Find("inside")->GetComponent<Link>()->call.Invoke(copy->Find("inside"));
    EXPECT_EQ(link->count, 7);
    EXPECT_EQ(root->Find("row")->GetComponent<Link>()->count, 3);
}

TEST_F(Content, AnAssetLivesFromItsFirstLoadToItsLastRelease) {
    // Key and label lead to the same asset, so two loads hold it. Neither is done before the next
    // step.
    const LoadHandle byKey = Catalog::Load<Tips>("Test Tips"), byLabel = Catalog::LoadAll<Asset>("test");
    EXPECT_FALSE(byKey.IsDone());
    Step();
    const Ref<Tips> tips = byKey.Result<Tips>();
    // A clone is an asset of its own: it raises the count to 2 and outlives the release of its
    // original.
    const Ref<Tips> clone = tips->Clone().As<Tips>();
    EXPECT_EQ(Tips::enabled, 2);

    byKey.Release();
    // The second release of the same handle does nothing; otherwise it would use up the hold of
    // the load by label.
    byKey.Release();
    EXPECT_TRUE(tips);
    byLabel.Release();
    EXPECT_FALSE(tips);
    EXPECT_EQ(Tips::enabled, 1);
    EXPECT_EQ(clone->lines.back(), "b");
}

TEST_F(Content, ALoadFailsQuietlyAndTellsOnlyLiveOwners) {
    Scope gone;
    std::vector<LoadStatus> told;
    const auto tell = [&](const LoadHandle& load) { told.push_back(load.Status()); };
    // One key is unknown and one asset is of another type; both fail. The third load would
    // succeed, but its owner is gone before the step and so hears nothing, which leaves two
    // entries.
    Catalog::Load<Tips>("No Such Key").OnCompleted(&scope, tell);
    Catalog::Load<Template>("Test Tips").OnCompleted(&scope, tell);
    Catalog::Load<Tips>("Test Tips").OnCompleted(&gone, tell);
    gone.Reset();
    Step();
    EXPECT_EQ(told, std::vector(2, LoadStatus::Failed));
}

}  // namespace
}  // namespace Vantrel
