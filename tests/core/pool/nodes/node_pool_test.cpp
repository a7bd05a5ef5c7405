/*
 * Checks how node pools hand out, hide and destroy copies of a template, first through the
 * component and UI pools and then through the shared manager. The fixture supplies a parent and a
 * template with a marker component. Destruction and delayed recycling take effect as frames run,
 * so the tests step the engine before they look at the result.
 */
#include "core/pool/nodes/node_pool.h"

#include "core/pool/nodes/object_pool_manager.h"
#include "support/engine_test.h"

namespace Vantrel {
namespace {

struct Marker : Component {};

class NodePools : public EngineTest {
protected:
    Ref<Node> parent = Node::Create("Parent");
    Ref<Node> original = Node::Create("Row");
    Ref<Marker> marker = original->AddComponent<Marker>();
};

TEST_F(NodePools, ReuseTheFirstInactiveCopyAndGrowUnderTheParent) {
    NodeComponentPool<Marker> pool(original, 2, parent);
    EXPECT_FALSE(parent->Child(1)->ActiveSelf());
    const auto first = pool.Spawn();
    pool.Spawn();
    const auto third = pool.Spawn();
    // Both prepared copies are in use, so the third is made and added after them as child 2.
    EXPECT_EQ(third->GetNode(), parent->Child(2));
    pool.HideAll();
    EXPECT_EQ(pool.Spawn(), first);

    pool.DestroyAll();
    Step();
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_TRUE(pool.Spawn());
}

TEST_F(NodePools, SkipCopiesThatSomeoneElseDestroyed) {
    original->SetActive(false);
    UINodePool pool(parent, original);
    const auto doomed = pool.Spawn();
    pool.HideAll();
    EXPECT_FALSE(pool.GetFirstActive());
    doomed->Destroy();
    // No frame has run since Destroy, yet the pool must already pass over the doomed copy.
    EXPECT_NE(pool.Spawn(), doomed);
    Step();
    pool.HideAll();
    EXPECT_EQ(pool.Pool().size(), 1);

    ExpectError("template was not found");
    EXPECT_FALSE(UINodePool(parent, nullptr).Spawn());
}

TEST_F(NodePools, TheManagerTakesBackItsOwnAndDestroysStrangers) {
    const auto manager = ObjectPools::ObjectPoolManager::Instance();
    const auto stranger = manager->Spawn(original, {.parent = parent});
    manager->CreatePool(marker, 1);
    const auto copy = manager->Spawn(marker, {.parent = parent});
    manager->Spawn(original);
    // Three were spawned, but stranger came before the pool existed and isn't counted.
    EXPECT_EQ(manager->CountSpawned(original), 2);

    manager->RecycleNode(parent, 1);
    // Recycling waits one second: after 0.5 copy is still out, after 1.1 it is pooled and stranger
    // is destroyed.
    RunFor(0.5);
    EXPECT_TRUE(manager->IsSpawned(copy));
    RunFor(0.6);
    EXPECT_FALSE(stranger);
    EXPECT_EQ(manager->CountAllPooled(), 1);
    EXPECT_EQ(manager->Spawn(marker), copy);

    manager->DestroyAll(original);
    Step();
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace Vantrel
